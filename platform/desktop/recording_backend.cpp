/*
 * Records a live game so that a replay can give it the same values again. It writes the clock
 * reading of each yield, every player input, the sound device's opening and each sound load. The
 * sound system's callbacks, PlayerInput's three callbacks and the yield hook all write through
 * writer_. Most writes are followed by CheckRecording, which drops a failed writer and marks the
 * run incomplete. Without a record file, no writer and no PlayerInput are made.
 */
#include "platform/desktop/recording_backend.h"

#include <cstring>
#include <utility>

#include "platform/core/run_end.h"
#include "platform/tape/input.h"

namespace platform::desktop {

RecordingBackend::RecordingBackend(std::string commandLine, DesktopApplication& app,
                                   std::FILE* record, std::string recordName, SoundSystem& sounds)
    : DesktopBackend(std::move(commandLine)),
      recordName_(std::move(recordName)),
      sounds_(
          sounds,
          [this](std::string_view op, std::string_view, std::string_view file, bool ok) {
              // Only loads are recorded, each with its outcome; other sound operations write
              // nothing.
              if (!writer_ || op != "load") return;
              writer_->Load(Elapsed(), std::string(file), ok);
              CheckRecording();
          },
          [this](bool opened) {
              if (!writer_) return;
              writer_->Device(Elapsed(), opened);
              CheckRecording();
          }) {
    // Set before the early return, so Elapsed and Now hold even without a recording.
    first_ = now_ = ReadClock();
    if (!record) return;
    // The header keeps the command line, the system's bpp and the first reading.
    writer_ = std::make_unique<tape::RecordingWriter>(
        record, tape::RecordingHeader{CommandLine(), SystemBpp(), first_});
    CheckRecording();
    input_ = std::make_unique<PlayerInput>(
        *this, [this](const tape::ScriptLine& line) { Perform(line); },
        [this](const tape::ScriptLine& line) { return Admit(line); },
        [this](const tape::ScriptLine& line) { Note(line); });
    app.SetGate([this](QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
        return input_->Filter(receiver, event, deliver);
    });
}

std::int64_t RecordingBackend::Elapsed() const {
    // The unsigned difference means a clock wrap between readings still gives the short span.
    return static_cast<std::uint32_t>(now_) - static_cast<std::uint32_t>(first_);
}

void RecordingBackend::CheckRecording() {
    if (!writer_ || writer_->Healthy()) return;
    std::fprintf(stderr,
                 "jonglara: cannot write the recording %s: %s; the game goes on unrecorded\n",
                 recordName_.c_str(), std::strerror(writer_->Error()));
    // With the writer dropped, every later write is skipped, and the run's end is marked
    // incomplete.
    writer_.reset();
    TheRunEnd().MarkIncomplete();
}

void RecordingBackend::Yield(bool mayWait, std::int32_t deadline) {
    // A modal window's yields inside a performed input take the player's input again.
    int performing = input_ ? std::exchange(input_->performing, 0) : 0;
    DesktopBackend::Yield(mayWait, deadline);
    if (input_) input_->performing = performing;
}

void RecordingBackend::BeforeTimers(std::int32_t reading) {
    // The reading is handed in by the base yield; the yield line written here marks where its
    // timers run.
    now_ = reading;
    if (writer_) {
        writer_->Yield(Elapsed());
        CheckRecording();
    }
}

void RecordingBackend::Perform(const tape::ScriptLine& line) {
    now_ = ReadClock();
    tape::InputAction action = tape::ResolveInput(*this, line);
    if (!action.why.empty()) return;  // it would change nothing
    if (writer_) writer_->Input(Elapsed(), line);
    ++input_->performing;
    action.apply();
    --input_->performing;
}

bool RecordingBackend::Admit(const tape::ScriptLine& line) {
    now_ = ReadClock();
    if (!tape::ResolveInput(*this, line).why.empty()) return false;
    if (writer_) writer_->Input(Elapsed(), line);
    return true;
}

void RecordingBackend::Note(const tape::ScriptLine& line) {
    now_ = ReadClock();
    if (writer_) writer_->Input(Elapsed(), line);
}

void RecordingBackend::EndProgram() {
    if (writer_) {
        // An exit line at the elapsed time closes the recording before the run ends with status 0.
        writer_->Exit(Elapsed());
        CheckRecording();
    }
    TheRunEnd().Exit(0, "program");
}

}  // namespace platform::desktop
