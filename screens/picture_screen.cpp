#include "screens/picture_screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "assets/fonts.h"
#include "assets/layout.h"
#include "platform/qt/key_table.h"
#include "screens/window_style.h"

namespace screens {
namespace {

// The dialogs' font, a little smaller where the caption would not fit its button.
QFont FittedButtonFont(const QString& caption, int buttonWidth) {
    constexpr int kMargin = 10;
    return FittedFont(
        8.25, [](double points) { return assets::DialogFont(points); },
        [&](const QFontMetrics& m) {
            return m.horizontalAdvance(caption) <= buttonWidth - kMargin;
        });
}

}  // namespace

PictureScreen::PictureScreen(std::string_view name, QImage picture) : picture_(std::move(picture)) {
    using namespace assets::layout;
    const WindowLayout& layout = Window(name);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(layout.PixelWidth(), layout.PixelHeight());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    for (const ControlLayout& c : Controls()) {
        if (c.window != name || c.kind != Kind::PushButton) continue;
        auto* button = new QPushButton(Text(c.caption), this);
        button->setFont(FittedButtonFont(Text(c.caption), c.PixelWidth()));
        button->setObjectName(Text(c.name));
        button->setGeometry(c.PixelLeft(), c.PixelTop(), c.PixelWidth(), c.PixelHeight());
        button->setVisible(c.visible);
        // As on any dialog: Enter presses the push button that has the focus.
        button->setAutoDefault(true);
    }
}

void PictureScreen::OnButton(names::Control control, std::function<void()> handler) {
    auto* button = findChild<QPushButton*>(Text(control.name));
    connect(button, &QPushButton::clicked, this, std::move(handler));
}

void PictureScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, picture_);
}

// A click is a press and a release on the picture, as the window system counts it.
void PictureScreen::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureScreen::mouseReleaseEvent(QMouseEvent* event) {
    bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (click && onClick) onClick();
}

void PictureScreen::keyPressEvent(QKeyEvent* event) {
    // The key-down handler may close the screen; the key-press one must not run then.
    QPointer<PictureScreen> self = this;
    if (onKeyDown) onKeyDown(platform::qt::KeyCodeOf(event->key()));
    if (!self) return;
    QString text = event->text();
    if (onKeyPress && !text.isEmpty() && isVisible()) onKeyPress(text.toUcs4().value(0));
}

// The screen opens with the focus on its first push button, if it has one (Enter
// or Space presses it), else on itself.
void PictureScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (focusWidget()) return;
    for (auto* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisibleTo(this) && button->isEnabled()) {
            button->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace screens
