#include "screens/stage_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "assets/art/art.h"
#include "assets/fonts.h"
#include "assets/layout.h"
#include "assets/stage_pictures.h"
#include "engine/frame_loop.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/throws.h"
#include "platform/window.h"
#include "screens/key_codes.h"
#include "screens/picture_button.h"

namespace screens {
namespace {

// High Color to the screen's 32-bit pixels, one table look-up a pixel.
const std::vector<QRgb>& HighColorTable() {
    static const std::vector<QRgb> table = [] {
        std::vector<QRgb> t(1 << 16);
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i] = 0xFF000000u | platform::FromHighColor(static_cast<std::uint16_t>(i));
        }
        return t;
    }();
    return table;
}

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

}  // namespace

StageWindowWidget::StageWindowWidget() {
    using namespace assets::layout;
    const WindowLayout& layout = Window("Form1");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(
        QString::fromUtf8(layout.title.data(), static_cast<qsizetype>(layout.title.size())));
    setWindowIcon(QPixmap::fromImage(assets::art::WindowIcon()));
    setFixedSize(layout.PixelWidth(), layout.PixelHeight());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    screenImage_ = QImage(width(), height(), QImage::Format_RGB32);
    screenImage_.fill(Qt::black);

    auto* panel = new PictureBox("Picture1", assets::art::PanelBackdrop(), this);
    panel->setGeometry(Place(Control("Form1", "Picture1")));
    QWidget* client = panel->ClientArea();
    for (int command = 1; command <= 6; ++command) {
        QString name = QString("Command%1").arg(command);
        auto* button = new PictureButton(assets::art::ButtonFace(command), client);
        button->setObjectName(name);
        button->setGeometry(Place(Control("Form1", name.toStdString())));
    }
    for (const char* name : {"Label1", "Label2"}) {
        const ControlLayout& c = Control("Form1", name);
        auto* label = new QLabel(
            QString::fromUtf8(c.caption.data(), static_cast<qsizetype>(c.caption.size())), client);
        label->setObjectName(name);
        label->setGeometry(Place(c));
        label->setFont(assets::BoldLabelFont(c.pointSize));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
    }
    // The two hidden picture boxes of the drawing; their images are the engine's.
    for (const char* name : {"picBack", "picBuffer"}) {
        auto* box = new QFrame(this);
        box->setObjectName(name);
        box->setGeometry(Place(Control("Form1", name)));
        box->hide();
    }
    ConnectCommands();
}

void StageWindowWidget::ConnectCommands() {
    auto on = [this](const char* name, auto handler) {
        connect(findChild<QAbstractButton*>(name), &QAbstractButton::clicked, this, handler);
    };
    on("Command1", [] { engine::AddBall(); });
    on("Command2", [] { engine::RemoveBall(); });
    on("Command3", [] { Exit(); });
}

void StageWindowWidget::Exit() {
    engine::Form1().MyCon = false;
    platform::ShowWindow("frmThanks", true);
}

QRegion StageWindowWidget::TakeChanges() {
    platform::Surface& picture = engine::Form1().picture;
    platform::Rect changed = picture.TakeChanged();
    if (changed.Empty()) return {};
    // Only the parts that really differ are copied, and so painted: most of each
    // copied window is backdrop that the screen shows already.
    std::vector<platform::Rect> parts;
    platform::CopyWindow(shown_, changed.x, changed.y, changed.w, changed.h, picture, changed.x,
                         changed.y, &parts);
    QRegion differing;
    for (const platform::Rect& part : parts)
        differing += QRect(part.x, part.y, part.w, part.h);
    unconverted_ += differing;
    return differing;
}

void StageWindowWidget::paintEvent(QPaintEvent* event) {
    // The conversion to the screen's pixels waits for a paint.
    const std::vector<QRgb>& table = HighColorTable();
    for (const QRect& r : unconverted_) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const std::uint16_t* from = shown_.Row(y);
            auto* to = reinterpret_cast<QRgb*>(screenImage_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                to[x] = table[from[x]];
        }
    }
    unconverted_ = {};
    QPainter painter(this);
    // On a high-density screen the stage is scaled up pixel for pixel, unsmoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect area = event->rect();
    painter.drawImage(area, screenImage_, area);
}

void StageWindowWidget::keyPressEvent(QKeyEvent* event) {
    // The key is not consumed: the handler only looks at it.
    engine::Form1_KeyDown(VirtualKeyCode(event->key()), ShiftMask(event->modifiers()));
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

void DefineStageWindow() {
    platform::qt::DefineWindow("Form1", {.create = CreateStageWindow, .load = engine::Form1_Load});
}

}  // namespace screens
