// The control panel's backdrop: magenta and violet smoke, lit by a flare at
// the top right of the visible part, with faint lens glints below it.

#include <QPainter>

#include "assets/art/art.h"
#include "assets/art/texture.h"

namespace assets::art {

QImage PanelBackdrop() {
    // The window shows only the top-left 241 x 457 of this picture, so the
    // flare sits at that part's corner.
    const QPointF flare(236, 8);

    texture::CloudLook look;
    look.ramp = {{0.0, qRgb(22, 4, 36)},
                 {0.35, qRgb(70, 18, 100)},
                 {0.65, qRgb(150, 36, 142)},
                 {0.9, qRgb(220, 96, 196)},
                 {1.0, qRgb(255, 190, 240)}};
    look.scale = 110;
    look.contrast = 1.35;
    look.seed = 41;
    look.towards = flare;
    look.reach = 420;
    look.amount = 0.6;
    QImage image = texture::CloudPlate(QSize(300, 500), look);

    QPainter p(&image);
    texture::Flare(p, flare, 130);
    texture::Glints(p, flare, QPointF(140, 210), qRgb(230, 150, 255));
    return image;
}

}  // namespace assets::art
