#include "screens/window_style.h"

#include "assets/layout.h"

namespace screens {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FittedFont(double points, const std::function<QFont(double)>& make,
                 const std::function<bool(const QFontMetrics&)>& fits) {
    constexpr double kStep = 0.25, kSmallest = 6;
    QFont font = make(points);
    while (!fits(QFontMetrics(font)) && points > kSmallest) {
        points -= kStep;
        font = make(points);
    }
    return font;
}

void StyleFixedDialog(QWidget* window, std::string_view name, FrameRole role) {
    const assets::layout::WindowLayout& layout = assets::layout::Window(name);
    // A main window is an ordinary one: the task bar and the window switcher list
    // it. A dialog is kept over the game's other windows and listed nowhere.
    Qt::WindowFlags kind = role == FrameRole::MainWindow ? Qt::Window : Qt::Dialog;
    window->setWindowFlags(kind | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(Text(layout.title));
    window->setFixedSize(layout.PixelWidth(), layout.PixelHeight());
}

}  // namespace screens
