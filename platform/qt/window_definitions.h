// What the game's windows tell the window system: how each is made and loaded,
// and, for a window with a persistent image, how its changes are taken in.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <span>
#include <string_view>

#include "platform/surface.h"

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
// last refresh into what the window paints, and returns the few rectangles that
// differ, which are all that needs painting (valid until the next refresh).
class PersistentWindow {
  public:
    virtual ~PersistentWindow() = default;
    virtual std::span<const Rect> TakeChanges() = 0;
    // The image the window paints from, at its top-left corner, as of the last
    // refresh.
    virtual const QImage& Shown() const = 0;
    // The same where nothing paints: only what the window would paint is brought
    // up to date, for a picture taken of it later.
    virtual void TakeChangesUnpainted() { TakeChanges(); }
};

}  // namespace platform::qt
