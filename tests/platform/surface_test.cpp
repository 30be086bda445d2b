// Persistent images, the plain copy between them, and sprites with a mask colour.
#include <gtest/gtest.h>

#include <memory>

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

// Every place of the dither's 4 x 4 pattern.
template <typename Check>
void ForEachPlace(Check check) {
    for (int y = 0; y < platform::kDitherSize; ++y)
        for (int x = 0; x < platform::kDitherSize; ++x)
            check(x, y);
}

TEST(Dither, ColoursHighColorShowsExactlyStayExactEverywhere) {
    for (std::uint32_t pixel = 0; pixel <= 0xFFFF; ++pixel) {
        std::uint32_t rgb = platform::FromHighColor(static_cast<std::uint16_t>(pixel));
        ForEachPlace([&](int x, int y) {
            ASSERT_EQ(platform::ToHighColorAt(rgb, x, y), pixel) << std::hex << rgb;
        });
    }
}

TEST(Dither, EachPatternAveragesToTheColour) {
    for (std::uint32_t v = 0; v < 256; ++v) {
        int c = static_cast<int>(v);
        for (std::uint32_t rgb : {platform::Rgb(c, c, c), platform::Rgb(c, 255 - c, c)}) {
            double r = 0, g = 0, b = 0;
            ForEachPlace([&](int x, int y) {
                std::uint32_t shown = platform::FromHighColor(platform::ToHighColorAt(rgb, x, y));
                r += (shown >> 16) & 0xFF, g += (shown >> 8) & 0xFF, b += shown & 0xFF;
            });
            constexpr double n = platform::kDitherSize * platform::kDitherSize;
            EXPECT_NEAR(r / n, (rgb >> 16) & 0xFF, 0.5) << std::hex << rgb;
            EXPECT_NEAR(g / n, (rgb >> 8) & 0xFF, 0.5) << std::hex << rgb;
            EXPECT_NEAR(b / n, rgb & 0xFF, 0.5) << std::hex << rgb;
        }
    }
}

TEST(Dither, OnlyTheMaskColourBecomesTheMask) {
    ForEachPlace([](int x, int y) {
        EXPECT_EQ(platform::ToHighColorAt(platform::kPureBlue, x, y), 0x001F);
        // Everything that lies within one step of the mask colour, near-blues
        // that the plain conversion folds into it among them.
        for (int r = 0; r < 16; ++r)
            for (int g = 0; g < 8; ++g)
                for (int b = 238; b < 256; ++b) {
                    std::uint32_t rgb = platform::Rgb(r, g, b);
                    if (rgb == platform::kPureBlue) continue;
                    ASSERT_NE(platform::ToHighColorAt(rgb, x, y), 0x001F) << std::hex << rgb;
                }
    });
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
    for (int i = 0; i < 60; ++i)
        platform::BitBlt(buffer, i % 45, i % 41, 5, 5, sprite, 0, 0);
    buffer.SetPicture(back);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(buffer.At(x, y), back.At(x, y));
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

// A copy within one surface, onto a window it overlaps, moves the pixels as they
// were before the copy, whichever way it goes.
TEST(BitBlt, WithinOneSurfaceCopiesThePixelsAsTheyWere) {
    for (int dy : {-3, 3}) {
        for (int dx : {-2, 0, 2}) {
            Surface s(12, 12);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x)
                    s.Row(y)[x] = static_cast<std::uint16_t>(y * 12 + x);
            s.Touch({0, 0, 12, 12});
            platform::BitBlt(s, 3 + dx, 3 + dy, 6, 6, s, 3, 3);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    ASSERT_EQ(s.At(3 + dx + x, 3 + dy + y), (3 + y) * 12 + 3 + x)
                        << dx << "," << dy << " at " << x << "," << y;
        }
    }
}

TEST(ImageList, MaskIsKeyedOnTheSpritesOwn24BitPixels) {
    Picture sprite = Solid(2, 1, platform::kPureBlue);
    sprite.pixels[1] = 0x0000FA;  // a near-blue: drawn, as the blue one step short of the mask
    platform::ImageList list(2, 1, platform::kPureBlue);
    list.Add(sprite);
    Surface target(2, 1, 0x00FF00);
    ASSERT_TRUE(list.Draw(1, target, 0, 0));
    EXPECT_EQ(target.At(0, 0), platform::ToHighColor(0x00FF00));
    EXPECT_EQ(target.At(1, 0), 0x001E);
}

TEST(ImageList, LargerPictureKeepsItsCentre) {
    Picture ball = Solid(20, 20, platform::kPureBlue);
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x)
            ball.pixels[static_cast<std::size_t>(y * 20 + x)] = 0xFFFFFF;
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

namespace {

// The sprite the copy tests draw: 7 x 5 of one colour, its fourth pixel the mask
// colour; and what drawing it at (x, y) gives in a plain array of w x h pixels,
// written through `at`.
struct TestSprite {
    platform::ImageList list{7, 5, platform::kPureBlue};
    TestSprite() {
        Picture picture = Solid(7, 5, 0xFFEE00);
        picture.pixels[3] = platform::kPureBlue;
        list.Add(picture);
    }
    void Draw(Surface& surface, int x, int y) const {
        list.Draw(1, surface, static_cast<float>(x * 15), static_cast<float>(y * 15));
    }
    template <typename At>
    static void DrawPlain(int x, int y, int w, int h, At at) {
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 7; ++i)
                if (i + j * 7 != 3 && x + i >= 0 && x + i < w && y + j >= 0 && y + j < h)
                    at(x + i, y + j) = platform::ToHighColorAt(0xFFEE00, i, j);  // its own dither
    }
};

// A copy may skip what the destination already holds; whatever the order of draws,
// resets and copies, the pixels must come out as plain copies would give them.
TEST(CopySkipping, GivesTheSamePixelsAsPlainCopies) {
    constexpr int kW = 120, kH = 90;
    Picture backdrop = Solid(kW, kH, 0);
    for (std::size_t i = 0; i < backdrop.pixels.size(); ++i)
        backdrop.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    platform::Surface back(kW, kH), buffer(kW, kH), stage(kW + 30, kH - 10, 0x000000),
        shown(kW + 30, kH - 10);
    back.SetPicture(backdrop);
    buffer.SetPicture(back);
    stage.SetPicture(back);
    // The reference: the same operations on plain arrays.
    std::vector<std::uint16_t> refBuffer(kW * kH),
        refStage(static_cast<std::size_t>((kW + 30) * (kH - 10)));
    auto refAt = [](std::vector<std::uint16_t>& v, int w, int x, int y) -> std::uint16_t& {
        return v[static_cast<std::size_t>(y * w + x)];
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            refAt(refBuffer, kW, x, y) = back.At(x, y);
    for (int y = 0; y < kH - 10; ++y)
        for (int x = 0; x < kW + 30; ++x)
            refAt(refStage, kW + 30, x, y) = x < kW ? back.At(x, y) : 0;

    TestSprite sprite;
    std::uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int step = 0; step < 3000; ++step) {
        int op = next(10);
        int x = next(kW + 40) - 20, y = next(kH + 30) - 20;
        if (op < 4) {  // a sprite into the buffer
            sprite.Draw(buffer, x, y);
            TestSprite::DrawPlain(x, y, kW, kH, [&](int i, int j) -> std::uint16_t& {
                return refAt(refBuffer, kW, i, j);
            });
        } else if (op < 8) {  // a window to the stage
            int size = 5 + next(60);
            platform::BitBlt(stage, x, y, size, size, buffer, x, y);
            for (int j = std::max(0, y); j < std::min(y + size, kH - 10); ++j)
                for (int i = std::max(0, x); i < std::min(x + size, kW); ++i)
                    refAt(refStage, kW + 30, i, j) = refAt(refBuffer, kW, i, j);
        } else if (op == 8) {  // the buffer reset
            buffer.SetPicture(back);
            for (int j = 0; j < kH; ++j)
                for (int i = 0; i < kW; ++i)
                    refAt(refBuffer, kW, i, j) = back.At(i, j);
        } else {  // the stage shown: copied on
            platform::Rect changed = stage.TakeChanged();
            platform::CopyWindow(shown, changed.x, changed.y, changed.w, changed.h, stage,
                                 changed.x, changed.y);
        }
        if (step % 100 != 99) continue;
        platform::Rect changed = stage.TakeChanged();
        platform::CopyWindow(shown, changed.x, changed.y, changed.w, changed.h, stage, changed.x,
                             changed.y);
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i)
                ASSERT_EQ(buffer.At(i, j), refAt(refBuffer, kW, i, j)) << step;
        for (int j = 0; j < kH - 10; ++j)
            for (int i = 0; i < kW + 30; ++i) {
                ASSERT_EQ(stage.At(i, j), refAt(refStage, kW + 30, i, j))
                    << step << " at " << i << "," << j;
                ASSERT_EQ(shown.At(i, j), stage.At(i, j)) << step << " at " << i << "," << j;
            }
    }
}

}  // namespace

namespace {

// The window copy writes only what differs and reports it tile by tile: on
// pictures of a few colours, where a copy often brings pixels that are there
// already, it must still give plain copies' pixels, change nothing else, and each
// part it reports must be the bounding rectangle of what it changed in one tile.
TEST(CopyComparing, WritesWhatDiffersAndReportsExactlyThat) {
    constexpr int kW = 100, kH = 70;
    std::uint32_t seed = 777;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    const std::uint32_t palette[] = {0x000000, 0xFFFFFF, 0x3366CC};
    auto fewColours = [&](int w, int h) {
        Picture p = Solid(w, h, 0);
        for (std::uint32_t& pixel : p.pixels)
            pixel = palette[next(3)];
        return p;
    };
    Surface source(kW, kH), target(kW + 20, kH - 10);
    target.SetPicture(fewColours(kW + 20, kH - 10));
    for (int step = 0; step < 400; ++step) {
        // Part of the source changes, as sprites drawn on the buffer do.
        Surface patch(1 + next(40), 1 + next(20));
        patch.SetPicture(fewColours(patch.Width(), patch.Height()));
        platform::BitBlt(source, next(kW), next(kH), patch.Width(), patch.Height(), patch, 0, 0);
        std::vector<std::uint16_t> before;
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x)
                before.push_back(target.At(x, y));
        int x = next(kW + 30) - 15, y = next(kH + 20) - 15, w = 1 + next(70), h = 1 + next(50);
        std::vector<platform::Rect> parts;
        platform::CopyWindow(target, x, y, w, h, source, x, y, &parts);

        platform::Rect inside = platform::Rect{x, y, w, h}
                                    .Intersected({0, 0, kW, kH})
                                    .Intersected({0, 0, target.Width(), target.Height()});
        auto changed = [&](int i, int j) {
            return target.At(i, j) != before[static_cast<std::size_t>(j * target.Width() + i)];
        };
        for (int j = 0; j < target.Height(); ++j)
            for (int i = 0; i < target.Width(); ++i) {
                bool copied = !platform::Rect{i, j, 1, 1}.Intersected(inside).Empty();
                std::uint16_t plain =
                    copied ? source.At(i, j)
                           : before[static_cast<std::size_t>(j * target.Width() + i)];
                ASSERT_EQ(target.At(i, j), plain) << step << " at " << i << "," << j;
                int holders = 0;
                for (const platform::Rect& p : parts)
                    holders += !p.Intersected({i, j, 1, 1}).Empty();
                ASSERT_LE(holders, 1) << step << " at " << i << "," << j;
                if (changed(i, j)) {
                    ASSERT_EQ(holders, 1) << step << " at " << i << "," << j;
                }
            }
        for (const platform::Rect& p : parts) {
            ASSERT_EQ(p.x / Surface::kTileWidth, (p.x + p.w - 1) / Surface::kTileWidth);
            ASSERT_EQ(p.y / Surface::kTileHeight, (p.y + p.h - 1) / Surface::kTileHeight);
            bool top = false, bottom = false, left = false, right = false;
            for (int i = p.x; i < p.x + p.w; ++i) {
                top = top || changed(i, p.y);
                bottom = bottom || changed(i, p.y + p.h - 1);
            }
            for (int j = p.y; j < p.y + p.h; ++j) {
                left = left || changed(p.x, j);
                right = right || changed(p.x + p.w - 1, j);
            }
            ASSERT_TRUE(top && bottom && left && right) << step;
        }
    }
}

// Copying what is there already changes nothing: no part, nothing to refresh.
TEST(CopyComparing, TheSamePixelsAgainChangeNothing) {
    Surface back(64, 40), buffer(64, 40), stage(64, 40);
    back.SetPicture(Solid(64, 40, 0x446688));
    buffer.SetPicture(back);
    stage.SetPicture(back);
    platform::ImageList sprite(5, 5, platform::kPureBlue);
    sprite.Add(Solid(5, 5, 0xFFEE00));
    // One frame: the sprite drawn and its window copied; then the same frame again.
    for (int frame = 0; frame < 2; ++frame) {
        stage.TakeChanged();
        buffer.SetPicture(back);
        sprite.Draw(1, buffer, 20 * 15, 12 * 15);
        std::vector<platform::Rect> parts;
        platform::CopyWindow(stage, 10, 5, 30, 30, buffer, 10, 5, &parts);
        EXPECT_EQ(parts.empty(), frame == 1);
        EXPECT_EQ(stage.TakeChanged().Empty(), frame == 1);
    }
    EXPECT_EQ(stage.At(22, 14), platform::ToHighColor(0xFFEE00));
}

}  // namespace

namespace {

// A surface and the plain array that stands for it: what plain copies made at
// once would leave in it.
struct Modelled {
    std::unique_ptr<Surface> surface;
    std::vector<std::uint16_t> plain;
    std::uint16_t back = 0;  // what shows beyond a smaller picture
    int Width() const { return surface->Width(); }
    int Height() const { return surface->Height(); }
    std::uint16_t& At(int x, int y) { return plain[static_cast<std::size_t>(y * Width() + x)]; }
    void Take(const Surface& s) {
        plain.clear();
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                plain.push_back(s.At(x, y));
    }
};

// Window copies to the same place are owed, and made later. Whatever happens to
// either surface meanwhile (sprites drawn on the source, another source, pixels
// read or written directly, a copy read from the owing surface, a chain of copies,
// the source reset or gone), every pixel must come out as plain copies give it.
TEST(OwedCopies, GiveThePixelsOfCopiesMadeAtOnce) {
    constexpr int kW = 120, kH = 90;
    Picture backdrop = Solid(kW, kH, 0);
    for (std::size_t i = 0; i < backdrop.pixels.size(); ++i)
        backdrop.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    Surface back(kW, kH);
    back.SetPicture(backdrop);
    // A picture of its own, like and unlike the backdrop: a surface given it
    // knows no base until it is owed copies from one.
    Picture scene = backdrop;
    scene.width = kW - 7;
    scene.height = kH - 3;
    scene.pixels.resize(static_cast<std::size_t>(scene.width * scene.height));
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x)
            scene.pixels[static_cast<std::size_t>(y * scene.width + x)] =
                (x / 20 + y / 10) % 3 ? backdrop.At(x, y) : 0x00FF00;
    auto made = [](int w, int h, std::uint32_t colour) {
        Modelled m{std::make_unique<Surface>(w, h, colour), {}, platform::ToHighColor(colour)};
        m.Take(*m.surface);
        return m;
    };
    // Two buffers on the backdrop; two stages wider and shorter than it; a shown copy.
    std::vector<Modelled> all;
    all.push_back(made(kW, kH, 0));
    all.push_back(made(kW, kH, 0));
    all.push_back(made(kW + 30, kH - 10, 0x000000));
    all.push_back(made(kW + 30, kH - 10, 0x336699));
    all.push_back(made(kW + 30, kH - 10, 0));
    for (int i = 0; i < 4; ++i) {
        all[static_cast<std::size_t>(i)].surface->SetPicture(back);
        all[static_cast<std::size_t>(i)].Take(*all[static_cast<std::size_t>(i)].surface);
    }

    TestSprite sprite;
    std::uint32_t seed = 4242;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    auto plainCopy = [](Modelled& dst, int x, int y, int w, int h, Modelled& src, int sx, int sy) {
        std::vector<std::uint16_t> from = src.plain;  // the same surface may be both
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                int dx = x + i, dy = y + j, fx = sx + i, fy = sy + j;
                if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
                if (fx < 0 || fy < 0 || fx >= src.Width() || fy >= src.Height()) continue;
                dst.At(dx, dy) = from[static_cast<std::size_t>(fy * src.Width() + fx)];
            }
    };
    for (int step = 0; step < 4000; ++step) {
        Modelled& a = all[static_cast<std::size_t>(next(5))];
        Modelled& b = all[static_cast<std::size_t>(next(5))];
        int x = next(kW + 40) - 20, y = next(kH + 30) - 20, size = 5 + next(70);
        switch (next(12)) {
            case 0:
            case 1:
            case 2:  // a sprite drawn
                sprite.Draw(*a.surface, x, y);
                TestSprite::DrawPlain(x, y, a.Width(), a.Height(),
                                      [&](int i, int j) -> std::uint16_t& { return a.At(i, j); });
                break;
            case 3:
            case 4:
            case 5:
            case 6:  // a window to the same place: owed
                platform::BitBlt(*a.surface, x, y, size, size, *b.surface, x, y);
                plainCopy(a, x, y, size, size, b, x, y);
                break;
            case 7: {  // a window elsewhere: made at once
                int sx = next(kW) - 10, sy = next(kH) - 10;
                platform::BitBlt(*a.surface, x, y, size, size, *b.surface, sx, sy);
                plainCopy(a, x, y, size, size, b, sx, sy);
                break;
            }
            case 8:  // back to the backdrop, or a picture of its own
                if (next(3)) {
                    a.surface->SetPicture(back);
                    for (int j = 0; j < a.Height(); ++j)
                        for (int i = 0; i < a.Width(); ++i)
                            a.At(i, j) = i < kW && j < kH ? back.At(i, j) : a.back;
                } else {
                    a.surface->SetPicture(scene);
                    for (int j = 0; j < a.Height(); ++j)
                        for (int i = 0; i < a.Width(); ++i)
                            a.At(i, j) = i < scene.width && j < scene.height
                                             ? platform::ToHighColorAt(scene.At(i, j), i, j)
                                             : a.back;
                }
                break;
            case 9: {  // one pixel read, or written directly
                int px = next(a.Width()), py = next(a.Height());
                ASSERT_EQ(a.surface->At(px, py), a.At(px, py)) << step;
                if (next(2)) {
                    a.surface->Row(py)[px] = static_cast<std::uint16_t>(step);
                    a.surface->Touch({px, py, 1, 1});
                    a.At(px, py) = static_cast<std::uint16_t>(step);
                }
                break;
            }
            case 10: {  // what changed taken, as a refresh takes it
                std::vector<platform::Rect> parts;
                a.surface->TakeChanged(parts);
                break;
            }
            default: {  // a surface made anew in the place of one that may be owed from
                if (&a == &all[4]) break;
                Modelled fresh = made(a.Width(), a.Height(), 0);
                fresh.surface->SetPicture(back);
                fresh.Take(*fresh.surface);
                a = std::move(fresh);
                break;
            }
        }
        if (step % 7 != 6) continue;
        for (Modelled& m : all)
            for (int j = 0; j < m.Height(); ++j)
                for (int i = 0; i < m.Width(); ++i)
                    ASSERT_EQ(m.surface->At(i, j), m.At(i, j)) << step << " at " << i << "," << j;
    }
}

}  // namespace
