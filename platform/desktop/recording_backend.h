// The desktop while a live game is recorded or traced (jonglara --record, --trace).
// As in the runner, the clock moves only inside a yield: each yield reads it once,
// after its wait and before its timers, and each input of the player reads it when
// it comes. Those readings, the inputs (taken up by PlayerInput and performed as
// the runner performs its script's lines), the sound start's outcome and the
// command line are all the game gets, so a recording of them plays the same game
// again, on the desktop or in the runner.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/player_input.h"
#include "platform/tape/recording.h"
#include "platform/tape/sound_devices.h"

namespace platform::desktop {

class RecordingBackend : public DesktopBackend {
  public:
    // Records to `record` when it is not null (`recordName` names it in messages);
    // the sound comes from `sounds`, and Sounds() records what it does.
    RecordingBackend(std::string commandLine, DesktopApplication& app, std::FILE* record,
                     std::string recordName, SoundSystem& sounds);

    // Ms since the first reading: the trace's time.
    std::int64_t Elapsed() const;
    SoundSystem& Sounds() { return sounds_; }

    std::int32_t Now() override { return now_; }
    void Yield(bool mayWait, std::int32_t deadline) override;
    [[noreturn]] void EndProgram() override;

  protected:
    void BeforeTimers(std::int32_t reading) override;

  private:
    // The player's input: performed, and recorded first.
    void Perform(const tape::ScriptLine& line);
    // Recorded if it applies, for the event that brought it to apply it.
    bool Admit(const tape::ScriptLine& line);
    // Recorded: it has already happened.
    void Note(const tape::ScriptLine& line);
    // A recording that can no longer be written is let go, and the game plays on.
    void CheckRecording();

    std::string recordName_;
    std::int32_t first_ = 0;  // the first reading
    std::int32_t now_ = 0;    // the reading the game sees
    std::unique_ptr<tape::RecordingWriter> writer_;
    std::unique_ptr<PlayerInput> input_;
    tape::ReportingSounds sounds_;
};

}  // namespace platform::desktop
