// The real backend: Qt widgets on the screen and the monotonic clock. Its sound
// system is SdlSounds (sdl_sound.h).
#pragma once

#include <QEventLoop>
#include <QSocketNotifier>

#include <memory>
#include <optional>

#include "platform/qt/qt_backend.h"

namespace platform::desktop {

// Settings Qt reads when the application starts: call before creating it. The
// stage repaints a few small rectangles every frame; through shared memory Qt's X
// connection waits for the server whenever a paint overlaps the one before (a round
// trip every frame), while pixels sent over the connection wait for nothing. An
// explicit setting in the environment is kept. The minimal platform is
// given its fonts.
void PrepareQt();

class DesktopBackend : public qt::QtBackend {
  public:
    // Needs the QApplication to exist; `args` is what followed the program's name.
    explicit DesktopBackend(std::string commandLine);
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    std::int32_t Now() override;
    void Yield(bool mayWait, std::int32_t deadline) override;
    int SystemBpp() override;
    std::string AppPath() override;
    std::string CommandLine() override { return commandLine_; }
    [[noreturn]] void EndProgram() override;

  protected:
    // The monotonic clock's reading now, in ms.
    static std::int32_t ReadClock();
    // Runs in each yield after its wait and its events, before its timers tick at
    // `reading`, the clock's reading that the yield gives the game.
    virtual void BeforeTimers(std::int32_t /*reading*/) {}

  private:
    // A waiting yield's wait, until the deadline or an event. True when it has
    // delivered the events it waited for; a wait that lets ticks come due holds
    // back the player's input, and leaves the ticks to be caught up.
    bool Wait(std::int32_t deadline);
    // Delivers the next tick the last wait let come due, if there is one.
    bool CatchUpATick();
    // Waits in Qt's event wait until an event comes or the clock reaches `wakeNs`.
    void WaitForEvents(std::int64_t wakeNs, QEventLoop::ProcessEventsFlags flags);
    // Ticks the timers due at `reading`.
    void EndYield(std::int32_t reading);

    std::string commandLine_;
    // The wake of a waiting yield: a timer descriptor that Qt's event wait watches.
    int wakeFd_ = -1;
    std::unique_ptr<QSocketNotifier> wake_;
    // A stop signal wakes the wait, and ends the run.
    std::unique_ptr<QSocketNotifier> stop_;
    std::uint64_t yields_ = 0;
    // After a wait that let ticks come due: the reading it began at, and the one it
    // ended at, before which each tick gets a yield of its own. `tickReading_` is
    // the clock meanwhile.
    std::int32_t waitedFrom_ = 0;
    std::optional<std::int32_t> catchUpTo_;
    std::optional<std::int32_t> tickReading_;
};

}  // namespace platform::desktop
