// How the program starts: the splash window's load, the sound start or silence,
// the colour-depth check, and "Begin". Through jonglara-sim, as tapes of events.
#include <gtest/gtest.h>

#include "support/sim_run.h"

namespace {

using testing_support::RunSim;
using Tape = std::vector<std::string>;

// The eight buffers loaded at start, in load order. The win music is not among them.
const Tape kBank = {
    "sound load IntroBuffer",  "sound load MusicBuffer",  "sound load Theme2Buffer",
    "sound load Theme3Buffer", "sound load Theme4Buffer", "sound load LoseBuffer",
    "sound load CIntroBuffer", "sound load CWinBuffer",
};

// The first `count` loads of the bank, then a failed load of the next buffer.
Tape BankFailingAt(std::size_t count) {
    // `count` must be below kBank.size(), because kBank[count] is read. BankFailingAt(0) yields
    // only the failed intro load.
    Tape tape(kBank.begin(), kBank.begin() + static_cast<std::ptrdiff_t>(count));
    std::string failed = kBank[count];
    // Replaces the 11-character "sound load " prefix: "sound load Theme4Buffer" becomes "sound
    // load failed Theme4Buffer".
    tape.push_back(failed.replace(0, 11, "sound load failed "));
    return tape;
}

Tape Join(std::initializer_list<Tape> parts) {
    Tape all;
    for (const Tape& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One start: the jonglara-sim options and the expected tape of sound, msgbox, show and end events.
struct Start {
    const char* name;
    std::vector<std::string> options;
    Tape tape;  // what the start does, to the splash window or the end
};

class Starts : public ::testing::TestWithParam<Start> {};

// Every message box is answered as soon as it is up; the run stops at 50 ms.
TEST_P(Starts, GoThroughTheirStepsInOrder) {
    // The script answers at 1, 2 and 3 and ends the run at 50, long before Begin could be clicked.
    auto run = RunSim("1 answer OK\n2 answer OK\n3 answer OK\n50 end\n", GetParam().options);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Tape tape = run.Tape({"sound", "msgbox", "show", "end"});
    EXPECT_EQ(tape, GetParam().tape);
}

const Tape kDirectSound = {"msgbox Error: DirectSound"};
const Tape kWrongDepth = {"msgbox Error:", "end program"};
// The splash is shown, and the run ends only when the script stops it at 50.
const Tape kSplash = {"show Form2", "end script"};

// Only the exact argument "nosound" silences the game; capitals, a hyphen or extra words do not. A
// missing file stops loading at its buffer, and none after it is tried. A depth of 8, 24 or 32
// ends the program after the sound step.
INSTANTIATE_TEST_SUITE_P(
    Startup, Starts,
    ::testing::Values(Start{"WithSound", {}, Join({kBank, {"sound play IntroBuffer"}, kSplash})},
                      Start{"NoSoundSwitch", {"--args", "nosound"}, Join({kDirectSound, kSplash})},
                      Start{"SwitchInCapitals",
                            {"--args", "NOSOUND"},
                            Join({kBank, {"sound play IntroBuffer"}, kSplash})},
                      Start{"SwitchWithHyphen",
                            {"--args", "-nosound"},
                            Join({kBank, {"sound play IntroBuffer"}, kSplash})},
                      Start{"SwitchAmongOthers",
                            {"--args", "nosound x"},
                            Join({kBank, {"sound play IntroBuffer"}, kSplash})},
                      Start{"NoDevice", {"--sound", "none"}, Join({kDirectSound, kSplash})},
                      Start{"FirstFileMissing",
                            {"--sound", "missing:intro.wav"},
                            Join({BankFailingAt(0), kDirectSound, kSplash})},
                      Start{"ThemeFourMissing",
                            {"--sound", "missing:theme4.wav"},
                            Join({BankFailingAt(4), kDirectSound, kSplash})},
                      Start{"LoseMissing",
                            {"--sound", "missing:lose.wav"},
                            Join({BankFailingAt(5), kDirectSound, kSplash})},
                      Start{"CIntroMissing",
                            {"--sound", "missing:cintro.wav"},
                            Join({BankFailingAt(6), kDirectSound, kSplash})},
                      Start{"LastFileMissing",
                            {"--sound", "missing:cwin.wav"},
                            Join({BankFailingAt(7), kDirectSound, kSplash})},
                      Start{"WinMusicIsNotInTheBank",
                            {"--sound", "missing:win.wav"},
                            Join({kBank, {"sound play IntroBuffer"}, kSplash})},
                      Start{"DeepDisplay", {"--bpp", "32"}, kWrongDepth},
                      Start{"NoSoundOnADeepDisplay",
                            {"--args", "nosound", "--bpp", "24"},
                            Join({kDirectSound, kWrongDepth})},
                      Start{"NoDeviceOnADeepDisplay",
                            {"--sound", "none", "--bpp", "8"},
                            Join({kDirectSound, kWrongDepth})}),
    [](const auto& start) { return std::string(start.param.name); });

TEST(Startup, MessageBoxesSayWhatWentWrongInTheGamesOwnWords) {
    // Both errors at once: a silent start on a 24-bit display.
    auto run = RunSim("1 answer OK\n2 answer OK\n50 end\n", {"--args", "nosound", "--bpp", "24"});
    auto boxes = run.With(R"("event":"msgbox")");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(
        boxes[0],
        R"({"t":0,"event":"msgbox","title":"Error: DirectSound","text":"An error was encountered while attempting to initialize DirectSound.  Jonglara will run without sound.  Jonglara utilizes DirectX7.  Please make sure that you have the latest DirectX drivers installed on your machine.","buttons":"OK","icon":"none"})");
    EXPECT_EQ(
        boxes[1],
        R"({"t":1,"event":"msgbox","title":"Error:","text":"Jonglara was designed to run in High Color (16 bit).  Please check your display settings.","buttons":"OK","icon":"critical"})");
    // The program ends when the second box is dismissed, with no window shown.
    EXPECT_EQ(run.lines.back(), R"({"t":2,"event":"end","reason":"program"})");
    EXPECT_TRUE(run.With(R"("event":"show")").empty());
}

// The stage starts its music and the one-shot lose cue; the intro, started on the
// splash, is not stopped by "Begin".
TEST(Startup, BeginOpensTheStageWithItsMusic) {
    auto run = RunSim("20 click Form2.Command1\n100 end\n", {"--no-frames"});
    Tape tape = run.Tape({"sound", "show", "close"});
    Tape expected = Join({kBank,
                          {"sound play IntroBuffer", "show Form2", "close Form2",
                           "sound loop MusicBuffer", "sound play LoseBuffer", "show Form1"}});
    EXPECT_EQ(tape, expected);
    // The stage window's first line comes at 20, the same time as the Begin click.
    EXPECT_EQ(testing_support::IntField(run.With(R"("window":"Form1")")[0], "t"), 20);
}

TEST(Startup, ASilentStartCuesNothingOnTheStage) {
    auto run = RunSim("1 answer OK\n20 click Form2.Command1\n2000 end\n", {"--args", "nosound"});
    EXPECT_TRUE(run.With(R"("event":"sound")").empty());
    // Without sound, the stage still produces frames by 100.
    EXPECT_FALSE(run.Frame(100).empty());
}

// Until "Begin" the splash window waits, and nothing of the stage runs.
TEST(Startup, TheSplashWaitsForBegin) {
    auto run = RunSim("30000 end\n");
    // With no click on Begin in 30 s, the tape holds no frame and no timer event, and only the
    // script ends the run.
    EXPECT_TRUE(run.Frame(1).empty());
    EXPECT_TRUE(run.With(R"("event":"timer")").empty());
    EXPECT_EQ(run.lines.back(), R"({"t":30000,"event":"end","reason":"script"})");
}

}  // namespace
