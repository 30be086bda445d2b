// The floor the game's frame is measured against: the least a Qt program does to
// show what the stage shows. A 454 x 454 High Color image in a window; every 15 ms
// a precise timer changes four 29 x 29 rectangles of it (a ball's size), and only
// those are painted. Qt is set up as the game sets it up. Prints its CPU share and
// its median frame work (the timer's handler, the paint included) on one line:
//
//     floor: cpu_share=X work_p50_ms=X frames=N
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/cpu_time.h"
#include "platform/desktop/desktop_backend.h"

namespace {

constexpr int kSide = 454;
constexpr int kSprite = 29;
constexpr int kSprites = 4;
constexpr int kPeriodMs = 15;

using bench::CpuSeconds;

class FloorWindow : public QWidget {
  public:
    FloorWindow() : image_(kSide, kSide, QImage::Format_RGB16) {
        image_.fill(Qt::darkGreen);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kSide, kSide);
    }

    // One frame: the four rectangles get their next colour and are painted at once.
    void Frame() {
        ++frame_;
        QRegion changed;
        for (int i = 0; i < kSprites; ++i) {
            QRect r(40 + 100 * i, 40 + 90 * i, kSprite, kSprite);
            auto shade = static_cast<std::uint16_t>((frame_ * 37 + i * 4099) & 0xFFFF);
            for (int y = r.top(); y <= r.bottom(); ++y) {
                auto* row = reinterpret_cast<std::uint16_t*>(image_.scanLine(y));
                std::fill_n(row + r.left(), r.width(), shade);
            }
            changed += r;
        }
        repaint(changed);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region())
            painter.drawImage(r, image_, r);
    }

  private:
    QImage image_;
    int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--seconds") seconds = std::atof(argv[i + 1]);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::desktop::PrepareQt();
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();

    // A second to settle (the window mapped, its first paint done), then measured.
    std::vector<double> work;
    work.reserve(static_cast<std::size_t>(seconds * 1000 / kPeriodMs) + 100);
    double cpuStart = 0;
    QElapsedTimer wall;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kPeriodMs);
    bool measuring = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QElapsedTimer frame;
        frame.start();
        window.Frame();
        if (measuring) work.push_back(static_cast<double>(frame.nsecsElapsed()) / 1e6);
    });
    QTimer::singleShot(1000, [&] {
        measuring = true;
        cpuStart = CpuSeconds();
        wall.start();
    });
    QTimer::singleShot(1000 + static_cast<int>(seconds * 1000), [&] { app.quit(); });
    timer.start();
    app.exec();

    double cpuShare = (CpuSeconds() - cpuStart) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    std::sort(work.begin(), work.end());
    double median = work.empty() ? 0 : work[work.size() / 2];
    std::printf("floor: cpu_share=%.4f work_p50_ms=%.4f frames=%zu\n", cpuShare, median,
                work.size());
    return 0;
}
