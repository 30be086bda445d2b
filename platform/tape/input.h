// What a script's input line does to the windows: a key, a click, an answer, a
// setting, a close box or a focus. The sim performs its script through here, and
// the desktop performs a player's input through here while it records, so that a
// recorded run and its replay do exactly the same.
#pragma once

#include <functional>
#include <string>

#include "platform/qt/qt_backend.h"
#include "platform/tape/script.h"

namespace platform::tape {

// The line resolved against the windows as they stand now: `why` it cannot apply,
// or the action that applies it (which may run a modal window's yields).
struct InputAction {
    std::string why;
    std::function<void()> apply;
};

// For the verbs key, click, answer, set, close and focus.
InputAction ResolveInput(qt::QtBackend& windows, const ScriptLine& line);

}  // namespace platform::tape
