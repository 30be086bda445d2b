// Persistent High Color images and the window copy.
#include "platform/surface.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/core/surface_parts.h"
#include "platform/refresh.h"

namespace platform {

using namespace parts;

namespace {

// The 4 x 4 ordered-dither thresholds, 0 to 15, spread so that every 2 x 2 block
// holds both low and high ones.
constexpr int kBayer[kDitherSize][kDitherSize] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The 8-bit value a level of `bits` bits is shown as: bit replication, as in
// FromHighColor.
constexpr int Shown(int level, int bits) {
    return (level << (8 - bits)) | (level >> (2 * bits - 8));
}

// One channel: the level shown just below v, or the next one up when v's place
// between the two passes the threshold (0 to 15, taken as (t + 0.5) / 16).
int DitherChannel(int v, int bits, int threshold) {
    int level = v >> (8 - bits);
    if (Shown(level, bits) > v) --level;
    if (level == (1 << bits) - 1) return level;
    int low = Shown(level, bits), high = Shown(level + 1, bits);
    return 32 * (v - low) > (2 * threshold + 1) * (high - low) ? level + 1 : level;
}

constexpr std::uint16_t kMaskHighColor = 0x001F;

// Beyond these many changed parts a surface keeps only their union.
constexpr std::size_t kMaxChangedParts = 256;

}  // namespace

std::uint64_t parts::NextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

std::uint16_t ToHighColorAt(std::uint32_t rgb, int x, int y) {
    int threshold = kBayer[y & (kDitherSize - 1)][x & (kDitherSize - 1)];
    int r = DitherChannel(static_cast<int>((rgb >> 16) & 0xFF), 5, threshold);
    int g = DitherChannel(static_cast<int>((rgb >> 8) & 0xFF), 6, threshold);
    int b = DitherChannel(static_cast<int>(rgb & 0xFF), 5, threshold);
    auto pixel = static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
    // A near-blue stops one step short of the mask, which only the mask may be.
    if (pixel == kMaskHighColor && (rgb & 0xFFFFFF) != kPureBlue) return kMaskHighColor - 1;
    return pixel;
}

std::uint16_t ToHighColor(std::uint32_t rgb) {
    std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

std::uint32_t FromHighColor(std::uint16_t pixel) {
    // Bit replication, so that full intensity stays full: 0x1F -> 0xFF.
    std::uint32_t r5 = (pixel >> 11) & 0x1F, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
    return Rgb(static_cast<int>((r5 << 3) | (r5 >> 2)), static_cast<int>((g6 << 2) | (g6 >> 4)),
               static_cast<int>((b5 << 3) | (b5 >> 2)));
}

Surface::Surface(int width, int height, std::uint32_t backColour)
    : width_(width),
      height_(height),
      back_(ToHighColor(backColour)),
      pixels_(static_cast<std::size_t>(width * height), back_),
      tiles_(static_cast<std::size_t>(TileColumns() * ((height + kTileHeight - 1) / kTileHeight))),
      rowVersions_(static_cast<std::size_t>((height + kTileHeight - 1) / kTileHeight)),
      rowCopies_(rowVersions_.size()),
      rowOffBase_(rowVersions_.size()),
      changed_{0, 0, width, height},
      changedWhole_(true) {
    // Fresh versions: no copy record anywhere can mistake this surface for one that
    // lived at the same address before.
    std::uint64_t version = NextVersion();
    for (Tile& tile : tiles_)
        tile.version = version;
    for (std::uint64_t& row : rowVersions_)
        row = version;
    contentVersion_ = version;
}

Surface::~Surface() {
    // What it owed goes with it; a surface owing from it gets its copies first.
    if (owedFrom_) owedFrom_->debtor_ = nullptr;
    if (debtor_) debtor_->MakeOwedCopies(true);
}

void Surface::SetPicture(const Picture& picture) {
    BeforeWriting({0, 0, width_, height_});
    std::fill(pixels_.begin(), pixels_.end(), back_);
    int w = std::min(width_, picture.width), h = std::min(height_, picture.height);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* row = SurfaceRows::Of(*this, y);
        for (int x = 0; x < w; ++x)
            row[x] = ToHighColorAt(picture.At(x, y), x, y);
    }
    Touch({0, 0, width_, height_});
    // A picture of its own: no base any more.
    base_ = nullptr;
    wholeOnBase_ = false;
    spots_.clear();
    for (Tile& tile : tiles_)
        tile.onBase = false;
}

void Surface::SetPicture(const Surface& picture) {
    if (picture.owedFrom_) picture.MakeOwedCopies();
    BeforeWriting({0, 0, width_, height_});
    if (&picture != this && base_ == &picture && wholeOnBase_ && BaseHolds()) {
        // Back to the base: only the spots drawn since differ from it.
        for (const Rect& spot : spots_) {
            CopyRows(*this, picture, spot, 0, 0);
            Changed(spot);
            contentVersion_ = NextVersion();
            Touched(spot);
        }
        spots_.clear();
        return;
    }
    // Where the picture does not reach, the back colour shows.
    if (picture.width_ < width_) Fill({picture.width_, 0, width_ - picture.width_, height_});
    if (picture.height_ < height_) Fill({0, picture.height_, width_, height_ - picture.height_});
    // What was drawn since the last time is gone, so it is copied without a look:
    // it would nearly always differ.
    Rect window = Rect{0, 0, width_, height_}.Intersected({0, 0, picture.width_, picture.height_});
    if (&picture == this || window.Empty()) return;
    CopyTiles(*this, picture, window, false, nullptr);
    TakeBase(picture, picture.width_ == width_ && picture.height_ == height_);
}

void Surface::TakeBase(const Surface& base, bool whole) {
    base_ = &base;
    baseVersion_ = base.contentVersion_;
    wholeOnBase_ = whole;
    spots_.clear();
    const Rect own{0, 0, width_, height_}, inBase{0, 0, base.width_, base.height_};
    for (int ty = 0; ty * kTileHeight < height_; ++ty) {
        // Every tile that can be on the base is.
        std::uint64_t& off = rowOffBase_[static_cast<std::size_t>(ty)];
        off = 0;
        for (int tx = 0; tx * kTileWidth < width_; ++tx) {
            Rect area = Rect{tx * kTileWidth, ty * kTileHeight, kTileWidth, kTileHeight};
            bool on = whole || Inside(area.Intersected(own), inBase);
            TileAt(tx, ty).onBase = on;
            if (!on && tx < kMaskedColumns) off |= std::uint64_t{1} << tx;
        }
    }
}

void Surface::Written(const Rect& r) {
    contentVersion_ = NextVersion();
    if (!base_) return;
    spots_.push_back(r);
    if (spots_.size() > kMaxSpots) CoalesceRects(spots_, kMergedSpots);
}

void Surface::Changed(const Rect& r) {
    changed_ = changed_.United(r);
    if (changedWhole_) return;
    if (changedParts_.size() == kMaxChangedParts) {
        changedWhole_ = true;
        changedParts_.clear();
        return;
    }
    changedParts_.push_back(r);
}

void Surface::Touched(const Rect& r) {
    std::uint64_t version = NextVersion();
    for (int ty = r.y / kTileHeight; ty <= (r.y + r.h - 1) / kTileHeight; ++ty) {
        rowVersions_[static_cast<std::size_t>(ty)] = version;
        for (int tx = r.x / kTileWidth; tx <= (r.x + r.w - 1) / kTileWidth; ++tx)
            TileAt(tx, ty).version = version;
    }
}

void Surface::Fill(const Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::fill_n(SurfaceRows::Of(*this, y) + r.x, r.w, back_);
    Touch(r);
}

void Surface::Touch(const Rect& r) {
    Rect clip = r.Intersected({0, 0, width_, height_});
    if (clip.Empty()) return;
    BeforeWriting(clip);
    Marked(clip);
}

std::uint16_t* Surface::DrawOver(const Rect& r) {
    BeforeWriting(r);
    Marked(r);
    return &pixels_[Index(0, r.y)];
}

void Surface::Marked(const Rect& r) {
    Changed(r);
    Written(r);
    Touched(r);
}

Rect Surface::TakeChanged() {
    if (owedFrom_) MakeOwedCopies();
    Rect r = changed_;
    changed_ = {};
    changedParts_.clear();
    changedWhole_ = false;
    return r;
}

void Surface::TakeChanged(std::vector<Rect>& parts) {
    if (owedFrom_) MakeOwedCopies();
    parts.clear();
    if (changed_.Empty()) return;
    if (changedWhole_) {
        parts.push_back(changed_);
    } else {
        parts.assign(changedParts_.begin(), changedParts_.end());
    }
    TakeChanged();
}

Rect Surface::CopyTiles(Surface& dst, const Surface& src, const Rect& window, bool compare,
                        std::vector<Rect>* parts) {
    Rect copied;
    const Rect srcBounds{0, 0, src.Width(), src.Height()};
    const Rect dstBounds{0, 0, dst.Width(), dst.Height()};
    constexpr int tw = kTileWidth, th = kTileHeight;
    const int firstColumn = window.x / tw, lastColumn = (window.x + window.w - 1) / tw;
    for (int ty = window.y / th; ty <= (window.y + window.h - 1) / th; ++ty) {
        const auto row = static_cast<std::size_t>(ty);
        RowCopy& rowCopy = dst.rowCopies_[row];
        const bool rowHeld = rowCopy.copyOf == &src &&
                             rowCopy.sourceVersion == src.rowVersions_[row] &&
                             rowCopy.copiedAt == dst.rowVersions_[row];
        if (rowHeld && rowCopy.first <= firstColumn && lastColumn <= rowCopy.last) continue;
        bool allHold = true;
        Tile* tiles = &dst.TileAt(0, ty);
        const Tile* sources = &src.TileAt(0, ty);
        for (int tx = firstColumn; tx <= lastColumn; ++tx) {
            Tile& tile = tiles[tx];
            const Tile& from = sources[tx];
            bool same = tile.copyOf == &src && tile.sourceVersion == from.version &&
                        tile.copiedAt == tile.version;
            if (same) continue;
            Rect area = Rect{tx * tw, ty * th, tw, th}.Intersected(dstBounds);
            Rect part = area.Intersected(window);
            Rect inSource = area.Intersected(srcBounds);
            bool covered = inSource.w == area.w && inSource.h == area.h;
            bool whole = part.w == area.w && part.h == area.h;
            // Written is not different: a sprite drawn again where it was, over the
            // backdrop it hid, leaves the same pixels. Only what differs is copied,
            // and only that counts as changed.
            Rect differs = compare ? Differing(dst, src, part) : part;
            // A tile that will hold the source's tile, whether copied whole or only
            // in part where the rest is the same already, goes on holding it until
            // either of the two changes: the edges of one copy's window are often
            // inside another's.
            bool holds = covered && (whole || (compare && SameAround(dst, src, area, part)));
            if (!differs.Empty()) {
                CopyRows(dst, src, differs, 0, 0);
                tile.version = NextVersion();
                dst.rowVersions_[row] = tile.version;
                copied = copied.United(differs);
                dst.Changed(differs);
                dst.Written(differs);
                if (parts) parts->push_back(differs);
            }
            tile.copyOf = holds ? &src : nullptr;
            tile.sourceVersion = from.version;
            tile.copiedAt = tile.version;
            allHold = allHold && holds;
        }
        if (!allHold) continue;
        // The window's columns hold the source's tiles now, and so do the columns
        // the row's record vouched for before, if it did: the copy changed nothing
        // else in either row.
        int first = firstColumn, last = lastColumn;
        if (rowHeld && rowCopy.first <= lastColumn + 1 && firstColumn <= rowCopy.last + 1) {
            first = std::min(first, rowCopy.first);
            last = std::max(last, rowCopy.last);
        }
        rowCopy = {&src, src.rowVersions_[row], dst.rowVersions_[row], first, last};
    }
    return copied;
}

Rect Surface::CopyOnBase(Surface& dst, const Surface& src, const Rect& window,
                         std::vector<Rect>* parts) {
    const Surface& base = *src.base_;
    if (dst.base_ != &base || !dst.BaseHolds()) {
        // Nothing of dst is known to be the base yet: each tile is looked at once.
        dst.TakeBase(base, false);
        dst.SetOffBase();
    }
    constexpr int tw = kTileWidth, th = kTileHeight;
    const Rect dstBounds{0, 0, dst.width_, dst.height_},
        baseBounds{0, 0, base.width_, base.height_};
    Rect copied;
    // Copies what differs in `part`, which lies in one tile.
    auto copyPart = [&](Tile& tile, int ty, const Rect& part) {
        Rect differs = Differing(dst, src, part);
        if (differs.Empty()) return;
        CopyRows(dst, src, differs, 0, 0);
        tile.version = NextVersion();
        dst.rowVersions_[static_cast<std::size_t>(ty)] = tile.version;
        dst.contentVersion_ = tile.version;
        copied = copied.United(differs);
        dst.Changed(differs);
        if (parts) parts->push_back(differs);
    };
    const int firstRow = window.y / th, lastRow = (window.y + window.h - 1) / th;
    const int firstColumn = window.x / tw, lastColumn = (window.x + window.w - 1) / tw;
    // The tiles not on the base yet: compared whole, and on the base from then on
    // if the copy covered them or the rest of them is the base's already. Each
    // row's bits name them; a surface wider than the bits has the rest looked at.
    auto offBaseTile = [&](int tx, int ty) {
        Tile& tile = dst.TileAt(tx, ty);
        if (tile.onBase) return;
        Rect area = Rect{tx * tw, ty * th, tw, th}.Intersected(dstBounds);
        Rect part = area.Intersected(window);
        copyPart(tile, ty, part);
        if (Inside(area, baseBounds) &&
            (Inside(area, window) || SameAround(dst, base, area, part))) {
            tile.onBase = true;
            if (tx < kMaskedColumns)
                dst.rowOffBase_[static_cast<std::size_t>(ty)] &= ~(std::uint64_t{1} << tx);
        }
    };
    const int maskedLast = std::min(lastColumn, kMaskedColumns - 1);
    for (int ty = firstRow; ty <= lastRow; ++ty) {
        if (firstColumn <= maskedLast) {
            std::uint64_t off =
                dst.rowOffBase_[static_cast<std::size_t>(ty)] & ColumnMask(firstColumn, maskedLast);
            for (; off != 0; off &= off - 1)
                offBaseTile(std::countr_zero(off), ty);
        }
        for (int tx = std::max(firstColumn, kMaskedColumns); tx <= lastColumn; ++tx)
            offBaseTile(tx, ty);
    }
    // Elsewhere the two differ only where either has a spot: the spots of both,
    // gathered tile by tile, are looked at once in each tile, and not at all in a
    // tile that holds the source's tile already (another window of the frame
    // brought it). The tiles brought here whole hold it from now on, until either
    // changes. (The room is kept from one copy to the next; copies run on one thread.)
    const int columns = lastColumn - firstColumn + 1;
    static std::vector<Rect> gathered;
    static std::vector<int> touched;
    gathered.resize(
        std::max(gathered.size(), static_cast<std::size_t>(columns * (lastRow - firstRow + 1))));
    touched.clear();
    const std::vector<Rect>* lists[] = {&dst.spots_, &src.spots_};
    for (const std::vector<Rect>* spots : lists) {
        for (const Rect& spot : *spots) {
            Rect r = spot.Intersected(window);
            if (r.Empty()) continue;
            for (int ty = r.y / th; ty <= (r.y + r.h - 1) / th; ++ty) {
                for (int tx = r.x / tw; tx <= (r.x + r.w - 1) / tw; ++tx) {
                    int at = (ty - firstRow) * columns + (tx - firstColumn);
                    Rect& held = gathered[static_cast<std::size_t>(at)];
                    if (held.Empty()) touched.push_back(at);
                    held = held.United(r.Intersected({tx * tw, ty * th, tw, th}));
                }
            }
        }
    }
    for (int at : touched) {
        Rect& part = gathered[static_cast<std::size_t>(at)];
        int tx = firstColumn + at % columns, ty = firstRow + at / columns;
        Tile& tile = dst.TileAt(tx, ty);
        const Tile& from = src.TileAt(tx, ty);
        bool holds = tile.copyOf == &src && tile.sourceVersion == from.version &&
                     tile.copiedAt == tile.version;
        if (!holds) {
            copyPart(tile, ty, part);
            if (tile.onBase && Inside({tx * tw, ty * th, tw, th}, window)) {
                tile.copyOf = &src;
                tile.sourceVersion = from.version;
                tile.copiedAt = tile.version;
            }
        }
        part = {};
    }
    // In the window dst holds the source now: its spots there are the source's.
    std::vector<Rect>& kept = dst.spareSpots_;
    kept.clear();
    for (const Rect& spot : dst.spots_)
        Subtract(spot, window, kept);
    for (const Rect& spot : src.spots_)
        if (Rect r = spot.Intersected(window); !r.Empty()) kept.push_back(r);
    dst.spots_.swap(kept);
    if (dst.spots_.size() > kMaxSpots) CoalesceRects(dst.spots_, kMergedSpots);
    return copied;
}

void Surface::SetOffBase() {
    for (std::size_t ty = 0; ty < rowOffBase_.size(); ++ty) {
        rowOffBase_[ty] = ColumnMask(0, std::min(TileColumns(), kMaskedColumns) - 1);
        for (int tx = 0; tx < TileColumns(); ++tx)
            TileAt(tx, static_cast<int>(ty)).onBase = false;
    }
}

Rect CopyDiffering(Surface& dst, const Surface& src, const Rect& r, bool compare) {
    Rect clip =
        r.Intersected({0, 0, dst.width_, dst.height_}).Intersected({0, 0, src.width_, src.height_});
    if (clip.Empty() || &dst == &src) return {};
    if (src.owedFrom_) src.MakeOwedCopies();
    dst.BeforeWriting(clip);
    Rect differs = compare ? Differing(dst, src, clip) : clip;
    if (differs.Empty()) return {};
    CopyRows(dst, src, differs, 0, 0);
    dst.Changed(differs);
    dst.Written(differs);
    dst.Touched(differs);
    return differs;
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    if (x != sx || y != sy || &dst == &src) {
        CopyWindow(dst, x, y, w, h, src, sx, sy);
        return;
    }
    Rect window = Rect{x, y, w, h}
                      .Intersected({0, 0, dst.Width(), dst.Height()})
                      .Intersected({0, 0, src.Width(), src.Height()});
    if (!window.Empty()) dst.Owe(src, window);
}

Rect CopyWindow(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                std::vector<Rect>* parts) {
    // Clip the window against both surfaces, moving source and destination together.
    int left = std::max({0, -x, -sx});
    int top = std::max({0, -y, -sy});
    int right = std::min({w, dst.Width() - x, src.Width() - sx});
    int bottom = std::min({h, dst.Height() - y, src.Height() - sy});
    if (right <= left || bottom <= top) return {};
    Rect window{x + left, y + top, right - left, bottom - top};
    if (src.owedFrom_) src.MakeOwedCopies();
    dst.BeforeWriting(window);

    if (x != sx || y != sy || &dst == &src) {
        // Tiles only line up for a copy to the same place: copy it all.
        CopyRows(dst, src, {sx + left, sy + top, window.w, window.h}, x - sx, y - sy);
        dst.Touch(window);
        if (parts) parts->push_back(window);
        return window;
    }

    if (src.wholeOnBase_ && src.BaseHolds() && src.base_ != &dst)
        return Surface::CopyOnBase(dst, src, window, parts);
    return Surface::CopyTiles(dst, src, window, true, parts);
}

}  // namespace platform
