// The game, exactly as `jonglara` runs it, with a watch on its first window: when
// any of its windows is first on the screen (exposed), it prints the monotonic
// clock's reading and its resident memory, and ends. The bench starts it and
// measures from the moment it started it. Only the bench builds it.
//
//     first_window: ns=N rss_kb=N
#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/desktop_main.h"

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

class FirstExpose : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                long long ns = static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
                std::printf("first_window: ns=%lld rss_kb=%ld\n", ns, ResidentKb());
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    FirstExpose watch;
    return app::RunDesktop(
        argc, argv, [&](QApplication& application) { application.installEventFilter(&watch); });
}
