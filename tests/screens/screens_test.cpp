// The screens around the stage, the panel's commands and the options dialog,
// through jonglara-sim: what opens, what closes it, and what the state is after.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/sim_run.h"

namespace {

using testing_support::BallsOf;
using testing_support::Field;
using testing_support::IntField;
using testing_support::OnStage;
using testing_support::RunSim;
using testing_support::SimRun;
using Tape = std::vector<std::string>;

// The last frame line at or before `t`.
std::string FrameAt(const SimRun& run, std::int64_t t) {
    // Stays empty when no frame line has a t at or before `t`. Each later match overwrites it, so
    // the result is the last such line in tape order.
    std::string found;
    for (const auto& line : run.With("\"frame\":"))
        if (IntField(line, "t") <= t) found = line;
    return found;
}

// The first frame line at or after `t`.
std::string FirstFrameFrom(const SimRun& run, std::int64_t t) {
    // Returns the first frame line in tape order whose t is at least `t`, or an empty string when
    // none is.
    for (const auto& line : run.With("\"frame\":"))
        if (IntField(line, "t") >= t) return line;
    return {};
}

// An event counts only if it equals `event` as a whole, so "show frmOptions" does not match "show
// frmOptions modal".
bool Contains(const Tape& tape, const std::string& event) {
    return std::find(tape.begin(), tape.end(), event) != tape.end();
}

// The five-ball start from the game-type button: screens at 2000 to 2200.
const std::string kFiveBall =
    "2000 click Form1.Command4\n2100 click frmGames.Command1\n2200 key Shift\n";

// Nobody throws: the feed brings five balls one a second, two come to rest in
// one hand, and the holding limit ends the performance in a loss.
TEST(FiveBall, FedToFiveThenLostByTheHoldingLimit) {
    // kFiveBall starts the performance at 2200. The script then clicks away the game-over screen
    // at 14000 and ends the run at 22000, which leaves time for the feed to start again.
    auto run = RunSim(OnStage(kFiveBall + "14000 click frmOver\n22000 end\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // 2215 falls just after the Shift at 2200 closes frm5ball, so this frame shows the five-ball
    // settings with only the first fed ball.
    std::string started = FrameAt(run, 2215);
    EXPECT_EQ(IntField(started, "GameType"), 1);
    EXPECT_EQ(Field(started, "Fatigue"), "true");
    EXPECT_EQ(Field(started, "HoldingLimit"), "true");
    EXPECT_EQ(IntField(started, "NumBalls"), 1);
    // By 6300 the feed, one ball a second from about 2200, has brought all five.
    EXPECT_EQ(IntField(FrameAt(run, 6300), "NumBalls"), 5);

    // Keeping only window and caption events makes the tape read as the order in which the screens
    // come and go.
    Tape tape = run.Tape({"show", "close", "msgbox", "caption"});
    // Only the first ten are kept, because later drops of refed balls add more frmOver shows and
    // closes.
    tape.resize(std::min<std::size_t>(tape.size(), 10));  // the refed balls lose again later
    Tape expected = {"show Form2",         "close Form2",
                     "show Form1",         "show frmGames modal",
                     "close frmGames",     "show frm5ball modal",
                     "close frm5ball",     "caption Label2 5 Ball Performance",
                     "show frmOver modal", "close frmOver"};
    EXPECT_EQ(tape, expected);
    // At least one line must record a drop of one ball.
    ASSERT_FALSE(run.With("\"drop\":1,").empty());
    // The loss puts the throws back; the feed starts again once the screen is gone.
    std::string after = FirstFrameFrom(run, 14000);
    // -6.5999999 is the vertical delta that the options table below gives for toss height 5, so
    // the loss has restored the default throws.
    EXPECT_EQ(Field(after, "InitYDelta"), "-6.5999999");
    EXPECT_EQ(IntField(after, "NumBalls"), 0);
    EXPECT_EQ(IntField(FrameAt(run, 15020), "NumBalls"), 1);
    auto feed = run.Tape({"timer"});
    // Timer5 goes on exactly twice: once at the five-ball start and once after the game-over
    // screen closes.
    EXPECT_EQ(std::count(feed.begin(), feed.end(), "timer Timer5 on"), 2);
}

// One case of the stop question: the panel command clicked at 3000, the answer given at 3100, and
// the events expected after the question.
struct Confirmation {
    const char* name;
    const char* command;
    const char* answer;
    Tape after;  // what happens from the question on
};

class Confirmations : public ::testing::TestWithParam<Confirmation> {};

TEST_P(Confirmations, StopAFiveBallPerformanceOnlyOnOK) {
    const Confirmation& c = GetParam();
    // The performance is already running from 2200, so the click at 3000 raises the question that
    // the line at 3100 answers.
    auto run = RunSim(OnStage(kFiveBall + "3000 click Form1." + c.command + "\n3100 answer " +
                              c.answer + "\n3200 end\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Tape tape = run.Tape({"msgbox", "answer", "show", "timer"});
    // The question is found by its title event. Everything after it must equal `after`, so a
    // Cancel leaves no timer or window event behind the answer.
    auto question = std::find(tape.begin(), tape.end(), "msgbox Jonglara:");
    ASSERT_NE(question, tape.end());
    EXPECT_EQ(Tape(question + 1, tape.end()), c.after);
    // The exact text, buttons and icon of the question must appear on at least one line.
    EXPECT_NE(
        run.With(
               R"("text":"Are you sure you want to stop: 5 Ball Performance?","buttons":"OKCancel","icon":"none")")
            .size(),
        0u);
}

// Cancel records only the answer. OK stops the feed timer, then opens the command's own screen:
// frmGames for Command4 and frmOptions for Command5.
INSTANTIATE_TEST_SUITE_P(
    Commands, Confirmations,
    ::testing::Values(Confirmation{"GameTypeCancel", "Command4", "Cancel", {"answer Cancel"}},
                      Confirmation{"GameTypeOK",
                                   "Command4",
                                   "OK",
                                   {"answer OK", "timer Timer5 off", "show frmGames modal"}},
                      Confirmation{"OptionsCancel", "Command5", "Cancel", {"answer Cancel"}},
                      Confirmation{"OptionsOK",
                                   "Command5",
                                   "OK",
                                   {"answer OK", "timer Timer5 off", "show frmOptions modal"}}),
    [](const auto& confirmation) { return std::string(confirmation.param.name); });

// With no five-ball performance running, Command4 opens frmGames without any question, and
// GameType is 0 at 2200.
TEST(Commands, NoQuestionInFreestyle) {
    auto run =
        RunSim(OnStage("2000 click Form1.Command4\n2100 click frmGames.Command2\n2200 end\n"));
    EXPECT_TRUE(run.With(R"("event":"msgbox")").empty());
    EXPECT_TRUE(Contains(run.Tape(), "close frmGames"));
    EXPECT_EQ(IntField(FrameAt(run, 2200), "GameType"), 0);
}

// One screen and one input: `open` puts the screen up by 3000, `input` comes at 4000, and `closes`
// says whether a close of that screen must follow.
struct Closing {
    const char* name;
    std::string open;  // script lines that open the screen, by 3000
    const char* screen;
    std::string input;  // what the player does at 4000
    bool closes;
};

class ScreenClosing : public ::testing::TestWithParam<Closing> {};

TEST_P(ScreenClosing, TakesOnlyItsOwnClicksAndKeys) {
    const Closing& c = GetParam();
    auto run = RunSim(OnStage(c.open + "4000 " + c.input + "\n5000 end\n"), {"--no-frames"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Tape tape = run.Tape({"show", "close"});
    // The screen must first have opened as modal, otherwise a missing close would prove nothing.
    ASSERT_TRUE(Contains(tape, std::string("show ") + c.screen + " modal")) << c.screen;
    EXPECT_EQ(Contains(tape, std::string("close ") + c.screen), c.closes) << c.input;
}

const std::string kPause = "3000 key Esc\n";
const std::string kAbout = "3000 click Form1.Command6\n";
const std::string kGames = "3000 click Form1.Command4\n";
// Choosing five ball at 3000 leaves frm5ball up when the input arrives at 4000.
const std::string kFiveBallScreen = "2900 click Form1.Command4\n3000 click frmGames.Command1\n";

// frmPaused closes only on Esc or a click. frmAbout closes only on a click. frmGames ignores a
// click on itself but closes on Command2. frm5ball closes on Shift, F5 or a click.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenClosing,
    ::testing::Values(
        Closing{"PauseEsc", kPause, "frmPaused", "key Esc", true},
        Closing{"PauseClick", kPause, "frmPaused", "click frmPaused", true},
        Closing{"PauseSpace", kPause, "frmPaused", "key Space", false},
        Closing{"PauseZ", kPause, "frmPaused", "key Z", false},
        Closing{"PauseShift", kPause, "frmPaused", "key Shift", false},
        Closing{"AboutClick", kAbout, "frmAbout", "click frmAbout", true},
        Closing{"AboutEsc", kAbout, "frmAbout", "key Esc", false},
        Closing{"AboutEnter", kAbout, "frmAbout", "key Enter", false},
        Closing{"AboutLetter", kAbout, "frmAbout", "key A", false},
        Closing{"GamesPicture", kGames, "frmGames", "click frmGames", false},
        Closing{"GamesFreestyle", kGames, "frmGames", "click frmGames.Command2", true},
        Closing{"FiveBallShift", kFiveBallScreen, "frm5ball", "key Shift", true},
        Closing{"FiveBallF5", kFiveBallScreen, "frm5ball", "key F5", true},
        Closing{"FiveBallClick", kFiveBallScreen, "frm5ball", "click frm5ball", true}),
    [](const auto& closing) { return std::string(closing.param.name); });

// The pause holds the frames; the performance goes on where it stood.
TEST(Pause, HoldsTheFramesUntilItCloses) {
    // Esc at 3000 pauses. Z at 3500 reaches the pause screen and does not close it. Esc at 8000
    // resumes.
    auto run = RunSim(OnStage("3000 key Esc\n3500 key Z\n8000 key Esc\n8100 end\n"));
    for (const auto& frame : run.With("\"frame\":")) {
        std::int64_t t = IntField(frame, "t");
        EXPECT_TRUE(t <= 3000 || t >= 8000) << frame;
    }
    // The balls in the last frame before the pause equal those just before it ends, so nothing
    // moved while paused.
    EXPECT_EQ(BallsOf(FrameAt(run, 2999)), BallsOf(FrameAt(run, 7999)));
}

// One input on the exit screen and whether it ends the program at once.
struct Leaving {
    const char* name;
    const char* input;
    bool ends;
};

class ExitScreen : public ::testing::TestWithParam<Leaving> {};

// The exit button clears MyCon, the exit screen plays the intro, and a click or a
// key that makes a character ends the program at once: no frame after it.
TEST_P(ExitScreen, EndsTheProgramOnAClickOrACharacter) {
    // Command3 at 3000 opens the exit screen. If the input at 4000 does not end the program, the
    // script ends the run at 5000.
    auto run = RunSim(OnStage(std::string("3000 click Form1.Command3\n4000 ") + GetParam().input +
                              "\n5000 end\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Tape tape = run.Tape({"show", "sound"});
    EXPECT_EQ(Tape(tape.end() - 2, tape.end()),
              (Tape{"sound play IntroBuffer", "show frmThanks modal"}));
    // An ending input makes the last line the program's own end at 4000. Any other input leaves
    // the script's end at 5000.
    EXPECT_EQ(run.lines.back(), GetParam().ends ? R"({"t":4000,"event":"end","reason":"program"})"
                                                : R"({"t":5000,"event":"end","reason":"script"})");
    for (const auto& frame : run.With("\"frame\":"))
        EXPECT_LE(IntField(frame, "t"), 3000);
}

// Click, Enter, Esc, Space, a letter and a digit end the program. Shift, an arrow and a function
// key do not.
INSTANTIATE_TEST_SUITE_P(
    Keys, ExitScreen,
    ::testing::Values(Leaving{"Click", "click frmThanks", true},
                      Leaving{"Enter", "key Enter", true}, Leaving{"Esc", "key Esc", true},
                      Leaving{"Space", "key Space", true}, Leaving{"Letter", "key Q", true},
                      Leaving{"Digit", "key 7", true}, Leaving{"Shift", "key Shift", false},
                      Leaving{"Arrow", "key Left", false}, Leaving{"FunctionKey", "key F1", false}),
    [](const auto& leaving) { return std::string(leaving.param.name); });

TEST(About, PlaysTheIntroUnlessSilenced) {
    auto loud = RunSim(OnStage("3000 click Form1.Command6\n3100 end\n"), {"--no-frames"});
    Tape tape = loud.Tape({"sound", "show"});
    EXPECT_EQ(Tape(tape.end() - 2, tape.end()),
              (Tape{"sound play IntroBuffer", "show frmAbout modal"}));
    // This run starts from the splash itself: at 1 it answers the DirectSound box that the nosound
    // switch raises, and at 2 it clicks Begin.
    auto silent =
        RunSim("1 answer OK\n2 click Form2.Command1\n3000 click Form1.Command6\n3100 end\n",
               {"--args", "nosound", "--no-frames"});
    EXPECT_TRUE(silent.With(R"("event":"sound")").empty());
    EXPECT_TRUE(Contains(silent.Tape(), "show frmAbout modal"));
}

// A freestyle drop with the empty-toss rule on: Z twice before the next frame.
const std::string kEmptyTossRule =
    "1600 click Form1.Command5\n1700 set frmOptions.Check5 0\n1800 click frmOptions.cmdOK\n";

TEST(Drop, AFreestyleLossEndsOnTheGameOverScreenAndAnyKeyClosesIt) {
    auto run =
        RunSim(OnStage(kEmptyTossRule + "2500 key Z\n2501 key Z\n8000 key Shift\n9000 end\n"));
    Tape tape = run.Tape({"show", "close", "sound"});
    Tape tail(tape.end() - 3, tape.end());
    EXPECT_EQ(tail, (Tape{"sound play LoseBuffer", "show frmOver modal", "close frmOver"}));
    // By 8100, after the screen has closed, the performance holds one fed ball again.
    EXPECT_EQ(IntField(FrameAt(run, 8100), "NumBalls"), 1);
}

// Slider positions, and the settings expected after OK. The deltas and limbo are compared as the
// frame lines print them.
struct OptionsCase {
    int height, speed, rate;
    const char* xDelta;
    const char* yDelta;
    const char* limbo;
    int sleepSpeed;
};

class OptionsOK : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsOK, AppliesTossHeightSpeedAndFatigueRate) {
    const OptionsCase& c = GetParam();
    auto run =
        RunSim(OnStage("2000 click Form1.Command5\n2100 set frmOptions.Slider1 " +
                       std::to_string(c.height) + "\n2101 set frmOptions.Slider3 " +
                       std::to_string(c.speed) + "\n2102 set frmOptions.Slider2 " +
                       std::to_string(c.rate) + "\n2200 click frmOptions.cmdOK\n2300 end\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Limbo and SleepSpeed are read from the last frame before 2300. The deltas are read from the
    // first frame at or after OK at 2200.
    std::string after = run.With("\"frame\":").back();
    EXPECT_EQ(Field(after, "Limbo"), c.limbo);
    EXPECT_EQ(IntField(after, "SleepSpeed"), c.sleepSpeed);
    std::string first = FirstFrameFrom(run, 2200);
    EXPECT_EQ(Field(first, "InitXDelta"), c.xDelta);
    EXPECT_EQ(Field(first, "InitYDelta"), c.yDelta);
}

// SleepSpeed is 30 minus 3 times the speed: speed 7 gives 9 and speed 10 gives 0. Each step of the
// rate adds about 0.00005 to Limbo, so rate 1 gives 1.00010002 and rate 5 gives 1.00030005.
INSTANTIATE_TEST_SUITE_P(
    Sliders, OptionsOK,
    ::testing::Values(OptionsCase{1, 1, 5, "-2", "-2.29999995", "1.00030005", 27},
                      OptionsCase{2, 3, 4, "-1.20000005", "-3.79999995", "1.00024998", 21},
                      OptionsCase{3, 10, 1, "-0.949999988", "-4.80000019", "1.00010002", 0},
                      OptionsCase{4, 7, 3, "-0.800000012", "-5.9000001", "1.00020003", 9},
                      OptionsCase{5, 5, 2, "-0.699999988", "-6.5999999", "1.00014997", 15}));

}  // namespace

namespace {

struct DialogKeys {
    const char* name;
    std::string keys;  // at 2100 and after
    bool closes;
    int sleepSpeed;  // after: 15 unless OK applied the slider's 9
};

class OptionsKeys : public ::testing::TestWithParam<DialogKeys> {};

// Enter presses OK while it has the focus, as it does at opening; once the focus
// has moved on, Enter presses "Defaults"; Esc presses Cancel.
TEST_P(OptionsKeys, EnterAndEscPressTheirButtons) {
    const DialogKeys& c = GetParam();
    // Slider3 is set to 7 at 2050, so an applied OK gives SleepSpeed 9. Cancel, or OK after
    // Defaults, leaves 15.
    auto run = RunSim(OnStage("2000 click Form1.Command5\n2050 set frmOptions.Slider3 7\n" +
                              c.keys + "3000 end\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Contains(run.Tape({"close"}), "close frmOptions"), c.closes);
    // SleepSpeed is checked only when the dialog closed, so the 0 in the case that stays open is
    // never read.
    if (c.closes) {
        EXPECT_EQ(IntField(run.With("\"frame\":").back(), "SleepSpeed"), c.sleepSpeed);
    }
}

// Enter at opening applies 9. After a Tab, Enter presses Defaults and the dialog stays open. A
// later OK then applies 15, and Esc cancels to 15.
INSTANTIATE_TEST_SUITE_P(
    Dialog, OptionsKeys,
    ::testing::Values(DialogKeys{"EnterAtOpening", "2100 key Enter\n", true, 9},
                      DialogKeys{"EnterAfterTab", "2100 key Tab\n2200 key Enter\n", false, 0},
                      DialogKeys{"DefaultsThenOK",
                                 "2100 key Tab\n2200 key Enter\n2300 click frmOptions.cmdOK\n",
                                 true, 15},
                      DialogKeys{"Esc", "2100 key Esc\n", true, 15}),
    [](const auto& keys) { return std::string(keys.param.name); });

}  // namespace
