#include "platform/desktop/screen_scale.h"

#include <algorithm>

// Qt takes its zoom (QT_SCALE_FACTOR) once, at start. A screen's own factor on
// top of it can change while windows are open, but only through this private
// header, which holds the game to the Qt version it is built with (the package
// says so in its dependencies).
#include <QtGui/private/qhighdpiscaling_p.h>

namespace platform::desktop {

int LargestZoomThatFits(QSize screen, QSize window) {
    if (window.width() <= 0 || window.height() <= 0) return 1;
    return std::max(1,
                    std::min(screen.width() / window.width(), screen.height() / window.height()));
}

void ScaleScreen(QScreen* screen, double factor) {
    QHighDpiScaling::setScreenFactor(screen, factor);
}

}  // namespace platform::desktop
