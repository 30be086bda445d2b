// The stage window, Form1: the stage's persistent image on the left, the command
// panel on the right. It takes every key before its controls.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "engine/performance.h"
#include "platform/qt/window_definitions.h"
#include "platform/surface.h"

namespace screens {

class StageWindowWidget : public QWidget, public platform::qt::PersistentWindow {
  public:
    StageWindowWidget();
    QRect TakeChanges() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConnectCommands();

    // The persistent image as last refreshed, and the same in the screen's format,
    // brought up to date when painted.
    platform::Surface shown_{engine::kStageWindowWidth, engine::kStageWindowHeight};
    QImage screenImage_;
    std::vector<platform::Rect> unconverted_;
    static constexpr std::size_t kMaxUnconverted = 4096;
};

// Registers the stage window with the window system.
void DefineStageWindow();

}  // namespace screens
