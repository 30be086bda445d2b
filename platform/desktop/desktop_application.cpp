#include "platform/desktop/desktop_application.h"
#include "platform/desktop/view_keys.h"

namespace platform::desktop {

bool DesktopApplication::notify(QObject* receiver, QEvent* event) {
    // The view's keys are the desktop's own: not the game's, and not recorded.
    if (TakeViewKey(receiver, event)) return true;
    if (!gate_) return QApplication::notify(receiver, event);
    return gate_(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

}  // namespace platform::desktop
