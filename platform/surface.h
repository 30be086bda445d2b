// Persistent High Color images: what a window or a picture box keeps drawn, and the
// plain copy between them. The game draws in 16-bit RGB565.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture.h"

namespace platform {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    Rect United(const Rect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        int left = std::min(x, o.x), top = std::min(y, o.y);
        int right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
        return {left, top, right - left, bottom - top};
    }
    Rect Intersected(const Rect& o) const {
        int left = std::max(x, o.x), top = std::max(y, o.y);
        int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
        if (right <= left || bottom <= top) return {};
        return {left, top, right - left, bottom - top};
    }
};

// A colour's High Color pixel, each channel cut to its top bits: a solid colour.
std::uint16_t ToHighColor(std::uint32_t rgb);
std::uint32_t FromHighColor(std::uint16_t pixel);

// A picture's pixel at (x, y) of its picture in High Color, ordered-dithered: each
// channel goes to the shown level below or above it, in proportion to where it lies
// between them, so a soft gradient keeps its shades instead of falling into bands.
// The pattern repeats every kDitherSize pixels both ways: a sprite drawn at a corner
// that is a multiple of it matches the picture it was cut from pixel for pixel.
// Colours that High Color shows exactly stay exact (the mask colour among them), and
// no other colour ever becomes the mask colour.
inline constexpr int kDitherSize = 4;
std::uint16_t ToHighColorAt(std::uint32_t rgb, int x, int y);

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t backColour = 0);
    ~Surface();
    // A surface is known by its address to the surfaces it copies with.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint16_t At(int x, int y) const {
        if (owedFrom_) MakeOwedCopies();
        return pixels_[Index(x, y)];
    }
    const std::uint16_t* Row(int y) const {
        if (owedFrom_) MakeOwedCopies();
        return &pixels_[Index(0, y)];
    }
    // For writing pixels directly; the writer reports what it wrote with Touch.
    std::uint16_t* Row(int y) {
        BeforeWriting({0, 0, width_, height_});
        return &pixels_[Index(0, y)];
    }
    // For drawing over `r`, which lies inside the surface: marks it written, as
    // Touch does, and returns row r.y; each next row lies Width() pixels on.
    std::uint16_t* DrawOver(const Rect& r);

    // The persistent image becomes the picture, drawn at the top-left corner over
    // the back colour, dithered by each pixel's place; everything drawn before is gone.
    void SetPicture(const Picture& picture);
    void SetPicture(const Surface& picture);

    // Marks a rectangle as written by a direct drawing.
    void Touch(const Rect& r);
    // The union of all that was drawn or copied differently since the last call:
    // what a refresh must look at.
    Rect TakeChanged();
    // The same as a few rectangles, each drawn or copied differently, into `parts`
    // (its room kept); their union is what TakeChanged would have returned.
    void TakeChanged(std::vector<Rect>& parts);

    // The size of the tiles the image is kept in.
    static constexpr int kTileWidth = 32, kTileHeight = 8;

  private:
    friend struct SurfaceRows;
    friend void BitBlt(Surface&, int, int, int, int, const Surface&, int, int);
    friend Rect CopyWindow(Surface&, int, int, int, int, const Surface&, int, int,
                           std::vector<Rect>*);
    friend Rect CopyDiffering(Surface&, const Surface&, const Rect&, bool);

    // The image is kept in tiles that know whether they still hold what a copy
    // brought from a source's tile, so a copy skips what is already the same: most
    // of each 200 x 200 window of the stage is backdrop that is there already.
    struct Tile {
        std::uint64_t version = 0;        // changes with every write
        const Surface* copyOf = nullptr;  // the source the whole tile was copied from,
        std::uint64_t sourceVersion = 0;  // at this version of the source's tile,
        std::uint64_t copiedAt = 0;       // when the tile itself had this version
        bool onBase = false;              // holds the base's tile but for the spots
    };
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    int TileColumns() const { return (width_ + kTileWidth - 1) / kTileWidth; }
    Tile& TileAt(int tx, int ty) {
        return tiles_[static_cast<std::size_t>(ty * TileColumns() + tx)];
    }
    const Tile& TileAt(int tx, int ty) const {
        return tiles_[static_cast<std::size_t>(ty * TileColumns() + tx)];
    }
    void Fill(const Rect& r);
    // Copies `window` (inside both) from src to the same place in dst, tile by tile,
    // leaving out the tiles that hold the source's already; with `compare`, also
    // the pixels that are the same already.
    static Rect CopyTiles(Surface& dst, const Surface& src, const Rect& window, bool compare,
                          std::vector<Rect>* parts);
    // The same copy when both are their base but for their spots, and the source
    // wholly: only the spots and the tiles not yet on the base are looked at.
    static Rect CopyOnBase(Surface& dst, const Surface& src, const Rect& window,
                           std::vector<Rect>* parts);
    // Whether the base is still as it was when this surface took it.
    bool BaseHolds() const { return base_ && baseVersion_ == base_->contentVersion_; }
    // Takes `base` as the surface this one holds but for its spots: in the tiles
    // inside it, or all of them with `whole` (the two the same size).
    void TakeBase(const Surface& base, bool whole);
    // No tile is known to be on the base: each is looked at when first copied to.
    void SetOffBase();
    // Something was written in `r`: a spot where the base may not show.
    void Written(const Rect& r);
    // Records a rectangle as changed for a refresh.
    void Changed(const Rect& r);
    // A new version for the tiles under `r`, which was written.
    void Touched(const Rect& r);

    int width_ = 0;
    int height_ = 0;
    std::uint16_t back_ = 0;
    std::vector<std::uint16_t> pixels_;
    std::vector<Tile> tiles_;
    // Per row of tiles: the latest version any of its tiles has had, and the
    // columns known to hold a source's tiles as of that version of the row and of
    // the source's row, so that a copy passes over a row where nothing changed
    // without looking at each tile.
    struct RowCopy {
        const Surface* copyOf = nullptr;
        std::uint64_t sourceVersion = 0, copiedAt = 0;
        int first = 0, last = -1;
    };
    std::vector<std::uint64_t> rowVersions_;
    std::vector<RowCopy> rowCopies_;
    // Per row of tiles: a bit for each of its first 64 tiles that is not on the
    // base, so that a copy looks at those alone.
    std::vector<std::uint64_t> rowOffBase_;
    Rect changed_;
    std::vector<Rect> changedParts_;  // empty once they were too many: changed_ stands
    bool changedWhole_ = false;

    // The stage's surfaces mostly hold one backdrop with a few sprites on it: each
    // knows that base, and the spots where it may differ from it, so a copy
    // between two of them looks at the spots only, not at the whole window.
    std::uint64_t contentVersion_ = 0;  // changes with every write
    const Surface* base_ = nullptr;
    std::uint64_t baseVersion_ = 0;  // the base's content version when it was taken
    bool wholeOnBase_ = false;       // every tile is on the base
    std::vector<Rect> spots_;
    std::vector<Rect> spareSpots_;  // room for the next list of spots

    // Copies owed: a frame copies a window around each sprite from the buffer it
    // composes on, and the windows overlap, so a plain copy to the same place is
    // noted rather than made, and made once, when the surface is next looked at or
    // changed otherwise. Each pixel shows the source as it was at the last copy
    // that covered it: a window noted, or a hole where the source was about to
    // change, with the source's pixels that were owed there saved.
    struct Owed {
        Rect area;
        bool window;                                   // a window noted; else a hole
        std::uint32_t firstSaved = 0, savedCount = 0;  // a hole's saved pieces
    };
    struct Saved {
        Rect piece;
        std::size_t at;  // its first pixel in savedPixels_, row after row
    };
    void Owe(const Surface& src, const Rect& window);
    // Makes every copy owed (the picture the surface stands for stays the same);
    // `plain` leaves the source's base out of it, for a source on its way out.
    void MakeOwedCopies(bool plain = false) const;
    // The source is about to change in `r`: what is owed there is saved.
    void SaveOwedIn(const Rect& r);
    // Before `r` of this surface is written: what it owes is made, and what a
    // surface owes from it there is saved.
    void BeforeWriting(const Rect& r);
    void MakeOwedOnBase(const Surface& src, std::span<const Owed> owed);
    void MakeSaved(std::span<const Owed> owed);
    // Copies what differs inside `part` from src; the spots are the caller's.
    void CopyOwedPart(const Surface& src, const Rect& part);
    // Marks `r`, inside the surface, as written.
    void Marked(const Rect& r);
    // Calls `owedPiece` with each piece of `r` that a window decides and
    // `otherPiece` with each that none does (a hole, or nothing owed): pieces that
    // do not overlap and together make `r`.
    template <typename OwedPiece, typename OtherPiece>
    void SplitByOwed(std::span<const Owed> owed, const Rect& r, OwedPiece owedPiece,
                     OtherPiece otherPiece) const;

    mutable const Surface* owedFrom_ = nullptr;
    mutable std::vector<Owed> owed_;
    mutable std::vector<Owed> spareOwed_;  // room for the next list
    mutable std::vector<Saved> saved_;
    mutable std::vector<std::uint16_t> savedPixels_;
    mutable Surface* debtor_ = nullptr;  // the surface owing copies from this one
};

// GDI-style plain copy of a w x h window from src at (sx, sy) to dst at (x, y).
// The parts that lie outside either surface are left out. A copy to the same
// place may be owed: made when either surface is next looked at or written, with
// the same pixels as a copy made at once.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// The same copy, telling which parts of the destination it really changed (the
// rest already held the same pixels): their bounding rectangle, and each part if
// `parts` is given. A copy to the same place goes tile by tile, and each part is
// the bounding rectangle of the pixels that differed in one tile.
Rect CopyWindow(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                std::vector<Rect>* parts = nullptr);

// Copies what differs inside `r` from src to the same place in dst, looking at
// `r` alone, not at the tiles around it: for a few small rectangles. Returns the
// bounding rectangle of what differed. Without `compare`, copies all of `r`
// without a look, and returns it.
Rect CopyDiffering(Surface& dst, const Surface& src, const Rect& r, bool compare = true);

}  // namespace platform
