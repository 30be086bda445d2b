// The headless, deterministic backend: a virtual clock that moves only inside a
// yield, input from a script (or a recording played again), and the run's trace.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/virtual_clock.h"
#include "platform/qt/qt_backend.h"
#include "platform/sim/options.h"
#include "platform/tape/replay.h"
#include "platform/tape/script.h"
#include "platform/tape/sound_devices.h"
#include "platform/tape/tracer.h"

namespace platform::sim {

// The exit status of a run in which the program asked for a window or control
// that does not exist.
constexpr int kFaultStatus = 3;
// The exit status of a run that cannot go on: its trace cannot be written, or it
// has nowhere to run.
constexpr int kRunFailed = 4;

// Installs itself as the run's backend's clock and input, its trace as the run's
// watcher and its scripted sound as the run's sound system; a run ends through
// TheRunEnd(), which a new SimBackend resets.
class SimBackend : public qt::QtBackend {
  public:
    SimBackend(SimOptions options, std::vector<tape::ScriptLine> script, std::FILE* traceOut);
    ~SimBackend() override;
    SimBackend(const SimBackend&) = delete;
    SimBackend& operator=(const SimBackend&) = delete;

    // Virtual ms since the run's start.
    std::int64_t Elapsed() const { return clock_.Elapsed(); }
    const SimOptions& Options() const { return options_; }
    // A trace that cannot be written ends the run at once, with kRunFailed.
    void Write(const tape::TraceLine& line) { tracer_.Write(line); }
    tape::TraceLine Line() const { return tracer_.Line(); }

    // Writes the end line and ends the run with 0. By default the process exits; a
    // test in the same process can make it throw instead.
    [[noreturn]] void Finish(std::string_view reason);
    void SetEnder(std::function<void()> ender);
    // Runs whenever the run ends, however it ends (the runner's own folder goes).
    void SetCleanup(std::function<void()> cleanup);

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

    void SetAppPath(std::string path) { appPath_ = std::move(path); }

  protected:
    void Repaint(QWidget* window) override;
    [[noreturn]] void OnFault(const std::string& what) override;

  private:
    [[noreturn]] void TraceFailed();
    void Perform(const tape::ScriptLine& line);
    void ReplayYield();
    bool DeviceOpens();
    bool Loads(const std::string& file);
    // Returns why the shot could not be taken, or an empty string.
    std::string Shot(const std::string& path);

    SimOptions options_;
    std::vector<tape::ScriptLine> script_;
    std::size_t nextLine_ = 0;
    VirtualClock clock_;
    tape::Tracer tracer_;
    tape::OutcomeSounds sounds_;
    tape::ReportingSounds tracedSounds_;
    std::string appPath_ = ".";
    std::unique_ptr<tape::Replay> replay_;
};

}  // namespace platform::sim
