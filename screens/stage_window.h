// The stage window, Form1: the stage's persistent image on the left, the command
// panel on the right. It takes every key before its controls.
#pragma once

#include <QImage>
#include <QWidget>

#include <span>
#include <vector>

#include "engine/performance.h"
#include "platform/qt/window_definitions.h"
#include "platform/surface.h"

namespace screens {

class StageWindowWidget : public QWidget, public platform::qt::PersistentWindow {
  public:
    StageWindowWidget();
    std::span<const platform::Rect> TakeChanges() override;
    const QImage& Shown() const override { return shownImage_; }
    void TakeChangesUnpainted() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConnectCommands();

    // The persistent image as last refreshed, which the window paints from: Qt
    // reads its pixels in place. And what the last refresh changed in it.
    platform::Surface shown_{engine::kStageWindowWidth, engine::kStageWindowHeight};
    const QImage shownImage_{
        reinterpret_cast<const uchar*>(shown_.Row(0)), shown_.Width(), shown_.Height(),
        static_cast<qsizetype>(shown_.Width() * sizeof(std::uint16_t)), QImage::Format_RGB16};
    std::vector<platform::Rect> shownRects_;
    // Where the stage's top-left corner stands: the origin, or, in a window larger
    // than the layout (full screen), the point that centres it on black.
    QPoint origin_;
    QWidget* curtain_ = nullptr;
};

// Registers the stage window with the window system.
void DefineStageWindow();

}  // namespace screens
