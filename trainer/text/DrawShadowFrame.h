#pragma once

#include "state/TrainerState.h"
#include "text/TextSurface.h"

namespace pelbry {

// The framed look of every screen heading: a rectangle 15 twips outside the
// area (left, top, width, height, in twips) in the heading colour
// ColourTable(ColourLevel), and three shadow strokes below and to the right
// whose shades depend on style 1 to 4 (any other style: black shadows).
// Draws on any surface: a form's own drawing, a picture area, a recording.
void DrawShadowFrame(TextSurface& target, const TrainerState& state, int left, int top, int width,
                     int height, int style);

}  // namespace pelbry
