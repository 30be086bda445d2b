// The one backend of a run: desktop (real time, the screen) or sim (virtual time,
// scripted input). Chosen once at startup; the service headers beside this one
// forward to it. The sound system (sound_device.h) and the run's watcher
// (observer.h) are chosen apart from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/message_box.h"

namespace platform {

class Backend {
  public:
    virtual ~Backend() = default;

    virtual std::int32_t Now() = 0;
    virtual void Yield(bool mayWait, std::int32_t deadline) = 0;

    virtual void ShowWindow(std::string_view name, bool modal) = 0;
    virtual void UnloadWindow(std::string_view name) = 0;
    virtual bool WindowLoaded(std::string_view name) = 0;
    virtual void RefreshWindow(std::string_view name) = 0;
    virtual void FocusWindow(std::string_view name) = 0;
    virtual void SetCaption(std::string_view window, std::string_view control,
                            std::string_view text) = 0;
    virtual MsgBoxResult MsgBox(std::string_view text, std::string_view title,
                                MsgBoxButtons buttons, MsgBoxIcon icon) = 0;

    virtual int SystemBpp() = 0;
    virtual std::string AppPath() = 0;
    virtual std::string CommandLine() = 0;
    [[noreturn]] virtual void EndProgram() = 0;
};

// Installs the backend for the rest of the run (null uninstalls it).
void Install(Backend* backend);
Backend& CurrentBackend();

}  // namespace platform
