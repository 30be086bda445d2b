// Catching: a ball that sinks below the catch line comes to rest in a hand.
#pragma once

#include <cstdint>

namespace engine {

constexpr float kCatchLine = 230.0f;   // a ball below it after its step is caught
constexpr float kHandDivide = 220.0f;  // caught at x 220 or more: the right hand

// The catch test for the ball in slot k, right after its flight step. Returns
// true when it ended the performance (the holding limit), so the pass stops.
bool CatchTest(std::int16_t k);

}  // namespace engine
