#pragma once

// Sprites sit on pure blue, which the game leaves out when it draws them.
// Their edges must never blend into that blue, so shapes are painted smooth
// on a transparent layer and then cut out: a pixel is either wholly sprite
// or wholly key.

#include <QImage>
#include <QPainterPath>
#include <QRect>

#include <functional>

class QPainter;

namespace assets::art::sprite {

// Cuts `shape` out of a pure blue frame. Pixels at least half inside the
// shape, widened by an outline ring `ring` pixels wide, are kept; where the
// colours painted by `paint` cover them they take those colours (as if laid
// over black), elsewhere they are the black outline.
QImage CutOut(QSize size, const QPainterPath& shape, double ring,
              const std::function<void(QPainter&)>& paint);

// The smallest rectangle holding every pixel that is not the key colour.
QRect OpaqueBounds(const QImage& image);

// Draws the non-key pixels of `sprite` onto `target` with its top-left at
// `at`, leaving out anything outside `clip`.
void Blit(QImage& target, const QImage& sprite, QPoint at, const QRect& clip);

}  // namespace assets::art::sprite
