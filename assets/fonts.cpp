/*
 * Loads DejaVu Sans, bold and regular, from fixed system paths on first use and builds the
 * controls' fonts from them. Each family is looked up once and kept in a function-local static; if
 * loading throws, that static stays unset and the next call tries again. Sizes come in points and
 * are set in pixels at 96 to the inch: 8.25 gives 11, 9.75 gives 13 and 12 gives 16.
 */
#include "assets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace assets {
namespace {

constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

QString Family(const char* file) {
    // Throws, naming the package to install, when the file can't be registered or registers no
    // family.
    int id = QFontDatabase::addApplicationFont(file);
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        throw std::runtime_error(std::string("Jonglara: cannot load the font ") + file +
                                 " (package fonts-dejavu-core)");
    }
    return families.front();
}

QString BoldFamily() {
    static const QString family = Family(kBoldFile);
    return family;
}

QString RegularFamily() {
    static const QString family = Family(kRegularFile);
    return family;
}

}  // namespace

QFont BoldLabelFont(double points) {
    QFont font(BoldFamily());
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    // DejaVu Sans sets wider than the labels' boxes were laid out for: set a little
    // narrower, "Freestyle Performance" fits its label at its size.
    font.setStretch(90);
    // Only the label font drops hinting and subpixel colour; DialogFont keeps Qt's defaults.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont DialogFont(double points, bool bold) {
    QFont font(bold ? BoldFamily() : RegularFamily());
    font.setBold(bold);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setStretch(90);
    return font;
}

}  // namespace assets
