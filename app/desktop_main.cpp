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
#include "app/platform_start.h"
#include "app/program_options.h"
#include "engine/frame_loop.h"
#include "platform/backend.h"
#include "platform/core/printable.h"
#include "platform/core/run_end.h"
#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/recording_backend.h"
#include "platform/desktop/replay_backend.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/desktop/view_keys.h"
#include "platform/program.h"
#include "platform/tape/recording.h"
#include "platform/tape/tracer.h"
#include "screens/splash_window.h"
#include "screens/startup.h"
#include "sound/sound_start.h"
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

// The run's trace, written to `file` as the run goes. One that cannot be written
// is said once, and the game plays on; the run then ends with kIncompleteStatus.
std::unique_ptr<platform::tape::Tracer> TraceTo(std::FILE* file, const std::string& name,
                                                std::function<std::int64_t()> elapsed) {
    auto tracer = std::make_unique<platform::tape::Tracer>(file, elapsed, [name] {
        std::fprintf(stderr, "jonglara: cannot write the trace %s: %s\n", name.c_str(),
                     std::strerror(errno));
        platform::TheRunEnd().MarkIncomplete();
    });
    auto* t = tracer.get();
    platform::SetObserver(t);
    platform::TheRunEnd().AtEnd([t](std::string_view reason) { t->Finish(reason); });
    engine::SetFrameObserver([t, elapsed](engine::FrameKind kind, int number) {
        t->Write(FrameLine(elapsed(), kind, number));
    });
    return tracer;
}

// Opens a file the run writes; says why not.
std::FILE* OpenForWriting(const std::string& path, const char* what) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "jonglara: cannot write the %s %s: %s\n", what,
                     platform::Printable(path).c_str(), std::strerror(errno));
    }
    return file;
}

// What the run records, traces or replays, the files' names for messages, and
// the trace's watcher with its view of the sound once the run has them.
struct LoggedRun {
    std::optional<platform::tape::Recording> replay;
    std::string replayName;
    std::FILE* record = nullptr;
    std::string recordName;
    std::FILE* trace = nullptr;
    std::string traceName;
    std::unique_ptr<platform::tape::Tracer> tracer;
    std::unique_ptr<platform::tape::ReportingSounds> tracedSounds;
};

// The backend for the run: the plain desktop, or the desktop while it records or
// traces a live game, or while it replays; the run's sound system over `sdl`, and
// its trace's watcher, installed beside it. `run` and `sdl` live as long as the run.
std::unique_ptr<platform::desktop::DesktopBackend> MakeBackend(
    platform::desktop::DesktopApplication& application, const std::string& commandLine,
    LoggedRun& run, platform::SoundSystem& sdl) {
    platform::SoundSystem* sounds = &sdl;
    std::unique_ptr<platform::desktop::DesktopBackend> backend;
    std::function<std::int64_t()> elapsed;
    if (run.replay) {
        auto replaying = std::make_unique<platform::desktop::ReplayBackend>(
            application, std::move(*run.replay), run.replayName, sdl);
        sounds = &replaying->Sounds();
        elapsed = [b = replaying.get()] { return b->Elapsed(); };
        backend = std::move(replaying);
    } else if (run.record || run.trace) {
        auto recording = std::make_unique<platform::desktop::RecordingBackend>(
            commandLine, application, run.record, run.recordName, sdl);
        sounds = &recording->Sounds();
        elapsed = [b = recording.get()] { return b->Elapsed(); };
        backend = std::move(recording);
    } else {
        backend = std::make_unique<platform::desktop::DesktopBackend>(commandLine);
    }
    if (run.trace) {
        run.tracer = TraceTo(run.trace, run.traceName, elapsed);
        run.tracedSounds =
            std::make_unique<platform::tape::ReportingSounds>(*sounds, run.tracer->Sounds());
        sounds = run.tracedSounds.get();
    }
    platform::InstallSoundSystem(sounds);
    return backend;
}

}  // namespace

int RunDesktop(int argc, char** argv, const std::function<void(QApplication&)>& started) {
    ProgramOptions options;
    std::string why;
    if (!TakeProgramOptions(std::vector<std::string>(argv + 1, argv + argc), options, why)) {
        std::fprintf(stderr, "jonglara: %s\n", platform::Printable(why).c_str());
        return 2;
    }
    std::optional<platform::tape::Recording> replay;
    if (!options.replay.empty()) {
        try {
            replay = platform::tape::ReadRecording(options.replay);
        } catch (const platform::tape::RecordingError& e) {
            std::fprintf(stderr, "jonglara: %s: %s\n", platform::Printable(options.replay).c_str(),
                         e.what());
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
    HeldDisplay held;
    if (std::string problem =
            DisplayProblem(environment, options.game, PlatformPluginDirs(options.game), &held);
        !problem.empty()) {
        std::fprintf(stderr, "jonglara: %s\n", platform::Printable(problem).c_str());
        return 1;
    }
    std::FILE* record = nullptr;
    if (!options.record.empty() && !(record = OpenForWriting(options.record, "recording")))
        return 2;
    std::FILE* trace = nullptr;
    if (!options.trace.empty() && !(trace = OpenForWriting(options.trace, "trace"))) return 2;

    // Qt sees the game's words only; the game sees them as one line.
    std::string commandLine = JoinArguments(options.game);
    std::vector<char*> qtArgv = {argv[0]};
    for (std::string& word : options.game)
        qtArgv.push_back(word.data());
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    // A zoom given is kept for the runs after; none given, the kept one applies.
    if (options.zoom != 0) platform::desktop::KeepZoom(options.zoom);
    platform::desktop::PrepareZoom(options.zoom != 0 ? options.zoom
                                                     : platform::desktop::KeptZoom());
    // The sound device opens while Qt starts, at the format of the game's own
    // files. A replay opens it, if its recording says, when the game asks.
    if (!replay && screens::StartsWithSound(commandLine)) {
        std::string folder = ProgramFolder();
        std::vector<std::string> bank;
        for (std::string_view file : sound::SoundBankFiles())
            bank.push_back(folder + std::string(file));
        platform::desktop::StartOpeningSoundDevice(folder + sound::kIntroFile, bank);
    }
    platform::desktop::PrepareQt();
    GuardPlatformStart();
    platform::desktop::DesktopApplication application(qtArgc, qtArgv.data());
    PlatformStarted();
    held.Release();  // Qt's own connection keeps the display from resetting now
    application.setApplicationName("Jonglara");
    application.setDesktopFileName("jonglara");  // the task bar matches it to the menu entry

    platform::CatchStopSignals();
    platform::desktop::SdlSounds sdl;
    LoggedRun run{std::move(replay), options.replay, record, options.record, trace,
                  options.trace,     nullptr,        nullptr};
    std::unique_ptr<platform::desktop::DesktopBackend> backend =
        MakeBackend(application, commandLine, run, sdl);
    platform::Install(backend.get());
    screens::DefineWindows();
    if (started) started(application);
    screens::StartProgram();
    platform::EndProgram();
}

}  // namespace app
