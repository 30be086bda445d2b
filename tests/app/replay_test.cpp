// Replays in the runner of recordings that go wrong: files that are no good
// recording, and recordings the program does not follow. Each gets one line on
// standard error that says what is wrong, and status 2.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/program_run.h"

namespace {

using testing_support::Lines;
using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::RunOnInput;
using testing_support::RunProgram;
using testing_support::TempFolder;
using testing_support::WriteFile;

// The four header lines in the order the parser demands: version, args, bpp, then clock. With
// "args nosound" the program starts silent, so its first step after the header is an error box to
// answer, as the recordings below expect at 20 ms.
const std::string kHeader = "jonglara recording 1\nargs nosound\nbpp 16\nclock 1000\n";

// A silent start: the sound's error box is answered, and the splash window waits
// until the recording, cut short here, runs out.
const std::string kSilentStart = kHeader + "10 yield\n20 answer OK\n20 yield\n1020 yield\n";

// True only for a non-empty text with exactly one line feed, at its end. "x\n" passes; "x\ny\n"
// fails, since the first line feed is at 1 and not at 3; "" and "x" fail.
bool OneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

// Replays `recording`, written to a file of its own (or the path itself when the
// recording is empty and `path` is given).
ProgramRun Replay(const std::string& program, const std::string& recording,
                  const std::string& path = {}) {
    std::string folder = TempFolder();
    // With a path given, nothing is written and that path is replayed as it stands. This is how
    // the unreadable-file test points at a missing file or at a folder.
    std::string file = path.empty() ? folder + "/run.txt" : path;
    if (path.empty()) WriteFile(file, recording);
    ProgramRun run = RunProgram({program, "--replay", file}, {"-u DISPLAY", "-u WAYLAND_DISPLAY"});
    // run.txt exists only when no path was given; otherwise the remove finds nothing. The given
    // path is never touched, and rmdir empties away only the fresh folder.
    std::remove((folder + "/run.txt").c_str());
    rmdir(folder.c_str());
    return run;
}

// The yields fall at 10, 20 and 1020 ms. The answer at 20 is the second trace line, and the end
// line carries the last yield's time, 1020, with reason "recording".
TEST(Replay, ACutShortRecordingPlaysToItsLastYield) {
    ProgramRun run = Replay(JONGLARA_SIM, kSilentStart);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"t":20,"event":"answer","button":"OK"})");
    EXPECT_EQ(lines.back(), R"({"t":1020,"event":"end","reason":"recording"})");
}

// A power cut or a full disk leaves the last line half written: the recording plays
// to the whole line before it, in the runner and on the desktop alike.
TEST(Replay, AHalfWrittenLastLinePlaysToTheLineBeforeIt) {
    // The half line "1030 yie" has no line feed, so both programs stop at the 1020 yield before
    // it. The desktop's trace must then match the runner's output byte for byte.
    std::string folder = TempFolder();
    std::string file = folder + "/run.txt", trace = folder + "/trace.txt";
    WriteFile(file, kSilentStart + "1030 yie");
    ProgramRun sim = RunProgram({JONGLARA_SIM, "--replay", file});
    ProgramRun desktop = RunProgram({JONGLARA_PROGRAM, "--replay", file, "--trace", trace},
                                    {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"});
    std::string desktopTrace = ReadFile(trace);
    // Files go before the assertions, so an ASSERT that returns early leaves nothing behind.
    std::remove(file.c_str());
    std::remove(trace.c_str());
    rmdir(folder.c_str());
    const std::string end = R"({"t":1020,"event":"end","reason":"recording"})";
    EXPECT_EQ(sim.exitCode, 0) << sim.errors;
    ASSERT_FALSE(Lines(sim.out).empty());
    EXPECT_EQ(Lines(sim.out).back(), end);
    EXPECT_EQ(desktop.exitCode, 0) << desktop.errors;
    EXPECT_EQ(desktopTrace, sim.out);
}

// The message is what follows "run.txt: " in the single error line; name becomes the test's name.
struct BadFile {
    const char* name;
    std::string text;
    std::string says;
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// Both programs must refuse the same way: status 2, nothing on standard output, one line on
// standard error. The printable-byte loop stops before the last byte, which is that line's own
// line feed.
TEST_P(BadFiles, GetOneLineAndStatusTwoFromBothPrograms) {
    for (const char* program : {JONGLARA_SIM, JONGLARA_PROGRAM}) {
        ProgramRun run = Replay(program, GetParam().text);
        EXPECT_EQ(run.exitCode, 2) << program;
        EXPECT_TRUE(run.out.empty()) << program;
        EXPECT_TRUE(OneLine(run.errors)) << run.errors;
        EXPECT_NE(run.errors.find("run.txt: " + GetParam().says), std::string::npos) << run.errors;
        // What the file holds is quoted printable: no byte a terminal acts on.
        for (std::size_t i = 0; i + 1 < run.errors.size(); ++i)
            EXPECT_GE(static_cast<unsigned char>(run.errors[i]), 0x20) << run.errors;
    }
}

// Picture and Nul build their strings with an explicit length, so the embedded NUL bytes stay in;
// a C string would end at the first one. HeaderCutInHalf shows a half line dropped before the
// header check, giving the same message as HeaderCutShort. ClockTooLarge uses 4294967296, one past
// the largest 32-bit value. In the escape and non-UTF-8 cases, the expected text holds the bytes
// as "\x1b" or "\xff" written out.
INSTANTIATE_TEST_SUITE_P(
    Recordings, BadFiles,
    ::testing::Values(
        BadFile{"Empty", "", "the file is empty, not a recording"},
        BadFile{"Script", "0 click Form2.Command1\n100 end\n", "not a recording"},
        BadFile{"Picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a recording"},
        BadFile{"OtherVersion", "jonglara recording 2\nargs\nbpp 16\nclock 0\n",
                "a recording of version 2; this program plays version 1"},
        BadFile{"NoVersion", "jonglara recording one\n", "not a recording: no version"},
        BadFile{"HeaderCutShort", "jonglara recording 1\nargs nosound\nbpp 16\n",
                "line 4: the recording ends before its clock line"},
        BadFile{"OnlyAHalfFirstLine", "jonglara recording 1", "line 1: cut short"},
        BadFile{"HeaderCutInHalf", "jonglara recording 1\nargs nosound\nbpp 16\ncloc",
                "line 4: the recording ends before its clock line"},
        // A whole line that is wrong is refused, a half line after it or not.
        BadFile{"WrongLineBeforeAHalfOne", kSilentStart + "1030 wiggle\n1040 yie",
                "line 9: unknown verb 'wiggle'"},
        BadFile{"EscapesInALine", kHeader + "10 key \x1b[2J\x1b[31mred\n",
                "line 5: unknown key '\\x1b[2J\\x1b[31mred'"},
        BadFile{"NotUtf8InALine", kHeader + "10 k\xffy Z\n", "line 5: unknown verb 'k\\xffy'"},
        BadFile{"ALineTooLong", kHeader + "10 key " + std::string(70000, 'Z') + "\n",
                "line 5: longer than 65536 bytes"},
        BadFile{"HeaderOutOfOrder", "jonglara recording 1\nbpp 16\nargs\nclock 0\n",
                "line 2: expected the args line"},
        BadFile{"DepthNoNumber", "jonglara recording 1\nargs\nbpp deep\nclock 0\n",
                "line 3: bpp takes a number"},
        BadFile{"ClockTooLarge", "jonglara recording 1\nargs\nbpp 16\nclock 4294967296\n",
                "line 4: clock takes a 32-bit reading"},
        BadFile{"LoneBackslash", "jonglara recording 1\nargs a\\\nbpp 16\nclock 0\n",
                "line 2: a backslash that escapes nothing"},
        BadFile{"TimeNoNumber", kHeader + "1O yield\n", "line 5: '1O' is not a time"},
        BadFile{"TimeBackwards", kHeader + "20 yield\n10 yield\n", "line 6: time goes backwards"},
        BadFile{"UnknownWord", kHeader + "10 wiggle\n", "line 5: unknown verb 'wiggle'"},
        BadFile{"BadKey", kHeader + "10 key Banana\n", "line 5: unknown key 'Banana'"},
        BadFile{"BadLoad", kHeader + "0 load intro.wav maybe\n",
                "line 5: load takes FILE ok|failed"},
        BadFile{"BadDevice", kHeader + "0 device loud\n", "line 5: device takes ok or none"},
        BadFile{"YieldWithWords", kHeader + "10 yield now\n", "line 5: yield takes nothing"},
        BadFile{"Shot", kHeader + "10 shot /tmp/x.png\n", "line 5: a recording holds no shot"},
        BadFile{"BlankLine", kHeader + "10 yield\n\n", "line 6: an empty line"},
        BadFile{"AfterExit", kHeader + "10 exit\n20 yield\n",
                "line 6: a line after the program's exit"},
        BadFile{"Nul", kHeader + std::string("10 yield\0\n", 10), "not a recording: it holds NUL"}),
    [](const auto& param) { return std::string(param.param.name); });

// The error line names the file and ends with the system's wording of the failure: a missing name
// inside the fresh folder, then the folder itself.
TEST(BadFiles, ThatCannotBeReadSaySo) {
    std::string folder = TempFolder();
    for (const char* program : {JONGLARA_SIM, JONGLARA_PROGRAM}) {
        ProgramRun missing = Replay(program, "", folder + "/none.txt");
        EXPECT_EQ(missing.exitCode, 2);
        EXPECT_TRUE(OneLine(missing.errors)) << missing.errors;
        EXPECT_NE(missing.errors.find("none.txt: cannot read it: No such file"), std::string::npos)
            << missing.errors;
        ProgramRun directory = Replay(program, "", folder);
        EXPECT_EQ(directory.exitCode, 2);
        EXPECT_NE(directory.errors.find("cannot read it: Is a directory"), std::string::npos)
            << directory.errors;
    }
    // Replay wrote nothing here, since a path was given each time, so the folder is empty and
    // rmdir removes it.
    rmdir(folder.c_str());
}

// The cases give source as a device path, as shell commands that write to INPUT, or as the word
// "sparse".
struct EndlessInput {
    const char* name;
    std::string source;  // as RunOnInput takes it
    std::string says;
};

class EndlessRecordings : public ::testing::TestWithParam<EndlessInput> {};

// A recording is read a line at a time, and no line may be longer than 64 KiB: an
// input that never ends a line is refused at once, in little memory.
TEST_P(EndlessRecordings, AreRefusedAtOnceByBothPrograms) {
    for (const char* program : {JONGLARA_SIM, JONGLARA_PROGRAM}) {
        // A fresh folder for each program; rmdir removes it only if it is empty again.
        std::string folder = TempFolder();
        ProgramRun run = RunOnInput({program, "--replay"}, folder, GetParam().source);
        rmdir(folder.c_str());
        EXPECT_EQ(run.exitCode, 2) << program;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(OneLine(run.errors)) << run.errors;
        // The search includes the trailing line feed, so the line must end exactly with says. For
        // /dev/zero that means plain "not a recording", with nothing after it.
        EXPECT_NE(run.errors.find(": " + GetParam().says + "\n"), std::string::npos) << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EndlessRecordings,
    ::testing::Values(
        EndlessInput{"DevZero", "/dev/zero", "not a recording"},
        EndlessInput{"AFifoFedWithoutEnd", "cat /dev/zero > INPUT", "not a recording"},
        EndlessInput{"AFifoThatStopsEndingLines",
                     "{ printf 'jonglara recording 1\\nargs\\nbpp 16\\nclock 0\\n'; cat "
                     "/dev/zero; } > INPUT",
                     "line 5: longer than 65536 bytes"},
        EndlessInput{"AFileTooLargeToBeARecording", "sparse", "not a recording"}),
    [](const auto& test) { return std::string(test.param.name); });

// Recordings that parse but that the program, run along them, does not follow at the named line.
struct Stray {
    const char* name;
    std::string recording;
    std::string says;
};

class Strays : public ::testing::TestWithParam<Stray> {};

// The trace goes as far as the program and the recording agree; the message is
// the last thing said (the window system may have spoken before).
TEST_P(Strays, StopTheReplayNamingTheLine) {
    // Only the runner is checked here; the message must still be the last line of standard error.
    ProgramRun run = Replay(JONGLARA_SIM, GetParam().recording);
    EXPECT_EQ(run.exitCode, 2);
    auto said = Lines(run.errors);
    ASSERT_FALSE(said.empty());
    const std::string& last = said.back();
    // rfind with position 0 is a starts-with test: the line must begin with the runner's name and
    // a path under /tmp/.
    EXPECT_EQ(last.rfind("jonglara-sim: /tmp/", 0), 0u) << last;
    // When "run.txt: " is missing, find gives npos, and the min turns it into size(). substr then
    // returns "" and the check fails cleanly, rather than substr throwing out_of_range.
    EXPECT_EQ(last.substr(std::min(last.find("run.txt: "), last.size())),
              "run.txt: " + GetParam().says);
    // A stray stops the replay without the end event a finished replay writes.
    EXPECT_EQ(run.out.find("\"event\":\"end\""), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, Strays,
    ::testing::Values(
        Stray{"InputThatCannotApply", kHeader + "10 yield\n20 click Form1.Command1\n",
              "line 6: 'click Form1.Command1' cannot apply: window Form1 is not open"},
        Stray{"LoadWhereItYields", kHeader + "10 load intro.wav ok\n",
              "line 5: the recording holds the load of intro.wav where the program yields"},
        Stray{"YieldWhereItOpensTheSound",
              "jonglara recording 1\nargs\nbpp 16\nclock 0\n10 yield\n",
              "line 5: the recording holds a yield where the program opens the sound device"},
        Stray{"AnotherFile",
              "jonglara recording 1\nargs\nbpp 16\nclock 0\n0 device ok\n0 load theme1.wav ok\n",
              "line 6: the recording loads theme1.wav where the program loads intro.wav"},
        Stray{"LoadAtAnotherTime",
              "jonglara recording 1\nargs\nbpp 16\nclock 0\n0 device ok\n5 load intro.wav ok\n",
              "line 6: the recording holds the load of intro.wav at 5 ms, the program at 0"},
        Stray{"EscapesInAnInputThatCannotApply",
              kHeader + "10 yield\n20 click Form1\x1b]0;owned\x07\n",
              "line 6: 'click Form1\\x1b]0;owned\\x07' cannot apply: window "
              "Form1\\x1b]0;owned\\x07 is not open"},
        Stray{"ExitWhereItYields", kHeader + "10 exit\n",
              "line 5: the recording holds the program's exit where the program yields"},
        Stray{"YieldWhereItEnds",
              "jonglara recording 1\nargs nosound\nbpp 8\nclock 0\n10 answer OK\n10 yield\n"
              "20 answer OK\n20 yield\n30 yield\n",
              "line 9: the recording holds a yield where the program ends"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
