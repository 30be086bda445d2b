// The desktop's sound device, for real, on SDL's disk audio driver: the mixer's
// output goes to a file that the test reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "platform/backend.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/sdl_sound.h"
#include "sound/sound_ops.h"
#include "sound/sound_start.h"
#include "support/wave_builder.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

constexpr double kIntroHz = 440, kThemeHz = 1000;

void Write(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class DiskSound : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("jonglara-sound-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        output_ = folder_ / "output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        for (const char* file : {"theme2", "theme3", "theme4", "lose", "cintro", "cwin"})
            Write(folder_ / (std::string(file) + ".wav"), ToneWav(300, 0.1));
        Write(folder_ / "intro.wav", ToneWav(kIntroHz, 0.3));
        Write(folder_ / "theme1.wav", ToneWav(kThemeHz, 0.25));
        platform::Install(&backend_);
        platform::InstallSoundSystem(&sdl_);
        sound::ResetSoundState();
        sound::AppPath = folder_.string();
    }
    void TearDown() override {
        sound::ResetSoundState();
        platform::Install(nullptr);
        platform::InstallSoundSystem(nullptr);
        fs::remove_all(folder_);
    }

    // Waits, boundedly, until the output holds `seconds` of sound in all.
    void WaitForOutput(double seconds) {
        auto wanted = static_cast<std::uintmax_t>(seconds * rate_) * FrameBytes();
        for (int i = 0; i < 1000; ++i) {
            std::error_code error;
            if (fs::file_size(output_, error) >= wanted) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "the disk driver wrote no sound";
    }

    // The left channel's pitch in each 20 ms window, 0 for a quiet one.
    std::vector<double> Pitches() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<std::int16_t> left;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), static_cast<std::streamsize>(FrameBytes())))
            left.push_back(frame[0]);
        const std::size_t kWindow = static_cast<std::size_t>(rate_ / 50);  // 20 ms
        std::vector<double> pitches;
        for (std::size_t at = 0; at + kWindow <= left.size(); at += kWindow) {
            double energy = 0;
            int crossings = 0;
            for (std::size_t i = at; i < at + kWindow; ++i) {
                energy += double(left[i]) * left[i];
                if (i > at && (left[i - 1] < 0) != (left[i] < 0)) ++crossings;
            }
            bool loud = std::sqrt(energy / static_cast<double>(kWindow)) > 1000;
            pitches.push_back(loud ? crossings / 2.0 * 50 : 0);
        }
        return pitches;
    }

    std::size_t FrameBytes() const { return static_cast<std::size_t>(channels_) * 2; }

    // The checks of the intro, then the looping theme, in the output.
    void ExpectTheIntroThenTheLoopingTheme();

    platform::desktop::DesktopBackend backend_{""};
    platform::desktop::SdlSounds sdl_;
    fs::path folder_, output_;
    // What the device is opened at, 16 bits a sample.
    int rate_ = 44100, channels_ = 2;
};

bool Near(double pitch, double hz) {
    return std::abs(pitch - hz) < hz * 0.1;
}

void DiskSound::ExpectTheIntroThenTheLoopingTheme() {
    ASSERT_TRUE(sound::LoadSoundBank());
    WaitForOutput(0.5);
    sound::PlayLooping(sound::MusicBuffer);
    sound::PlayLooping(sound::MusicBuffer);  // looping already: goes on without a seam
    WaitForOutput(1.6);
    sound::ResetSoundState();  // closes the device

    std::vector<double> pitches = Pitches();
    auto firstIntro =
        std::find_if(pitches.begin(), pitches.end(), [](double p) { return Near(p, kIntroHz); });
    auto firstTheme =
        std::find_if(pitches.begin(), pitches.end(), [](double p) { return Near(p, kThemeHz); });
    ASSERT_NE(firstIntro, pitches.end()) << "the intro was not heard";
    ASSERT_NE(firstTheme, pitches.end()) << "the theme was not heard";
    EXPECT_LT(firstIntro, firstTheme);
    // The theme lasts a quarter of a second and loops: it sounds on to the end,
    // windows straddling a seam or the end of the intro aside.
    auto windows = std::distance(firstTheme, pitches.end());
    auto themed =
        std::count_if(firstTheme, pitches.end(), [](double p) { return Near(p, kThemeHz); });
    EXPECT_GT(windows, 20);
    EXPECT_GT(themed, windows * 8 / 10);
}

TEST_F(DiskSound, TheIntroAndThenTheLoopingThemeReachTheOutput) {
    ASSERT_TRUE(sound::OpenSoundDevice()) << "SDL's disk audio driver did not open";
    ExpectTheIntroThenTheLoopingTheme();
}

TEST_F(DiskSound, BrokenFilesAreRefusedAndTheBufferKeepsWhatItHad) {
    ASSERT_TRUE(sound::OpenSoundDevice());
    ASSERT_TRUE(sound::LoadSound("\\intro.wav", sound::MusicBuffer));
    Bytes tone = ToneWav(440, 0.1);
    Bytes cut(tone.begin(), tone.begin() + 100);
    const std::vector<std::pair<const char*, Bytes>> broken = {
        {"empty.wav", {}},
        {"cut.wav", cut},
        {"garbage.wav", Bytes(4096, std::byte{0x7F})},
        {"huge.wav", Riff({FormatChunk(), Chunk("data", ToneSamples(440, 0.1), 0x7FFFFFF0)})},
        {"float.wav", Riff({FormatChunk(3, 1, 22050, 32), Chunk("data", Bytes(400))})},
    };
    for (const auto& [file, bytes] : broken) {
        Write(folder_ / file, bytes);
        sound::Buffer& before = sound::MusicBuffer;
        platform::SoundBuffer* held = before.get();
        EXPECT_FALSE(sound::LoadSound(std::string("\\") + file, sound::MusicBuffer)) << file;
        EXPECT_EQ(sound::MusicBuffer.get(), held) << file;
    }
    EXPECT_FALSE(sound::LoadSound("\\missing.wav", sound::MusicBuffer));
    EXPECT_FALSE(sound::LoadSound("\\", sound::MusicBuffer));  // the folder itself
}

// A name that leads to no file (a FIFO that nobody writes, a device without end) or
// to a file larger than any sound file is refused at once: the game neither waits
// for it nor reads it.
TEST_F(DiskSound, NamesOfNoFileOrOfAHugeOneAreRefusedAtOnce) {
    ASSERT_TRUE(sound::OpenSoundDevice());
    ASSERT_EQ(mkfifo((folder_ / "fifo.wav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ / "zero.wav");
    std::ofstream(folder_ / "vast.wav").flush();
    fs::resize_file(folder_ / "vast.wav", 100 << 20);  // sparse: no room taken on the disk
    for (const char* file : {"fifo.wav", "zero.wav", "vast.wav"})
        EXPECT_FALSE(sound::LoadSound(std::string("\\") + file, sound::MusicBuffer)) << file;
}

// Opened ahead, as the program does while Qt starts, the device takes the format
// of the file it is given: the game's files, 22050 Hz mono here, play as they are.
// The bank's files are read meanwhile, and a load does not wait for one still to
// come: it takes the file when it first plays. One that changed since it was read
// (a long one here, likely still being read when it is loaded) plays as it is now.
// Last in this file: a process opens its device ahead once, and keeps its format.
TEST_F(DiskSound, OpenedAheadItTakesTheFilesFormatAndReadsTheBank) {
    Write(folder_ / "theme1.wav", Riff({FormatChunk(), Chunk("data", ToneSamples(600, 0.25)),
                                        Chunk("LIST", Bytes(32 << 20))}));
    std::vector<std::string> bank;
    for (std::string_view file : sound::SoundBankFiles())
        bank.push_back(folder_.string() + std::string(file));
    platform::desktop::StartOpeningSoundDevice((folder_ / "intro.wav").string(), bank);
    rate_ = 22050;
    channels_ = 1;
    ASSERT_TRUE(sound::OpenSoundDevice()) << "SDL's disk audio driver did not open";
    Write(folder_ / "theme1.wav", ToneWav(kThemeHz, 0.3));
    ExpectTheIntroThenTheLoopingTheme();
}

}  // namespace
