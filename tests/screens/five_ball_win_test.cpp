// A 5 Ball Performance won, from the game-type button to the win screen and the
// theme after it: the whole program on the sim backend, in this process, with a
// juggler that throws each ball on as soon as it lands.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <sstream>

#include "engine/frame_loop.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/throws.h"
#include "platform/backend.h"
#include "platform/sim/sim_backend.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/result_screens.h"
#include "screens/startup.h"
#include "sound/sound_state.h"

namespace {

using namespace platform::sim;
using namespace platform::tape;

std::string ReadAll(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[65536];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

std::vector<std::string> LinesWith(const std::string& text, const std::string& fragment) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    return found;
}

struct WinRun {
    std::int64_t winShown = -1;
    bool lost = false;
    std::vector<std::string> sounds;  // "op file", in order
};

// Plays `before`, then the five-ball start at 2000 to 2200, juggles to the win,
// looks at the win screen for a second and clicks it.
WinRun PlayToAWin(const std::string& before) {
    std::FILE* trace = std::tmpfile();
    std::istringstream script("0 click Form2.Command1\n" + before +
                              "2000 click Form1.Command4\n2100 click frmGames.Command1\n"
                              "2200 key Shift\n");
    SimOptions options;
    options.frames = false;
    SimBackend sim(options, ParseScript(script), trace);
    sim.SetEnder([] { throw std::runtime_error("run ended"); });
    platform::Install(&sim);
    screens::DefineWindows();
    // Between frames: every ball that rests in a hand is thrown across at once.
    engine::SetFrameObserver([](engine::FrameKind kind, int) {
        const engine::StageWindow& form = engine::Form1();
        if (kind != engine::FrameKind::Frame || engine::GameType != 1 || form.Dropped) return;
        if (form.LeftHand != 0) engine::Form1_KeyDown(platform::kKeyZ, 0);
        if (form.RightHand != 0) engine::Form1_KeyDown(platform::kKeyM, 0);
    });
    WinRun run;
    // The player looks at the win screen for a second, clicks it, and closes the
    // stage: the program ends as it does for a player, with nothing thrown through
    // the window system's handlers.
    platform::Timer player("TimerPlayer", 100, [&] {
        if (!sim.FindWindow(names::frmWin)) return;
        if (run.winShown < 0) run.winShown = sim.Elapsed();
        if (sim.Elapsed() - run.winShown >= 1000) {
            screens::frmWin_Dismiss();
            sim.FindWindow(names::Form1)->close();
        }
    });
    player.SetEnabled(true);
    EXPECT_NO_THROW(screens::StartProgram());
    engine::SetFrameObserver(nullptr);
    player.SetEnabled(false);
    std::string text = ReadAll(trace);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sound::ResetSoundState();
    platform::Install(nullptr);
    std::fclose(trace);

    run.lost = !LinesWith(text, R"("window":"frmOver")").empty();
    for (const auto& line : LinesWith(text, R"("event":"sound")")) {
        auto op = line.find(R"("op":")") + 6;
        auto file = line.find(R"("file":")") + 8;
        run.sounds.push_back(line.substr(op, line.find('"', op) - op) + " " +
                             line.substr(file, line.find('"', file) - file));
    }
    return run;
}

TEST(FiveBallWin, JuggledToExhaustionIsWonAndTheThemeComesBack) {
    WinRun run = PlayToAWin("");
    ASSERT_GT(run.winShown, 0) << "the performance was never won";
    EXPECT_GT(run.winShown, 70000);  // about 79 s of fatigue at rate 2
    EXPECT_FALSE(run.lost);
    auto win = std::find(run.sounds.begin(), run.sounds.end(), "play cwin.wav");
    ASSERT_GE(std::distance(win, run.sounds.end()), 7) << "no win cue";
    EXPECT_EQ(std::vector<std::string>(win, win + 7),
              (std::vector<std::string>{"play cwin.wav", "load win.wav", "release theme1.wav",
                                        "loop win.wav", "load theme1.wav", "release win.wav",
                                        "loop theme1.wav"}));
}

// Muted through the options, the win changes no music and plays no cue.
TEST(FiveBallWin, MutedTheWinIsSilent) {
    WinRun run = PlayToAWin(
        "1600 click Form1.Command5\n1700 set frmOptions.Check4 0\n1800 click frmOptions.cmdOK\n");
    ASSERT_GT(run.winShown, 0);
    auto muted = std::find(run.sounds.begin(), run.sounds.end(), "stop theme1.wav");
    ASSERT_NE(muted, run.sounds.end());
    // After the stop only the releases of the run's end.
    for (auto it = muted + 1; it != run.sounds.end(); ++it)
        EXPECT_EQ(it->rfind("release", 0), 0u) << *it;
    EXPECT_EQ(std::find(muted, run.sounds.end(), "release win.wav"), run.sounds.end());
}

}  // namespace
