// The desktop's sound device: SDL2_mixer on SDL's audio subsystem alone. Each
// buffer is one whole WAV file in a chunk, on a mixer channel of its own.
#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/core/printable.h"
#include "platform/core/regular_file.h"
#include "platform/core/wave_file.h"
#include "platform/desktop/sdl_sound.h"

namespace platform::desktop {
namespace {

// The game names its files with a leading backslash ("\intro.wav").
std::string NativePath(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// A file as it is on disk: read ahead, its bytes are the file's while it is the
// same file at the same size and time.
struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileKey&) const = default;
};

std::optional<FileKey> KeyOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileKey{status.st_dev, status.st_ino, status.st_size,
                   std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

struct ReadAhead {
    FileKey key;
    std::vector<std::byte> bytes;
};

// The sound files read while the program started, until the first device takes
// them. Written by the opening thread alone, and read only once it has ended:
// a device exists only after SdlSounds::Open joined it.
std::vector<ReadAhead>& ReadAheadFiles() {
    static std::vector<ReadAhead> files;
    return files;
}

// Reads the file at `path` ahead; returns its bytes as kept, or nullptr when it
// could not be read or changed meanwhile (it is then read, and reported, when
// loaded). The bytes stay where they are until the next file is read ahead.
const std::vector<std::byte>* ReadAheadFile(const std::string& path) {
    std::optional<FileKey> before = KeyOf(path);
    std::vector<std::byte> bytes;
    std::string why;
    if (!before || !ReadRegularFile(path, kMaxWaveFileBytes, bytes, why)) return nullptr;
    if (KeyOf(path) != before) return nullptr;
    ReadAheadFiles().push_back({*before, std::move(bytes)});
    return &ReadAheadFiles().back().bytes;
}

// The bytes of the file at `path` if they were read ahead and it has not changed.
bool TakeReadAhead(const std::string& path, std::vector<std::byte>& bytes) {
    std::vector<ReadAhead>& files = ReadAheadFiles();
    if (files.empty()) return false;
    std::optional<FileKey> key = KeyOf(path);
    auto it = std::find_if(files.begin(), files.end(),
                           [&](const ReadAhead& file) { return key && file.key == *key; });
    if (it == files.end()) return false;
    bytes = std::move(it->bytes);
    files.erase(it);
    return true;
}

// Mixer channels, one per live buffer, reused when a buffer is released.
class Channels {
  public:
    int Take() {
        for (std::size_t i = 0; i < used_.size(); ++i) {
            if (!used_[i]) {
                used_[i] = true;
                return static_cast<int>(i);
            }
        }
        used_.push_back(true);
        Mix_AllocateChannels(static_cast<int>(used_.size()));
        return static_cast<int>(used_.size() - 1);
    }
    void Give(int channel) { used_[static_cast<std::size_t>(channel)] = false; }

  private:
    std::vector<bool> used_;
};

class MixerBuffer : public SoundBuffer {
  public:
    // `file` holds the chunk's samples when the chunk was made on them in place.
    MixerBuffer(Mix_Chunk* chunk, Channels& channels, std::vector<std::byte> file = {})
        : chunk_(chunk), channels_(channels), channel_(channels.Take()), file_(std::move(file)) {}
    ~MixerBuffer() override {
        Mix_HaltChannel(channel_);
        Mix_FreeChunk(chunk_);
        channels_.Give(channel_);
    }
    // A play starts from the beginning, so a cue pressed twice starts over; only
    // music that is looping already goes on, without a seam.
    bool Play(bool looping) override {
        if (looping && looping_ && Mix_Playing(channel_)) return true;
        looping_ = looping;
        return Mix_PlayChannel(channel_, chunk_, looping ? -1 : 0) == channel_;
    }
    bool Stop() override {
        Mix_HaltChannel(channel_);
        looping_ = false;
        return true;
    }

  private:
    Mix_Chunk* chunk_;
    Channels& channels_;
    int channel_;
    bool looping_ = false;
    std::vector<std::byte> file_;
};

// Whether samples of `format` are the mixer's own, to be played as they lie.
bool MixersOwn(const WaveFormat& format) {
    int rate = 0, channels = 0;
    Uint16 sampleFormat = 0;
    if (Mix_QuerySpec(&rate, &sampleFormat, &channels) == 0) return false;
    bool sameSamples = (format.bits == 16 && sampleFormat == AUDIO_S16LSB) ||
                       (format.bits == 8 && sampleFormat == AUDIO_U8);
    return sameSamples && rate == format.rate && channels == format.channels;
}

class MixerDevice : public SoundDevice {
  public:
    ~MixerDevice() override {
        ReadAheadFiles().clear();  // for this device alone
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view /*name*/,
                                                      const std::string& gamePath) override {
        std::string path = NativePath(gamePath);
        std::string shown = Printable(path);
        std::vector<std::byte> file;
        if (std::string why;
            !TakeReadAhead(path, file) && !ReadRegularFile(path, kMaxWaveFileBytes, file, why)) {
            std::fprintf(stderr, "jonglara: cannot read the sound file %s: %s\n", shown.c_str(),
                         why.c_str());
            return nullptr;
        }
        WaveFormat format;
        std::span<const std::byte> samples;
        if (std::string problem = WaveFileProblem(file, &format, &samples); !problem.empty()) {
            std::fprintf(stderr, "jonglara: %s is not a sound file the game can play: %s\n",
                         shown.c_str(), problem.c_str());
            return nullptr;
        }
        // At the mixer's own format (the game's files are), the chunk is made on the
        // samples where they were read: no second copy of a long theme, and no wait
        // for one before the first window.
        if (MixersOwn(format)) {
            auto* start = reinterpret_cast<Uint8*>(const_cast<std::byte*>(samples.data()));
            if (Mix_Chunk* chunk = Mix_QuickLoad_RAW(start, static_cast<Uint32>(samples.size())))
                return std::make_unique<MixerBuffer>(chunk, channels_, std::move(file));
        }
        SDL_RWops* memory = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
        if (!chunk) {
            std::fprintf(stderr, "jonglara: cannot load %s: %s\n", shown.c_str(), Mix_GetError());
            return nullptr;
        }
        return std::make_unique<MixerBuffer>(chunk, channels_);
    }

  private:
    Channels channels_;
};

// What came of opening the device: whether it opened, else why not; and whether
// SDL's audio is left to shut down.
struct Opened {
    bool ok = false;
    std::string why;
    bool quitAudio = false;
};

// The format a device opens at when no file tells: CD quality.
constexpr WaveFormat kDefaultFormat{44100, 2, 16};

// Opens SDL's audio and the mixer at `format`; a failure leaves SDL's audio for
// the caller to shut down (`quitAudio`).
Opened OpenMixer(const WaveFormat& format) {
    // SDL would otherwise take over SIGINT and SIGTERM, which end the run through
    // its one way out. No fallback to a silent driver: a device that does
    // not open is a failed sound start, which the game tells the player about.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {false, std::string("no sound device: ") + SDL_GetError(), false};
    }
    // Mixed at the files' own format, a file loads as it is: no conversion.
    Uint16 sampleFormat = format.bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    if (Mix_OpenAudio(format.rate, sampleFormat, format.channels, 1024) != 0) {
        return {false, std::string("cannot open the sound device: ") + Mix_GetError(), true};
    }
    Mix_AllocateChannels(0);
    return {true, {}, false};
}

// The format of a sound file, or the default one when it cannot be read; the
// file is kept as read ahead.
WaveFormat FormatOf(const std::string& path) {
    WaveFormat format;
    const std::vector<std::byte>* file = ReadAheadFile(path);
    if (!file || !WaveFileProblem(*file, &format).empty()) return kDefaultFormat;
    return format;
}

// The opening started ahead, if it was: its thread, and its outcome to come.
struct EarlyOpening {
    std::thread thread;
    std::future<Opened> outcome;
    ~EarlyOpening() {
        if (thread.joinable()) thread.join();
    }
};

EarlyOpening& Early() {
    static EarlyOpening early;
    return early;
}

// The format the last opening used, for a device opened again.
WaveFormat& LastFormat() {
    static WaveFormat format = kDefaultFormat;
    return format;
}

}  // namespace

void StartOpeningSoundDevice(std::string formatFile, std::vector<std::string> readAhead) {
    EarlyOpening& early = Early();
    std::promise<Opened> promise;
    early.outcome = promise.get_future();
    early.thread = std::thread([file = std::move(formatFile), readAhead = std::move(readAhead),
                                promise = std::move(promise)]() mutable {
        const std::string formatPath = NativePath(file);
        WaveFormat format = FormatOf(formatPath);
        LastFormat() = format;
        Opened opened = OpenMixer(format);
        bool quit = opened.quitAudio, ok = opened.ok;
        promise.set_value(std::move(opened));
        // With a device, the files it will load are read meanwhile, beside Qt's
        // start-up rather than before the first window.
        if (ok) {
            for (const std::string& other : readAhead)
                if (std::string path = NativePath(other); path != formatPath) ReadAheadFile(path);
        }
        // Told first, shut down after: without a device SDL's hot-plug thread can
        // take a tenth of a second to end, which nobody needs to wait for.
        if (quit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL keeps data for each thread that calls it (its error text, for
        // one); a thread of the game's own gives it back as it ends.
        SDL_TLSCleanup();
    });
}

std::unique_ptr<SoundDevice> SdlSounds::Open() {
    EarlyOpening& early = Early();
    Opened opened;
    if (early.outcome.valid()) {
        opened = early.outcome.get();
        if (opened.ok) early.thread.join();
    } else {
        // Opened again, or never ahead: SDL's audio is whole again first.
        if (early.thread.joinable()) early.thread.join();
        opened = OpenMixer(LastFormat());
        if (opened.quitAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!opened.ok) {
        std::fprintf(stderr, "jonglara: %s\n", opened.why.c_str());
        return nullptr;
    }
    return std::make_unique<MixerDevice>();
}

}  // namespace platform::desktop
