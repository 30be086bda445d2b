// The game's nine sound files, checked as files: well-formed 16-bit PCM WAV
// at one rate, loud enough but never near clipping, the right length for
// what they are, cues that start at once, and music that loops without a
// seam at one common loudness.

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
#include <vector>

namespace {

constexpr std::uint32_t kRate = 22050;
constexpr std::uint16_t kChannels = 1;
constexpr double kFullScale = 32767.0;

enum class Kind { Cue, Music };

struct SoundFile {
    const char* name;
    Kind kind;
    double min_seconds;
    double max_seconds;
};

const SoundFile kFiles[] = {
    {"intro.wav", Kind::Cue, 2.0, 4.0},      {"theme1.wav", Kind::Music, 20.0, 60.0},
    {"theme2.wav", Kind::Music, 20.0, 60.0}, {"theme3.wav", Kind::Music, 20.0, 60.0},
    {"theme4.wav", Kind::Music, 20.0, 60.0}, {"win.wav", Kind::Music, 10.0, 60.0},
    {"lose.wav", Kind::Cue, 1.5, 3.0},       {"cintro.wav", Kind::Cue, 2.0, 3.0},
    {"cwin.wav", Kind::Cue, 2.0, 3.0},
};

void PrintTo(const SoundFile& file, std::ostream* out) {
    *out << file.name;
}

std::filesystem::path PathOf(const char* name) {
    return std::filesystem::path(JONGLARA_SOUND_DIR) / name;
}

double Decibels(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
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
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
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

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double value = samples[i] / kFullScale;
        sum += value * value;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

double RmsDb(const Wav& wav) {
    return Decibels(Rms(wav.samples, 0, wav.samples.size()));
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

std::string TestName(const testing::TestParamInfo<SoundFile>& info) {
    std::string name = info.param.name;
    return name.substr(0, name.find('.'));
}

// --- every file ------------------------------------------------------------

class EverySoundFile : public testing::TestWithParam<SoundFile> {};

TEST_P(EverySoundFile, IsWellFormedRiffWave) {
    const Wav wav = Load(GetParam());
    EXPECT_EQ(wav.riff_size + 8u, wav.file_size) << "RIFF size disagrees with the file";
    EXPECT_TRUE(wav.chunks_fit) << "a chunk runs past the end, or bytes trail the chunks";
    EXPECT_EQ(wav.fmt_chunks, 1);
    EXPECT_EQ(wav.data_chunks, 1);
    EXPECT_EQ(wav.data_size % 2u, 0u) << "16-bit samples come in whole pairs of bytes";
    EXPECT_FALSE(wav.samples.empty());
}

TEST_P(EverySoundFile, IsSixteenBitPcmAtTheGamesRate) {
    const Wav wav = Load(GetParam());
    EXPECT_EQ(wav.format, 1) << "PCM";
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.rate, kRate);
    EXPECT_EQ(wav.channels, kChannels);
    EXPECT_EQ(wav.block_align, kChannels * 2);
    EXPECT_EQ(wav.byte_rate, kRate * kChannels * 2);
}

TEST_P(EverySoundFile, PeaksStayBelowOneDecibelUnderFullScale) {
    const Wav wav = Load(GetParam());
    int peak = 0;
    for (std::int16_t sample : wav.samples)
        peak = std::max(peak, std::abs(int{sample}));
    EXPECT_LE(Decibels(peak / kFullScale), -1.0);
    EXPECT_GE(Decibels(peak / kFullScale), -12.0) << "so quiet it would be lost in the game";
}

TEST_P(EverySoundFile, LastsAsLongAsItsKindNeeds) {
    const SoundFile file = GetParam();
    const Wav wav = Load(file);
    EXPECT_GE(wav.Seconds(), file.min_seconds);
    EXPECT_LE(wav.Seconds(), file.max_seconds);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, EverySoundFile, testing::ValuesIn(kFiles), TestName);

// --- cues --------------------------------------------------------------------

std::vector<SoundFile> OfKind(Kind kind) {
    std::vector<SoundFile> files;
    for (const SoundFile& file : kFiles) {
        if (file.kind == kind) files.push_back(file);
    }
    return files;
}

class Cue : public testing::TestWithParam<SoundFile> {};

TEST_P(Cue, SoundsWithinFiftyMillisecondsOfTheStart) {
    const Wav wav = Load(GetParam());
    const double threshold = kFullScale * std::pow(10.0, -40.0 / 20.0);
    const auto first = std::find_if(wav.samples.begin(), wav.samples.end(),
                                    [&](std::int16_t s) { return std::abs(int{s}) > threshold; });
    ASSERT_NE(first, wav.samples.end());
    EXPECT_LE(static_cast<double>(first - wav.samples.begin()) / kRate, 0.050);
}

TEST_P(Cue, EndsFadedOutRatherThanCutOff) {
    const Wav wav = Load(GetParam());
    ASSERT_GT(wav.samples.size(), Samples(0.5));
    const std::size_t tail = Samples(0.010);
    EXPECT_LE(Decibels(Rms(wav.samples, wav.samples.size() - tail, tail)), -40.0);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, Cue, testing::ValuesIn(OfKind(Kind::Cue)), TestName);

// --- music -----------------------------------------------------------------

class Music : public testing::TestWithParam<SoundFile> {};

// The step from the last sample back to the first must look like any other
// step inside the music, not like a click.
TEST_P(Music, LoopsWithoutAJumpAtTheSeam) {
    const Wav wav = Load(GetParam());
    ASSERT_GT(wav.samples.size(), Samples(1.0));
    std::vector<int> steps;
    steps.reserve(wav.samples.size());
    for (std::size_t i = 1; i < wav.samples.size(); ++i) {
        steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
    }
    const auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    const int seam = std::abs(wav.samples.front() - wav.samples.back());
    EXPECT_LE(seam, *p99) << "the last sample does not flow into the first";
}

// No gap and no jump in level where the end meets the start.
TEST_P(Music, KeepsItsLevelAcrossTheSeam) {
    const Wav wav = Load(GetParam());
    const std::size_t window = Samples(0.100);
    ASSERT_GT(wav.samples.size(), 2 * window);
    const double before = Decibels(Rms(wav.samples, wav.samples.size() - window, window));
    const double after = Decibels(Rms(wav.samples, 0, window));
    EXPECT_GT(before, -40.0) << "the music goes silent before the seam";
    EXPECT_GT(after, -40.0) << "the music starts with silence";
    EXPECT_NEAR(before, after, 4.0);
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, Music, testing::ValuesIn(OfKind(Kind::Music)), TestName);

TEST(MusicLoudness, AllPiecesWithinTwoDecibelsOfEachOther) {
    std::vector<double> levels;
    for (const SoundFile& file : OfKind(Kind::Music))
        levels.push_back(RmsDb(Load(file)));
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*loudest - *quietest, 2.0);
}

TEST(SoundFolder, StaysSmall) {
    std::uintmax_t total = 0;
    for (const SoundFile& file : kFiles) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(PathOf(file.name), error);
        ASSERT_FALSE(error) << file.name;
        total += size;
    }
    EXPECT_LE(total, std::uintmax_t{8} << 20);
}

}  // namespace
