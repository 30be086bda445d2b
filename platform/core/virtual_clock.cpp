/*
 * Ticks due timers at the virtual reading, keyed by its yield count.
 */
#include "platform/core/virtual_clock.h"

#include "platform/timer.h"

namespace platform {

void VirtualClock::DeliverTimers() const {
    TimerQueue::DeliverDue(Now(), yields_);
}

}  // namespace platform
