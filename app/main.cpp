// jonglara: the game on the desktop.
#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/program.h"
#include "screens/startup.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead. Returns what
// is wrong, or nothing.
std::string DisplayProblem() {
    if (std::getenv("QT_QPA_PLATFORM")) return {};
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return {};
    const char* x11 = std::getenv("DISPLAY");
    if (!x11 || !*x11) return "no display to open a window on (DISPLAY is not set)";
    // A local X display ":N" listens on a socket that must exist.
    std::string display = x11;
    if (display[0] == ':') {
        std::string number = display.substr(1, display.find('.') - 1);
        std::string socket = "/tmp/.X11-unix/X" + number;
        if (access(socket.c_str(), F_OK) != 0) return "cannot reach the display " + display;
    }
    return {};
}

std::string JoinArguments(int argc, char** argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) joined += ' ';
        joined += argv[i];
    }
    return joined;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::string problem = DisplayProblem(); !problem.empty()) {
        std::fprintf(stderr, "jonglara: %s\n", problem.c_str());
        return 1;
    }
    std::string commandLine = JoinArguments(argc, argv);
    QApplication app(argc, argv);
    app.setApplicationName("Jonglara");
    platform::desktop::DesktopBackend backend(commandLine);
    platform::Install(&backend);
    screens::DefineWindows();
    screens::StartProgram();
    platform::EndProgram();
}
