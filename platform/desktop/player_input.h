// The player's input while a run is recorded: each key, click and close box on the
// game's windows becomes a line of the runner's script, which the desktop then
// performs the way the runner does, so that the replay does exactly the same. A
// key the runner cannot name does nothing. The sliders and the combo box take
// the mouse themselves; what they come to hold, and where the focus goes, is noted
// as `set` and `focus` lines.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "platform/qt/qt_backend.h"
#include "platform/tape/script.h"

namespace platform::desktop {

class PlayerInput {
  public:
    // `perform` performs a line; `admit` records a line if it applies, for the event
    // that brought it to apply it; `note` records a line that has already happened.
    PlayerInput(qt::QtBackend& windows, std::function<void(const tape::ScriptLine&)> perform,
                std::function<bool(const tape::ScriptLine&)> admit,
                std::function<void(const tape::ScriptLine&)> note);

    // The application's gate.
    bool Filter(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);

    // Set while the desktop performs a line: the events it sends are not the player's.
    // A yield inside it (a modal window) clears it for its length.
    int performing = 0;

  private:
    // The game window's name for a top-level widget, or "" for any other window.
    std::string WindowName(QWidget* top) const;
    bool Mouse(QWidget* widget, QEvent* event, const std::string& window,
               const std::function<bool()>& deliver);
    // Delivers the event and notes what it changed in the sliders, check boxes and
    // combo boxes of the game's windows, and their focus.
    bool PassThrough(const std::function<bool()>& deliver);
    // The values of the game windows' sliders, check boxes and combo boxes, by
    // "WINDOW.CONTROL", and the control that has each window's focus.
    struct Controls {
        std::map<std::string, std::string> values;
        std::map<std::string, std::string> focus;  // by window: "WINDOW.CONTROL"
    };
    Controls Snapshot() const;

    qt::QtBackend& windows_;
    std::function<void(const tape::ScriptLine&)> perform_;
    std::function<bool(const tape::ScriptLine&)> admit_;
    std::function<void(const tape::ScriptLine&)> note_;
    QPointer<QWidget> pressed_;
};

// The runner's name for the key of a key press ("Z", "Space", "F5"), or "" for a
// key it cannot name or one held with Ctrl, Alt or Meta.
std::string KeyName(int key, Qt::KeyboardModifiers modifiers);

}  // namespace platform::desktop
