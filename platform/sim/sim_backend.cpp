// The sim's clock and yield, and how its runs end.
#include "platform/sim/sim_backend.h"

#include <QCoreApplication>
#include <QEvent>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/run_end.h"
#include "platform/observer.h"
#include "platform/tape/input.h"
#include "platform/timer.h"

namespace platform::sim {
namespace {

// The exit status of a replay that the program does not follow.
constexpr int kDivergedStatus = 2;

}  // namespace

SimBackend::SimBackend(SimOptions options, std::vector<tape::ScriptLine> script,
                       std::FILE* traceOut)
    : options_(std::move(options)),
      script_(std::move(script)),
      clock_(options_.clockStart),
      tracer_(
          traceOut, [this] { return clock_.Elapsed(); }, [this] { TraceFailed(); }),
      sounds_([this] { return DeviceOpens(); },
              [this](const std::string& file) { return Loads(file); }),
      tracedSounds_(sounds_, tracer_.Sounds()) {
    TheRunEnd().Reset();
    TheRunEnd().AtEnd([this](std::string_view reason) { tracer_.Finish(reason); });
    SetObserver(&tracer_);
    InstallSoundSystem(&tracedSounds_);
}

SimBackend::~SimBackend() {
    if (&Observed() == &tracer_) SetObserver(nullptr);
    InstallSoundSystem(nullptr);
}

void SimBackend::SetEnder(std::function<void()> ender) {
    TheRunEnd().SetEnder(std::move(ender));
}

void SimBackend::SetCleanup(std::function<void()> cleanup) {
    TheRunEnd().AtEnd([cleanup = std::move(cleanup)](std::string_view) { cleanup(); });
}

std::int32_t SimBackend::Now() {
    return clock_.Now();
}

void SimBackend::StartReplay(tape::Recording recording, std::string name) {
    options_.args = recording.header.args;
    options_.bpp = recording.header.bpp;
    options_.clockStart = recording.header.clock;
    clock_ = VirtualClock(recording.header.clock);
    tape::Replay::Hooks hooks;
    hooks.reach = [this](std::int64_t ms) {
        if (ms > options_.until) Finish("time");
        clock_.MoveTo(ms);
    };
    hooks.perform = [this](const tape::ScriptLine& line) {
        tape::InputAction action = tape::ResolveInput(*this, line);
        if (action.why.empty()) action.apply();
        return action.why;
    };
    hooks.ended = [this] { Finish("recording"); };
    hooks.diverged = [name](const std::string& why) {
        std::fprintf(stderr, "jonglara-sim: %s: %s\n", name.c_str(), why.c_str());
        TheRunEnd().Exit(kDivergedStatus);
    };
    replay_ = std::make_unique<tape::Replay>(std::move(recording), std::move(hooks));
}

bool SimBackend::DeviceOpens() {
    if (replay_) return replay_->Device();
    return options_.sound != SoundMode::None;
}

bool SimBackend::Loads(const std::string& file) {
    if (replay_) return replay_->Load(file);
    return !(options_.sound == SoundMode::Missing && file == options_.missingFile);
}

void SimBackend::ReplayYield() {
    clock_.CountYield();
    replay_->Yield();
    clock_.DeliverTimers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SimBackend::EndProgram() {
    if (replay_) replay_->Exit();
    Finish("program");
}

void SimBackend::Yield(bool /*mayWait*/, std::int32_t /*deadline*/) {
    EndIfSignalled();
    if (replay_) return ReplayYield();
    // Every yield is exactly one virtual millisecond, whether the caller waits or
    // not: that is what makes two runs of one script give one trace.
    if (clock_.Elapsed() + 1 > options_.until) Finish("time");
    clock_.Advance();
    while (nextLine_ < script_.size() && script_[nextLine_].time <= clock_.Elapsed()) {
        tape::ScriptLine line = script_[nextLine_++];
        Perform(line);
    }
    clock_.DeliverTimers();
    // Windows closed by their handlers are deleted here, outside any handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SimBackend::Finish(std::string_view reason) {
    TheRunEnd().Exit(0, reason);
}

void SimBackend::OnFault(const std::string& what) {
    std::fprintf(stderr, "jonglara-sim: the program's fault: %s\n", what.c_str());
    TheRunEnd().Exit(kFaultStatus);
}

void SimBackend::TraceFailed() {
    // Whoever reads the trace must not take a cut-off one for a whole run.
    std::fprintf(stderr, "jonglara-sim: cannot write the trace: %s\n", std::strerror(errno));
    TheRunEnd().Exit(kRunFailed);
}

void SimBackend::Repaint(QWidget* window) {
    // No screen to paint on: the window only takes in what it now shows, which a
    // shot paints when it is taken.
    if (auto* persistent = dynamic_cast<qt::PersistentWindow*>(window))
        persistent->TakeChangesUnpainted();
}

}  // namespace platform::sim
