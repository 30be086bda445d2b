// Frame pacing on the desktop backend, and the sim's speed. Prints its figures;
// asserts nothing.
//
// Desktop: 10 balls juggled at the default speed for about 10 s, on the screen in
// DISPLAY or on Qt's offscreen platform. Sim: jonglara-sim juggling 10 balls for
// 120 s of virtual time.
#include <QApplication>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/stage_pictures.h"
#include "engine/frame_loop.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/throws.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/window.h"
#include "screens/stage_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval tv) {
        return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

// Notes when a frame's work ends: at its first waiting yield.
class MeasuringBackend : public platform::desktop::DesktopBackend {
  public:
    using DesktopBackend::DesktopBackend;
    void Yield(bool mayWait, std::int32_t deadline) override {
        if (mayWait && !waiting) {
            waiting = true;
            workEnd = Clock::now();
        }
        DesktopBackend::Yield(mayWait, deadline);
    }
    void RefreshWindow(std::string_view name) override {
        auto start = Clock::now();
        DesktopBackend::RefreshWindow(name);
        refresh.push_back(Ms(Clock::now() - start));
    }
    bool waiting = false;
    Clock::time_point workEnd;
    std::vector<double> refresh;
};

// Keeps ten balls in the air: every ball that comes to rest is thrown across.
void Juggle() {
    engine::StageWindow& form = engine::Form1();
    if (form.LeftHand != 0) engine::Form1_KeyDown(engine::kKeyZ, 0);
    if (form.RightHand != 0) engine::Form1_KeyDown(engine::kKeyM, 0);
    if (form.NumBalls < 10 && !form.Timer1.Enabled()) engine::AddBall();
}

struct DesktopFigures {
    double cpuShare = 0, meanPeriod = 0, devP50 = 0, devP90 = 0, workP50 = 0, workP90 = 0;
    int frames = 0;
};

DesktopFigures MeasureDesktop(MeasuringBackend& backend, double seconds) {
    DesktopFigures figures;
    engine::SetUpRun();
    engine::StageWindow& form = engine::Form1();
    // Warm up until ten balls fly.
    auto warmUntil = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < warmUntil || form.NumBalls < 10) {
        engine::RunFrame();
        Juggle();
    }
    std::vector<double> periods, deviations, work;
    double cpuStart = CpuSeconds();
    auto start = Clock::now(), last = start;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        backend.waiting = false;
        auto frameStart = Clock::now();
        engine::RunFrame();
        auto end = backend.waiting ? backend.workEnd : Clock::now();
        work.push_back(Ms(end - frameStart));
        if (frameStart != start) {
            double period = Ms(frameStart - last);
            periods.push_back(period);
            deviations.push_back(std::fabs(period - form.SleepSpeed));
        }
        last = frameStart;
        Juggle();
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    figures.cpuShare = (CpuSeconds() - cpuStart) / wall;
    double sum = 0;
    for (double p : periods)
        sum += p;
    figures.meanPeriod = periods.empty() ? 0 : sum / static_cast<double>(periods.size());
    figures.devP50 = Percentile(deviations, 0.5);
    figures.devP90 = Percentile(deviations, 0.9);
    figures.workP50 = Percentile(work, 0.5);
    figures.workP90 = Percentile(work, 0.9);
    figures.frames = static_cast<int>(work.size());
    return figures;
}

// What the machine itself allows: the mean period of a plain loop that sleeps to
// each 15 ms deadline. On a busy or virtual machine it is above 15 too.
double BaselineMeanPeriod(double seconds) {
    auto start = Clock::now(), last = start;
    double sum = 0;
    int periods = 0;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        std::this_thread::sleep_until(last + std::chrono::milliseconds(15));
        auto now = Clock::now();
        sum += Ms(now - last);
        ++periods;
        last = now;
    }
    return sum / periods;
}

// A script that brings ten balls in and throws whatever comes down.
std::string JugglingScript(int virtualMs) {
    std::string script;
    for (int i = 0; i < 7; ++i)
        script += std::to_string(1600 + 50 * i) + " key Space\n";
    for (int t = 2000; t < virtualMs; t += 40)
        script += std::to_string(t) + (t % 80 ? " key Z\n" : " key M\n");
    return script;
}

double MeasureSimSpeed(const std::string& simPath, int virtualMs) {
    std::string scriptPath = "/tmp/jonglara-bench-script.txt";
    std::ofstream(scriptPath) << JugglingScript(virtualMs);
    std::string command =
        simPath + " --until " + std::to_string(virtualMs) + " " + scriptPath + " > /dev/null 2>&1";
    auto start = Clock::now();
    int status = std::system(command.c_str());
    double wallMs = Ms(Clock::now() - start);
    std::remove(scriptPath.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return virtualMs / wallMs;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::string simPath = JONGLARA_SIM;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--seconds") seconds = std::atof(argv[i + 1]);
        if (option == "--sim") simPath = argv[i + 1];
    }
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MeasuringBackend backend("");
    platform::Install(&backend);

    DesktopFigures desktop;
    platform::qt::DefineWindow("Form1",
                               {
                                   .create =
                                       [] {
                                           engine::CreateForm1(assets::LoadStagePictures());
                                           return new screens::StageWindowWidget();
                                       },
                                   .load = [&] { desktop = MeasureDesktop(backend, seconds); },
                               });
    platform::ShowWindow("Form1");
    std::printf("desktop (%s): %d frames with %d balls\n",
                qPrintable(QGuiApplication::platformName()), desktop.frames,
                static_cast<int>(engine::Form1().NumBalls));
    std::printf("  cpu share        %.3f (cpu seconds per wall second)\n", desktop.cpuShare);
    std::printf("  mean period      %.3f ms\n", desktop.meanPeriod);
    std::printf("  |period - 15|    p50 %.3f ms, p90 %.3f ms\n", desktop.devP50, desktop.devP90);
    std::printf("  frame work       p50 %.3f ms, p90 %.3f ms\n", desktop.workP50, desktop.workP90);

    std::printf("  refresh          p50 %.3f ms (of the frame work)\n",
                Percentile(backend.refresh, 0.5));
    std::printf("  baseline         %.3f ms mean period of a plain 15 ms sleep loop here\n",
                BaselineMeanPeriod(3));

    const int virtualMs = 120000;
    double simSpeed = MeasureSimSpeed(simPath, virtualMs);
    std::printf("sim: %d virtual ms at %.0f virtual ms per real ms\n", virtualMs, simSpeed);
    std::printf(
        "bench: cpu_share=%.3f mean_period_ms=%.3f dev_p50_ms=%.3f dev_p90_ms=%.3f "
        "work_p50_ms=%.3f work_p90_ms=%.3f sim_speed=%.0f\n",
        desktop.cpuShare, desktop.meanPeriod, desktop.devP50, desktop.devP90, desktop.workP50,
        desktop.workP90, simSpeed);
    std::fflush(stdout);
    std::_Exit(0);
}
