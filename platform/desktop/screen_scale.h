// Full screen at the largest zoom that fits: how large that is, and drawing a
// screen's windows at it while the game runs.
#pragma once

#include <QScreen>
#include <QSize>

namespace platform::desktop {

// The largest whole zoom at which a window of `window` pixels fits a screen of
// `screen` pixels, and at least 1.
int LargestZoomThatFits(QSize screen, QSize window);

// Draws every window on `screen` at `factor` times the zoom the game started
// with, or back at it with 1; clicks and keys follow.
void ScaleScreen(QScreen* screen, double factor);

}  // namespace platform::desktop
