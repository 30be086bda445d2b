// The keys of the stage window: throws under the rules, the arm swing, and the
// keys that do something else.
#include <gtest/gtest.h>

#include "engine/throws.h"
#include "stage_fixture.h"

namespace {

using platform::kKeyA;
using platform::kKeyK;
using platform::kKeyM;
using platform::kKeyZ;
using testing_support::StageTest;

// What a key press is expected to do to ball 1: throw it, leave it where it is, or end the
// performance with a drop.
enum class Outcome { Throw, Nothing, Drop };

// One key press under the EmptyTosses and VerticalThrows switches, with the throw speed and X
// expected if the ball is thrown.
struct KeyCase {
    const char* name;
    std::int16_t key;
    bool ballInHand;  // the key's hand holds ball 1
    bool emptyTosses;
    bool verticalThrows;
    Outcome outcome;
    float xDelta, x;  // of a thrown ball
};

class ThrowRules : public StageTest, public ::testing::WithParamInterface<KeyCase> {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        form().Timer1.SetEnabled(false);
        const KeyCase& c = GetParam();
        // Z and A are the left hand's keys, and M and K the right's. The balls rest at 178 and
        // 262, so a throw is seen to move the ball to its hand's throwing X.
        bool left = c.key == kKeyZ || c.key == kKeyA;
        // Ball 1 rests where the key's hand is, ball 2 in the other hand.
        SetBalls({At(left ? 178.0f : 262.0f, 230), At(left ? 262.0f : 178.0f, 230)});
        // Hands hold slot numbers: the key's hand holds ball 1 or is empty, and the other hand
        // holds ball 2.
        form().LeftHand = left ? (c.ballInHand ? 1 : 0) : 2;
        form().RightHand = left ? 2 : (c.ballInHand ? 1 : 0);
        form().EmptyTosses = c.emptyTosses;
        form().VerticalThrows = c.verticalThrows;
    }
};

TEST_P(ThrowRules, KeyThrowsDropsOrLeavesTheBall) {
    const KeyCase& c = GetParam();
    bool left = c.key == kKeyZ || c.key == kKeyA;
    bool dropped = false;
    engine::SetFrameObserver(
        [&](engine::FrameKind kind, int) { dropped = dropped || kind == engine::FrameKind::Drop; });
    // Keeps the resting X so that a case which does nothing can show the ball was not moved.
    float restX = ball(1).X;
    engine::Form1_KeyDown(c.key, 0);
    EXPECT_EQ(dropped, c.outcome == Outcome::Drop);
    if (c.outcome == Outcome::Drop) return;
    std::int16_t hand = left ? form().LeftHand : form().RightHand;
    // A throw gives the ball the case's XDelta and the default upward speed of -6.6. It moves the
    // ball from 178 or 262 to 175 or 267 and empties the key's hand.
    if (c.outcome == Outcome::Throw) {
        EXPECT_EQ(ball(1).XDelta, c.xDelta);
        EXPECT_EQ(ball(1).YDelta, -6.6f);
        EXPECT_EQ(ball(1).X, c.x);
        EXPECT_EQ(ball(1).Y, 230.0f);  // it leaves from where it rests
        EXPECT_EQ(hand, 0);
    } else {
        EXPECT_EQ(ball(1).X, restX);
        EXPECT_EQ(ball(1).YDelta, 0.0f);
        EXPECT_EQ(hand, c.ballInHand ? 1 : 0);
    }
    EXPECT_EQ(left ? form().RightHand : form().LeftHand, 2);  // the other hand keeps its ball
}

// Z and M throw across with the negated and the plain InitXDelta, 0.7 and -0.7. A and K throw
// straight up only when vertical throws are on. An empty hand is tolerated with EmptyTosses on and
// is a drop with it off; for A this holds even when vertical throws are off.
INSTANTIATE_TEST_SUITE_P(
    Keys, ThrowRules,
    ::testing::Values(
        KeyCase{"Z_throws_across_from_the_left", kKeyZ, true, true, true, Outcome::Throw, 0.7f,
                175},
        KeyCase{"M_throws_across_from_the_right", kKeyM, true, true, true, Outcome::Throw, -0.7f,
                267},
        KeyCase{"A_throws_up_from_the_left", kKeyA, true, true, true, Outcome::Throw, 0, 175},
        KeyCase{"K_throws_up_from_the_right", kKeyK, true, true, true, Outcome::Throw, 0, 267},
        KeyCase{"Z_ignores_the_vertical_rule", kKeyZ, true, true, false, Outcome::Throw, 0.7f, 175},
        KeyCase{"A_without_vertical_throws_does_nothing", kKeyA, true, true, false,
                Outcome::Nothing, 0, 0},
        KeyCase{"K_without_vertical_throws_does_nothing", kKeyK, true, false, false,
                Outcome::Nothing, 0, 0},
        KeyCase{"empty_toss_tolerated", kKeyM, false, true, true, Outcome::Nothing, 0, 0},
        KeyCase{"empty_toss_ends_the_performance", kKeyZ, false, false, true, Outcome::Drop, 0, 0},
        KeyCase{"empty_A_ends_it_even_without_vertical_throws", kKeyA, false, false, false,
                Outcome::Drop, 0, 0},
        KeyCase{"empty_K_ends_it", kKeyK, false, false, true, Outcome::Drop, 0, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

using Keys = StageTest;

// Setting the speeds just before the key press shows that the throw reads them at that moment:
// -1.2 becomes 1.2 from the left hand.
TEST_F(Keys, ThrowTakesTheSpeedsAsTheyStandNow) {
    form().Timer1.SetEnabled(false);
    SetBalls({At(175, 230)});
    form().LeftHand = 1;
    form().InitXDelta = -1.2f;
    form().InitYDelta = -3.8f;
    engine::Form1_KeyDown(kKeyZ, 1);  // with Shift held: the shift state is not looked at
    EXPECT_EQ(ball(1).XDelta, 1.2f);
    EXPECT_EQ(ball(1).YDelta, -3.8f);
}

// The first Z throws ball 1 and empties the hand. The second finds the hand empty and, with
// EmptyTosses off, counts as a drop. Only Drop reports numbered 1 are counted.
TEST_F(Keys, HeldKeyRepeatingFindsTheHandEmptyAndBreaksTheRule) {
    form().Timer1.SetEnabled(false);
    SetBalls({At(175, 230)});
    form().LeftHand = 1;
    form().EmptyTosses = false;
    int drops = 0;
    engine::SetFrameObserver(
        [&](engine::FrameKind kind, int n) { drops += kind == engine::FrameKind::Drop && n == 1; });
    engine::Form1_KeyDown(kKeyZ, 0);
    EXPECT_EQ(drops, 0);
    engine::Form1_KeyDown(kKeyZ, 0);
    EXPECT_EQ(drops, 1);
}

TEST_F(Keys, EscShowsThePauseScreenAndDoesNothingElse) {
    form().Timer1.SetEnabled(false);
    form().LeftHandDir = -1;
    engine::Form1_KeyDown(platform::kKeyEsc, 0);
    EXPECT_EQ(backend.modalShows, (std::vector<std::string>{"frmPaused"}));
    EXPECT_EQ(form().LeftHandDir, -1);
}

// The count goes from the fixture's one ball to two, and no hand is treated as making an empty
// toss.
TEST_F(Keys, SpaceAddsABallAndNothingElse) {
    form().Timer1.SetEnabled(false);
    form().EmptyTosses = false;  // Space is no throw key: no empty toss either
    engine::Form1_KeyDown(platform::kKeySpace, 0);
    EXPECT_EQ(form().NumBalls, 2);
    EXPECT_FALSE(form().Dropped);
}

// With Dropped set, Z still turns the left arm upward but leaves ball 1 in the hand. M on an empty
// hand brings no drop, and Space adds no ball.
TEST_F(Keys, DuringADropTheArmStillSwingsButNothingIsThrownOrDropped) {
    form().Timer1.SetEnabled(false);
    SetBalls({At(175, 230)});
    form().LeftHand = 1;
    form().EmptyTosses = false;
    form().Dropped = true;
    form().LeftHandDir = -1;
    engine::Form1_KeyDown(kKeyZ, 0);
    engine::Form1_KeyDown(kKeyM, 0);  // the right hand is empty
    engine::Form1_KeyDown(platform::kKeySpace, 0);
    EXPECT_EQ(form().LeftHandDir, 1);
    EXPECT_EQ(ball(1).YDelta, 0.0f);
    EXPECT_EQ(form().LeftHand, 1);
    EXPECT_EQ(form().NumBalls, 1);
}

// The arm frames each 10 ms tick of its timer, starting from a given state.
std::vector<int> Swing(StageTest& test, engine::StageWindow& form, int ticks) {
    // Calls LeftArmTick directly instead of waiting on the clock, and records LeftHandPosition
    // after each tick; test is not used.
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i) {
        engine::LeftArmTick();
        frames.push_back(form.LeftHandPosition);
    }
    (void)test;
    return frames;
}

// Yielding to the fake backend moves its clock on and lets the 10 ms arm timers fire, so a
// position is sampled at each tick.
TEST_F(Keys, BothArmsSwingOnceRightAfterTheLoad) {
    std::vector<int> left, right;
    for (int ms = 10; ms <= 60; ms += 10) {
        while (backend.Now() < ms)
            backend.Yield(false, 0);
        left.push_back(form().LeftHandPosition);
        right.push_back(form().RightHandPosition);
    }
    // With no key pressed, the arms rise from rest at 1 to 3 and come back down to 1, ending with
    // direction -1.
    EXPECT_EQ(left, (std::vector<int>{2, 3, 2, 1, 1, 1}));
    EXPECT_EQ(right, left);
    EXPECT_EQ(form().LeftHandDir, -1);
}

struct SwingCase {
    const char* name;
    std::int16_t position, dir;  // when the key comes
    std::vector<int> frames;     // on the next ticks
};

class ArmSwing : public StageTest, public ::testing::WithParamInterface<SwingCase> {};

// In each row the next tick after the key goes up to 3, whatever the direction was, and the arm
// then falls back to 1 and stays there.
TEST_P(ArmSwing, KeySetsTheArmGoingUp) {
    form().LeftHandPosition = GetParam().position;
    form().LeftHandDir = GetParam().dir;
    engine::Form1_KeyDown(kKeyA, 0);
    EXPECT_EQ(Swing(*this, form(), static_cast<int>(GetParam().frames.size())), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(From, ArmSwing,
                         ::testing::Values(SwingCase{"rest", 1, -1, {2, 3, 2, 1, 1}},
                                           SwingCase{"on_the_way_back", 2, -1, {3, 2, 1, 1}},
                                           SwingCase{"on_the_way_up", 2, 1, {3, 2, 1, 1}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// With ArmsEnabled off, Z leaves the left arm at rest position 1 for four ticks.
TEST_F(Keys, WithArmsDisabledTheArmStaysAtRest) {
    form().ArmsEnabled = false;
    form().LeftHandDir = -1;
    engine::Form1_KeyDown(kKeyZ, 0);
    EXPECT_EQ(Swing(*this, form(), 4), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
