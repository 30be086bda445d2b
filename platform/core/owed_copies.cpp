// Copies owed: a window copy to the same place noted, and made once, later.
//
// A frame of the stage copies a 200 x 200 window around each sprite from the
// buffer it composes on to the stage's image; ten balls close together make a
// dozen windows over the same few hundred changed pixels. Made at once, each copy
// looks at every sprite's spots again. Owed, the frame's copies are made in one
// pass: each pixel takes the source as it was at the last copy that covered it,
// which is the source as it is now unless the source changed there since. Where
// the source is about to change (the next sprite drawn), the source's pixels that
// are owed there are saved and a hole noted; the window copied around the sprite
// next covers the hole, and the saved pixels are forgotten. Every pixel comes out
// as copies made at once would leave it.
#include <algorithm>

#include "platform/core/surface_parts.h"
#include "platform/refresh.h"
#include "platform/surface.h"

namespace platform {

using namespace parts;

namespace {

// Beyond these many windows and holes, or these many pixels saved for holes, a
// surface makes what it owes; a frame notes a dozen windows and no hole.
constexpr std::size_t kMaxOwed = 64;
constexpr std::size_t kMaxSavedPixels = std::size_t{1} << 16;

// Room kept from one use to the next (surfaces are used on one thread), and
// never given back: a surface held until the program ends may still make its
// copies as it goes, after the function statics have gone.
struct Room {
    std::vector<Rect> left, next;  // the pieces of a rectangle being taken apart
    std::vector<Rect> gathered;    // per tile, the owed parts of the spots in it
    std::vector<int> touched;      // the tiles that hold some
};

Room& TheRoom() {
    static Room& room = *new Room;
    return room;
}

}  // namespace

template <typename OwedPiece, typename OtherPiece>
void Surface::SplitByOwed(std::span<const Owed> owed, const Rect& r, OwedPiece owedPiece,
                          OtherPiece otherPiece) const {
    if (r.Empty()) return;
    std::vector<Rect>& left = TheRoom().left;
    std::vector<Rect>& next = TheRoom().next;
    left.clear();
    left.push_back(r);
    // The latest window or hole over a pixel decides it.
    for (auto it = owed.rbegin(); it != owed.rend() && !left.empty(); ++it) {
        next.clear();
        for (const Rect& piece : left) {
            Rect in = piece.Intersected(it->area);
            if (in.Empty()) {
                next.push_back(piece);
                continue;
            }
            if (it->window) {
                owedPiece(in);
            } else {
                otherPiece(in);
            }
            Subtract(piece, it->area, next);
        }
        left.swap(next);
    }
    for (const Rect& piece : left)
        otherPiece(piece);
}

void Surface::Owe(const Surface& src, const Rect& window) {
    if (owedFrom_ && owedFrom_ != &src) MakeOwedCopies();
    // The source is read as it stands, and owed to one surface at a time.
    if (src.owedFrom_) src.MakeOwedCopies();
    if (src.debtor_ && src.debtor_ != this) src.debtor_->MakeOwedCopies();
    // This surface changes in the window: what a surface owes from it there is
    // saved, from its pixels as they stand.
    if (debtor_) {
        if (owedFrom_) MakeOwedCopies();
        debtor_->SaveOwedIn(window);
    }
    if (owed_.size() >= kMaxOwed) MakeOwedCopies();
    owedFrom_ = &src;
    src.debtor_ = this;
    // A window or hole inside the new window decides nothing any more: the hole
    // of a sprite drawn goes as the window around it is copied.
    std::erase_if(owed_, [&](const Owed& entry) { return Inside(entry.area, window); });
    owed_.push_back({window, true});
}

void Surface::BeforeWriting(const Rect& r) {
    if (owedFrom_) MakeOwedCopies();
    if (!debtor_) return;
    if (Inside({0, 0, width_, height_}, r)) {
        debtor_->MakeOwedCopies();
    } else {
        debtor_->SaveOwedIn(r);
    }
}

void Surface::SaveOwedIn(const Rect& r) {
    // Holes never overlap: where the source changes again before a window covers
    // the last change, the copies are made instead.
    for (const Owed& entry : owed_) {
        if (!entry.window && !entry.area.Intersected(r).Empty()) {
            MakeOwedCopies();
            return;
        }
    }
    const Surface& src = *owedFrom_;
    Owed hole{r, false, static_cast<std::uint32_t>(saved_.size()), 0};
    SplitByOwed(
        owed_, r,
        [&](const Rect& piece) {
            saved_.push_back({piece, savedPixels_.size()});
            for (int y = piece.y; y < piece.y + piece.h; ++y) {
                const std::uint16_t* row = SurfaceRows::Of(src, y) + piece.x;
                savedPixels_.insert(savedPixels_.end(), row, row + piece.w);
            }
        },
        [](const Rect&) {});
    hole.savedCount = static_cast<std::uint32_t>(saved_.size()) - hole.firstSaved;
    if (hole.savedCount == 0) return;
    owed_.push_back(hole);
    if (owed_.size() > kMaxOwed || savedPixels_.size() > kMaxSavedPixels) MakeOwedCopies();
}

void Surface::MakeOwedCopies(bool plain) const {
    if (!owedFrom_) return;
    // Making the copies changes the pixels, not the picture they stand for.
    auto& self = const_cast<Surface&>(*this);
    const Surface& src = *owedFrom_;
    owedFrom_ = nullptr;
    src.debtor_ = nullptr;
    std::vector<Owed>& owed = spareOwed_;
    owed.swap(owed_);
    if (!plain && src.wholeOnBase_ && src.BaseHolds() && src.base_ != this) {
        self.MakeOwedOnBase(src, owed);
    } else {
        for (const Owed& entry : owed) {
            if (!entry.window) continue;
            SplitByOwed(
                owed, entry.area,
                [&](const Rect& piece) { CopyTiles(self, src, piece, true, nullptr); },
                [](const Rect&) {});
        }
    }
    self.MakeSaved(owed);
    owed.clear();
    saved_.clear();
    savedPixels_.clear();
}

void Surface::MakeSaved(std::span<const Owed> owed) {
    for (std::size_t i = 0; i < owed.size(); ++i) {
        const Owed& hole = owed[i];
        if (hole.window) continue;
        // Where nothing later decides, the pixels are the source's as saved.
        for (std::uint32_t k = hole.firstSaved; k < hole.firstSaved + hole.savedCount; ++k) {
            const Saved& saved = saved_[k];
            auto restore = [&](const Rect& part) {
                Rect differs;
                for (int y = part.y; y < part.y + part.h; ++y) {
                    std::uint16_t* row = SurfaceRows::Of(*this, y) + part.x;
                    const std::uint16_t* from =
                        &savedPixels_[saved.at +
                                      static_cast<std::size_t>((y - saved.piece.y) * saved.piece.w +
                                                               (part.x - saved.piece.x))];
                    int first = FirstDiffering(row, from, part.w);
                    if (first == part.w) continue;
                    int last = LastDiffering(row, from, part.w, first);
                    std::memcpy(row + first, from + first,
                                static_cast<std::size_t>(last - first + 1) * sizeof *row);
                    differs = differs.United({part.x + first, y, last - first + 1, 1});
                }
                if (differs.Empty()) return;
                Changed(differs);
                Written(differs);
                Touched(differs);
            };
            SplitByOwed(
                owed.subspan(i + 1), saved.piece, [](const Rect&) {}, restore);
        }
    }
}

void Surface::MakeOwedOnBase(const Surface& src, std::span<const Owed> owed) {
    const Surface& base = *src.base_;
    // Nothing of this surface is known to be the base yet: each tile is looked at
    // whole where it is owed, and is on the base from then on, with a spot where
    // the rest of it differs from the base.
    if (base_ != &base || !BaseHolds()) {
        TakeBase(base, false);
        SetOffBase();
    }
    constexpr int tw = kTileWidth, th = kTileHeight;
    auto copy = [&](const Rect& piece) { CopyOwedPart(src, piece); };
    auto nothing = [](const Rect&) {};
    // Without holes, a rectangle inside any window is owed whole: the common case,
    // told without taking it apart.
    const bool holes = std::ranges::any_of(owed, [](const Owed& entry) { return !entry.window; });
    auto split = [&](const Rect& r, auto owedPiece, auto otherPiece) {
        if (!holes && std::ranges::any_of(owed, [&](const Owed& e) { return Inside(r, e.area); })) {
            owedPiece(r);
        } else {
            SplitByOwed(owed, r, owedPiece, otherPiece);
        }
    };
    if (!wholeOnBase_) {
        const Rect bounds{0, 0, width_, height_}, baseBounds{0, 0, base.width_, base.height_};
        const int columns = std::min(TileColumns(), kMaskedColumns);
        for (const Owed& entry : owed) {
            if (!entry.window) continue;
            const Rect& w = entry.area;
            const int first = w.x / tw, last = std::min((w.x + w.w - 1) / tw, columns - 1);
            for (int ty = w.y / th; ty <= (w.y + w.h - 1) / th && first <= last; ++ty) {
                std::uint64_t& offRow = rowOffBase_[static_cast<std::size_t>(ty)];
                for (std::uint64_t off = offRow & ColumnMask(first, last); off != 0;
                     off &= off - 1) {
                    const int tx = std::countr_zero(off);
                    // Owed windows lie inside the source, which is the base's size:
                    // a tile across the base's edge is on the base inside it.
                    const Rect area =
                        Rect{tx * tw, ty * th, tw, th}.Intersected(bounds).Intersected(baseBounds);
                    SplitByOwed(owed, area, copy, [&](const Rect& piece) {
                        if (Rect differs = Differing(*this, base, piece); !differs.Empty())
                            spots_.push_back(differs);
                    });
                    TileAt(tx, ty).onBase = true;
                    offRow &= ~(std::uint64_t{1} << tx);
                }
            }
        }
        // Tiles beyond the bits' reach stay off the base: their owed parts are
        // looked at whole.
        if (TileColumns() > kMaskedColumns) {
            for (const Owed& entry : owed) {
                if (!entry.window) continue;
                Rect beyond = entry.area.Intersected({kMaskedColumns * tw, 0, width_, height_});
                SplitByOwed(owed, beyond, copy, nothing);
            }
        }
    }
    // Elsewhere the two differ only where either has a spot. The owed parts of the
    // spots are gathered tile by tile and each tile's are looked at once: an old
    // and a new place of a sprite overlap, and a sprite that stayed has a spot in
    // both.
    std::vector<Rect>& gathered = TheRoom().gathered;
    std::vector<int>& touched = TheRoom().touched;
    gathered.resize(std::max(gathered.size(), tiles_.size()));
    touched.clear();
    const int columns = TileColumns();
    auto gather = [&](const Rect& piece) {
        for (int ty = piece.y / th; ty <= (piece.y + piece.h - 1) / th; ++ty) {
            for (int tx = piece.x / tw; tx <= (piece.x + piece.w - 1) / tw; ++tx) {
                int at = ty * columns + tx;
                Rect& held = gathered[static_cast<std::size_t>(at)];
                if (held.Empty()) touched.push_back(at);
                held = held.United(piece.Intersected({tx * tw, ty * th, tw, th}));
            }
        }
    };
    // Where it was owed this surface holds the source now, and its spots there are
    // the source's.
    std::vector<Rect>& kept = spareSpots_;
    kept.clear();
    auto keep = [&](const Rect& piece) { kept.push_back(piece); };
    for (const Rect& spot : spots_)
        split(spot, gather, keep);
    for (const Rect& spot : src.spots_) {
        split(
            spot,
            [&](const Rect& piece) {
                gather(piece);
                keep(piece);
            },
            nothing);
    }
    // A tile's gathered rectangle may take in pixels no window decides: only the
    // owed ones are copied.
    for (int at : touched) {
        Rect& held = gathered[static_cast<std::size_t>(at)];
        split(held, copy, nothing);
        held = {};
    }
    spots_.swap(kept);
    if (spots_.size() > kMaxSpots) CoalesceRects(spots_, kMergedSpots);
}

void Surface::CopyOwedPart(const Surface& src, const Rect& part) {
    Rect differs = Differing(*this, src, part);
    if (differs.Empty()) return;
    CopyRows(*this, src, differs, 0, 0);
    Changed(differs);
    contentVersion_ = NextVersion();
    Touched(differs);
}

}  // namespace platform
