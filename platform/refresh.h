// What a refresh puts on the screen: the changes of a window's persistent image,
// taken into the image the window paints from, as a few rectangles.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/surface.h"

namespace platform {

// Brings `shown` up to `picture` wherever the picture changed since the last
// refresh, and lists in `rects` what now differs from what `shown` held before:
// disjoint rectangles, each the bounding rectangle of the differing pixels inside
// it, at most kMaxRefreshRects of them. `rects` keeps its room from one refresh to
// the next, so a refresh allocates nothing once it has seen a busy frame.
void TakeRefresh(Surface& picture, Surface& shown, std::vector<Rect>& rects);

constexpr std::size_t kMaxRefreshRects = 24;

// The same, for a window no screen shows: `shown` brought up to `picture`, with no
// rectangles listed, since nothing will paint them.
void TakeUnlisted(Surface& picture, Surface& shown);

// Merges rectangles that overlap, or that together waste little more than
// painting them one by one costs, and then the cheapest pairs until at most
// `maxRects` are left. Merging takes the bounding rectangle of the two.
void CoalesceRects(std::vector<Rect>& rects, std::size_t maxRects);

}  // namespace platform
