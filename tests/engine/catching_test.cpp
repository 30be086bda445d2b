// The catch test: the catch line, the hand divide and the holding limit.
#include <gtest/gtest.h>

#include "engine/catching.h"
#include "stage_fixture.h"

namespace {

using testing_support::StageTest;

struct CatchCase {
    float x, y;
    bool caught;
    bool rightHand;
};

class CatchLine : public StageTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchLine, BallBelowTheLineRestsInTheHandOnItsSide) {
    const CatchCase& c = GetParam();
    SetBalls({At(c.x, c.y, 0.7f, 3.0f)});
    form().LeftHand = form().RightHand = 0;
    EXPECT_FALSE(engine::CatchTest(1));
    if (!c.caught) {
        EXPECT_EQ(ball(1).Y, c.y);
        EXPECT_EQ(form().LeftHand + form().RightHand, 0);
        return;
    }
    EXPECT_EQ(ball(1).Y, 230.0f);
    EXPECT_EQ(ball(1).X, c.x);  // it stays where it came down
    EXPECT_EQ(ball(1).XDelta, 0.0f);
    EXPECT_EQ(ball(1).YDelta, 0.0f);
    EXPECT_EQ(form().LeftHand, c.rightHand ? 0 : 1);
    EXPECT_EQ(form().RightHand, c.rightHand ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, CatchLine,
                         ::testing::Values(CatchCase{175, 230.0f, false, false},
                                           CatchCase{175, 230.1f, true, false},
                                           CatchCase{219.99f, 236.6f, true, false},
                                           CatchCase{220.0f, 236.6f, true, true},
                                           CatchCase{267.4f, 236.6f, true, true}));

class HoldingLimit : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        form().Timer1.SetEnabled(false);
        // Ball 1 rests in the left hand, ball 2 comes down into it, ball 3 flies.
        SetBalls({At(175, 230), At(180, 229, 0, 2), At(267, 100, 0, -2)});
        form().LeftHand = 1;
    }
};

TEST_F(HoldingLimit, TwoBallsInOneHandAreFineUntilArmed) {
    form().HoldingLimit = true;
    engine::RunFrame();
    EXPECT_FALSE(form().Dropped);
    EXPECT_EQ(form().NumBalls, 3);
    EXPECT_EQ(form().LeftHand, 2);  // the higher of the two resting balls
}

TEST_F(HoldingLimit, RuleOffNeverDrops) {
    form().LimitArmed = true;
    form().HoldingLimit = false;
    for (int i = 0; i < 3; ++i)
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 3);
    EXPECT_EQ(form().LeftHand, 2);
}

TEST_F(HoldingLimit, ArmedRuleDropsAndLaterBallsDoNotMoveThatFrame) {
    form().LimitArmed = true;
    form().HoldingLimit = true;
    float thirdY = ball(3).Y, thirdYDelta = ball(3).YDelta;
    float seenAtFirstDropFrame = 0;
    std::int16_t counterSeen = 0;
    engine::SetFrameObserver([&](engine::FrameKind kind, int number) {
        if (kind == engine::FrameKind::Drop && number == 1) {
            seenAtFirstDropFrame = ball(3).Y;
            counterSeen = form().MyCounter;
        }
    });
    engine::RunFrame();
    // Only the drop's own first step moved it: the nudge, then one flight step.
    float nudged = thirdY + 0.0002f;
    EXPECT_FLOAT_EQ(seenAtFirstDropFrame, nudged + (thirdYDelta + 0.1f));
    EXPECT_EQ(counterSeen, 2);      // the ball whose catch called the drop
    EXPECT_EQ(form().NumBalls, 1);  // the next performance's first ball
}

}  // namespace
