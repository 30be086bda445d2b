#include "assets/layout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace assets::layout {
namespace {

constexpr std::array kWindows = {
    WindowLayout{"Form1", 10170, 6750, Border::FixedDialog, kStageTitle, true, true, true},
    WindowLayout{"Form2", 4500, 4455, Border::None, "", false, false, false},
    WindowLayout{"frmOptions", 6405, 4500, Border::FixedDialog, "Jonglara Options/Rules:", false,
                 false, true},
    WindowLayout{"frmGames", 4485, 5250, Border::None, "", false, false, false},
    WindowLayout{"frm5ball", 4500, 5250, Border::None, "", false, false, false},
    WindowLayout{"frmWin", 5265, 3750, Border::None, "", false, false, false},
    WindowLayout{"frmOver", 3735, 1485, Border::None, "", false, false, false},
    WindowLayout{"frmPaused", 3720, 1320, Border::None, "", false, false, false},
    WindowLayout{"frmAbout", 5970, 5940, Border::None, "", false, false, false},
    WindowLayout{"frmThanks", 6000, 6000, Border::None, "", false, false, false},
};

constexpr std::array kControls = {
    // The stage window: the command panel, its buttons and labels, and the two
    // hidden picture boxes of the drawing.
    ControlLayout{"Form1", "Picture1", Kind::PictureBox, "Form1", 6840, 0, 3615, 6855, true, "", 0},
    ControlLayout{"Form1", "Command1", Kind::PictureButton, "Picture1", 120, 120, 3015, 855, true,
                  "", 0},
    ControlLayout{"Form1", "Command2", Kind::PictureButton, "Picture1", 120, 1080, 3015, 855, true,
                  "", 0},
    ControlLayout{"Form1", "Command4", Kind::PictureButton, "Picture1", 120, 2040, 3015, 855, true,
                  "", 0},
    ControlLayout{"Form1", "Command5", Kind::PictureButton, "Picture1", 120, 3000, 3015, 855, true,
                  "", 0},
    ControlLayout{"Form1", "Command6", Kind::PictureButton, "Picture1", 120, 3960, 3015, 855, true,
                  "", 0},
    ControlLayout{"Form1", "Label1", Kind::Label, "Picture1", 120, 4800, 1935, 255, true,
                  "Game Type:", 9.75},
    ControlLayout{"Form1", "Label2", Kind::Label, "Picture1", 120, 5160, 2895, 255, true,
                  "Freestyle Performance", 12},
    ControlLayout{"Form1", "Command3", Kind::PictureButton, "Picture1", 120, 5760, 3015, 855, true,
                  "", 0},
    ControlLayout{"Form1", "picBack", Kind::PictureBox, "Form1", 7680, 5280, 5895, 5175, false, "",
                  0},
    ControlLayout{"Form1", "picBuffer", Kind::PictureBox, "Form1", 7920, 0, 5655, 5415, false, "",
                  0},
    // The push buttons of the other windows.
    ControlLayout{"Form2", "Command1", Kind::PushButton, "Form2", 1733, 3360, 975, 375, true,
                  "Begin", 0},
    ControlLayout{"frmGames", "Command1", Kind::PushButton, "frmGames", 240, 4560, 1935, 495, true,
                  "Play 5 Ball Performance", 0},
    ControlLayout{"frmGames", "Command2", Kind::PushButton, "frmGames", 2280, 4560, 1935, 495, true,
                  "Freestyle Performance", 0},
};

}  // namespace

std::span<const WindowLayout> Windows() {
    return kWindows;
}
std::span<const ControlLayout> Controls() {
    return kControls;
}

const WindowLayout& Window(std::string_view name) {
    for (const auto& window : kWindows)
        if (window.name == name) return window;
    throw std::out_of_range("no window named " + std::string(name));
}

const ControlLayout& Control(std::string_view window, std::string_view name) {
    for (const auto& control : kControls)
        if (control.window == window && control.name == name) return control;
    throw std::out_of_range("no control " + std::string(window) + "." + std::string(name));
}

}  // namespace assets::layout
