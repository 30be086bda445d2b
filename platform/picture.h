// A fixed 24-bit picture, as the artwork provides it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Pixels are 0xRRGGBB, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

// The mask colour of the sprite lists.
constexpr std::uint32_t kPureBlue = Rgb(0, 0, 255);

}  // namespace platform
