#pragma once

// Every picture of Jonglara, drawn with QPainter at run time.
//
// All images are QImage::Format_RGB32 and fully opaque. Sprites (the
// forearms and the ball) sit on pure blue (0,0,255), which the game treats
// as transparent. A QGuiApplication must exist before any of these is called.
// LeftArm, RightArm and ButtonFace throw std::out_of_range for an unknown
// frame or command, AppIcon for a size outside 16 to 256.

#include <QImage>

#include <array>

namespace assets::art {

// The colour the game leaves out when it draws a sprite.
inline constexpr QRgb kSpriteKey = 0xff0000ffu;

QImage StagePicture();           // 454 x 454, the stage with the forearms at rest
QImage Backdrop();               // 454 x 454, the same stage, forearm areas black
QImage LeftArm(int frame);       // 28 x 41, frame 1..3, on pure blue
QImage RightArm(int frame);      // 28 x 41, mirror image of LeftArm(frame)
QImage BallPicture();            // 20 x 20, on pure blue
QImage PanelBackdrop();          // 300 x 500
QImage ButtonFace(int command);  // 1..2: 190 x 57, 3..6: 192 x 55
QImage Splash();                 // 300 x 300
QImage GameTypeScreen();         // 300 x 350
QImage FiveBallScreen();         // 300 x 350
QImage WinScreen();              // 350 x 250
QImage GameOverScreen();         // 250 x 100
QImage PausedScreen();           // 250 x 100
QImage AboutScreen();            // 400 x 400
QImage ThanksScreen();           // 400 x 400
QImage WindowIcon();             // 48 x 48, the same as AppIcon(48)
QImage AppIcon(int size);        // size x size, drawn at that size

// The sizes the desktop's icon theme keeps for a program's icon.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace assets::art
