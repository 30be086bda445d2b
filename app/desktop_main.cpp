#include "app/desktop_main.h"

#include <QLibraryInfo>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "app/frame_trace.h"
#include "app/program_options.h"
#include "engine/frame_loop.h"
#include "platform/backend.h"
#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/logged_backend.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/program.h"
#include "screens/splash_window.h"
#include "screens/startup.h"
#include "sound/sound_state.h"

namespace app {
namespace {

// The folder of the program's own file, as Qt finds it; "" when it cannot tell.
std::string ProgramFolder() {
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string exe(self, static_cast<std::size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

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
    if (std::string folder = ProgramFolder(); !folder.empty())
        dirs.push_back(folder + "/platforms");
    return dirs;
}

// Opens a file the run writes; says why not.
std::FILE* OpenForWriting(const std::string& path, const char* what) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "jonglara: cannot write the %s %s: %s\n", what, path.c_str(),
                     std::strerror(errno));
    }
    return file;
}

}  // namespace

int RunDesktop(int argc, char** argv, const std::function<void(QApplication&)>& started) {
    ProgramOptions options;
    std::string why;
    if (!TakeProgramOptions(std::vector<std::string>(argv + 1, argv + argc), options, why)) {
        std::fprintf(stderr, "jonglara: %s\n", why.c_str());
        return 2;
    }
    platform::desktop::LoggedRun run;
    if (!options.replay.empty()) {
        try {
            run.replay = platform::sim::ReadRecording(options.replay);
            run.replayName = options.replay;
        } catch (const platform::sim::RecordingError& e) {
            std::fprintf(stderr, "jonglara: %s: %s\n", options.replay.c_str(), e.what());
            return 2;
        }
    }
    // Qt aborts the process when its platform cannot start: the game checks first
    // and says what is wrong in one line. Qt sees the game's words only.
    Environment environment = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
    if (std::string problem =
            DisplayProblem(environment, options.game, PlatformPluginDirs(options.game));
        !problem.empty()) {
        std::fprintf(stderr, "jonglara: %s\n", problem.c_str());
        return 1;
    }
    if (!options.record.empty()) {
        run.record = OpenForWriting(options.record, "recording");
        if (!run.record) return 2;
        run.recordName = options.record;
    }
    if (!options.trace.empty()) {
        run.trace = OpenForWriting(options.trace, "trace");
        if (!run.trace) return 2;
        run.traceName = options.trace;
    }

    // Qt sees the game's words only; the game sees them as one line.
    std::string commandLine = JoinArguments(options.game);
    std::vector<char*> qtArgv = {argv[0]};
    for (std::string& word : options.game)
        qtArgv.push_back(word.data());
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    // The sound device opens while Qt starts, at the format of the game's own
    // files. A replay opens it, if its recording says, when the game asks.
    if (!run.replay && screens::StartsWithSound(commandLine))
        platform::desktop::StartOpeningSoundDevice(ProgramFolder() + sound::kIntroFile);
    platform::desktop::PrepareQt();
    platform::desktop::DesktopApplication application(qtArgc, qtArgv.data());
    application.setApplicationName("Jonglara");

    std::unique_ptr<platform::desktop::DesktopBackend> backend;
    if (run.record || run.trace || run.replay) {
        auto logged = std::make_unique<platform::desktop::LoggedDesktopBackend>(
            commandLine, application, std::move(run));
        if (logged->Tracing()) {
            auto* tracer = logged.get();
            engine::SetFrameObserver([tracer](engine::FrameKind kind, int number) {
                tracer->WriteTrace(FrameLine(tracer->Elapsed(), kind, number));
            });
        }
        backend = std::move(logged);
    } else {
        backend = std::make_unique<platform::desktop::DesktopBackend>(commandLine);
    }
    platform::Install(backend.get());
    screens::DefineWindows();
    if (started) started(application);
    screens::StartProgram();
    platform::EndProgram();
}

}  // namespace app
