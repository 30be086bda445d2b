// A picture button: its face picture centred on black, no caption. It never takes
// the focus, so the window's keys stay the window's.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace screens {

class PictureButton : public QAbstractButton {
  public:
    PictureButton(QImage face, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage face_;
};

}  // namespace screens
