// The layout tables: every window's client size and the stage window's controls,
// in pixels at 15 twips each.
#include <gtest/gtest.h>

#include "assets/art/art.h"
#include "assets/layout.h"

namespace {

using namespace assets::layout;

// One expected client area per window, named as Window looks it up.
struct WindowSize {
    const char* name;
    int width, height;
};

class WindowSizes : public ::testing::TestWithParam<WindowSize> {};

TEST_P(WindowSizes, ClientAreaInPixels) {
    // Window throws std::out_of_range for a name it does not know, as UnknownNamesAreRefused
    // checks.
    const WindowLayout& window = Window(GetParam().name);
    EXPECT_EQ(window.PixelWidth(), GetParam().width);
    EXPECT_EQ(window.PixelHeight(), GetParam().height);
}

// The generator makes each window name the test's name, so names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    All, WindowSizes,
    ::testing::Values(WindowSize{"Form1", 678, 450}, WindowSize{"Form2", 300, 297},
                      WindowSize{"frmOptions", 427, 300}, WindowSize{"frmGames", 299, 350},
                      WindowSize{"frm5ball", 300, 350}, WindowSize{"frmWin", 351, 250},
                      WindowSize{"frmOver", 249, 99}, WindowSize{"frmPaused", 248, 88},
                      WindowSize{"frmAbout", 398, 396}, WindowSize{"frmThanks", 400, 400}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Left and top are measured from the control's container, not the screen.
struct Place {
    const char* window;
    const char* name;
    int left, top, width, height;
};

class ControlPlaces : public ::testing::TestWithParam<Place> {};

TEST_P(ControlPlaces, InPixelsWithinTheirContainer) {
    const ControlLayout& c = Control(GetParam().window, GetParam().name);
    EXPECT_EQ(c.PixelLeft(), GetParam().left);
    EXPECT_EQ(c.PixelTop(), GetParam().top);
    EXPECT_EQ(c.PixelWidth(), GetParam().width);
    EXPECT_EQ(c.PixelHeight(), GetParam().height);
}

// The tables do not clip controls to their window: Picture1 runs 456 + 241 = 697 pixels across
// Form1's 678, and picBack and picBuffer start further right still.
INSTANTIATE_TEST_SUITE_P(
    Stage, ControlPlaces,
    ::testing::Values(
        Place{"Form1", "Picture1", 456, 0, 241, 457}, Place{"Form1", "Command1", 8, 8, 201, 57},
        Place{"Form1", "Command2", 8, 72, 201, 57}, Place{"Form1", "Command4", 8, 136, 201, 57},
        Place{"Form1", "Command5", 8, 200, 201, 57}, Place{"Form1", "Command6", 8, 264, 201, 57},
        Place{"Form1", "Label1", 8, 320, 129, 17}, Place{"Form1", "Label2", 8, 344, 193, 17},
        Place{"Form1", "Command3", 8, 384, 201, 57}, Place{"Form1", "picBack", 512, 352, 393, 345},
        Place{"Form1", "picBuffer", 528, 0, 377, 361}, Place{"Form2", "Command1", 116, 224, 65, 25},
        Place{"frmGames", "Command1", 16, 304, 129, 33},
        Place{"frmGames", "Command2", 152, 304, 129, 33}));

TEST(Layout, UnknownNamesAreRefused) {
    EXPECT_THROW(Window("Form9"), std::out_of_range);
    EXPECT_THROW(Control("Form1", "Command9"), std::out_of_range);
}

TEST(Layout, StageTitleAndLabelSettings) {
    // Only the first 30 characters are compared, up to and including the two spaces after the
    // closing quote; a title shorter than that gives a shorter string and fails.
    EXPECT_EQ(Window("Form1").title.substr(0, 30), "Jonglara:  \"The Tumblewicks\"  ");
    EXPECT_EQ(Window("frmOptions").title, "Jonglara Options/Rules:");
    EXPECT_EQ(Control("Form1", "Label1").caption, "Game Type:");
    // 9.75 is exact in binary, so an exact equality on the point size holds.
    EXPECT_EQ(Control("Form1", "Label1").pointSize, 9.75);
    EXPECT_EQ(Control("Form1", "Label2").pointSize, 12);
    EXPECT_FALSE(Control("Form1", "picBack").visible);
}

}  // namespace

namespace {

struct Showing {
    const char* window;
    // A function pointer, so each case draws its picture only when it runs.
    QImage (*picture)();
    int shownWidth, shownHeight;  // of the picture, in the window's client area
};

class WindowPictures : public ::testing::TestWithParam<Showing> {};

// A window shows its picture from the top-left corner: where the window is smaller
// the picture is cut, where it is larger the back colour shows beside it.
TEST_P(WindowPictures, ShowAsMuchOfTheirPictureAsTheyHaveRoomFor) {
    const Showing& s = GetParam();
    const WindowLayout& window = Window(s.window);
    QImage picture = s.picture();
    // The area shown is the smaller of window and picture on each axis; Form1 expects 454 across,
    // which against its 678-pixel client area means the stage picture is 454 wide, while 450 down
    // is the window cutting the picture.
    EXPECT_EQ(std::min(window.PixelWidth(), picture.width()), s.shownWidth);
    EXPECT_EQ(std::min(window.PixelHeight(), picture.height()), s.shownHeight);
}

// Adapts StagePicture to the QImage (*)() field of Showing.
QImage StageShown() {
    return assets::art::StagePicture();
}

INSTANTIATE_TEST_SUITE_P(
    Cropping, WindowPictures,
    ::testing::Values(Showing{"Form1", StageShown, 454, 450},
                      Showing{"Form2", assets::art::Splash, 300, 297},
                      Showing{"frmGames", assets::art::GameTypeScreen, 299, 350},
                      Showing{"frm5ball", assets::art::FiveBallScreen, 300, 350},
                      Showing{"frmWin", assets::art::WinScreen, 350, 250},
                      Showing{"frmOver", assets::art::GameOverScreen, 249, 99},
                      Showing{"frmPaused", assets::art::PausedScreen, 248, 88},
                      Showing{"frmAbout", assets::art::AboutScreen, 398, 396},
                      Showing{"frmThanks", assets::art::ThanksScreen, 400, 400}),
    [](const auto& param_info) { return std::string(param_info.param.window); });

TEST(WindowPictures, WinScreenIsOneColumnWiderThanItsPicture) {
    // frmWin's extra column is where the back colour shows beside the picture: 351 pixels of
    // window against 350 shown.
    EXPECT_EQ(Window("frmWin").PixelWidth(), assets::art::WinScreen().width() + 1);
}

}  // namespace
