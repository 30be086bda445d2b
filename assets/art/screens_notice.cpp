// Short notices over the stage: the performance won, the performance over,
// and the game paused.

#include <QPainter>
#include <QRadialGradient>

#include "assets/art/art.h"
#include "assets/art/figure.h"
#include "assets/art/text.h"
#include "assets/art/texture.h"

namespace assets::art {
namespace {

using text::Align;
using text::Face;

// Every notice's lettering is white with a coloured edge and a translucent black shadow. Callers
// pass the edge colour and may thin the edge or the shadow offset afterwards.
text::Style Loud(QColor edge) {
    text::Style s;
    s.fill = Qt::white;
    s.edge = edge;
    s.edgeWidth = 1.8;
    s.shadow = QColor(0, 0, 0, 170);
    s.shadowOffset = {2, 2};
    return s;
}

}  // namespace

QImage WinScreen() {
    // dim is both the ramp's middle stop and the colour the fool is tinted towards, so he fades
    // into the backdrop.
    const QRgb dim = qRgb(74, 84, 26);
    texture::CloudLook look;
    look.ramp = {{0.0, qRgb(26, 32, 6)}, {0.55, dim}, {1.0, qRgb(130, 140, 50)}};
    look.scale = 80;
    look.seed = 3;
    QImage image = texture::CloudPlate(QSize(350, 250), look);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QColor edge(30, 36, 0);
    text::Draw(p, QStringLiteral("PERFORMANCE"), Face::SerifBold, 32, QPointF(175, 46),
               Align::Centre, Loud(edge));
    text::Draw(p, QStringLiteral("COMPLETE!!"), Face::SerifBold, 32, QPointF(175, 84),
               Align::Centre, Loud(edge));

    // The fool below, faint, taking his bow with the balls still in the air.
    figure::Options fool;
    fool.costume = figure::StandardCostume().Toward(dim, 0.62);
    p.save();
    // The fool's sole point is moved to (175, 249), the bottom centre of the 350 × 250 plate, and
    // he is drawn at 0.74 scale about it.
    p.translate(175, 249);
    p.scale(0.74, 0.74);
    p.translate(-figure::kCentreX, -figure::kSoleY);
    figure::DrawPerformer(p, fool);
    p.restore();
    p.setPen(Qt::NoPen);
    // The balls are placed in pairs symmetric about x = 175: 92 and 258 are 83 each side, and 118
    // and 232 are 57 each side.
    for (const QPointF& at :
         {QPointF(92, 158), QPointF(118, 112), QPointF(232, 112), QPointF(258, 158)}) {
        QRadialGradient ball(at + QPointF(-2, -2), 8);
        ball.setColorAt(0, QColor(200, 196, 120));
        ball.setColorAt(1, QColor(100, 104, 40));
        p.setBrush(ball);
        p.drawEllipse(at, 6.5, 6.5);
    }
    return image;
}

QImage GameOverScreen() {
    texture::MarbleLook look;
    look.ramp = {{0.0, qRgb(50, 0, 36)},
                 {0.45, qRgb(140, 16, 104)},
                 {0.8, qRgb(210, 70, 170)},
                 {1.0, qRgb(255, 190, 236)}};
    look.scale = 70;
    look.veins = 3;
    look.seed = 19;
    look.brightness = 0.35;
    QImage image = texture::MarblePlate(QSize(250, 100), look);
    QPainter p(&image);
    const QColor edge(60, 0, 40);
    // The long word's size comes from text::FitSize, unlike the fixed 28 used for OVER!! below it.
    text::Draw(p, QStringLiteral("PERFORMANCE"), Face::SansBold,
               text::FitSize(QStringLiteral("PERFORMANCE"), Face::SansBold, 26, 226),
               QPointF(125, 34), Align::Centre, Loud(edge));
    text::Draw(p, QStringLiteral("OVER!!"), Face::SansBold, 28, QPointF(125, 66), Align::Centre,
               Loud(edge));
    // The small line copies the loud style and thins its edge and shadow to suit the 11-point
    // type.
    text::Style small = Loud(edge);
    small.edgeWidth = 1;
    small.shadowOffset = {1, 1};
    text::Draw(p, QStringLiteral("(click to continue)"), Face::Sans, 11, QPointF(125, 87),
               Align::Centre, small);
    return image;
}

QImage PausedScreen() {
    texture::CloudLook look;
    look.ramp = {{0.0, qRgb(2, 6, 40)}, {0.6, qRgb(10, 30, 104)}, {1.0, qRgb(36, 70, 170)}};
    look.scale = 60;
    look.seed = 29;
    QImage image = texture::CloudPlate(QSize(250, 100), look);
    QPainter p(&image);
    // One word is centred at x 125 of the 250-wide plate.
    text::Draw(p, QStringLiteral("PAUSED"), Face::SansBold, 40, QPointF(125, 58), Align::Centre,
               Loud(QColor(0, 10, 50)));
    return image;
}

}  // namespace assets::art
