// The fool's head: face, ears and the three-pointed cap with bells.

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <vector>

#include "assets/art/figure.h"
#include "assets/art/palette.h"

namespace assets::art::figure {
namespace {

using palette::Colour;

// Round caps and joins keep the outline soft where a path turns sharply, as at the horn tips.
// Callers pass 1.1 for the bells and the crown's dividing lines and otherwise take 1.3.
QPen Outline(const Costume& c, double width = 1.3) {
    return QPen(Colour(c.outline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Evaluates the cubic Bézier in Bernstein form: t = 0 gives p0 and t = 1 gives p3. At t = 0.5 the
// four weights are 1/8, 3/8, 3/8 and 1/8.
QPointF Bezier(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

// A cap segment: one point of the cap in its colour, shaded along its length.
void DrawPoint(QPainter& p, const QPainterPath& horn, QRgb colour, const Costume& c) {
    // The gradient's centre sits 3 left and 4 above the horn's box centre, so each point looks lit
    // from the upper left. The radius of 0.8 of the box width plus 6 still spreads the shading
    // over a thin horn. It runs from 25% towards white, through the plain colour at 0.6, to 35%
    // towards black.
    QRadialGradient shade(horn.boundingRect().center() + QPointF(-3, -4),
                          horn.boundingRect().width() * 0.8 + 6);
    shade.setColorAt(0, Colour(palette::Mix(colour, qRgb(255, 255, 255), 0.25)));
    shade.setColorAt(0.6, Colour(colour));
    shade.setColorAt(1, Colour(palette::Mix(colour, qRgb(0, 0, 0), 0.35)));
    p.setPen(Outline(c));
    p.setBrush(shade);
    p.drawPath(horn);
}

}  // namespace

// Builds a closed ribbon along the curve from p0 to p3 by sampling it 29 times, for i = 0 to 28.
// The tangent at each sample is a difference across t ± 0.01, one-sided at the two ends where t is
// clamped to 0 or 1. It is turned a quarter turn and made unit length to give the normal. Each
// sample is pushed half the local width along the normal on each side.
QPainterPath Horn(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double baseWidth,
                  double tipWidth) {
    constexpr int kSteps = 28;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const QPointF at = Bezier(p0, c1, c2, p3, t);
        const QPointF ahead = Bezier(p0, c1, c2, p3, std::min(1.0, t + 0.01)) -
                              Bezier(p0, c1, c2, p3, std::max(0.0, t - 0.01));
        const double length = std::hypot(ahead.x(), ahead.y());
        const QPointF normal(-ahead.y() / length, ahead.x() / length);
        // Wide and full near the head, narrowing quickly towards the tip.
        const double w = tipWidth + (baseWidth - tipWidth) * (1 - t) * (1 - 0.35 * t);
        left.push_back(at + normal * (w / 2));
        right.push_back(at - normal * (w / 2));
    }
    // The outline runs up the left edge from base to tip, then back down the right edge, and
    // closes across the base.
    QPainterPath path(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    // Counting down with i-- > 0 visits right.size() - 1 through 0 without the unsigned index
    // wrapping below zero.
    for (std::size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

// The highlight sits up and to the left of the centre. The gradient's radius of 1.3 × radius makes
// the shade colour reached only beyond the bell's edge.
void DrawBell(QPainter& p, QPointF at, double radius, const Costume& c) {
    QRadialGradient metal(at + QPointF(-radius * 0.4, -radius * 0.45), radius * 1.3);
    metal.setColorAt(0, Colour(palette::Mix(c.bell, qRgb(255, 255, 255), 0.6)));
    metal.setColorAt(0.45, Colour(c.bell));
    metal.setColorAt(1, Colour(c.bellShade));
    p.setPen(Outline(c, 1.1));
    p.setBrush(metal);
    p.drawEllipse(at, radius, radius);
    // The slot across the bottom of the bell.
    p.setPen(QPen(Colour(c.outline), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(-radius * 0.5, radius * 0.35),
               at + QPointF(radius * 0.5, radius * 0.35));
}

// The horns are drawn before the crown so that the crown covers their bases. The side horns mirror
// each other about x = 227, and the middle horn curls to the right. The bells are drawn last, at
// the horn ends, so that they sit over the tips.
void DrawCap(QPainter& p, const Costume& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    const QPainterPath left = Horn({219, 134}, {211, 114}, {193, 107}, {183, 126}, 15, 3);
    const QPainterPath right = Horn({235, 134}, {243, 114}, {261, 107}, {271, 126}, 15, 3);
    const QPainterPath middle = Horn({227, 131}, {225, 110}, {230, 95}, {247, 99}, 16, 3);
    DrawPoint(p, left, c.capLeft, c);
    DrawPoint(p, right, c.capRight, c);
    DrawPoint(p, middle, c.capMiddle, c);

    // The crown of the cap, split in the three colours of its points.
    QPainterPath crown;
    crown.moveTo(210, 145);
    crown.cubicTo(209, 131, 217, 124, 227, 124);
    crown.cubicTo(237, 124, 245, 131, 244, 145);
    crown.closeSubpath();
    // The crown is filled three times, each pass clipped to one vertical strip: 200–221.5,
    // 221.5–232.5 and 232.5–254. The outer strips reach past the crown's 209–245, and the strips'
    // height runs 120–150 and covers its 124–145. So the three pieces, outline included, join into
    // the whole crown.
    const QRgb colours[] = {c.capLeft, c.capMiddle, c.capRight};
    const double edges[] = {200, 221.5, 232.5, 254};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.setClipRect(QRectF(edges[i], 120, edges[i + 1] - edges[i], 30));
        QLinearGradient shade(0, 124, 0, 145);
        shade.setColorAt(0, Colour(palette::Mix(colours[i], qRgb(255, 255, 255), 0.2)));
        shade.setColorAt(1, Colour(palette::Mix(colours[i], qRgb(0, 0, 0), 0.25)));
        p.setPen(Outline(c));
        p.setBrush(shade);
        p.drawPath(crown);
        p.restore();
    }
    // The dividing lines fall on the strip edges and begin at 125.2, just under the crown's top.
    p.setPen(Outline(c, 1.1));
    p.drawLine(QPointF(221.5, 125.2), QPointF(221.5, 144));
    p.drawLine(QPointF(232.5, 125.2), QPointF(232.5, 144));

    // The band across the forehead.
    QPainterPath band;
    // The two quadratic edges stay about six units apart. At the ends they are 147 and 141, and at
    // the middle the lower edge reaches 143.25 and the upper edge 137.
    band.moveTo(209.5, 147);
    band.quadTo(227, 139.5, 244.5, 147);
    band.lineTo(244.5, 141);
    band.quadTo(227, 133, 209.5, 141);
    band.closeSubpath();
    p.setPen(Outline(c));
    p.setBrush(Colour(c.capBand));
    p.drawPath(band);
    // Diamonds along the band.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(c.capMiddle));
    // The diamonds sit at x 214.5, 220.75, 227, 233.25 and 239.5. Their y follows a parabola so
    // that they ride the band's curve: 140.6 at the middle and 143.1 at the outermost.
    for (int i = 0; i < 5; ++i) {
        const double x = 214.5 + i * 6.25;
        const double y = 140.6 + 0.016 * (x - 227) * (x - 227);
        QPolygonF diamond;
        diamond << QPointF(x, y - 2.2) << QPointF(x + 1.8, y) << QPointF(x, y + 2.2)
                << QPointF(x - 1.8, y);
        p.drawPolygon(diamond);
    }

    DrawBell(p, {183, 127.5}, 3.6, c);
    DrawBell(p, {271, 127.5}, 3.6, c);
    DrawBell(p, {248.5, 100}, 3.6, c);
    p.restore();
}

// The head's own state is saved and restored before DrawCap, which saves its own, so that pens and
// brushes set here do not carry into the cap. The ears come first so that the face covers their
// inner halves. The pupils sit 0.5 towards the centre line and 0.7 lower than the whites. The thin
// bar in the eye colour across the grin makes the teeth.
void DrawHead(QPainter& p, const Costume& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Outline(c));

    // Ears, then the face over them.
    p.setBrush(Colour(c.skinShade));
    p.drawEllipse(QPointF(213, 154), 3.2, 4.2);
    p.drawEllipse(QPointF(241, 154), 3.2, 4.2);

    QRadialGradient face(kHeadCentre + QPointF(-4, -2), 19);
    face.setColorAt(0, Colour(c.skinLight));
    face.setColorAt(0.55, Colour(c.skin));
    face.setColorAt(1, Colour(c.skinShade));
    p.setBrush(face);
    p.drawEllipse(kHeadCentre, 13.8, 15.8);

    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(c.nose, 90));
    p.drawEllipse(QPointF(217.5, 157), 3, 2.2);
    p.drawEllipse(QPointF(236.5, 157), 3, 2.2);

    // Eyes with raised brows: a fool always looks a little surprised.
    p.setPen(QPen(Colour(c.outline), 0.9));
    p.setBrush(Colour(c.eye));
    p.drawEllipse(QPointF(221.5, 150.5), 2.7, 3.1);
    p.drawEllipse(QPointF(232.5, 150.5), 2.7, 3.1);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(c.outline));
    p.drawEllipse(QPointF(222, 151.2), 1.35, 1.6);
    p.drawEllipse(QPointF(232, 151.2), 1.35, 1.6);
    p.setPen(QPen(Colour(c.outline), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath brows;
    brows.moveTo(218.5, 146.5);
    brows.quadTo(221.5, 144, 224.5, 146);
    brows.moveTo(229.5, 146);
    brows.quadTo(232.5, 144, 235.5, 146.5);
    p.drawPath(brows);

    // Round red nose.
    p.setPen(QPen(Colour(c.outline), 0.9));
    QRadialGradient nose(QPointF(226.3, 155.3), 2.8);
    nose.setColorAt(0, Colour(palette::Mix(c.nose, qRgb(255, 255, 255), 0.5)));
    nose.setColorAt(1, Colour(c.nose));
    p.setBrush(nose);
    p.drawEllipse(QPointF(227, 156), 2.3, 2.1);

    // A wide grin.
    QPainterPath grin;
    grin.moveTo(219.5, 159.5);
    grin.quadTo(227, 161.5, 234.5, 159.5);
    grin.quadTo(227, 168.5, 219.5, 159.5);
    p.setPen(QPen(Colour(c.outline), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour(c.mouth));
    p.drawPath(grin);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(c.eye));
    p.drawRect(QRectF(222, 160.4, 10, 1.3));
    p.restore();

    // The cap is drawn after the face so that its band covers the top of the forehead.
    DrawCap(p, c);
}

}  // namespace assets::art::figure
