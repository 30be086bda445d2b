/*
 * Each Timer2 tick spends one grace tick; when none are left, the limit is armed and Timer2 stops.
 */
#include "engine/grace.h"

#include "engine/performance.h"

namespace engine {

void Timer2Tick() {
    StageWindow& form = Form1();
    form.GraceTicks = static_cast<std::int16_t>(form.GraceTicks - 1);
    if (form.GraceTicks < 1) {
        form.LimitArmed = true;
        form.Timer2.SetEnabled(false);
    }
}

}  // namespace engine
