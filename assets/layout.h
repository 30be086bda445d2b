// The size and place of every window and of the controls laid out on them, as
// the windows are defined: in twips, 15 to the pixel.
#pragma once

#include <span>
#include <string_view>

#include "engine/names.h"
#include "platform/image_list.h"

namespace assets::layout {

using platform::kTwipsPerPixel;

// Twips to whole pixels, to the nearest.
constexpr int Pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

enum class Border { FixedDialog, None };

struct WindowLayout {
    std::string_view name;
    int width, height;  // client area, twips
    Border border;
    std::string_view title;  // empty for the borderless windows
    bool blackBack;          // otherwise the system's default back colour
    bool autoRedraw;         // drawing persists
    bool keyPreview;         // takes keys before its controls

    int PixelWidth() const { return Pixels(width); }
    int PixelHeight() const { return Pixels(height); }
};

enum class Kind {
    PictureBox,
    PictureButton,
    PushButton,
    Label,
    Frame,
    Slider,
    CheckBox,
    ComboBox,
    TextBox
};

struct ControlLayout {
    constexpr ControlLayout(names::Control control, Kind kind_, std::string_view container_,
                            int left_, int top_, int width_, int height_, bool visible_,
                            std::string_view caption_, double pointSize_)
        : window(control.window),
          name(control.name),
          kind(kind_),
          container(container_),
          left(left_),
          top(top_),
          width(width_),
          height(height_),
          visible(visible_),
          caption(caption_),
          pointSize(pointSize_) {}

    std::string_view window;
    std::string_view name;
    Kind kind;
    std::string_view container;    // the window, or the picture box that holds it
    int left, top, width, height;  // twips, relative to the container
    bool visible;
    std::string_view caption;  // push buttons, labels, frames, check boxes; a combo box's text
    double pointSize;          // labels: their font's size

    int PixelLeft() const { return Pixels(left); }
    int PixelTop() const { return Pixels(top); }
    int PixelWidth() const { return Pixels(width); }
    int PixelHeight() const { return Pixels(height); }
};

std::span<const ControlLayout> Controls();

// Looks a window or a control up by name; both exist for every name the game uses.
const WindowLayout& Window(std::string_view name);
const ControlLayout& Control(std::string_view window, std::string_view name);
inline const ControlLayout& Control(names::Control control) {
    return Control(control.window, control.name);
}

// The stage window's title.
constexpr std::string_view kStageTitle =
    "Jonglara:  \"The Tumblewicks\"  Stage Edition v1.02  Courtesy of www.jonglara.example";

}  // namespace assets::layout
