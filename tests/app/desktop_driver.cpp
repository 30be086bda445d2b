// jonglara-driven: the desktop program with a player made of events. Its first two
// arguments are "--drive FILE"; the rest are jonglara's own. Each line of the file,
// "MS ACTION ARGS" with MS in real milliseconds from the start, sends the events a
// player's hand would make, through the window system's front door:
//
//   MS key NAME                     a key pressed and let go on the focused window
//   MS key Ctrl+NAME, Alt+NAME      the same with Ctrl or Alt held (NAME may be Plus
//                                   or Minus too)
//   MS click WINDOW[.CONTROL]       the left button pressed and let go on it
//   MS drag WINDOW.CONTROL TO       a slider's handle dragged to TO% of its groove
//   MS wheel WINDOW.CONTROL STEPS   the mouse wheel turned (down for positive steps)
//   MS close WINDOW                 the window's close box
//   MS end                          the program ends, as the game ends itself
//
// A line waits for the one before it, and for its window or control to be there.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop_main.h"
#include "platform/backend.h"
#include "platform/desktop/player_input.h"
#include "platform/program.h"
#include "platform/qt/key_table.h"
#include "platform/qt/qt_backend.h"

namespace {

platform::qt::QtBackend& Windows() {
    return dynamic_cast<platform::qt::QtBackend&>(platform::CurrentBackend());
}

QWidget* Find(const std::string& target) {
    auto dot = target.find('.');
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName().toStdString() == target.substr(0, dot))
            window = top;
    if (!window || dot == std::string::npos) return window;
    return window->findChild<QWidget*>(QString::fromStdString(target.substr(dot + 1)));
}

int QtKey(const std::string& name) {
    if (name == "Plus") return Qt::Key_Plus;
    if (name == "Minus") return Qt::Key_Minus;
    const platform::qt::KeyRow* key = platform::qt::KeyNamed(name);
    return key ? key->qtKey : 0;
}

// "Ctrl+Plus" is Plus with Ctrl held.
Qt::KeyboardModifiers TakeModifiers(std::string& name) {
    Qt::KeyboardModifiers held;
    for (auto [prefix, modifier] :
         {std::pair{"Ctrl+", Qt::ControlModifier}, std::pair{"Alt+", Qt::AltModifier}}) {
        if (name.rfind(prefix, 0) == 0 && name.size() > std::strlen(prefix)) {
            held |= modifier;
            name.erase(0, std::strlen(prefix));
        }
    }
    return held;
}

// Sent as the window system sends them: a press gives the focus as a click does.
void Send(QWidget* widget, QEvent& event) {
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);  // sendEvent would unmark it
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    Send(widget, event);
}

// A point of the window's own picture, outside its controls.
QPoint BarePoint(QWidget* window) {
    for (int y = 2; y < window->height(); y += 4)
        for (int x = 2; x < window->width(); x += 4)
            if (!window->childAt(x, y)) return {x, y};
    return {};
}

// Returns false when the window or control is not there yet.
bool Act(const std::string& text) {
    std::istringstream words(text);
    std::string action, target;
    words >> action >> target;
    if (action == "end") platform::EndProgram();
    if (action == "key") {
        QWidget* window = Windows().ActiveWindow();
        if (!window) return false;
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        Qt::KeyboardModifiers held = TakeModifiers(target);
        int key = QtKey(target);
        QString chars = target.size() == 1 && held == Qt::NoModifier
                            ? QString::fromStdString(target).toLower()
                            : QString();
        QKeyEvent press(QEvent::KeyPress, key, held, chars);
        Send(focus, press);
        QKeyEvent release(QEvent::KeyRelease, key, held, chars);
        Send(focus, release);
        return true;
    }
    QWidget* widget = Find(target);
    if (!widget) return false;
    if (action == "click") {
        QPoint at = widget->isWindow() ? BarePoint(widget) : widget->rect().center();
        Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    } else if (action == "drag") {
        // The handle, taken where it stands and let go at TO% of the groove.
        auto* slider = qobject_cast<QAbstractSlider*>(widget);
        if (!slider) return false;
        int to = 0;
        words >> to;
        int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
        int span = slider->width() - handle;
        int from = handle / 2 + span * (slider->value() - slider->minimum()) /
                                    std::max(1, slider->maximum() - slider->minimum());
        int y = slider->height() / 2;
        Mouse(slider, QEvent::MouseButtonPress, {from, y}, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step) {
            QPoint at(from + (handle / 2 + span * to / 100 - from) * step / 4, y);
            Mouse(slider, QEvent::MouseMove, at, Qt::LeftButton);
        }
        Mouse(slider, QEvent::MouseButtonRelease, {handle / 2 + span * to / 100, y}, Qt::NoButton);
    } else if (action == "wheel") {
        int steps = 0;
        words >> steps;
        QPointF at = widget->rect().center();
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        Send(widget, wheel);
    } else if (action == "close") {
        widget->windowHandle()->close();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) != "--drive") {
        std::fprintf(stderr, "usage: jonglara-driven --drive FILE [jonglara's options]\n");
        return 2;
    }
    std::ifstream in(argv[2]);
    std::vector<std::pair<int, std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        auto space = line.find(' ');
        lines.emplace_back(std::stoi(line.substr(0, space)), line.substr(space + 1));
    }
    std::vector<char*> rest = {argv[0]};
    for (int i = 3; i < argc; ++i)
        rest.push_back(argv[i]);
    rest.push_back(nullptr);
    QElapsedTimer clock;
    std::size_t next = 0;
    // Each step is a timer of its own that fires inside the game's yields, as a
    // player's events arrive; a click may run the whole game, whose yields take the
    // next steps. One line a step, even when several are due: the game acts on
    // each before the next comes (a message box answered returns its answer before
    // an "end" due at the same moment ends the program).
    std::function<void()> step = [&] {
        QTimer::singleShot(5, Qt::PreciseTimer, step);
        // Taken before it acts: a click may run the whole game in nested steps.
        if (next < lines.size() && clock.elapsed() >= lines[next].first &&
            !Act(lines[next++].second))
            --next;
    };
    return app::RunDesktop(static_cast<int>(rest.size()) - 1, rest.data(), [&](QApplication&) {
        clock.start();
        step();
    });
}
