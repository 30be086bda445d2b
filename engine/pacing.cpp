#include "engine/pacing.h"

#include "platform/clock.h"
#include "platform/yield.h"

namespace engine {
namespace {

FrameObserver observer;
int loopFrames = 0;

}  // namespace

void SetFrameObserver(FrameObserver newObserver) {
    observer = std::move(newObserver);
    loopFrames = 0;
}

void NotifyFrameShown(FrameKind kind, int number) {
    if (observer) observer(kind, number);
}

void WaitForDeadline(std::int32_t deadline) {
    // The reading and the deadline are compared wrap-safe, so pacing goes on when
    // the millisecond count passes the top of the signed 32-bit range.
    while (platform::IsBefore(platform::TimeGetTime(), deadline)) {
        platform::DoEventsUntil(deadline);
    }
}

int CountLoopFrame() {
    return ++loopFrames;
}

}  // namespace engine
