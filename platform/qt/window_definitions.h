// What the game's windows tell the window system: how each is made and loaded,
// and, for a window with a persistent image, how its changes are taken in.
#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <string_view>

namespace platform::qt {

// How a window comes to life: `create` builds the widget with its controls (the
// host names it), `load` is its load handler, run before it is first visible.
struct WindowDefinition {
    std::function<QWidget*()> create;
    std::function<void()> load;
};

void DefineWindow(std::string_view name, WindowDefinition definition);

// Whether a window of that name is defined, and its widget made without loading
// it: what a check of the game's names needs.
bool WindowDefined(std::string_view name);
QWidget* CreateDefinedWindow(std::string_view name);

// A window with a persistent image: a refresh takes what changed in it since the
// last refresh into what the window paints, and returns the one rectangle around
// what differs (one rectangle paints faster than the many small pieces).
class PersistentWindow {
  public:
    virtual ~PersistentWindow() = default;
    virtual QRect TakeChanges() = 0;
};

}  // namespace platform::qt
