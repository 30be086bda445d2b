// jonglara-sim's contract: options, script, virtual time and the trace.
#include <gtest/gtest.h>

#include <limits>

#include "support/sim_run.h"

namespace {

using testing_support::BallsOf;
using testing_support::Field;
using testing_support::IntField;
using testing_support::kStageLoad;
using testing_support::OnStage;
using testing_support::RunSim;

// Frame n starts at kStageLoad + 15 × (n − 1), so frame 20 starts 285 ms after the load. The times
// noted in this file's comments fit a load at 1: frame 34 at 1 + 15 × 33 = 496, and frame 700 at 1
// + 15 × 699 = 10486. With --until 300 and no end line in the script, the run closes on an end
// line whose reason is "time".
TEST(SimRunner, FramesStartExactlyOnePeriodApartFromTheLoad) {
    auto run = RunSim(OnStage(""), {"--until", "300"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (int n = 1; n <= 20; ++n) {
        std::string frame = run.Frame(n);
        ASSERT_FALSE(frame.empty()) << n;
        EXPECT_EQ(IntField(frame, "t"), kStageLoad + 15 * (n - 1));
        EXPECT_EQ(IntField(frame, "SleepSpeed"), 15);
    }
    EXPECT_EQ(run.lines.back(), R"({"t":300,"event":"end","reason":"time"})");
}

TEST(SimRunner, FirstBallFallsFromTheTopIntoTheLeftHandAndRests) {
    auto run = RunSim(OnStage(""), {"--until", "2000"});
    // The values print as 1.10000002 and 0.100000001 because they are stored as float and widened
    // to double, so the comparison must use these widened values.
    auto first = BallsOf(run.Frame(1));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (std::vector<double>{175, 1.10000002, 0, 0.100000001}));
    // Frame 67 is at t 991 and frame 68 at t 1006. The left hand changes between those two frames,
    // and from frame 68 on the ball stays at rest in it.
    EXPECT_EQ(IntField(run.Frame(67), "LeftHand"), 0);
    EXPECT_EQ(IntField(run.Frame(68), "LeftHand"), 1);
    for (int n : {68, 100, 130})
        EXPECT_EQ(BallsOf(run.Frame(n))[0], (std::vector<double>{175, 230, 0, 0}));
}

TEST(SimRunner, OpeningFeedTicksEveryHalfSecondFromAlternatingSides) {
    auto run = RunSim(OnStage(""), {"--until", "1600"});
    // Timer1 is enabled only once during the opening.
    EXPECT_EQ(run.With(R"("event":"timer","timer":"Timer1","enabled":true)").size(), 1u);
    // A fed ball appears at the top and is first moved by the next frame.
    EXPECT_EQ(IntField(run.Frame(34), "NumBalls"), 1);  // t 496
    // In frame 35, the second fed ball starts at x 265, where the first one started at 175. Frame
    // 68 shows the third ball back at 175, so the feed alternates sides.
    EXPECT_EQ(BallsOf(run.Frame(35))[1], (std::vector<double>{265, 1.10000002, 0, 0.100000001}));
    EXPECT_EQ(BallsOf(run.Frame(68))[2][0], 175);  // t 1006
    auto off = run.With(R"("event":"timer","timer":"Timer1","enabled":false)");
    ASSERT_EQ(off.size(), 1u);
    // Timer1 is switched off 1500 ms after the load. By frame 101, at t 1501, three balls are in
    // play.
    EXPECT_EQ(IntField(off[0], "t"), kStageLoad + 1500);
    EXPECT_EQ(IntField(run.Frame(101), "NumBalls"), 3);
}

TEST(SimRunner, HoldingLimitIsArmedTenAndAHalfSecondsIn) {
    auto run = RunSim(OnStage(""), {"--until", "10600", "--no-frames"});
    auto off = run.With(R"("timer":"Timer2","enabled":false)");
    ASSERT_EQ(off.size(), 1u);
    // The first run skips frames so that it only has to find the Timer2 line. The second run keeps
    // frames and stops at 10520, so that frame 701 (at 1 + 15 × 700 = 10501) still falls inside
    // it.
    EXPECT_EQ(IntField(off[0], "t"), kStageLoad + 10500);
    auto framed = RunSim(OnStage(""), {"--until", "10520"});
    EXPECT_EQ(Field(framed.Frame(700), "LimitArmed"), "false");  // t 10486
    EXPECT_EQ(Field(framed.Frame(701), "LimitArmed"), "true");   // t 10501
}

TEST(SimRunner, PacingSurvivesTheClockWrap) {
    // The clock starts 47 ms below 2147483647, the largest 32-bit int, so it wraps early in the
    // run. The frame times must still step by 15.
    auto run = RunSim(OnStage(""), {"--clock-start", "2147483600", "--until", "1000"});
    ASSERT_EQ(run.exitCode, 0);
    int frames = 0;
    for (int n = 1; !run.Frame(n).empty(); ++n, ++frames)
        EXPECT_EQ(IntField(run.Frame(n), "t"), kStageLoad + 15 * (n - 1));
    // Frames run from t 1 to 1 + 15 × 66 = 991, which gives 67 frames. The next frame would be at
    // 1006, past the 1000 limit.
    EXPECT_EQ(frames, 67);
}

TEST(SimRunner, ScriptEndAndTimeLimitEndTheRun) {
    // The script has no OnStage prefix and uses --no-frames. The trace ends on the script's own
    // end line at t 50, and no frame line appears.
    auto ended = RunSim("50 end\n", {"--no-frames"});
    EXPECT_EQ(ended.lines.back(), R"({"t":50,"event":"end","reason":"script"})");
    EXPECT_TRUE(ended.With("\"frame\"").empty());
}

TEST(SimRunner, LinesThatCannotApplyAreIgnoredAndTheRunGoesOn) {
    auto run =
        RunSim(OnStage("10 click frmOptions.cmdOK\n20 answer OK\n30 set Form1.Slider1 3\n40 end\n"),
               {"--no-frames"});
    auto ignored = run.With(R"("event":"ignored")");
    // Three lines cannot apply, and each of them is ignored. The fourth line, the end, still runs,
    // and the exit status stays 0.
    ASSERT_EQ(ignored.size(), 3u);
    // Line numbers count the "Begin" line that OnStage puts first.
    EXPECT_EQ(IntField(ignored[0], "line"), 2);
    EXPECT_EQ(IntField(ignored[0], "t"), 10);
    EXPECT_EQ(IntField(ignored[1], "line"), 3);
    EXPECT_EQ(Field(ignored[1], "why"), "\"no message box is open\"");
    EXPECT_EQ(IntField(ignored[2], "line"), 4);
    EXPECT_EQ(run.exitCode, 0);
}

TEST(SimRunner, TheSameScriptGivesTheSameTrace) {
    std::string script = "700 key M\n900 key Z\n1300 key A\n2000 key Space\n2500 key K\n4000 end\n";
    auto first = RunSim(OnStage(script)), second = RunSim(OnStage(script));
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_GT(first.lines.size(), 250u);
    // Two separate runs of the same key script must give identical traces, line for line. A run of
    // more than 250 lines shows that frames were compared, not just a few events.
    EXPECT_EQ(first.lines, second.lines);
}

TEST(SimRunner, PanelButtonsAddAndRemoveBalls) {
    auto run = RunSim(OnStage(
        "2000 click Form1.Command1\n2100 click Form1.Command2\n2200 click Form1.Command2\n2300 "
        "end\n"));
    // Returns the ball count of the frame that starts exactly at time t, or −1 if no frame starts
    // then. The times asked for are therefore multiples of 15 after the load.
    auto countAt = [&](int t) {
        for (const auto& line : run.With("\"frame\""))
            if (IntField(line, "t") == t) return IntField(line, "NumBalls");
        return std::int64_t{-1};
    };
    // 1995 is 15 × 133, just before the click at 2000. The frame at 2010 shows the added ball. The
    // frames at 2115 and 2220 show the count after each Command2 click.
    EXPECT_EQ(countAt(kStageLoad + 1995), 3);
    EXPECT_EQ(countAt(kStageLoad + 2010), 4);
    EXPECT_EQ(countAt(kStageLoad + 2115), 3);
    EXPECT_EQ(countAt(kStageLoad + 2220), 2);
}

// A message box holds the frame loop, while the timers go on ticking.
TEST(SimRunner, MessageBoxHoldsTheFramesButNotTheTimers) {
    auto run = RunSim(
        OnStage("2000 click Form1.Command2\n2100 click Form1.Command2\n2200 click Form1.Command2\n"
                "12000 answer OK\n12100 end\n"));
    // The third Command2 click would take the count from 1 down to 0. It opens the box at t 2200
    // instead of removing the ball.
    auto boxes = run.With(R"("event":"msgbox")");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0],
        R"({"t":2200,"event":"msgbox","title":"Jonglara:","text":"Jonglara requires that at least 1 ball be used.","buttons":"OK","icon":"information"})");
    auto answers = run.With(R"("event":"answer")");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], R"({"t":12000,"event":"answer","button":"OK"})");
    for (const auto& frame : run.With("\"frame\"")) {
        std::int64_t t = IntField(frame, "t");
        // No frame runs while the box is open, from 2200 until the answer at 12000.
        EXPECT_TRUE(t <= 2200 || t >= 12000) << frame;
    }
    auto armed = run.With(R"("timer":"Timer2","enabled":false)");
    ASSERT_EQ(armed.size(), 1u);
    // Timer2 still goes off at kStageLoad + 10500, which falls while the box is open.
    EXPECT_EQ(IntField(armed[0], "t"), kStageLoad + 10500);
    // The frame the box interrupted finishes when it closes; the ball stayed.
    EXPECT_EQ(IntField(run.With("\"frame\"").back(), "NumBalls"), 1);
}

// Three balls in a cascade: Z and M in turn, 700 ms apart, for a minute. Every
// key finds a ball in its hand and throws it, and every ball comes down in time.
TEST(SimRunner, ThreeBallCascadeForAMinute) {
    std::string script;
    std::vector<int> keyTimes;
    // Keys fall at 1100 + 700k for k from 0 to 85, which is 86 keys. The last one is at 60600.
    // Even k presses Z and odd k presses M.
    for (int t = 1100; t < 61100; t += 700) {
        script += std::to_string(t) + ((t - 1100) % 1400 == 0 ? " key Z\n" : " key M\n");
        keyTimes.push_back(t);
    }
    script += "61500 end\n";
    auto run = RunSim(OnStage(script));
    ASSERT_EQ(run.exitCode, 0);
    // No frame may report a drop during the whole minute.
    EXPECT_TRUE(run.With("\"drop\":").empty());
    auto frames = run.With("\"frame\"");
    std::size_t next = 0;
    int thrown = 0;
    for (int key : keyTimes) {
        // Since keyTimes rise, next only moves forward. It stops at the first frame that starts
        // after the key.
        while (next < frames.size() && IntField(frames[next], "t") <= key)
            ++next;
        ASSERT_LT(next, frames.size());
        EXPECT_EQ(IntField(frames[next], "NumBalls"), 3);
        for (const auto& ball : BallsOf(frames[next]))
            thrown += ball[3] < -6.4;  // one step after a throw
    }
    EXPECT_EQ(thrown, static_cast<int>(keyTimes.size()));
}

// The window's close box: the stage's ends the game, the options dialog's goes
// like Cancel.
TEST(SimRunner, CloseBoxesAskTheirWindow) {
    auto run = RunSim(OnStage("500 click Form1.Command5\n700 close frmOptions\n900 close Form1\n"
                              "2000 end\n"),
                      {"--no-frames"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Tape keeps only show, close and end lines. Closing frmOptions takes nothing else with it,
    // and closing Form1 ends the program.
    EXPECT_EQ(run.Tape({"show", "close", "end"}),
              (std::vector<std::string>{"show Form2", "close Form2", "show Form1",
                                        "show frmOptions modal", "close frmOptions", "close Form1",
                                        "end program"}));
    // The game ends when its frame loop comes round.
    std::int64_t end = IntField(run.With("\"event\":\"end\"")[0], "t");
    // The end comes within one 15 ms frame period after the close at 900.
    EXPECT_GE(end, 900);
    EXPECT_LE(end, 915);
}

// Keys go to the control with the focus: cmdOK when the dialog opens, the speed
// slider once it is given the focus.
TEST(SimRunner, FocusTakesTheKeysToItsControl) {
    // Opens the options dialog at 500, runs the optional focus line, presses Right at 700 and
    // confirms at 800. It returns the SleepSpeed of the last frame.
    auto speedAfter = [](const std::string& focus) {
        auto run = RunSim(OnStage("500 click Form1.Command5\n" + focus +
                                  "700 key Right\n800 click frmOptions.cmdOK\n900 end\n"));
        return IntField(run.With("\"frame\"").back(), "SleepSpeed");
    };
    // Without a focus line, Right goes to cmdOK, so the speed stays 15.
    EXPECT_EQ(speedAfter(""), 15);
    EXPECT_EQ(speedAfter("600 focus frmOptions.Slider3\n"), 12);  // speed 6
    // Giving the focus to a label is ignored, and the why field names the control.
    auto run = RunSim(OnStage("500 click Form1.Command5\n600 focus frmOptions.Label1\n700 end\n"));
    auto ignored = run.With(R"("event":"ignored")");
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(Field(ignored[0], "why"), "\"control frmOptions.Label1 takes no focus\"");
}

// One refused run: its command-line options, its script, and a substring that standard error must
// contain.
struct BadRun {
    std::vector<std::string> options;
    std::string script;
    std::string mentions;
};

class BadRuns : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRuns, ExitWithTwoAndSayWhy) {
    auto run = RunSim(GetParam().script, GetParam().options);
    // A refused run exits with 2 and writes no trace line at all.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find(GetParam().mentions), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    OptionsAndLines, BadRuns,
    ::testing::Values(BadRun{{"--bpp", "deep"}, "", "--bpp"}, BadRun{{"--colour"}, "", "--colour"},
                      BadRun{{"--sound", "loud"}, "", "--sound"},
                      BadRun{{}, "10 key Z\n5 key Z\n", "script line 2"},
                      BadRun{{}, "10 wave hello\n", "script line 1: unknown verb 'wave'"},
                      BadRun{{}, "10 close Form1.Command1\n", "script line 1: close takes WINDOW"},
                      BadRun{{}, "10 focus Form1\n", "script line 1: focus takes WINDOW.CONTROL"},
                      BadRun{{"--replay", ""}, "", "--replay needs a file"},
                      BadRun{{"--replay", "run.txt", "--args", "x"}, "", "--args: a replay takes"},
                      BadRun{{"--replay", "run.txt"}, "10 end\n", "not the script"}));

}  // namespace
