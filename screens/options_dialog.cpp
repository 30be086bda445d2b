/*
 * Builds the options dialog from the layout table, one widget per control of frmOptions, and finds
 * its controls again by object name. The window definition creates it with the default options
 * shown, and its load fills the controls from the engine state. OK reads the controls back into
 * settings and applies them with the music choice. Cancel and the close box discard everything,
 * and Defaults resets only the controls. openDialog points at the dialog while it exists, and
 * Dialog() dereferences it, so each helper below needs the dialog to be open.
 */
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

#include <map>

#include "assets/fonts.h"
#include "assets/layout.h"
#include "engine/names.h"
#include "engine/option_settings.h"
#include "engine/option_values.h"
#include "engine/performance.h"
#include "platform/qt/window_definitions.h"
#include "platform/window.h"
#include "sound/music_choice.h"
#include "sound/themes.h"

namespace screens {
namespace {

// The range a slider gets when it is created; a slider with no entry keeps QSlider's default range
// of 0 to 99.
struct SliderRange {
    names::Control slider;
    int minimum, maximum;
};
// Create matches these entries by name, so their order has no effect.
constexpr SliderRange kSliders[] = {
    {names::options::Slider1, engine::kLowestSetting, engine::kHighestTossHeight},   // toss height
    {names::options::Slider3, engine::kLowestSetting, engine::kFastestSpeed},        // speed
    {names::options::Slider2, engine::kLowestSetting, engine::kFastestFatigueRate},  // fatigue rate
};

// Keyed by control name; a control with no entry gets no tool tip.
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

// A top-level widget whose children are built from the layout and found again by name; it also
// handles Enter, Esc and the close box itself.
class OptionsDialog : public QWidget {
  public:
    OptionsDialog();
    ~OptionsDialog() override;

    template <typename T>
    T* Control(names::Control control) const {
        // findChild searches recursively, so controls placed inside frames are found too; a name
        // paired with the wrong type gives null.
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

// QPointer becomes null by itself when the dialog is destroyed, and the destructor also clears it.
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
        // The line sits halfway down the caption: with a font 13 pixels high it is drawn at 1 + 6
        // = 7 pixels from the top.
        int line = kCaptionTop + metrics.height() / 2;
        // An etched line, as the window system draws a frame.
        qDrawShadeRect(&painter, rect().adjusted(0, line, 0, 0), palette(), true, 1);
        // The caption's box is the text's width plus 2 pixels on each side, 6 pixels in from the
        // left.
        QRect caption(kCaptionLeft, kCaptionTop,
                      metrics.horizontalAdvance(title()) + 2 * kCaptionPad, metrics.height());
        // Filling the box with the window colour blanks the etched line behind the caption, so the
        // text is not struck through.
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
    // With no run of four spaces the caption stays on one line; otherwise "A    B" becomes "A" and
    // "B" on two lines, the spaces trimmed.
    QString shown = run < 0 ? caption : caption.left(run) + "\n" + caption.mid(run).trimmed();
    auto* label = new QLabel(shown, container);
    QStringList lines = shown.split('\n');
    label->setFont(FittedFont(
        c.pointSize, [](double points) { return assets::DialogFont(points); },
        [&](const QFontMetrics& m) {
            for (const QString& line : lines)
                if (m.horizontalAdvance(line) > c.PixelWidth()) return false;
            // A font passes only if every line fits the label's width and all lines together fit
            // its height: two lines at a spacing of 14 pixels need 28.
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
    // Needs an open dialog: the pointer is null once the dialog is destroyed.
    return *openDialog;
}

OptionsDialog::OptionsDialog() {
    using namespace assets::layout;
    StyleFixedDialog(this, names::frmOptions);
    // The dialog's font is set before any control is built, because Create copies font() into most
    // controls.
    setFont(assets::DialogFont(8.25));
    // Maps control names to their widgets, starting with the window itself. A control's container
    // must come before it in Controls(), or containers.at throws std::out_of_range.
    std::map<std::string_view, QWidget*> containers = {{names::frmOptions, this}};
    for (const ControlLayout& c : Controls()) {
        if (c.window != names::frmOptions) continue;
        QWidget* control = Create(c, containers.at(c.container));
        // Control<T> finds the widget by this object name; the geometry is relative to the
        // container widget.
        control->setObjectName(Text(c.name));
        control->setGeometry(c.PixelLeft(), c.PixelTop(), c.PixelWidth(), c.PixelHeight());
        if (auto tip = kToolTips.find(c.name); tip != kToolTips.end())
            control->setToolTip(tip->second);
        // Every control is recorded, not only frames, so any of them can serve as another
        // control's container.
        containers[c.name] = control;
    }
    // Chains each entry to the next: cmdOK to Slider1, Slider1 to Slider3, and on, making 12 links
    // for 13 entries.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(Control<QWidget>(kTabOrder[i - 1]), Control<QWidget>(kTabOrder[i]));
    // The dialog is the connections' context, so they are dropped when it is destroyed.
    connect(Control<QPushButton>(names::options::cmdOK), &QPushButton::clicked, this,
            frmOptions_cmdOK_Click);
    connect(Control<QPushButton>(names::options::cmdCancel), &QPushButton::clicked, this,
            frmOptions_cmdCancel_Click);
    connect(Control<QPushButton>(names::options::Command1), &QPushButton::clicked, this,
            frmOptions_Command1_Click);
    // Set last, once every control exists and is connected.
    openDialog = this;
}

OptionsDialog::~OptionsDialog() {
    // Cleared only when it still points here, so an older dialog's destruction leaves a newer one
    // reachable.
    if (openDialog == this) openDialog = nullptr;
}

QWidget* OptionsDialog::Create(const assets::layout::ControlLayout& c, QWidget* container) {
    using assets::layout::Kind;
    // One widget per layout kind; the picture kinds fall out of the switch and become a plain
    // panel.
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
            }
            // A tick and a page step of one setting each, so a click on the groove moves the
            // slider by one.
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(1);
            slider->setPageStep(1);
            slider->setFont(font());
            return slider;
        }
        case Kind::CheckBox: {
            auto* check = new QCheckBox(Text(c.caption), container);
            check->setFont(font());
            return check;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(container);
            combo->setFont(font());
            // Editable so the music box takes a typed name; the other combo boxes are editable too
            // but disabled.
            combo->setEditable(true);
            if (c.name == names::options::Combo3.name) {
                for (const sound::Theme& theme : sound::Themes())
                    combo->addItem(Text(theme.musicName));
                KeepTypedText(combo);
            } else {
                combo->addItem("Standard Set");  // shown only: they cannot be changed here
                combo->setEnabled(false);
            }
            // The caption is set after the items, so it replaces the first item that addItem put
            // in the edit field.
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
            // Label9 is the holding-limit note, sized by CreateNote instead of the layout's point
            // size.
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
        // If the focus sits on a slider or a check box, Enter presses "Defaults"; click() runs the
        // connected handler at once.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused ? focused : Control<QPushButton>(names::options::Command1))->click();
    } else if (event->key() == Qt::Key_Escape) {
        Control<QPushButton>(names::options::cmdCancel)->click();
    } else {
        // Any other key goes to the base class, which passes it on to the parent.
        QWidget::keyPressEvent(event);
    }
}

// The close box discards the dialog like Cancel, but leaves the focus be.
void OptionsDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window itself; UnloadWindow discards it, but
    // unlike Cancel it gives Form1 no focus.
    event->ignore();
    platform::UnloadWindow(names::frmOptions);
}

// The settings as the dialog's controls show them.
engine::OptionSettings ShownSettings() {
    // Check4 is read even when it is disabled, so the sound setting is whatever the load or
    // Defaults left there.
    OptionsDialog& dialog = Dialog();
    engine::OptionSettings settings;
    settings.tossHeight = dialog.Slider(names::options::Slider1)->value();
    settings.speed = dialog.Slider(names::options::Slider3)->value();
    settings.fatigueRate = dialog.Slider(names::options::Slider2)->value();
    settings.fatigue = dialog.Check(names::options::Check1)->isChecked();
    settings.sound = dialog.Check(names::options::Check4)->isChecked();
    settings.verticalThrows = dialog.Check(names::options::Check3)->isChecked();
    settings.holdingLimit = dialog.Check(names::options::Check2)->isChecked();
    settings.emptyTosses = dialog.Check(names::options::Check5)->isChecked();
    settings.movingArms = dialog.Check(names::options::Check6)->isChecked();
    return settings;
}

// Shows the settings in the dialog's controls; a slider holds a value outside its
// range at its nearest end.
void ShowSettings(const engine::OptionSettings& settings) {
    OptionsDialog& dialog = Dialog();
    dialog.Slider(names::options::Slider1)->setValue(settings.tossHeight);
    dialog.Slider(names::options::Slider3)->setValue(settings.speed);
    dialog.Slider(names::options::Slider2)->setValue(settings.fatigueRate);
    dialog.Check(names::options::Check1)->setChecked(settings.fatigue);
    dialog.Check(names::options::Check4)->setChecked(settings.sound);
    dialog.Check(names::options::Check3)->setChecked(settings.verticalThrows);
    dialog.Check(names::options::Check2)->setChecked(settings.holdingLimit);
    dialog.Check(names::options::Check5)->setChecked(settings.emptyTosses);
    dialog.Check(names::options::Check6)->setChecked(settings.movingArms);
}

// The dialog's load: fills the controls from the state.
void FillFromState() {
    // The load runs on each fresh dialog; Text1 is disabled, so the ball count is shown but cannot
    // be edited.
    const engine::StageWindow& form = engine::Form1();
    OptionsDialog& dialog = Dialog();
    dialog.Control<QLineEdit>(names::options::Text1)->setText(QString::number(form.NumBalls));
    // Check4 is disabled when no sound is available, and Defaults later reads that as the sound
    // switch being fixed.
    if (!sound::SoundAvailable) dialog.Check(names::options::Check4)->setEnabled(false);
    dialog.Control<QComboBox>(names::options::Combo3)
        ->setEditText(QString::fromStdString(sound::MusicName));
    // The state's settings replace the defaults that creation showed, with sound on unless it is
    // switched off.
    ShowSettings(engine::OptionsFromState(form, !sound::NoSound));
    dialog.Check(names::options::Check2)->setEnabled(engine::HoldingLimitSwitchable(form));
    // Focus goes to cmdOK last, after every control is filled.
    dialog.Control<QPushButton>(names::options::cmdOK)->setFocus();
}

QWidget* CreateOptionsDialog() {
    auto* dialog = new OptionsDialog();
    // The defaults are what the controls hold until the load handler fills them from the state.
    ShowSettings(engine::kDefaultOptions);
    return dialog;
}

}  // namespace

void OpenOptionsDialog() {
    // Modal: returns when the dialog closes, while the yields inside keep delivering events and
    // timer ticks.
    platform::ShowWindow(names::frmOptions, true);
}

void frmOptions_cmdOK_Click() {
    // Settings and music name are both read before the unload, which discards the dialog and
    // leaves Dialog() with nothing to point at.
    engine::OptionSettings settings = ShownSettings();
    engine::ApplyOptions(engine::Form1(), settings);
    sound::ApplyMusicChoice(
        Dialog().Control<QComboBox>(names::options::Combo3)->currentText().toStdString(),
        settings.sound);
    // The dialog is discarded only after the options and music have been applied, and the focus
    // goes back to Form1 last.
    platform::UnloadWindow(names::frmOptions);
    platform::FocusWindow(names::Form1);
}

void frmOptions_cmdCancel_Click() {
    platform::UnloadWindow(names::frmOptions);
    platform::FocusWindow(names::Form1);
}

void frmOptions_Command1_Click() {
    // The enabled state the load set from SoundAvailable tells DefaultsOver whether the sound
    // switch may change.
    bool soundSwitchable = Dialog().Check(names::options::Check4)->isEnabled();
    // Only the controls change; the state is written only by OK.
    ShowSettings(engine::DefaultsOver(ShownSettings(), soundSwitchable));
}

void DefineOptionsDialog() {
    // Each load of the dialog builds it anew with the defaults and then fills it from the state.
    platform::qt::DefineWindow(names::frmOptions,
                               {.create = CreateOptionsDialog, .load = FillFromState});
}

}  // namespace screens
