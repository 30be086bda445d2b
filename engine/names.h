// The game's windows and controls by name: the one list that the engine, the
// screens, the layout tables and the runner's scripts agree on. A window or
// control that is not here does not exist.
#pragma once

#include <array>
#include <string_view>

namespace names {

// The windows.
inline constexpr std::string_view Form1 = "Form1";            // the stage
inline constexpr std::string_view Form2 = "Form2";            // the splash window
inline constexpr std::string_view frmOptions = "frmOptions";  // the options dialog
inline constexpr std::string_view frmGames = "frmGames";      // the game type
inline constexpr std::string_view frm5ball = "frm5ball";      // the five-ball start
inline constexpr std::string_view frmWin = "frmWin";
inline constexpr std::string_view frmOver = "frmOver";
inline constexpr std::string_view frmPaused = "frmPaused";
inline constexpr std::string_view frmThanks = "frmThanks";  // the exit screen
inline constexpr std::string_view frmAbout = "frmAbout";

inline constexpr std::array kWindows = {Form1,  Form2,   frmOptions, frmGames,  frm5ball,
                                        frmWin, frmOver, frmPaused,  frmThanks, frmAbout};

// A control of a window.
struct Control {
    std::string_view window;
    std::string_view name;
};

namespace stage {
inline constexpr Control Picture1{Form1, "Picture1"};  // the command panel
inline constexpr Control Command1{Form1, "Command1"};  // add a ball
inline constexpr Control Command2{Form1, "Command2"};  // remove a ball
inline constexpr Control Command4{Form1, "Command4"};  // game type
inline constexpr Control Command5{Form1, "Command5"};  // options
inline constexpr Control Command6{Form1, "Command6"};  // about
inline constexpr Control Label1{Form1, "Label1"};      // "Game Type:"
inline constexpr Control Label2{Form1, "Label2"};      // the game type's name
inline constexpr Control Command3{Form1, "Command3"};  // exit
inline constexpr Control picBack{Form1, "picBack"};
inline constexpr Control picBuffer{Form1, "picBuffer"};
}  // namespace stage

namespace splash {
inline constexpr Control Command1{Form2, "Command1"};  // "Begin"
}

namespace games {
inline constexpr Control Command1{frmGames, "Command1"};  // "Play 5 Ball Performance"
inline constexpr Control Command2{frmGames, "Command2"};  // "Freestyle Performance"
}  // namespace games

namespace options {
inline constexpr Control picOptions0{frmOptions, "picOptions(0)"};
inline constexpr Control Label3{frmOptions, "Label3"};
inline constexpr Control Combo2{frmOptions, "Combo2"};  // the performer, shown only
inline constexpr Control fraSample1{frmOptions, "fraSample1"};
inline constexpr Control Label1{frmOptions, "Label1"};
inline constexpr Control Combo1{frmOptions, "Combo1"};  // the ball set, shown only
inline constexpr Control Label2{frmOptions, "Label2"};
inline constexpr Control Text1{frmOptions, "Text1"};  // the number of balls
inline constexpr Control Frame1{frmOptions, "Frame1"};
inline constexpr Control Slider1{frmOptions, "Slider1"};  // toss height
inline constexpr Control Label6{frmOptions, "Label6"};
inline constexpr Control Label7{frmOptions, "Label7"};
inline constexpr Control Frame3{frmOptions, "Frame3"};
inline constexpr Control Slider3{frmOptions, "Slider3"};  // speed
inline constexpr Control Label5{frmOptions, "Label5"};
inline constexpr Control Label4{frmOptions, "Label4"};
inline constexpr Control Frame2{frmOptions, "Frame2"};
inline constexpr Control Slider2{frmOptions, "Slider2"};  // fatigue rate
inline constexpr Control Check1{frmOptions, "Check1"};    // fatigue
inline constexpr Control Frame4{frmOptions, "Frame4"};
inline constexpr Control Check4{frmOptions, "Check4"};  // sound
inline constexpr Control Check3{frmOptions, "Check3"};  // vertical throws
inline constexpr Control Check2{frmOptions, "Check2"};  // holding limit
inline constexpr Control Check5{frmOptions, "Check5"};  // empty tosses
inline constexpr Control Check6{frmOptions, "Check6"};  // moving arms
inline constexpr Control Frame5{frmOptions, "Frame5"};
inline constexpr Control Combo3{frmOptions, "Combo3"};      // the music
inline constexpr Control Command1{frmOptions, "Command1"};  // "Defaults"
inline constexpr Control cmdOK{frmOptions, "cmdOK"};
inline constexpr Control cmdCancel{frmOptions, "cmdCancel"};
inline constexpr Control Label9{frmOptions, "Label9"};
inline constexpr Control Label8{frmOptions, "Label8"};
}  // namespace options

// Every control of every window, in the order the windows lay them out.
inline constexpr std::array kControls = {
    stage::Picture1, stage::Command1,     stage::Command2,      stage::Command4,
    stage::Command5, stage::Command6,     stage::Label1,        stage::Label2,
    stage::Command3, stage::picBack,      stage::picBuffer,     splash::Command1,
    games::Command1, games::Command2,     options::picOptions0, options::Label3,
    options::Combo2, options::fraSample1, options::Label1,      options::Combo1,
    options::Label2, options::Text1,      options::Frame1,      options::Slider1,
    options::Label6, options::Label7,     options::Frame3,      options::Slider3,
    options::Label5, options::Label4,     options::Frame2,      options::Slider2,
    options::Check1, options::Frame4,     options::Check4,      options::Check3,
    options::Check2, options::Check5,     options::Check6,      options::Frame5,
    options::Combo3, options::Command1,   options::cmdOK,       options::cmdCancel,
    options::Label9, options::Label8,
};

}  // namespace names
