#include "screens/options_dialog.h"
#include "screens/window_style.h"

#include <qdrawutil.h>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <map>

#include "assets/fonts.h"
#include "assets/layout.h"
#include "engine/names.h"
#include "engine/option_values.h"
#include "engine/performance.h"
#include "platform/qt/window_definitions.h"
#include "platform/window.h"
#include "sound/sound_ops.h"
#include "sound/themes.h"

namespace screens {
namespace {

struct SliderRange {
    names::Control slider;
    int minimum, maximum, design;
};
constexpr SliderRange kSliders[] = {
    {names::options::Slider1, engine::kLowestSetting, engine::kHighestTossHeight,
     5},                                                                          // toss height
    {names::options::Slider3, engine::kLowestSetting, engine::kFastestSpeed, 5},  // speed
    {names::options::Slider2, engine::kLowestSetting, engine::kFastestFatigueRate,
     1},  // fatigue rate
};

const std::map<std::string_view, const char*> kToolTips = {
    {names::options::Slider1.name, "How high a performer can toss a ball."},
    {names::options::Slider3.name, "Fine tune Jonglara's speed."},
    {names::options::Slider2.name,
     "Adjusts the rate at which the performer gets tired.  Throws become shorter."},
    {names::options::Check1.name, "Determines whether or not the performer becomes tired."},
    {names::options::Check3.name,
     "When checked, the performer is allowed to toss balls straight up (keys A and K)."},
    {names::options::Check2.name,
     "When checked, the performer is only allowed to hold one ball in a hand at any given time."},
    {names::options::Check5.name,
     "When checked, the performer is NOT penalized for tossing from an empty hand."},
    {names::options::Check6.name,
     "When checked, the performer's arms move when tossing a ball.  Disabling this may slightly "
     "improve performance on slower machines."},
    {names::options::Combo3.name, "Select background music."},
};

// The order the focus moves in; cmdOK holds it when the dialog opens.
constexpr names::Control kTabOrder[] = {
    names::options::cmdOK,     names::options::Slider1, names::options::Slider3,
    names::options::Slider2,   names::options::Check4,  names::options::Check3,
    names::options::Check2,    names::options::Check5,  names::options::Check6,
    names::options::cmdCancel, names::options::Check1,  names::options::Combo3,
    names::options::Command1};

class OptionsDialog : public QWidget {
  public:
    OptionsDialog();
    ~OptionsDialog() override;

    template <typename T>
    T* Control(names::Control control) const {
        return findChild<T*>(Text(control.name));
    }
    QSlider* Slider(names::Control control) const { return Control<QSlider>(control); }
    QCheckBox* Check(names::Control control) const { return Control<QCheckBox>(control); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* Create(const assets::layout::ControlLayout& c, QWidget* container);
};

QPointer<OptionsDialog> openDialog;

// A frame with its caption on its top line, a little in from the left: the line
// runs through the middle of the caption, which stays inside the frame's own
// rectangle, clear of its top edge.
class Frame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFontMetrics metrics(font());
        constexpr int kCaptionTop = 1, kCaptionLeft = 6, kCaptionPad = 2;
        int line = kCaptionTop + metrics.height() / 2;
        // An etched line, as the window system draws a frame.
        qDrawShadeRect(&painter, rect().adjusted(0, line, 0, 0), palette(), true, 1);
        QRect caption(kCaptionLeft, kCaptionTop,
                      metrics.horizontalAdvance(title()) + 2 * kCaptionPad, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

// The holding-limit note: its run of spaces pushes the rest onto the second line,
// in the largest font that keeps each line whole within the label.
QLabel* CreateNote(const assets::layout::ControlLayout& c, QWidget* container) {
    QString caption = Text(c.caption);
    qsizetype run = caption.indexOf("    ");
    QString shown = run < 0 ? caption : caption.left(run) + "\n" + caption.mid(run).trimmed();
    auto* label = new QLabel(shown, container);
    QStringList lines = shown.split('\n');
    label->setFont(FittedFont(
        c.pointSize, [](double points) { return assets::DialogFont(points); },
        [&](const QFontMetrics& m) {
            for (const QString& line : lines)
                if (m.horizontalAdvance(line) > c.PixelWidth()) return false;
            return m.lineSpacing() * lines.size() <= c.PixelHeight();
        }));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The music box keeps what was typed, letter for letter, until OK compares it:
// no completion from the list, no entry added on Enter, and no list entry put in
// its place when the typed name matches one in other letter case (which Qt does
// unless its completer compares case; this one has nothing to offer).
void KeepTypedText(QComboBox* combo) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto* exact = new QCompleter(QStringList(), combo);
    exact->setCaseSensitivity(Qt::CaseSensitive);
    combo->setCompleter(exact);
}

OptionsDialog& Dialog() {
    return *openDialog;
}

OptionsDialog::OptionsDialog() {
    using namespace assets::layout;
    StyleFixedDialog(this, names::frmOptions);
    setFont(assets::DialogFont(8.25));
    std::map<std::string_view, QWidget*> containers = {{names::frmOptions, this}};
    for (const ControlLayout& c : Controls()) {
        if (c.window != names::frmOptions) continue;
        QWidget* control = Create(c, containers.at(c.container));
        control->setObjectName(Text(c.name));
        control->setGeometry(c.PixelLeft(), c.PixelTop(), c.PixelWidth(), c.PixelHeight());
        if (auto tip = kToolTips.find(c.name); tip != kToolTips.end())
            control->setToolTip(tip->second);
        containers[c.name] = control;
    }
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(Control<QWidget>(kTabOrder[i - 1]), Control<QWidget>(kTabOrder[i]));
    connect(Control<QPushButton>(names::options::cmdOK), &QPushButton::clicked, this,
            frmOptions_cmdOK_Click);
    connect(Control<QPushButton>(names::options::cmdCancel), &QPushButton::clicked, this,
            frmOptions_cmdCancel_Click);
    connect(Control<QPushButton>(names::options::Command1), &QPushButton::clicked, this,
            frmOptions_Command1_Click);
    openDialog = this;
}

OptionsDialog::~OptionsDialog() {
    if (openDialog == this) openDialog = nullptr;
}

QWidget* OptionsDialog::Create(const assets::layout::ControlLayout& c, QWidget* container) {
    using assets::layout::Kind;
    switch (c.kind) {
        case Kind::Frame: {
            auto* frame = new Frame(Text(c.caption), container);
            frame->setFont(assets::DialogFont(8.25, true));
            return frame;
        }
        case Kind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, container);
            for (const SliderRange& range : kSliders) {
                if (c.name != range.slider.name) continue;
                slider->setRange(range.minimum, range.maximum);
                slider->setValue(range.design);
            }
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(1);
            slider->setPageStep(1);
            slider->setFont(font());
            return slider;
        }
        case Kind::CheckBox: {
            auto* check = new QCheckBox(Text(c.caption), container);
            check->setFont(font());
            check->setChecked(c.name !=
                              names::options::Check1.name);  // fatigue starts off, every rule on
            return check;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(container);
            combo->setFont(font());
            combo->setEditable(true);
            if (c.name == names::options::Combo3.name) {
                for (const sound::Theme& theme : sound::Themes())
                    combo->addItem(Text(theme.musicName));
                KeepTypedText(combo);
            } else {
                combo->addItem("Standard Set");  // shown only: they cannot be changed here
                combo->setEnabled(false);
            }
            combo->setEditText(Text(c.caption));
            return combo;
        }
        case Kind::TextBox: {
            auto* text = new QLineEdit(container);
            text->setFont(font());
            text->setEnabled(false);
            return text;
        }
        case Kind::Label: {
            if (c.name == names::options::Label9.name) return CreateNote(c, container);
            bool bold =
                c.name == names::options::Label3.name || c.name == names::options::Label8.name;
            auto* label = new QLabel(Text(c.caption), container);
            label->setFont(assets::DialogFont(c.pointSize, bold));
            if (c.name == names::options::Label8.name) label->setAlignment(Qt::AlignCenter);
            return label;
        }
        case Kind::PushButton: {
            auto* button = new QPushButton(Text(c.caption), container);
            button->setFont(font());
            return button;
        }
        case Kind::PictureBox:
        case Kind::PictureButton:
            break;
    }
    return new QWidget(container);  // the panel: no border, no picture
}

// Enter presses the push button that has the focus, else the default button,
// "Defaults"; Esc presses the cancel button.
void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused ? focused : Control<QPushButton>(names::options::Command1))->click();
    } else if (event->key() == Qt::Key_Escape) {
        Control<QPushButton>(names::options::cmdCancel)->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

// The close box discards the dialog like Cancel, but leaves the focus be.
void OptionsDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    platform::UnloadWindow(names::frmOptions);
}

// The value a slider opens at for the frame period: speed = 10 - period / 3.
int SpeedSetting(std::int16_t sleepSpeed) {
    return static_cast<int>(std::lround(engine::kFastestSpeed - sleepSpeed / 3.0));
}

// The dialog's load: fills the controls from the state. The fatigue rate always
// opens at its design value.
void FillFromState() {
    const engine::StageWindow& form = engine::Form1();
    OptionsDialog& dialog = Dialog();
    dialog.Control<QLineEdit>(names::options::Text1)->setText(QString::number(form.NumBalls));
    QCheckBox* soundBox = dialog.Check(names::options::Check4);
    if (!sound::SoundAvailable) soundBox->setEnabled(false);
    soundBox->setChecked(!sound::NoSound);
    dialog.Control<QComboBox>(names::options::Combo3)
        ->setEditText(QString::fromStdString(sound::MusicName));
    for (int height = engine::kLowestSetting; height <= engine::kHighestTossHeight; ++height)
        if (form.OptionHeight == static_cast<float>(height))
            dialog.Slider(names::options::Slider1)->setValue(height);
    dialog.Slider(names::options::Slider3)->setValue(SpeedSetting(form.SleepSpeed));
    dialog.Check(names::options::Check1)->setChecked(form.Fatigue);
    dialog.Check(names::options::Check6)->setChecked(form.ArmsEnabled);
    dialog.Check(names::options::Check3)->setChecked(form.VerticalThrows);
    dialog.Check(names::options::Check5)->setChecked(form.EmptyTosses);
    dialog.Check(names::options::Check2)->setChecked(form.HoldingLimit);
    // The limit can be switched on only while no hand can be holding two balls.
    dialog.Check(names::options::Check2)->setEnabled(form.NumBalls <= 2 || form.HoldingLimit);
    dialog.Control<QPushButton>(names::options::cmdOK)->setFocus();
}

// The music named in the list, matched exactly; a name that matches none loads
// nothing and the music goes on.
void ApplyMusic(const QString& chosen) {
    if (const sound::Theme* theme = sound::ThemeByName(chosen.toStdString()))
        sound::LoadTheme(theme->index);
    sound::PlayLooping(sound::MusicBuffer);
    sound::MusicName = chosen.toStdString();
}

QWidget* CreateOptionsDialog() {
    return new OptionsDialog();
}

}  // namespace

void OpenOptionsDialog() {
    platform::ShowWindow(names::frmOptions, true);
}

void frmOptions_cmdOK_Click() {
    engine::StageWindow& form = engine::Form1();
    OptionsDialog& dialog = Dialog();
    form.Fatigue = dialog.Check(names::options::Check1)->isChecked();
    form.EmptyTosses = dialog.Check(names::options::Check5)->isChecked();
    form.VerticalThrows = dialog.Check(names::options::Check3)->isChecked();
    form.HoldingLimit = dialog.Check(names::options::Check2)->isChecked();
    form.ArmsEnabled = dialog.Check(names::options::Check6)->isChecked();
    int speed = dialog.Slider(names::options::Slider3)->value();
    int height = dialog.Slider(names::options::Slider1)->value();
    int rate = dialog.Slider(names::options::Slider2)->value();
    form.SleepSpeed = engine::SpeedSleepSpeed(speed);
    engine::ThrowSpeeds throws = engine::TossHeightSpeeds(height);
    form.InitXDelta = throws.xDelta;
    form.InitYDelta = throws.yDelta;
    form.Limbo = engine::FatigueRateLimbo(rate);
    form.OptionHeight = static_cast<float>(height);
    form.OptionSpeed = static_cast<float>(speed);
    // The music as the sound stood before this OK; then the sound switch.
    if (!sound::NoSound)
        ApplyMusic(dialog.Control<QComboBox>(names::options::Combo3)->currentText());
    if (dialog.Check(names::options::Check4)->isChecked()) {
        sound::PlayLooping(sound::MusicBuffer);
        sound::NoSound = false;
    } else {
        sound::StopSound(sound::MusicBuffer);
        sound::NoSound = true;
    }
    platform::UnloadWindow(names::frmOptions);
    platform::FocusWindow(names::Form1);
}

void frmOptions_cmdCancel_Click() {
    platform::UnloadWindow(names::frmOptions);
    platform::FocusWindow(names::Form1);
}

void frmOptions_Command1_Click() {
    OptionsDialog& dialog = Dialog();
    dialog.Slider(names::options::Slider1)->setValue(engine::kHighestTossHeight);
    dialog.Slider(names::options::Slider2)->setValue(engine::kLowestSetting);
    dialog.Check(names::options::Check1)->setChecked(false);
    dialog.Slider(names::options::Slider3)->setValue(5);
    if (dialog.Check(names::options::Check4)->isEnabled())
        dialog.Check(names::options::Check4)->setChecked(true);
    dialog.Check(names::options::Check3)->setChecked(true);
    dialog.Check(names::options::Check2)->setChecked(false);
    dialog.Check(names::options::Check5)->setChecked(true);
    dialog.Check(names::options::Check6)->setChecked(true);
}

void DefineOptionsDialog() {
    platform::qt::DefineWindow(names::frmOptions,
                               {.create = CreateOptionsDialog, .load = FillFromState});
}

}  // namespace screens
