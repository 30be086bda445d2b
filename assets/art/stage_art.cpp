// The stage: the fool in a round spotlight on a chequered floor, his
// onlookers standing black against the night at the back and in front.
//
// The game draws the forearms itself, so the backdrop leaves black holes
// where they hang; the stage picture is that backdrop with the forearms in.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "assets/art/art.h"
#include "assets/art/audience.h"
#include "assets/art/figure.h"
#include "assets/art/floor.h"
#include "assets/art/palette.h"
#include "assets/art/sprite.h"
#include "engine/stage_geometry.h"

namespace assets::art {
namespace {

constexpr int kSize = engine::kStageSide;
constexpr int kFloorTop = 249;  // first row of floor
constexpr QPoint kLeftArmAt(engine::kLeftArmX,
                            engine::kArmY);  // where the game puts the left forearm
const QRect kLeftHole(QPoint(171, 209), QPoint(193, 244));
const QRect kRightHole(QPoint(264, 209), QPoint(281, 243));

QImage DrawScene() {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Night above the stage, with a violet haze where the light spills.
        QRadialGradient haze(QPointF(227, 215), 300);
        haze.setColorAt(0, palette::Colour(palette::kStageHaze));
        haze.setColorAt(
            0.45, palette::Colour(palette::Mix(palette::kStageHaze, palette::kStageNight, 0.6)));
        haze.setColorAt(1, palette::Colour(palette::kStageNight));
        p.fillRect(image.rect(), haze);
    }

    floor::Look look;
    look.area = QRect(0, kFloorTop, kSize, kSize - kFloorTop);
    look.dark = palette::kFloorMagenta;
    look.light = palette::kFloorWhite;
    floor::Paint(image, look);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The far edge of the stage catches a little light.
    p.fillRect(QRectF(0, kFloorTop, kSize, 1), QColor(60, 20, 60));
    audience::DrawBackRow(p, kSize, 186, kFloorTop - 1);

    figure::Options fool;
    fool.forearms = false;
    fool.shadow = true;
    figure::DrawPerformer(p, fool);

    audience::DrawFront(p, kSize, kSize);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(kLeftHole, Qt::black);
    p.fillRect(kRightHole, Qt::black);
    return image;
}

// Both pictures start from the same scene, drawn once.
const QImage& Scene() {
    static const QImage scene = DrawScene();
    return scene;
}

// The right forearm as it hangs at rest: the left one's rest pose, mirrored
// and drawn a little narrower to fit its place beside the hip.
QImage RightForearmAtRest() {
    constexpr double kRing = 0.9;
    const QPoint origin(260, 207);
    const QPainterPath left = figure::ForearmShape(1);
    const QRectF from = left.boundingRect();
    const QRectF to = QRectF(QPointF(264.3, 210.3), QPointF(281.7, 243.7))
                          .adjusted(kRing, kRing, -kRing, -kRing)
                          .translated(-origin);
    QTransform mirror;
    mirror.translate(to.right(), to.top());
    mirror.scale(-to.width() / from.width(), to.height() / from.height());
    mirror.translate(-from.left(), -from.top());
    const figure::Costume costume = figure::StandardCostume();
    return sprite::CutOut(QSize(26, 40), mirror.map(left), kRing, [&](QPainter& p) {
        p.setTransform(mirror);
        figure::PaintForearm(p, 1, costume);
    });
}

}  // namespace

QImage Backdrop() {
    return Scene();
}

QImage StagePicture() {
    QImage image = Scene().copy();
    sprite::Blit(image, LeftArm(1), kLeftArmAt, image.rect());
    sprite::Blit(image, RightForearmAtRest(), QPoint(260, 207), kRightHole);
    return image;
}

}  // namespace assets::art
