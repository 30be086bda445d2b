// Performances played on the desktop (Qt's offscreen platform, SDL's dummy sound
// driver) by jonglara-driven's timed events, recorded and traced: the runner's
// replay of the recording writes exactly the desktop's trace, and so does the
// desktop's own replay, whatever the player does meanwhile.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "support/program_run.h"
#include "support/sim_run.h"

namespace {

using testing_support::Lines;
using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::SimRun;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Tape = std::vector<std::string>;

const std::vector<std::string> kDesktop = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"};

// Options, Slider3 dragged to 7 (which gives it the focus) and moved on by a key,
// the next theme by the wheel, fatigue on, a Tab;
// then the five-ball start, lost at once by a throw from the empty right hand; the
// exit screen and its key.
const std::string kFiveBall =
    "300 click Form2.Command1\n1200 key Z\n1900 key M\n2000 click Form1.Command5\n"
    "2300 drag frmOptions.Slider3 70\n2350 key Right\n2400 wheel frmOptions.Combo3 1\n"
    "2500 click frmOptions.Check1\n2600 key Tab\n2700 click frmOptions.cmdOK\n"
    "3000 click Form1.Command4\n3300 click frmGames.Command1\n3600 click frm5ball\n"
    "4000 key K\n4100 click frmOver\n4600 click Form1.Command3\n5000 key Q\n";

const Tape kFiveBallScreens = {"show Form2",           "close Form2",
                               "show Form1",           "show frmOptions modal",
                               "close frmOptions",     "show frmGames modal",
                               "close frmGames",       "show frm5ball modal",
                               "close frm5ball",       "caption Label2 5 Ball Performance",
                               "show frmOver modal",   "close frmOver",
                               "show frmThanks modal", "end program"};

// Pause and its click, the about screen, and the stage's close box.
const std::string kCloseBox =
    "300 click Form2.Command1\n800 key Esc\n1000 click frmPaused\n1200 click Form1.Command6\n"
    "1500 click frmAbout\n1700 close Form1\n";

struct Performance {
    const char* name;
    std::vector<std::string> args;  // the game's
    std::string drive;
    Tape screens;                       // the shows, closes, boxes and captions, in order
    std::vector<std::string> recorded;  // what the recording must hold
};

struct Recorded {
    ProgramRun desktop;
    std::string recording;
    std::string trace;
};

Recorded Record(const std::string& folder, const std::string& drive,
                const std::vector<std::string>& args) {
    WriteFile(folder + "/drive.txt", drive);
    std::vector<std::string> command = {"timeout",
                                        "-s",
                                        "KILL",
                                        "120",
                                        JONGLARA_DRIVEN,
                                        "--drive",
                                        folder + "/drive.txt",
                                        "--record",
                                        folder + "/run.txt",
                                        "--trace",
                                        folder + "/trace.txt"};
    command.insert(command.end(), args.begin(), args.end());
    Recorded recorded;
    recorded.desktop = RunProgram(command, kDesktop);
    recorded.recording = ReadFile(folder + "/run.txt");
    recorded.trace = ReadFile(folder + "/trace.txt");
    return recorded;
}

void RemoveFolder(const std::string& folder) {
    for (const char* file : {"drive.txt", "run.txt", "trace.txt", "replay.txt", "noise.txt"})
        std::remove((folder + "/" + file).c_str());
    rmdir(folder.c_str());
}

class DesktopRecordings : public ::testing::TestWithParam<Performance> {};

TEST_P(DesktopRecordings, ReplayInTheRunnerToTheDesktopsTrace) {
    const Performance& p = GetParam();
    std::string folder = TempFolder();
    Recorded run = Record(folder, p.drive, p.args);
    ASSERT_EQ(run.desktop.exitCode, 0) << run.desktop.errors;
    ProgramRun replay = RunProgram({JONGLARA_SIM, "--replay", folder + "/run.txt"});
    EXPECT_EQ(replay.exitCode, 0) << replay.errors;
    EXPECT_EQ(replay.out, run.trace);

    SimRun desktop;
    desktop.lines = Lines(run.trace);
    EXPECT_EQ(desktop.Tape({"show", "close", "msgbox", "answer", "caption", "end"}), p.screens);
    for (const std::string& line : p.recorded)
        EXPECT_NE(run.recording.find(line), std::string::npos) << line;
    // Nothing of the machine: not the program's folder, the run's, nor the settings.
    EXPECT_EQ(run.recording.find(folder), std::string::npos);
    std::string programFolder = JONGLARA_DRIVEN;
    programFolder.resize(programFolder.rfind('/'));
    EXPECT_EQ(run.recording.find(programFolder), std::string::npos);
    EXPECT_EQ(run.recording.find("offscreen"), std::string::npos);
    RemoveFolder(folder);
}

Tape Join(std::initializer_list<Tape> parts) {
    Tape all;
    for (const Tape& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Performances, DesktopRecordings,
    ::testing::Values(
        Performance{"FiveBallWithSound",
                    {},
                    kFiveBall,
                    kFiveBallScreens,
                    {"\nargs \n", "\n0 device ok\n", "\n0 load intro.wav ok\n",
                     " focus frmOptions.Slider3\n", " set frmOptions.Slider3 7\n", " key Right\n",
                     " set frmOptions.Combo3 Triumph\n", " click frmOptions.Check1\n", " key Tab\n",
                     " load theme2.wav ok\n", " key K\n", " exit\n"}},
        Performance{"FiveBallSilent",
                    {"nosound"},
                    "100 key Enter\n" + kFiveBall,
                    Join({{"msgbox Error: DirectSound", "answer OK"}, kFiveBallScreens}),
                    {"\nargs nosound\n", " key Enter\n", " set frmOptions.Slider3 7\n"}},
        Performance{
            "CloseBox",
            {},
            kCloseBox,
            {"show Form2", "close Form2", "show Form1", "show frmPaused modal", "close frmPaused",
             "show frmAbout modal", "close frmAbout", "close Form1", "end program"},
            {" key Esc\n", " click frmPaused\n", " click Form1.Command6\n", " close Form1\n"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The same trace again on the desktop, in real time: the player's keys and
// clicks do nothing; a close ends the show.
TEST(DesktopReplay, ShowsTheSamePerformanceAndEndsWhenClosed) {
    std::string folder = TempFolder();
    Recorded run = Record(folder, kCloseBox, {});
    ASSERT_EQ(run.desktop.exitCode, 0) << run.desktop.errors;

    WriteFile(folder + "/noise.txt", "500 key Space\n900 click Form1.Command1\n1100 key Esc\n");
    ProgramRun shown = RunProgram(
        {"timeout", "-s", "KILL", "60", JONGLARA_DRIVEN, "--drive", folder + "/noise.txt",
         "--replay", folder + "/run.txt", "--trace", folder + "/replay.txt"},
        kDesktop);
    EXPECT_EQ(shown.exitCode, 0) << shown.errors;
    EXPECT_EQ(ReadFile(folder + "/replay.txt"), run.trace);

    WriteFile(folder + "/noise.txt", "700 close Form1\n");
    ProgramRun closed = RunProgram(
        {"timeout", "-s", "KILL", "60", JONGLARA_DRIVEN, "--drive", folder + "/noise.txt",
         "--replay", folder + "/run.txt", "--trace", folder + "/replay.txt"},
        kDesktop);
    EXPECT_EQ(closed.exitCode, 0) << closed.errors;
    auto lines = Lines(ReadFile(folder + "/replay.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(R"("event":"end","reason":"closed"})"), std::string::npos);
    EXPECT_LT(lines.size(), Lines(run.trace).size());
    RemoveFolder(folder);
}

// The view's keys (full screen, zoom) are the desktop's, not the game's: a game
// played with them is recorded and traced as without them, at any zoom.
TEST(DesktopRecordingsViewKeys, LeaveNoTraceInTheRecordingOrTheGame) {
    std::string folder = TempFolder();
    WriteFile(folder + "/drive.txt",
              "300 click Form2.Command1\n700 key F11\n800 key Ctrl+Plus\n900 key Z\n"
              "1000 key Alt+Enter\n1100 key Ctrl+Minus\n1200 key F11\n1300 key F11\n"
              "1500 close Form1\n");
    std::vector<std::string> environment = kDesktop;
    environment.push_back("XDG_CONFIG_HOME=" + folder);
    ProgramRun played = RunProgram(
        {"timeout", "-s", "KILL", "60", JONGLARA_DRIVEN, "--drive", folder + "/drive.txt", "--zoom",
         "2", "--record", folder + "/run.txt", "--trace", folder + "/trace.txt"},
        environment);
    ASSERT_EQ(played.exitCode, 0) << played.errors;
    std::string recording = ReadFile(folder + "/run.txt");
    EXPECT_NE(recording.find(" key Z\n"), std::string::npos);
    for (const char* line : {" key F11", " key Enter", " key Alt", " key Ctrl", "zoom"})
        EXPECT_EQ(recording.find(line), std::string::npos) << line;
    std::string trace = ReadFile(folder + "/trace.txt");
    ProgramRun replay = RunProgram({JONGLARA_SIM, "--replay", folder + "/run.txt"});
    EXPECT_EQ(replay.exitCode, 0) << replay.errors;
    EXPECT_EQ(replay.out, trace);
    SimRun shown;
    shown.lines = Lines(trace);
    EXPECT_EQ(shown.Tape({"show", "close", "msgbox", "end"}),
              (Tape{"show Form2", "close Form2", "show Form1", "close Form1", "end program"}));
    // Ctrl+Plus, then Ctrl+Minus: the zoom kept for the next start is 2 again.
    EXPECT_NE(ReadFile(folder + "/jonglara/jonglara.ini").find("zoom=2"), std::string::npos);
    std::remove((folder + "/jonglara/jonglara.ini").c_str());
    rmdir((folder + "/jonglara").c_str());
    RemoveFolder(folder);
}

// A killed run leaves a recording of all its yields but the last: the runner
// plays it to its end.
TEST(DesktopRecordingsKilled, ReplayUpToTheLastYield) {
    std::string folder = TempFolder();
    WriteFile(folder + "/drive.txt", "300 click Form2.Command1\n800 key Space\n");
    ProgramRun killed = RunProgram({"timeout", "-s", "KILL", "5", JONGLARA_DRIVEN, "--drive",
                                    folder + "/drive.txt", "--record", folder + "/run.txt"},
                                   kDesktop);
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL);
    std::string recording = ReadFile(folder + "/run.txt");
    EXPECT_NE(recording.find(" key Space\n"), std::string::npos);
    EXPECT_EQ(recording.back(), '\n');
    ProgramRun replay = RunProgram({JONGLARA_SIM, "--replay", folder + "/run.txt"});
    EXPECT_EQ(replay.exitCode, 0) << replay.errors;
    SimRun shown;
    shown.lines = Lines(replay.out);
    EXPECT_EQ(shown.Tape({"show", "close", "end"}),
              (Tape{"show Form2", "close Form2", "show Form1", "end recording"}));
    EXPECT_GT(shown.With("\"frame\"").size(), 50u);
    RemoveFolder(folder);
}

}  // namespace
