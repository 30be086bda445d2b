// Message boxes: modal, with OK or OK and Cancel.
#pragma once

#include <string_view>

namespace platform {

enum class MsgBoxButtons { OK, OKCancel };
enum class MsgBoxIcon { None, Information, Critical };
enum class MsgBoxResult { OK, Cancel };

// Shows the box and returns when the player dismisses it; events and timer ticks
// go on meanwhile, as under any modal window.
MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxButtons buttons,
                    MsgBoxIcon icon);

}  // namespace platform
