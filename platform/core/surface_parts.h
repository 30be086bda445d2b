// The pieces the surfaces' copies are made of: rows copied and compared, and
// rectangles taken apart. For the surface's own code alone.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace platform {

// A surface's rows as they lie, for the copies that have already made the surface
// whole (made every copy it owed) before they look.
struct SurfaceRows {
    static const std::uint16_t* Of(const Surface& s, int y) { return &s.pixels_[s.Index(0, y)]; }
    static std::uint16_t* Of(Surface& s, int y) { return &s.pixels_[s.Index(0, y)]; }
};

namespace parts {

// A new version for something written: every write has its own.
std::uint64_t NextVersion();

// Beyond these many spots a surface merges them into fewer, larger ones.
inline constexpr std::size_t kMaxSpots = 48, kMergedSpots = 16;

// The tiles of a row whose bits say whether they are on the base, and the bits
// of columns `first` to `last` of them.
inline constexpr int kMaskedColumns = 64;
inline std::uint64_t ColumnMask(int first, int last) {
    int n = last - first + 1;
    std::uint64_t ones = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    return ones << first;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What of `r` lies outside `hole`: up to four rectangles, added to `out`.
inline void Subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
    Rect in = r.Intersected(hole);
    if (in.Empty()) {
        out.push_back(r);
        return;
    }
    const Rect pieces[] = {
        {r.x, r.y, r.w, in.y - r.y},
        {r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)},
        {r.x, in.y, in.x - r.x, in.h},
        {in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h},
    };
    for (const Rect& piece : pieces)
        if (!piece.Empty()) out.push_back(piece);
}

inline void CopyRows(Surface& dst, const Surface& src, const Rect& r, int dx, int dy) {
    std::size_t bytes = static_cast<std::size_t>(r.w) * sizeof(std::uint16_t);
    auto copyRow = [&](int y) {
        std::memmove(SurfaceRows::Of(dst, y + dy) + r.x + dx, SurfaceRows::Of(src, y) + r.x, bytes);
    };
    // Within one surface, downwards: the last row first, so that no row is
    // written before it is read.
    if (&dst == &src && dy > 0) {
        for (int y = r.y + r.h - 1; y >= r.y; --y)
            copyRow(y);
    } else {
        for (int y = r.y; y < r.y + r.h; ++y)
            copyRow(y);
    }
}

inline constexpr int kPerWord = 4;  // pixels in a 64-bit word

inline std::uint64_t Word(const std::uint16_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether two rows of n pixels differ anywhere.
inline bool RowsDiffer(const std::uint16_t* a, const std::uint16_t* b, int n) {
    return std::memcmp(a, b, static_cast<std::size_t>(n) * sizeof(std::uint16_t)) != 0;
}

// The first pixel at which two rows of n pixels differ, n when they are the same.
// Word by word, in line: the rows looked at are a tile wide or less, too short
// for a call to memcmp to pay.
inline int FirstDiffering(const std::uint16_t* a, const std::uint16_t* b, int n) {
    int first = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // A word's lowest bits are its first pixel.
        for (; first + kPerWord <= n; first += kPerWord) {
            if (std::uint64_t d = Word(a + first) ^ Word(b + first))
                return first + std::countr_zero(d) / 16;
        }
    }
    while (first < n && a[first] == b[first])
        ++first;
    return first;
}

// The last pixel at which two rows of n pixels differ, given that they differ at
// `first` and nowhere before.
inline int LastDiffering(const std::uint16_t* a, const std::uint16_t* b, int n, int first) {
    int last = n - 1;
    if constexpr (std::endian::native == std::endian::little) {
        // A word's highest bits are its last pixel.
        for (; last + 1 - kPerWord >= first; last -= kPerWord) {
            if (std::uint64_t d = Word(a + last + 1 - kPerWord) ^ Word(b + last + 1 - kPerWord))
                return last - std::countl_zero(d) / 16;
        }
    }
    while (a[last] == b[last])
        --last;
    return last;
}

// Where two surfaces differ inside `part`, the same place in both: the bounding
// rectangle of the differing pixels, empty when they are all the same.
inline Rect Differing(const Surface& dst, const Surface& src, const Rect& part) {
    int top = -1, bottom = -1;
    int left = part.w, right = -1;  // columns within the part
    for (int y = part.y; y < part.y + part.h; ++y) {
        const std::uint16_t* a = SurfaceRows::Of(dst, y) + part.x;
        const std::uint16_t* b = SurfaceRows::Of(src, y) + part.x;
        int first = FirstDiffering(a, b, part.w);
        if (first == part.w) continue;
        int last = LastDiffering(a, b, part.w, first);
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    return {part.x + left, top, right - left + 1, bottom - top + 1};
}

inline bool RowSame(const Surface& dst, const Surface& src, int y, int left, int right) {
    return left >= right || !RowsDiffer(SurfaceRows::Of(dst, y) + left,
                                        SurfaceRows::Of(src, y) + left, right - left);
}

// Whether the two surfaces are the same in `area` outside `part`, which lies in it.
inline bool SameAround(const Surface& dst, const Surface& src, const Rect& area, const Rect& part) {
    const int right = area.x + area.w, partRight = part.x + part.w;
    for (int y = area.y; y < area.y + area.h; ++y) {
        bool inPart = y >= part.y && y < part.y + part.h;
        bool same =
            inPart ? RowSame(dst, src, y, area.x, part.x) && RowSame(dst, src, y, partRight, right)
                   : RowSame(dst, src, y, area.x, right);
        if (!same) return false;
    }
    return true;
}

}  // namespace parts
}  // namespace platform
