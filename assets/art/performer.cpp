// The court fool standing to face the audience: pointed shoes with bells,
// striped trousers, a spotted shirt with a pointed hem and collar, puffed
// sleeves down to the elbow, and his head in the three-pointed cap.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

#include "assets/art/figure.h"
#include "assets/art/palette.h"
#include "engine/stage_geometry.h"

namespace assets::art::figure {
namespace {

using palette::Colour;

// Each file's anonymous namespace holds its own copy of this helper, so the two copies do not
// clash when linked.
QPen Outline(const Costume& c, double width = 1.3) {
    return QPen(Colour(c.outline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The fool is symmetric about his centre line except for his cap.
QPainterPath Mirrored(const QPainterPath& path) {
    // The matrix maps x to 2 × kCentreX − x and leaves y unchanged. A point 10 right of the centre
    // line therefore lands 10 left of it.
    return QTransform(-1, 0, 0, 1, 2 * kCentreX, 0).map(path);
}

// DrawLeg reads the fill polygon's first four points as top-left, top-right, bottom-right and
// bottom-left. Changing where this path starts, or the order of its corners, therefore moves the
// stripes. The leg narrows from 24.5 wide at y 222 to 17 at y 289.
QPainterPath LeftLeg() {
    QPainterPath leg;
    leg.moveTo(203, 222);
    leg.lineTo(227.5, 222);
    leg.lineTo(224, 289);
    leg.lineTo(207, 289);
    leg.closeSubpath();
    return leg;
}

// The top edge starts at y 287, above the leg's bottom at 289, so the shoe covers the end of the
// leg. The curled toe ends at (185.5, 286.5), just under where the shoe bell is placed.
QPainterPath LeftShoe() {
    QPainterPath shoe;
    shoe.moveTo(224.5, 287);
    shoe.lineTo(225, 296);
    shoe.quadTo(224.5, 300, 219, 300);
    shoe.lineTo(201, 300);
    shoe.cubicTo(192, 300, 185, 296, 185.5, 286.5);  // the toe curls up
    shoe.cubicTo(190, 291, 197, 290.5, 206, 287);
    shoe.closeSubpath();
    return shoe;
}

// The outline runs down the right side, across the hem from right to left, and up the left side.
QPainterPath Shirt() {
    QPainterPath shirt;
    shirt.moveTo(212, 169);
    shirt.lineTo(242, 169);
    shirt.cubicTo(249, 171, 254, 174, 255, 180);
    shirt.cubicTo(253, 196, 251, 208, 252.5, 224);
    // The hem ends in five points.
    const double valleys[] = {252.5, 242.5, 232.5, 222.5, 212.5, 202.5};
    for (int i = 0; i < 5; ++i) {
        // Each pass drops to a point 5 left of a valley at y 234 and climbs to the next valley at
        // 224. The first pass goes to (247.5, 234), then (242.5, 224). The points land at 247.5,
        // 237.5, 227.5, 217.5 and 207.5.
        shirt.lineTo(valleys[i] - 5, 234);
        shirt.lineTo(valleys[i + 1], 224);
    }
    shirt.cubicTo(204, 208, 202, 196, 200, 180);
    shirt.cubicTo(201, 174, 206, 171, 212, 169);
    shirt.closeSubpath();
    return shirt;
}

QPainterPath LeftSleeve() {
    QPainterPath sleeve;
    sleeve.moveTo(206, 172);
    sleeve.cubicTo(194, 172, 183, 181, 183, 194);
    sleeve.cubicTo(183, 200, 184, 204, 184.5, 208.5);
    sleeve.lineTo(197, 208.5);
    sleeve.cubicTo(199, 200, 203, 192, 204, 184);
    sleeve.closeSubpath();
    return sleeve;
}

// The cuff covers the bottom five units of the sleeve, y 203.5 to 208.5, and shares the sleeve's
// bottom edge.
QPainterPath LeftCuff() {
    QPainterPath cuff;
    cuff.moveTo(184, 203.5);
    cuff.lineTo(198.2, 203.5);
    cuff.lineTo(197, 208.5);
    cuff.lineTo(184.5, 208.5);
    cuff.closeSubpath();
    return cuff;
}

// The right sleeve hangs a little further out, as the right forearm does.
QPainterPath RightSleeve() {
    // The shift of 2 to the right matches the extra 2 added where the right forearm is placed in
    // DrawPerformer.
    return Mirrored(LeftSleeve()).translated(2, 0);
}
QPainterPath RightCuff() {
    return Mirrored(LeftCuff()).translated(2, 0);
}

// The outline is drawn together with the fill. Callers that add detail stroke the path again
// afterwards.
void FillShaded(QPainter& p, const QPainterPath& path, QRgb light, QRgb mid, QRgb dark,
                const Costume& c) {
    const QRectF box = path.boundingRect();
    QRadialGradient shade(box.center() + QPointF(-box.width() * 0.2, -box.height() * 0.25),
                          std::max(box.width(), box.height()) * 0.75);
    shade.setColorAt(0, Colour(light));
    shade.setColorAt(0.5, Colour(mid));
    shade.setColorAt(1, Colour(dark));
    p.setPen(Outline(c));
    p.setBrush(shade);
    p.drawPath(path);
}

// The spot rows are 8 apart. Alternate rows start at 183 and 188, which staggers them by half the
// 10-unit spacing. A spot is drawn only if its bounding-box check passes and four points 2.6 from
// its centre lie in the path. That leaves 0.8 of margin beyond the 1.8 radius.
void DrawSpots(QPainter& p, const QPainterPath& within, const Costume& c) {
    // Only spots that lie wholly on the cloth, so none spills over its edge.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(c.shirtSpot));
    const QRectF box = within.boundingRect();
    int row = 0;
    for (double y = 176; y < 236; y += 8, ++row) {
        for (double x = (row % 2 ? 183 : 188); x < 272; x += 10) {
            if (!box.contains(QPointF(x, y))) continue;
            bool inside = true;
            for (const QPointF& d :
                 {QPointF(-2.6, 0), QPointF(2.6, 0), QPointF(0, -2.6), QPointF(0, 2.6)}) {
                inside = inside && within.contains(QPointF(x, y) + d);
            }
            if (inside) p.drawEllipse(QPointF(x, y), 1.8, 1.8);
        }
    }
}

// The fill and stripes are drawn without a pen, and the outline goes on last, so the stripes' flat
// ends are hidden under the outline.
void DrawLeg(QPainter& p, const QPainterPath& leg, const Costume& c) {
    const QRectF box = leg.boundingRect();
    QLinearGradient shade(box.left(), 0, box.right(), 0);
    shade.setColorAt(0, Colour(c.trousersShade));
    shade.setColorAt(0.35, Colour(c.trousers));
    shade.setColorAt(1, Colour(c.trousersShade));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(leg);
    // Three stripes running down the leg, narrowing with it.
    const QPolygonF corners = leg.toFillPolygon();
    const QPointF topLeft = corners[0], topRight = corners[1], bottomRight = corners[2],
                  bottomLeft = corners[3];
    p.setPen(QPen(Colour(c.stripe), 2.4, Qt::SolidLine, Qt::FlatCap));
    for (double k : {0.2, 0.5, 0.8}) {
        // Each stripe joins the same fraction across the top and bottom edges, so the stripes
        // converge as the leg narrows. With k = 0.5 on the left leg the stripe runs from (215.25,
        // 222) to (215.5, 289). The fractions are symmetric, so the mirrored leg's reversed
        // corners give the same stripes.
        p.drawLine(topLeft + (topRight - topLeft) * k, bottomLeft + (bottomRight - bottomLeft) * k);
    }
    p.setPen(Outline(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(leg);
}

// Each point is a triangle 12 wide at y 171.5. The bases are only about 8.5 apart, so each later
// point overlaps the one before it. Even-numbered points take capLeft and odd-numbered points take
// capRight.
void DrawCollar(QPainter& p, const Costume& c) {
    // Points fanned round the neck, alternating the cap's blue and yellow.
    const QPointF tips[] = {{203, 181},     {212, 186}, {221.5, 188.5},
                            {232.5, 188.5}, {242, 186}, {251, 181}};
    const double bases[] = {205, 213.5, 222, 232, 240.5, 249};
    for (int i = 0; i < 6; ++i) {
        QPolygonF point;
        point << QPointF(bases[i] - 6, 171.5) << tips[i] << QPointF(bases[i] + 6, 171.5);
        p.setPen(Outline(c, 1.1));
        p.setBrush(Colour(i % 2 ? c.capRight : c.capLeft));
        p.drawPolygon(point);
    }
}

}  // namespace

Costume StandardCostume() {
    using namespace palette;
    // Aggregate initialisation matches values to fields by position, so this list must follow the
    // order in which Costume declares its 24 colours.
    return Costume{kOutline,   kSkin,      kSkinShade, kSkinLight,     kShirt,  kShirtShade,
                   kShirtSpot, kCapYellow, kTrousers,  kTrousersShade, kStripe, kShoe,
                   kShoeShade, kCapBlue,   kCapRed,    kCapYellow,     kCream,  kBell,
                   kBellShade, kEyeWhite,  kMouth,     kNose,          kMask,   kMaskShade};
}

// Every colour is mixed towards the given one by the given amount: 0 leaves the costume as it is
// and 1 makes it flat. A field left out of this list keeps its colour. For example, skin (184,
// 104, 74) mixed 0.62 towards (74, 84, 26) becomes (116, 92, 44).
Costume Costume::Toward(QRgb colour, double amount) const {
    Costume out = *this;
    for (QRgb* rgb :
         {&out.outline,    &out.skin,      &out.skinShade, &out.skinLight, &out.shirt,
          &out.shirtShade, &out.shirtSpot, &out.trim,      &out.trousers,  &out.trousersShade,
          &out.stripe,     &out.shoe,      &out.shoeShade, &out.capLeft,   &out.capMiddle,
          &out.capRight,   &out.capBand,   &out.bell,      &out.bellShade, &out.eye,
          &out.mouth,      &out.nose,      &out.mask,      &out.maskShade}) {
        *rgb = palette::Mix(*rgb, colour, amount);
    }
    return out;
}

// Parts are drawn back to front: shadow, legs, shoes and their bells, neck, sleeves, shirt, cuffs,
// collar, forearms, and finally the head, which goes over the collar.
void DrawPerformer(QPainter& p, const Options& options) {
    const Costume& c = options.costume;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    if (options.shadow) {
        QRadialGradient shadow(QPointF(kCentreX, kSoleY), 46);
        shadow.setColorAt(0, QColor(0, 0, 0, 150));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.save();
        // Translating to the sole point, scaling and translating back squashes the 46-unit circle
        // and its gradient to about 10 units high, still centred under the feet.
        p.translate(kCentreX, kSoleY);
        p.scale(1, 0.22);
        p.translate(-kCentreX, -kSoleY);
        p.drawEllipse(QPointF(kCentreX, kSoleY), 46, 46);
        p.restore();
    }

    DrawLeg(p, LeftLeg(), c);
    DrawLeg(p, Mirrored(LeftLeg()), c);
    for (const QPainterPath& shoe : {LeftShoe(), Mirrored(LeftShoe())}) {
        FillShaded(p, shoe, palette::Mix(c.shoe, qRgb(255, 255, 255), 0.3), c.shoe, c.shoeShade, c);
    }
    DrawBell(p, {185.5, 285.5}, 2.6, c);
    DrawBell(p, {2 * kCentreX - 185.5, 285.5}, 2.6, c);

    // Neck, then the shirt over its base.
    p.setPen(Outline(c));
    p.setBrush(Colour(c.skinShade));
    p.drawRect(QRectF(221, 160, 12, 13));

    // The sleeves go before the shirt so that the shirt covers their inner ends. Each outline is
    // stroked again after the spots so that it stays on top.
    for (const QPainterPath& sleeve : {LeftSleeve(), RightSleeve()}) {
        FillShaded(p, sleeve, palette::Mix(c.shirt, qRgb(255, 255, 255), 0.18), c.shirt,
                   c.shirtShade, c);
        DrawSpots(p, sleeve, c);
        p.setPen(Outline(c));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sleeve);
    }
    const QPainterPath shirt = Shirt();
    FillShaded(p, shirt, palette::Mix(c.shirt, qRgb(255, 255, 255), 0.18), c.shirt, c.shirtShade,
               c);
    DrawSpots(p, shirt, c);
    p.setPen(Outline(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shirt);

    // The cuffs come after the shirt and sleeves so that they sit over the sleeve ends.
    for (const QPainterPath& cuff : {LeftCuff(), RightCuff()}) {
        p.setPen(Outline(c, 1.1));
        p.setBrush(Colour(c.trim));
        p.drawPath(cuff);
    }
    DrawCollar(p, c);

    if (options.forearms) {
        // The same drawing as the stage sprites, placed where the stage puts them.
        p.save();
        p.translate(engine::kLeftArmX, engine::kArmY);
        p.strokePath(ForearmShape(1), Outline(c, 1.8));
        PaintForearm(p, 1, c);
        p.restore();
        p.save();
        // The right forearm is placed by mirroring the left one's x about the centre line plus 2,
        // then flipping the painter with scale(-1, 1) about that origin. The outline is stroked
        // before PaintForearm is called.
        p.translate(2 * kCentreX - engine::kLeftArmX + 2, engine::kArmY);
        p.scale(-1, 1);
        p.strokePath(ForearmShape(1), Outline(c, 1.8));
        PaintForearm(p, 1, c);
        p.restore();
    }
    p.restore();

    DrawHead(p, c);
}

}  // namespace assets::art::figure
