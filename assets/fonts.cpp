#include "assets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace assets {
namespace {

constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

QString BoldFamily() {
    static const QString family = [] {
        int id = QFontDatabase::addApplicationFont(kBoldFile);
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            throw std::runtime_error(std::string("Jonglara: cannot load the font ") + kBoldFile +
                                     " (package fonts-dejavu-core)");
        }
        return families.front();
    }();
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
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace assets
