// The refresh's rectangles.
#include "platform/refresh.h"

namespace platform {
namespace {

// What painting one rectangle more costs, in pixels painted: merging two is worth
// it while their bounding rectangle adds no more than this.
constexpr long kRectCost = 512;

long Area(const Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersected(b).Empty();
}

// The pixels the bounding rectangle paints beyond the two rectangles themselves.
long Waste(const Rect& a, const Rect& b) {
    return Area(a.United(b)) - Area(a) - Area(b) + Area(a.Intersected(b));
}

void MergeInto(std::vector<Rect>& rects, std::size_t i, std::size_t j) {
    rects[i] = rects[i].United(rects[j]);
    rects[j] = rects.back();
    rects.pop_back();
}

}  // namespace

void CoalesceRects(std::vector<Rect>& rects, std::size_t maxRects) {
    // One rectangle at a time joins those kept so far, which never overlap and are
    // never worth merging: it takes in each that it overlaps or suits, and having
    // grown, looks at the others again. A frame's parts are many, but what is kept
    // stays few.
    std::size_t kept = 0;
    for (std::size_t next = 0; next < rects.size(); ++next) {
        Rect joining = rects[next];
        for (std::size_t i = 0; i < kept;) {
            if (Overlap(joining, rects[i]) || Waste(joining, rects[i]) <= kRectCost) {
                joining = joining.United(rects[i]);
                rects[i] = rects[--kept];
                i = 0;
            } else {
                ++i;
            }
        }
        rects[kept++] = joining;
    }
    rects.resize(kept);
    while (rects.size() > maxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long best = Waste(rects[0], rects[1]);
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (long waste = Waste(rects[i], rects[j]); waste < best) {
                    best = waste;
                    bestI = i;
                    bestJ = j;
                }
        MergeInto(rects, bestI, bestJ);
        // The merged one may overlap others now: they join it.
        for (std::size_t j = 0; j < rects.size();) {
            if (j != bestI && Overlap(rects[bestI], rects[j])) {
                MergeInto(rects, bestI, j);
                if (bestI == rects.size()) bestI = j;  // it was moved into slot j
                j = 0;
            } else {
                ++j;
            }
        }
    }
}

namespace {

// The picture's changed parts, brought into `shown`; each part that differed is
// added to `rects` if given.
void TakeChangedParts(Surface& picture, Surface& shown, std::vector<Rect>* rects) {
    // Kept from one refresh to the next: a refresh allocates nothing once it has
    // seen a busy frame. Refreshes run on the game's one thread.
    static std::vector<Rect> parts;
    picture.TakeChanged(parts);
    // The parts are small and few, each where the picture changed: each is looked
    // at alone.
    // Unlisted, nothing needs to know where they differ: they are copied as they are.
    for (const Rect& r : parts) {
        Rect differs = CopyDiffering(shown, picture, r, rects != nullptr);
        if (rects && !differs.Empty()) rects->push_back(differs);
    }
}

}  // namespace

void TakeRefresh(Surface& picture, Surface& shown, std::vector<Rect>& rects) {
    rects.clear();
    TakeChangedParts(picture, shown, &rects);
    CoalesceRects(rects, kMaxRefreshRects);
}

void TakeUnlisted(Surface& picture, Surface& shown) {
    TakeChangedParts(picture, shown, nullptr);
}

}  // namespace platform
