// Full screen's zoom: the largest whole zoom at which the window fits the screen.
#include "platform/desktop/screen_scale.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    QSize screen;
    int zoom;
};

TEST(LargestZoomThatFits, TheNarrowerSideDecides) {
    const QSize stage(678, 450);
    const Fit fits[] = {
        {{1920, 1080}, 2},  // 1356 x 900
        {{2560, 1440}, 3},  // height first: 2034 x 1350
        {{3840, 2160}, 4},  // 2712 x 1800, height would allow 4 too
        {{2034, 1350}, 3},  // exactly 3x
        {{2033, 1350}, 2},  // a pixel short
        {{1366, 768}, 1},   // 2x would be 900 high
        {{640, 480}, 1},    // smaller than the window: 1x, never less
        {{5120, 2880}, 6},  // beyond the zoom keys' 4x: full screen fills it
    };
    for (const Fit& fit : fits)
        EXPECT_EQ(platform::desktop::LargestZoomThatFits(fit.screen, stage), fit.zoom)
            << fit.screen.width() << " x " << fit.screen.height();
}

TEST(LargestZoomThatFits, AnEmptyWindowIsOne) {
    EXPECT_EQ(platform::desktop::LargestZoomThatFits({1920, 1080}, {0, 0}), 1);
}

}  // namespace
