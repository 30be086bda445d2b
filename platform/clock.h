// The millisecond clock that paces the frames.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since some fixed moment, as a signed 32-bit count that wraps.
std::int32_t TimeGetTime();

// Wrap-safe pacing: the deadline a period after a reading, and whether a reading
// still lies before it. Both keep working when the count passes the top of the
// signed 32-bit range, as long as the two readings are less than 2^31 ms apart.
constexpr std::int32_t DeadlineAfter(std::int32_t reading, std::int32_t period) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reading) +
                                     static_cast<std::uint32_t>(period));
}

constexpr bool IsBefore(std::int32_t reading, std::int32_t deadline) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reading) -
                                     static_cast<std::uint32_t>(deadline)) < 0;
}

}  // namespace platform
