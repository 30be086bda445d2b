// The drop sequence: the fall-out, the release, the result and the restart.
#include <gtest/gtest.h>

#include "engine/drop.h"
#include "engine/throws.h"
#include "sound/sound_ops.h"
#include "stage_fixture.h"
#include "support/recording_sound.h"

namespace {

using testing_support::StageTest;

// Timer1 is off so the feed adds no balls unless a test turns it back on; the observer keeps the
// number of the latest drop frame and passes each one to onDropFrame when set.
class DropTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        form().Timer1.SetEnabled(false);
        engine::SetFrameObserver([this](engine::FrameKind kind, int n) {
            if (kind == engine::FrameKind::Drop) {
                // Numbering starts at 1, so after Drop this holds the count of fall-out frames.
                dropFrames = n;
                if (onDropFrame) onDropFrame(n);
            }
        });
    }
    int dropFrames = 0;
    std::function<void(int)> onDropFrame;
};

struct FallOut {
    const char* name;
    float y, yDelta;
    int frames;
};

class FallOutFrames : public DropTest, public ::testing::WithParamInterface<FallOut> {};

TEST_P(FallOutFrames, RunUntilTheLastBallIsFoundPastTheBottom) {
    SetBalls({At(175, GetParam().y, 0, GetParam().yDelta)});
    engine::Drop();
    EXPECT_EQ(dropFrames, GetParam().frames);
}

// After the 0.0002 nudge a ball at 1000 minus the nudge is already past the bottom on frame 1,
// while 999.99 needs a second frame; a ball thrown upward at -6.6 climbs first and takes 207
// frames against 125 for one at rest.
INSTANTIATE_TEST_SUITE_P(Balls, FallOutFrames,
                         ::testing::Values(FallOut{"resting_in_a_hand", 230, 0, 125},
                                           FallOut{"thrown_that_moment", 230, -6.6f, 207},
                                           FallOut{"exactly_at_1000_after_the_nudge",
                                                   1000.0f - 0.0002f, 0, 1},
                                           FallOut{"just_above_1000", 999.99f, 0, 2}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DropTest, WithNoBallsExactlyOneFallOutFrameRuns) {
    SetBalls({});
    std::int32_t before = backend.Now();
    engine::Drop();
    EXPECT_EQ(dropFrames, 1);
    // Even an empty stage costs one frame of 15 ms on the backend clock.
    EXPECT_EQ(backend.Now() - before, 15);
}

TEST_F(DropTest, FallOutFramesArePacedLikeTheFrameLoop) {
    SetBalls({At(175, 230)});
    std::vector<std::int32_t> starts;
    onDropFrame = [&](int) { starts.push_back(form().FrameStart); };
    engine::Drop();
    // Each fall-out frame begins 15 ms after the one before.
    for (std::size_t i = 1; i < starts.size(); ++i)
        ASSERT_EQ(starts[i] - starts[i - 1], 15);
}

TEST_F(DropTest, FreestyleLossReleasesTheBallsAndStartsAgainWithOneBall) {
    SetBalls({At(175, 230), At(267, 100, 0, -3), At(200, 50)});
    form().LeftHand = 1;
    // Off-default values, so the test shows Drop resetting them to 1.00015, -0.7 and -6.6, the
    // values StartFiveBall also sets.
    form().Limbo = 1.0001f;
    form().InitXDelta = -2;
    form().InitYDelta = -2.3f;
    engine::Drop();
    EXPECT_EQ(form().NumBalls, 1);
    EXPECT_EQ(engine::Balls[2], nullptr);
    // 1.1 is where the new ball sits after being drawn once at the top.
    EXPECT_FLOAT_EQ(ball(1).Y, 1.1f);  // the new ball, drawn once at the top
    EXPECT_EQ(form().LeftHand, 0);
    EXPECT_EQ(form().RightHand, 0);
    EXPECT_FALSE(form().Dropped);
    EXPECT_FALSE(engine::PerformanceWon);
    EXPECT_EQ(form().Limbo, 1.00015f);
    EXPECT_EQ(form().InitXDelta, -0.7f);
    EXPECT_EQ(form().InitYDelta, -6.6f);
}

TEST_F(DropTest, FiveBallWinKeepsTheTiredThrowsAndTheFeedBringsTheBallsBack) {
    engine::GameType = 1;
    engine::PerformanceWon = true;
    form().Limbo = 1.00015f;
    form().InitXDelta = -1.5f;
    form().InitYDelta = -2.99f;
    engine::Drop();
    // The restock comes from Timer5 instead, and by 20000 ms on the backend clock it has brought
    // all five balls.
    EXPECT_EQ(form().NumBalls, 0);  // AddBall refuses in a five-ball performance
    EXPECT_TRUE(form().Timer5.Enabled());
    EXPECT_FALSE(engine::PerformanceWon);
    EXPECT_EQ(form().InitXDelta, -1.5f);
    EXPECT_EQ(form().InitYDelta, -2.99f);
    engine::RunFrame();  // a frame with no balls at all
    while (backend.Now() < 20000)
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 5);
}

TEST_F(DropTest, FiveBallLossResetsTheThrowsAndRestartsTheFeed) {
    engine::GameType = 1;
    form().Limbo = 1.0001f;
    form().InitYDelta = -4.8f;
    engine::Drop();
    EXPECT_EQ(form().Limbo, 1.00015f);
    EXPECT_EQ(form().InitYDelta, -6.6f);
    EXPECT_TRUE(form().Timer5.Enabled());
    EXPECT_EQ(form().NumBalls, 0);
}

struct Result {
    const char* name;
    std::int16_t gameType;
    bool won, noSound;
    // Entries the recording device logs, in the order played.
    std::vector<std::string> cues;
    const char* screen;
};

class Results : public DropTest, public ::testing::WithParamInterface<Result> {
  protected:
    void TearDown() override {
        // Sound globals such as NoSound and SoundDevice would otherwise carry over into later
        // tests.
        sound::ResetSoundState();
        DropTest::TearDown();
    }
};

// Only a five-ball performance that fatigue ended is won; a silenced game gives
// its result without a cue.
TEST_P(Results, PlayTheirCueAndShowTheirScreen) {
    auto device = std::make_unique<testing_support::RecordingSound>();
    // The reference stays valid after the move because SoundDevice now owns the same device.
    auto& log = device->log;
    sound::SoundDevice = std::move(device);
    sound::LoadSound(sound::kLoseFile, sound::LoseBuffer);
    sound::LoadSound(sound::kCWinFile, sound::CWinBuffer);
    // Clearing drops the entries from loading, so only Drop's cues remain.
    log.clear();
    engine::GameType = GetParam().gameType;
    engine::PerformanceWon = GetParam().won;
    sound::NoSound = GetParam().noSound;
    engine::Drop();
    EXPECT_EQ(log, GetParam().cues);
    EXPECT_EQ(backend.modalShows, std::vector<std::string>{GetParam().screen});
}

INSTANTIATE_TEST_SUITE_P(
    Drop, Results,
    ::testing::Values(
        Result{"FiveBallWon", 1, true, false, {"play CWinBuffer \\cwin.wav"}, "frmWin"},
        Result{"FiveBallLost", 1, false, false, {"play LoseBuffer \\lose.wav"}, "frmOver"},
        Result{"FreestyleTired", 0, true, false, {"play LoseBuffer \\lose.wav"}, "frmOver"},
        Result{"WonSilently", 1, true, true, {}, "frmWin"},
        Result{"LostSilently", 0, false, true, {}, "frmOver"}),
    [](const auto& result) { return std::string(result.param.name); });

TEST_F(DropTest, KeysDuringTheFallOutSwingTheArmsButThrowNothing) {
    SetBalls({At(175, 230)});
    form().EmptyTosses = false;
    form().LeftHandDir = -1;
    onDropFrame = [&](int n) {
        if (n != 10) return;
        // Sent mid-fall at frame 10: M with an empty hand drops nothing, the arm direction flips
        // from -1 to 1, and nothing is thrown or added.
        engine::Form1_KeyDown(platform::kKeyM, 0);  // an empty hand: no second drop
        engine::Form1_KeyDown(platform::kKeySpace, 0);
        engine::Form1_KeyDown(platform::kKeyZ, 0);
        EXPECT_EQ(form().NumBalls, 1);
        EXPECT_EQ(form().LeftHandDir, 1);
        EXPECT_TRUE(form().Dropped);
    };
    engine::Drop();
    EXPECT_EQ(dropFrames, 125);  // the ball fell on undisturbed
}

TEST_F(DropTest, FeedTickDuringTheFallOutJoinsTheFall) {
    SetBalls({At(175, 230)});
    form().Timer1.SetEnabled(true);  // the opening feed still running
    std::vector<int> counts;
    // Frames are 15 ms apart, so frame 20 is 300 ms in, before the feed's tick at 500 ms, and
    // frame 60 is 900 ms in, after it.
    onDropFrame = [&](int n) {
        if (n % 20 == 0) counts.push_back(form().NumBalls);
    };
    engine::Drop();
    EXPECT_EQ(counts[0], 1);                // frame 20, 300 ms in
    EXPECT_EQ(counts[2], 2);                // frame 60, after the tick at 500 ms
    EXPECT_GT(dropFrames, 125 + 60);        // the fed balls had to fall out too
    EXPECT_FALSE(form().Timer1.Enabled());  // the feed reached three during the fall
    EXPECT_EQ(form().NumBalls, 1);
}

TEST_F(DropTest, DropEndingWhileTheOpeningFeedRunsLeavesTheRestockingToTheFeed) {
    // At 1000 the ball is past the bottom at once, and while the feed runs the restart's AddBall
    // is refused, leaving the feed to bring all three.
    SetBalls({At(175, 1000)});
    form().Timer1.SetEnabled(true);
    engine::Drop();
    EXPECT_EQ(form().NumBalls, 0);  // AddBall refused
    while (form().Timer1.Enabled())
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 3);
}

}  // namespace
