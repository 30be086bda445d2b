#include "app/sim_runner.h"

#include <QApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "app/frame_trace.h"
#include "app/runtime_dir.h"
#include "platform/backend.h"
#include "platform/core/printable.h"
#include "platform/core/run_end.h"
#include "platform/sim/sim_backend.h"
#include "screens/startup.h"

namespace app {
namespace {

using namespace platform::sim;
using namespace platform::tape;

// Qt's offscreen platform has no window manager, and says so whenever a window is
// raised or given size hints: notes about the platform, not about the program.
QtMessageHandler nextHandler = nullptr;

void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith("This plugin does not support")) return;
    nextHandler(type, context, text);
}

// Options and paths are quoted as given: the message shows them printable.
int Usage(const std::string& message) {
    std::fprintf(stderr, "jonglara-sim: %s\n%s\n", platform::Printable(message).c_str(), kSimUsage);
    return 2;
}

}  // namespace

int RunSim(int argc, char** argv) {
    // With standard output closed, the first file opened would take its place and
    // receive the trace.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::fprintf(stderr, "jonglara-sim: cannot write the trace: standard output is closed\n");
        return kRunFailed;
    }
    SimOptions options;
    std::vector<ScriptLine> script;
    Recording recording;
    try {
        options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.replay.empty()) {
            recording = ReadRecording(options.replay);
        } else {
            std::string why;
            if (!ReadScript(options.script, script, why)) {
                return Usage("cannot read script " + options.script + ": " + why);
            }
        }
    } catch (const OptionError& e) {
        return Usage(e.what());
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "jonglara-sim: %s\n", e.what());
        return 2;
    } catch (const RecordingError& e) {
        std::fprintf(stderr, "jonglara-sim: %s: %s\n", platform::Printable(options.replay).c_str(),
                     e.what());
        return 2;
    }

    // Windows and controls are real widgets, on Qt's offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nextHandler = qInstallMessageHandler(QuietPlatformNotes);
    std::string runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder and complains on every run without one.
        std::string why;
        runtimeDir = MakePrivateRuntimeDir(why);
        if (runtimeDir.empty()) {
            std::fprintf(stderr, "jonglara-sim: %s\n", why.c_str());
            return kRunFailed;
        }
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeDir));
    }
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    SimBackend sim(options, std::move(script), stdout);
    if (!runtimeDir.empty()) sim.SetCleanup([runtimeDir] { RemoveRuntimeDir(runtimeDir); });
    if (!options.replay.empty())
        sim.StartReplay(std::move(recording), platform::Printable(options.replay));
    platform::CatchStopSignals();
    sim.SetAppPath(QCoreApplication::applicationDirPath().toStdString());
    platform::Install(&sim);
    if (options.frames) {
        engine::SetFrameObserver([&sim](engine::FrameKind kind, int number) {
            sim.Write(FrameLine(sim.Elapsed(), kind, number));
        });
    }
    screens::DefineWindows();
    screens::StartProgram();
    sim.Finish("program");
}

}  // namespace app
