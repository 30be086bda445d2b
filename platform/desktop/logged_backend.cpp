/*
 * Runs the desktop backend while a run is recorded, traced or replayed, as LoggedRun asks. The
 * game's clock is held in now_, and now_ moves only at BeforeTimers, at each player input, or, in
 * a replay, when the tape's reach hook comes to a recorded time. When recording, PlayerInput
 * filters Qt events into script lines, and Perform, Admit and Note write each line before or after
 * it acts. When replaying, ReplayGate swallows the player's input and the tape's hooks perform its
 * lines instead. End writes the trace's last line, flushes and leaves the process at once.
 */
#include "platform/desktop/logged_backend.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/tape/event_lines.h"
#include "platform/tape/input.h"
#include "platform/tape/sound_devices.h"
#include "platform/timer.h"

namespace platform::desktop {
namespace {

using tape::ScriptLine;

// Adds ms to a clock reading in unsigned 32-bit arithmetic, so the sum wraps as the clock does.
// For example, 2147483647 plus 1 ms gives -2147483648, with no signed overflow.
std::int32_t Plus(std::int32_t reading, std::int64_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reading) +
                                     static_cast<std::uint32_t>(ms));
}

// These are the key and mouse events that a replay keeps from the game's widgets; ReplayGate
// handles Close apart.
bool IsPlayerInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

LoggedDesktopBackend::LoggedDesktopBackend(std::string commandLine, DesktopApplication& app,
                                           LoggedRun run)
    : DesktopBackend(std::move(commandLine)), run_(std::move(run)) {
    // Both values start at the real clock; a replay overwrites them with the recorded first
    // reading, so the game sees the times it saw when the run was recorded.
    first_ = now_ = ReadClock();
    if (run_.replay) {
        first_ = now_ = run_.replay->header.clock;
        // replayStart_ ties the recording's timeline to this machine's real clock; WaitUntil
        // measures its targets from it.
        replayStart_ = ReadClock();
        tape::Replay::Hooks hooks;
        // The replay has come to recorded time ms. After waiting in real time, the game's clock
        // becomes the recorded first reading plus ms: first_ 1000 and ms 250 give now_ 1250.
        hooks.reach = [this](std::int64_t ms) {
            WaitUntil(ms);
            now_ = Plus(first_, ms);
        };
        // A recorded line is applied only when ResolveInput gives no reason against it. While it
        // runs, replayPerforming_ lets its events through ReplayGate. The reason, empty or not,
        // goes back to the replay.
        hooks.perform = [this](const ScriptLine& line) {
            tape::InputAction action = tape::ResolveInput(*this, line);
            if (action.why.empty()) {
                ++replayPerforming_;
                action.apply();
                --replayPerforming_;
            }
            return action.why;
        };
        // The tape has run out, so the run ends normally with reason "recording".
        hooks.ended = [this] { End("recording", 0); };
        // The program did not follow the tape. The reason goes to stderr, and status 2 also keeps
        // End from running the base EndProgram.
        hooks.diverged = [this](const std::string& why) {
            std::fprintf(stderr, "jonglara: %s: %s\n", run_.replayName.c_str(), why.c_str());
            End(nullptr, 2);
        };
        replay_ = std::make_unique<tape::Replay>(std::move(*run_.replay), std::move(hooks));
        // While replaying, every event passes ReplayGate before it reaches its receiver.
        app.SetGate([this](QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
            return ReplayGate(receiver, event, deliver);
        });
    }
    if (run_.record) {
        // The header keeps the command line, a fixed 16 in the bpp slot and the first reading; a
        // replay gives these back through CommandLine, SystemBpp and first_.
        writer_ = std::make_unique<tape::RecordingWriter>(
            run_.record, tape::RecordingHeader{DesktopBackend::CommandLine(), 16, first_});
        // A writer that failed already on its header is dropped here, and the game plays on
        // unrecorded.
        CheckRecording();
        // PlayerInput calls back into Perform, Admit and Note, and each of them reads the clock
        // and writes its line.
        input_ = std::make_unique<PlayerInput>(
            *this, [this](const ScriptLine& line) { Perform(line); },
            [this](const ScriptLine& line) { return Admit(line); },
            [this](const ScriptLine& line) { Note(line); });
        app.SetGate([this](QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
            return input_->Filter(receiver, event, deliver);
        });
    }
}

// A replay reports the tape's own time. Otherwise the span is taken in unsigned 32-bit arithmetic,
// so a wrap between readings still gives the short span: first_ 2147483640 and now_ -2147483646
// give 10.
std::int64_t LoggedDesktopBackend::Elapsed() const {
    if (replay_) return replay_->Now();
    return static_cast<std::uint32_t>(now_) - static_cast<std::uint32_t>(first_);
}

// Without a trace file, or after a failed write, this does nothing. The first failure is reported
// once to stderr, and later lines are dropped.
void LoggedDesktopBackend::WriteTrace(const tape::TraceLine& line) {
    if (!run_.trace || traceFailed_) return;
    std::string text = line.Text() + "\n";
    if (std::fwrite(text.data(), 1, text.size(), run_.trace) != text.size()) {
        std::fprintf(stderr, "jonglara: cannot write the trace %s: %s\n", run_.traceName.c_str(),
                     std::strerror(errno));
        traceFailed_ = true;
    }
}

void LoggedDesktopBackend::CheckRecording() {
    // An unhealthy writer is reported to stderr and destroyed, so every later writer_ check skips
    // recording while the game goes on.
    if (!writer_ || writer_->Healthy()) return;
    std::fprintf(stderr,
                 "jonglara: cannot write the recording %s: %s; the game goes on unrecorded\n",
                 run_.recordName.c_str(), std::strerror(errno));
    writer_.reset();
}

// Returns the stored reading, not the real clock, so the game's time changes only where now_ is
// assigned.
std::int32_t LoggedDesktopBackend::Now() {
    return now_;
}

void LoggedDesktopBackend::Yield(bool mayWait, std::int32_t deadline) {
    // A modal window's yields inside a performed input take the player's input again.
    int performing = input_ ? std::exchange(input_->performing, 0) : 0;
    // Both counts are cleared so that the gates treat events during this yield as the player's,
    // and they are restored afterwards.
    int replayPerforming = std::exchange(replayPerforming_, 0);
    // In a replay the tape, not a real wait, drives time. Its Yield may reach a new time and
    // perform lines; then the timers due at that reading run with the yield count, and pending
    // deferred deletions are carried out.
    if (replay_) {
        ++replayYields_;
        replay_->Yield();
        TimerQueue::DeliverDue(Now(), replayYields_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        // Live play uses the base Yield, which waits and runs the timers.
        DesktopBackend::Yield(mayWait, deadline);
    }
    if (input_) input_->performing = performing;
    replayPerforming_ = replayPerforming;
}

void LoggedDesktopBackend::BeforeTimers() {
    // This is the one clock reading of a live yield. The recording marks the yield with its
    // elapsed time, so a replay stops at the same point.
    now_ = ReadClock();
    if (writer_) {
        writer_->Yield(Elapsed());
        CheckRecording();
    }
}

void LoggedDesktopBackend::Perform(const ScriptLine& line) {
    now_ = ReadClock();
    tape::InputAction action = tape::ResolveInput(*this, line);
    // A line that would change nothing is neither written nor applied. Otherwise it is written
    // before it is applied, so lines that arise during the action come after it in the recording.
    if (!action.why.empty()) return;  // it would change nothing
    if (writer_) writer_->Input(Elapsed(), line);
    // The count tells PlayerInput::Filter that the events the action sends are the game's own, not
    // the player's.
    ++input_->performing;
    action.apply();
    --input_->performing;
}

// Used for an event that Qt is already delivering, such as a close box. The line is only checked
// and written here; on true, the caller delivers the event itself.
bool LoggedDesktopBackend::Admit(const ScriptLine& line) {
    now_ = ReadClock();
    if (!tape::ResolveInput(*this, line).why.empty()) return false;
    if (writer_) writer_->Input(Elapsed(), line);
    return true;
}

// Used for a change a widget has already made itself, such as a slider's new value. The line is
// written with no check, stamped with a fresh reading.
void LoggedDesktopBackend::Note(const ScriptLine& line) {
    now_ = ReadClock();
    if (writer_) writer_->Input(Elapsed(), line);
}

bool LoggedDesktopBackend::ReplayGate(QObject* receiver, QEvent* event,
                                      const std::function<bool()>& deliver) {
    // Events sent while a replayed line is performed pass untouched, and so does every event for a
    // receiver that is not a widget.
    if (replayPerforming_ > 0 || !qobject_cast<QWidget*>(receiver)) return deliver();
    if (event->type() == QEvent::Close) {
        auto* window = static_cast<QWidget*>(receiver);
        // Closing one of the game's own windows ends the replay with reason "closed". End never
        // returns, so only other windows reach deliver.
        if (FindWindow(window->objectName().toStdString()) == window) End("closed", 0);
        return deliver();
    }
    // The player's keys and mouse are swallowed: the gate returns true and the event is never
    // delivered.
    if (IsPlayerInput(event->type())) return true;
    return deliver();
}

void LoggedDesktopBackend::WaitUntil(std::int64_t ms) {
    std::int32_t target = Plus(replayStart_, ms);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The signed difference stays right across a clock wrap. When 10 ms remain, the loop naps
        // 4, 4 and 2 ms and processes events before each check.
        std::int32_t ahead = static_cast<std::int32_t>(static_cast<std::uint32_t>(target) -
                                                       static_cast<std::uint32_t>(ReadClock()));
        if (ahead <= 0) return;
        // Short naps, so that what comes meanwhile is painted.
        timespec nap{0, static_cast<long>(std::min<std::int32_t>(ahead, 4)) * 1'000'000};
        nanosleep(&nap, nullptr);
    }
}

// A replay reports the recorded bpp, so the game starts as it did when recorded.
int LoggedDesktopBackend::SystemBpp() {
    return replay_ ? replay_->Header().bpp : DesktopBackend::SystemBpp();
}

// A replay also reports the recorded command line rather than this run's own.
std::string LoggedDesktopBackend::CommandLine() {
    return replay_ ? replay_->Header().args : DesktopBackend::CommandLine();
}

void LoggedDesktopBackend::EndProgram() {
    // The replay is told of the exit, and the recording gets an exit line at the elapsed time,
    // before the run ends normally.
    if (replay_) replay_->Exit();
    if (writer_) writer_->Exit(Elapsed());
    End("program", 0);
}

void LoggedDesktopBackend::End(const char* reason, int status) {
    // A trace line is written only when a reason is given.
    if (reason) WriteTrace(tape::EndLine(Elapsed(), reason));
    // A failed flush is reported only when no write has failed before it.
    if (run_.trace && std::fflush(run_.trace) != 0 && !traceFailed_) {
        std::fprintf(stderr, "jonglara: cannot write the trace %s: %s\n", run_.traceName.c_str(),
                     std::strerror(errno));
    }
    // Only status 0 runs the base EndProgram. Then every C stream is flushed, and _Exit ends the
    // process without running destructors or atexit handlers.
    if (status == 0) DesktopBackend::EndProgram();
    std::fflush(nullptr);
    std::_Exit(status);
}

std::unique_ptr<SoundDevice> LoggedDesktopBackend::OpenSoundDevice() {
    std::unique_ptr<SoundDevice> device;
    if (replay_) {
        // If the recording had no device, this run has none either, whatever this machine offers.
        if (!replay_->Device()) return nullptr;
        // The loads go as they went; a sound this machine cannot play stays silent.
        device =
            tape::OutcomeDevice(DesktopBackend::OpenSoundDevice(),
                                [this](const std::string& file) { return replay_->Load(file); });
    } else {
        device = DesktopBackend::OpenSoundDevice();
        if (writer_) {
            // Live play records whether a device opened, because the game is given that outcome.
            writer_->Device(Elapsed(), device != nullptr);
            CheckRecording();
        }
        if (!device) return nullptr;
    }
    // Every device is wrapped so that each operation is traced; in a live recording each load's
    // outcome is written too.
    return tape::ReportingDevice(
        std::move(device),
        [this](std::string_view op, std::string_view buffer, std::string_view file, bool ok) {
            if (writer_ && op == "load") {
                writer_->Load(Elapsed(), std::string(file), ok);
                CheckRecording();
            }
            WriteTrace(tape::SoundLine(Elapsed(), op, buffer, file, ok));
        });
}

// This hook and those below write one trace line stamped with the elapsed time; with no trace open
// they do nothing.
void LoggedDesktopBackend::TimerSwitched(const Timer& timer) {
    WriteTrace(tape::TimerLine(Elapsed(), timer.Name(), timer.Enabled()));
}

void LoggedDesktopBackend::OnShow(std::string_view name, bool modal) {
    WriteTrace(tape::ShowLine(Elapsed(), name, modal));
}

void LoggedDesktopBackend::OnClose(std::string_view name) {
    WriteTrace(tape::CloseLine(Elapsed(), name));
}

void LoggedDesktopBackend::OnCaption(std::string_view control, std::string_view text) {
    WriteTrace(tape::CaptionLine(Elapsed(), control, text));
}

void LoggedDesktopBackend::OnMsgBox(std::string_view title, std::string_view text,
                                    MsgBoxButtons buttons, MsgBoxIcon icon) {
    WriteTrace(tape::MsgBoxLine(Elapsed(), title, text, buttons, icon));
}

void LoggedDesktopBackend::OnAnswer(MsgBoxResult button) {
    WriteTrace(tape::AnswerLine(Elapsed(), button));
}

void LoggedDesktopBackend::OnFault(const std::string& what) {
    // The base handles the fault first, and then the trace records it.
    DesktopBackend::OnFault(what);
    WriteTrace(tape::FaultLine(Elapsed(), what));
}

}  // namespace platform::desktop
