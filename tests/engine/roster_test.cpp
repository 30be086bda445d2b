// The balls in play: the feeds, adding and removing, and their refusals.
#include <gtest/gtest.h>

#include "engine/roster.h"
#include "stage_fixture.h"

namespace {

using testing_support::StageTest;
using Roster = StageTest;

// Frames last 15 ms, so the feed ticks at 500 and 1000 ms show once the frames ending at 510 (34 ×
// 15) and 1005 (67 × 15) have run. The first fed ball comes in at X 265 and the second at X 175.
TEST_F(Roster, OpeningFeedBringsTwoMoreBallsHalfASecondApartFromAlternatingSides) {
    std::vector<std::pair<std::int32_t, float>> arrivals;  // clock, X of the new ball
    std::int16_t seen = form().NumBalls;
    while (backend.Now() < 2000) {
        engine::RunFrame();
        if (form().NumBalls != seen) {
            seen = form().NumBalls;
            arrivals.emplace_back(backend.Now(), ball(seen).X);
        }
    }
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].first, 510);  // fed at 500, seen after the frame that ends then
    EXPECT_EQ(arrivals[0].second, 265.0f);
    EXPECT_EQ(arrivals[1].first, 1005);
    EXPECT_EQ(arrivals[1].second, 175.0f);
    EXPECT_FALSE(form().Timer1.Enabled());
    EXPECT_EQ(form().NumBalls, 3);
}

// A fed ball sits at Y 1 with no speed until the next frame moves it, while AddBall steps its ball
// once at once. Timer1 is switched off first because AddBall is refused while the feed runs.
TEST_F(Roster, FedBallWaitsAtTheTopForTheNextPassWhileAnAddedOneStepsAtOnce) {
    engine::OpeningFeedTick();
    EXPECT_EQ(ball(2).Y, 1.0f);
    EXPECT_EQ(ball(2).YDelta, 0.0f);
    form().Timer1.SetEnabled(false);
    engine::AddBall();
    EXPECT_FLOAT_EQ(ball(3).Y, 1.1f);
    EXPECT_FLOAT_EQ(ball(3).YDelta, 0.1f);
}

// Each case is one reason for refusal: the five-ball game type, the opening feed's Timer1 running,
// or a drop in progress.
struct Refusal {
    const char* why;
    std::int16_t gameType;
    bool feeding;
    bool dropped;
};

class Refusals : public StageTest, public ::testing::WithParamInterface<Refusal> {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        SetBalls({At(175, 230), At(265, 100)});
        engine::GameType = GetParam().gameType;
        form().Timer1.SetEnabled(GetParam().feeding);
        form().Dropped = GetParam().dropped;
    }
};

// A refusal leaves the count at 2 and the spawn side unchanged, and shows no message, unlike
// removing the last ball.
TEST_P(Refusals, NeitherAddNorRemoveChangesAnythingNorSaysAWord) {
    bool side = form().SpawnRight;
    engine::AddBall();
    engine::RemoveBall();
    EXPECT_EQ(form().NumBalls, 2);
    EXPECT_EQ(form().SpawnRight, side);
    EXPECT_TRUE(backend.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(While, Refusals,
                         ::testing::Values(Refusal{"five-ball", 1, false, false},
                                           Refusal{"opening feed", 0, true, false},
                                           Refusal{"drop", 0, false, true}),
                         [](const auto& param_info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // every other character becomes an underscore, as in five_ball.
                             std::string name = param_info.param.why;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Twelve adds stop at ten balls; one more add changes neither the count nor the side and shows no
// message.
TEST_F(Roster, TenBallsFillTheTableAndAnEleventhIsRefusedQuietly) {
    form().Timer1.SetEnabled(false);
    for (int i = 0; i < 12; ++i)
        engine::AddBall();
    EXPECT_EQ(form().NumBalls, 10);
    bool side = form().SpawnRight;
    engine::AddBall();
    EXPECT_EQ(form().NumBalls, 10);
    EXPECT_EQ(form().SpawnRight, side);
    EXPECT_TRUE(backend.messages.empty());
    engine::RunFrame();  // every slot in play holds a ball
}

struct SecondBall {
    float firstX, firstY;
    std::int16_t leftHand, rightHand;
    float expectedX;
};

class SecondBallSide : public StageTest, public ::testing::WithParamInterface<SecondBall> {};

TEST_P(SecondBallSide, ComesInOppositeAFirstBallRestingInTheLeftHand) {
    form().Timer1.SetEnabled(false);
    SetBalls({At(GetParam().firstX, GetParam().firstY)});
    form().LeftHand = GetParam().leftHand;
    form().RightHand = GetParam().rightHand;
    form().SpawnRight = true;  // whatever the last side was
    engine::AddBall();
    EXPECT_EQ(ball(2).X, GetParam().expectedX);
    engine::AddBall();  // the third flips from the second
    EXPECT_EQ(ball(3).X, GetParam().expectedX == 265.0f ? 175.0f : 265.0f);
}

// A first ball held in the left hand sends the second ball right, to 265. One held in the right
// hand, or in flight with neither hand holding it, sends it left, to 175.
INSTANTIATE_TEST_SUITE_P(FirstBall, SecondBallSide,
                         ::testing::Values(SecondBall{175, 230, 1, 0, 265},
                                           SecondBall{267, 230, 0, 1, 175},
                                           SecondBall{200, 80, 0, 0, 175}));

TEST_F(Roster, RemovingWithOneBallSaysSoAndKeepsIt) {
    form().Timer1.SetEnabled(false);
    engine::RemoveBall();
    EXPECT_EQ(form().NumBalls, 1);
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0], "Jonglara: Jonglara requires that at least 1 ball be used.");
}

// Removing takes ball 2, the last slot, and empties both hands, even the left one that held ball
// 1. The stage at ball 2's place goes back to the backdrop.
TEST_F(Roster, RemovingTakesTheLastAddedBallFromItsHandAndWipesTheStage) {
    form().Timer1.SetEnabled(false);
    SetBalls({At(175, 230), At(267, 230)});
    form().LeftHand = 1;
    form().RightHand = 2;
    engine::RemoveBall();
    EXPECT_EQ(form().NumBalls, 1);
    EXPECT_EQ(engine::Balls[2], nullptr);
    EXPECT_EQ(form().LeftHand, 0);
    EXPECT_EQ(form().RightHand, 0);
    EXPECT_EQ(form().picture.At(270, 235), form().picBack.At(270, 235));
    engine::RunFrame();
    EXPECT_EQ(form().LeftHand, 1);  // the left ball is caught again
}

// With no balls and the five-ball game type, Timer5 feeds balls. Four are in play by 4500 ms, and
// five by 6100 ms, when Timer5 switches itself off.
TEST_F(Roster, FiveBallFeedStopsAtFive) {
    form().Timer1.SetEnabled(false);
    engine::GameType = 1;
    SetBalls({});
    form().Timer5.SetEnabled(true);
    while (backend.Now() < 4500)
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 4);
    while (backend.Now() < 6100)
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 5);
    EXPECT_FALSE(form().Timer5.Enabled());
    // Switched on again with five in play, it switches off at its first tick.
    form().Timer5.SetEnabled(true);
    while (backend.Now() < 7200)
        engine::RunFrame();
    EXPECT_EQ(form().NumBalls, 5);
    EXPECT_FALSE(form().Timer5.Enabled());
}

}  // namespace
