#include "assets/art/text.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets::art::text {
namespace {

// Glyph outlines are taken at this size and scaled, so any size may be
// fractional and none depends on the screen's dots per inch.
constexpr int kDesignSize = 100;

struct FontFile {
    const char* path;
    bool bold;
};

constexpr std::array<FontFile, 4> kFiles = {{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", true},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", true},
}};

QFont LoadFace(Face face) {
    const FontFile& file = kFiles[static_cast<std::size_t>(face)];
    if (!QFile::exists(QString::fromLatin1(file.path))) {
        throw std::runtime_error(std::string("Jonglara artwork: font file ") + file.path +
                                 " is missing; install the Debian package fonts-dejavu-core");
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file.path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        throw std::runtime_error(std::string("Jonglara artwork: cannot load font file ") +
                                 file.path + " (package fonts-dejavu-core)");
    }
    QFont font(families.first());
    font.setPixelSize(kDesignSize);
    font.setWeight(file.bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(true);
    return font;
}

const QFont& FontFor(Face face) {
    static const std::array<QFont, 4> fonts = {LoadFace(Face::Sans), LoadFace(Face::SansBold),
                                               LoadFace(Face::Serif), LoadFace(Face::SerifBold)};
    return fonts[static_cast<std::size_t>(face)];
}

// The mask grown outwards by `radius` pixels, with a soft edge. The mask
// must have a clear border wider than the radius.
QImage Grow(const QImage& mask, double radius) {
    const int reach = static_cast<int>(std::ceil(radius + 0.5));
    struct Tap {
        qsizetype offset;
        int weight;  // out of 256
    };
    const qsizetype stride = mask.bytesPerLine();
    std::vector<Tap> taps;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double w = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            if (w > 0) taps.push_back({dy * stride + dx, static_cast<int>(w * 256 + 0.5)});
        }
    }
    QImage grown(mask.size(), QImage::Format_Alpha8);
    grown.fill(0);
    const uchar* in = mask.constBits();
    uchar* out = grown.bits();
    // Each covered pixel spreads its coverage over its neighbours; most of a
    // line of text is empty, so this is quicker than gathering.
    for (int y = reach; y < mask.height() - reach; ++y) {
        for (int x = reach; x < mask.width() - reach; ++x) {
            const qsizetype at = y * stride + x;
            const int v = in[at];
            if (v == 0) continue;
            for (const Tap& t : taps) {
                const int c = (v * t.weight) >> 8;
                uchar& o = out[at + t.offset];
                if (c > o) o = static_cast<uchar>(c);
            }
        }
    }
    return grown;
}

// A layer of `colour` showing through `mask`.
QImage Tinted(const QImage& mask, const QColor& colour) {
    QImage layer(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgb();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* m = mask.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const int a = m[x] * colour.alpha() / 255;
            row[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), a));
        }
    }
    return layer;
}

}  // namespace

QPainterPath Outline(const QString& line, Face face, qreal pixelSize) {
    QPainterPath design;
    design.addText(QPointF(0, 0), FontFor(face), line);
    const qreal k = pixelSize / kDesignSize;
    return QTransform::fromScale(k, k).map(design);
}

qreal Advance(const QString& line, Face face, qreal pixelSize) {
    const QFontMetricsF metrics(FontFor(face));
    return metrics.horizontalAdvance(line) * pixelSize / kDesignSize;
}

void Draw(QPainter& p, const QString& line, Face face, qreal pixelSize, QPointF at, Align align,
          const Style& style) {
    // Centred and right-aligned lines are placed by their ink, which is what
    // the eye lines up.
    const QPainterPath shape = Outline(line, face, pixelSize);
    qreal x = at.x();
    if (align == Align::Centre) x -= shape.boundingRect().center().x();
    if (align == Align::Right) x -= shape.boundingRect().right();
    // Work in device pixels, so the letters stay sharp under any scaling.
    const QPainterPath path = p.deviceTransform().map(shape.translated(x, at.y()));

    // The letters are laid out as a coverage mask; the light or dark edge and
    // the drop shadow are that mask grown outwards, which is much cheaper than
    // stroking every curve of every glyph.
    const bool edged = style.edge.alpha() > 0 && style.edgeWidth > 0;
    const double grow = edged ? style.edgeWidth : 0;
    const int margin = static_cast<int>(std::ceil(grow)) + 3;
    const QRect box =
        path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage letters(box.size(), QImage::Format_Alpha8);
    {
        QImage coverage(box.size(), QImage::Format_ARGB32_Premultiplied);
        coverage.fill(Qt::transparent);
        QPainter mask(&coverage);
        mask.setRenderHint(QPainter::Antialiasing, true);
        mask.fillPath(path.translated(-box.topLeft()), Qt::black);
        mask.end();
        for (int y = 0; y < box.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
            uchar* to = letters.scanLine(y);
            for (int i = 0; i < box.width(); ++i)
                to[i] = static_cast<uchar>(qAlpha(from[i]));
        }
    }
    const QImage outline = edged ? Grow(letters, grow) : letters;

    p.save();
    p.resetTransform();
    if (style.shadow.alpha() > 0) {
        const QPoint offset = style.shadowOffset.toPoint();
        p.drawImage(box.topLeft() + offset, Tinted(outline, style.shadow));
    }
    if (edged) p.drawImage(box.topLeft(), Tinted(outline, style.edge));
    p.drawImage(box.topLeft(), Tinted(letters, style.fill));
    p.restore();
}

QStringList Wrap(const QString& paragraph, Face face, qreal pixelSize, qreal width) {
    QStringList lines;
    QString current;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString trial = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && Advance(trial, face, pixelSize) > width) {
            lines << current;
            current = word;
        } else {
            current = trial;
        }
    }
    if (!current.isEmpty()) lines << current;
    return lines;
}

qreal FitSize(const QString& line, Face face, qreal pixelSize, qreal width) {
    const qreal advance = Advance(line, face, pixelSize);
    return advance <= width ? pixelSize : pixelSize * width / advance;
}

}  // namespace assets::art::text
