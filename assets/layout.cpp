/*
 * Holds every window's and control's layout as constant tables and looks entries up by name. Each
 * window row gives its client size in twips, its border, title and three flags. Each control row
 * gives its kind, the container it sits in, its box relative to that container, whether it shows,
 * its caption and, for labels, a font size. Containers nest by name, so a label's offset is from
 * its frame, not from the window. Lookups scan a table in order, return the first match and throw
 * std::out_of_range when nothing matches.
 */
#include "assets/layout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace assets::layout {
namespace {

using namespace names;

// Fields in order: name, width and height in twips, border, title, blackBack, autoRedraw,
// keyPreview. Only the stage and the options dialog take keys first, and only the stage has a
// black back and keeps its drawing. At 15 twips to the pixel, the stage's 10170 by 6750 twips is
// 678 by 450 pixels.
constexpr std::array kWindows = {
    WindowLayout{Form1, 10170, 6750, Border::FixedDialog, kStageTitle, true, true, true},
    WindowLayout{Form2, 4500, 4455, Border::None, "", false, false, false},
    WindowLayout{frmOptions, 6405, 4500, Border::FixedDialog, "Jonglara Options/Rules:", false,
                 false, true},
    WindowLayout{frmGames, 4485, 5250, Border::None, "", false, false, false},
    WindowLayout{frm5ball, 4500, 5250, Border::None, "", false, false, false},
    WindowLayout{frmWin, 5265, 3750, Border::None, "", false, false, false},
    WindowLayout{frmOver, 3735, 1485, Border::None, "", false, false, false},
    WindowLayout{frmPaused, 3720, 1320, Border::None, "", false, false, false},
    WindowLayout{frmAbout, 5970, 5940, Border::None, "", false, false, false},
    WindowLayout{frmThanks, 6000, 6000, Border::None, "", false, false, false},
};

// Rows are told apart by window and name together, because names such as Command1 recur in several
// windows. The stage's picture buttons are 3015 by 855 twips (201 by 57 pixels), placed every 960
// twips (64 pixels) down the panel, and Command3 sits below the two labels at 5760. picBack and
// picBuffer are laid out hidden. In the options dialog, Frame4 and Frame5 belong to the dialog
// itself: the panel is 3060 twips tall, and Frame5 starts at 3000.
constexpr std::array kControls = {
    // The stage window: the command panel, its buttons and labels, and the two
    // hidden picture boxes of the drawing.
    ControlLayout{stage::Picture1, Kind::PictureBox, Form1, 6840, 0, 3615, 6855, true, "", 0},
    ControlLayout{stage::Command1, Kind::PictureButton, stage::Picture1.name, 120, 120, 3015, 855,
                  true, "", 0},
    ControlLayout{stage::Command2, Kind::PictureButton, stage::Picture1.name, 120, 1080, 3015, 855,
                  true, "", 0},
    ControlLayout{stage::Command4, Kind::PictureButton, stage::Picture1.name, 120, 2040, 3015, 855,
                  true, "", 0},
    ControlLayout{stage::Command5, Kind::PictureButton, stage::Picture1.name, 120, 3000, 3015, 855,
                  true, "", 0},
    ControlLayout{stage::Command6, Kind::PictureButton, stage::Picture1.name, 120, 3960, 3015, 855,
                  true, "", 0},
    ControlLayout{stage::Label1, Kind::Label, stage::Picture1.name, 120, 4800, 1935, 255, true,
                  "Game Type:", 9.75},
    ControlLayout{stage::Label2, Kind::Label, stage::Picture1.name, 120, 5160, 2895, 255, true,
                  "Freestyle Performance", 12},
    ControlLayout{stage::Command3, Kind::PictureButton, stage::Picture1.name, 120, 5760, 3015, 855,
                  true, "", 0},
    ControlLayout{stage::picBack, Kind::PictureBox, Form1, 7680, 5280, 5895, 5175, false, "", 0},
    ControlLayout{stage::picBuffer, Kind::PictureBox, Form1, 7920, 0, 5655, 5415, false, "", 0},
    // The push buttons of the other windows.
    ControlLayout{splash::Command1, Kind::PushButton, Form2, 1733, 3360, 975, 375, true, "Begin",
                  0},
    ControlLayout{games::Command1, Kind::PushButton, frmGames, 240, 4560, 1935, 495, true,
                  "Play 5 Ball Performance", 0},
    ControlLayout{games::Command2, Kind::PushButton, frmGames, 2280, 4560, 1935, 495, true,
                  "Freestyle Performance", 0},
    // The options dialog: a panel with the upper controls, two frames of its own
    // over the panel's lower part, the three buttons and two notes.
    ControlLayout{options::picOptions0, Kind::PictureBox, frmOptions, 0, 0, 6285, 3060, true, "",
                  0},
    ControlLayout{options::Label3, Kind::Label, options::picOptions0.name, 120, 120, 1455, 255,
                  true, "Performer:", 8.25},
    ControlLayout{options::Combo2, Kind::ComboBox, options::picOptions0.name, 1080, 120, 2055, 315,
                  true, "Ravidid", 0},
    ControlLayout{options::fraSample1, Kind::Frame, options::picOptions0.name, 120, 600, 3015, 1305,
                  true, "Juggling Balls:", 0},
    ControlLayout{options::Label1, Kind::Label, options::fraSample1.name, 120, 360, 735, 255, true,
                  "Ball Set:", 8.25},
    ControlLayout{options::Combo1, Kind::ComboBox, options::fraSample1.name, 840, 360, 2055, 315,
                  true, "Standard Ball Set", 0},
    ControlLayout{options::Label2, Kind::Label, options::fraSample1.name, 120, 840, 1455, 255, true,
                  "Number of Balls:", 8.25},
    ControlLayout{options::Text1, Kind::TextBox, options::fraSample1.name, 2280, 840, 495, 285,
                  true, "", 0},
    ControlLayout{options::Frame1, Kind::Frame, options::picOptions0.name, 120, 2040, 3015, 945,
                  true, "Toss Height:", 0},
    ControlLayout{options::Slider1, Kind::Slider, options::Frame1.name, 120, 360, 2775, 255, true,
                  "", 0},
    ControlLayout{options::Label6, Kind::Label, options::Frame1.name, 120, 600, 615, 255, true,
                  "Low", 8.25},
    ControlLayout{options::Label7, Kind::Label, options::Frame1.name, 2400, 600, 375, 255, true,
                  "High", 8.25},
    ControlLayout{options::Frame3, Kind::Frame, options::picOptions0.name, 3240, 0, 3015, 945, true,
                  "Speed:", 0},
    ControlLayout{options::Slider3, Kind::Slider, options::Frame3.name, 120, 360, 2655, 255, true,
                  "", 0},
    ControlLayout{options::Label5, Kind::Label, options::Frame3.name, 120, 600, 615, 255, true,
                  "Slow", 8.25},
    ControlLayout{options::Label4, Kind::Label, options::Frame3.name, 2160, 600, 615, 255, true,
                  "Fastest", 8.25},
    ControlLayout{options::Frame2, Kind::Frame, options::picOptions0.name, 3240, 1080, 3015, 825,
                  true, "Fatigue:", 0},
    ControlLayout{options::Slider2, Kind::Slider, options::Frame2.name, 120, 360, 1335, 255, true,
                  "", 0},
    ControlLayout{options::Check1, Kind::CheckBox, options::Frame2.name, 1560, 360, 1335, 255, true,
                  "Enabled", 0},
    ControlLayout{options::Frame4, Kind::Frame, frmOptions, 3240, 2040, 3015, 1515, true,
                  "Miscellaneous/Rules:", 0},
    ControlLayout{options::Check4, Kind::CheckBox, options::Frame4.name, 120, 240, 2415, 255, true,
                  "Enable Sounds/Music", 0},
    ControlLayout{options::Check3, Kind::CheckBox, options::Frame4.name, 120, 480, 2415, 255, true,
                  "Vertical Throws", 0},
    ControlLayout{options::Check2, Kind::CheckBox, options::Frame4.name, 120, 720, 2415, 255, true,
                  "Holding Limit *", 0},
    ControlLayout{options::Check5, Kind::CheckBox, options::Frame4.name, 120, 960, 2415, 255, true,
                  "Empty Tosses", 0},
    ControlLayout{options::Check6, Kind::CheckBox, options::Frame4.name, 120, 1200, 2415, 255, true,
                  "Moving Arms", 0},
    ControlLayout{options::Frame5, Kind::Frame, frmOptions, 120, 3000, 3015, 705, true,
                  "Music Selection:", 0},
    ControlLayout{options::Combo3, Kind::ComboBox, options::Frame5.name, 120, 240, 2775, 315, true,
                  "Trials", 0},
    ControlLayout{options::Command1, Kind::PushButton, frmOptions, 3240, 3600, 975, 375, true,
                  "Defaults", 0},
    ControlLayout{options::cmdOK, Kind::PushButton, frmOptions, 4320, 3600, 975, 375, true, "OK",
                  0},
    ControlLayout{options::cmdCancel, Kind::PushButton, frmOptions, 5400, 3600, 855, 375, true,
                  "Cancel", 0},
    ControlLayout{options::Label9, Kind::Label, frmOptions, 120, 3720, 3015, 495, true,
                  "* To set \"Holding Limit\" the performer must    be holding only 1 ball.", 8.25},
    ControlLayout{options::Label8, Kind::Label, frmOptions, 135, 4200, 6135, 255, true,
                  "Hold the mouse over a selection for more information.", 9.75},
};

}  // namespace

// The whole control table as a read-only view, in the order written above.
std::span<const ControlLayout> Controls() {
    return kControls;
}

// A linear scan of the ten windows. An unknown name throws, with the name in the message, rather
// than returning a default.
const WindowLayout& Window(std::string_view name) {
    for (const auto& window : kWindows)
        if (window.name == name) return window;
    throw std::out_of_range("no window named " + std::string(name));
}

// Both the window and the name must match, so the same control name in two windows gives two
// different rows. The error message reads window.name.
const ControlLayout& Control(std::string_view window, std::string_view name) {
    for (const auto& control : kControls)
        if (control.window == window && control.name == name) return control;
    throw std::out_of_range("no control " + std::string(window) + "." + std::string(name));
}

}  // namespace assets::layout
