// Single-precision arithmetic as the game stores it: each result rounded to a
// single, and a result that overflows is not stored at all.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// Stores `value` unless it overflowed; returns whether it did.
inline bool StoreSingle(float& target, float value) {
    if (!std::isfinite(value)) return false;
    target = value;
    return true;
}

// Rounds to the nearest whole number, a value exactly halfway going to the even
// neighbour (165.5 -> 166, 166.5 -> 166); nothing if it leaves the 32-bit range.
inline std::optional<std::int32_t> RoundHalfEven(float value) {
    float rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f)) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

// A 16-bit product, or nothing when it leaves the 16-bit range.
inline std::optional<std::int16_t> Times16(std::int16_t a, std::int16_t b) {
    std::int32_t product = std::int32_t{a} * std::int32_t{b};
    if (product < std::numeric_limits<std::int16_t>::min() ||
        product > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(product);
}

}  // namespace engine
