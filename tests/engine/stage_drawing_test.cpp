// Drawing the stage: the copy windows, the arms, and the mask colour.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "platform/refresh.h"
#include "stage_fixture.h"

namespace {

using testing_support::StageTest;

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kPureBlue565 = 0x001F;

class StageDrawing : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        form().Timer1.SetEnabled(false);
        platform::Picture white{1, 1, {0xFFFFFF}};
        white.width = engine::kStageWindowWidth;
        white.height = engine::kStageWindowHeight;
        white.pixels.assign(static_cast<std::size_t>(white.width * white.height), 0xFFFFFF);
        form().picture.SetPicture(white);
    }
    bool Copied(int x, int y) { return form().picture.At(x, y) != kWhite; }
};

struct WindowCase {
    float x;
    int left;
};

class BallWindow : public StageDrawing, public ::testing::WithParamInterface<WindowCase> {};

// The window starts 10 pixels left of the ball, rounded half to even.
TEST_P(BallWindow, StartsTenPixelsLeftOfTheBallRoundedHalfToEven) {
    engine::Ball ball = At(GetParam().x, 100);
    engine::PresentBall(ball);
    int left = GetParam().left;
    EXPECT_FALSE(Copied(left - 1, 150));
    EXPECT_TRUE(Copied(left, 150));
    EXPECT_TRUE(Copied(left + 199, 150));
    EXPECT_FALSE(Copied(left + 200, 150));
    EXPECT_FALSE(Copied(200, 89));
    EXPECT_TRUE(Copied(200, 90));
    EXPECT_TRUE(Copied(200, 289));
    EXPECT_FALSE(Copied(200, 290));
}

INSTANTIATE_TEST_SUITE_P(Rounding, BallWindow,
                         ::testing::Values(WindowCase{175.5f, 166}, WindowCase{176.5f, 166},
                                           WindowCase{177.5f, 168}, WindowCase{175.4f, 165}));

TEST_F(StageDrawing, BallNearTheTopGetsAWindowReachingAboveTheStage) {
    engine::PresentBall(At(100, 4));
    EXPECT_TRUE(Copied(100, 0));
    EXPECT_TRUE(Copied(100, 193));
    EXPECT_FALSE(Copied(100, 194));
}

TEST_F(StageDrawing, WindowsNeverReachPastTheStagePicture) {
    engine::PresentBall(At(440, 440));
    EXPECT_TRUE(Copied(453, 440));
    EXPECT_FALSE(Copied(454, 440));  // the gap beside the panel keeps its colour
}

TEST_F(StageDrawing, BallIsDrawnSixteenPixelsSquare) {
    form().picBuffer.SetPicture(
        platform::Picture{454, 454, std::vector<std::uint32_t>(454 * 454, 0)});
    engine::PresentBall(At(100, 100));
    int opaque = 0;
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 90; y < 130; ++y)
        for (int x = 90; x < 130; ++x)
            if (form().picture.At(x, y) != 0) {
                ++opaque;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_GT(opaque, 150);
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxX, 115);
    EXPECT_EQ(minY, 100);
    EXPECT_EQ(maxY, 115);
}

TEST_F(StageDrawing, ArmsArePresentedOnlyWhileTheFirstBallIsHandled) {
    SetBalls({At(400, 20)});  // its own window lies clear of the arms
    form().MyCounter = 2;
    ball(1).Draw();
    EXPECT_FALSE(Copied(170, 215));
    form().MyCounter = 1;
    ball(1).Draw();
    EXPECT_TRUE(Copied(170, 215));
    EXPECT_TRUE(Copied(280, 215));
}

TEST_F(StageDrawing, ArmFrameOutsideTheListVanishesButItsWindowIsCopied) {
    form().picture.SetPicture(form().picBack);  // the backdrop: forearm areas black
    form().LeftHandPosition = 4;
    engine::PresentArms();
    for (int y = 209; y <= 243; ++y)
        for (int x = 171; x <= 193; ++x)
            ASSERT_EQ(form().picture.At(x, y), form().picBack.At(x, y));
    form().LeftHandPosition = 1;
    engine::PresentArms();
    EXPECT_NE(form().picture.At(180, 225), form().picBack.At(180, 225));
}

TEST_F(StageDrawing, PureBlueOfTheSpritesNeverReachesTheStage) {
    SetBalls({At(175, 230, 0.7f, -6.6f), At(267, 230, -0.7f, -4.0f), At(175, 200, 0, -3.0f)});
    for (int frame = 0; frame < 150; ++frame) {
        form().LeftHandPosition = static_cast<std::int16_t>(1 + frame % 3);
        form().RightHandPosition = static_cast<std::int16_t>(1 + (frame + 1) % 3);
        engine::RunFrame();
    }
    for (int y = 0; y < form().picture.Height(); ++y)
        for (int x = 0; x < form().picture.Width(); ++x)
            ASSERT_NE(form().picture.At(x, y), kPureBlue565) << "at " << x << "," << y;
}

TEST_F(StageDrawing, EraseStageShowsTheBareBackdrop) {
    engine::EraseStage();
    for (int y = 0; y < engine::kStageWindowHeight; y += 7)
        for (int x = 0; x < 454; x += 7)
            ASSERT_EQ(form().picture.At(x, y), form().picBack.At(x, y));
    EXPECT_EQ(form().picture.At(460, 10), 0);  // black beside the stage
}

}  // namespace

namespace {

// Every frame composes the stage afresh and copies its windows, over and over the
// same places (an arm's window hides a ball until the ball's own window brings it
// back), but a refresh of a stage where nothing moves finds nothing to show. A ball
// that moves shows only around its old and new places.
TEST_F(StageTest, AStillStageRefreshesNothingAndAMovingBallOnlyItsPlaces) {
    form().Timer1.SetEnabled(false);
    SetBalls({At(175, 230), At(265, 230)});  // both at rest in the hands
    platform::Surface shown(engine::kStageWindowWidth, engine::kStageWindowHeight);
    std::vector<platform::Rect> rects;
    for (int frame = 0; frame < 10; ++frame) {  // the arms swing down to rest
        engine::RunFrame();
        platform::TakeRefresh(form().picture, shown, rects);
    }
    engine::RunFrame();
    platform::TakeRefresh(form().picture, shown, rects);
    EXPECT_TRUE(rects.empty());

    ball(1).Y = 150;
    engine::RunFrame();
    platform::TakeRefresh(form().picture, shown, rects);
    ASSERT_FALSE(rects.empty());
    // The sprite's 16 x 16 pixels sit 2 pixels in from the ball's place.
    for (const platform::Rect& r : rects) {
        EXPECT_GE(r.x, 175);
        EXPECT_LE(r.x + r.w, 175 + 20);
        EXPECT_GE(r.y, 150);
        EXPECT_LE(r.y + r.h, 230 + 20);
    }
}

}  // namespace
