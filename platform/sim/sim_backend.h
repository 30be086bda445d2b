// The headless, deterministic backend: a virtual clock that moves only inside a
// yield, input from a script, and a trace of what the program did.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/virtual_clock.h"
#include "platform/qt/qt_backend.h"
#include "platform/sim/options.h"
#include "platform/tape/replay.h"
#include "platform/tape/script.h"
#include "platform/tape/trace.h"

namespace platform::sim {

// The exit status of a run in which the program asked for a window or control
// that does not exist.
constexpr int kFaultStatus = 3;
// The exit status of a run that cannot go on: its trace cannot be written, or it
// has nowhere to run.
constexpr int kRunFailed = 4;

class SimBackend : public qt::QtBackend {
  public:
    SimBackend(SimOptions options, std::vector<tape::ScriptLine> script, std::FILE* traceOut);

    // Virtual ms since the run's start.
    std::int64_t Elapsed() const { return clock_.Elapsed(); }
    const SimOptions& Options() const { return options_; }
    // A trace that cannot be written ends the run at once, with kRunFailed.
    void Write(const tape::TraceLine& line) {
        if (!trace_.Write(line)) TraceFailed();
    }
    tape::TraceLine Line() const { return tape::TraceLine(clock_.Elapsed()); }

    // Writes the end line and ends the run. What ends it can be replaced (a test
    // in the same process throws instead); by default the process exits with 0.
    [[noreturn]] void Finish(std::string_view reason);
    void SetEnder(std::function<void()> ender) { ender_ = std::move(ender); }
    // Runs whenever the run ends, however it ends (the runner's own folder goes).
    void SetCleanup(std::function<void()> cleanup) { cleanup_ = std::move(cleanup); }

    // Plays the recording instead of the script: its header gives the command line,
    // the display depth and the clock's first reading. A recording the program
    // does not follow ends the run with a message naming the line and status 2.
    void StartReplay(tape::Recording recording, std::string name);

    std::int32_t Now() override;
    void Yield(bool mayWait, std::int32_t deadline) override;
    int SystemBpp() override { return options_.bpp; }
    std::string AppPath() override { return appPath_; }
    std::string CommandLine() override { return options_.args; }
    [[noreturn]] void EndProgram() override;
    std::unique_ptr<SoundDevice> OpenSoundDevice() override;
    void TimerSwitched(const Timer& timer) override;

    void SetAppPath(std::string path) { appPath_ = std::move(path); }

  protected:
    void OnShow(std::string_view name, bool modal) override;
    void OnClose(std::string_view name) override;
    void OnCaption(std::string_view control, std::string_view text) override;
    void OnMsgBox(std::string_view title, std::string_view text, MsgBoxButtons buttons,
                  MsgBoxIcon icon) override;
    void OnAnswer(MsgBoxResult button) override;
    void Repaint(QWidget* window) override;
    [[noreturn]] void OnFault(const std::string& what) override;

  private:
    [[noreturn]] void TraceFailed();
    void Perform(const tape::ScriptLine& line);
    void ReplayYield();
    // Returns why the shot could not be taken, or an empty string.
    std::string Shot(const std::string& path);

    SimOptions options_;
    std::vector<tape::ScriptLine> script_;
    std::size_t nextLine_ = 0;
    tape::TraceWriter trace_;
    std::function<void()> ender_;
    std::function<void()> cleanup_;
    VirtualClock clock_;
    std::string appPath_ = ".";
    std::unique_ptr<tape::Replay> replay_;
};

}  // namespace platform::sim
