#pragma once

#include <QRect>

#include "text/TextSurface.h"

namespace pelbry {

class ResponseButton;
class TextSurfaceWidget;
class TrainerScreen;

// The furniture the inside mode's diagnostic screens share: a text area
// "pic" in a fixed-pitch bold face, so that the columns of their accounts
// line up, over the given background; and the white "Continue" button.
TextSurfaceWidget* AddDiagnosticArea(TrainerScreen& screen, const QRect& place, Colour background,
                                     Colour text);
ResponseButton* AddContinueButton(TrainerScreen& screen, const QRect& place);

}  // namespace pelbry
