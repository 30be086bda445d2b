// Persistent images, the plain copy between them, and sprites with a mask colour.
#include <gtest/gtest.h>

#include "platform/image_list.h"
#include "platform/surface.h"

namespace {

using platform::Picture;
using platform::Surface;

Picture Solid(int w, int h, std::uint32_t rgb) {
    return Picture{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgb)};
}

TEST(HighColor, RoundTripKeepsFullIntensities) {
    EXPECT_EQ(platform::FromHighColor(platform::ToHighColor(0xFFFFFF)), 0xFFFFFFu);
    EXPECT_EQ(platform::FromHighColor(platform::ToHighColor(0x0000FF)), 0x0000FFu);
    EXPECT_EQ(platform::ToHighColor(0x0000FA), platform::ToHighColor(0x0000FF));  // folds
}

TEST(SetPicture, DrawsAtTheCornerOverTheBackColour) {
    Surface window(6, 4, 0x000000);
    window.SetPicture(Solid(4, 5, 0xFFFFFF));
    EXPECT_EQ(window.At(3, 3), 0xFFFF);
    EXPECT_EQ(window.At(4, 0), 0x0000);  // beyond the picture: back colour
}

TEST(SetPicture, FromTheSameSourceAgainRestoresEverythingDrawnMeanwhile) {
    Surface back(50, 50), buffer(50, 50);
    back.SetPicture(Solid(50, 50, 0x102030));
    buffer.SetPicture(back);
    Surface sprite(10, 10);
    sprite.SetPicture(Solid(10, 10, 0xFF0000));
    for (int i = 0; i < 60; ++i) platform::BitBlt(buffer, i % 45, i % 41, 5, 5, sprite, 0, 0);
    buffer.SetPicture(back);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(buffer.At(x, y), back.At(x, y));
}

struct BlitCase {
    int x, y, sx, sy;
    int firstX, firstY, lastX, lastY;  // what of dst gets written
};

class BitBltClipping : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BitBltClipping, LeavesOutWhatLiesOutsideEitherSurface) {
    const BlitCase& c = GetParam();
    Surface src(20, 20), dst(30, 30);
    src.SetPicture(Solid(20, 20, 0xFFFFFF));
    platform::BitBlt(dst, c.x, c.y, 10, 10, src, c.sx, c.sy);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool inside = x >= c.firstX && x <= c.lastX && y >= c.firstY && y <= c.lastY;
            ASSERT_EQ(dst.At(x, y) == 0xFFFF, inside) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Edges, BitBltClipping,
                         ::testing::Values(BlitCase{5, 5, 5, 5, 5, 5, 14, 14},
                                           BlitCase{-3, -4, -3, -4, 0, 0, 6, 5},
                                           BlitCase{15, 15, 15, 15, 15, 15, 19, 19},
                                           BlitCase{25, 2, 0, 0, 25, 2, 29, 11}));

TEST(ImageList, MaskIsKeyedOnTheSpritesOwn24BitPixels) {
    Picture sprite = Solid(2, 1, platform::kPureBlue);
    sprite.pixels[1] = 0x0000FA;  // a near-blue: drawn, though it folds to 565 blue
    platform::ImageList list(2, 1, platform::kPureBlue);
    list.Add(sprite);
    Surface target(2, 1, 0x00FF00);
    ASSERT_TRUE(list.Draw(1, target, 0, 0));
    EXPECT_EQ(target.At(0, 0), platform::ToHighColor(0x00FF00));
    EXPECT_EQ(target.At(1, 0), platform::ToHighColor(0x0000FA));
}

TEST(ImageList, LargerPictureKeepsItsCentre) {
    Picture ball = Solid(20, 20, platform::kPureBlue);
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x) ball.pixels[static_cast<std::size_t>(y * 20 + x)] = 0xFFFFFF;
    platform::ImageList list(16, 16, platform::kPureBlue);
    list.Add(ball);
    Surface target(40, 40);
    list.Draw(1, target, 10 * 15, 10 * 15);
    EXPECT_EQ(target.At(10, 10), 0xFFFF);
    EXPECT_EQ(target.At(25, 25), 0xFFFF);
    EXPECT_EQ(target.At(26, 25), 0x0000);
    EXPECT_EQ(target.At(9, 10), 0x0000);
}

TEST(ImageList, TwipPositionsGoToTheNearestPixelAndBadIndexesDrawNothing) {
    platform::ImageList list(1, 1, platform::kPureBlue);
    list.Add(Solid(1, 1, 0xFFFFFF));
    Surface target(10, 10);
    list.Draw(1, target, 10.5f, 48.0f);  // 0.7 px -> 1, 3.2 px -> 3
    EXPECT_EQ(target.At(1, 3), 0xFFFF);
    EXPECT_FALSE(list.Draw(0, target, 0, 0));
    EXPECT_FALSE(list.Draw(2, target, 0, 0));
    EXPECT_FALSE(list.Draw(1, target, 1e30f, 0));
}

}  // namespace
