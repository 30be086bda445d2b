// A refresh's rectangles: what the window must paint after the picture changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/image_list.h"
#include "platform/refresh.h"

namespace {

using platform::Picture;
using platform::Rect;
using platform::Surface;

// A w-by-h picture in one colour, its pixels stored row by row.
Picture Solid(int w, int h, std::uint32_t rgb) {
    return Picture{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgb)};
}

// Row-major, so the pixel at (x, y) sits at index y * Width + x, the index the differs check below
// reads from `before`.
std::vector<std::uint16_t> Pixels(const Surface& s) {
    std::vector<std::uint16_t> pixels;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            pixels.push_back(s.At(x, y));
    return pixels;
}

// The stage's way of drawing, at random: a clean buffer each frame, sprites drawn
// on it and a window around each copied to the picture; then the refresh. What
// `shown` held before and after differs exactly inside the rectangles: each
// differing pixel is in one of them, they do not overlap, and each is the bounding
// rectangle of the differing pixels inside it.
TEST(Refresh, RectanglesCoverExactlyWhatDiffers) {
    constexpr int kW = 160, kH = 120;
    Picture backdrop = Solid(kW, kH, 0);
    // Runs of 7 pixels, one run in every 3 in the backdrop's first colour, so the second sprite
    // sometimes lands on its own colour and changes nothing.
    for (std::size_t i = 0; i < backdrop.pixels.size(); ++i)
        backdrop.pixels[i] = (i / 7) % 3 == 0 ? 0x203040 : 0x405060;
    Surface back(kW, kH), buffer(kW, kH), picture(kW, kH), shown(kW, kH);
    back.SetPicture(backdrop);
    picture.SetPicture(back);
    platform::ImageList sprites(6, 6, platform::kPureBlue);
    Picture ring = Solid(6, 6, 0xFFCC00);
    // Four corners (0, 5, 30, 35) and the middle 2x2 block (row 2 and row 3, columns 2 and 3) take
    // the colour given to the ImageList as its third argument.
    for (int k : {0, 5, 30, 35, 14, 15, 20, 21})
        ring.pixels[static_cast<std::size_t>(k)] = platform::kPureBlue;
    sprites.Add(ring);
    sprites.Add(Solid(6, 6, 0x203040));  // the backdrop's own colour: often no change
    std::uint32_t seed = 4242;
    // A fixed seed and a linear congruential step give the same 300 frames on every run; each
    // result lies in [0, n).
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    std::vector<Rect> rects;
    int x[6] = {}, y[6] = {};
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<std::uint16_t> before = Pixels(shown);
        buffer.SetPicture(back);
        for (int s = 0; s < 6; ++s) {
            if (next(3) == 0) {  // some sprites stand still
                // Steps of next(15) - 7 lie in [-7, 7]; the clamp lets a sprite hang 4 pixels off
                // the top or left edge and reach the right or bottom edge.
                x[s] = std::clamp(x[s] + next(15) - 7, -4, kW - 2);
                y[s] = std::clamp(y[s] + next(15) - 7, -4, kH - 2);
            }
            sprites.Draw(1 + s % 2, buffer, static_cast<float>(x[s] * 15),
                         static_cast<float>(y[s] * 15));
            // A 40x40 window from 10 pixels above and left of the sprite is copied back. A sprite
            // that moved at most 7 pixels had its old 6x6 place inside this window, so the old
            // place is overwritten with clean backdrop.
            platform::BitBlt(picture, x[s] - 10, y[s] - 10, 40, 40, buffer, x[s] - 10, y[s] - 10);
        }
        platform::TakeRefresh(picture, shown, rects);

        ASSERT_EQ(Pixels(shown), Pixels(picture)) << frame;
        ASSERT_LE(rects.size(), platform::kMaxRefreshRects);
        auto differs = [&](int i, int j) {
            return shown.At(i, j) != before[static_cast<std::size_t>(j * kW + i)];
        };
        // Every pixel is held by at most one rectangle (none overlap), and a pixel that changed is
        // held by exactly one.
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i) {
                int holders = 0;
                for (const Rect& r : rects)
                    holders += !r.Intersected({i, j, 1, 1}).Empty();
                ASSERT_LE(holders, 1) << frame << " at " << i << "," << j;
                if (differs(i, j)) {
                    ASSERT_EQ(holders, 1) << frame << " at " << i << "," << j;
                }
            }
        // Each rectangle's top row, bottom row, left column and right column contains a changed
        // pixel, so the rectangle is the tight bounding box of its changes.
        for (const Rect& r : rects) {
            bool top = false, bottom = false, left = false, right = false;
            for (int i = r.x; i < r.x + r.w; ++i) {
                top = top || differs(i, r.y);
                bottom = bottom || differs(i, r.y + r.h - 1);
            }
            for (int j = r.y; j < r.y + r.h; ++j) {
                left = left || differs(r.x, j);
                right = right || differs(r.x + r.w - 1, j);
            }
            ASSERT_TRUE(top && bottom && left && right) << frame;
        }
    }
}

TEST(Refresh, AStillPictureGivesNoRectangles) {
    Surface back(64, 64), buffer(64, 64), picture(64, 64), shown(64, 64);
    back.SetPicture(Solid(64, 64, 0x336699));
    picture.SetPicture(back);
    platform::ImageList ball(8, 8, platform::kPureBlue);
    ball.Add(Solid(8, 8, 0xEEEEEE));
    std::vector<Rect> rects;
    for (int frame = 0; frame < 3; ++frame) {
        buffer.SetPicture(back);
        ball.Draw(1, buffer, 30 * 15, 20 * 15);
        platform::BitBlt(picture, 0, 0, 64, 64, buffer, 0, 0);
        platform::TakeRefresh(picture, shown, rects);
        // The first frame brings the drawn picture into `shown` and gives rectangles; later frames
        // draw the same thing, so nothing differs.
        EXPECT_EQ(rects.empty(), frame > 0) << frame;
    }
}

struct CoalesceCase {
    const char* what;
    std::vector<Rect> rects;
    std::size_t maxRects;
    std::vector<Rect> merged;  // in the order CoalesceRects leaves them
};

class Coalescing : public ::testing::TestWithParam<CoalesceCase> {};

TEST_P(Coalescing, MergesWhatOverlapsOrCostsLittleAndKeepsToTheLimit) {
    std::vector<Rect> rects = GetParam().rects;
    platform::CoalesceRects(rects, GetParam().maxRects);
    ASSERT_EQ(rects.size(), GetParam().merged.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect &got = rects[i], &want = GetParam().merged[i];
        EXPECT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h)
            << i << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

// For example, {0,0,50,50} and {40,40,50,50} overlap and become their union, 90x90. The 2-pixel
// gap between the two 10x10 rectangles is merged over, giving a width of 22. With a limit of 2,
// the three rectangles end as one covering x 0 to 80 and y 0 to 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, Coalescing,
    ::testing::Values(
        CoalesceCase{"overlapping", {{0, 0, 50, 50}, {40, 40, 50, 50}}, 24, {{0, 0, 90, 90}}},
        CoalesceCase{"side by side", {{0, 0, 32, 8}, {32, 0, 32, 8}}, 24, {{0, 0, 64, 8}}},
        CoalesceCase{"a little apart", {{0, 0, 10, 10}, {12, 0, 10, 10}}, 24, {{0, 0, 22, 10}}},
        CoalesceCase{"far apart",
                     {{0, 0, 16, 16}, {200, 100, 16, 16}},
                     24,
                     {{0, 0, 16, 16}, {200, 100, 16, 16}}},
        CoalesceCase{"beyond the limit the cheapest pair and what it then reaches",
                     {{0, 0, 20, 20}, {60, 0, 20, 20}, {35, 5, 10, 40}},
                     2,
                     {{0, 0, 80, 45}}},
        CoalesceCase{"nothing", {}, 24, {}}),
    [](const ::testing::TestParamInfo<CoalesceCase>& param) {
        // Every character that is not a letter or digit becomes '_', because gtest accepts only
        // such characters in a parameter's name.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
