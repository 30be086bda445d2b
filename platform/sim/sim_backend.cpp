// The sim's clock, yield and trace of the window system.
#include "platform/sim/sim_backend.h"

#include <QCoreApplication>
#include <QEvent>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sim/event_lines.h"
#include "platform/sim/input.h"
#include "platform/timer.h"

namespace platform::sim {
namespace {

// The exit status of a replay that the program does not follow.
constexpr int kDivergedStatus = 2;

}  // namespace

SimBackend::SimBackend(SimOptions options, std::vector<ScriptLine> script, std::FILE* traceOut)
    : options_(std::move(options)),
      script_(std::move(script)),
      trace_(traceOut),
      clock_(options_.clockStart) {}

std::int32_t SimBackend::Now() {
    return clock_.Now();
}

void SimBackend::StartReplay(Recording recording, std::string name) {
    options_.args = recording.header.args;
    options_.bpp = recording.header.bpp;
    options_.clockStart = recording.header.clock;
    clock_ = VirtualClock(recording.header.clock);
    Replay::Hooks hooks;
    hooks.reach = [this](std::int64_t ms) {
        if (ms > options_.until) Finish("time");
        clock_.MoveTo(ms);
    };
    hooks.perform = [this](const ScriptLine& line) {
        InputAction action = ResolveInput(*this, line);
        if (action.why.empty()) action.apply();
        return action.why;
    };
    hooks.ended = [this] { Finish("recording"); };
    hooks.diverged = [this, name](const std::string& why) {
        if (!trace_.Flush()) TraceFailed();
        std::fprintf(stderr, "jonglara-sim: %s: %s\n", name.c_str(), why.c_str());
        if (cleanup_) cleanup_();
        if (ender_) ender_();
        std::fflush(nullptr);
        std::_Exit(kDivergedStatus);
    };
    replay_ = std::make_unique<Replay>(std::move(recording), std::move(hooks));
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
    if (replay_) return ReplayYield();
    // Every yield is exactly one virtual millisecond, whether the caller waits or
    // not: that is what makes two runs of one script give one trace.
    if (clock_.Elapsed() + 1 > options_.until) Finish("time");
    clock_.Advance();
    while (nextLine_ < script_.size() && script_[nextLine_].time <= clock_.Elapsed()) {
        ScriptLine line = script_[nextLine_++];
        Perform(line);
    }
    clock_.DeliverTimers();
    // Windows closed by their handlers are deleted here, outside any handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SimBackend::Finish(std::string_view reason) {
    Write(EndLine(clock_.Elapsed(), reason));
    if (!trace_.Flush()) TraceFailed();
    if (cleanup_) cleanup_();
    if (ender_) ender_();
    std::fflush(nullptr);
    std::_Exit(0);
}

void SimBackend::OnFault(const std::string& what) {
    Write(FaultLine(clock_.Elapsed(), what));
    if (!trace_.Flush()) TraceFailed();
    std::fprintf(stderr, "jonglara-sim: the program's fault: %s\n", what.c_str());
    if (cleanup_) cleanup_();
    if (ender_) ender_();
    std::fflush(nullptr);
    std::_Exit(kFaultStatus);
}

void SimBackend::TraceFailed() {
    // Whoever reads the trace must not take a cut-off one for a whole run.
    std::fprintf(stderr, "jonglara-sim: cannot write the trace: %s\n", std::strerror(errno));
    if (cleanup_) cleanup_();
    std::_Exit(kRunFailed);
}

void SimBackend::TimerSwitched(const Timer& timer) {
    Write(TimerLine(clock_.Elapsed(), timer.Name(), timer.Enabled()));
}

void SimBackend::OnShow(std::string_view name, bool modal) {
    Write(ShowLine(clock_.Elapsed(), name, modal));
}

void SimBackend::OnClose(std::string_view name) {
    Write(CloseLine(clock_.Elapsed(), name));
}

void SimBackend::OnCaption(std::string_view control, std::string_view text) {
    Write(CaptionLine(clock_.Elapsed(), control, text));
}

void SimBackend::OnMsgBox(std::string_view title, std::string_view text, MsgBoxButtons buttons,
                          MsgBoxIcon icon) {
    Write(MsgBoxLine(clock_.Elapsed(), title, text, buttons, icon));
}

void SimBackend::OnAnswer(MsgBoxResult button) {
    Write(AnswerLine(clock_.Elapsed(), button));
}

void SimBackend::Repaint(QWidget* window) {
    // No screen to paint on: the window only takes in what it now shows, which a
    // shot paints when it is taken.
    if (auto* persistent = dynamic_cast<qt::PersistentWindow*>(window))
        persistent->TakeChangesUnpainted();
}

}  // namespace platform::sim
