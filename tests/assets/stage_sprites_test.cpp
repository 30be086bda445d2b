// The stage's pictures as the game draws them: through the sprite lists, in High Color.
#include <gtest/gtest.h>

#include "assets/stage_sprites.h"
#include "engine/stage_geometry.h"
#include "platform/image_list.h"

namespace {

// The backdrop with the second-listed left forearm frame drawn over it must match the stage
// picture pixel for pixel, over the left 264 columns only.
TEST(StagePictures, RestingLeftForearmOverTheBackdropGivesTheStagePicture) {
    engine::StagePictures pictures = assets::LoadStagePictures();
    platform::Surface stage(454, 454), composed(454, 454);
    stage.SetPicture(pictures.stage);
    composed.SetPicture(pictures.backdrop);
    // Cells are 28 by 41 pixels and pure blue is the colour left out when a frame is drawn.
    platform::ImageList arms(28, 41, platform::kPureBlue);
    for (const auto& frame : pictures.leftArm)
        arms.Add(frame);
    // Draw takes its position in twips, hence the multiplication; indices start at 1, as the ball
    // test shows by adding one image and drawing index 1.
    ASSERT_TRUE(arms.Draw(1, composed, engine::kLeftArmX * platform::kTwipsPerPixel,
                          engine::kArmY * platform::kTwipsPerPixel));
    for (int y = 0; y < 454; ++y)
        for (int x = 0; x < 264; ++x)
            ASSERT_EQ(composed.At(x, y), stage.At(x, y)) << x << "," << y;
}

// The night above the stage is a soft radial gradient: cut to High Color without a
// dither it falls into rings, runs of one colour some 30 pixels long along a row.
TEST(StagePictures, NightAboveTheStageShadesWithoutBands) {
    engine::StagePictures pictures = assets::LoadStagePictures();
    platform::Surface stage(engine::kStageSide, engine::kStageSide);
    stage.SetPicture(pictures.stage);
    // Each pixel that differs from its left neighbour, or starts a row, opens a run; the mean run
    // is pixels over runs, so rows 454 wide would need more than 12106 runs across the 80 rows to
    // stay under 3.
    int runs = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < engine::kStageSide; ++x)
            runs += x == 0 || stage.At(x, y) != stage.At(x - 1, y);
    EXPECT_LT(80.0 * engine::kStageSide / runs, 3.0) << "mean run of one colour, pixels";
}

TEST(StagePictures, StageAndBackdropNeverShowTheMaskColour) {
    engine::StagePictures pictures = assets::LoadStagePictures();
    for (const platform::Picture* picture : {&pictures.stage, &pictures.backdrop}) {
        platform::Surface surface(engine::kStageSide, engine::kStageSide);
        surface.SetPicture(*picture);
        for (int y = 0; y < engine::kStageSide; ++y)
            for (int x = 0; x < engine::kStageSide; ++x)
                ASSERT_NE(surface.At(x, y), 0x001F) << x << "," << y;
    }
}

TEST(StagePictures, BallIsDrawnSixteenPixelsSquareWithItsBlueLeftOut) {
    engine::StagePictures pictures = assets::LoadStagePictures();
    platform::ImageList balls(16, 16, platform::kPureBlue);
    balls.Add(pictures.ball);
    platform::Surface black(40, 40);
    // 10 * 15 twips places the ball's corner at pixel 10, 10.
    ASSERT_TRUE(balls.Draw(1, black, 10 * 15, 10 * 15));
    // The starting extremes lie outside the 40-pixel surface, so any drawn pixel replaces them.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // A zero pixel counts as background.
            if (black.At(x, y) == 0) continue;
            EXPECT_NE(platform::FromHighColor(black.At(x, y)), platform::kPureBlue);
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    // 10 to 25 inclusive spans 16 pixels on each axis.
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 25);
    EXPECT_EQ(minY, 10);
    EXPECT_EQ(maxY, 25);
}

}  // namespace
