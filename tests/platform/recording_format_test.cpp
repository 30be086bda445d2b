// The recording's text: what the writer writes reads back the same, each yield is
// in the file as soon as it is written, and a write that fails leaves whole lines.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/tape/recording.h"

namespace {

using platform::tape::ParseRecording;
using platform::tape::RecordedEntry;
using platform::tape::RecordingHeader;
using platform::tape::RecordingWriter;
using platform::tape::ScriptLine;
using platform::tape::Verb;

std::string Contents(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ScriptLine Input(Verb verb, std::string target, std::string value = {}) {
    ScriptLine line;
    line.verb = verb;
    line.target = std::move(target);
    line.value = std::move(value);
    return line;
}

TEST(RecordingFormat, ReadsBackWhatWasWritten) {
    char path[] = "/tmp/jonglara-recording-XXXXXX";
    int fd = mkstemp(path);
    std::FILE* out = fdopen(fd, "w");
    RecordingHeader header{"a\\b\nc  d", 16, -2147483000};
    RecordingWriter writer(out, header);
    writer.Device(0, true);
    writer.Load(0, "intro.wav", true);
    writer.Load(0, "theme 2.wav", false);
    writer.Input(30, Input(Verb::Click, "Form2.Command1"));
    writer.Yield(31);
    writer.Input(40, Input(Verb::Set, "frmOptions.Combo3", " two  words "));
    writer.Input(40, Input(Verb::Close, "Form1"));
    writer.Input(40, Input(Verb::Focus, "frmOptions.Slider1"));
    writer.Exit(45);
    std::fclose(out);

    auto recording = ParseRecording(Contents(path));
    std::remove(path);
    EXPECT_EQ(recording.header.args, header.args);
    EXPECT_EQ(recording.header.bpp, 16);
    EXPECT_EQ(recording.header.clock, -2147483000);
    using Kind = RecordedEntry::Kind;
    const auto& e = recording.entries;
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0].kind, Kind::Device);
    EXPECT_EQ(e[2].kind, Kind::Load);
    EXPECT_EQ(e[2].file, "theme 2.wav");
    EXPECT_FALSE(e[2].ok);
    EXPECT_EQ(e[3].kind, Kind::Input);
    EXPECT_EQ(e[3].input.target, "Form2.Command1");
    EXPECT_EQ(e[3].time, 30);
    EXPECT_EQ(e[3].lineNumber, 8);
    EXPECT_EQ(e[4].kind, Kind::Yield);
    EXPECT_EQ(e[5].input.value, " two  words ");
    EXPECT_EQ(e[6].input.verb, Verb::Close);
    EXPECT_EQ(e[7].input.verb, Verb::Focus);
    EXPECT_EQ(e[8].kind, Kind::Exit);
    EXPECT_EQ(e[8].time, 45);
}

// A killed run keeps every yield it wrote: each one is out of the program at once.
TEST(RecordingFormat, EachYieldIsInTheFileAtOnce) {
    char path[] = "/tmp/jonglara-recording-XXXXXX";
    std::FILE* out = fdopen(mkstemp(path), "w");
    RecordingWriter writer(out, RecordingHeader{"", 16, 0});
    writer.Input(5, Input(Verb::Key, "Z"));
    writer.Yield(6);
    EXPECT_EQ(Contents(path), "jonglara recording 1\nargs \nbpp 16\nclock 0\n5 key Z\n6 yield\n");
    writer.Input(7, Input(Verb::Key, "M"));
    writer.Yield(8);
    EXPECT_EQ(ParseRecording(Contents(path)).entries.size(), 4u);
    std::fclose(out);
    std::remove(path);
}

// A disk that fills in the middle of a line: the recording is cut back to its
// last whole line, says why it stopped, and plays to that line.
TEST(RecordingFormat, AWriteThatFailsPartWayLeavesWholeLines) {
    char path[] = "/tmp/jonglara-recording-XXXXXX";
    std::FILE* out = fdopen(mkstemp(path), "w");
    constexpr rlim_t kRoom = 100;  // the header and a few lines, then half a line
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = kRoom;
    setrlimit(RLIMIT_FSIZE, &small);
    RecordingWriter writer(out, RecordingHeader{"", 16, 0});
    for (int ms = 1000; ms < 1020; ++ms) {
        writer.Input(ms, Input(Verb::Key, "Z"));
        writer.Yield(ms);
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(writer.Healthy());
    EXPECT_EQ(writer.Error(), EFBIG);
    std::fclose(out);

    std::string text = Contents(path);
    std::remove(path);
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), kRoom);
    EXPECT_EQ(text.back(), '\n');
    auto recording = ParseRecording(text);
    ASSERT_FALSE(recording.entries.empty());
}

}  // namespace
