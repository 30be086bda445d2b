// Input quoted in a message (a script's or a recording's line, a file name), made
// safe to print: a message stays one printable line whatever the input held.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` with every byte that a terminal would act on, and every byte that is not
// well-formed UTF-8, written as \xNN: control bytes (line feeds and escapes
// included), DEL, the C1 controls, the line and paragraph separators and the
// bidirectional overrides. The rest, backslashes included, as it is, so that a
// text passed twice reads the same as passed once.
std::string Printable(std::string_view text);

}  // namespace platform
