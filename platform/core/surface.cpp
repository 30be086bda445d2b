// Persistent High Color images and the window copy.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Past this many separate drawings a restore copies the whole picture instead.
constexpr std::size_t kMaxTrackedDrawings = 48;

std::uint64_t NextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Rect Rect::United(const Rect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    int left = std::min(x, o.x), top = std::min(y, o.y);
    int right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
    return {left, top, right - left, bottom - top};
}

Rect Rect::Intersected(const Rect& o) const {
    int left = std::max(x, o.x), top = std::max(y, o.y);
    int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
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
      changed_{0, 0, width, height},
      version_(NextVersion()) {}

void Surface::SetPicture(const Picture& picture) {
    std::fill(pixels_.begin(), pixels_.end(), back_);
    int w = std::min(width_, picture.width), h = std::min(height_, picture.height);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* row = Row(y);
        for (int x = 0; x < w; ++x) row[x] = ToHighColor(picture.At(x, y));
    }
    source_ = nullptr;
    drawnSincePicture_.clear();
    drawnEverywhere_ = true;
    changed_ = {0, 0, width_, height_};
    version_ = NextVersion();
}

void Surface::SetPicture(const Surface& picture) {
    bool cheap = source_ == &picture && sourceVersion_ == picture.version_ && !drawnEverywhere_;
    if (cheap) {
        // Only what was drawn since the last reset differs from the picture.
        Rect bounds{0, 0, width_, height_};
        for (const Rect& r : drawnSincePicture_) {
            Rect clip = r.Intersected(bounds);
            if (clip.Empty()) continue;
            Fill(clip);  // where the picture does not reach, the back colour shows
            CopyWindow(*this, clip.x, clip.y, clip.w, clip.h, picture, clip.x, clip.y);
            changed_ = changed_.United(clip);
        }
        version_ = NextVersion();
    } else {
        CopyAll(picture);
    }
    source_ = &picture;
    sourceVersion_ = picture.version_;
    drawnSincePicture_.clear();
    drawnEverywhere_ = false;
}

void Surface::Fill(const Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(Row(y) + r.x, r.w, back_);
}

void Surface::CopyAll(const Surface& picture) {
    std::fill(pixels_.begin(), pixels_.end(), back_);
    int w = std::min(width_, picture.width_), h = std::min(height_, picture.height_);
    for (int y = 0; y < h; ++y) {
        std::memcpy(Row(y), picture.Row(y), static_cast<std::size_t>(w) * sizeof(std::uint16_t));
    }
    changed_ = {0, 0, width_, height_};
    version_ = NextVersion();
}

void Surface::Touch(const Rect& r) {
    changed_ = changed_.United(r);
    version_ = NextVersion();
    if (drawnEverywhere_) return;
    if (drawnSincePicture_.size() >= kMaxTrackedDrawings) {
        drawnEverywhere_ = true;
        drawnSincePicture_.clear();
    } else {
        drawnSincePicture_.push_back(r);
    }
}

Rect Surface::TakeChanged() {
    Rect r = changed_.Intersected({0, 0, width_, height_});
    changed_ = {};
    return r;
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    Rect copied = CopyWindow(dst, x, y, w, h, src, sx, sy);
    if (!copied.Empty()) dst.Touch(copied);
}

Rect CopyWindow(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    // Clip the window against both surfaces, moving source and destination together.
    int left = std::max({0, -x, -sx});
    int top = std::max({0, -y, -sy});
    int right = std::min({w, dst.Width() - x, src.Width() - sx});
    int bottom = std::min({h, dst.Height() - y, src.Height() - sy});
    if (right <= left || bottom <= top) return {};
    std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint16_t);
    for (int row = top; row < bottom; ++row) {
        std::memmove(dst.Row(y + row) + x + left, src.Row(sy + row) + sx + left, bytes);
    }
    return {x + left, y + top, right - left, bottom - top};
}

}  // namespace platform
