// The sim's clock, yield and trace of the window system.
#include "platform/sim/sim_backend.h"

#include <QCoreApplication>
#include <QEvent>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/timer.h"

namespace platform::sim {
namespace {

const char* ButtonsName(MsgBoxButtons buttons) {
    return buttons == MsgBoxButtons::OK ? "OK" : "OKCancel";
}

const char* IconName(MsgBoxIcon icon) {
    switch (icon) {
        case MsgBoxIcon::Information:
            return "information";
        case MsgBoxIcon::Critical:
            return "critical";
        case MsgBoxIcon::None:
            break;
    }
    return "none";
}

}  // namespace

SimBackend::SimBackend(SimOptions options, std::vector<ScriptLine> script, std::FILE* traceOut)
    : options_(std::move(options)),
      script_(std::move(script)),
      trace_(traceOut),
      clock_(options_.clockStart) {}

std::int32_t SimBackend::Now() {
    return clock_.Now();
}

void SimBackend::Yield(bool /*mayWait*/, std::int32_t /*deadline*/) {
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
    Write(Line().Add("event", "end").Add("reason", reason));
    if (!trace_.Flush()) TraceFailed();
    if (cleanup_) cleanup_();
    if (ender_) ender_();
    std::fflush(nullptr);
    std::_Exit(0);
}

void SimBackend::OnFault(const std::string& what) {
    Write(Line().Add("event", "fault").Add("what", what));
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
    Write(Line().Add("event", "timer").Add("timer", timer.Name()).Add("enabled", timer.Enabled()));
}

void SimBackend::OnShow(std::string_view name, bool modal) {
    Write(Line().Add("event", "show").Add("window", name).Add("modal", modal));
}

void SimBackend::OnClose(std::string_view name) {
    Write(Line().Add("event", "close").Add("window", name));
}

void SimBackend::OnCaption(std::string_view control, std::string_view text) {
    Write(Line().Add("event", "caption").Add("control", control).Add("text", text));
}

void SimBackend::OnMsgBox(std::string_view title, std::string_view text, MsgBoxButtons buttons,
                          MsgBoxIcon icon) {
    Write(Line()
              .Add("event", "msgbox")
              .Add("title", title)
              .Add("text", text)
              .Add("buttons", ButtonsName(buttons))
              .Add("icon", IconName(icon)));
}

void SimBackend::OnAnswer(MsgBoxResult button) {
    Write(
        Line().Add("event", "answer").Add("button", button == MsgBoxResult::OK ? "OK" : "Cancel"));
}

void SimBackend::Repaint(QWidget* window) {
    // No screen to paint on: the window only takes in what it now shows, which a
    // shot paints when it is taken.
    if (auto* persistent = dynamic_cast<qt::PersistentWindow*>(window)) persistent->TakeChanges();
}

}  // namespace platform::sim
