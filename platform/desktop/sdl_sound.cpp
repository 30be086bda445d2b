// The desktop's sound device: SDL2_mixer on SDL's audio subsystem alone. Each
// buffer is one whole WAV file in a chunk, on a mixer channel of its own.
#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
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

// Whether a file read ahead is the one `key` tells.
auto HasKey(const std::optional<FileKey>& key) {
    return [&key](const ReadAhead& file) { return key && file.key == *key; };
}

// The sound files read on the opening thread while the program starts, until the
// first device takes them. The thread puts each in as it is read; the game takes
// them, waiting for one that is still to come.
class ReadAheadStore {
  public:
    // The files the thread is about to read, in order.
    void Expect(std::vector<std::string> paths) {
        std::lock_guard lock(mutex_);
        coming_ = std::move(paths);
        dropped_ = false;
    }
    // The thread is through with `path`: `file` is what it read, if it could.
    void Put(const std::string& path, std::optional<ReadAhead> file) {
        std::lock_guard lock(mutex_);
        std::erase(coming_, path);
        if (file && !dropped_) files_.push_back(std::move(*file));
        put_.notify_all();
    }
    // Whether `path` is still to be read, so that a load need not wait for it.
    bool Coming(const std::string& path) {
        std::lock_guard lock(mutex_);
        return IsComing(path);
    }
    // The bytes of the file at `path` if they were read ahead and it is still the
    // file `key` tells; waits for it while it is still to come.
    bool Take(const std::string& path, const std::optional<FileKey>& key,
              std::vector<std::byte>& bytes) {
        std::unique_lock lock(mutex_);
        put_.wait(lock, [&] { return !IsComing(path); });
        auto it = std::find_if(files_.begin(), files_.end(), HasKey(key));
        if (it == files_.end()) return false;
        bytes = std::move(it->bytes);
        files_.erase(it);
        return true;
    }
    // Lets go of the bytes of the file `key` tells, if they were read ahead: the
    // buffer that would have taken them is gone.
    void Discard(const std::optional<FileKey>& key) {
        std::lock_guard lock(mutex_);
        std::erase_if(files_, HasKey(key));
    }
    // For the device that is closing alone: what the thread reads from now on is
    // dropped, and nobody waits for it.
    void Drop() {
        std::lock_guard lock(mutex_);
        dropped_ = true;
        coming_.clear();
        files_.clear();
        put_.notify_all();
    }
    bool Dropped() {
        std::lock_guard lock(mutex_);
        return dropped_;
    }

  private:
    // With the lock held.
    bool IsComing(const std::string& path) const {
        return std::find(coming_.begin(), coming_.end(), path) != coming_.end();
    }

    std::mutex mutex_;
    std::condition_variable put_;
    std::vector<std::string> coming_;
    std::vector<ReadAhead> files_;
    bool dropped_ = false;
};

// Never destroyed: the thread may still put a file in at the program's end, and a
// buffer in a static object may let go of one after it.
ReadAheadStore& ReadAheadFiles() {
    static auto* store = new ReadAheadStore;
    return *store;
}

// Reads the file at `path` as it is on disk, or nothing when it could not be read
// or changed meanwhile (it is then read, and reported, when loaded).
std::optional<ReadAhead> ReadFileAhead(const std::string& path) {
    std::optional<FileKey> before = KeyOf(path);
    std::vector<std::byte> bytes;
    std::string why;
    if (!before || !ReadRegularFile(path, kMaxWaveFileBytes, bytes, why)) return std::nullopt;
    if (KeyOf(path) != before) return std::nullopt;
    return ReadAhead{*before, std::move(bytes)};
}

// The bytes of the file at `path` if they were read ahead and it has not changed.
bool TakeReadAhead(const std::string& path, std::vector<std::byte>& bytes) {
    return ReadAheadFiles().Take(path, KeyOf(path), bytes);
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

// Whether samples of `format` are the mixer's own, to be played as they lie.
bool MixersOwn(const WaveFormat& format) {
    int rate = 0, channels = 0;
    Uint16 sampleFormat = 0;
    if (Mix_QuerySpec(&rate, &sampleFormat, &channels) == 0) return false;
    bool sameSamples = (format.bits == 16 && sampleFormat == AUDIO_S16LSB) ||
                       (format.bits == 8 && sampleFormat == AUDIO_U8);
    return sameSamples && rate == format.rate && channels == format.channels;
}

// Say on standard error why the sound file (`shown`) cannot be read, or played.
void TellUnreadable(const std::string& shown, const std::string& why) {
    std::fprintf(stderr, "jonglara: cannot read the sound file %s: %s\n", shown.c_str(),
                 why.c_str());
}
void TellUnplayable(const std::string& shown, const std::string& problem) {
    std::fprintf(stderr, "jonglara: %s is not a sound file the game can play: %s\n", shown.c_str(),
                 problem.c_str());
}

// A chunk made on the samples where they lie, at the mixer's own format: they
// must outlive it.
Mix_Chunk* ChunkOn(std::span<const std::byte> samples) {
    auto* start = reinterpret_cast<Uint8*>(const_cast<std::byte*>(samples.data()));
    return Mix_QuickLoad_RAW(start, static_cast<Uint32>(samples.size()));
}

// A sound file loaded while it was still being read ahead, to be taken whole when
// it first plays: the file at `path` that `key` tells.
struct LaterSamples {
    std::string path;
    std::optional<FileKey> key;
};

class MixerBuffer : public SoundBuffer {
  public:
    // `file` holds the chunk's samples when the chunk was made on them in place.
    MixerBuffer(Mix_Chunk* chunk, Channels& channels, std::vector<std::byte> file = {})
        : chunk_(chunk), channels_(channels), channel_(channels.Take()), file_(std::move(file)) {}
    MixerBuffer(LaterSamples later, Channels& channels)
        : chunk_(nullptr),
          channels_(channels),
          channel_(channels.Take()),
          later_(std::move(later)) {}
    ~MixerBuffer() override {
        Mix_HaltChannel(channel_);
        if (chunk_) Mix_FreeChunk(chunk_);
        channels_.Give(channel_);
        if (later_) ReadAheadFiles().Discard(later_->key);
    }
    // A play starts from the beginning, so a cue pressed twice starts over; only
    // music that is looping already goes on, without a seam.
    bool Play(bool looping) override {
        if (!chunk_ && !TakeLaterSamples()) return false;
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
    // The samples of a file loaded while it was being read ahead: the bytes read
    // ahead if it is the file that was loaded, else the file as it is now, which
    // must still be a sound file at the mixer's format.
    bool TakeLaterSamples() {
        if (!later_) return false;  // tried already
        LaterSamples later = std::move(*later_);
        later_.reset();
        std::string shown = Printable(later.path);
        std::vector<std::byte> file;
        if (std::string why; !ReadAheadFiles().Take(later.path, later.key, file) &&
                             !ReadRegularFile(later.path, kMaxWaveFileBytes, file, why)) {
            TellUnreadable(shown, why);
            return false;
        }
        WaveFormat format;
        std::span<const std::byte> samples;
        std::string problem = WaveFileProblem(file, &format, &samples);
        if (problem.empty() && !MixersOwn(format)) problem = "it changed to another format";
        if (!problem.empty()) {
            TellUnplayable(shown, problem);
            return false;
        }
        chunk_ = ChunkOn(samples);
        file_ = std::move(file);
        return chunk_ != nullptr;
    }

    Mix_Chunk* chunk_;
    Channels& channels_;
    int channel_;
    bool looping_ = false;
    std::vector<std::byte> file_;
    std::optional<LaterSamples> later_;
};

// The niceness of the thread that reads the sound bank ahead.
constexpr int kReadingNice = 10;

// How much of a file is read to check it as far as its sound data begins.
constexpr std::size_t kHeadBytes = 4096;

// Ends the opening started ahead, once the device it opened closes.
void JoinEarlyOpening();

class MixerDevice : public SoundDevice {
  public:
    ~MixerDevice() override {
        ReadAheadFiles().Drop();  // for this device alone
        JoinEarlyOpening();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view /*name*/,
                                                      const std::string& gamePath) override {
        std::string path = NativePath(gamePath);
        std::string shown = Printable(path);
        if (std::unique_ptr<SoundBuffer> buffer; LoadAhead(path, shown, buffer)) return buffer;
        std::vector<std::byte> file;
        if (std::string why;
            !TakeReadAhead(path, file) && !ReadRegularFile(path, kMaxWaveFileBytes, file, why)) {
            TellUnreadable(shown, why);
            return nullptr;
        }
        WaveFormat format;
        std::span<const std::byte> samples;
        if (std::string problem = WaveFileProblem(file, &format, &samples); !problem.empty()) {
            TellUnplayable(shown, problem);
            return nullptr;
        }
        // At the mixer's own format (the game's files are), the chunk is made on the
        // samples where they were read: no second copy of a long theme.
        if (MixersOwn(format)) {
            if (Mix_Chunk* chunk = ChunkOn(samples))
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
    // A file still being read ahead at the mixer's own format is checked as far as
    // its sound data begins, and takes its samples when it first plays: the first
    // window does not wait for the sound bank's reading. False when the load needs
    // the whole file (read ahead or not, at another format, or unreadable, which
    // the whole read reports).
    bool LoadAhead(const std::string& path, const std::string& shown,
                   std::unique_ptr<SoundBuffer>& buffer) {
        if (!ReadAheadFiles().Coming(path)) return false;
        std::optional<FileKey> key = KeyOf(path);
        std::vector<std::byte> head;
        std::uint64_t size = 0;
        std::string why;
        if (!key || !ReadRegularFileHead(path, kMaxWaveFileBytes, kHeadBytes, head, size, why))
            return false;
        WaveFormat format;
        std::optional<std::string> problem = WaveHeadProblem(head, size, &format);
        if (!problem || KeyOf(path) != key) return false;
        if (!problem->empty()) {
            TellUnplayable(shown, *problem);
            return true;  // refused, with no buffer
        }
        if (!MixersOwn(format)) return false;
        buffer = std::make_unique<MixerBuffer>(LaterSamples{path, key}, channels_);
        return true;
    }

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
    std::optional<ReadAhead> file = ReadFileAhead(path);
    if (!file || !WaveFileProblem(file->bytes, &format).empty()) format = kDefaultFormat;
    if (file) ReadAheadFiles().Put(path, std::move(file));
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

void JoinEarlyOpening() {
    if (Early().thread.joinable()) Early().thread.join();
}

}  // namespace

void StartOpeningSoundDevice(std::string formatFile, std::vector<std::string> readAhead) {
    ReadAheadStore& store = ReadAheadFiles();
    EarlyOpening& early = Early();
    std::promise<Opened> promise;
    early.outcome = promise.get_future();
    early.thread =
        std::thread([&store, file = std::move(formatFile), readAhead = std::move(readAhead),
                     promise = std::move(promise)]() mutable {
            const std::string formatPath = NativePath(file);
            WaveFormat format = FormatOf(formatPath);
            LastFormat() = format;
            Opened opened = OpenMixer(format);
            bool quit = opened.quitAudio, ok = opened.ok;
            // With a device, the files it will load are read meanwhile, beside Qt's
            // start-up and the first window; a load takes one that is still to come
            // when it first plays.
            std::vector<std::string> coming;
            if (ok) {
                for (const std::string& other : readAhead)
                    if (std::string path = NativePath(other); path != formatPath)
                        coming.push_back(path);
                store.Expect(coming);
            }
            promise.set_value(std::move(opened));
            // The reading gives way to the window system's start-up and the game's on
            // a machine with few processors: nothing waits for it before the themes.
            if (!coming.empty())
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kReadingNice);
            for (const std::string& path : coming) {
                if (store.Dropped()) break;
                store.Put(path, ReadFileAhead(path));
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
        // An opened device does not wait for the bank's reading: the thread goes
        // on, and ends before the device closes.
        opened = early.outcome.get();
    } else {
        // Opened again, or never ahead: SDL's audio is whole again first.
        JoinEarlyOpening();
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
