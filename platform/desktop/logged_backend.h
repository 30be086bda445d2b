// The desktop while it records a run, writes its trace, or replays a recording
// (jonglara --record, --trace, --replay). As in the sim, the clock moves only inside
// a yield: each yield reads it once, after its wait and before its timers, and each
// input of the player reads it when it comes. Those readings, the inputs, the sound
// start's outcome and the command line are all the game gets, so a recording of
// them plays the same game again, on the desktop or in the runner.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/player_input.h"
#include "platform/tape/recording.h"
#include "platform/tape/replay.h"
#include "platform/tape/trace.h"

namespace platform::desktop {

struct LoggedRun {
    std::FILE* record = nullptr;  // the recording to write, if any
    std::string recordName;
    std::FILE* trace = nullptr;  // the trace to write, if any
    std::string traceName;
    std::optional<tape::Recording> replay;  // the recording to show, if any
    std::string replayName;
};

class LoggedDesktopBackend : public DesktopBackend {
  public:
    LoggedDesktopBackend(std::string commandLine, DesktopApplication& app, LoggedRun run);

    // Ms since the first reading: the trace's time.
    std::int64_t Elapsed() const;
    bool Tracing() const { return run_.trace != nullptr; }
    void WriteTrace(const tape::TraceLine& line);

    std::int32_t Now() override;
    void Yield(bool mayWait, std::int32_t deadline) override;
    int SystemBpp() override;
    std::string CommandLine() override;
    [[noreturn]] void EndProgram() override;
    std::unique_ptr<SoundDevice> OpenSoundDevice() override;
    void TimerSwitched(const Timer& timer) override;

  protected:
    void BeforeTimers() override;
    void OnShow(std::string_view name, bool modal) override;
    void OnClose(std::string_view name) override;
    void OnCaption(std::string_view control, std::string_view text) override;
    void OnMsgBox(std::string_view title, std::string_view text, MsgBoxButtons buttons,
                  MsgBoxIcon icon) override;
    void OnAnswer(MsgBoxResult button) override;
    void OnFault(const std::string& what) override;

  private:
    // The player's input while recording: performed, and written first.
    void Perform(const tape::ScriptLine& line);
    bool Admit(const tape::ScriptLine& line);
    void Note(const tape::ScriptLine& line);
    // Replaying: the player's input does nothing, but a close box ends the show.
    bool ReplayGate(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);
    // Waits in real time, showing what comes, until `ms` after the replay's start.
    void WaitUntil(std::int64_t ms);
    void CheckRecording();
    [[noreturn]] void End(const char* reason, int status);

    LoggedRun run_;
    std::int32_t first_ = 0;  // the first reading
    std::int32_t now_ = 0;    // the reading the game sees
    std::unique_ptr<PlayerInput> input_;
    std::unique_ptr<tape::RecordingWriter> writer_;
    std::unique_ptr<tape::Replay> replay_;
    std::int32_t replayStart_ = 0;  // the real reading the replay's first one stands for
    std::uint64_t replayYields_ = 0;
    int replayPerforming_ = 0;  // set while a replayed input is performed
    bool traceFailed_ = false;
};

}  // namespace platform::desktop
