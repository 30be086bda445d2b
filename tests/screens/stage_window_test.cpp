// What the stage window shows, on the pixels of jonglara-sim's shots.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "assets/art/art.h"
#include "platform/surface.h"
#include "support/sim_run.h"

namespace {

using testing_support::OnStage;
using testing_support::RunSim;

// A picture's colour as the game shows it: through High Color, dithered by the
// pixel's place (x, y) in its picture.
QRgb Shown(QRgb rgb, int x, int y) {
    return 0xFF000000u | platform::FromHighColor(platform::ToHighColorAt(rgb & 0xFFFFFFu, x, y));
}

class StageShots : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ =
            std::filesystem::temp_directory_path() / ("jonglara-shots-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        // Shots between throws, so that balls fly past the arms and each other.
        std::string script = "5 shot " + Path(5) + "\n1050 shot " + Path(1050) +
                             "\n1100 key Z\n1200 shot " + Path(1200) +
                             "\n1500 key M\n2000 key A\n2400 shot " + Path(2400) +
                             "\n2600 key K\n3000 key Z\n3300 key M\n3600 shot " + Path(3600) +
                             "\n5000 shot " + Path(5000) + "\n5001 end\n";
        auto run = RunSim(OnStage(script), {"--no-frames"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_TRUE(run.With("\"ignored\"").empty());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    static std::string Path(int t) {
        return (folder_ / ("shot-" + std::to_string(t) + ".png")).string();
    }
    static QImage Shot(int t) {
        return QImage(QString::fromStdString(Path(t))).convertToFormat(QImage::Format_RGB32);
    }
    static std::filesystem::path folder_;
};

std::filesystem::path StageShots::folder_;

TEST_F(StageShots, ClientAreaIsTheWindowsSizeAndShowsTheStagesTopRowsOnly) {
    QImage shot = Shot(5);
    ASSERT_EQ(shot.size(), QSize(678, 450));
    QImage stage = assets::art::StagePicture();
    // Away from every copied window, the stage window still shows the stage picture.
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(shot.pixel(x, y), Shown(stage.pixel(x, y), x, y)) << x << "," << y;
    for (int y = 410; y < 450; ++y)
        for (int x = 0; x < 454; ++x)
            ASSERT_EQ(shot.pixel(x, y), Shown(stage.pixel(x, y), x, y)) << x << "," << y;
}

TEST_F(StageShots, BlackGapThenThePanelBesideTheStage) {
    QImage shot = Shot(5);
    for (int y = 0; y < 450; y += 9) {
        EXPECT_EQ(shot.pixel(454, y), qRgb(0, 0, 0));
        EXPECT_EQ(shot.pixel(455, y), qRgb(0, 0, 0));
    }
    // The panel's picture starts inside its 2-pixel border, from its top-left corner:
    // between two buttons it shows through.
    QImage panel = assets::art::PanelBackdrop();
    for (int y = 66; y < 70; ++y)
        for (int x = 0; x < 218; ++x)
            ASSERT_EQ(shot.pixel(458 + x, 2 + y), panel.pixel(x, y)) << x << "," << y;
}

TEST_F(StageShots, ButtonFacesAreCentredOnTheirButtons) {
    QImage shot = Shot(5);
    // Command1's face (190 x 57) on its 201 x 57 button at (8, 8) inside the panel.
    QImage face = assets::art::ButtonFace(1);
    int left = 456 + 2 + 8 + (201 - 190) / 2, top = 2 + 8;
    int same = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            same += shot.pixel(left + x, top + y) == face.pixel(x, y);
    EXPECT_EQ(same, face.width() * face.height());
    EXPECT_EQ(shot.pixel(left - 1, top + 28), qRgb(0, 0, 0));  // black around the face
}

TEST_F(StageShots, PureBlueOfTheSpritesNeverReachesTheStage) {
    for (int t : {5, 1050, 1200, 2400, 3600, 5000}) {
        QImage shot = Shot(t);
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 454; ++x)
                ASSERT_NE(shot.pixel(x, y), qRgb(0, 0, 255)) << t << ": " << x << "," << y;
    }
}

TEST_F(StageShots, BallsAreDrawnOnTheStage) {
    // The first ball rests in the left hand from about 1 s on, its sprite at (175,
    // 230): the 16 x 16 middle of its picture, the blue left out, each pixel dithered
    // by its place in the ball's picture.
    QImage shot = Shot(1050);
    QImage ball = assets::art::BallPicture();
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            QRgb colour = ball.pixel(2 + x, 2 + y);
            if (colour == assets::art::kSpriteKey) continue;
            ++opaque;
            ASSERT_EQ(shot.pixel(175 + x, 230 + y), Shown(colour, 2 + x, 2 + y)) << x << "," << y;
        }
    EXPECT_GT(opaque, 180);
}

// On a high-density screen the window is scaled up, pixel for pixel: each stage
// pixel becomes a square of one colour, nothing smoothed in between.
TEST(StageScaling, StaysSharpWhenScaledUp) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("jonglara-scaled-" + std::to_string(getpid()) + ".png"))
                           .string();
    auto run = RunSim(OnStage("1050 shot " + path + "\n1051 end\n"), {"--no-frames"},
                      {"QT_SCALE_FACTOR=2"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    QImage shot = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    std::filesystem::remove(path);
    ASSERT_EQ(shot.size(), QSize(2 * 678, 2 * 450));
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 454; ++x) {
            QRgb c = shot.pixel(2 * x, 2 * y);
            ASSERT_EQ(shot.pixel(2 * x + 1, 2 * y), c) << x << "," << y;
            ASSERT_EQ(shot.pixel(2 * x, 2 * y + 1), c) << x << "," << y;
            ASSERT_EQ(shot.pixel(2 * x + 1, 2 * y + 1), c) << x << "," << y;
        }
}

}  // namespace
