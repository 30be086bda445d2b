// The game's nine sound files, checked as files: well-formed 16-bit PCM WAV
// in stereo at the mixer's own rate (so it plays them as they are), true
// peaks under the ceiling, no DC offset, the right length for what they are,
// cues that start at once and sit a little above the music, music levelled
// by loudness, themes with a real dynamic arc, and loops whose seam is no
// rougher than the music around it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "loudness.h"

namespace {

using loudness::Decibels;
using loudness::Stereo;

constexpr std::uint32_t kRate = 44100;
constexpr std::uint16_t kChannels = 2;
constexpr double kFullScale = 32767.0;

enum class Kind { Cue, Music };

// One row for each file: what it is, how long it may last and, for the
// themes, how far its loudness may range (EBU Tech 3342, LU).
struct SoundFile {
    const char* name;
    Kind kind;
    double min_seconds;
    double max_seconds;
    double min_range = 0.0;
    double max_range = 0.0;
};

const SoundFile kFiles[] = {
    {"intro.wav", Kind::Cue, 1.5, 4.0},
    {"theme1.wav", Kind::Music, 60.0, 120.0, 3.0, 6.0},
    {"theme2.wav", Kind::Music, 60.0, 120.0, 3.0, 6.0},
    {"theme3.wav", Kind::Music, 60.0, 120.0, 3.0, 6.0},
    {"theme4.wav", Kind::Music, 60.0, 120.0, 3.0, 6.0},
    {"win.wav", Kind::Music, 30.0, 120.0},
    {"lose.wav", Kind::Cue, 1.5, 4.0},
    {"cintro.wav", Kind::Cue, 1.5, 4.0},
    {"cwin.wav", Kind::Cue, 1.5, 4.0},
};

// Integrated loudness (BS.1770, LUFS): the music within this of each
// other, and the cues this far above the music's average.
constexpr double kMusicSpread = 1.0;
constexpr double kCueAboveMusicMin = 2.0;
constexpr double kCueAboveMusicMax = 4.0;
constexpr double kTruePeakCeilingDb = -1.0;
constexpr double kMaxDcOffset = 0.001;  // of full scale
constexpr std::uintmax_t kBudgetBytes = std::uintmax_t{64} << 20;

void PrintTo(const SoundFile& file, std::ostream* out) {
    *out << file.name;
}

std::filesystem::path PathOf(const char* name) {
    return std::filesystem::path(JONGLARA_SOUND_DIR) / name;
}

// What a WAV file says about itself, and its samples.
struct Wav {
    std::uint32_t riff_size = 0;
    std::uintmax_t file_size = 0;
    bool chunks_fit = true;
    int fmt_chunks = 0;
    int data_chunks = 0;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byte_rate = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits = 0;
    std::uint32_t data_size = 0;
    std::vector<std::int16_t> samples;  // interleaved, as in the file

    double Seconds() const {
        return channels == 0 || rate == 0 ? 0.0
                                          : static_cast<double>(samples.size()) / channels / rate;
    }
};

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::optional<Wav> ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) return std::nullopt;
    if (bytes.size() < 12) return std::nullopt;
    const std::string riff(bytes.begin(), bytes.begin() + 4);
    const std::string wave(bytes.begin() + 8, bytes.begin() + 12);
    if (riff != "RIFF" || wave != "WAVE") return std::nullopt;

    Wav wav;
    wav.file_size = bytes.size();
    wav.riff_size = Little(bytes, 4, 4);
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            wav.chunks_fit = false;
            break;
        }
        if (id == "fmt ") {
            ++wav.fmt_chunks;
            if (size < 16) return std::nullopt;
            wav.format = static_cast<std::uint16_t>(Little(bytes, body, 2));
            wav.channels = static_cast<std::uint16_t>(Little(bytes, body + 2, 2));
            wav.rate = Little(bytes, body + 4, 4);
            wav.byte_rate = Little(bytes, body + 8, 4);
            wav.block_align = static_cast<std::uint16_t>(Little(bytes, body + 12, 2));
            wav.bits = static_cast<std::uint16_t>(Little(bytes, body + 14, 2));
        } else if (id == "data") {
            ++wav.data_chunks;
            wav.data_size = size;
            wav.samples.reserve(size / 2);
            for (std::size_t i = body; i + 1 < body + size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, i, 2)));
            }
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    if (at != bytes.size()) wav.chunks_fit = false;
    return wav;
}

Wav Load(const SoundFile& file) {
    std::optional<Wav> wav = ReadWav(PathOf(file.name));
    if (!wav) {
        ADD_FAILURE() << file.name << " is missing or not a RIFF/WAVE file";
        return Wav{};
    }
    return *wav;
}

// The samples as the mixer plays them: the files are at its rate and in
// stereo, so it loads them unchanged.
Stereo AsLoaded(const Wav& wav) {
    Stereo sound;
    sound.rate = wav.rate;
    if (wav.channels != kChannels) {
        ADD_FAILURE() << "not stereo";
        return sound;
    }
    const std::size_t frames = wav.samples.size() / kChannels;
    sound.left.resize(frames);
    sound.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        sound.left[i] = wav.samples[2 * i] / kFullScale;
        sound.right[i] = wav.samples[2 * i + 1] / kFullScale;
    }
    return sound;
}

Stereo LoadSound(const SoundFile& file) {
    return AsLoaded(Load(file));
}

double Rms(const Stereo& sound, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i];
    return std::sqrt(sum / static_cast<double>(2 * count));
}

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

std::vector<SoundFile> Where(bool (*keep)(const SoundFile&)) {
    std::vector<SoundFile> files;
    for (const SoundFile& file : kFiles) {
        if (keep(file)) files.push_back(file);
    }
    return files;
}

bool IsCue(const SoundFile& file) {
    return file.kind == Kind::Cue;
}
bool IsMusic(const SoundFile& file) {
    return file.kind == Kind::Music;
}
bool HasRange(const SoundFile& file) {
    return file.max_range > 0.0;
}

double MusicLoudness() {
    double sum = 0.0;
    const std::vector<SoundFile> music = Where(IsMusic);
    for (const SoundFile& file : music)
        sum += loudness::IntegratedLoudness(LoadSound(file));
    return sum / static_cast<double>(music.size());
}

std::string TestName(const testing::TestParamInfo<SoundFile>& info) {
    std::string name = info.param.name;
    return name.substr(0, name.find('.'));
}

// --- the meter itself, on signals whose figures are known ---------------------

Stereo Sine(std::size_t frames, double frequency, double amplitude, double phase = 0.0) {
    Stereo sound;
    const double pi = std::acos(-1.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value =
            amplitude * std::sin(2.0 * pi * frequency * static_cast<double>(i) / kRate + phase);
        sound.left.push_back(value);
        sound.right.push_back(value);
    }
    return sound;
}

void Append(Stereo& sound, const Stereo& more) {
    sound.left.insert(sound.left.end(), more.left.begin(), more.left.end());
    sound.right.insert(sound.right.end(), more.right.begin(), more.right.end());
}

// BS.1770 is calibrated so that a 997 Hz sine on both channels reads its
// level in dB below full scale.
TEST(LoudnessMeter, ReadsACalibrationSineAtItsLevel) {
    EXPECT_NEAR(loudness::IntegratedLoudness(Sine(Frames(5.0), 997.0, 0.1)), -20.0, 0.1);
}

TEST(LoudnessMeter, GatesOutSilence) {
    Stereo sound = Sine(Frames(10.0), 997.0, 0.1);
    Append(sound, Sine(Frames(10.0), 997.0, 0.0));
    EXPECT_NEAR(loudness::IntegratedLoudness(sound), -20.0, 0.1);
}

TEST(LoudnessMeter, RangeSpansALoudAndAQuietHalf) {
    Stereo sound = Sine(Frames(15.0), 997.0, 0.1);
    Append(sound, Sine(Frames(15.0), 997.0, 0.1 * std::pow(10.0, -10.0 / 20.0)));
    EXPECT_NEAR(loudness::LoudnessRange(sound), 10.0, 0.2);
    EXPECT_NEAR(loudness::LoudnessRange(Sine(Frames(10.0), 997.0, 0.1)), 0.0, 0.1);
}

// A sine at a quarter of the rate, sampled 45 degrees off its crests: every
// sample is at 0.707 of the wave's height, and only oversampling sees it.
TEST(LoudnessMeter, FindsThePeakBetweenTheSamples) {
    const std::vector<double> wave = Sine(4400, kRate / 4.0, 0.5, std::acos(-1.0) / 4.0).left;
    EXPECT_NEAR(*std::max_element(wave.begin(), wave.end()), 0.5 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(Decibels(loudness::TruePeak(wave, true)), Decibels(0.5), 0.1);
}

// --- every file -------------------------------------------------------------

class EverySoundFile : public testing::TestWithParam<SoundFile> {};

TEST_P(EverySoundFile, IsWellFormedRiffWave) {
    const Wav wav = Load(GetParam());
    EXPECT_EQ(wav.riff_size + 8u, wav.file_size) << "RIFF size disagrees with the file";
    EXPECT_TRUE(wav.chunks_fit) << "a chunk runs past the end, or bytes trail the chunks";
    EXPECT_EQ(wav.fmt_chunks, 1);
    EXPECT_EQ(wav.data_chunks, 1);
    EXPECT_EQ(wav.data_size % 4u, 0u) << "stereo 16-bit frames come in whole sets of four bytes";
    EXPECT_FALSE(wav.samples.empty());
}

// The mixer runs at 44100 Hz in stereo: files in that format play without
// conversion (a converted chunk's end can tick where a loop wraps).
TEST_P(EverySoundFile, IsSixteenBitStereoPcmAtTheMixersRate) {
    const Wav wav = Load(GetParam());
    EXPECT_EQ(wav.format, 1) << "PCM";
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.rate, kRate);
    EXPECT_EQ(wav.channels, kChannels);
    EXPECT_EQ(wav.block_align, kChannels * 2);
    EXPECT_EQ(wav.byte_rate, kRate * kChannels * 2);
}

TEST_P(EverySoundFile, TruePeakStaysAtOrBelowTheCeiling) {
    const SoundFile file = GetParam();
    const Stereo sound = LoadSound(file);
    const bool wraps = file.kind == Kind::Music;
    const double peak =
        std::max(loudness::TruePeak(sound.left, wraps), loudness::TruePeak(sound.right, wraps));
    EXPECT_LE(Decibels(peak), kTruePeakCeilingDb);
    EXPECT_GE(Decibels(peak), -12.0) << "so quiet it would be lost in the game";
}

TEST_P(EverySoundFile, CarriesNoDcOffset) {
    const Stereo sound = LoadSound(GetParam());
    ASSERT_GT(sound.Frames(), 0u);
    for (const std::vector<double>* channel : {&sound.left, &sound.right}) {
        double sum = 0.0;
        for (double value : *channel)
            sum += value;
        EXPECT_LT(std::abs(sum / static_cast<double>(channel->size())), kMaxDcOffset);
    }
}

TEST_P(EverySoundFile, LastsAsLongAsItsKindNeeds) {
    const SoundFile file = GetParam();
    const Wav wav = Load(file);
    EXPECT_GE(wav.Seconds(), file.min_seconds);
    EXPECT_LT(wav.Seconds(), file.max_seconds);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, EverySoundFile, testing::ValuesIn(kFiles), TestName);

// --- cues --------------------------------------------------------------------

class Cue : public testing::TestWithParam<SoundFile> {};

TEST_P(Cue, SoundsWithinFiftyMillisecondsOfTheStart) {
    const Stereo sound = LoadSound(GetParam());
    const double threshold = std::pow(10.0, -40.0 / 20.0);
    std::size_t first = 0;
    while (first < sound.Frames() && std::abs(sound.left[first]) <= threshold &&
           std::abs(sound.right[first]) <= threshold)
        ++first;
    ASSERT_LT(first, sound.Frames());
    EXPECT_LE(static_cast<double>(first) / kRate, 0.050);
}

TEST_P(Cue, EndsFadedOutRatherThanCutOff) {
    const Stereo sound = LoadSound(GetParam());
    ASSERT_GT(sound.Frames(), Frames(0.5));
    const std::size_t tail = Frames(0.010);
    EXPECT_LE(Decibels(Rms(sound, sound.Frames() - tail, tail)), -40.0);
}

// A cue has to cut through the music it plays over, without a jolt.
TEST_P(Cue, SitsTwoToFourLoudnessUnitsAboveTheMusic) {
    const double above = loudness::IntegratedLoudness(LoadSound(GetParam())) - MusicLoudness();
    EXPECT_GE(above, kCueAboveMusicMin);
    EXPECT_LE(above, kCueAboveMusicMax);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, Cue, testing::ValuesIn(Where(IsCue)), TestName);

// --- music -----------------------------------------------------------------

class Music : public testing::TestWithParam<SoundFile> {};

// The step from the last sample back to the first must look like the
// ordinary steps inside the music, not like a click.
TEST_P(Music, LoopsWithoutAJumpAtTheSeam) {
    const Stereo sound = LoadSound(GetParam());
    ASSERT_GT(sound.Frames(), Frames(1.0));
    for (const std::vector<double>* channel : {&sound.left, &sound.right}) {
        std::vector<double> steps;
        steps.reserve(channel->size());
        for (std::size_t i = 1; i < channel->size(); ++i)
            steps.push_back(std::abs((*channel)[i] - (*channel)[i - 1]));
        const double seam = std::abs(channel->front() - channel->back());
        EXPECT_LE(seam, loudness::Percentile(steps, 0.90))
            << "the last sample does not flow into the first";
    }
}

// Nor may the sound change colour at the seam more than it does from one
// 10 ms frame to the next anywhere else in the music.
TEST_P(Music, LoopsWithoutASpectralJumpAtTheSeam) {
    const Stereo sound = LoadSound(GetParam());
    ASSERT_GT(sound.Frames(), Frames(1.0));
    std::vector<double> changes;
    std::vector<double> before = loudness::FrameSpectrum(sound, 0);
    for (std::size_t start = loudness::kFrame; start + loudness::kFrame <= sound.Frames();
         start += loudness::kFrame) {
        std::vector<double> after = loudness::FrameSpectrum(sound, start);
        changes.push_back(loudness::SpectralChange(before, after));
        before = std::move(after);
    }
    const double seam =
        loudness::SpectralChange(loudness::FrameSpectrum(sound, sound.Frames() - loudness::kFrame),
                                 loudness::FrameSpectrum(sound, 0));
    EXPECT_LE(seam, loudness::Percentile(changes, 0.90));
}

// No gap and no jump in level where the end meets the start.
TEST_P(Music, KeepsItsLevelAcrossTheSeam) {
    const Stereo sound = LoadSound(GetParam());
    const std::size_t window = Frames(0.100);
    ASSERT_GT(sound.Frames(), 2 * window);
    const double before = Decibels(Rms(sound, sound.Frames() - window, window));
    const double after = Decibels(Rms(sound, 0, window));
    EXPECT_GT(before, -40.0) << "the music goes silent before the seam";
    EXPECT_GT(after, -40.0) << "the music starts with silence";
    EXPECT_NEAR(before, after, 4.0);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, Music, testing::ValuesIn(Where(IsMusic)), TestName);

// A theme plays for as long as a performance lasts: it needs quiet and
// loud stretches, but not so far apart that the quiet ones vanish.
class Theme : public testing::TestWithParam<SoundFile> {};

TEST_P(Theme, LoudnessRangesAsItsRowSays) {
    const SoundFile file = GetParam();
    const double range = loudness::LoudnessRange(LoadSound(file));
    EXPECT_GE(range, file.min_range);
    EXPECT_LE(range, file.max_range);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, Theme, testing::ValuesIn(Where(HasRange)), TestName);

// Switching themes, or going to the win screen, must not change the level.
TEST(MusicLoudness, AllPiecesWithinOneLoudnessUnitOfEachOther) {
    std::vector<double> levels;
    for (const SoundFile& file : Where(IsMusic))
        levels.push_back(loudness::IntegratedLoudness(LoadSound(file)));
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*loudest - *quietest, kMusicSpread);
}

// --- the seam checks, on loops made to show the fault ---------------------------

// A 441 Hz tone cut after whole cycles, at its crest, loops cleanly; cut a
// third of a cycle later, its last sample no longer leads into its first.
TEST(SeamCheck, TellsACleanCutFromOneMidWave) {
    auto seam_ratio = [](const Stereo& loop) {
        std::vector<double> steps;
        for (std::size_t i = 1; i < loop.Frames(); ++i)
            steps.push_back(std::abs(loop.left[i] - loop.left[i - 1]));
        return std::abs(loop.left.front() - loop.left.back()) / loudness::Percentile(steps, 0.90);
    };
    const Stereo clean = Sine(Frames(1.0), 441.0, 0.5, std::acos(-1.0) / 2.0);
    Stereo cut = clean;
    const std::size_t extra = 33;  // a third of a 100-sample cycle
    cut.left.insert(cut.left.end(), clean.left.begin(), clean.left.begin() + extra);
    EXPECT_LE(seam_ratio(clean), 1.0);
    EXPECT_GT(seam_ratio(cut), 1.0);
}

TEST(SoundFolder, StaysWithinItsBudget) {
    std::uintmax_t total = 0;
    for (const SoundFile& file : kFiles) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(PathOf(file.name), error);
        ASSERT_FALSE(error) << file.name;
        total += size;
    }
    EXPECT_LE(total, kBudgetBytes);
}

}  // namespace
