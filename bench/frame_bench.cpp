// Frame pacing and frame cost on the desktop backend, and the sim's speed. Prints
// its figures; asserts nothing.
//
// Desktop: 10 balls juggled at the default speed for about 10 s, then the same
// stage standing still (every ball at rest in a hand) as long, on the screen in
// DISPLAY or on Qt's offscreen platform. Sim: jonglara-sim juggling 10 balls for
// 120 s of virtual time.
#include <QApplication>
#include <QPaintEvent>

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

#include "assets/stage_sprites.h"
#include "bench/alloc_count.h"
#include "engine/frame_loop.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/throws.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/timer.h"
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

// Notes when a frame's work ends: at its first waiting yield. With `gameOnly` it
// leaves Qt out, as the sim does: a yield only ticks the timers (after a short
// sleep when it may wait) and a refresh only takes the window's changes, so what
// is left is the game's own code.
class MeasuringBackend : public platform::desktop::DesktopBackend {
  public:
    using DesktopBackend::DesktopBackend;
    void Yield(bool mayWait, std::int32_t deadline) override {
        if (mayWait && !waiting) {
            waiting = true;
            workEnd = Clock::now();
        }
        if (!gameOnly) {
            DesktopBackend::Yield(mayWait, deadline);
            return;
        }
        if (mayWait) std::this_thread::sleep_for(std::chrono::microseconds(500));
        platform::TimerQueue::DeliverDue(Now(), ++ownYields_);
    }
    void RefreshWindow(std::string_view name) override {
        auto start = Clock::now();
        DesktopBackend::RefreshWindow(name);
        refresh.push_back(Ms(Clock::now() - start));
    }
    bool gameOnly = false;
    bool waiting = false;
    Clock::time_point workEnd;
    std::vector<double> refresh;

  protected:
    void Repaint(QWidget* window) override {
        if (!gameOnly) {
            DesktopBackend::Repaint(window);
        } else if (auto* persistent = dynamic_cast<platform::qt::PersistentWindow*>(window)) {
            persistent->TakeChanges();
        }
    }

  private:
    // Numbered far from the desktop's own yields, so that no timer thinks it has
    // ticked in this yield already.
    std::uint64_t ownYields_ = std::uint64_t{1} << 40;
};

// Adds up the pixels Qt repaints in the stage window.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<double>(r.width()) * r.height();
                ++rects;
            }
        }
        return QObject::eventFilter(watched, event);
    }
    double pixels = 0;
    double rects = 0;
};

// Keeps ten balls in the air: every ball that comes to rest is thrown across.
void Juggle() {
    engine::StageWindow& form = engine::Form1();
    if (form.LeftHand != 0) engine::Form1_KeyDown(platform::kKeyZ, 0);
    if (form.RightHand != 0) engine::Form1_KeyDown(platform::kKeyM, 0);
    if (form.NumBalls < 10 && !form.Timer1.Enabled()) engine::AddBall();
}

struct DesktopFigures {
    double cpuShare = 0, meanPeriod = 0, devP50 = 0, devP90 = 0, workP50 = 0, workP90 = 0;
    double repaintPx = 0, repaintRects = 0, allocsPerFrame = 0;
    int frames = 0;
};

bool AllAtRest() {
    const engine::StageWindow& form = engine::Form1();
    for (int k = 1; k <= form.NumBalls; ++k) {
        const engine::Ball& ball = *engine::Slot(k);
        if (ball.XDelta != 0 || ball.YDelta != 0) return false;
    }
    return true;
}

// Runs frames for `seconds`, juggling or leaving the stage alone, and measures them.
DesktopFigures Measure(MeasuringBackend& backend, const PaintCounter& paints, double seconds,
                       bool juggling) {
    DesktopFigures figures;
    engine::StageWindow& form = engine::Form1();
    std::vector<double> periods, deviations, work;
    // Room for every figure beforehand: the bench itself allocates nothing meanwhile.
    auto room = static_cast<std::size_t>(seconds * 1000 / 10) + 100;
    periods.reserve(room);
    deviations.reserve(room);
    work.reserve(room);
    backend.refresh.clear();
    backend.refresh.reserve(room);
    double pixelsStart = paints.pixels, rectsStart = paints.rects;
    std::uint64_t allocsStart = bench::Allocations();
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
        if (juggling) Juggle();
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    figures.cpuShare = (CpuSeconds() - cpuStart) / wall;
    figures.frames = static_cast<int>(work.size());
    figures.allocsPerFrame =
        static_cast<double>(bench::Allocations() - allocsStart) / figures.frames;
    figures.repaintPx = (paints.pixels - pixelsStart) / figures.frames;
    figures.repaintRects = (paints.rects - rectsStart) / figures.frames;
    double sum = 0;
    for (double p : periods)
        sum += p;
    figures.meanPeriod = periods.empty() ? 0 : sum / static_cast<double>(periods.size());
    figures.devP50 = Percentile(deviations, 0.5);
    figures.devP90 = Percentile(deviations, 0.9);
    figures.workP50 = Percentile(work, 0.5);
    figures.workP90 = Percentile(work, 0.9);
    return figures;
}

struct StageFigures {
    DesktopFigures flying, still;
    double refreshP50 = 0;
    double gameAllocsPerFrame = 0;  // flying, the game's own code only
};

// The allocations per frame of the game's own code, juggling, with Qt left out.
double GameAllocsPerFrame(MeasuringBackend& backend, int frames) {
    backend.gameOnly = true;
    for (int i = 0; i < 10; ++i) {  // whatever grows once has grown
        engine::RunFrame();
        Juggle();
    }
    std::uint64_t start = bench::Allocations();
    for (int i = 0; i < frames; ++i) {
        engine::RunFrame();
        Juggle();
    }
    double perFrame = static_cast<double>(bench::Allocations() - start) / frames;
    backend.gameOnly = false;
    return perFrame;
}

StageFigures MeasureDesktop(MeasuringBackend& backend, const PaintCounter& paints, double seconds) {
    StageFigures figures;
    engine::SetUpRun();
    engine::StageWindow& form = engine::Form1();
    // Warm up until ten balls fly.
    auto warmUntil = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < warmUntil || form.NumBalls < 10) {
        engine::RunFrame();
        Juggle();
    }
    figures.flying = Measure(backend, paints, seconds, true);
    figures.refreshP50 = Percentile(backend.refresh, 0.5);
    figures.gameAllocsPerFrame = GameAllocsPerFrame(backend, 300);
    // No more throws: every ball comes down into a hand, and the arms swing back.
    while (!AllAtRest())
        engine::RunFrame();
    auto settleUntil = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < settleUntil)
        engine::RunFrame();
    figures.still = Measure(backend, paints, seconds, false);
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
    // Begin on the splash window first: the stage loads at 1 ms.
    std::string script = "0 click Form2.Command1\n";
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
    platform::desktop::PrepareQt();
    QApplication app(argc, argv);
    MeasuringBackend backend("");
    platform::Install(&backend);

    StageFigures desktop;
    PaintCounter paints;
    platform::qt::DefineWindow(
        names::Form1, {
                          .create =
                              [&] {
                                  engine::CreateForm1(assets::LoadStagePictures());
                                  auto* window = new screens::StageWindowWidget();
                                  window->installEventFilter(&paints);
                                  return window;
                              },
                          .load = [&] { desktop = MeasureDesktop(backend, paints, seconds); },
                      });
    platform::ShowWindow(names::Form1);
    const DesktopFigures& flying = desktop.flying;
    const DesktopFigures& still = desktop.still;
    std::printf("desktop (%s): %d frames with %d balls flying, then %d with them at rest\n",
                qPrintable(QGuiApplication::platformName()), flying.frames,
                static_cast<int>(engine::Form1().NumBalls), still.frames);
    std::printf("                   flying      still\n");
    std::printf("  cpu share        %-11.3f %.3f (cpu seconds per wall second)\n", flying.cpuShare,
                still.cpuShare);
    std::printf("  mean period      %-11.3f %.3f ms\n", flying.meanPeriod, still.meanPeriod);
    std::printf("  |period - 15|    p50 %.3f ms, p90 %.3f ms (flying)\n", flying.devP50,
                flying.devP90);
    std::printf("  frame work p50   %-11.3f %.3f ms\n", flying.workP50, still.workP50);
    std::printf("  frame work p90   %-11.3f %.3f ms\n", flying.workP90, still.workP90);
    std::printf("  refresh p50      %.3f ms (flying, of the frame work)\n", desktop.refreshP50);
    std::printf("  repainted        %-11.0f %.0f pixels per frame\n", flying.repaintPx,
                still.repaintPx);
    std::printf("                   %-11.1f %.1f rectangles per frame\n", flying.repaintRects,
                still.repaintRects);
    std::printf("  allocations      %-11.2f %.2f per frame (the whole process)\n",
                flying.allocsPerFrame, still.allocsPerFrame);
    std::printf("  of the game      %.2f per frame (flying, its own code without Qt's)\n",
                desktop.gameAllocsPerFrame);

    double baseline = BaselineMeanPeriod(3);
    double periodRatio = flying.meanPeriod / baseline;
    std::printf("  baseline         %.3f ms mean period of a plain 15 ms sleep loop here\n",
                baseline);
    std::printf("  period ratio     %.3f (the game's mean period over the baseline's)\n",
                periodRatio);

    const int virtualMs = 120000;
    double simSpeed = MeasureSimSpeed(simPath, virtualMs);
    std::printf("sim: %d virtual ms at %.0f virtual ms per real ms\n", virtualMs, simSpeed);
    std::printf(
        "bench: cpu_share=%.3f mean_period_ms=%.3f dev_p50_ms=%.3f dev_p90_ms=%.3f "
        "work_p50_ms=%.3f work_p90_ms=%.3f sim_speed=%.0f period_ratio=%.3f "
        "still_cpu_share=%.3f still_work_p50_ms=%.3f still_repaint_px=%.0f "
        "allocs_per_frame=%.2f\n",
        flying.cpuShare, flying.meanPeriod, flying.devP50, flying.devP90, flying.workP50,
        flying.workP90, simSpeed, periodRatio, still.cpuShare, still.workP50, still.repaintPx,
        flying.allocsPerFrame);
    std::fflush(stdout);
    std::_Exit(0);
}
