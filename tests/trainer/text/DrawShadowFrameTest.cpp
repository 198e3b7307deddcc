#include <gtest/gtest.h>

#include "text/DrawShadowFrame.h"
#include "text/RecordingSurface.h"

using namespace pelbry;

namespace {

constexpr Colour kHeading = 0x123456;

struct FrameCase {
    const char* name;
    int style;
    Colour shade1, shade2, shade3;
};

constexpr FrameCase kFrames[] = {
    {"Style1Blues", 1, 0x800000, 0xC00000, 0x808080},
    {"Style2Greens", 2, 0x008000, 0x00C000, 0x00C000},
    {"Style3DarkGreens", 3, 0x004000, 0x008000, 0x00C000},
    {"Style4LightBlues", 4, 0x800000, 0xFF0000, 0xFF8080},
    {"Style0Black", 0, 0x000000, 0x000000, 0x000000},
    {"Style5Black", 5, 0x000000, 0x000000, 0x000000},
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

RecordedDrawing Line(int x1, int y1, int x2, int y2, Colour colour) {
    return {RecordedDrawing::Kind::Line, x1, y1, x2, y2, colour, 0, 0};
}

class ShadowFrame : public testing::TestWithParam<FrameCase> {};

// The title screen's band: 200, 1480, 7780 x 920.
TEST_P(ShadowFrame, DrawsTheRectangleInTheHeadingColourAndThreeShadowStrokes) {
    const FrameCase& c = GetParam();
    TrainerState state;
    state.ColourLevel = 4;
    state.ColourTable(4) = kHeading;
    RecordingSurface surface;
    DrawShadowFrame(surface, state, 200, 1480, 7780, 920, c.style);

    const std::vector<RecordedDrawing> expected = {
        Line(185, 1465, 7995, 1465, kHeading),   // top
        Line(185, 1465, 185, 2415, kHeading),    // left
        Line(185, 2415, 7995, 2415, kHeading),   // bottom
        Line(7995, 1465, 7995, 2415, kHeading),  // right
        Line(205, 2435, 8015, 2435, c.shade1),  Line(8015, 1485, 8015, 2435, c.shade1),
        Line(215, 2445, 8025, 2445, c.shade2),  Line(8025, 1495, 8025, 2445, c.shade2),
        Line(225, 2455, 8035, 2455, c.shade3),  Line(8035, 1505, 8035, 2455, c.shade3),
    };
    EXPECT_EQ(surface.drawings(), expected);
}

INSTANTIATE_TEST_SUITE_P(Headings, ShadowFrame, testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
