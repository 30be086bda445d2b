// Frame pacing and frame cost on the desktop backend, and the sim's speed. Prints
// its figures; asserts nothing. docs/bench.md says how to read them.
//
// Desktop: 10 balls juggled at the default speed for about 10 s, then the same
// stage standing still (every ball at rest in a hand) as long, on the screen in
// DISPLAY or on Qt's offscreen platform; the memory it holds then, without and with
// the sound bank. The floor: a minimal Qt program painting as much, run as long on
// the same screen. The first window of the game itself, with sound and without.
// Sim: jonglara-sim juggling 10 balls for 120 s of virtual time.
#include <QApplication>
#include <QPaintEvent>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "assets/stage_sprites.h"
#include "bench/alloc_count.h"
#include "bench/cpu_time.h"
#include "engine/frame_loop.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/throws.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/stage_window.h"
#include "sound/sound_start.h"
#include "sound/sound_state.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using bench::CpuSeconds;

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
    class PaintCounter* paints = nullptr;
    Clock::time_point workEnd;
    std::vector<double> refresh;

  protected:
    void Painted(std::span<const platform::Rect> rects) override;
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

// Adds up the pixels Qt repaints in the stage window, in paint events or painted
// straight to the screen.
class PaintCounter : public QObject {
  public:
    void Count(std::span<const platform::Rect> painted) {
        for (const platform::Rect& r : painted) {
            pixels += static_cast<double>(r.w) * r.h;
            ++rects;
        }
    }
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

void MeasuringBackend::Painted(std::span<const platform::Rect> rects) {
    if (paints) paints->Count(rects);
}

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

// Runs frames for `seconds`, juggling or leaving the stage alone, and measures them:
// in `slices` parts, with `between` run before each part and after the last while
// the game stands still. The first frames of each part are left out: the screen
// gives back the game's window that `between` covered, and the game repaints it.
DesktopFigures Measure(MeasuringBackend& backend, const PaintCounter& paints, double seconds,
                       bool juggling, int slices = 1, const std::function<void()>& between = {}) {
    constexpr int kSettleFrames = 3;
    DesktopFigures figures;
    engine::StageWindow& form = engine::Form1();
    std::vector<double> periods, deviations, work;
    // Room for every figure beforehand: the bench itself allocates nothing meanwhile.
    auto room = static_cast<std::size_t>(seconds * 1000 / 10) + 100;
    periods.reserve(room);
    deviations.reserve(room);
    work.reserve(room);
    backend.refresh.clear();
    backend.refresh.reserve(room + static_cast<std::size_t>(slices * kSettleFrames));
    double wall = 0, cpu = 0, pixels = 0, rects = 0;
    std::uint64_t allocs = 0;
    const auto sliceLength = std::chrono::duration<double>(seconds / slices);
    for (int slice = 0; slice < slices; ++slice) {
        if (between) {
            between();
            for (int i = 0; i < kSettleFrames; ++i) {
                engine::RunFrame();
                if (juggling) Juggle();
            }
        }
        double pixelsStart = paints.pixels, rectsStart = paints.rects;
        std::uint64_t allocsStart = bench::Allocations();
        double cpuStart = CpuSeconds();
        auto start = Clock::now(), last = start;
        bool first = true;  // a period begins at the frame before it
        while (Clock::now() - start < sliceLength) {
            backend.waiting = false;
            auto frameStart = Clock::now();
            engine::RunFrame();
            auto end = backend.waiting ? backend.workEnd : Clock::now();
            work.push_back(Ms(end - frameStart));
            if (!std::exchange(first, false)) {
                double period = Ms(frameStart - last);
                periods.push_back(period);
                deviations.push_back(std::fabs(period - form.SleepSpeed));
            }
            last = frameStart;
            if (juggling) Juggle();
        }
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        allocs += bench::Allocations() - allocsStart;
        pixels += paints.pixels - pixelsStart;
        rects += paints.rects - rectsStart;
    }
    if (between) between();
    figures.cpuShare = cpu / wall;
    figures.frames = static_cast<int>(work.size());
    figures.allocsPerFrame = static_cast<double>(allocs) / figures.frames;
    figures.repaintPx = pixels / figures.frames;
    figures.repaintRects = rects / figures.frames;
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

struct GameOnlyFigures {
    double allocsPerFrame = 0;
    double workP50 = 0;  // ms, the frame's work as the game's own code does it
};

struct StageFigures {
    DesktopFigures flying, still;
    double refreshP50 = 0;
    GameOnlyFigures gameOnly;  // flying, the game's own code only
};

// The allocations and the median work per frame of the game's own code, juggling,
// with Qt's event processing and painting left out: what the game costs apart
// from the toolkit.
GameOnlyFigures MeasureGameOnly(MeasuringBackend& backend, int frames) {
    backend.gameOnly = true;
    for (int i = 0; i < 10; ++i) {  // whatever grows once has grown
        engine::RunFrame();
        Juggle();
    }
    std::vector<double> work;
    work.reserve(static_cast<std::size_t>(frames));
    std::uint64_t start = bench::Allocations();
    for (int i = 0; i < frames; ++i) {
        backend.waiting = false;
        auto frameStart = Clock::now();
        engine::RunFrame();
        work.push_back(Ms((backend.waiting ? backend.workEnd : Clock::now()) - frameStart));
        Juggle();
    }
    GameOnlyFigures figures;
    figures.allocsPerFrame = static_cast<double>(bench::Allocations() - start) / frames;
    figures.workP50 = Percentile(work, 0.5);
    backend.gameOnly = false;
    return figures;
}

// The flying phase is measured in `parts`, with `between` run around them.
StageFigures MeasureDesktop(MeasuringBackend& backend, const PaintCounter& paints, double seconds,
                            int parts, const std::function<void()>& between) {
    StageFigures figures;
    engine::SetUpRun();
    engine::StageWindow& form = engine::Form1();
    // Warm up until ten balls fly.
    auto warmUntil = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < warmUntil || form.NumBalls < 10) {
        engine::RunFrame();
        Juggle();
    }
    figures.flying = Measure(backend, paints, seconds, true, parts, between);
    figures.refreshP50 = Percentile(backend.refresh, 0.5);
    figures.gameOnly = MeasureGameOnly(backend, 300);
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

// A child process's outcome: its exit status, what it printed, when it was
// started (the monotonic clock, in ns) and the CPU it used.
struct ChildRun {
    bool ok = false;
    std::string output;
    std::int64_t startNs = 0;
    double cpuSeconds = 0;
};

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs `args` with the environment changed by `setEnv` (an empty value unsets),
// without a shell, and reads what it prints unless `quiet`; its errors are dropped.
ChildRun RunChild(const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& setEnv, bool quiet = false) {
    ChildRun run;
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!setEnv.contains(entry.substr(0, entry.find('=')))) envText.push_back(entry);
    }
    for (const auto& [name, value] : setEnv)
        if (!value.empty()) envText.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : envText)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    run.startNs = MonotonicNs();
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    char chunk[4096];
    ssize_t n = 0;
    while ((n = read(out[0], chunk, sizeof chunk)) > 0)
        run.output.append(chunk, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto seconds = [](timeval tv) {
        return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The number after `key=` in a line of figures; 0 when it is not there.
double Field(const std::string& text, const std::string& key) {
    std::size_t at = text.find(key + "=");
    if (at == std::string::npos) return 0;
    return std::atof(text.c_str() + at + key.size() + 1);
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

struct FloorFigures {
    double cpuShare = 0, workP50 = 0;
};

// The mean of the parts' figures that were measured (a failed run gives 0), and
// their least and greatest.
struct Spread {
    double mean = 0, least = 0, most = 0;
};
Spread SpreadOf(const std::vector<FloorFigures>& parts, double FloorFigures::*figure) {
    Spread spread;
    int measured = 0;
    for (const FloorFigures& part : parts) {
        double value = part.*figure;
        if (value <= 0) continue;
        spread.least = measured == 0 ? value : std::min(spread.least, value);
        spread.most = std::max(spread.most, value);
        spread.mean += value;
        ++measured;
    }
    if (measured > 0) spread.mean /= measured;
    return spread;
}

// The minimal Qt program, on the same screen, for `seconds`.
FloorFigures MeasureFloor(const std::string& floorPath, double seconds) {
    ChildRun run = RunChild({floorPath, "--seconds", std::to_string(seconds)}, {});
    if (!run.ok) return {};
    return {Field(run.output, "cpu_share"), Field(run.output, "work_p50_ms")};
}

struct FirstWindow {
    double ms = 0, residentMb = 0;
};

// The game started as a player starts it, up to its first window on the screen:
// the medians of `runs` starts.
FirstWindow MeasureFirstWindow(const std::string& probePath, bool withSound, int runs) {
    std::vector<double> ms, resident;
    for (int i = 0; i < runs; ++i) {
        std::vector<std::string> args = {probePath};
        if (!withSound) args.push_back("nosound");
        ChildRun run = RunChild(args, {{"SDL_AUDIODRIVER", withSound ? "dummy" : ""}});
        double shownNs = Field(run.output, "ns");
        if (!run.ok || shownNs == 0) return {};
        ms.push_back((shownNs - static_cast<double>(run.startNs)) / 1e6);
        resident.push_back(Field(run.output, "rss_kb") / 1024);
    }
    return {Median(ms), Median(resident)};
}

// The process's resident MB: all of it (VmRSS), or one part (RssAnon: its own
// memory; RssFile: the pages of the files it maps, its libraries' code among them).
double ResidentMb(const std::string& field = "VmRSS") {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024;
    return 0;
}

// The size of the sound bank's files as they lie on disk, in MB.
double SoundFilesMb(const std::string& folder) {
    double bytes = 0;
    for (const char* file : {"intro.wav", "theme1.wav", "theme2.wav", "theme3.wav", "theme4.wav",
                             "lose.wav", "cintro.wav", "cwin.wav"}) {
        std::ifstream in(folder + "/" + file, std::ios::binary | std::ios::ate);
        if (in) bytes += static_cast<double>(in.tellg());
    }
    return bytes / (1024 * 1024);
}

// The game's sound start, as the program and its splash window make it (the
// device opened ahead at the files' format), on SDL's silent driver.
bool StartSound(const std::string& folder) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::desktop::StartOpeningSoundDevice(folder + sound::kIntroFile);
    sound::AppPath = folder;
    return sound::OpenSoundDevice() && sound::LoadSoundBank();
}

// The runners' speeds on their frame loops alone, by the CPU they use: a run to
// `virtualMs`, less a run that only starts (to the stage's load), each the
// fastest of `runs`, the runners taking turns so that a change in the machine's
// speed meets each alike. Virtual ms per CPU ms, 0 for a runner that failed.
std::vector<double> MeasureSimCpuSpeeds(const std::vector<std::string>& simPaths, int virtualMs,
                                        int runs) {
    std::string scriptPath = "/tmp/jonglara-bench-cpu-script.txt";
    std::ofstream(scriptPath) << JugglingScript(virtualMs);
    constexpr int kStarted = 1;
    std::vector<double> whole(simPaths.size()), start(simPaths.size());
    std::vector<bool> failed(simPaths.size());
    auto take = [&](std::size_t which, int until, double& best) {
        ChildRun run =
            RunChild({simPaths[which], "--until", std::to_string(until), scriptPath}, {}, true);
        if (!run.ok) failed[which] = true;
        if (best == 0 || run.cpuSeconds < best) best = run.cpuSeconds;
    };
    for (int i = 0; i < runs; ++i) {
        for (std::size_t which = 0; which < simPaths.size(); ++which) {
            take(which, virtualMs, whole[which]);
            take(which, kStarted, start[which]);
        }
    }
    std::remove(scriptPath.c_str());
    std::vector<double> speeds;
    for (std::size_t which = 0; which < simPaths.size(); ++which) {
        bool measured = !failed[which] && whole[which] > start[which];
        speeds.push_back(measured ? (virtualMs - kStarted) / ((whole[which] - start[which]) * 1000)
                                  : 0);
    }
    return speeds;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::string simPath = JONGLARA_SIM, simBefore;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--seconds") seconds = std::atof(argv[i + 1]);
        if (option == "--sim") simPath = argv[i + 1];
        if (option == "--sim-before") simBefore = argv[i + 1];
    }
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::desktop::PrepareQt();
    QApplication app(argc, argv);
    MeasuringBackend backend("");
    platform::Install(&backend);
    platform::desktop::SdlSounds sounds;
    platform::InstallSoundSystem(&sounds);

    StageFigures desktop;
    // The floor runs before, between and after the parts of the game's flying
    // phase, as long in all: the machine's speed, which on a virtual machine moves
    // by half within seconds, meets the game and the floor alike.
    constexpr int kFlyingParts = 3;
    std::vector<FloorFigures> floorParts;
    auto runFloor = [&] {
        floorParts.push_back(MeasureFloor(JONGLARA_QT_FLOOR, seconds / (kFlyingParts + 1)));
    };
    PaintCounter paints;
    backend.paints = &paints;
    platform::qt::DefineWindow(
        names::Form1,
        {
            .create =
                [&] {
                    engine::CreateForm1(assets::LoadStagePictures());
                    auto* window = new screens::StageWindowWidget();
                    window->installEventFilter(&paints);
                    return window;
                },
            .load =
                [&] { desktop = MeasureDesktop(backend, paints, seconds, kFlyingParts, runFloor); },
        });
    platform::ShowWindow(names::Form1);
    // The memory the stage holds after its flying and still phases, without the
    // sound bank and with it.
    double residentNoSound = ResidentMb();
    double anonNoSound = ResidentMb("RssAnon"), filePagesNoSound = ResidentMb("RssFile");
    bool soundStarted = StartSound(JONGLARA_SOUND_DIR);
    double residentMb = ResidentMb();
    double anonMore = ResidentMb("RssAnon") - anonNoSound;
    double filePagesMore = ResidentMb("RssFile") - filePagesNoSound;
    double filesMb = SoundFilesMb(JONGLARA_SOUND_DIR);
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
    std::printf("  of the game      %.3f ms (flying, its own code without Qt's)\n",
                desktop.gameOnly.workP50);
    std::printf("  repainted        %-11.0f %.0f pixels per frame\n", flying.repaintPx,
                still.repaintPx);
    std::printf("                   %-11.1f %.1f rectangles per frame\n", flying.repaintRects,
                still.repaintRects);
    std::printf("  allocations      %-11.2f %.2f per frame (the whole process)\n",
                flying.allocsPerFrame, still.allocsPerFrame);
    std::printf("  of the game      %.2f per frame (flying, its own code without Qt's)\n",
                desktop.gameOnly.allocsPerFrame);

    double baseline = BaselineMeanPeriod(3);
    double periodRatio = flying.meanPeriod / baseline;
    std::printf("  baseline         %.3f ms mean period of a plain 15 ms sleep loop here\n",
                baseline);
    std::printf("  period ratio     %.3f (the game's mean period over the baseline's)\n",
                periodRatio);

    std::printf(
        "  resident         %.1f MB with the sound bank (%s), %.1f MB without: %.1f MB "
        "for %.1f MB of sound files\n",
        residentMb, soundStarted ? "loaded" : "NOT LOADED", residentNoSound,
        residentMb - residentNoSound, filesMb);
    std::printf(
        "                   of which %.1f MB the process's own, %.1f MB pages of the files "
        "it maps (the sound libraries' code)\n",
        anonMore, filePagesMore);

    Spread floorCpu = SpreadOf(floorParts, &FloorFigures::cpuShare);
    Spread floorWork = SpreadOf(floorParts, &FloorFigures::workP50);
    FloorFigures floor = {floorCpu.mean, floorWork.mean};
    double floorCpuRatio = floor.cpuShare > 0 ? flying.cpuShare / floor.cpuShare : 0;
    double floorWorkRatio = floor.workP50 > 0 ? flying.workP50 / floor.workP50 : 0;
    std::printf("floor (a minimal Qt program painting four 29 x 29 rectangles every 15 ms),\n");
    std::printf("in %zu parts around the game's %d flying ones:\n", floorParts.size(),
                kFlyingParts);
    std::printf("  cpu share        %.3f (parts %.3f to %.3f), the game's flying over it: %.2f\n",
                floor.cpuShare, floorCpu.least, floorCpu.most, floorCpuRatio);
    std::printf(
        "  frame work p50   %.3f ms (parts %.3f to %.3f), the game's flying over it: %.2f\n",
        floor.workP50, floorWork.least, floorWork.most, floorWorkRatio);
    constexpr int kStarts = 5;
    FirstWindow withSound = MeasureFirstWindow(JONGLARA_PROBE, true, kStarts);
    FirstWindow noSound = MeasureFirstWindow(JONGLARA_PROBE, false, kStarts);
    std::printf("first window (median of %d starts of the game):\n", kStarts);
    std::printf("  with sound       %.1f ms, %.1f MB resident (SDL's dummy driver)\n", withSound.ms,
                withSound.residentMb);
    std::printf("  nosound          %.1f ms, %.1f MB resident\n", noSound.ms, noSound.residentMb);

    const int virtualMs = 120000;
    double simSpeed = MeasureSimSpeed(simPath, virtualMs);
    std::printf("sim: %d virtual ms at %.0f virtual ms per real ms\n", virtualMs, simSpeed);
    constexpr int kSimRuns = 3;
    std::vector<std::string> runners = {simPath};
    if (!simBefore.empty()) runners.push_back(simBefore);
    std::vector<double> simCpuSpeeds = MeasureSimCpuSpeeds(runners, virtualMs, kSimRuns);
    double simCpuSpeed = simCpuSpeeds[0];
    std::printf("  frame loop       %.0f virtual ms per CPU ms, its start-up apart\n", simCpuSpeed);
    if (!simBefore.empty()) {
        double before = simCpuSpeeds[1];
        std::printf("  %s: %.0f virtual ms per CPU ms; this one's over it: %.3f\n",
                    simBefore.c_str(), before, before > 0 ? simCpuSpeed / before : 0);
    }
    std::printf(
        "bench: cpu_share=%.3f mean_period_ms=%.3f dev_p50_ms=%.3f dev_p90_ms=%.3f "
        "work_p50_ms=%.3f work_p90_ms=%.3f sim_speed=%.0f period_ratio=%.3f "
        "still_cpu_share=%.3f still_work_p50_ms=%.3f still_repaint_px=%.0f "
        "allocs_per_frame=%.2f floor_cpu_ratio=%.3f floor_work_ratio=%.3f "
        "first_window_ms=%.1f first_window_nosound_ms=%.1f rss_mb=%.1f sim_cpu_speed=%.0f "
        "game_work_p50_ms=%.3f\n",
        flying.cpuShare, flying.meanPeriod, flying.devP50, flying.devP90, flying.workP50,
        flying.workP90, simSpeed, periodRatio, still.cpuShare, still.workP50, still.repaintPx,
        flying.allocsPerFrame, floorCpuRatio, floorWorkRatio, withSound.ms, noSound.ms, residentMb,
        simCpuSpeed, desktop.gameOnly.workP50);
    std::fflush(stdout);
    std::_Exit(0);
}
