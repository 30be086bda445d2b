#include "app/sim_runner.h"

#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/frame_trace.h"
#include "platform/backend.h"
#include "platform/sim/sim_backend.h"
#include "screens/startup.h"

namespace app {
namespace {

using namespace platform::sim;

int Usage(const std::string& message) {
    std::fprintf(stderr, "jonglara-sim: %s\n%s\n", message.c_str(), kSimUsage);
    return 2;
}

}  // namespace

int RunSim(int argc, char** argv) {
    SimOptions options;
    std::vector<ScriptLine> script;
    try {
        options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.script == "-") {
            script = ParseScript(std::cin);
        } else {
            std::ifstream file(options.script);
            if (!file) return Usage("cannot read script " + options.script);
            script = ParseScript(file);
        }
    } catch (const OptionError& e) {
        return Usage(e.what());
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "jonglara-sim: %s\n", e.what());
        return 2;
    }

    // Windows and controls are real widgets, on Qt's offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder and complains on every run without one.
        std::string runtime = "/tmp/jonglara-runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    SimBackend sim(options, std::move(script), stdout);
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
