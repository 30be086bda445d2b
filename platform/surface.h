// Persistent High Color images: what a window or a picture box keeps drawn, and the
// plain copy between them. The game draws in 16-bit RGB565.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace platform {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    Rect United(const Rect& o) const;
    Rect Intersected(const Rect& o) const;
};

std::uint16_t ToHighColor(std::uint32_t rgb);
std::uint32_t FromHighColor(std::uint16_t pixel);

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t backColour = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint16_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    const std::uint16_t* Row(int y) const { return &pixels_[Index(0, y)]; }
    std::uint16_t* Row(int y) { return &pixels_[Index(0, y)]; }

    // The persistent image becomes the picture, drawn at the top-left corner over
    // the back colour; everything drawn before is gone.
    void SetPicture(const Picture& picture);
    void SetPicture(const Surface& picture);

    // Marks a rectangle as drawn into, for the cheap restore of SetPicture and for
    // the refresh; callers that write through Row() report their writes here.
    void Touch(const Rect& r);
    // The union of all that changed since the last call: what a refresh must show.
    Rect TakeChanged();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    void CopyAll(const Surface& picture);
    void Fill(const Rect& r);

    int width_ = 0;
    int height_ = 0;
    std::uint16_t back_ = 0;
    std::vector<std::uint16_t> pixels_;
    Rect changed_;
    // What was drawn since the picture was last set from `source_`: setting it again
    // from the same source only restores these rectangles.
    const Surface* source_ = nullptr;
    std::uint64_t sourceVersion_ = 0;
    std::uint64_t version_ = 0;
    std::vector<Rect> drawnSincePicture_;
    bool drawnEverywhere_ = true;
};

// GDI-style plain copy of a w x h window from src at (sx, sy) to dst at (x, y).
// The parts that lie outside either surface are left out.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// The copy alone, without marking the destination as drawn into; returns the
// rectangle of the destination it wrote.
Rect CopyWindow(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

}  // namespace platform
