// A borderless window filled by one picture, centred, kept off the task bar: the
// splash window and the small screens around the stage. Its push buttons come
// from the layout table; what a click or a key does is the screen's own business.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/names.h"

namespace screens {

class PictureScreen : public QWidget {
  public:
    PictureScreen(std::string_view name, QImage picture);

    // A click on the picture itself, outside the push buttons.
    std::function<void()> onClick;
    // Every key pressed on the screen, as a virtual-key code.
    std::function<void(std::int16_t keyCode)> onKeyDown;
    // Only the keys that make a character: letters, digits, Space, Enter, Esc.
    std::function<void(char32_t character)> onKeyPress;

    // Connects a push button of the layout table to its click handler.
    void OnButton(names::Control control, std::function<void()> handler);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QImage picture_;
    bool pressed_ = false;
};

}  // namespace screens
