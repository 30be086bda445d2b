// The check a WAV file passes before a decoder sees it.
#include <gtest/gtest.h>

#include "platform/core/wave_file.h"
#include "support/wave_builder.h"

namespace {

using namespace testing_support;

Bytes Truncated(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

struct WaveCase {
    const char* name;
    Bytes file;
    const char* problem;  // part of the reason given; "" for a sound file
};

class WaveFiles : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveFiles, AreTakenOrRefusedWithAReason) {
    std::string problem = platform::WaveFileProblem(GetParam().file);
    if (std::string(GetParam().problem).empty()) {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
    }
}

// A file still being read is checked on its first bytes: any head gives the whole
// file's answer or none, and the whole file always gives it.
TEST_P(WaveFiles, HeadsGiveTheWholeFilesAnswerOrNone) {
    const Bytes& file = GetParam().file;
    platform::WaveFormat whole, fromHead;
    std::string problem = platform::WaveFileProblem(file, &whole);
    for (std::size_t n = 0; n <= file.size(); ++n) {
        Bytes head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));  // no more
        std::optional<std::string> answer = platform::WaveHeadProblem(head, file.size(), &fromHead);
        if (n == file.size()) {
            ASSERT_TRUE(answer) << "the whole file gives no answer";
        }
        if (!answer) continue;
        ASSERT_EQ(*answer, problem) << "from its first " << n << " bytes";
        if (problem.empty()) {
            EXPECT_EQ(fromHead.rate, whole.rate);
            EXPECT_EQ(fromHead.channels, whole.channels);
            EXPECT_EQ(fromHead.bits, whole.bits);
        }
    }
}

const Bytes kTone = ToneSamples(440, 0.05);

INSTANTIATE_TEST_SUITE_P(
    Files, WaveFiles,
    ::testing::Values(
        WaveCase{"Tone", ToneWav(440, 0.1), ""},
        WaveCase{"StereoEightBit", Riff({FormatChunk(1, 2, 44100, 8), Chunk("data", Bytes(400))}),
                 ""},
        WaveCase{"OddListChunkBeforeTheData",
                 Riff({FormatChunk(), Chunk("LIST", Bytes(5)), Chunk("data", kTone)}), ""},
        WaveCase{"Empty", {}, "too short"},
        WaveCase{"Garbage", Bytes(64, std::byte{0x5A}), "not a RIFF WAVE"},
        WaveCase{"CutShort", Truncated(ToneWav(440, 0.1), 100), "header claims"},
        WaveCase{"DataClaimsTwoGigabytes", Riff({FormatChunk(), Chunk("data", kTone, 0x7FFFFFF0)}),
                 "past the end"},
        WaveCase{"FloatSamples", Riff({FormatChunk(3, 1, 22050, 32), Chunk("data", kTone)}),
                 "not PCM"},
        WaveCase{"SixChannels", Riff({FormatChunk(1, 6), Chunk("data", kTone)}), "mono or stereo"},
        WaveCase{"AbsurdRate", Riff({FormatChunk(1, 1, 4000000), Chunk("data", kTone)}),
                 "sample rate"},
        WaveCase{"DataBeforeFormat", Riff({Chunk("data", kTone), FormatChunk()}),
                 "before its format"},
        WaveCase{"NoData", Riff({FormatChunk()}), "no sound data"},
        WaveCase{"EmptyData", Riff({FormatChunk(), Chunk("data", {})}), "no sound"},
        WaveCase{"HalfASample", Riff({FormatChunk(), Chunk("data", Bytes(3))}), "inside a sample"}),
    [](const auto& wave) { return std::string(wave.param.name); });

// The sound data is found past any other chunk, odd-sized ones padded, so that the
// samples can be played where they lie.
TEST(WaveSamples, AreTheDataChunksBytes) {
    Bytes file =
        Riff({FormatChunk(1, 2, 44100, 16), Chunk("LIST", Bytes(5)), Chunk("data", kTone)});
    platform::WaveFormat format;
    std::span<const std::byte> samples;
    ASSERT_EQ(platform::WaveFileProblem(file, &format, &samples), "");
    EXPECT_EQ(format.rate, 44100);
    EXPECT_EQ(format.channels, 2);
    ASSERT_EQ(samples.size(), kTone.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), kTone.begin()));
    EXPECT_EQ(samples.data() + samples.size(), file.data() + file.size());
}

}  // namespace
