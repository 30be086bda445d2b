/*
 * Builds each kind of trace line from a time stamp and its event's fields, adding an event key
 * first and then the fields in a fixed order, so every backend that writes a trace produces the
 * same text for the same event. The enum arguments are turned into fixed words by the two helpers
 * below.
 */
#include "platform/tape/event_lines.h"

namespace platform::tape {
namespace {

const char* ButtonsName(MsgBoxButtons buttons) {
    // Any value other than OK names the two-button set, so a new button kind would be written as
    // OKCancel.
    return buttons == MsgBoxButtons::OK ? "OK" : "OKCancel";
}

const char* IconName(MsgBoxIcon icon) {
    switch (icon) {
        case MsgBoxIcon::Information:
            return "information";
        case MsgBoxIcon::Critical:
            return "critical";
        // None leaves the switch and shares the fallback word with any value the cases do not
        // list.
        case MsgBoxIcon::None:
            break;
    }
    return "none";
}

}  // namespace

TraceLine ShowLine(std::int64_t t, std::string_view window, bool modal) {
    return std::move(TraceLine(t).Add("event", "show").Add("window", window).Add("modal", modal));
}

TraceLine CloseLine(std::int64_t t, std::string_view window) {
    return std::move(TraceLine(t).Add("event", "close").Add("window", window));
}

TraceLine CaptionLine(std::int64_t t, std::string_view control, std::string_view text) {
    return std::move(
        TraceLine(t).Add("event", "caption").Add("control", control).Add("text", text));
}

TraceLine MsgBoxLine(std::int64_t t, std::string_view title, std::string_view text,
                     MsgBoxButtons buttons, MsgBoxIcon icon) {
    return std::move(TraceLine(t)
                         .Add("event", "msgbox")
                         .Add("title", title)
                         .Add("text", text)
                         .Add("buttons", ButtonsName(buttons))
                         .Add("icon", IconName(icon)));
}

TraceLine AnswerLine(std::int64_t t, MsgBoxResult button) {
    return std::move(TraceLine(t)
                         .Add("event", "answer")
                         .Add("button", button == MsgBoxResult::OK ? "OK" : "Cancel"));
}

TraceLine TimerLine(std::int64_t t, std::string_view timer, bool enabled) {
    return std::move(
        TraceLine(t).Add("event", "timer").Add("timer", timer).Add("enabled", enabled));
}

TraceLine FaultLine(std::int64_t t, std::string_view what) {
    return std::move(TraceLine(t).Add("event", "fault").Add("what", what));
}

TraceLine EndLine(std::int64_t t, std::string_view reason) {
    return std::move(TraceLine(t).Add("event", "end").Add("reason", reason));
}

TraceLine SoundLine(std::int64_t t, std::string_view op, std::string_view buffer,
                    std::string_view file, bool ok) {
    TraceLine line(t);
    line.Add("event", "sound").Add("op", op).Add("buffer", buffer).Add("file", file);
    // The ok field appears only on failure, so a successful op's line carries just op, buffer and
    // file.
    if (!ok) line.Add("ok", false);
    return line;
}

}  // namespace platform::tape
