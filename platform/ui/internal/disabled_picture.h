// The look of a picture on a disabled control: its shades moved towards the style's disabled text
// colour, so that it greys as the control's text does. Internal header of platform/ui.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPalette>

namespace ui {

// Black becomes the palette's disabled text colour, white stays white, transparency is kept.
QImage disabledPicture(const QImage& picture, const QPalette& palette);
// An icon of a file whose disabled look is disabledPicture of its picture.
QIcon iconWithDisabledLook(const QString& file, const QPalette& palette);

}  // namespace ui
