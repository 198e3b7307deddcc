#pragma once

#include <QString>
#include <optional>

#include "state/TrainerState.h"

namespace pelbry {

// The previous-question browser's view of the exercise: which question it
// shows PrevOffset questions back, where it comes from by mode, and how far
// the user may page. The screen only draws what this says.

// The farthest the browser reaches back: place 31 is the lowest stack place
// that keeps a question's texts.
constexpr int16 kFarthestBack = 29;

struct BrowsedQuestion {
    int number = 0;                     // q: its number in the exercise
    std::optional<ListEntry> question;  // as it was shown; none when nothing is kept
    bool previous = true;               // the one just before the current question
    bool backEnabled = false;
    bool forwardEnabled = false;
};

// The question PrevOffset back from QstNmbr: stack place 60 - PrevOffset in
// a first pass, entry q of RepeatList in a repeat pass and of
// FinishedPassList once the repeat pass has finished.
BrowsedQuestion BrowseAt(const TrainerState& state);

// Opening the browser: the previous question, ExitOrigin 1.
void OpenBrowser(TrainerState& state);
// One question further back, or forward; nothing when the limit is reached.
// ExitOrigin follows: 1 for the previous question, 2 for an earlier one.
void BrowseBack(TrainerState& state);
void BrowseForward(TrainerState& state);

// What the question screen's red line says when the user returns to it.
QString ReturnedMessage(const TrainerState& state);
// The usual one of those; it belongs to the question returned to only.
inline const QString kReturnedMessage =
    QStringLiteral("You have now returned to the current question");

}  // namespace pelbry
