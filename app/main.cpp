// jonglara: the game on the desktop.
#include <QApplication>
#include <QLibraryInfo>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "platform/backend.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/program.h"
#include "screens/startup.h"

namespace {

// Where Qt looks for its platform plugins, as it would.
std::vector<std::string> PlatformPluginDirs(const std::vector<std::string>& args) {
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "-platformpluginpath" || args[i] == "--platformpluginpath")
            dirs.push_back(args[i + 1]);
    if (const char* path = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH")) dirs.push_back(path);
    if (const char* paths = std::getenv("QT_PLUGIN_PATH")) {
        for (const QString& dir : QString::fromLocal8Bit(paths).split(':', Qt::SkipEmptyParts))
            dirs.push_back(dir.toStdString() + "/platforms");
    }
    dirs.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string exe(self, static_cast<std::size_t>(length));
        dirs.push_back(exe.substr(0, exe.rfind('/')) + "/platforms");
    }
    return dirs;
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
    // Qt aborts the process when its platform cannot start: the game checks first
    // and says what is wrong in one line.
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Environment environment = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
    if (std::string problem = app::DisplayProblem(environment, args, PlatformPluginDirs(args));
        !problem.empty()) {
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
