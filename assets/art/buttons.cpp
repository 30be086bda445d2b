// The command buttons: a juggling club lying on its side on black, body to
// the left and knob to the right, with the command lettered on its body.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <stdexcept>
#include <string>

#include "assets/art/art.h"
#include "assets/art/palette.h"
#include "assets/art/text.h"

namespace assets::art {
namespace {

using palette::Colour;

struct Command {
    const char* words;
    QRgb club;
    int width, height;
};

const std::array<Command, 6> kCommands = {{
    {"Add Ball", qRgb(150, 84, 226), 190, 57},
    {"Remove Ball", qRgb(30, 176, 164), 190, 57},
    {"Exit", qRgb(196, 184, 40), 192, 55},
    {"Game Type", qRgb(64, 186, 62), 192, 55},
    {"Options", qRgb(222, 54, 44), 192, 55},
    {"Help / About", qRgb(58, 112, 236), 192, 55},
}};

// The club, drawn for a 190-wide button and stretched to the real width.
QPainterPath Body(double cy, double k) {
    QPainterPath body;
    body.moveTo(6, cy);
    body.cubicTo(6, cy - 17 * k, 20, cy - 22 * k, 48, cy - 22 * k);
    body.cubicTo(88, cy - 22 * k, 112, cy - 12 * k, 138, cy - 6 * k);
    body.lineTo(138, cy + 6 * k);
    body.cubicTo(112, cy + 12 * k, 88, cy + 22 * k, 48, cy + 22 * k);
    body.cubicTo(20, cy + 22 * k, 6, cy + 17 * k, 6, cy);
    body.closeSubpath();
    return body;
}

}  // namespace

QImage ButtonFace(int command) {
    if (command < 1 || command > 6) {
        throw std::out_of_range("button command " + std::to_string(command) + " is not 1..6");
    }
    const Command& cmd = kCommands[static_cast<std::size_t>(command - 1)];
    QImage image(cmd.width, cmd.height, QImage::Format_RGB32);
    image.fill(Qt::black);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(cmd.width / 190.0, 1);
    const double cy = cmd.height / 2.0;
    const double k = (cmd.height - 11) / 44.0;
    const QRgb light = palette::Mix(cmd.club, qRgb(255, 255, 255), 0.55);
    const QRgb dark = palette::Mix(cmd.club, qRgb(0, 0, 0), 0.55);
    const QPen edge(Colour(palette::Mix(cmd.club, qRgb(0, 0, 0), 0.75)), 1.2);

    // Handle wrapped in white tape, then the knob at its end.
    QLinearGradient tape(0, cy - 5, 0, cy + 5);
    tape.setColorAt(0, QColor(250, 250, 250));
    tape.setColorAt(1, QColor(150, 150, 160));
    p.setPen(edge);
    p.setBrush(tape);
    p.drawRoundedRect(QRectF(132, cy - 4.6 * k, 44, 9.2 * k), 2, 2);
    p.setPen(QPen(QColor(120, 120, 130), 0.8));
    for (double x = 142; x < 174; x += 5)
        p.drawLine(QPointF(x, cy - 4 * k), QPointF(x + 3, cy + 4 * k));
    QRadialGradient knob(QPointF(178, cy - 3), 9);
    knob.setColorAt(0, Colour(light));
    knob.setColorAt(0.6, Colour(cmd.club));
    knob.setColorAt(1, Colour(dark));
    p.setPen(edge);
    p.setBrush(knob);
    p.drawEllipse(QPointF(179, cy), 6.5, 7.5 * k);

    // The body, lit from above, with a shine along its top.
    const QPainterPath body = Body(cy, k);
    QLinearGradient shade(0, cy - 22 * k, 0, cy + 22 * k);
    shade.setColorAt(0, Colour(light));
    shade.setColorAt(0.35, Colour(cmd.club));
    shade.setColorAt(1, Colour(dark));
    p.setBrush(shade);
    p.drawPath(body);
    QPainterPath shine;
    shine.moveTo(18, cy - 14 * k);
    shine.cubicTo(30, cy - 20 * k, 80, cy - 20 * k, 118, cy - 11 * k);
    shine.cubicTo(80, cy - 16 * k, 34, cy - 16 * k, 18, cy - 14 * k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(shine);
    // Two painted rings at the neck.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.2));
    p.drawLine(QPointF(124, cy - 20), QPointF(124, cy + 20));
    p.setPen(QPen(Colour(dark), 1.6));
    p.drawLine(QPointF(129, cy - 20), QPointF(129, cy + 20));
    p.restore();

    // Black letters with a thin light edge, centred on the widest part.
    const QString words = QString::fromUtf8(cmd.words);
    const double size = text::FitSize(words, text::Face::SansBold, 15.5, 104);
    text::Style style;
    style.fill = Qt::black;
    style.edge = Colour(palette::Mix(cmd.club, qRgb(255, 255, 255), 0.7));
    style.edgeWidth = 0.9;
    text::Draw(p, words, text::Face::SansBold, size, QPointF(64, cy + size * 0.36),
               text::Align::Centre, style);
    return image;
}

}  // namespace assets::art
