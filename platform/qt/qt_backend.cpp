#include "platform/qt/qt_backend.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/clock.h"
#include "platform/observer.h"
#include "platform/yield.h"

namespace platform::qt {
namespace {

std::map<std::string, WindowDefinition, std::less<>>& Definitions() {
    static std::map<std::string, WindowDefinition, std::less<>> definitions;
    return definitions;
}

qsizetype Size(std::string_view s) {
    return static_cast<qsizetype>(s.size());
}

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), Size(s));
}

// The control of that name among the window's descendants, found as findChild
// finds it (each level's own children before their children), but without making
// a string of the name: the frame loop sets a caption every frame.
QWidget* FindControl(const QObject& parent, QUtf8StringView name) {
    for (QObject* child : parent.children()) {
        if (child->isWidgetType() && QAnyStringView::equal(child->objectName(), name))
            return static_cast<QWidget*>(child);
    }
    for (QObject* child : parent.children()) {
        if (QWidget* found = FindControl(*child, name)) return found;
    }
    return nullptr;
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = window->frameSize().isValid() ? window->frameSize() : window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// Copies a rectangle of a High Color image into the same place of an image of
// the screen's pixels: row by row at 16 bits, pixel by pixel at 32, as Qt itself
// converts (each channel's bits repeated, so full stays full). False for a
// format Qt must convert.
bool CopyHighColor(const QImage& from, QImage& to, const QRect& r) {
    if (to.format() == QImage::Format_RGB16) {
        auto bytes = static_cast<std::size_t>(r.width()) * 2;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to.scanLine(y) + r.left() * 2, from.constScanLine(y) + r.left() * 2, bytes);
        return true;
    }
    if (to.format() != QImage::Format_RGB32 && to.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* in = reinterpret_cast<const std::uint16_t*>(from.constScanLine(y)) + r.left();
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y)) + r.left();
        for (int x = 0; x < r.width(); ++x) {
            std::uint32_t p = in[x];
            std::uint32_t red = (p >> 11) & 0x1F, green = (p >> 5) & 0x3F, blue = p & 0x1F;
            out[x] = 0xFF000000u | ((red << 3 | red >> 2) << 16) |
                     ((green << 2 | green >> 4) << 8) | (blue << 3 | blue >> 2);
        }
    }
    return true;
}

// Paints the rectangles of a top-level window's image straight into its backing
// store and puts them on the screen: no paint event, no painter for the common
// screen formats, no repaint manager. False where the window cannot take it so
// (not on the screen yet, scaled, or not a window of its own).
bool PaintThroughBackingStore(QWidget* window, const QImage& image, std::span<const Rect> rects) {
    QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    if (!window->isWindow() || !handle || !handle->isExposed() || !store ||
        handle->devicePixelRatio() != 1.0)
        return false;
    QRegion region;
    for (const Rect& r : rects)
        region += QRect(r.x, r.y, r.w, r.h);
    store->beginPaint(region);
    QPaintDevice* device = store->paintDevice();
    auto* screen =
        device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    bool direct = screen && screen->devicePixelRatio() == 1.0;
    std::optional<QPainter> painter;  // only for a format Qt must convert
    for (const Rect& r : rects) {
        QRect area = QRect(r.x, r.y, r.w, r.h).intersected(image.rect());
        if (direct && screen->rect().contains(area) && CopyHighColor(image, *screen, area))
            continue;
        if (!painter) painter.emplace(device);
        painter->drawImage(area, image, area);
    }
    painter.reset();
    store->endPaint();
    store->flush(region, handle);
    return true;
}

// How long a modal wait may block when nothing at all is due.
constexpr std::int32_t kIdleWaitMs = 1000;

}  // namespace

void DefineWindow(std::string_view name, WindowDefinition definition) {
    Definitions()[std::string(name)] = std::move(definition);
}

bool WindowDefined(std::string_view name) {
    return Definitions().find(name) != Definitions().end();
}

QWidget* CreateDefinedWindow(std::string_view name) {
    auto definition = Definitions().find(name);
    return definition == Definitions().end() ? nullptr : definition->second.create();
}

QWidget* QtBackend::FindWindow(std::string_view name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

QWidget* QtBackend::TopModal() const {
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
        if (*it && (*it)->isVisible()) return it->data();
    }
    return nullptr;
}

QWidget* QtBackend::ActiveWindow() const {
    if (QWidget* modal = TopModal()) return modal;
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
        if (*it && (*it)->isVisible()) return it->data();
    }
    return nullptr;
}

void QtBackend::ShowWindow(std::string_view name, bool modal) {
    QPointer<QWidget> window = FindWindow(name);
    if (!window) {
        auto definition = Definitions().find(name);
        if (definition == Definitions().end()) {
            Fault("no window named " + std::string(name));
            return;
        }
        window = definition->second.create();
        window->setObjectName(ToQString(name));
        loaded_[std::string(name)] = window;
        if (definition->second.load) definition->second.load();
        if (!window || !FindWindow(name)) return;  // the load handler closed it
    }
    if (modal) {
        RunModal(window, true);
        return;
    }
    if (window->isVisible()) return;
    window->show();
    CentreOnScreen(window);
    shownOrder_.push_back(window);
    Observed().WindowShown(name, false);
}

void QtBackend::RunModal(QWidget* window, bool announce) {
    QPointer<QWidget> guard = window;
    window->setWindowModality(Qt::ApplicationModal);
    modal_.push_back(guard);
    window->show();
    CentreOnScreen(window);
    if (announce) Observed().WindowShown(window->objectName().toStdString(), true);
    // The same nested wait in both backends: yields until the window is gone, so
    // timers go on ticking while the caller stands still.
    while (guard && guard->isVisible()) {
        DoEventsUntil(DeadlineAfter(TimeGetTime(), kIdleWaitMs));
    }
    std::erase_if(modal_, [&](const QPointer<QWidget>& w) { return !w || w == guard; });
}

void QtBackend::UnloadWindow(std::string_view name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) {
        if (!WindowDefined(name)) Fault("no window named " + std::string(name));
        return;
    }
    QPointer<QWidget> window = it->second;
    loaded_.erase(it);
    if (!window) return;
    bool wasVisible = window->isVisible();
    window->hide();
    Forget(window);
    window->deleteLater();
    if (wasVisible) Observed().WindowClosed(name);
}

void QtBackend::Forget(QWidget* window) {
    std::erase_if(shownOrder_, [&](const QPointer<QWidget>& w) { return !w || w == window; });
}

void QtBackend::RefreshWindow(std::string_view name) {
    if (QWidget* window = FindWindow(name)) Repaint(window);
}

void QtBackend::Repaint(QWidget* window) {
    if (auto* persistent = dynamic_cast<PersistentWindow*>(window)) {
        std::span<const Rect> rects = persistent->TakeChanges();
        if (rects.empty()) return;
        if (PaintThroughBackingStore(window, persistent->Shown(), rects)) {
            Painted(rects);
            return;
        }
        // Otherwise an update rather than a repaint: the paint comes in the yield
        // that follows the refresh, and the frame does not wait for it meanwhile.
        for (const Rect& r : rects)
            window->update(r.x, r.y, r.w, r.h);
    } else {
        window->repaint();
    }
}

void QtBackend::Fault(const std::string& what) {
    Observed().Fault(what);
    OnFault(what);
}

void QtBackend::OnFault(const std::string& what) {
    std::fprintf(stderr, "jonglara: %s\n", what.c_str());
}

void QtBackend::FocusWindow(std::string_view name) {
    if (QWidget* window = FindWindow(name)) {
        window->activateWindow();
        window->setFocus(Qt::OtherFocusReason);
    }
}

void QtBackend::SetCaption(std::string_view window, std::string_view control,
                           std::string_view text) {
    QWidget* owner = FindWindow(window);
    if (!owner) return;
    bool again =
        captionWidget_ && captionControl_ == control && owner->isAncestorOf(captionWidget_);
    QWidget* child = again ? captionWidget_.data()
                           : FindControl(*owner, QUtf8StringView(control.data(), Size(control)));
    if (!child) {
        Fault("no control " + std::string(window) + "." + std::string(control));
        return;
    }
    if (!again) {
        captionWidget_ = child;
        captionControl_ = control;
    }
    // Compared before it is converted: most captions set are the ones shown.
    QUtf8StringView caption(text.data(), Size(text));
    if (auto* label = qobject_cast<QLabel*>(child)) {
        if (QAnyStringView::equal(label->text(), caption)) return;
        label->setText(caption.toString());
    } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
        if (QAnyStringView::equal(button->text(), caption)) return;
        button->setText(caption.toString());
    } else {
        return;
    }
    Observed().CaptionChanged(control, text);
}

MsgBoxResult QtBackend::MsgBox(std::string_view text, std::string_view title, MsgBoxButtons buttons,
                               MsgBoxIcon icon) {
    QMessageBox::Icon qtIcon = icon == MsgBoxIcon::Information ? QMessageBox::Information
                               : icon == MsgBoxIcon::Critical  ? QMessageBox::Critical
                                                               : QMessageBox::NoIcon;
    QMessageBox::StandardButtons qtButtons =
        buttons == MsgBoxButtons::OK ? QMessageBox::Ok : (QMessageBox::Ok | QMessageBox::Cancel);
    QMessageBox box(qtIcon, ToQString(title), ToQString(text), qtButtons);
    box.setObjectName("MsgBox");
    box.setEscapeButton(buttons == MsgBoxButtons::OK ? QMessageBox::Ok : QMessageBox::Cancel);
    Observed().MsgBoxShown(title, text, buttons, icon);
    RunModal(&box, false);
    MsgBoxResult result = box.clickedButton() == box.button(QMessageBox::Cancel)
                              ? MsgBoxResult::Cancel
                              : MsgBoxResult::OK;
    Observed().MsgBoxAnswered(result);
    return result;
}

}  // namespace platform::qt
