// The emblem on the title and about screens: a smiling comedy mask under
// the fool's three-pointed cap.

#include <QPainter>
#include <QRadialGradient>

#include "assets/art/figure.h"
#include "assets/art/palette.h"

namespace assets::art::figure {

void DrawEmblem(QPainter& p, QPointF centre, double height) {
    // The mask and cap are drawn where the fool's head is on the stage, then
    // moved and scaled into place. Their box on the stage is this one.
    const QRectF box(QPointF(179, 95.5), QPointF(275, 180));
    const double k = height / box.height();
    const Costume c = StandardCostume();

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(centre);
    p.scale(k, k);
    p.translate(-box.center());

    // A pointed collar under the chin, like the fool's own.
    const double tips[][2] = {{203, 172}, {214, 177}, {227, 179}, {240, 177}, {251, 172}};
    for (int i = 0; i < 5; ++i) {
        QPolygonF point;
        const double x = 207.5 + i * 9.75;
        point << QPointF(x - 6.5, 163) << QPointF(tips[i][0], tips[i][1]) << QPointF(x + 6.5, 163);
        p.setPen(QPen(palette::Colour(c.outline), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(palette::Colour(i % 2 ? c.capRight : c.capLeft));
        p.drawPolygon(point);
    }
    p.setPen(QPen(palette::Colour(c.outline), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    QPainterPath mask;
    mask.moveTo(210, 140);
    mask.cubicTo(210, 160, 217, 170.5, 227, 170.5);
    mask.cubicTo(237, 170.5, 244, 160, 244, 140);
    mask.closeSubpath();
    QRadialGradient ivory(QPointF(221, 148), 24);
    ivory.setColorAt(0, palette::Colour(palette::Mix(c.mask, qRgb(255, 255, 255), 0.5)));
    ivory.setColorAt(0.6, palette::Colour(c.mask));
    ivory.setColorAt(1, palette::Colour(c.maskShade));
    p.setBrush(ivory);
    p.drawPath(mask);

    // Laughing eyes, a diamond on one cheek and a broad smile.
    p.setBrush(palette::Colour(c.outline));
    QPainterPath eyes;
    for (double x : {220.0, 234.0}) {
        eyes.moveTo(x - 4.5, 151);
        eyes.quadTo(x, 145, x + 4.5, 151);
        eyes.quadTo(x, 148.5, x - 4.5, 151);
    }
    p.drawPath(eyes);
    QPolygonF diamond;
    diamond << QPointF(238, 154) << QPointF(240, 157.5) << QPointF(238, 161) << QPointF(236, 157.5);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Colour(c.capRight));
    p.drawPolygon(diamond);
    QPainterPath smile;
    smile.moveTo(218, 159);
    smile.quadTo(227, 162, 236, 159);
    smile.quadTo(227, 170, 218, 159);
    p.setPen(QPen(palette::Colour(c.outline), 1.0));
    p.setBrush(palette::Colour(c.mouth));
    p.drawPath(smile);

    DrawCap(p, c);
    p.restore();
}

}  // namespace assets::art::figure
