// Checks on the pixels of the game's pictures: their sizes, the sprites'
// transparent key, and how the stage picture, its backdrop and the forearm
// sprites fit together.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/art/art.h"
#include "engine/stage_geometry.h"

namespace {

namespace art = assets::art;

// kKey is the pure blue that marks a sprite's transparent pixels.
constexpr QRgb kKey = qRgb(0, 0, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
// This is where the game places the left forearm sprite on the stage.
constexpr QPoint kLeftArmAt(engine::kLeftArmX, engine::kArmY);
// QRect built from two QPoints includes both corners. The left area is 23 × 35 pixels (x 171–193,
// y 209–243), and the right area is 18 × 35 pixels (x 264–281).
const QRect kLeftArea(QPoint(171, 209), QPoint(193, 243));
const QRect kRightArea(QPoint(264, 209), QPoint(281, 243));

// A picture to check: the name used for its test, the function that draws it, and the size it must
// have.
struct Picture {
    std::string name;
    std::function<QImage()> draw;
    QSize size;
};

// Makes gtest print a failing parameter by its name instead of dumping the bytes of the
// std::function.
void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.name;
}

// Thirteen fixed pictures, then three frames of each arm, six button faces and one icon for each
// size in kAppIconSizes. Faces 1 and 2 are 190 × 57, and faces 3 to 6 are 192 × 55. Each lambda
// captures its number by value, so every entry draws its own frame.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {
        {"stage", art::StagePicture, {454, 454}},
        {"backdrop", art::Backdrop, {454, 454}},
        {"ball", art::BallPicture, {20, 20}},
        {"panel", art::PanelBackdrop, {300, 500}},
        {"splash", art::Splash, {300, 300}},
        {"game_type", art::GameTypeScreen, {300, 350}},
        {"five_ball", art::FiveBallScreen, {300, 350}},
        {"win", art::WinScreen, {350, 250}},
        {"game_over", art::GameOverScreen, {250, 100}},
        {"paused", art::PausedScreen, {250, 100}},
        {"about", art::AboutScreen, {400, 400}},
        {"thanks", art::ThanksScreen, {400, 400}},
        {"icon", art::WindowIcon, {48, 48}},
    };
    for (int k = 1; k <= 3; ++k) {
        all.push_back({"left_arm_" + std::to_string(k), [k] { return art::LeftArm(k); }, {28, 41}});
        all.push_back(
            {"right_arm_" + std::to_string(k), [k] { return art::RightArm(k); }, {28, 41}});
    }
    for (int c = 1; c <= 6; ++c) {
        all.push_back({"button_" + std::to_string(c), [c] { return art::ButtonFace(c); },
                       c <= 2 ? QSize(190, 57) : QSize(192, 55)});
    }
    for (int size : art::kAppIconSizes) {
        all.push_back({"app_icon_" + std::to_string(size), [size] { return art::AppIcon(size); },
                       QSize(size, size)});
    }
    return all;
}

QRgb At(const QImage& image, int x, int y) {
    // Forcing the alpha byte to ff makes comparisons look only at the colour. For example, a pixel
    // 0x000000ff equals kKey, 0xff0000ff.
    return image.pixel(x, y) | 0xff000000u;
}

// Returns the smallest rectangle that holds every pixel that is not the key colour. A sprite made
// only of key pixels gives an empty QRect.
QRect OpaqueBounds(const QImage& sprite) {
    QRect bounds;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (At(sprite, x, y) != kKey) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A pixel the eye would take for the key, or for a blend of sprite and key.
bool Bluish(QRgb rgb) {
    return qBlue(rgb) > 200 && qRed(rgb) < 60 && qGreen(rgb) < 60;
}

std::string Where(int x, int y) {
    // Formats a pixel position for use in failure messages.
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// ---------------------------------------------------------------- every picture

class EveryPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(EveryPicture, HasItsSizeAndIsOpaque) {
    const QImage image = GetParam().draw();
    EXPECT_EQ(image.size(), GetParam().size);
    // Format_RGB32 carries no alpha channel, so every picture is fully opaque.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
}

TEST_P(EveryPicture, IsTheSameEachTimeItIsDrawn) {
    // Two separate draws must give images that are equal pixel for pixel.
    EXPECT_TRUE(GetParam().draw() == GetParam().draw());
}

// Each picture's name becomes its test name, so the names use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Art, EveryPicture, ::testing::ValuesIn(AllPictures()),
                         [](const auto& test) { return test.param.name; });

// ---------------------------------------------------------------- sprites

struct SpriteCase {
    // The name that becomes the test's name.
    std::string name;
    std::function<QImage()> draw;
    // The expected opaque box, with both corners included.
    QRect opaque;
};

void PrintTo(const SpriteCase& sprite, std::ostream* out) {
    *out << sprite.name;
}

class Sprite : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(Sprite, FillsExactlyItsBox) {
    // Every non-key pixel must lie inside the box, and the box's edges must each touch at least
    // one such pixel.
    EXPECT_EQ(OpaqueBounds(GetParam().draw()), GetParam().opaque);
}

TEST_P(Sprite, NeverBlendsIntoTheKey) {
    // A sprite pixel that is close to the key colour but not equal to it would show as a blue
    // fringe around the sprite, so none may occur.
    const QImage image = GetParam().draw();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = At(image, x, y);
            if (rgb != kKey) {
                EXPECT_FALSE(Bluish(rgb)) << Where(x, y) << " colour " << std::hex << rgb;
            }
        }
    }
}

// The boxes agree with the mirror test below. In a 28-pixel-wide frame, x maps to 27 − x, so the
// left rest box 3–25 becomes the right rest box 2–24, and the left throw box 0–25 becomes 2–27.
INSTANTIATE_TEST_SUITE_P(
    Art, Sprite,
    ::testing::Values(SpriteCase{"left_arm_rest", [] { return art::LeftArm(1); },
                                 QRect(QPoint(3, 2), QPoint(25, 36))},
                      SpriteCase{"left_arm_swing", [] { return art::LeftArm(2); },
                                 QRect(QPoint(1, 1), QPoint(25, 36))},
                      SpriteCase{"left_arm_throw", [] { return art::LeftArm(3); },
                                 QRect(QPoint(0, 0), QPoint(25, 36))},
                      SpriteCase{"right_arm_rest", [] { return art::RightArm(1); },
                                 QRect(QPoint(2, 2), QPoint(24, 36))},
                      SpriteCase{"right_arm_swing", [] { return art::RightArm(2); },
                                 QRect(QPoint(2, 1), QPoint(26, 36))},
                      SpriteCase{"right_arm_throw", [] { return art::RightArm(3); },
                                 QRect(QPoint(2, 0), QPoint(27, 36))},
                      SpriteCase{"ball", art::BallPicture, QRect(QPoint(2, 2), QPoint(17, 17))}),
    [](const auto& test) { return test.param.name; });

double Luma(QRgb rgb) {
    // Brightness uses the Rec. 601 weights for red, green and blue.
    return 0.299 * qRed(rgb) + 0.587 * qGreen(rgb) + 0.114 * qBlue(rgb);
}

// The ball must read on the dark night (a light rim inside its outline) and on the
// costume and the hands (a dark outline), lit from above and dark below.
TEST(Ball, StandsOutOnTheNightAndOnTheCostume) {
    const QImage ball = art::BallPicture();
    // Outline pixels are those next to a key pixel. Rim pixels are interior pixels more than 6.2
    // from the centre (10, 10). The upper and lower sums split the ball at y 10.
    double outline = 0, rim = 0, upper = 0, lower = 0;
    int outlines = 0, rims = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QRgb c = At(ball, x, y);
            if (c == kKey) continue;
            // The ball's opaque box is 2–17, so each neighbour looked up stays within 1–18, inside
            // the 20 × 20 image.
            const bool edge = At(ball, x - 1, y) == kKey || At(ball, x + 1, y) == kKey ||
                              At(ball, x, y - 1) == kKey || At(ball, x, y + 1) == kKey;
            const double d = std::hypot(x + 0.5 - 10, y + 0.5 - 10);
            if (edge) {
                outline += Luma(c), ++outlines;
            } else if (d > 6.2) {
                rim += Luma(c), ++rims;
            }
            (y < 10 ? upper : lower) += Luma(c);
        }
    }
    // The night is sampled from the backdrop at (227, 40), and the costume colour is a fixed shirt
    // colour. The rim must be brighter than the night by more than 80 luma, and the outline darker
    // than the shirt by more than 40.
    const double night = Luma(At(art::Backdrop(), 227, 40));
    const double shirt = Luma(qRgb(206, 34, 150));
    EXPECT_GT(rim / rims, night + 80) << "the rim is lost on the night";
    EXPECT_LT(outline / outlines, shirt - 40) << "the outline is lost on the costume";
    EXPECT_GT(upper, 1.5 * lower) << "lit from above, dark below";
}

TEST(Arms, RightArmIsTheMirrorOfTheLeft) {
    // mirrored(true, false) flips left to right only, so each right-arm frame must be the left
    // frame reflected.
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(art::RightArm(frame) == art::LeftArm(frame).mirrored(true, false))
            << "frame " << frame;
    }
}

TEST(Arms, UnknownFramesAndCommandsAreRefused) {
    // Valid arm frames are 1 to 3 and button faces 1 to 6. The icon sizes 15 and 257 are also
    // refused; each call must throw std::out_of_range, and the index in the message identifies the
    // call that failed.
    const std::vector<std::function<void()>> calls = {
        [] { art::LeftArm(0); },  [] { art::LeftArm(4); },    [] { art::RightArm(0); },
        [] { art::RightArm(4); }, [] { art::ButtonFace(0); }, [] { art::ButtonFace(7); },
        [] { art::AppIcon(15); }, [] { art::AppIcon(257); }};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_THROW(calls[i](), std::out_of_range) << "call " << i;
    }
}

// ---------------------------------------------------------------- the stage

class Stage : public ::testing::Test {
  protected:
    // The stage and backdrop are drawn once for all Stage tests. They are kept on the heap and
    // deleted when the suite ends.
    static void SetUpTestSuite() {
        stage_ = new QImage(art::StagePicture());
        backdrop_ = new QImage(art::Backdrop());
    }
    static void TearDownTestSuite() {
        delete stage_;
        delete backdrop_;
    }
    // Reports whether a pixel lies in either forearm area.
    static bool InArea(int x, int y) {
        return kLeftArea.contains(x, y) || kRightArea.contains(x, y);
    }
    static QImage* stage_;
    static QImage* backdrop_;
};

QImage* Stage::stage_ = nullptr;
QImage* Stage::backdrop_ = nullptr;

TEST_F(Stage, BackdropDiffersOnlyWhereTheForearmsHang) {
    // Any pixel where the stage and backdrop differ must lie in a forearm area and must be black
    // on the backdrop. At least 201 such pixels show that forearms were actually drawn.
    int different = 0;
    for (int y = 0; y < stage_->height(); ++y) {
        for (int x = 0; x < stage_->width(); ++x) {
            if (At(*stage_, x, y) == At(*backdrop_, x, y)) continue;
            ++different;
            EXPECT_TRUE(InArea(x, y)) << "stage and backdrop differ " << Where(x, y);
            // The game lays the forearms over black.
            EXPECT_EQ(At(*backdrop_, x, y), kBlack) << Where(x, y);
        }
    }
    EXPECT_GT(different, 200) << "the stage picture shows no forearms";
}

TEST_F(Stage, ForearmAreasOfTheBackdropAreBlack) {
    // Both areas are walked with inclusive bounds, matching how the QRect corners were given.
    for (const QRect& area : {kLeftArea, kRightArea}) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                EXPECT_EQ(At(*backdrop_, x, y), kBlack) << Where(x, y);
            }
        }
    }
}

TEST_F(Stage, RestingLeftArmSpriteOverTheBackdropGivesTheStage) {
    // Lays the resting left arm over the backdrop at kLeftArmAt. Key pixels let the backdrop
    // through, and every other pixel replaces it. The result must match the stage; ASSERT stops at
    // the first mismatch.
    const QImage arm = art::LeftArm(1);
    for (int y = 0; y < arm.height(); ++y) {
        for (int x = 0; x < arm.width(); ++x) {
            const int sx = kLeftArmAt.x() + x;
            const int sy = kLeftArmAt.y() + y;
            const QRgb sprite = At(arm, x, y);
            const QRgb expected = sprite == kKey ? At(*backdrop_, sx, sy) : sprite;
            ASSERT_EQ(At(*stage_, sx, sy), expected) << Where(sx, sy);
        }
    }
}

TEST_F(Stage, RightForearmFillsItsArea) {
    // Takes the bounding box of the non-black pixels in the right area. Each edge may fall short
    // of the area by one pixel, or by two at the top.
    QRect drawn;
    for (int y = kRightArea.top(); y <= kRightArea.bottom(); ++y) {
        for (int x = kRightArea.left(); x <= kRightArea.right(); ++x) {
            if (At(*stage_, x, y) != kBlack) drawn |= QRect(x, y, 1, 1);
        }
    }
    // It reaches across its area: elbow near the top, hand at the bottom.
    EXPECT_LE(drawn.left(), kRightArea.left() + 1);
    EXPECT_GE(drawn.right(), kRightArea.right() - 1);
    EXPECT_LE(drawn.top(), kRightArea.top() + 2);
    EXPECT_GE(drawn.bottom(), kRightArea.bottom() - 1);
}

TEST_F(Stage, HasNoKeyColouredPixel) {
    // Every pixel of both pictures is checked, and the test stops at the first pixel in the key
    // colour.
    for (const QImage* image : {stage_, backdrop_}) {
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                ASSERT_NE(At(*image, x, y), kKey) << Where(x, y);
            }
        }
    }
}

// ---------------------------------------------------------------- screens

// Light lettering: every channel high.
bool Light(QRgb rgb) {
    return qRed(rgb) > 200 && qGreen(rgb) > 200 && qBlue(rgb) > 200;
}

TEST(Screens, PausedWordLiesInTheUpperPartAndIsCentred) {
    // Finds the bounding box of the light pixels, which form the word.
    const QImage image = art::PausedScreen();
    QRect word;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Light(At(image, x, y))) word |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(word.isEmpty());
    // In the 250 × 100 screen, the word must end above row 88, be centred within 3 pixels of x
    // 125, and be wider than 120 pixels.
    EXPECT_LT(word.bottom(), 88);
    EXPECT_NEAR(word.center().x(), image.width() / 2, 3);
    EXPECT_GT(word.width(), 120) << "the word should be large";
}

TEST(Screens, SplashLeavesTheBeginButtonBandFreeOfText) {
    const QImage image = art::Splash();
    // The band x 115–180, y 224–249 must contain no light pixel.
    for (int y = 224; y <= 249; ++y) {
        for (int x = 115; x <= 180; ++x) {
            EXPECT_FALSE(Light(At(image, x, y))) << Where(x, y);
        }
    }
}

TEST(Screens, GameTypeLeavesTheButtonBandPlain) {
    const QImage image = art::GameTypeScreen();
    // Every pixel in the band x 16–281, y 304–337 must equal the colour found at its top-left
    // corner.
    const QRgb plain = At(image, 16, 304);
    for (int y = 304; y <= 337; ++y) {
        for (int x = 16; x <= 281; ++x) {
            ASSERT_EQ(At(image, x, y), plain) << Where(x, y);
        }
    }
}

// Every icon, the window's and each size of the desktop's: the fool's cap, its three
// points in their colours, on black.
class Icon : public ::testing::TestWithParam<int> {};

TEST_P(Icon, ShowsTheCapOnBlack) {
    const int size = GetParam();
    // Size 0 selects the window icon. Every other size draws the desktop icon at that size.
    const QImage icon = size == 0 ? art::WindowIcon() : art::AppIcon(size);
    const int last = icon.width() - 1;
    // All four corners must be black.
    for (const QPoint& corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        EXPECT_EQ(At(icon, corner.x(), corner.y()), kBlack);
    }
    // The three points of the cap: blue, red-orange and yellow.
    bool blue = false, red = false, yellow = false;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = At(icon, x, y);
            // Each flag is set once any pixel passes the matching colour thresholds, and all three
            // must be set by the end.
            blue |= qBlue(c) > 150 && qRed(c) < 90;
            red |= qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 80;
            yellow |= qRed(c) > 190 && qGreen(c) > 160 && qBlue(c) < 90;
        }
    }
    EXPECT_TRUE(blue && red && yellow);
}

// 0 is the window's icon, the others the desktop's sizes.
INSTANTIATE_TEST_SUITE_P(Art, Icon, ::testing::Values(0, 16, 22, 24, 32, 48, 64, 128, 256));

}  // namespace
