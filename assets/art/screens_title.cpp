// The title screen, the about screen and the farewell screen.

#include <QPainter>

#include "assets/art/art.h"
#include "assets/art/figure.h"
#include "assets/art/text.h"
#include "assets/art/texture.h"

namespace assets::art {
namespace {

using text::Align;
using text::Face;

const QString kTitle = QStringLiteral("JONGLARA");
const QString kSubtitle = QStringLiteral("\u201CThe Tumblewicks\u201D");
const QString kDesigned = QStringLiteral("Designed by the Jonglara team");
const QString kProgrammed = QStringLiteral("Programmed by the Jonglara team");
const QString kAuthors = QStringLiteral("\u00A9 the Jonglara team");

// The heavier of the two styles: a 1.6 pixel purple edge and a shadow 2.5 pixels off.
text::Style Headline() {
    text::Style s;
    s.fill = Qt::white;
    s.edge = QColor(40, 6, 60);
    s.edgeWidth = 1.6;
    s.shadow = QColor(0, 0, 0, 170);
    s.shadowOffset = {2.5, 2.5};
    return s;
}

// Plain style for credits and notes: the given fill, a one pixel shadow, and no edge.
text::Style Small(QColor fill) {
    text::Style s;
    s.fill = fill;
    s.shadow = QColor(0, 0, 0, 150);
    s.shadowOffset = {1, 1};
    return s;
}

// A key cap with its legend, top-left at `at`.
void KeyCap(QPainter& p, QPointF at, double width, const QString& legend) {
    // Saving and restoring around the cap keeps its antialiasing, pen and brush from reaching the
    // caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The face shades from light at the top to darker 24 pixels down, just past the bottom of the
    // 23 pixel cap.
    QLinearGradient face(at, at + QPointF(0, 24));
    face.setColorAt(0, QColor(252, 246, 255));
    face.setColorAt(1, QColor(196, 178, 214));
    p.setPen(QPen(QColor(30, 6, 46), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(at, QSizeF(width, 23)), 4, 4);
    p.restore();
    text::Style ink;
    ink.fill = QColor(30, 6, 46);
    // A one-letter legend is set at 14 pixels and a longer one such as Space at 11, centred on the
    // cap with its baseline 16.5 pixels below the top.
    text::Draw(p, legend, Face::SansBold, legend.size() > 1 ? 11 : 14,
               at + QPointF(width / 2, 16.5), Align::Centre, ink);
}

}  // namespace

// Clouds are brightened towards (150, 60), under the title: by 0.25 at that point, 0.25 × 0.5² =
// 0.0625 at 110 pixels away, and not at all beyond 220.
QImage Splash() {
    texture::CloudLook look;
    look.ramp = {{0.0, qRgb(10, 0, 24)},
                 {0.45, qRgb(44, 8, 74)},
                 {0.8, qRgb(96, 34, 140)},
                 {1.0, qRgb(150, 86, 196)}};
    look.scale = 80;
    look.seed = 5;
    look.towards = QPointF(150, 60);
    look.reach = 220;
    look.amount = 0.25;
    QImage image = texture::CloudPlate(QSize(300, 300), look);
    QPainter p(&image);

    // The title is set at 46 pixels unless that is wider than 268, in which case FitSize shrinks
    // it to fit.
    text::Draw(p, kTitle, Face::SerifBold, text::FitSize(kTitle, Face::SerifBold, 46, 268),
               QPointF(150, 62), Align::Centre, Headline());
    text::Draw(p, kSubtitle, Face::Serif, 18, QPointF(150, 90), Align::Centre,
               Small(QColor(255, 226, 160)));
    figure::DrawEmblem(p, QPointF(150, 138), 76);
    text::Draw(p, kDesigned, Face::Sans, 12, QPointF(150, 192), Align::Centre, Small(Qt::white));
    text::Draw(p, kProgrammed, Face::Sans, 12, QPointF(150, 209), Align::Centre, Small(Qt::white));
    // Rows 224 to 249 are kept clear for the Begin button.
    text::Draw(p, kAuthors, Face::Sans, 10.5, QPointF(150, 282), Align::Centre,
               Small(QColor(220, 200, 240)));
    return image;
}

// The about picture uses one flare point for three things: the cloud brightening, the painted
// flare, and the start of the line the glints follow.
QImage AboutScreen() {
    const QPointF flare(392, 8);
    texture::CloudLook look;
    look.ramp = {{0.0, qRgb(18, 4, 40)},
                 {0.45, qRgb(62, 22, 110)},
                 {0.8, qRgb(118, 54, 180)},
                 {1.0, qRgb(190, 130, 240)}};
    look.scale = 100;
    look.seed = 23;
    look.towards = flare;
    // The brightening reaches 480 pixels, which does not cover the whole picture: the far corner
    // (0, 400) is about 554 pixels from the flare and gets none.
    look.reach = 480;
    look.amount = 0.35;
    QImage image = texture::CloudPlate(QSize(400, 400), look);
    QPainter p(&image);
    texture::Flare(p, flare, 140);
    // Glints lie along the line from the flare through (300, 110); the last one, at 1.7 times that
    // step, lands near (236, 181).
    texture::Glints(p, flare, QPointF(300, 110), qRgb(200, 160, 255));

    text::Draw(p, QStringLiteral("Jonglara"), Face::SerifBold, 40, QPointF(200, 48), Align::Centre,
               Headline());
    text::Draw(p, kSubtitle, Face::Serif, 17, QPointF(200, 73), Align::Centre,
               Small(QColor(255, 226, 160)));
    text::Draw(p, kDesigned, Face::Sans, 12, QPointF(200, 96), Align::Centre, Small(Qt::white));
    text::Draw(p, kProgrammed, Face::Sans, 12, QPointF(200, 112), Align::Centre, Small(Qt::white));
    figure::DrawEmblem(p, QPointF(200, 150), 54);

    // The keys.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(220, 190, 255, 150), 1));
    p.setBrush(QColor(16, 2, 34, 150));
    // A translucent panel from row 186 to 320 sits behind the list of keys so the white text reads
    // against the clouds.
    p.drawRoundedRect(QRectF(30, 186, 340, 134), 8, 8);
    p.restore();
    text::Draw(p, QStringLiteral("Keys"), Face::SerifBold, 16, QPointF(200, 207), Align::Centre,
               Small(QColor(255, 226, 160)));
    struct Row {
        const char* left;
        const char* right;
        const char* meaning;
    };
    const Row rows[] = {{"Z", "M", "standard toss, left / right hand"},
                        {"A", "K", "vertical toss, left / right hand"}};
    // Each row has two caps at x 48 and 78, 24 pixels wide, with the meaning at x 116; rows are 32
    // apart, so the rows sit at 218 and 250 and the Space cap at 282.
    double y = 218;
    for (const Row& row : rows) {
        KeyCap(p, QPointF(48, y), 24, QString::fromLatin1(row.left));
        KeyCap(p, QPointF(78, y), 24, QString::fromLatin1(row.right));
        text::Draw(p, QString::fromLatin1(row.meaning), Face::Sans, 13, QPointF(116, y + 16.5),
                   Align::Left, Small(Qt::white));
        y += 32;
    }
    // The Space cap is 54 pixels wide, spanning x 48 to 102, so it stays clear of the text at x
    // 116; its bottom at 305 stays inside the panel.
    KeyCap(p, QPointF(48, y), 54, QStringLiteral("Space"));
    text::Draw(p, QStringLiteral("add a ball"), Face::Sans, 13, QPointF(116, y + 16.5), Align::Left,
               Small(Qt::white));

    text::Draw(p, QStringLiteral("Visit www.jonglara.example"), Face::Sans, 13, QPointF(200, 350),
               Align::Centre, Small(QColor(255, 226, 160)));
    text::Draw(p, kAuthors, Face::Sans, 11, QPointF(200, 376), Align::Centre,
               Small(QColor(220, 200, 240)));
    return image;
}

QImage ThanksScreen() {
    texture::MarbleLook look;
    look.ramp = {{0.0, qRgb(40, 0, 30)},
                 {0.4, qRgb(130, 14, 96)},
                 {0.75, qRgb(206, 60, 160)},
                 {1.0, qRgb(255, 196, 236)}};
    look.scale = 140;
    look.veins = 4;
    look.seed = 77;
    look.brightness = 0.32;
    // The thanks picture uses marble instead of clouds; the veins, brightness and seed fix its
    // pattern.
    QImage image = texture::MarblePlate(QSize(400, 400), look);
    QPainter p(&image);

    text::Draw(p, QStringLiteral("Thank you for playing"), Face::SerifBold, 26, QPointF(200, 62),
               Align::Centre, Headline());
    text::Draw(p, QStringLiteral("Jonglara"), Face::SerifBold, 50, QPointF(200, 118), Align::Centre,
               Headline());
    // The emblem sits between the name and the two closing lines.
    figure::DrawEmblem(p, QPointF(200, 196), 90);
    text::Draw(p, QStringLiteral("We hope you enjoyed the show."), Face::Serif, 18,
               QPointF(200, 276), Align::Centre, Small(Qt::white));
    text::Draw(p, QStringLiteral("Come back soon!"), Face::Serif, 18, QPointF(200, 300),
               Align::Centre, Small(Qt::white));
    text::Draw(p, kAuthors, Face::Sans, 12, QPointF(200, 332), Align::Centre,
               Small(QColor(255, 220, 245)));
    text::Draw(p, QStringLiteral("(click to exit)"), Face::Sans, 13, QPointF(200, 378),
               Align::Centre, Small(Qt::white));
    return image;
}

}  // namespace assets::art
