// The fool's bare forearms. The left one is drawn in three poses: hanging at
// rest with the hand open, and swung twice further outwards as he throws.
// The right forearm is always the mirror image of the left.
//
// Each pose is drawn hanging straight down from the elbow, turned outwards,
// then fitted into the box of pixels it must fill in its 28 x 41 frame.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "assets/art/art.h"
#include "assets/art/figure.h"
#include "assets/art/palette.h"
#include "assets/art/sprite.h"

namespace assets::art {
namespace {

using palette::Colour;

constexpr QSize kFrame(28, 41);
constexpr double kRing = 0.9;  // the black outline round each sprite

struct Pose {
    double turn;       // degrees the forearm swings out from hanging straight
    QPointF thumbTip;  // in arm space, elbow at the origin
    double spread;     // degrees between neighbouring fingers
    QRect box;         // the pixels the pose fills in its frame
};

const std::array<Pose, 3> kPoses = {{
    {15, {-8.6, 19.8}, 4, QRect(QPoint(3, 2), QPoint(25, 36))},
    {25, {-9.6, 21.0}, 7, QRect(QPoint(1, 1), QPoint(25, 36))},
    {35, {-10.2, 23.2}, 10, QRect(QPoint(0, 0), QPoint(25, 36))},
}};

const Pose& PoseFor(int frame) {
    if (frame < 1 || frame > 3) {
        throw std::out_of_range("forearm frame " + std::to_string(frame) + " is not 1, 2 or 3");
    }
    return kPoses[static_cast<std::size_t>(frame - 1)];
}

QPainterPath Capsule(QPointF from, QPointF to, double width) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    QPainterPath path;
    path.addRoundedRect(QRectF(-width / 2, -width / 2, length + width, width), width / 2,
                        width / 2);
    QTransform t;
    t.translate(from.x(), from.y());
    t.rotateRadians(std::atan2(d.y(), d.x()));
    return t.map(path);
}

struct Hand {
    QPainterPath forearm, palm, thumb;
    std::array<QPainterPath, 4> fingers;
    std::array<QPointF, 4> fingerRoots, fingerTips;
};

// The arm hanging straight down, elbow at the origin, palm to the viewer.
Hand Build(const Pose& pose) {
    Hand h;
    h.forearm.moveTo(-4.5, 0);
    h.forearm.cubicTo(-5.0, 7, -3.8, 14, -3.3, 21);
    h.forearm.lineTo(3.3, 21);
    h.forearm.cubicTo(3.6, 14, 5.0, 7, 4.5, 0);
    h.forearm.arcTo(QRectF(-4.5, -4.5, 9, 9), 0, 180);
    h.forearm.closeSubpath();

    h.palm.addRoundedRect(QRectF(-4.6, 20.5, 10.2, 9.5), 3.6, 3.6);
    h.thumb = Capsule({-3.2, 24.2}, pose.thumbTip, 3.0);
    const double roots[] = {-3.4, -1.1, 1.3, 3.6};
    const double lengths[] = {6.3, 7.4, 7.0, 5.6};
    for (std::size_t i = 0; i < 4; ++i) {
        const double angle = (double(i) - 1.2) * pose.spread * std::numbers::pi / 180;
        h.fingerRoots[i] = QPointF(roots[i], 28.2);
        h.fingerTips[i] =
            h.fingerRoots[i] + QPointF(std::sin(-angle), std::cos(angle)) * lengths[i];
        h.fingers[i] = Capsule(h.fingerRoots[i], h.fingerTips[i], 2.35);
    }
    return h;
}

QPainterPath Silhouette(const Hand& h) {
    QPainterPath all = h.forearm.united(h.palm).united(h.thumb);
    for (const QPainterPath& f : h.fingers)
        all = all.united(f);
    return all.simplified();
}

// Arm space to frame: swing outwards, then stretch into the pose's box. The
// box edges are nudged until the cut-out sprite fills exactly that box.
QTransform Fit(const Pose& pose) {
    const QPainterPath hanging = Silhouette(Build(pose));
    const QPainterPath turned = QTransform().rotate(pose.turn).map(hanging);
    const QRectF natural = turned.boundingRect();
    QRectF target = QRectF(pose.box).adjusted(0.3, 0.3, -0.3, -0.3);
    QTransform best;
    for (int round = 0; round < 24; ++round) {
        const QRectF inner = target.adjusted(kRing, kRing, -kRing, -kRing);
        QTransform fit;
        fit.translate(inner.left(), inner.top());
        fit.scale(inner.width() / natural.width(), inner.height() / natural.height());
        fit.translate(-natural.left(), -natural.top());
        best = QTransform().rotate(pose.turn) * fit;
        const QRect got = sprite::OpaqueBounds(
            sprite::CutOut(kFrame, best.map(hanging), kRing, [](QPainter&) {}));
        if (got == pose.box) break;
        // Move each edge of the target a little towards the wanted pixel edge.
        const double step = round < 12 ? 0.2 : 0.07;
        auto nudge = [step](int have, int want) {
            return have < want ? step : have > want ? -step : 0.0;
        };
        target.setLeft(target.left() + nudge(got.left(), pose.box.left()));
        target.setTop(target.top() + nudge(got.top(), pose.box.top()));
        target.setRight(target.right() + nudge(got.right(), pose.box.right()));
        target.setBottom(target.bottom() + nudge(got.bottom(), pose.box.bottom()));
    }
    return best;
}

const QTransform& FitFor(int frame) {
    static const std::array<QTransform, 3> fits = {Fit(kPoses[0]), Fit(kPoses[1]), Fit(kPoses[2])};
    PoseFor(frame);
    return fits[static_cast<std::size_t>(frame - 1)];
}

}  // namespace

namespace figure {

QPainterPath ForearmShape(int frame) {
    static const std::array<QPainterPath, 3> shapes = [] {
        std::array<QPainterPath, 3> all;
        for (int k = 1; k <= 3; ++k) {
            all[static_cast<std::size_t>(k - 1)] = FitFor(k).map(Silhouette(Build(PoseFor(k))));
        }
        return all;
    }();
    PoseFor(frame);
    return shapes[static_cast<std::size_t>(frame - 1)];
}

void PaintForearm(QPainter& p, int frame, const Costume& c) {
    const Pose& pose = PoseFor(frame);
    const Hand h = Build(pose);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath outline = ForearmShape(frame);
    p.setTransform(FitFor(frame), true);

    // Lit from the front and above: the outer edge is bright, the inner dark.
    QLinearGradient across(-5, 0, 5, 0);
    across.setColorAt(0, Colour(c.skinLight));
    across.setColorAt(0.45, Colour(c.skin));
    across.setColorAt(1, Colour(c.skinShade));
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawPath(FitFor(frame).inverted().map(outline));

    // The open palm catches the light.
    QRadialGradient palm(QPointF(-0.5, 24.5), 6.5);
    palm.setColorAt(0, Colour(palette::Mix(c.skinLight, qRgb(255, 255, 255), 0.1)));
    palm.setColorAt(1, Colour(c.skin, 0));
    p.setBrush(palm);
    p.drawPath(h.palm);

    // Creases between the fingers and at the root of the thumb.
    p.setPen(QPen(Colour(c.skinShade), 0.75, Qt::SolidLine, Qt::RoundCap));
    for (std::size_t i = 0; i + 1 < 4; ++i) {
        const QPointF root = (h.fingerRoots[i] + h.fingerRoots[i + 1]) / 2 + QPointF(0, 0.6);
        const QPointF tip = (h.fingerTips[i] + h.fingerTips[i + 1]) / 2;
        p.drawLine(root, root + (tip - root) * 0.8);
    }
    p.drawLine(QPointF(-3.6, 22.6), QPointF(-1.2, 27.0));
    p.restore();
}

}  // namespace figure

QImage LeftArm(int frame) {
    const figure::Costume costume = figure::StandardCostume();
    return sprite::CutOut(kFrame, figure::ForearmShape(frame), kRing,
                          [&](QPainter& p) { figure::PaintForearm(p, frame, costume); });
}

QImage RightArm(int frame) {
    return LeftArm(frame).mirrored(true, false);
}

}  // namespace assets::art
