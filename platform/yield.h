// The yield: the only place where keys, clicks, timer ticks and paints reach the game.
#pragma once

#include <cstdint>

namespace platform {

// Delivers every pending event to its handler, then returns. A handler that opens
// a modal window returns only when that window closes, and so does this call.
void DoEvents();

// The same, for a caller that waits for a clock reading: when nothing is pending
// it may block until something arrives or the clock reaches the deadline, so a
// waiting game does not spin a processor.
void DoEventsUntil(std::int32_t deadline);

}  // namespace platform
