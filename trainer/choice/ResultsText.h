#pragma once

#include <optional>

#include "choice/SavedCurrentSlot.h"
#include "state/TrainerState.h"
#include "text/TextSurface.h"

namespace pelbry {

// The percentage and comment that end a results line: the percentage in the
// heading colour and, for 60 % and more, a word in small navy type. On a
// total line 100 % reads "Full marks" (or "OK so far" for a stored run).
void PercentAndComment(const TrainerState& state, TextSurface& out, int right, int asked,
                       bool totalLine);

// Raises ColourLevel (9 is followed by 2) when a finished first pass or repeat
// pass had 90 % or more right first time, except in an exercise of missed
// questions. Returns true when it did.
bool AdvanceColourLevel(TrainerState& state);

// The buttons of the results screen that are enabled; Exit and Start new
// exercise always are.
struct ResultsButtons {
    bool continueRun = false;
    bool repeat = false;
    bool review = false;
    bool operator==(const ResultsButtons&) const = default;
};
ResultsButtons EnabledResultsButtons(const TrainerState& state);

// How the results screen came to be shown: by an exercise (its end, a
// return from start-up to an unfinished one), or by "Score so far" on the
// selection screen, whose exercise has been cleared on the way there.
enum class ResultsOpening { Exercise, ScoreSoFar };
// The results buttons enabled for the way the screen was opened.
ResultsButtons ResultsButtonsFor(ResultsOpening opening, const TrainerState& state);

// What loading the results screen decided besides its text.
struct ResultsLoad {
    ResultsButtons buttons;
    bool smiley = false;    // a perfect first pass
    bool wellDone = false;  // ... of 30 questions: the blinking panel and its sound
};

// Loading the results screen: writes the results text onto picResults
// (section lines, the closing block, the cumulative score), advances the
// colour level, and after a repeat pass puts the saved slot 60 back.
ResultsLoad LoadResults(TrainerState& state, TextSurface& picResults,
                        const std::optional<SavedCurrentSlot>& saved);

// What the results screen's buttons do to the state before the question
// screen is loaded afresh.
// Repeat: a repeat pass with the inside features off; slot 60 is kept aside
// until the results of the pass put it back.
SavedCurrentSlot StartRepeatPass(TrainerState& state);
// Review: the review of the exercise.
void StartReview(TrainerState& state);
// Continue: the unfinished exercise goes on (the question screen loads in
// Mode 11).
void ContinueExercise(TrainerState& state);

}  // namespace pelbry
