// Image lists: sprites of one size with a mask colour, drawn at twip positions.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture.h"
#include "platform/surface.h"

namespace platform {

constexpr int kTwipsPerPixel = 15;

class ImageList {
  public:
    ImageList() = default;
    ImageList(int width, int height, std::uint32_t maskColour);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Adds a picture at the list's image size: a larger picture is cut to its
    // centre, a smaller one padded with the mask colour. The mask is taken from the
    // picture's own 24-bit pixels, before the High Color conversion; that is
    // dithered by each pixel's place in the picture, as a surface's picture is.
    void Add(const Picture& picture);

    // Draws image `index` (counted from 1) with its top-left corner at the given
    // position in twips, leaving out the mask colour. Returns false, drawing
    // nothing, for an index the list does not hold or a position out of range.
    bool Draw(int index, Surface& dst, float xTwips, float yTwips) const;

  private:
    struct Image {
        std::vector<std::uint16_t> colour;  // 0 where the mask colour is
        std::vector<std::uint16_t> opaque;  // all ones where the picture shows, else 0
    };
    int width_ = 0;
    int height_ = 0;
    std::uint32_t mask_ = kPureBlue;
    std::vector<Image> images_;
};

}  // namespace platform
