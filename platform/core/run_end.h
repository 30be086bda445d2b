// The one way out of a run, however it ends: the program's own end, the end of
// its script or recording, a fault, a trace that cannot be written, or SIGINT or
// SIGTERM. What the run leaves behind is finished first (the trace's end line and
// last lines out, the recording's too, the runner's own folder removed), in the
// order it was asked for; then the process ends.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

// The status of a run whose trace or recording could not be written whole.
constexpr int kIncompleteStatus = 4;

class RunEnd {
  public:
    // `reason` is what the trace's end line says ("program", "script", ...), or empty
    // when the run ends without one (a stop signal, a failure).
    using Step = std::function<void(std::string_view reason)>;

    // Runs at the end, after the steps asked for before it.
    void AtEnd(Step step);
    // Replaces the process's end: a test that runs the program in its own process
    // throws instead.
    void SetEnder(std::function<void()> ender);
    // What the run was asked to write is incomplete: a run that would end with 0
    // ends with kIncompleteStatus.
    void MarkIncomplete() { incomplete_ = true; }

    // Finishes the steps (one that ends the run again goes on with the rest) and
    // ends the process with `status`.
    [[noreturn]] void Exit(int status, std::string_view reason = {});
    // Forgets every step, the ender and the incomplete mark: a new run begins.
    void Reset();

  private:
    std::vector<Step> steps_;
    std::function<void()> ender_;
    bool incomplete_ = false;
};

RunEnd& TheRunEnd();

// From now on SIGINT and SIGTERM end the run through TheRunEnd() with 128 plus the
// signal's number, at the next yield: never in the middle of a line being written.
void CatchStopSignals();
// Ends the run if a stop signal has come. The backends call it in every yield.
void EndIfSignalled();
// Readable once a stop signal has come, so that a wait for events wakes for it; -1
// before CatchStopSignals.
int StopSignalFd();

}  // namespace platform
