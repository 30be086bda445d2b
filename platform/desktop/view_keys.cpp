#include "platform/desktop/view_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

#include "platform/desktop/screen_scale.h"

namespace platform::desktop {
namespace {

int zoomInEffect = 1;

QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "jonglara", "jonglara");
}

enum class ViewKey { None, ZoomIn, ZoomOut, FullScreen };

ViewKey Which(const QKeyEvent& key) {
    Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key.key() == Qt::Key_F11 && held == Qt::NoModifier) return ViewKey::FullScreen;
    bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && held == Qt::AltModifier) return ViewKey::FullScreen;
    if (held != Qt::ControlModifier) return ViewKey::None;
    // Plus is Shift and "=" on many keyboards; Ctrl with "=" means it too.
    if (key.key() == Qt::Key_Plus || key.key() == Qt::Key_Equal) return ViewKey::ZoomIn;
    if (key.key() == Qt::Key_Minus) return ViewKey::ZoomOut;
    return ViewKey::None;
}

// The game's main window: its one ordinary window (the others are dialogs and
// tool windows), while it is shown.
QWidget* MainWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowType() == Qt::Window && top->isVisible()) return top;
    return nullptr;
}

void Say(const QString& line) {
    QWidget* window = MainWindow();
    if (!window) window = QApplication::activeWindow();
    if (window) QToolTip::showText(window->mapToGlobal(QPoint(12, 12)), line, window, {}, 4000);
}

// Zoom applies when Qt starts: the new one is kept for the next start.
void ChangeZoom(int step) {
    int zoom = std::clamp(KeptZoom() + step, kSmallestZoom, kLargestZoom);
    KeepZoom(zoom);
    if (zoom == zoomInEffect) {
        Say(QString("Zoom %1x").arg(zoom));
    } else {
        Say(QString("Zoom %1x from the next start (now %2x)").arg(zoom).arg(zoomInEffect));
    }
}

// The screen full screen enlarged, while the game is full screen on it.
QPointer<QScreen> enlargedScreen;

// Full screen shows the stage window centred on black, every window at the
// largest zoom that fits the screen; the window's fixed size is lifted meanwhile
// and put back after, with the zoom it started with.
void ToggleFullScreen() {
    QWidget* window = MainWindow();
    if (!window) return;
    if (window->isFullScreen()) {
        window->showNormal();
        if (enlargedScreen) ScaleScreen(enlargedScreen, 1.0);
        enlargedScreen = nullptr;
        window->setFixedSize(window->property("windowedSize").toSize());
        window->move(window->property("windowedPlace").toPoint());
    } else {
        window->setProperty("windowedSize", window->size());
        window->setProperty("windowedPlace", window->pos());
        if (QScreen* screen = window->screen()) {
            double zoom = screen->devicePixelRatio();
            int fits = LargestZoomThatFits(screen->geometry().size() * zoom, window->size());
            ScaleScreen(screen, fits / zoom);
            enlargedScreen = screen;
        }
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->showFullScreen();
    }
}

}  // namespace

int KeptZoom() {
    int zoom = Settings().value("view/zoom", kSmallestZoom).toInt();
    return std::clamp(zoom, kSmallestZoom, kLargestZoom);
}

void KeepZoom(int zoom) {
    QSettings settings = Settings();
    settings.setValue("view/zoom", zoom);
}

void PrepareZoom(int zoom) {
    zoomInEffect = zoom;
    if (zoom > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
}

bool TakeViewKey(QObject* /*receiver*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    ViewKey view = Which(key);
    if (view == ViewKey::None) return false;
    if (event->type() == QEvent::KeyPress && !key.isAutoRepeat()) {
        if (view == ViewKey::FullScreen) ToggleFullScreen();
        if (view == ViewKey::ZoomIn) ChangeZoom(+1);
        if (view == ViewKey::ZoomOut) ChangeZoom(-1);
    }
    return true;
}

}  // namespace platform::desktop
