#pragma once

// Lettering for the pictures. Text is turned into outlines from the DejaVu
// font files themselves, so the letters come out the same on every machine
// whatever the desktop's font settings.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace assets::art::text {

enum class Face { Sans, SansBold, Serif, SerifBold };
enum class Align { Left, Centre, Right };

struct Style {
    QColor fill = Qt::white;
    QColor edge = Qt::transparent;  // drawn under the fill, edgeWidth wide
    qreal edgeWidth = 0;
    QColor shadow = Qt::transparent;
    QPointF shadowOffset{1.5, 1.5};
};

// The outline of one line of text with its baseline at y = 0, starting at x = 0.
QPainterPath Outline(const QString& line, Face face, qreal pixelSize);

// The distance the pen moves while setting the line.
qreal Advance(const QString& line, Face face, qreal pixelSize);

// Sets one line with its baseline at `at.y()`; `at.x()` is the left end, the
// middle or the right end depending on `align`.
void Draw(QPainter& p, const QString& line, Face face, qreal pixelSize, QPointF at, Align align,
          const Style& style);

// Breaks a paragraph into lines no wider than `width`.
QStringList Wrap(const QString& paragraph, Face face, qreal pixelSize, qreal width);

// The largest size (at most `pixelSize`) at which the line fits in `width`.
qreal FitSize(const QString& line, Face face, qreal pixelSize, qreal width);

}  // namespace assets::art::text
