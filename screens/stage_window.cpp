#include "screens/stage_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "assets/stage_pictures.h"
#include "engine/frame_loop.h"
#include "engine/performance.h"
#include "engine/throws.h"
#include "screens/key_codes.h"

namespace screens {
namespace {

// High Color to the screen's 32-bit pixels, one table look-up a pixel.
const std::vector<QRgb>& HighColorTable() {
    static const std::vector<QRgb> table = [] {
        std::vector<QRgb> t(1 << 16);
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i] = 0xFF000000u | platform::FromHighColor(static_cast<std::uint16_t>(i));
        }
        return t;
    }();
    return table;
}

}  // namespace

StageWindowWidget::StageWindowWidget() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Jonglara");
    setFixedSize(engine::kStageWindowWidth, engine::kStageWindowHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    screenImage_ = QImage(width(), height(), QImage::Format_RGB32);
    screenImage_.fill(Qt::black);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

QRegion StageWindowWidget::TakeChanges(bool toPaint) {
    platform::Surface& picture = engine::Form1().picture;
    platform::Rect changed = picture.TakeChanged();
    if (!toPaint) {
        // Nothing will be painted now: a plain copy is cheaper than finding what differs.
        platform::CopyWindow(shown_, changed.x, changed.y, changed.w, changed.h, picture, changed.x,
                             changed.y);
        unconverted_ += QRect(changed.x, changed.y, changed.w, changed.h);
        return {};
    }
    QRegion differing;
    // Most of a copied window is backdrop that was there already: only the bands
    // of rows where pixels really differ are taken in, and painted.
    constexpr int kBand = 8;
    for (int top = changed.y; top < changed.y + changed.h; top += kBand) {
        int bottom = std::min(top + kBand, changed.y + changed.h);
        int left = changed.x + changed.w, right = changed.x - 1;
        for (int y = top; y < bottom; ++y) {
            const std::uint16_t* now = picture.Row(y);
            std::uint16_t* was = shown_.Row(y);
            int l = changed.x, r = changed.x + changed.w - 1;
            if (std::equal(now + l, now + r + 1, was + l)) continue;
            while (now[l] == was[l]) ++l;
            if (l > r) continue;
            while (now[r] == was[r]) --r;
            std::copy(now + l, now + r + 1, was + l);
            left = std::min(left, l);
            right = std::max(right, r);
        }
        if (right >= left) differing += QRect(left, top, right - left + 1, bottom - top);
    }
    unconverted_ += differing;
    return differing;
}

void StageWindowWidget::paintEvent(QPaintEvent* event) {
    // The conversion to the screen's pixels waits for a paint.
    const std::vector<QRgb>& table = HighColorTable();
    for (const QRect& r : unconverted_) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const std::uint16_t* from = shown_.Row(y);
            auto* to = reinterpret_cast<QRgb*>(screenImage_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) to[x] = table[from[x]];
        }
    }
    unconverted_ = {};
    QPainter painter(this);
    // On a high-density screen the stage is scaled up pixel for pixel, unsmoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect area = event->rect();
    painter.drawImage(area, screenImage_, area);
}

void StageWindowWidget::keyPressEvent(QKeyEvent* event) {
    // The key is not consumed: the handler only looks at it.
    engine::Form1_KeyDown(VirtualKeyCode(event->key()), ShiftMask(event->modifiers()));
    QWidget::keyPressEvent(event);
}

void StageWindowWidget::closeEvent(QCloseEvent* event) {
    // The close box leaves the game: the frame loop ends at its next frame.
    event->ignore();
    engine::Form1().MyCon = false;
}

void DefineStageWindow() {
    platform::qt::DefineWindow("Form1", {
                                            .create =
                                                [] {
                                                    engine::CreateForm1(assets::LoadStagePictures());
                                                    return new StageWindowWidget();
                                                },
                                            .load = engine::Form1_Load,
                                        });
}

}  // namespace screens
