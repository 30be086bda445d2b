/*
 * Draws the black onlookers round the stage. Person builds one onlooker as a single path: the head
 * ellipse joined with a shoulder shape and an optional hat. DrawBackRow repeats Person across the
 * width, varying height, size, offset and hat, over a solid black band. DrawFront places four
 * large figures in the corners. Both save and restore the painter around their black, unstroked
 * fills.
 */
#include "assets/art/audience.h"

#include <QPainter>
#include <QPainterPath>

namespace assets::art::audience {
namespace {

enum class Hat { None, Top, Hood, Bonnet };

// One onlooker: head of radius r centred at (x, y), shoulders down to `foot`.
QPainterPath Person(double x, double y, double r, double foot, Hat hat) {
    QPainterPath body;
    body.addEllipse(QPointF(x, y), r * 0.86, r);
    QPainterPath shoulders;
    shoulders.moveTo(x - r * 0.5, y + r * 0.7);
    shoulders.cubicTo(x - r * 0.6, y + r * 1.3, x - r * 2.3, y + r * 1.3, x - r * 2.5, y + r * 2.6);
    shoulders.lineTo(x - r * 2.7, foot);
    shoulders.lineTo(x + r * 2.7, foot);
    shoulders.lineTo(x + r * 2.5, y + r * 2.6);
    shoulders.cubicTo(x + r * 2.3, y + r * 1.3, x + r * 0.6, y + r * 1.3, x + r * 0.5, y + r * 0.7);
    shoulders.closeSubpath();
    body = body.united(shoulders);
    QPainterPath top;
    switch (hat) {
        case Hat::None:
            break;
        case Hat::Top:
            top.addRect(QRectF(x - r * 0.7, y - r * 2.2, r * 1.4, r * 1.6));
            top.addRect(QRectF(x - r * 1.3, y - r * 0.75, r * 2.6, r * 0.3));
            break;
        case Hat::Hood:
            top.moveTo(x - r * 1.05, y + r * 0.4);
            top.quadTo(x - r * 0.9, y - r * 1.3, x + r * 0.3, y - r * 1.9);
            top.quadTo(x + r * 0.4, y - r * 1.0, x + r * 1.05, y + r * 0.4);
            top.closeSubpath();
            break;
        case Hat::Bonnet:  // a round cap with a little bobble
            top.addEllipse(QPointF(x, y - r * 0.45), r * 1.0, r * 0.75);
            top.addEllipse(QPointF(x, y - r * 1.25), r * 0.3, r * 0.3);
            break;
    }
    return body.united(top);
}

}  // namespace

void DrawBackRow(QPainter& p, int width, double headLine, double floorTop) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Heads bob at different heights; every fourth wears something on top.
    const Hat hats[] = {Hat::None,   Hat::None, Hat::Top,  Hat::None,
                        Hat::Bonnet, Hat::None, Hat::Hood, Hat::None};
    const double bob[] = {0, 5, -2, 7, 2, -3, 4, 1, 6, -1, 3};
    int i = 0;
    // Starting at -6 and running to width + 14 lets the end heads overhang both edges; for width
    // 454 the loop draws 23 people.
    for (double x = -6; x < width + 14; x += 21, ++i) {
        const double y = headLine + bob[i % 11];
        // i * 7 % 5 cycles 0, 2, 4, 1, 3, so the radii repeat 7.5, 8.5, 9.5, 8, 9.
        const double r = 7.5 + (i * 7 % 5) * 0.5;
        p.drawPath(Person(x + (i * 5 % 7), y, r, floorTop + 1, hats[i % 8]));
    }
    // This band runs from below the heads down to the feet, filling the gaps between the flared
    // shoulders.
    p.drawRect(QRectF(0, headLine + 22, width, floorTop + 1 - (headLine + 22)));
    p.restore();
}

void DrawFront(QPainter& p, int width, int height) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double w = width;
    // The extra 2 pixels push the feet past the bottom edge of the picture.
    const double h = height + 2;
    p.drawPath(Person(w * 0.05, h * 0.8, 33, h, Hat::None));
    p.drawPath(Person(w * 0.2, h * 0.9, 26, h, Hat::None));
    p.drawPath(Person(w * 0.95, h * 0.79, 34, h, Hat::None));
    p.drawPath(Person(w * 0.8, h * 0.91, 25, h, Hat::Bonnet));
    p.restore();
}

}  // namespace assets::art::audience
