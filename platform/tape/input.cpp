// Input lines resolved against the windows: keys, clicks, answers, settings, close
// boxes and focus, delivered to the widgets as the window system would deliver them.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

#include <charconv>

#include "platform/qt/key_table.h"
#include "platform/tape/input.h"

namespace platform::tape {
namespace {

// A point of the window's own picture, outside every control.
bool FindBarePoint(QWidget* window, QPoint& point) {
    // Scans a grid every 4 pixels, starting 2 in from the top-left corner, row by row, and takes
    // the first point with no child under it; a 10 by 6 window is tried only at (2,2) and (6,2).
    for (int y = 2; y < window->height(); y += 4) {
        for (int x = 2; x < window->width(); x += 4) {
            if (!window->childAt(x, y)) {
                point = {x, y};
                return true;
            }
        }
    }
    return false;
}

void SendClick(QWidget* widget, QPoint at) {
    // The press and release carry the same local and global positions, with the left button held
    // on press and no button held on release, as a real click delivers them.
    QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    if (!widget) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

QWidget* ReachableWindow(const qt::QtBackend& windows, const std::string& name, std::string& why) {
    QWidget* window = windows.FindWindow(name);
    if (!window || !window->isVisible()) {
        why = "window " + name + " is not open";
        return nullptr;
    }
    // A window is reachable only when no modal is up or it is the top modal itself, so input to a
    // window behind a message box is refused, naming that modal.
    QWidget* modal = windows.TopModal();
    if (modal && modal != window) {
        why = "window " + name + " is behind the modal " + modal->objectName().toStdString();
        return nullptr;
    }
    return window;
}

// A visible, enabled control of a reachable window, or null with `why` set.
QWidget* ReachableControl(const qt::QtBackend& windows, const std::string& target,
                          std::string& why) {
    auto dot = target.find('.');
    QWidget* window = ReachableWindow(windows, target.substr(0, dot), why);
    if (!window) return nullptr;
    // The part after the first dot is the child's object name, searched at any depth below the
    // window.
    auto* widget = window->findChild<QWidget*>(QString::fromStdString(target.substr(dot + 1)));
    if (!widget || !widget->isVisibleTo(window)) {
        why = "no visible control " + target;
        return nullptr;
    }
    if (!widget->isEnabled()) {
        why = "control " + target + " is disabled";
        return nullptr;
    }
    return widget;
}

InputAction PressKey(qt::QtBackend& windows, const std::string& name) {
    // Held as a guarded pointer because the action runs later, possibly after yields in which the
    // window is destroyed; a destroyed window then reads as null.
    QPointer<QWidget> window = windows.ActiveWindow();
    if (!window) return {"no window is open", {}};
    const qt::KeyRow* found = qt::KeyNamed(name);
    if (!found) return {"no key named " + name, {}};  // the script's reader lets none through
    struct Key {
        int qtKey;
        QString text;
    };
    Key key{found->qtKey, QString::fromLatin1(found->text.data(), found->text.size())};
    return {{}, [window, key] {
                // On the desktop the window system has made the window active by now,
                // which gives the focus to its first control that takes it when the
                // window has none: a message box's button, for one.
                if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
                if (!window) return;
                QPointer<QWidget> target =
                    window->focusWidget() ? window->focusWidget() : window.data();
                QKeyEvent press(QEvent::KeyPress, key.qtKey, Qt::NoModifier, key.text);
                QCoreApplication::sendEvent(target, &press);
                if (!target) return;  // the key closed its window: no key-up to deliver
                QKeyEvent release(QEvent::KeyRelease, key.qtKey, Qt::NoModifier, key.text);
                QCoreApplication::sendEvent(target, &release);
            }};
}

InputAction Click(qt::QtBackend& windows, const std::string& target) {
    auto dot = target.find('.');
    std::string why;
    if (dot == std::string::npos) {
        QPointer<QWidget> window = ReachableWindow(windows, target, why);
        if (!window) return {why, {}};
        QPoint point;
        // A window covered edge to edge by its controls has no point of its own to click.
        if (!FindBarePoint(window, point)) return {"window " + target + " has no bare picture", {}};
        return {{}, [window, point] { SendClick(window, point); }};
    }
    QPointer<QWidget> widget = ReachableControl(windows, target, why);
    if (!widget) return {why, {}};
    return {{}, [widget] {
                // Buttons are clicked through their own click so pressed, released and clicked
                // happen as for a real click; other controls get a mouse press and release at
                // their centre.
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    button->click();
                } else {
                    SendClick(widget, widget->rect().center());
                }
            }};
}

InputAction Answer(qt::QtBackend& windows, const std::string& button) {
    auto* box = qobject_cast<QMessageBox*>(windows.TopModal());
    if (!box) return {"no message box is open", {}};
    QPointer<QAbstractButton> pressed =
        box->button(button == "OK" ? QMessageBox::Ok : QMessageBox::Cancel);
    if (!pressed) return {"the message box has no " + button + " button", {}};
    return {{}, [pressed] { pressed->click(); }};
}

InputAction SetValue(qt::QtBackend& windows, const std::string& target, const std::string& value) {
    std::string why;
    QPointer<QWidget> widget = ReachableControl(windows, target, why);
    if (!widget) return {why, {}};
    int number = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole word must parse: '12a' stops at 'a' and '' parses nothing, so neither counts as a
    // number, while '-3' does.
    bool isNumber = ec == std::errc() && ptr == value.data() + value.size() && !value.empty();
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // The value must lie in the slider's own range, ends included; a slider from 0 to 10 takes
        // 10 but refuses 11.
        if (!isNumber || number < slider->minimum() || number > slider->maximum()) {
            return {"'" + value + "' is not a value of slider " + target, {}};
        }
        return {{}, [slider, number] { slider->setValue(number); }};
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        if (!isNumber || (number != 0 && number != 1)) return {"a check box takes 0 or 1", {}};
        return {{}, [check, number] { check->setChecked(number == 1); }};
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QString text = QString::fromStdString(value);
        // An item whose text matches exactly is selected; otherwise an editable combo takes the
        // text as typed, and a fixed one refuses it.
        int index = combo->findText(text);
        if (index >= 0) return {{}, [combo, index] { combo->setCurrentIndex(index); }};
        if (combo->isEditable()) return {{}, [combo, text] { combo->setEditText(text); }};
        return {"combo box " + target + " has no item '" + value + "'", {}};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A line edit accepts any value, even an empty one, so it never refuses.
        return {{}, [edit, value] { edit->setText(QString::fromStdString(value)); }};
    }
    return {"control " + target + " takes no value", {}};
}

// The window's close box, as the window system works it: the window is asked, and
// hides unless its handler refuses.
InputAction CloseBox(qt::QtBackend& windows, const std::string& name) {
    std::string why;
    QPointer<QWidget> window = ReachableWindow(windows, name, why);
    if (!window) return {why, {}};
    // close() asks the window first; if its handler ignores the event the window stays open, and
    // the action does not report it.
    return {{}, [window] { window->close(); }};
}

// The keyboard focus moves to the control, as a click on it moves it.
InputAction Focus(qt::QtBackend& windows, const std::string& target) {
    std::string why;
    QPointer<QWidget> widget = ReachableControl(windows, target, why);
    if (!widget) return {why, {}};
    // A control that never takes focus is refused when resolving rather than left to ignore the
    // action when applied.
    if (widget->focusPolicy() == Qt::NoFocus) return {"control " + target + " takes no focus", {}};
    // MouseFocusReason makes the focus change look to the control like one made by clicking it.
    return {{}, [widget] { widget->setFocus(Qt::MouseFocusReason); }};
}

}  // namespace

InputAction ResolveInput(qt::QtBackend& windows, const ScriptLine& line) {
    // Each input verb is resolved against the windows as they stand now; the action is returned
    // unrun so the caller chooses when it applies.
    switch (line.verb) {
        case Verb::Key:
            return PressKey(windows, line.target);
        case Verb::Click:
            return Click(windows, line.target);
        case Verb::Answer:
            return Answer(windows, line.target);
        case Verb::Set:
            return SetValue(windows, line.target, line.value);
        case Verb::Close:
            return CloseBox(windows, line.target);
        case Verb::Focus:
            return Focus(windows, line.target);
        // Shot and end are script lines but not inputs, so they fall to the refusal below.
        case Verb::Shot:
        case Verb::End:
            break;
    }
    return {"not an input", {}};
}

}  // namespace platform::tape
