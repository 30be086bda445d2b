// The four music themes: the theme index, its file and the name the options
// dialog offers it by.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sound {

struct Theme {
    std::int16_t index;
    std::string_view file;
    std::string_view musicName;
};

std::span<const Theme> Themes();

// The theme of an index, or of a music name (exactly, letter case included); null
// when there is none.
const Theme* ThemeByIndex(std::int16_t index);
const Theme* ThemeByName(std::string_view musicName);

}  // namespace sound
