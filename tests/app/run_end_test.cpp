// How runs end when something stops them from outside: SIGTERM ends the runner and
// the desktop program with 128 + 15, their trace and recording ending on whole
// lines and the runner's own folder gone; a trace or recording the desktop could
// not write whole ends its run with status 4, after the game played on.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <csignal>

#include "support/program_run.h"

namespace {

using testing_support::Lines;
using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempFolder;
using testing_support::WriteFile;

const std::vector<std::string> kDesktop = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"};

// Every line of the text is whole: it ends with a line feed, and each line is a
// JSON object of the trace.
void ExpectWholeTraceLines(const std::string& text) {
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    for (const std::string& line : Lines(text)) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), '{') << line;
        EXPECT_EQ(line.back(), '}') << line;
    }
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

void Remove(const std::string& folder) {
    for (const std::string& name : FilesIn(folder))
        std::remove((folder + "/" + name).c_str());
    rmdir(folder.c_str());
}

TEST(Stopped, TheRunnerEndsOnAWholeLineAndLeavesNoFolder) {
    std::string folder = TempFolder();
    WriteFile(folder + "/run.txt", "0 click Form2.Command1\n");
    ProgramRun run = RunProgram({"timeout", "--preserve-status", "-s", "TERM", "1", JONGLARA_SIM,
                                 "--until", "2000000000", folder + "/run.txt"},
                                {"-u XDG_RUNTIME_DIR", "TMPDIR=" + folder});
    EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.errors;
    ExpectWholeTraceLines(run.out);
    EXPECT_GT(Lines(run.out).size(), 1000u) << "stopped before it ran";
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"run.txt"});
    Remove(folder);
}

TEST(Stopped, TheDesktopsTraceAndRecordingEndOnWholeLines) {
    std::string folder = TempFolder();
    WriteFile(folder + "/drive.txt", "300 click Form2.Command1\n800 key Space\n");
    ProgramRun run = RunProgram(
        {"timeout", "--preserve-status", "-s", "TERM", "6", JONGLARA_DRIVEN, "--drive",
         folder + "/drive.txt", "--record", folder + "/run.txt", "--trace", folder + "/trace.txt"},
        kDesktop);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.errors;
    std::string trace = ReadFile(folder + "/trace.txt");
    ExpectWholeTraceLines(trace);
    std::string recording = ReadFile(folder + "/run.txt");
    ASSERT_FALSE(recording.empty());
    EXPECT_EQ(recording.back(), '\n');
    // The recording, stopped, plays again to where it stopped: the trace the
    // desktop wrote, but for the end line it had no time to write.
    ProgramRun replay = RunProgram({JONGLARA_SIM, "--replay", folder + "/run.txt"});
    ASSERT_EQ(replay.exitCode, 0) << replay.errors;
    auto shown = Lines(replay.out);
    auto written = Lines(trace);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find(R"("reason":"recording")"), std::string::npos);
    shown.pop_back();
    ASSERT_LE(shown.size(), written.size());
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), written.begin()));
    Remove(folder);
}

struct Unwritable {
    const char* option;
    const char* says;
};

class IncompleteFiles : public ::testing::TestWithParam<Unwritable> {};

// The player's game goes on to its end; the status says the file is not whole.
TEST_P(IncompleteFiles, EndTheRunWithStatusFour) {
    std::string folder = TempFolder();
    WriteFile(folder + "/drive.txt",
              "300 click Form2.Command1\n800 key Esc\n1000 click frmPaused\n1200 close Form1\n");
    ProgramRun run = RunProgram({"timeout", "-s", "KILL", "60", JONGLARA_DRIVEN, "--drive",
                                 folder + "/drive.txt", GetParam().option, "/dev/full"},
                                kDesktop);
    EXPECT_EQ(run.exitCode, 4) << run.errors;
    // Said once, and the game played on.
    auto said = run.errors.find(GetParam().says);
    ASSERT_NE(said, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(GetParam().says, said + 1), std::string::npos) << run.errors;
    Remove(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Files, IncompleteFiles,
    ::testing::Values(Unwritable{"--trace", "cannot write the trace /dev/full"},
                      Unwritable{"--record", "cannot write the recording /dev/full"}));

}  // namespace
