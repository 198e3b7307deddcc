#include "text/DrawShadowFrame.h"

#include <array>

#include "state/HeadingColour.h"

namespace pelbry {

namespace {

using Shades = std::array<Colour, 3>;

Shades ShadesOf(int style) {
    switch (style) {
        case 1:
            return {0x800000, 0xC00000, 0x808080};
        case 2:
            return {0x008000, 0x00C000, 0x00C000};
        case 3:
            return {0x004000, 0x008000, 0x00C000};
        case 4:
            return {0x800000, 0xFF0000, 0xFF8080};
        default:
            return {0x000000, 0x000000, 0x000000};
    }
}

}  // namespace

void DrawShadowFrame(TextSurface& target, const TrainerState& state, int left, int top, int width,
                     int height, int style) {
    const Colour heading = HeadingColour(state);
    const int x1 = left - 15, y1 = top - 15;
    const int x2 = left + width + 15, y2 = top + height + 15;
    target.drawLine(x1, y1, x2, y1, heading);
    target.drawLine(x1, y1, x1, y2, heading);
    target.drawLine(x1, y2, x2, y2, heading);
    target.drawLine(x2, y1, x2, y2, heading);

    const Shades shades = ShadesOf(style);
    for (int k = 0; k < 3; ++k) {
        const int offset = 10 * k;  // strokes 5, 15, 25 twips along; 35, 45, 55 out
        const int along = 5 + offset, out = 35 + offset;
        target.drawLine(left + along, top + height + out, left + along + width + 30,
                        top + height + out, shades[static_cast<std::size_t>(k)]);
        target.drawLine(left + width + out, top + along, left + width + out,
                        top + along + height + 30, shades[static_cast<std::size_t>(k)]);
    }
}

}  // namespace pelbry
