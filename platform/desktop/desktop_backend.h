// The real backend: Qt widgets on the screen, the monotonic clock, SDL2_mixer.
#pragma once

#include <QTimer>

#include "platform/qt/qt_backend.h"

namespace platform::desktop {

class DesktopBackend : public qt::QtBackend {
  public:
    // Needs the QApplication to exist; `args` is what followed the program's name.
    explicit DesktopBackend(std::string commandLine);

    std::int32_t Now() override;
    void Yield(bool mayWait, std::int32_t deadline) override;
    int SystemBpp() override;
    std::string AppPath() override;
    std::string CommandLine() override { return commandLine_; }
    [[noreturn]] void EndProgram() override;
    std::unique_ptr<SoundDevice> OpenSoundDevice() override;

  protected:
    // The monotonic clock's reading now, in ms.
    static std::int32_t ReadClock();
    // Runs in each yield after its wait and its events, before its timers tick.
    virtual void BeforeTimers() {}

  private:
    std::string commandLine_;
    QTimer wake_;
    std::uint64_t yields_ = 0;
};

}  // namespace platform::desktop
