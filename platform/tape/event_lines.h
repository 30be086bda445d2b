// The trace's event lines, one builder each, for every backend that writes a trace:
// the sim, and the desktop with --trace, so the two write the same lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/message_box.h"
#include "platform/tape/trace.h"

namespace platform::tape {

TraceLine ShowLine(std::int64_t t, std::string_view window, bool modal);
TraceLine CloseLine(std::int64_t t, std::string_view window);
TraceLine CaptionLine(std::int64_t t, std::string_view control, std::string_view text);
TraceLine MsgBoxLine(std::int64_t t, std::string_view title, std::string_view text,
                     MsgBoxButtons buttons, MsgBoxIcon icon);
TraceLine AnswerLine(std::int64_t t, MsgBoxResult button);
TraceLine TimerLine(std::int64_t t, std::string_view timer, bool enabled);
TraceLine FaultLine(std::int64_t t, std::string_view what);
TraceLine EndLine(std::int64_t t, std::string_view reason);
// `op` is load, play, loop, stop or release; a failed load has `ok` false.
TraceLine SoundLine(std::int64_t t, std::string_view op, std::string_view buffer,
                    std::string_view file, bool ok = true);

}  // namespace platform::tape
