// The stage window, Form1: the stage's persistent image on the left, the command
// panel on the right. It takes every key before its controls.
#pragma once

#include <QWidget>

#include "platform/qt/qt_backend.h"

namespace screens {

class StageWindowWidget : public QWidget, public platform::qt::PersistentWindow {
public:
    StageWindowWidget();
    void PaintChanges() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Registers the stage window with the window system.
void DefineStageWindow();

}  // namespace screens
