#pragma once

namespace dovetone {

// The window was designed in "MS Sans Serif" 8 pt. Maps that face to a
// metric-compatible one that is installed and makes it the application font,
// so pages laid out for it keep their proportions.
void UseCalculatorFont();

}  // namespace dovetone
