/*
 * Turns the player's raw Qt events on the game's windows into script lines while a run is
 * recorded. Filter lets through events sent while the count performing is above zero. It turns key
 * presses, left clicks and close boxes on named game windows into lines for perform_ or admit_,
 * and it swallows the raw key and click events. Sliders and combo boxes get their events through
 * PassThrough, which snapshots the named controls and each window's focus before and after
 * delivery and hands each difference to note_.
 */
#include "platform/desktop/player_input.h"
#include "platform/qt/key_table.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

namespace platform::desktop {
namespace {

using tape::ScriptLine;
using tape::Verb;

// Builds a script line; the value stays empty for verbs that take none.
ScriptLine Line(Verb verb, std::string target, std::string value = {}) {
    ScriptLine line;
    line.verb = verb;
    line.target = std::move(target);
    line.value = std::move(value);
    return line;
}

// These are the mouse events that Filter takes over; a slider's own timer events are handled
// apart.
bool IsMouse(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
           type == QEvent::Wheel;
}

// The slider or combo box that the widget is, or is part of.
QWidget* ValueControl(QWidget* widget) {
    // Climbs from the widget through its parents and stops before the window, so a child of a
    // slider or combo box counts as that control.
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w)) return w;
    }
    return nullptr;
}

// The widget's name as a control of its window: its own, or its nearest named
// container's below the window.
std::string ControlName(QWidget* widget) {
    // Stops before the window, so a window's own name is never returned. An unnamed control with
    // no named container below the window gives "".
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    }
    return {};
}

}  // namespace

// A key's name in a script; "" for a key the game's scripts do not name, or one
// held with Ctrl, Alt or Meta (a modifier key alone is named).
std::string KeyName(int key, Qt::KeyboardModifiers modifiers) {
    // Only Shift, Control and Alt count as modifier keys here; for them, the modifier flags do not
    // hide the name.
    bool modifierKey = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt;
    if (!modifierKey && (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return {};
    }
    // The name comes from the key table; a key with no row there gives "".
    const qt::KeyRow* row = qt::KeyOf(key);
    return row ? std::string(row->name) : std::string();
}

PlayerInput::PlayerInput(qt::QtBackend& windows, std::function<void(const ScriptLine&)> perform,
                         std::function<bool(const ScriptLine&)> admit,
                         std::function<void(const ScriptLine&)> note)
    : windows_(windows),
      perform_(std::move(perform)),
      admit_(std::move(admit)),
      note_(std::move(note)) {}

std::string PlayerInput::WindowName(QWidget* top) const {
    if (!top) return {};
    // A top-level widget counts when its object name finds that same widget among the game's
    // windows.
    std::string name = top->objectName().toStdString();
    if (!name.empty() && windows_.FindWindow(name) == top) return name;
    // The topmost modal message box gives its object name even when it is not registered; if that
    // name is empty, Filter treats it as a foreign window.
    if (top == windows_.TopModal() && qobject_cast<QMessageBox*>(top)) return name;
    return {};
}

bool PlayerInput::Filter(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
    QEvent::Type type = event->type();
    // A slider held down on its groove pages on by its own timer.
    if (type == QEvent::Timer && performing == 0 && qobject_cast<QAbstractSlider*>(receiver)) {
        // The slider's own paging changes its value, so the event goes through PassThrough to be
        // noted.
        return PassThrough(deliver);
    }
    bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    bool close = type == QEvent::Close;
    // Events sent while a line is performed, and any event other than keys, mouse and close, reach
    // their receiver unchanged.
    if (performing > 0 || !(key || close || IsMouse(type))) return deliver();
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) return deliver();  // the window system's window: it hands on to a widget
    std::string window = WindowName(widget->window());
    // Other windows, the combo box's list among them, take their input as usual.
    if (window.empty()) return PassThrough(deliver);
    if (close) {
        // The window system is already closing the window: the event itself is the
        // close box's line, performed.
        if (!admit_(Line(Verb::Close, window))) {
            // The close does not apply, so it is refused: the event is marked ignored and never
            // delivered.
            event->ignore();
            return true;
        }
        // admit_ has already written the close; delivering it inside performing keeps the events
        // it causes from being taken as the player's.
        ++performing;
        bool result = deliver();
        --performing;
        return result;
    }
    // Keys never reach the widget. A named press becomes a key line, and releases and unnamed keys
    // are dropped.
    if (key) {
        auto* press = static_cast<QKeyEvent*>(event);
        std::string name = KeyName(press->key(), press->modifiers());
        if (type == QEvent::KeyPress && !name.empty()) perform_(Line(Verb::Key, name));
        return true;
    }
    return Mouse(widget, event, window, deliver);
}

bool PlayerInput::Mouse(QWidget* widget, QEvent* event, const std::string& window,
                        const std::function<bool()>& deliver) {
    // Sliders and combo boxes take the mouse themselves, and PassThrough notes what changes.
    if (ValueControl(widget)) return PassThrough(deliver);
    // Moves and wheel turns are dropped, and so are buttons other than the left one.
    if (event->type() == QEvent::Wheel || event->type() == QEvent::MouseMove) return true;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return true;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = widget;
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease) return true;
    // A click is a left press and a left release on the same widget, with the release inside its
    // rect. If the press is on a button and the release lands outside it, no line comes. pressed_
    // reads null if that widget was deleted meanwhile.
    bool click = pressed_ == widget && widget->rect().contains(mouse->position().toPoint());
    pressed_ = nullptr;
    if (!click) return true;
    QWidget* top = widget->window();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // In a message box, only the OK and Cancel buttons give an answer line; any other button
        // there gives nothing.
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            QMessageBox::StandardButton which = box->standardButton(button);
            if (which == QMessageBox::Ok) perform_(Line(Verb::Answer, "OK"));
            if (which == QMessageBox::Cancel) perform_(Line(Verb::Answer, "Cancel"));
        } else if (std::string control = ControlName(widget); !control.empty()) {
            perform_(Line(Verb::Click, window + "." + control));
        }
    } else if (widget == top && !qobject_cast<QMessageBox*>(top)) {
        perform_(Line(Verb::Click, window));
    }
    // The raw mouse event is always swallowed here; any effect comes from performing the line.
    return true;
}

PlayerInput::Controls PlayerInput::Snapshot() const {
    Controls controls;
    auto& values = controls.values;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        std::string window = top->objectName().toStdString();
        // Only top-level widgets that are the game's registered windows are read.
        if (window.empty() || windows_.FindWindow(window) != top) continue;
        // A window whose focus rests on itself, or on a control with no name, gets no focus entry.
        if (QWidget* focus = top->focusWidget(); focus && focus != top) {
            if (std::string control = ControlName(focus); !control.empty())
                controls.focus[window] = window + "." + control;
        }
        for (auto* slider : top->findChildren<QAbstractSlider*>()) {
            if (slider->objectName().isEmpty()) continue;
            values[window + "." + slider->objectName().toStdString()] =
                std::to_string(slider->value());
        }
        // Check boxes are read as "1" or "0", combo boxes as their current text, and sliders as
        // their value.
        for (auto* check : top->findChildren<QCheckBox*>()) {
            if (check->objectName().isEmpty()) continue;
            values[window + "." + check->objectName().toStdString()] =
                check->isChecked() ? "1" : "0";
        }
        for (auto* combo : top->findChildren<QComboBox*>()) {
            if (combo->objectName().isEmpty()) continue;
            values[window + "." + combo->objectName().toStdString()] =
                combo->currentText().toStdString();
        }
    }
    return controls;
}

bool PlayerInput::PassThrough(const std::function<bool()>& deliver) {
    Controls before = Snapshot();
    bool result = deliver();
    Controls after = Snapshot();
    // A focus line is written for each window whose focused control is new or has changed; focus
    // that goes to nothing gives no line.
    for (const auto& [window, control] : after.focus) {
        auto old = before.focus.find(window);
        if (old == before.focus.end() || old->second != control) note_(Line(Verb::Focus, control));
    }
    // A set line needs the control both before and after, so a control the event creates is not
    // noted. A slider Options.Speed going from 3 to 4 gives a set line for Options.Speed with
    // value 4.
    for (const auto& [control, value] : after.values) {
        auto old = before.values.find(control);
        if (old != before.values.end() && old->second != value)
            note_(Line(Verb::Set, control, value));
    }
    return result;
}

}  // namespace platform::desktop
