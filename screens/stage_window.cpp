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

// The persistent image as Qt sees it, without a copy: High Color rows.
QImage ImageOf(const platform::Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.Row(0)), surface.Width(), surface.Height(),
                  surface.Width() * static_cast<int>(sizeof(std::uint16_t)), QImage::Format_RGB16);
}

}  // namespace

StageWindowWidget::StageWindowWidget() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Jonglara");
    setFixedSize(engine::kStageWindowWidth, engine::kStageWindowHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void StageWindowWidget::PaintChanges() {
    platform::Rect changed = engine::Form1().picture.TakeChanged();
    if (!changed.Empty()) repaint(changed.x, changed.y, changed.w, changed.h);
}

void StageWindowWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // On a high-density screen the stage is scaled up pixel for pixel, unsmoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect area = event->rect();
    painter.drawImage(area, ImageOf(engine::Form1().picture), area);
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
