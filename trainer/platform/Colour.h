#pragma once

#include <QColor>
#include <optional>

#include "text/TextSurface.h"

class QWidget;

namespace pelbry {

// The trainer's colours are 0x00BBGGRR values; this is the one place that
// turns them into Qt's colours.
QColor ToQColor(Colour bgr);

// Paints a control's face (back) and its text (fore) in trainer colours;
// either may be left as it is. The face is filled, as a label or button face
// of a given colour should be.
void SetColours(QWidget* widget, std::optional<Colour> back, std::optional<Colour> fore = {});

}  // namespace pelbry
