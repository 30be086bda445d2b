// The window icon: the fool's head in his cap, on black.

#include <QPainter>

#include "assets/art/art.h"
#include "assets/art/figure.h"

namespace assets::art {

QImage WindowIcon() {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // The head and cap span x 179..275 and y 95..169 on the stage.
    const double k = 46.0 / 96.0;
    p.translate(24, 25);
    p.scale(k, k);
    p.translate(-227, -132);
    figure::DrawHead(p, figure::StandardCostume());
    return image;
}

}  // namespace assets::art
