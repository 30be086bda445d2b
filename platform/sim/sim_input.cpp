// The sim's scripted input: keys, clicks, answers, settings and shots, delivered to
// the widgets as the window system would deliver them.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/sim/input.h"
#include "platform/sim/key_names.h"
#include "platform/sim/sim_backend.h"

namespace platform::sim {
namespace {

// A point of the window's own picture, outside every control.
bool FindBarePoint(QWidget* window, QPoint& point) {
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
    QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    if (!widget) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Writes `bytes` to the file at `path`, replacing it; returns ": why" when it
// cannot. Never into the trace itself: standard output named by another path
// (/dev/stdout, or the file the trace is redirected to) is left alone. Only into a
// regular file or a new one, and never waiting: a FIFO without a reader would
// hold the run forever.
std::string WriteWhole(const std::string& path, const QByteArray& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return std::string(": ") + std::strerror(errno);
    struct stat file {
    }, trace{};
    if (fstat(fd, &file) == 0 && fstat(STDOUT_FILENO, &trace) == 0 && file.st_dev == trace.st_dev &&
        file.st_ino == trace.st_ino) {
        close(fd);
        return ": it is the trace's output";
    }
    if (!S_ISREG(file.st_mode)) {
        close(fd);
        return ": it is not a regular file";
    }
    std::string why;
    if (ftruncate(fd, 0) != 0 && errno != EINVAL) why = std::string(": ") + std::strerror(errno);
    for (qsizetype at = 0; why.empty() && at < bytes.size();) {
        ssize_t n = write(fd, bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at));
        if (n > 0) {
            at += n;
        } else if (n < 0 && errno != EINTR) {
            why = std::string(": ") + std::strerror(errno);
        }
    }
    if (close(fd) != 0 && why.empty()) why = std::string(": ") + std::strerror(errno);
    return why;
}

}  // namespace

void SimBackend::Perform(const ScriptLine& line) {
    std::string why;
    switch (line.verb) {
        case Verb::Shot:
            why = Shot(line.target);
            break;
        case Verb::End:
            Finish("script");
        default: {
            InputAction action = ResolveInput(*this, line);
            why = action.why;
            if (why.empty()) action.apply();
        }
    }
    if (!why.empty()) {
        Write(Line().Add("event", "ignored").Add("line", line.lineNumber).Add("why", why));
    }
}

namespace {

QWidget* ReachableWindow(const qt::QtBackend& windows, const std::string& name, std::string& why) {
    QWidget* window = windows.FindWindow(name);
    if (!window || !window->isVisible()) {
        why = "window " + name + " is not open";
        return nullptr;
    }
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
    QPointer<QWidget> window = windows.ActiveWindow();
    if (!window) return {"no window is open", {}};
    std::optional<ScriptKey> found = KeyByName(name);
    if (!found) return {"no key named " + name, {}};  // the script's reader lets none through
    return {{}, [window, key = *found] {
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
        if (!FindBarePoint(window, point)) return {"window " + target + " has no bare picture", {}};
        return {{}, [window, point] { SendClick(window, point); }};
    }
    QPointer<QWidget> widget = ReachableControl(windows, target, why);
    if (!widget) return {why, {}};
    return {{}, [widget] {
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
    bool isNumber = ec == std::errc() && ptr == value.data() + value.size() && !value.empty();
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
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
        int index = combo->findText(text);
        if (index >= 0) return {{}, [combo, index] { combo->setCurrentIndex(index); }};
        if (combo->isEditable()) return {{}, [combo, text] { combo->setEditText(text); }};
        return {"combo box " + target + " has no item '" + value + "'", {}};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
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
    return {{}, [window] { window->close(); }};
}

// The keyboard focus moves to the control, as a click on it moves it.
InputAction Focus(qt::QtBackend& windows, const std::string& target) {
    std::string why;
    QPointer<QWidget> widget = ReachableControl(windows, target, why);
    if (!widget) return {why, {}};
    if (widget->focusPolicy() == Qt::NoFocus) return {"control " + target + " takes no focus", {}};
    return {{}, [widget] { widget->setFocus(Qt::MouseFocusReason); }};
}

}  // namespace

InputAction ResolveInput(qt::QtBackend& windows, const ScriptLine& line) {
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
        case Verb::Shot:
        case Verb::End:
            break;
    }
    return {"not an input", {}};
}

std::string SimBackend::Shot(const std::string& path) {
    QWidget* window = ActiveWindow();
    if (!window) return "no window is open";
    // The file gets exactly the path's bytes: a file name is bytes, which a QString
    // could not carry (a byte that is not UTF-8 would be replaced), and a NUL would
    // cut the name short and write another file.
    if (path.find('\0') != std::string::npos) return "cannot write " + path + ": a NUL in the path";
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!window->grab().toImage().save(&buffer, "PNG")) return "cannot encode the shot";
    if (std::string why = WriteWhole(path, png); !why.empty()) return "cannot write " + path + why;
    return {};
}

}  // namespace platform::sim
