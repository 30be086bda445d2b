// The screens before a performance: choosing the game, and the rules of the
// five-ball performance.

#include <QLinearGradient>
#include <QPainter>

#include "assets/art/art.h"
#include "assets/art/figure.h"
#include "assets/art/floor.h"
#include "assets/art/palette.h"
#include "assets/art/text.h"
#include "assets/art/texture.h"

namespace assets::art {
namespace {

using text::Align;
using text::Face;

// Style for the large headings: white letters over a dark blue edge 1.4 pixels wide, with a mostly
// opaque shadow two pixels down and to the right.
text::Style Heading() {
    text::Style s;
    s.fill = Qt::white;
    s.edge = QColor(10, 10, 40);
    s.edgeWidth = 1.4;
    s.shadow = QColor(0, 0, 0, 170);
    s.shadowOffset = {2, 2};
    return s;
}

// Style for small lines in the given colour: a lighter shadow one pixel off, and no edge, because
// Style's edge stays at its transparent default.
text::Style Plain(QColor fill) {
    text::Style s;
    s.fill = fill;
    s.shadow = QColor(0, 0, 0, 140);
    s.shadowOffset = {1, 1};
    return s;
}

}  // namespace

// Builds the 300 by 350 game-choice picture in layers: night gradient, perspective floor, light
// beam and lamp, the band for the buttons, the fool, then the heading.
QImage GameTypeScreen() {
    QImage image(300, 350, QImage::Format_RGB32);
    {
        // The painter lives in its own block, so the gradient is finished and the painter closed
        // before floor::Paint is handed the image.
        QPainter p(&image);
        // The gradient covers only rows 0 to 300, so lower rows take its end colour; the band
        // drawn later covers them anyway.
        QLinearGradient night(0, 0, 0, 300);
        night.setColorAt(0, QColor(4, 8, 34));
        night.setColorAt(1, QColor(12, 26, 84));
        p.fillRect(image.rect(), night);
    }
    // One point ties three things together: the floor's lit pool, the far end of the beam, and the
    // spot where the fool's feet are placed.
    const QPointF pool(208, 288);
    floor::Look look;
    // The floor covers rows 232 to 301, so its last row runs under the band that starts at row
    // 300.
    look.area = QRect(0, 232, 300, 70);
    look.horizonY = 150;
    look.vanishX = 150;
    look.depth = 300;
    look.tile = 0.16;
    look.pool = pool;
    look.poolRadius = 0.5;
    look.dark = qRgb(40, 70, 190);
    look.light = qRgb(236, 240, 252);
    look.ambient = 0.2;
    floor::Paint(image, look);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The spotlight hangs at the top right; its beam falls on the fool.
    const QPointF lamp(286, 14);
    QLinearGradient beam(lamp, pool);
    beam.setColorAt(0, QColor(255, 255, 235, 90));
    beam.setColorAt(1, QColor(255, 255, 235, 25));
    QPolygonF cone;
    // The cone is four points wide: two beside the lamp and two on the floor at x 150 and 262,
    // which bracket the pool at x 208.
    cone << lamp + QPointF(-6, 4) << lamp + QPointF(6, 6) << QPointF(262, 290) << QPointF(150, 286);
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(cone);
    // The lamp housing is drawn in its own frame, turned 35 degrees about the lamp point; restore
    // returns the unturned frame for everything after it.
    p.save();
    p.translate(lamp);
    p.rotate(35);
    p.setBrush(QColor(20, 20, 28));
    p.setPen(QPen(QColor(90, 90, 110), 1));
    p.drawRoundedRect(QRectF(-11, -16, 22, 20), 3, 3);
    p.setBrush(QColor(255, 252, 220));
    p.drawEllipse(QPointF(0, 5), 9, 3.5);
    p.restore();

    // Edge of the floor, then the plain band where the game's buttons go.
    p.fillRect(QRectF(0, 300, 300, 50), QColor(8, 14, 52));
    // A light 1.5 pixel line along row 300 marks where the floor ends and the band begins.
    p.fillRect(QRectF(0, 300, 300, 1.5), QColor(90, 110, 200));

    figure::Options fool;
    fool.shadow = true;
    p.save();
    p.translate(pool);
    // The fool's sole centre is shifted to the origin first and then scaled, so the 0.88 shrink
    // happens about his feet and they stay on the pool.
    p.scale(0.88, 0.88);
    p.translate(-figure::kCentreX, -figure::kSoleY);
    figure::DrawPerformer(p, fool);
    p.restore();

    text::Draw(p, QStringLiteral("Choose your"), Face::SerifBold, 25, QPointF(16, 38), Align::Left,
               Heading());
    text::Draw(p, QStringLiteral("performance"), Face::SerifBold, 25, QPointF(16, 66), Align::Left,
               Heading());
    text::Draw(p, QStringLiteral("Pick a game below"), Face::Sans, 12, QPointF(17, 88), Align::Left,
               Plain(QColor(170, 190, 255)));
    return image;
}

QImage FiveBallScreen() {
    texture::CloudLook look;
    look.ramp = {{0.0, qRgb(30, 8, 56)}, {0.5, qRgb(70, 30, 118)}, {1.0, qRgb(118, 66, 170)}};
    look.scale = 90;
    look.seed = 11;
    QImage image = texture::CloudPlate(QSize(300, 350), look);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(200, 170, 255, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6.5, 6.5, 287, 337), 10, 10);

    // FitSize lowers the size from 24 only when the title is wider than 264 pixels; an advance of
    // 300 would give 24 × 264 / 300 = 21.12.
    text::Draw(p, QStringLiteral("Five-Ball Performance"), Face::SerifBold,
               text::FitSize(QStringLiteral("Five-Ball Performance"), Face::SerifBold, 24, 264),
               QPointF(150, 42), Align::Centre, Heading());
    text::Draw(p, QStringLiteral("The rules"), Face::Serif, 15, QPointF(150, 64), Align::Centre,
               Plain(QColor(255, 226, 160)));

    struct Rule {
        const char* name;
        bool on;
    };
    const Rule rules[] = {{"Fatigue", true},
                          {"Holding limit", true},
                          {"Empty tosses", false},
                          {"Vertical throws", true}};
    double y = 96;
    for (const Rule& rule : rules) {
        text::Draw(p, QString::fromLatin1(rule.name), Face::Sans, 13, QPointF(44, y), Align::Left,
                   Plain(Qt::white));
        text::Draw(p, rule.on ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                   Face::SansBold, 13, QPointF(256, y), Align::Right,
                   Plain(rule.on ? QColor(150, 255, 160) : QColor(255, 150, 150)));
        p.setPen(QPen(QColor(255, 255, 255, 70), 1, Qt::DotLine));
        p.drawLine(QPointF(44, y + 4.5), QPointF(256, y + 4.5));
        y += 21;
    }

    const QString about = QStringLiteral(
        "Five balls are dropped in, one at a time, at intervals. The performance is "
        "completed by juggling all five until the fool's fatigue reaches its limit.");
    y = 200;
    for (const QString& line : text::Wrap(about, Face::Sans, 13, 252)) {
        text::Draw(p, line, Face::Sans, 13, QPointF(150, y), Align::Centre, Plain(Qt::white));
        y += 18;
    }

    text::Draw(p, QStringLiteral("Click to begin"), Face::SerifBold, 19, QPointF(150, 318),
               Align::Centre, Plain(QColor(255, 226, 160)));
    return image;
}

}  // namespace assets::art
