// Plain stand-in pictures for testing the engine without the window system: a dark
// backdrop, a ball and three arm frames on pure blue, with the stage picture made
// from the backdrop and the rest frame as the artwork's is.
#include "support/standin_pictures.h"
#include "engine/stage_geometry.h"

#include <algorithm>

namespace testing_support {
namespace {

using platform::Picture;
using platform::Rgb;

// Builds a w by h picture with every pixel set to colour; the pixel count is worked out as w*h in
// int before it is widened to size_t.
Picture Filled(int w, int h, std::uint32_t colour) {
    return Picture{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), colour)};
}

// Fills an inclusive rectangle, so x1 and y1 are painted too. Nothing is bounds-checked, so
// callers must keep all four coordinates inside the picture.
void FillRect(Picture& p, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            p.pixels[static_cast<std::size_t>(y * p.width + x)] = colour;
}

Picture Arm(int frame) {
    Picture p = Filled(28, 41, platform::kPureBlue);
    // Frames 1, 2 and 3 give a lean of 0, 1 and 2. A larger lean starts the arm higher (y from 2,
    // 1 or 0) and tilts it further left.
    int lean = frame - 1;
    for (int y = 2 - lean; y <= 36; ++y) {
        // This is each row's right edge. For lean 0 and y 2: x = 25 - 5 - 0 = 20, and the left
        // edge is max(0, 20 - 20 + 0) = 0. At y 36: x = 25, and the left edge is 25 - 20 + 17 =
        // 22.
        int x = 25 - (36 - y) / 6 - lean * (36 - y) / 12;
        FillRect(p, std::max(0, x - 20 + (y - 2) / 2), y, x, y, Rgb(150, 80, 60));
    }
    return p;
}

Picture Mirror(const Picture& p) {
    // Copies p first so the mirror keeps its size and width, then overwrites every pixel with its
    // left-right counterpart.
    Picture m = p;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            m.pixels[static_cast<std::size_t>(y * p.width + x)] = p.At(p.width - 1 - x, y);
    return m;
}

}  // namespace

engine::StagePictures StandInPictures() {
    engine::StagePictures pictures;
    pictures.backdrop = Filled(454, 454, Rgb(30, 20, 40));
    // Both rectangles on the backdrop are filled with the raw value 0.
    FillRect(pictures.backdrop, 171, 209, 193, 243, 0);
    FillRect(pictures.backdrop, 264, 209, 281, 243, 0);
    pictures.ball = Filled(20, 20, platform::kPureBlue);
    for (int y = 2; y <= 17; ++y)
        for (int x = 2; x <= 17; ++x) {
            // The offsets are doubled about the centre 9.5 so they stay whole numbers. Comparing
            // with 256 (16 squared) keeps pixels within 8 pixels of the centre; for x 2, y 9, dx²
            // + dy² = 225 + 1, so that pixel is inside.
            int dx = 2 * x - 19, dy = 2 * y - 19;
            if (dx * dx + dy * dy <= 256)
                pictures.ball.pixels[static_cast<std::size_t>(y * 20 + x)] = Rgb(140, 90, 160);
        }
    for (int i = 0; i < 3; ++i) {
        pictures.leftArm[static_cast<std::size_t>(i)] = Arm(i + 1);
        pictures.rightArm[static_cast<std::size_t>(i)] =
            Mirror(pictures.leftArm[static_cast<std::size_t>(i)]);
    }
    // The stage starts as the backdrop. Only non-pure-blue pixels of the rest frame are pasted
    // onto it, at kArmY and kLeftArmX, using kStageSide as the row width.
    pictures.stage = pictures.backdrop;
    const Picture& rest = pictures.leftArm[0];
    for (int y = 0; y < rest.height; ++y)
        for (int x = 0; x < rest.width; ++x)
            if (rest.At(x, y) != platform::kPureBlue)
                pictures.stage.pixels[static_cast<std::size_t>(
                    (engine::kArmY + y) * engine::kStageSide + engine::kLeftArmX + x)] =
                    rest.At(x, y);
    return pictures;
}

}  // namespace testing_support
