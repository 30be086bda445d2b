/*
 * Makes and places sprites that sit on a single key colour. CutOut paints a silhouette and the
 * caller's colours onto two separate transparent layers. It then merges them pixel by pixel into
 * an opaque image, where every pixel is either the key or a sprite colour. OpaqueBounds and Blit
 * read such images back: they ignore alpha and treat the key colour as empty.
 */
#include "assets/art/sprite.h"

#include <QPainter>

#include "assets/art/art.h"

namespace assets::art::sprite {

QImage CutOut(QSize size, const QPainterPath& shape, double ring,
              const std::function<void(QPainter&)>& paint) {
    QImage outer(size, QImage::Format_ARGB32_Premultiplied);
    outer.fill(Qt::transparent);
    {
        QPainter p(&outer);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(shape, Qt::black);
        // The stroke is centred on the shape's edge, so a width of 2 × ring makes the silhouette
        // ring pixels wider all round.
        p.strokePath(shape, QPen(Qt::black, 2 * ring, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    QImage body(size, QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing, true);
        paint(p);
    }

    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* o = reinterpret_cast<const QRgb*>(outer.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(body.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Half coverage is the cutoff, so an edge pixel becomes either key or sprite and is
            // never a blend of the two.
            if (qAlpha(o[x]) < 128) {
                row[x] = kSpriteKey;
            } else if (qAlpha(b[x]) >= 128) {
                // Premultiplied colour is the colour laid over black.
                row[x] = qRgb(qRed(b[x]), qGreen(b[x]), qBlue(b[x]));
            } else {
                // Kept pixels that the caller did not paint become the black outline.
                row[x] = qRgb(0, 0, 0);
            }
        }
    }
    return out;
}

QRect OpaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Forcing alpha to full makes the test compare colour only; if every pixel is key, the
            // rectangle stays null.
            if ((image.pixel(x, y) | 0xff000000u) != kSpriteKey) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void Blit(QImage& target, const QImage& sprite, QPoint at, const QRect& clip) {
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QPoint to = at + QPoint(x, y);
            const QRgb rgb = sprite.pixel(x, y) | 0xff000000u;
            // Each pixel is tested against both the clip and the target's own bounds, so a sprite
            // may hang off any edge.
            if (rgb != kSpriteKey && clip.contains(to) && target.rect().contains(to)) {
                target.setPixel(to, rgb);
            }
        }
    }
}

}  // namespace assets::art::sprite
