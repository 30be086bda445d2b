// Every key the runner knows, pressed on every window: the desktop program (Qt's
// offscreen platform, driven by jonglara-driven, unrecorded) and the runner, given
// the same timed lines, open and close the same windows, answer the same message
// boxes and start the same sounds. A push button with the focus takes Enter and
// Space as the desktop gives them to it; a recorded game is therefore the game
// played without a recording.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/sim_run.h"

namespace {

using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunSim;
using testing_support::SimRun;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Tape = std::vector<std::string>;

// The frames' own events (the panel's caption) come with the clock, which runs
// its own pace on the desktop: they are left out.
const Tape kKinds = {"show", "close", "msgbox", "answer", "sound"};

// The keys that act on a window by the window system's own rules (a focused push
// button, a default or cancel button, the focus moving on) are each pressed on
// their own; the rest go in one run, Tab last.
const std::vector<std::string> kOwnRun = {"Enter", "Space", "Esc"};

std::vector<std::string> OtherKeys() {
    std::vector<std::string> keys;
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        keys.emplace_back(1, c);
    for (int n = 1; n <= 12; ++n)
        keys.push_back("F" + std::to_string(n));
    for (const char* key : {"Shift", "Ctrl", "Alt", "Left", "Right", "Up", "Down", "Tab"})
        keys.emplace_back(key);
    return keys;
}

struct Window {
    const char* name;
    std::string args;   // the game's command line
    std::string reach;  // the timed lines that open it, ending before 1200 ms
    // Every key acts on it (a picture screen that any key closes): each key class
    // gets a run of its own instead of one run for the rest.
    bool anyKeyActs = false;
    // Two push buttons or more: Tab, then Enter or Space, presses the next one.
    bool severalButtons = false;
    // How long after its last key the run ends. Only on the stage does the clock
    // bring anything (a feed, a fall) that could tell the two apart; elsewhere a
    // loaded machine is given time to act on the key.
    int settleMs = 400;
};

const std::string kBegin = "300 click Form2.Command1\n";
const std::string kFiveBall = kBegin +
                              "500 click Form1.Command4\n700 click frmGames.Command1\n"
                              "900 click frm5ball\n";

const Window kWindows[] = {
    {"Form2", "", ""},
    {"SoundMessage", "nosound", ""},
    {"frmGames", "", kBegin + "600 click Form1.Command4\n", false, true},
    {"frmOptions", "", kBegin + "600 click Form1.Command5\n", false, true},
    {"Form1", "", kBegin, false, false, 30},
    {"frm5ball", "", kBegin + "500 click Form1.Command4\n700 click frmGames.Command1\n", true},
    {"frmPaused", "", kBegin + "600 key Esc\n"},
    {"frmAbout", "", kBegin + "600 click Form1.Command6\n"},
    {"frmThanks", "", kBegin + "600 click Form1.Command3\n", true},
    // The question that stops a 5 Ball Performance: a Cancel lets the
    // performance go on, so the run ends as soon after as on the stage.
    {"StopQuestion", "", kFiveBall + "1100 click Form1.Command4\n", false, true, 30},
};

struct Case {
    std::string name;
    const Window* window;
    std::vector<std::string> keys;  // pressed 20 ms apart from 1200 ms on
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Window& w : kWindows) {
        auto add = [&](const std::string& name, std::vector<std::string> keys) {
            cases.push_back({std::string(w.name) + "_" + name, &w, std::move(keys)});
        };
        for (const std::string& key : kOwnRun)
            add(key, {key});
        if (w.anyKeyActs) {
            for (const char* key : {"Z", "7", "F1", "Shift", "Ctrl", "Alt", "Left", "Tab"})
                add(key, {key});
        } else {
            add("OtherKeys", OtherKeys());
        }
        if (w.severalButtons) {
            add("TabEnter", {"Tab", "Enter"});
            add("TabSpace", {"Tab", "Space"});
        }
    }
    return cases;
}

// The lines, and the run's end its window's settling time after the last key.
std::string Drive(const Case& c) {
    std::string lines = c.window->reach;
    int at = 1200;
    for (const std::string& key : c.keys) {
        lines += std::to_string(at) + " key " + key + "\n";
        at += 20;
    }
    return lines + std::to_string(at - 20 + c.window->settleMs) + " end\n";
}

Tape TapeOf(const std::vector<std::string>& trace) {
    SimRun run;
    run.lines = trace;
    return run.Tape(kKinds);
}

class WindowKeys : public ::testing::TestWithParam<Case> {};

TEST_P(WindowKeys, ActOnTheDesktopAsInTheRunner) {
    const Case& c = GetParam();
    std::string lines = Drive(c);
    std::string folder = TempFolder();
    WriteFile(folder + "/drive.txt", lines);
    std::vector<std::string> command = {"timeout",
                                        "-s",
                                        "KILL",
                                        "60",
                                        JONGLARA_DRIVEN,
                                        "--drive",
                                        folder + "/drive.txt",
                                        "--trace",
                                        folder + "/trace.txt"};
    if (!c.window->args.empty()) command.push_back(c.window->args);
    ProgramRun desktop =
        RunProgram(command, {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(desktop.exitCode, 0) << desktop.errors;
    Tape shown = TapeOf(testing_support::Lines(ReadFile(folder + "/trace.txt")));

    std::vector<std::string> options = {"--no-frames"};
    if (!c.window->args.empty()) options.insert(options.end(), {"--args", c.window->args});
    SimRun runner = RunSim(lines, options);
    ASSERT_EQ(runner.exitCode, 0) << runner.errors;
    EXPECT_EQ(runner.Tape(kKinds), shown) << lines;
    // The window was reached, and the keys pressed on it.
    EXPECT_TRUE(runner.With("\"event\":\"ignored\"").empty()) << lines;

    for (const char* file : {"/drive.txt", "/trace.txt"})
        std::remove((folder + file).c_str());
    std::remove(folder.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowKeys, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.name; });

// What the two agree on, for the windows with push buttons: the focused button
// takes Enter and Space; Tab moves the focus to the next one.
struct Pressed {
    const char* what;
    std::string lines;
    Tape screens;
};

class PushButtonKeys : public ::testing::TestWithParam<Pressed> {};

TEST_P(PushButtonKeys, PressTheFocusedButton) {
    SimRun run = RunSim(GetParam().lines, {"--no-frames"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Tape({"show", "close", "msgbox", "answer"}), GetParam().screens);
}

const std::string kStop = kFiveBall + "1100 click Form1.Command4\n";

INSTANTIATE_TEST_SUITE_P(
    Runner, PushButtonKeys,
    ::testing::Values(Pressed{"EnterOnTheSplashPressesBegin",
                              "100 key Enter\n200 end\n",
                              {"show Form2", "close Form2", "show Form1"}},
                      Pressed{"SpaceOnTheSplashPressesBegin",
                              "100 key Space\n200 end\n",
                              {"show Form2", "close Form2", "show Form1"}},
                      Pressed{"SpaceOnTheStopQuestionPressesOK",
                              kStop + "1200 key Space\n1230 end\n",
                              {"show Form2", "close Form2", "show Form1", "show frmGames modal",
                               "close frmGames", "show frm5ball modal", "close frm5ball",
                               "msgbox Jonglara:", "answer OK", "show frmGames modal"}},
                      Pressed{"TabSpaceOnTheStopQuestionPressesCancel",
                              kStop + "1200 key Tab\n1220 key Space\n1230 end\n",
                              {"show Form2", "close Form2", "show Form1", "show frmGames modal",
                               "close frmGames", "show frm5ball modal", "close frm5ball",
                               "msgbox Jonglara:", "answer Cancel"}},
                      Pressed{"EnterOnTheGameTypeScreenPlaysFiveBalls",
                              kBegin + "600 click Form1.Command4\n1200 key Enter\n1230 end\n",
                              {"show Form2", "close Form2", "show Form1", "show frmGames modal",
                               "close frmGames", "show frm5ball modal"}}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
