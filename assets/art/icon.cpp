// The program's icon: the fool's head in his cap, on black. Each size is drawn
// at that size: from 48 pixels up the head as the stage shows it; below that a
// plainer head in flat colours and whole-pixel outlines, with bigger eyes, nose
// and bells, so that the three points of the cap and the face still read.

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/art/art.h"
#include "assets/art/figure.h"
#include "assets/art/palette.h"

namespace assets::art {
namespace {

using palette::Colour;

// Below this size the head is drawn plain.
constexpr int kDetailedFrom = 48;

// The plain head, in stage coordinates, `pixel` stage units to a pixel. The cap's
// side points curl in closer, so the face can be larger; features keep at least
// a pixel or so whatever the scale, and outlines are whole pixels; at the
// smallest size there are none, the black around the head outlining it.
void DrawPlainHead(QPainter& p, const figure::Costume& c, double pixel, bool outlined) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen outline(Colour(c.outline), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    outline.setCosmetic(true);
    if (!outlined) outline = Qt::NoPen;
    p.setPen(outline);
    const auto atLeast = [pixel](double units, double pixels) {
        return std::max(units, pixels * pixel);
    };

    // The three points of the cap, wide enough to keep their colour inside the outline.
    const QPainterPath left = figure::Horn({219, 138}, {211, 114}, {196, 104}, {188, 122}, 22, 9);
    const QPainterPath right = figure::Horn({235, 138}, {243, 114}, {258, 104}, {266, 122}, 22, 9);
    const QPainterPath middle = figure::Horn({227, 134}, {225, 110}, {230, 96}, {246, 98}, 22, 9);
    p.setBrush(Colour(c.capLeft));
    p.drawPath(left);
    p.setBrush(Colour(c.capRight));
    p.drawPath(right);
    p.setBrush(Colour(c.capMiddle));
    p.drawPath(middle);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(c.bell));
    const double bell = atLeast(5, 1.1);
    for (const QPointF& tip : {QPointF(188, 123), QPointF(266, 123), QPointF(247, 98)})
        p.drawEllipse(tip, bell, bell);

    // The face, under a band across the forehead.
    p.setPen(outline);
    p.setBrush(Colour(c.skin));
    p.drawEllipse(QPointF(227, 155), 16.5, 17.5);
    QPainterPath band;
    band.moveTo(209, 147);
    band.quadTo(227, 138, 245, 147);
    band.lineTo(245, 139);
    band.quadTo(227, 130, 209, 139);
    band.closeSubpath();
    p.setBrush(Colour(c.capBand));
    p.drawPath(band);

    // Eyes, nose and a grin, large for their face.
    p.setPen(Qt::NoPen);
    const double eye = atLeast(2.6, 0.8);
    if (eye < 4.2) {
        p.setBrush(Colour(c.eye));
        p.drawEllipse(QPointF(220.5, 152), 4.2, 4.6);
        p.drawEllipse(QPointF(233.5, 152), 4.2, 4.6);
    }
    p.setBrush(Colour(c.outline));
    p.drawEllipse(QPointF(221, 153), eye, eye * 1.1);
    p.drawEllipse(QPointF(233, 153), eye, eye * 1.1);
    p.setBrush(Colour(c.nose));
    const double nose = atLeast(3.2, 0.9);
    p.drawEllipse(QPointF(227, 159), nose, nose);
    QPainterPath grin;
    grin.moveTo(216, 162);
    grin.quadTo(227, 166, 238, 162);
    grin.quadTo(227, 175, 216, 162);
    p.setBrush(Colour(c.mouth));
    p.drawPath(grin);
    p.restore();
}

}  // namespace

QImage AppIcon(int size) {
    if (size < 16 || size > 256) {
        throw std::out_of_range("icon size " + std::to_string(size) + " is not 16 to 256");
    }
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // The head and cap span x 179..275 and y 95..169 on the stage; at 48 pixels
    // they are 46 pixels wide, centred a pixel below the middle. The plain head's
    // cap spans x 183..271 and y 93..173, and fills the icon but for a pixel.
    const bool detailed = size >= kDetailedFrom;
    const double k = detailed ? (46.0 * size / 48.0) / 96.0 : (size - 1.0) / 88.0;
    p.translate(size / 2.0, detailed ? 25.0 * size / 48.0 : size / 2.0);
    p.scale(k, k);
    p.translate(-227, detailed ? -132 : -134);
    if (detailed) {
        figure::DrawHead(p, figure::StandardCostume());
    } else {
        DrawPlainHead(p, figure::StandardCostume(), 1 / k, size > 16);
    }
    return image;
}

QImage WindowIcon() {
    return AppIcon(48);
}

}  // namespace assets::art
