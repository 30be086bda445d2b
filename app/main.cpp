// jonglara: the game on the desktop.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/program.h"
#include "screens/startup.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool HaveDisplay() {
    if (std::getenv("QT_QPA_PLATFORM")) return true;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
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
    if (!HaveDisplay()) {
        std::fprintf(stderr, "jonglara: no display to open a window on (DISPLAY is not set)\n");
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
