// The trace of a run, the same for both backends: it watches the run (observer.h)
// and writes a line for each window shown or closed, caption changed, message box
// and its answer, timer switched and fault, and for what the sound does; at the
// run's end its end line. The frames' lines come from whoever shows them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

#include "platform/observer.h"
#include "platform/tape/sound_devices.h"
#include "platform/tape/trace.h"

namespace platform::tape {

class Tracer : public Observer {
  public:
    // `elapsed` reads the run's time in ms since its start. `failed` is told, once,
    // when the trace cannot be written (errno says why); nothing more is written.
    Tracer(std::FILE* out, std::function<std::int64_t()> elapsed, std::function<void()> failed);

    // A line at the run's time now.
    TraceLine Line() const { return TraceLine(elapsed_()); }
    void Write(const TraceLine& line);
    // The end line, unless `reason` is empty, and everything out to the file.
    void Finish(std::string_view reason);
    // What the sound does, for ReportingSounds.
    SoundReport Sounds();

    void WindowShown(std::string_view name, bool modal) override;
    void WindowClosed(std::string_view name) override;
    void CaptionChanged(std::string_view control, std::string_view text) override;
    void MsgBoxShown(std::string_view title, std::string_view text, MsgBoxButtons buttons,
                     MsgBoxIcon icon) override;
    void MsgBoxAnswered(MsgBoxResult button) override;
    void TimerSwitched(std::string_view timer, bool enabled) override;
    void Fault(std::string_view what) override;

  private:
    void Failed();

    TraceWriter writer_;
    std::function<std::int64_t()> elapsed_;
    std::function<void()> failed_;
    bool failing_ = false;
};

}  // namespace platform::tape
