/*
 * Keeps the four themes in one fixed table and answers lookups by scanning it in order, returning
 * a pointer into that table (valid for the whole run) or null.
 */
#include "sound/themes.h"

#include <array>

namespace sound {
namespace {

constexpr std::array kThemes = {
    Theme{1, "\\theme1.wav", "Trials"},
    Theme{2, "\\theme2.wav", "Triumph"},
    Theme{3, "\\theme3.wav", "Showtime"},
    Theme{4, "\\theme4.wav", "Tribal"},
};

}  // namespace

std::span<const Theme> Themes() {
    return kThemes;
}

// Index 0, which ThemeIndex holds before the stage loads, finds no theme and gives null.
const Theme* ThemeByIndex(std::int16_t index) {
    for (const Theme& theme : kThemes)
        if (theme.index == index) return &theme;
    return nullptr;
}

const Theme* ThemeByName(std::string_view musicName) {
    for (const Theme& theme : kThemes)
        if (theme.musicName == musicName) return &theme;
    return nullptr;
}

}  // namespace sound
