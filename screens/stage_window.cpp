#include "screens/stage_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "assets/art/art.h"
#include "assets/fonts.h"
#include "assets/layout.h"
#include "assets/stage_sprites.h"
#include "engine/frame_loop.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/throws.h"
#include "platform/qt/key_table.h"
#include "platform/refresh.h"
#include "platform/window.h"
#include "screens/panel_commands.h"
#include "screens/picture_button.h"
#include "screens/window_style.h"

namespace screens {
namespace {

QRect Place(const assets::layout::ControlLayout& c) {
    return {c.PixelLeft(), c.PixelTop(), c.PixelWidth(), c.PixelHeight()};
}

// A picture box with the standard single border; what it holds goes on its client
// area, inside the border, which shows its picture from the top-left corner.
class PictureBox : public QFrame {
  public:
    PictureBox(const QString& name, QImage picture, QWidget* parent) : QFrame(parent) {
        setObjectName(name);
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        client_ = new Client(std::move(picture), this);
    }
    QWidget* ClientArea() const { return client_; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        client_->setGeometry(contentsRect());
    }

  private:
    class Client : public QWidget {
      public:
        Client(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

      protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::black);
            painter.drawImage(0, 0, picture_);
        }

      private:
        QImage picture_;
    };
    Client* client_;
};

// The label's font at its size, or smaller where the font's lines are taller than
// the label, so that no descender is cut.
QFont LabelFont(const assets::layout::ControlLayout& c) {
    return FittedFont(c.pointSize, assets::BoldLabelFont,
                      [&](const QFontMetrics& m) { return m.height() <= c.PixelHeight(); });
}

QLabel* CreateLabel(const assets::layout::ControlLayout& c, QWidget* container) {
    auto* label = new QLabel(Text(c.caption), container);
    label->setFont(LabelFont(c));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    return label;
}

// The stage window's controls by kind: the picture buttons show the face of their
// command ("Command3" the third), and the two picture boxes of the drawing are
// only placeholders, since their images are the engine's.
QWidget* CreateControl(const assets::layout::ControlLayout& c, QWidget* container) {
    using assets::layout::Kind;
    switch (c.kind) {
        case Kind::PictureButton:
            return new PictureButton(assets::art::ButtonFace(c.name.back() - '0'), container);
        case Kind::Label:
            return CreateLabel(c, container);
        default:  // the stage window has no other kind
            break;
    }
    return new QFrame(container);
}

}  // namespace

StageWindowWidget::StageWindowWidget() {
    using namespace assets::layout;
    StyleFixedDialog(this, names::Form1, FrameRole::MainWindow);
    setWindowIcon(QPixmap::fromImage(assets::art::WindowIcon()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    shownRects_.reserve(4 * platform::kMaxRefreshRects);

    // The controls as the layout table places them; the panel's go on its client area.
    auto* panel = new PictureBox("Picture1", assets::art::PanelBackdrop(), this);
    panel->setGeometry(Place(Control(names::stage::Picture1)));
    for (const ControlLayout& c : Controls()) {
        if (c.window != names::Form1 || c.name == names::stage::Picture1.name) continue;
        QWidget* container = c.container == "Picture1" ? panel->ClientArea() : this;
        QWidget* control = CreateControl(c, container);
        control->setObjectName(
            QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        control->setGeometry(Place(c));
        control->setVisible(c.visible);
    }
    ConnectCommands();
}

void StageWindowWidget::ConnectCommands() {
    auto on = [this](names::Control button, auto handler) {
        connect(findChild<QAbstractButton*>(Text(button.name)), &QAbstractButton::clicked, this,
                handler);
    };
    on(names::stage::Command1, [] { engine::AddBall(); });
    on(names::stage::Command2, [] { engine::RemoveBall(); });
    on(names::stage::Command3, Form1_Command3_Click);
    on(names::stage::Command4, Form1_Command4_Click);
    on(names::stage::Command5, Form1_Command5_Click);
    on(names::stage::Command6, Form1_Command6_Click);
}

std::span<const platform::Rect> StageWindowWidget::TakeChanges() {
    platform::TakeRefresh(engine::Form1().picture, shown_, shownRects_);
    if (!origin_.isNull()) {
        for (platform::Rect& r : shownRects_) {
            r.x += origin_.x();
            r.y += origin_.y();
        }
    }
    return shownRects_;
}

void StageWindowWidget::TakeChangesUnpainted() {
    platform::TakeUnlisted(engine::Form1().picture, shown_);
}

void StageWindowWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // On a high-density screen the stage is scaled up pixel for pixel, unsmoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect stage(origin_, shownImage_.size());
    // The High Color image as it is: Qt converts it once, only where the screen's
    // pixels differ, and straight into the window's own pixels.
    for (const QRect& r : event->region()) {
        if (!stage.contains(r)) painter.fillRect(r, Qt::black);
        QRect part = r & stage;
        if (!part.isEmpty()) painter.drawImage(part, shownImage_, part.translated(-origin_));
    }
}

void StageWindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const assets::layout::WindowLayout& layout = assets::layout::Window(names::Form1);
    QPoint origin(std::max(0, (width() - layout.PixelWidth()) / 2),
                  std::max(0, (height() - layout.PixelHeight()) / 2));
    if (origin == origin_) return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != curtain_) child->move(child->pos() + origin - origin_);
    origin_ = origin;
    // The panel reaches past the window's edges, which cut it in a window of the
    // layout's size: around the stage, black covers what the edges would cut.
    if (!curtain_) {
        curtain_ = new QWidget(this);
        curtain_->setAttribute(Qt::WA_TransparentForMouseEvents);
        curtain_->setAutoFillBackground(true);
        QPalette black = curtain_->palette();
        black.setColor(QPalette::Window, Qt::black);
        curtain_->setPalette(black);
    }
    curtain_->setGeometry(rect());
    curtain_->setMask(QRegion(rect()) -
                      QRegion(QRect(origin_, QSize(layout.PixelWidth(), layout.PixelHeight()))));
    curtain_->setVisible(!origin_.isNull());
    curtain_->raise();
    update();
}

void StageWindowWidget::keyPressEvent(QKeyEvent* event) {
    // The key is not consumed: the handler only looks at it.
    engine::Form1_KeyDown(platform::qt::KeyCodeOf(event->key()),
                          platform::qt::ShiftMaskOf(event->modifiers()));
    QWidget::keyPressEvent(event);
}

void StageWindowWidget::closeEvent(QCloseEvent* event) {
    // The close box leaves the game: the frame loop ends at its next frame.
    event->ignore();
    engine::Form1().MyCon = false;
}

// Creating the window creates the stage window's state, as showing Form1 the
// first time does; its load handler then runs the frame loop.
QWidget* CreateStageWindow() {
    engine::CreateForm1(assets::LoadStagePictures());
    return new StageWindowWidget();
}

// The frame loop ends only when the player leaves: the stage closes with it.
void LoadStageWindow() {
    engine::Form1_Load();
    platform::UnloadWindow(names::Form1);
}

void DefineStageWindow() {
    platform::qt::DefineWindow(names::Form1,
                               {.create = CreateStageWindow, .load = LoadStageWindow});
}

}  // namespace screens
