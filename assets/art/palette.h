#pragma once

// Named colours shared by the pictures. The fool's costume colours are used
// on the stage, on the menus and in the icon, so they live in one place.

#include <QColor>
#include <QRgb>

namespace assets::art::palette {

// The performer.
inline constexpr QRgb kOutline = qRgb(0, 0, 0);
inline constexpr QRgb kSkin = qRgb(184, 104, 74);
inline constexpr QRgb kSkinShade = qRgb(128, 64, 44);
inline constexpr QRgb kSkinLight = qRgb(220, 146, 110);
inline constexpr QRgb kShirt = qRgb(206, 34, 150);
inline constexpr QRgb kShirtShade = qRgb(150, 18, 108);
inline constexpr QRgb kShirtSpot = qRgb(88, 10, 66);
inline constexpr QRgb kTrousers = qRgb(46, 74, 198);
inline constexpr QRgb kTrousersShade = qRgb(28, 44, 140);
inline constexpr QRgb kStripe = qRgb(248, 146, 200);
inline constexpr QRgb kShoe = qRgb(244, 138, 30);
inline constexpr QRgb kShoeShade = qRgb(186, 88, 16);
inline constexpr QRgb kCapBlue = qRgb(44, 88, 226);
inline constexpr QRgb kCapRed = qRgb(238, 80, 32);
inline constexpr QRgb kCapYellow = qRgb(250, 212, 46);
inline constexpr QRgb kBell = qRgb(236, 194, 84);
inline constexpr QRgb kBellShade = qRgb(150, 104, 30);
inline constexpr QRgb kEyeWhite = qRgb(250, 248, 240);
inline constexpr QRgb kMouth = qRgb(120, 20, 30);
inline constexpr QRgb kNose = qRgb(214, 60, 56);
inline constexpr QRgb kMask = qRgb(246, 238, 222);
inline constexpr QRgb kMaskShade = qRgb(196, 180, 160);

// The stage.
inline constexpr QRgb kFloorMagenta = qRgb(204, 40, 158);
inline constexpr QRgb kFloorWhite = qRgb(242, 240, 246);
inline constexpr QRgb kStageHaze = qRgb(74, 40, 118);
inline constexpr QRgb kStageNight = qRgb(8, 4, 18);
inline constexpr QRgb kSilhouette = qRgb(0, 0, 0);

// The ball.
inline constexpr QRgb kBallViolet = qRgb(112, 78, 140);
inline constexpr QRgb kBallBrown = qRgb(132, 86, 52);
inline constexpr QRgb kBallGlow = qRgb(252, 164, 60);

// Lettering.
inline constexpr QRgb kInk = qRgb(0, 0, 0);
inline constexpr QRgb kPaper = qRgb(255, 255, 255);
inline constexpr QRgb kCream = qRgb(255, 240, 214);

inline QColor Colour(QRgb rgb, int alpha = 255) {
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
}

// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
inline QRgb Mix(QRgb a, QRgb b, double t) {
    auto ch = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

}  // namespace assets::art::palette
