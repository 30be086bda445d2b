#include "platform/desktop/desktop_application.h"

namespace platform::desktop {

bool DesktopApplication::notify(QObject* receiver, QEvent* event) {
    if (!gate_) return QApplication::notify(receiver, event);
    return gate_(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

}  // namespace platform::desktop
