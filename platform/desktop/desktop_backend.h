// The real backend: Qt widgets on the screen and the monotonic clock. Its sound
// system is SdlSounds (sdl_sound.h).
#pragma once

#include <QSocketNotifier>

#include <memory>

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
    // Runs in each yield after its wait and its events, before its timers tick.
    virtual void BeforeTimers() {}

  private:
    // Waits in Qt's event wait until an event comes or the clock reaches `wakeNs`.
    void WaitForEvents(std::int64_t wakeNs);

    std::string commandLine_;
    // The wake of a waiting yield: a timer descriptor that Qt's event wait watches.
    int wakeFd_ = -1;
    std::unique_ptr<QSocketNotifier> wake_;
    // A stop signal wakes the wait, and ends the run.
    std::unique_ptr<QSocketNotifier> stop_;
    std::uint64_t yields_ = 0;
};

}  // namespace platform::desktop
