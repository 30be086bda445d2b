/*
 * Paints the button as its face image centred on black, one pixel lower and further right while
 * held down.
 */
#include "screens/picture_button.h"

#include <QPainter>

namespace screens {

PictureButton::PictureButton(QImage face, QWidget* parent)
    : QAbstractButton(parent), face_(std::move(face)) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A 40-wide button with a 32-wide face puts the corner at x 4.
    QPoint corner((width() - face_.width()) / 2, (height() - face_.height()) / 2);
    if (isDown()) corner += QPoint(1, 1);  // pressed in
    painter.drawImage(corner, face_);
}

}  // namespace screens
