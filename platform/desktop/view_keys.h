// The player's view of the game on the desktop: its zoom and full screen. Their
// keys (Ctrl+Plus, Ctrl+Minus, F11, Alt+Enter) belong to the desktop, not to the
// game: they never reach it, a recording or a trace.
#pragma once

#include <QEvent>
#include <QObject>

namespace platform::desktop {

constexpr int kSmallestZoom = 1, kLargestZoom = 4;

// The zoom kept from the last run that set one (1 when none was), and keeping
// one, in the desktop's settings (QSettings: $XDG_CONFIG_HOME/jonglara/).
int KeptZoom();
void KeepZoom(int zoom);

// Prepares Qt to draw every window at `zoom` times its size (its scale factor):
// called before the application object is made, which is when Qt reads it, so
// a zoom changed later applies from the next start.
void PrepareZoom(int zoom);

// Takes a view key's press and release, and does what it asks: true when the
// event was one of them, which then goes no further.
bool TakeViewKey(QObject* receiver, QEvent* event);

}  // namespace platform::desktop
