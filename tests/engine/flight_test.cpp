// A ball's flight step: gravity first, then motion, in single precision.
#include <gtest/gtest.h>

#include <algorithm>

#include "stage_fixture.h"

namespace {

using testing_support::StageTest;

struct Flight {
    float xDelta, yDelta;
    int steps;           // the step on which it sinks below the catch line
    float highest;       // the lowest Y reached
    float landsFrom175;  // X when it sinks, thrown from the left hand
    float landsFrom267;  // the same from the right hand
};

class FlightTable : public StageTest, public ::testing::WithParamInterface<Flight> {};

// Every pair of throw speeds the options offer carries a cross throw into the
// other hand, at these heights and lengths.
TEST_P(FlightTable, CrossThrowsComeDownInTheOtherHand) {
    const Flight& f = GetParam();
    for (float from : {175.0f, 267.0f}) {
        // The left hand throws with the negated speed, the right with the speed.
        SetBalls({At(from, 230, from == 175.0f ? -f.xDelta : f.xDelta, f.yDelta)});
        form().MyCounter = 2;
        int steps = 0;
        float highest = 230;
        while (ball(1).Y <= 230 && steps < 1000) {
            ball(1).Draw();
            ++steps;
            highest = std::min(highest, ball(1).Y);
        }
        SCOPED_TRACE(testing::Message() << "thrown from x " << from);
        EXPECT_EQ(steps, f.steps);
        EXPECT_NEAR(highest, f.highest, 0.051);
        EXPECT_NEAR(ball(1).X, from == 175.0f ? f.landsFrom175 : f.landsFrom267, 0.051);
        EXPECT_EQ(ball(1).X < 220, from != 175.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(ThrowSpeeds, FlightTable,
                         ::testing::Values(Flight{-2, -2.3f, 46, 204.7f, 267.0f, 175.0f},
                                           Flight{-1.2f, -3.8f, 76, 159.7f, 266.2f, 175.8f},
                                           Flight{-0.95f, -4.8f, 96, 117.2f, 266.2f, 175.8f},
                                           Flight{-0.8f, -5.9f, 118, 58.9f, 269.4f, 172.6f},
                                           Flight{-0.7f, -6.6f, 132, 15.5f, 267.4f, 174.6f}));

using FlightStep = StageTest;

TEST_F(FlightStep, SpeedChangesBeforePosition) {
    SetBalls({At(175, 230, 0.7f, -6.6f)});
    ball(1).Draw();
    EXPECT_FLOAT_EQ(ball(1).X, 175.7f);
    EXPECT_FLOAT_EQ(ball(1).Y, 223.5f);
    EXPECT_FLOAT_EQ(ball(1).YDelta, -6.5f);
}

TEST_F(FlightStep, RestingBallSinksATenthEachStep) {
    SetBalls({At(175, 230)});
    ball(1).Draw();
    EXPECT_FLOAT_EQ(ball(1).Y, 230.1f);
    EXPECT_FLOAT_EQ(ball(1).YDelta, 0.1f);
}

TEST_F(FlightStep, OverflowingStepLeavesThePropertyAsItWas) {
    SetBalls({At(175, 3e38f, 0, 3e38f)});
    ball(1).Draw();  // YDelta still fits; Y + YDelta overflows and is skipped
    EXPECT_FLOAT_EQ(ball(1).Y, 3e38f);
    EXPECT_FLOAT_EQ(ball(1).X, 175);
}

}  // namespace
