// The five-ball start: its fixed rules, the ball it keeps, and the feed after it.
#include <gtest/gtest.h>

#include "engine/five_ball.h"
#include "stage_fixture.h"

namespace {

using testing_support::StageTest;

class FiveBallStart : public StageTest, public ::testing::WithParamInterface<int> {};

TEST_P(FiveBallStart, KeepsBallOneAndReleasesTheRest) {
    form().Timer1.SetEnabled(false);
    for (auto& slot : engine::Balls)
        slot.reset();
    for (int i = 1; i <= GetParam(); ++i)
        engine::NewBall(i) = At(175, 230);
    form().NumBalls = static_cast<std::int16_t>(GetParam());
    form().LeftHand = 1;
    engine::Ball* first = engine::Balls[1].get();
    engine::StartFiveBall();
    EXPECT_EQ(form().NumBalls, 1);
    EXPECT_EQ(engine::Balls[1].get(), first);
    for (int i = 2; i <= engine::kMaxBalls; ++i)
        EXPECT_EQ(engine::Slot(i), nullptr) << i;
    EXPECT_EQ(form().LeftHand, 0);
    EXPECT_EQ(form().RightHand, 0);
    EXPECT_TRUE(form().Timer5.Enabled());
}

INSTANTIATE_TEST_SUITE_P(BallsInPlay, FiveBallStart, ::testing::Values(1, 2, 10));

TEST_F(StageTest, FiveBallStartSetsItsFixedRules) {
    form().Fatigue = false;
    form().HoldingLimit = false;
    form().EmptyTosses = true;
    form().VerticalThrows = false;
    form().SleepSpeed = 27;
    engine::PerformanceWon = true;
    engine::StartFiveBall();
    EXPECT_FALSE(engine::PerformanceWon);
    EXPECT_EQ(form().Limbo, 1.00015f);
    EXPECT_EQ(form().InitXDelta, -0.7f);
    EXPECT_EQ(form().InitYDelta, -6.6f);
    EXPECT_TRUE(form().Fatigue);
    EXPECT_TRUE(form().HoldingLimit);
    EXPECT_FALSE(form().EmptyTosses);
    EXPECT_TRUE(form().VerticalThrows);
    EXPECT_EQ(form().SleepSpeed, 27);  // the speed is the player's
}

// Between a five-ball drop and the feed's next tick no ball is in play. A start
// then must not count an empty slot as a ball: the frames go on with none, and
// the feed brings all five.
TEST_F(StageTest, FiveBallStartWithNoBallInPlayLeavesTheFeedToBringThemAll) {
    form().Timer1.SetEnabled(false);
    for (auto& slot : engine::Balls)
        slot.reset();
    form().NumBalls = 0;
    engine::GameType = 1;
    engine::StartFiveBall();
    EXPECT_EQ(form().NumBalls, 0);
    while (backend.Now() < 6000)
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(engine::Slot(i), nullptr) << i;
}

}  // namespace
