// Catching: a ball that sinks below the catch line comes to rest in a hand.
#pragma once

#include <cstdint>

namespace engine {

// The catch test for the ball in slot k, right after its flight step. Returns
// true when it ended the performance (the holding limit), so the pass stops.
bool CatchTest(std::int16_t k);

}  // namespace engine
