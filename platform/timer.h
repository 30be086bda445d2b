// Timer controls: an interval, an enabled switch and a tick handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// A timer ticks from inside the yields only. Enabled at reading E with interval I,
// it is due at E+I, E+2I, ...; it ticks at most once per yield; disabling cancels,
// and enabling again restarts the count from the current reading.
class Timer {
  public:
    Timer(std::string name, std::int32_t interval, std::function<void()> tick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    std::int32_t Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

  private:
    friend class TimerQueue;
    std::string name_;
    std::int32_t interval_;
    std::function<void()> tick_;
    bool enabled_ = false;
    std::int32_t due_ = 0;
    std::uint64_t tickedInYield_ = 0;
};

// The live timers, as the backends see them.
class TimerQueue {
  public:
    // Ticks every enabled timer that is due at `now`, earliest due first, then by
    // name; each at most once for the given yield (numbered by the backend).
    static void DeliverDue(std::int32_t now, std::uint64_t yieldNumber);
    // The earliest due reading among the enabled timers, if any.
    static bool NextDue(std::int32_t now, std::int32_t& due);
};

}  // namespace platform
