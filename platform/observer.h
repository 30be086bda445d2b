// Whoever watches a run: told what the program does with its windows, message
// boxes and timers, and of the faults it makes. The trace is such a watcher; the
// game never is, and nothing told here changes the game.
#pragma once

#include <string_view>

#include "platform/message_box.h"

namespace platform {

class Observer {
  public:
    virtual ~Observer() = default;
    virtual void WindowShown(std::string_view /*name*/, bool /*modal*/) {}
    virtual void WindowClosed(std::string_view /*name*/) {}
    // A label's or a button's caption changed (a caption set again unchanged is not).
    virtual void CaptionChanged(std::string_view /*control*/, std::string_view /*text*/) {}
    virtual void MsgBoxShown(std::string_view /*title*/, std::string_view /*text*/,
                             MsgBoxButtons /*buttons*/, MsgBoxIcon /*icon*/) {}
    virtual void MsgBoxAnswered(MsgBoxResult /*button*/) {}
    virtual void TimerSwitched(std::string_view /*timer*/, bool /*enabled*/) {}
    // The game asked for a window or a control that does not exist.
    virtual void Fault(std::string_view /*what*/) {}
};

// Makes `observer` the run's watcher (null: nobody watches).
void SetObserver(Observer* observer);
// The run's watcher; one that does nothing when nobody watches.
Observer& Observed();

}  // namespace platform
