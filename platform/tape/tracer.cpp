/*
 * Turns the run's observer calls and sound reports into trace lines stamped with the elapsed time,
 * and writes each through one TraceWriter. Every line passes through Write, which stops writing
 * for good at the first failure and tells the failed callback once. Finish adds the end line and
 * flushes what is buffered.
 */
#include "platform/tape/tracer.h"

#include "platform/tape/event_lines.h"

namespace platform::tape {

Tracer::Tracer(std::FILE* out, std::function<std::int64_t()> elapsed, std::function<void()> failed)
    : writer_(out), elapsed_(std::move(elapsed)), failed_(std::move(failed)) {}

void Tracer::Write(const TraceLine& line) {
    // Once failing_ is set, lines are dropped without trying the writer again, so nothing is
    // appended after the last whole line already written.
    if (!failing_ && !writer_.Write(line)) Failed();
}

void Tracer::Finish(std::string_view reason) {
    if (!reason.empty()) Write(EndLine(elapsed_(), reason));
    // The flush is skipped after a failure, so failed_ is never told a second time.
    if (!failing_ && !writer_.Flush()) Failed();
}

void Tracer::Failed() {
    // Told once: the file already ends on its last whole line.
    failing_ = true;
    if (failed_) failed_();
}

SoundReport Tracer::Sounds() {
    // The reporter reads the time when each sound act is reported, not when Sounds was called.
    return [this](std::string_view op, std::string_view buffer, std::string_view file, bool ok) {
        Write(SoundLine(elapsed_(), op, buffer, file, ok));
    };
}

void Tracer::WindowShown(std::string_view name, bool modal) {
    Write(ShowLine(elapsed_(), name, modal));
}

void Tracer::WindowClosed(std::string_view name) {
    Write(CloseLine(elapsed_(), name));
}

void Tracer::CaptionChanged(std::string_view control, std::string_view text) {
    Write(CaptionLine(elapsed_(), control, text));
}

void Tracer::MsgBoxShown(std::string_view title, std::string_view text, MsgBoxButtons buttons,
                         MsgBoxIcon icon) {
    Write(MsgBoxLine(elapsed_(), title, text, buttons, icon));
}

void Tracer::MsgBoxAnswered(MsgBoxResult button) {
    Write(AnswerLine(elapsed_(), button));
}

void Tracer::TimerSwitched(std::string_view timer, bool enabled) {
    Write(TimerLine(elapsed_(), timer, enabled));
}

void Tracer::Fault(std::string_view what) {
    Write(FaultLine(elapsed_(), what));
}

}  // namespace platform::tape
