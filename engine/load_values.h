// The values the stage window's load gives the performance, some of which the
// game later sets back to.
#pragma once

#include <cstdint>

namespace engine {

constexpr float kStartXDelta = -0.7f;  // the throw speeds at load and after exhaustion
constexpr float kStartYDelta = -6.6f;
constexpr std::int16_t kStartSleepSpeed = 15;
constexpr float kGravity = -0.1f;      // Switch: taken from YDelta every step
constexpr float kLoadLimbo = 1.0001f;  // the fatigue factor at the load
constexpr float kLoadSw = -0.1f;       // Sw, which nothing reads

}  // namespace engine
