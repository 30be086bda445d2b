// Image lists: sprites with a mask colour.
#include "platform/image_list.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace platform {
namespace {

// One row of a sprite over a row of the surface, by its mask rather than by a
// branch on each pixel (the edge of a round sprite would mislead the branch
// predictor at every row), four pixels a word.
void DrawRow(std::uint16_t* row, const std::uint16_t* colour, const std::uint16_t* opaque, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        std::uint64_t under, over, shows;
        std::memcpy(&under, row + x, sizeof under);
        std::memcpy(&over, colour + x, sizeof over);
        std::memcpy(&shows, opaque + x, sizeof shows);
        under = (under & ~shows) | over;
        std::memcpy(row + x, &under, sizeof under);
    }
    for (; x < n; ++x)
        row[x] = static_cast<std::uint16_t>((row[x] & ~opaque[x]) | colour[x]);
}

}  // namespace

ImageList::ImageList(int width, int height, std::uint32_t maskColour)
    : width_(width), height_(height), mask_(maskColour) {}

void ImageList::Add(const Picture& picture) {
    Image image;
    image.colour.resize(static_cast<std::size_t>(width_ * height_));
    image.opaque.resize(image.colour.size());
    // Centre the picture on the list's image: a 20 x 20 ball on a 16 x 16 list
    // keeps its middle 16 x 16.
    int offsetX = (picture.width - width_) / 2, offsetY = (picture.height - height_) / 2;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int px = x + offsetX, py = y + offsetY;
            bool inside = px >= 0 && py >= 0 && px < picture.width && py < picture.height;
            std::uint32_t rgb = inside ? picture.At(px, py) : mask_;
            std::size_t i = static_cast<std::size_t>(y * width_ + x);
            image.opaque[i] = rgb != mask_ ? 0xFFFF : 0;
            // Dithered by the pixel's place in its own picture, as every picture is.
            image.colour[i] = ToHighColorAt(rgb, px, py) & image.opaque[i];
        }
    }
    images_.push_back(std::move(image));
}

bool ImageList::Draw(int index, Surface& dst, float xTwips, float yTwips) const {
    if (index < 1 || index > Count()) return false;
    // A twip position that is not a whole pixel goes to the nearest pixel.
    float px = std::nearbyint(xTwips / static_cast<float>(kTwipsPerPixel));
    float py = std::nearbyint(yTwips / static_cast<float>(kTwipsPerPixel));
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (!(std::fabs(px) < kLimit && std::fabs(py) < kLimit)) return false;
    int left = static_cast<int>(px), top = static_cast<int>(py);

    const Image& image = images_[static_cast<std::size_t>(index - 1)];
    Rect drawn = Rect{left, top, width_, height_}.Intersected({0, 0, dst.Width(), dst.Height()});
    if (drawn.Empty()) return true;
    std::uint16_t* row = dst.DrawOver(drawn);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y, row += dst.Width()) {
        std::size_t at = static_cast<std::size_t>((y - top) * width_ + (drawn.x - left));
        DrawRow(row + drawn.x, &image.colour[at], &image.opaque[at], drawn.w);
    }
    return true;
}

}  // namespace platform
