#pragma once

#include <optional>

#include "data/QuestionRecord.h"
#include "state/Random.h"
#include "text/TextSurface.h"

namespace pelbry {

// The digits of a layout code:
//   units: 1 plain, 2 options other than the last closed with a full stop too
//          (the stem asks a question or ends with a final line), 3 options
//          kept in file order, 4 both of 2 and 3;
//   tens: 0 stem alone, 1 landscape figure above a 4-line stem, 2 portrait
//         figure left of 11 narrow lines;
//   hundreds: 1 for a three-option question.
constexpr int LayoutUnits(int code) {
    return code % 10;
}
constexpr int LayoutTens(int code) {
    return code / 10 % 10;
}
constexpr bool IsThreeOption(int code) {
    return code >= 100;
}
constexpr bool KeepsFileOrder(int code) {
    return LayoutUnits(code) >= 3;
}
constexpr bool CompletesEveryOption(int code) {
    return LayoutUnits(code) == 2 || LayoutUnits(code) == 4;
}

// Whether a question's options are always shown in file order: by its flag,
// or because they are amounts or name themselves by letter.
bool KeepsOptionOrder(const QuestionRecord& q);

// The layout code of a question as read from the bank. figure is the size of
// its picture, nothing when it has none or it cannot be loaded (a missing
// picture is laid out as a landscape one). A picture that could stand either
// way takes one random draw.
int16 ComputeLayoutCode(const QuestionRecord& question, std::optional<PictureSize> figure,
                        Random& random);

}  // namespace pelbry
