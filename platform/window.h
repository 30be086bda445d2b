// The game's windows, addressed by their names ("Form1", "frmPaused", ...).
#pragma once

#include <string_view>

namespace platform {

// Shows a window, loading it first if it is not loaded: its load handler runs
// before it becomes visible. Modal: returns only when the window has closed,
// while the yields inside keep delivering events and timer ticks. On a visible
// window a modeless show changes nothing.
void ShowWindow(std::string_view name, bool modal = false);

// Closes and discards a window; showing it again loads it anew.
void UnloadWindow(std::string_view name);

// Whether the window is loaded: shown, or loaded and not yet discarded.
bool WindowLoaded(std::string_view name);

// Paints the window's persistent image on the screen now.
void RefreshWindow(std::string_view name);

// Gives the keyboard focus to the window.
void FocusWindow(std::string_view name);

// Sets the caption of a label or button of a window.
void SetCaption(std::string_view window, std::string_view control, std::string_view text);

}  // namespace platform
