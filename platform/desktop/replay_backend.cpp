/*
 * Replays a recorded game on the desktop in real time. The tape drives the run through the hooks
 * that Hooks builds. reach waits on the real clock, counted from start_, until a recorded moment
 * and sets the game's clock to it. perform applies a recorded input, while ended and diverged end
 * the run. Each game yield hands control to the tape and then runs the due timers and deferred
 * deletions. Gate drops the player's own keys and mouse.
 */
#include "platform/desktop/replay_backend.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/core/run_end.h"
#include "platform/tape/input.h"
#include "platform/timer.h"

namespace platform::desktop {
namespace {

// The exit status of a replay that the program does not follow.
constexpr int kDivergedStatus = 2;

// Adds ms to a reading with 32-bit wraparound, as the clock itself wraps.
std::int32_t Plus(std::int32_t reading, std::int64_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reading) +
                                     static_cast<std::uint32_t>(ms));
}

// These are the key and mouse events that Gate keeps from the game during a replay.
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

ReplayBackend::ReplayBackend(DesktopApplication& app, tape::Recording recording, std::string name,
                             SoundSystem& sounds)
    : DesktopBackend(recording.header.args),
      name_(std::move(name)),
      replay_(std::move(recording), Hooks()),
      // The loads go as they went; a sound this machine cannot play stays silent.
      sounds_([this] { return replay_.Device(); },
              [this](const std::string& file) { return replay_.Load(file); }, &sounds) {
    // The game's clock starts at the recorded first reading; start_ is the real reading on this
    // machine that it stands for.
    first_ = now_ = replay_.Header().clock;
    start_ = ReadClock();
    app.SetGate([this](QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
        return Gate(receiver, event, deliver);
    });
}

tape::Replay::Hooks ReplayBackend::Hooks() {
    tape::Replay::Hooks hooks;
    // With first_ 5000 and ms 40, this waits until start_ plus 40 real ms, and then the game reads
    // 5040.
    hooks.reach = [this](std::int64_t ms) {
        WaitUntil(ms);
        now_ = Plus(first_, ms);
    };
    // performing_ lets the events of an applied line through Gate; the reason, empty or not, goes
    // back to the replay.
    hooks.perform = [this](const tape::ScriptLine& line) {
        tape::InputAction action = tape::ResolveInput(*this, line);
        if (action.why.empty()) {
            ++performing_;
            action.apply();
            --performing_;
        }
        return action.why;
    };
    hooks.ended = [] { TheRunEnd().Exit(0, "recording"); };
    // The reason goes to stderr, and the run ends with kDivergedStatus.
    hooks.diverged = [this](const std::string& why) {
        std::fprintf(stderr, "jonglara: %s: %s\n", name_.c_str(), why.c_str());
        TheRunEnd().Exit(kDivergedStatus);
    };
    return hooks;
}

void ReplayBackend::Yield(bool /*mayWait*/, std::int32_t /*deadline*/) {
    EndIfSignalled();
    // A modal window's yields inside a replayed input ignore the player again.
    int performing = std::exchange(performing_, 0);
    ++yields_;
    // This may reach a new time and perform lines, so the timers below run at the updated reading.
    replay_.Yield();
    TimerQueue::DeliverDue(Now(), yields_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    performing_ = performing;
}

bool ReplayBackend::Gate(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
    // Events sent while a replayed line is performed pass untouched, as do events for receivers
    // that are not widgets.
    if (performing_ > 0 || !qobject_cast<QWidget*>(receiver)) return deliver();
    if (event->type() == QEvent::Close) {
        auto* window = static_cast<QWidget*>(receiver);
        // Closing one of the game's own windows ends the run with reason "closed".
        if (FindWindow(window->objectName().toStdString()) == window) TheRunEnd().Exit(0, "closed");
        return deliver();
    }
    // The player's keys and mouse are marked handled and never delivered.
    if (IsPlayerInput(event->type())) return true;
    return deliver();
}

void ReplayBackend::WaitUntil(std::int64_t ms) {
    std::int32_t target = Plus(start_, ms);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        EndIfSignalled();
        // The signed difference stays right across a clock wrap; naps last at most 4 ms, and
        // events are processed before each check.
        std::int32_t ahead = static_cast<std::int32_t>(static_cast<std::uint32_t>(target) -
                                                       static_cast<std::uint32_t>(ReadClock()));
        if (ahead <= 0) return;
        // Short naps, so that what comes meanwhile is painted.
        timespec nap{0, static_cast<long>(std::min<std::int32_t>(ahead, 4)) * 1'000'000};
        nanosleep(&nap, nullptr);
    }
}

void ReplayBackend::EndProgram() {
    // The tape is told of the exit before the run ends normally.
    replay_.Exit();
    TheRunEnd().Exit(0, "program");
}

}  // namespace platform::desktop
