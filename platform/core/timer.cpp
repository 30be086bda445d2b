// Timer controls and their queue. The backends decide when a yield happens; the
// rule for which timer ticks in it lives here, so both backends keep it alike.
#include "platform/timer.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/observer.h"

namespace platform {
namespace {

// Never destroyed: timers that live in other static objects may leave it at exit.
std::vector<Timer*>& LiveTimers() {
    static auto* timers = new std::vector<Timer*>;
    return *timers;
}

}  // namespace

Timer::Timer(std::string name, std::int32_t interval, std::function<void()> tick)
    : name_(std::move(name)), interval_(interval), tick_(std::move(tick)) {
    LiveTimers().push_back(this);
}

Timer::~Timer() {
    std::erase(LiveTimers(), this);
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) due_ = DeadlineAfter(TimeGetTime(), interval_);
    Observed().TimerSwitched(name_, enabled_);
}

void TimerQueue::DeliverDue(std::int32_t now, std::uint64_t yieldNumber) {
    // One timer at a time, looked up afresh: a tick may switch other timers, or
    // run a nested loop of yields that ticks them itself.
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : LiveTimers()) {
            if (!t->enabled_ || t->interval_ <= 0 || t->tickedInYield_ == yieldNumber ||
                IsBefore(now, t->due_))
                continue;
            if (!next || IsBefore(t->due_, next->due_) ||
                (t->due_ == next->due_ && t->name_ < next->name_)) {
                next = t;
            }
        }
        if (!next) return;
        next->tickedInYield_ = yieldNumber;
        next->due_ = DeadlineAfter(next->due_, next->interval_);
        // A timer that fell behind (a slow frame on the desktop) does not tick in a
        // burst to catch up: it goes on from the next due reading after now.
        while (!IsBefore(now, next->due_))
            next->due_ = DeadlineAfter(next->due_, next->interval_);
        next->tick_();
    }
}

bool TimerQueue::NextDue(std::int32_t now, std::int32_t& due) {
    bool any = false;
    for (const Timer* t : LiveTimers()) {
        if (!t->enabled_ || t->interval_ <= 0) continue;
        std::int32_t d = IsBefore(t->due_, now) ? now : t->due_;
        if (!any || IsBefore(d, due)) due = d;
        any = true;
    }
    return any;
}

}  // namespace platform
