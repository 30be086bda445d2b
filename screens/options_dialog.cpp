#include "screens/options_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <map>

#include "assets/fonts.h"
#include "assets/layout.h"
#include "engine/option_values.h"
#include "engine/performance.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "sound/sound_ops.h"
#include "sound/themes.h"

namespace screens {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct SliderRange {
    const char* name;
    int minimum, maximum, design;
};
constexpr SliderRange kSliders[] = {
    {"Slider1", engine::kLowestSetting, engine::kHighestTossHeight, 5},   // toss height
    {"Slider3", engine::kLowestSetting, engine::kFastestSpeed, 5},        // speed
    {"Slider2", engine::kLowestSetting, engine::kFastestFatigueRate, 1},  // fatigue rate
};

const std::map<std::string_view, const char*> kToolTips = {
    {"Slider1", "How high a performer can toss a ball."},
    {"Slider3", "Fine tune Jonglara's speed."},
    {"Slider2", "Adjusts the rate at which the performer gets tired.  Throws become shorter."},
    {"Check1", "Determines whether or not the performer becomes tired."},
    {"Check3", "When checked, the performer is allowed to toss balls straight up (keys A and K)."},
    {"Check2",
     "When checked, the performer is only allowed to hold one ball in a hand at any given time."},
    {"Check5", "When checked, the performer is NOT penalized for tossing from an empty hand."},
    {"Check6",
     "When checked, the performer's arms move when tossing a ball.  Disabling this may slightly "
     "improve performance on slower machines."},
    {"Combo3", "Select background music."},
};

// The order the focus moves in; cmdOK holds it when the dialog opens.
constexpr const char* kTabOrder[] = {"cmdOK",  "Slider1", "Slider3", "Slider2", "Check4",
                                     "Check3", "Check2",  "Check5",  "Check6",  "cmdCancel",
                                     "Check1", "Combo3",  "Command1"};

class OptionsDialog : public QWidget {
  public:
    OptionsDialog();
    ~OptionsDialog() override;

    template <typename T>
    T* Control(const char* name) const {
        return findChild<T*>(name);
    }
    QSlider* Slider(const char* name) const { return Control<QSlider>(name); }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(name); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* Create(const assets::layout::ControlLayout& c, QWidget* container);
};

QPointer<OptionsDialog> openDialog;

OptionsDialog& Dialog() {
    return *openDialog;
}

OptionsDialog::OptionsDialog() {
    using namespace assets::layout;
    const WindowLayout& layout = Window("frmOptions");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Text(layout.title));
    setFixedSize(layout.PixelWidth(), layout.PixelHeight());
    setFont(assets::DialogFont(8.25));
    std::map<std::string_view, QWidget*> containers = {{"frmOptions", this}};
    for (const ControlLayout& c : Controls()) {
        if (c.window != "frmOptions") continue;
        QWidget* control = Create(c, containers.at(c.container));
        control->setObjectName(Text(c.name));
        control->setGeometry(c.PixelLeft(), c.PixelTop(), c.PixelWidth(), c.PixelHeight());
        if (auto tip = kToolTips.find(c.name); tip != kToolTips.end())
            control->setToolTip(tip->second);
        containers[c.name] = control;
    }
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(Control<QWidget>(kTabOrder[i - 1]), Control<QWidget>(kTabOrder[i]));
    connect(Control<QPushButton>("cmdOK"), &QPushButton::clicked, this, frmOptions_cmdOK_Click);
    connect(Control<QPushButton>("cmdCancel"), &QPushButton::clicked, this,
            frmOptions_cmdCancel_Click);
    connect(Control<QPushButton>("Command1"), &QPushButton::clicked, this,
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
            auto* frame = new QGroupBox(Text(c.caption), container);
            frame->setFont(assets::DialogFont(8.25, true));
            return frame;
        }
        case Kind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, container);
            for (const SliderRange& range : kSliders) {
                if (c.name != range.name) continue;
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
            check->setChecked(c.name != "Check1");  // fatigue starts off, every rule on
            return check;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(container);
            combo->setFont(font());
            combo->setEditable(true);
            if (c.name == "Combo3") {
                for (const sound::Theme& theme : sound::Themes())
                    combo->addItem(Text(theme.musicName));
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
            bool bold = c.name == "Label3" || c.name == "Label8";
            auto* label = new QLabel(Text(c.caption), container);
            label->setFont(assets::DialogFont(c.pointSize, bold));
            label->setWordWrap(c.name == "Label9");
            if (c.name == "Label8") label->setAlignment(Qt::AlignCenter);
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
        (focused ? focused : Control<QPushButton>("Command1"))->click();
    } else if (event->key() == Qt::Key_Escape) {
        Control<QPushButton>("cmdCancel")->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

// The close box discards the dialog like Cancel, but leaves the focus be.
void OptionsDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    platform::UnloadWindow("frmOptions");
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
    dialog.Control<QLineEdit>("Text1")->setText(QString::number(form.NumBalls));
    QCheckBox* soundBox = dialog.Check("Check4");
    if (!sound::SoundAvailable) soundBox->setEnabled(false);
    soundBox->setChecked(!sound::NoSound);
    dialog.Control<QComboBox>("Combo3")->setEditText(QString::fromStdString(sound::MusicName));
    for (int height = engine::kLowestSetting; height <= engine::kHighestTossHeight; ++height)
        if (form.OptionHeight == static_cast<float>(height))
            dialog.Slider("Slider1")->setValue(height);
    dialog.Slider("Slider3")->setValue(SpeedSetting(form.SleepSpeed));
    dialog.Check("Check1")->setChecked(form.Fatigue);
    dialog.Check("Check6")->setChecked(form.ArmsEnabled);
    dialog.Check("Check3")->setChecked(form.VerticalThrows);
    dialog.Check("Check5")->setChecked(form.EmptyTosses);
    dialog.Check("Check2")->setChecked(form.HoldingLimit);
    // The limit can be switched on only while no hand can be holding two balls.
    dialog.Check("Check2")->setEnabled(form.NumBalls <= 2 || form.HoldingLimit);
    dialog.Control<QPushButton>("cmdOK")->setFocus();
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
    platform::ShowWindow("frmOptions", true);
}

void frmOptions_cmdOK_Click() {
    engine::StageWindow& form = engine::Form1();
    OptionsDialog& dialog = Dialog();
    form.Fatigue = dialog.Check("Check1")->isChecked();
    form.EmptyTosses = dialog.Check("Check5")->isChecked();
    form.VerticalThrows = dialog.Check("Check3")->isChecked();
    form.HoldingLimit = dialog.Check("Check2")->isChecked();
    form.ArmsEnabled = dialog.Check("Check6")->isChecked();
    int speed = dialog.Slider("Slider3")->value();
    int height = dialog.Slider("Slider1")->value();
    int rate = dialog.Slider("Slider2")->value();
    form.SleepSpeed = engine::SpeedSleepSpeed(speed);
    engine::ThrowSpeeds throws = engine::TossHeightSpeeds(height);
    form.InitXDelta = throws.xDelta;
    form.InitYDelta = throws.yDelta;
    form.Limbo = engine::FatigueRateLimbo(rate);
    form.OptionHeight = static_cast<float>(height);
    form.OptionSpeed = static_cast<float>(speed);
    // The music as the sound stood before this OK; then the sound switch.
    if (!sound::NoSound) ApplyMusic(dialog.Control<QComboBox>("Combo3")->currentText());
    if (dialog.Check("Check4")->isChecked()) {
        sound::PlayLooping(sound::MusicBuffer);
        sound::NoSound = false;
    } else {
        sound::StopSound(sound::MusicBuffer);
        sound::NoSound = true;
    }
    platform::UnloadWindow("frmOptions");
    platform::FocusWindow("Form1");
}

void frmOptions_cmdCancel_Click() {
    platform::UnloadWindow("frmOptions");
    platform::FocusWindow("Form1");
}

void frmOptions_Command1_Click() {
    OptionsDialog& dialog = Dialog();
    dialog.Slider("Slider1")->setValue(engine::kHighestTossHeight);
    dialog.Slider("Slider2")->setValue(engine::kLowestSetting);
    dialog.Check("Check1")->setChecked(false);
    dialog.Slider("Slider3")->setValue(5);
    if (dialog.Check("Check4")->isEnabled()) dialog.Check("Check4")->setChecked(true);
    dialog.Check("Check3")->setChecked(true);
    dialog.Check("Check2")->setChecked(false);
    dialog.Check("Check5")->setChecked(true);
    dialog.Check("Check6")->setChecked(true);
}

void DefineOptionsDialog() {
    platform::qt::DefineWindow("frmOptions",
                               {.create = CreateOptionsDialog, .load = FillFromState});
}

}  // namespace screens
