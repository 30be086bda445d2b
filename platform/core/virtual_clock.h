// A clock that moves only when told: exactly one millisecond per yield. With it
// the timers tick as they would on the desktop, but the same run always gives the
// same readings. The sim and the tests that run the engine in one process share it.
#pragma once

#include <cstdint>

namespace platform {

class VirtualClock {
  public:
    explicit VirtualClock(std::int32_t start = 0) : start_(start) {}

    // The reading: the start plus the elapsed milliseconds, wrapping as the
    // system's 32-bit millisecond count does.
    std::int32_t Now() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(start_) +
                                         static_cast<std::uint32_t>(elapsed_));
    }
    std::int64_t Elapsed() const { return elapsed_; }

    // One yield: the clock moves on a millisecond.
    void Advance() {
        ++elapsed_;
        ++yields_;
    }
    // A replay's clock moves to the readings its recording gives instead: to a
    // reading, and one yield counted.
    void MoveTo(std::int64_t elapsed) { elapsed_ = elapsed; }
    void CountYield() { ++yields_; }
    // Ticks the timers that are due now, each at most once for this yield.
    void DeliverTimers() const;

  private:
    std::int32_t start_;
    std::int64_t elapsed_ = 0;
    std::uint64_t yields_ = 0;
};

}  // namespace platform
