// The frame loop: its pacing, the first ball, the grace period, fatigue, and a
// frame with no balls.
#include <gtest/gtest.h>

#include <limits>

#include "engine/drop.h"
#include "stage_fixture.h"

namespace {

using testing_support::StageTest;
using FrameLoop = StageTest;

// The test expects each FrameStart to come exactly 15 ms of the fake clock after the one before
// it, so frames are paced by a fixed period.
TEST_F(FrameLoop, FramesStartOnePeriodApart) {
    std::vector<std::int32_t> starts;
    for (int i = 0; i < 5; ++i) {
        engine::RunFrame();
        starts.push_back(form().FrameStart);
    }
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 15);
}

// Timer1 is off, so the opening feed adds nothing. Ball 1 rests at Y 1 and gains 0.1 of speed
// before each move, so after n steps Y is about 1 + 0.05 n (n + 1). That is 228.8 after 67 steps,
// still above the catch line at 230, and 235.6 after 68 steps, when the left hand catches it and
// sets Y back to 230.
TEST_F(FrameLoop, FirstBallFallsIntoTheLeftHandOnItsSixtyEighthStep) {
    form().Timer1.SetEnabled(false);
    EXPECT_EQ(ball(1).X, 175.0f);
    EXPECT_EQ(ball(1).Y, 1.0f);
    for (int frame = 1; frame <= 67; ++frame)
        engine::RunFrame();
    EXPECT_EQ(form().LeftHand, 0);
    engine::RunFrame();
    // LeftHand holds the slot number of the ball it has caught, and 0 when it is empty.
    EXPECT_EQ(form().LeftHand, 1);
    EXPECT_EQ(ball(1).Y, 230.0f);
    for (int frame = 0; frame < 100; ++frame)
        engine::RunFrame();
    EXPECT_EQ(ball(1).Y, 230.0f);  // it rests there, caught again every frame
    EXPECT_EQ(ball(1).X, 175.0f);
}

TEST_F(FrameLoop, HoldingLimitIsArmedOnTheThirdGraceTick) {
    // Timer2 ticks at 3500, 7000 and 10500 ms after the window's creation.
    while (backend.Now() < 10500 - 15)
        engine::RunFrame();
    // One 15 ms frame before the third tick the limit is still unarmed. The frame that reaches
    // 10500 arms it and switches Timer2 off, so no further grace ticks come.
    EXPECT_FALSE(form().LimitArmed);
    EXPECT_EQ(form().GraceTicks, 1);
    while (backend.Now() < 10500)
        engine::RunFrame();
    EXPECT_TRUE(form().LimitArmed);
    EXPECT_FALSE(form().Timer2.Enabled());
}

// The Limbo rate a run uses, and the frame on which the test expects its first drop.
struct Tiring {
    float limbo;
    int framesToExhaustion;
};

class Fatigue : public StageTest, public ::testing::WithParamInterface<Tiring> {};

TEST_P(Fatigue, ThrowsWeakenUntilThePerformerIsExhausted) {
    form().Timer1.SetEnabled(false);
    form().Fatigue = true;
    form().Limbo = GetParam().limbo;
    int dropFrame = 0, frames = 0;
    engine::SetFrameObserver([&](engine::FrameKind kind, int number) {
        if (kind == engine::FrameKind::Frame) frames = number;
        // A drop reported after frame n was announced counts as frame n + 1, and any later drops
        // are ignored.
        if (kind == engine::FrameKind::Drop && dropFrame == 0) dropFrame = frames + 1;
    });
    float product = form().InitXDelta * form().InitYDelta;
    // The 20000-frame bound stops a run that never drops. The drop frame falls roughly as 1 over
    // (Limbo - 1): 0.0001 gives 7884 and 0.00015 gives 5259, about 1.5 times fewer.
    while (dropFrame == 0 && frames < 20000) {
        engine::RunFrame();
        if (dropFrame == 0) {
            // Lower and flatter, but still as long: the product stays the same.
            EXPECT_NEAR(form().InitXDelta * form().InitYDelta, product, 1e-3);
        }
    }
    EXPECT_EQ(dropFrame, GetParam().framesToExhaustion);
    // After the drop the throws are back to the start, and it was a freestyle loss.
    EXPECT_EQ(form().InitYDelta, -6.6f);
    EXPECT_EQ(form().InitXDelta, -0.7f);
    EXPECT_EQ(form().Limbo, 1.00015f);
    EXPECT_FALSE(engine::PerformanceWon);
}

INSTANTIATE_TEST_SUITE_P(Rates, Fatigue,
                         ::testing::Values(Tiring{1.0001f, 7884}, Tiring{1.00015f, 5259}));

// Starting from the weakest throw pair, -2 and -2.3, fatigue exhausts the performer in the very
// first frame.
TEST_F(FrameLoop, WeakestTossHeightWithFatigueEndsInTheFirstFrame) {
    form().Timer1.SetEnabled(false);
    form().Fatigue = true;
    form().InitXDelta = -2;
    form().InitYDelta = -2.3f;
    bool dropped = false;
    engine::SetFrameObserver(
        [&](engine::FrameKind kind, int) { dropped = dropped || kind == engine::FrameKind::Drop; });
    engine::RunFrame();
    EXPECT_TRUE(dropped);
    EXPECT_EQ(form().InitXDelta, -0.7f);
    EXPECT_EQ(form().InitYDelta, -6.6f);
}

TEST_F(FrameLoop, FrameWithNoBallsStillRefreshesCaptionsAndWaits) {
    form().Timer1.SetEnabled(false);
    SetBalls({});
    form().LeftHandPosition = 3;  // would differ from the stage picture if drawn
    // Clears the changes left over from setup, so the check after the frame sees only what this
    // frame drew.
    engine::Form1().picture.TakeChanged();
    int refreshes = backend.refreshes;
    std::int32_t before = backend.Now();
    engine::RunFrame();
    EXPECT_TRUE(engine::Form1().picture.TakeChanged().Empty());  // nothing was drawn
    EXPECT_EQ(backend.refreshes, refreshes + 1);
    EXPECT_EQ(backend.caption, "Freestyle Performance");
    EXPECT_EQ(backend.Now() - before, 15);
}

// Game types 1 and 7 both give the five-ball caption, while the fixture's own game type gives the
// freestyle one.
TEST_F(FrameLoop, CaptionFollowsTheGameType) {
    engine::GameType = 1;
    engine::RunFrame();
    EXPECT_EQ(backend.caption, "5 Ball Performance");
    engine::GameType = 7;
    engine::RunFrame();
    EXPECT_EQ(backend.caption, "5 Ball Performance");
}

TEST_F(FrameLoop, ClearingMyConLetsTheFrameFinishThenEndsTheLoop) {
    int frames = 0;
    engine::SetFrameObserver([&](engine::FrameKind, int) { ++frames; });
    backend.onYield = [&] {
        // Clock 40 falls inside the third frame's wait, so that frame still runs on to 45 before
        // the loop sees MyCon cleared.
        if (backend.Now() == 40) form().MyCon = false;
    };
    engine::SetUpRun();
    form().MyCon = true;
    std::int32_t start = backend.Now();
    while (form().MyCon)
        engine::RunFrame();
    // Cleared in the third frame's wait: that frame still waits out its period.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(backend.Now() - start, 45);
}

class ClockWrap : public StageTest {
  protected:
    // Starts the fake clock 40 ms below the largest signed 32-bit value, so eight 15 ms frames
    // carry it past the top.
    ClockWrap() : StageTest(std::numeric_limits<std::int32_t>::max() - 40) {}
};

TEST_F(ClockWrap, PacingGoesOnPastTheTopOfTheSigned32BitRange) {
    std::int64_t total = 0;
    std::int32_t last = backend.Now();
    for (int i = 0; i < 8; ++i) {
        engine::RunFrame();
        std::int32_t now = backend.Now();
        // Subtracting as unsigned 32-bit values gives the true step across the wrap: going from
        // the maximum minus 10 to the minimum plus 4 is a step of 15.
        total += static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(last);
        last = now;
    }
    EXPECT_EQ(total, 8 * 15);
    EXPECT_LT(backend.Now(), 0);  // the count has wrapped
}

}  // namespace
