#pragma once

#include "text/TextSurface.h"

namespace pelbry::colours {

// The fixed colours the question drawings use, 0x00BBGGRR.
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Grey = 0x808080;          // options not chosen, comments
constexpr Colour Mauve = 0x800080;         // the foot area after a comment
constexpr Colour Olive = 0x008080;         // the three-option note
constexpr Colour DarkBlue = 0x800000;      // the foot area's own text
constexpr Colour Red = 0x0000FF;           // a wrong response's button
constexpr Colour QuestionBack = 0xC0C0C0;  // a question being answered
constexpr Colour ReviewBack = 0x80FF80;    // a question under review
constexpr Colour RightBack = 0x00FF00;     // answered right
constexpr Colour ViewBack = 0xC0C0FF;      // a question viewed by number
constexpr Colour BrowserBack = 0xC0FFC0;   // the previous-question browser
constexpr Colour Highlight = 0xC0FFFF;     // a chosen or pressed control: light yellow
constexpr Colour ScreenGrey = 0xC0C0C0;    // the face of most screens
constexpr Colour Green = 0x008000;         // the frames of the exit dialog and the browser
constexpr Colour Yellow = 0x00FFFF;  // the results screen's "Well done", the stack screen's text
constexpr Colour ChoiceBack = 0x80FFFF;    // the item-choice screen: light yellow
constexpr Colour StackBack = 0xFF8080;     // the stack screen: light blue
constexpr Colour ChosenAnswer = 0x80FF80;  // the mock examination's chosen answer button
constexpr Colour Blue = 0xFF0000;          // the examination results' column headings

}  // namespace pelbry::colours
