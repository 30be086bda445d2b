// The game's one sans font for the controls, the same family the pictures'
// lettering uses, loaded from its file so that it is the same everywhere.
#pragma once

#include <QFont>

namespace assets {

// A bold font of the given size in points (at 96 pixels to the inch, the size the
// windows are laid out for).
QFont BoldLabelFont(double points);

// The dialogs' regular (or bold) font of the given size in points.
QFont DialogFont(double points, bool bold = false);

}  // namespace assets
