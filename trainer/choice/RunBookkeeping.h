#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "choice/ItemChoice.h"
#include "choice/ScheduleRepeat.h"
#include "data/QuestionBank.h"
#include "state/Random.h"
#include "state/TrainerState.h"

namespace pelbry {

// The bookkeeping of a run on the question screen: what a run's start, each
// Next, the end of a pass and the review do to the state. The screen draws;
// these decide.

// The question of stack place 31 to 60 as a list entry, as it was shown.
ListEntry EntryOfSlot(const TrainerState& state, int slot);

// The state part of loading the question screen: a continued first pass
// (Mode 11) becomes Mode 1; a first pass or repeat pass starts its count at
// question 1, a repeat pass takes its list and the first entry's right
// position, a review puts back the right position of the last question.
// The first question of a new exercise is FirstQuestion's.
void LoadRunState(TrainerState& state);

// After a response (0 to 3 = a to d) to the current question has been
// counted in Tries: the first one, when wrong, is kept in FirstPick(60) for
// the browser and the review to mark; a right first one clears it.
void KeepFirstPick(TrainerState& state, int response, bool right);

// Questions in the current pass: TotQuEx in a first pass, RepeatCount in a
// repeat pass.
int RunLength(const TrainerState& state);

// True when the right answer just given ends the pass: the last question of
// the run or, in numerical order, of the section's file.
bool RunEndsHere(const TrainerState& state);

// What the right answer to the current question leads to, decided before
// anything is drawn: the tick's tooltip (empty without ShowDetails), whether
// progress comments are written (right first time, outside inside mode),
// and whether the pass ends here (then Next is hidden rather than disabled
// in numerical order).
struct RightAnswer {
    QString tickTip;
    bool comments = false;
    bool endsRun = false;
    bool hideNext = false;
};
RightAnswer JudgeRightAnswer(const TrainerState& state);

// After the score column has risen: the end of the pass (FinishRun), or,
// after more than one try outside numerical order, a repeat scheduled. Returns
// what ScheduleRepeat did when it ran.
std::optional<ScheduleOutcome> CompleteRightAnswer(TrainerState& state, Random& random,
                                                   bool withSteps = false);

// Records the outcome of the current question in the counters and, when it
// was not right first time, in WrongList. Returns the new text of the
// question screen's red status line when the outcome changes it.
std::optional<QString> RecordOutcome(TrainerState& state);

// Per-section counts: asked only in a first pass, right first time always.
void CountInSection(TrainerState& state, int section, int tries);

// Moves every stack place down by one (slot 60 becomes 59, 100 falls
// vacant), with the question data of places 31 to 60 and the
// classifications of places 51 to 60.
void ShiftStack(TrainerState& state);

// What Next did beyond the counters.
struct NextQuestionOutcome {
    std::optional<QString> repeatLabel;  // from RecordOutcome
    std::vector<ItemChoiceStep> choice;  // item choice's steps, when asked for
    bool chosen = false;                 // a new question was found (first pass)
    int reviewSlot = 0;                  // the slot to show in a review
    bool reviewFinished = false;         // the review reached its last question
};

// The state part of Next: the score-column tops, the outcome, the section
// counts, the question count, and then by mode: a first pass shifts the
// stack and, when nothing is scheduled, finds the next section and question;
// a repeat pass takes its next entry; a review moves to the next slot.
NextQuestionOutcome NextQuestion(TrainerState& state, const QuestionBank& bank, Random& random,
                                 bool withChoiceSteps = false);

// The end of a first pass or repeat pass, at the right answer to its last
// question: records it, turns the wrong list into the repeat list and moves
// Mode on (1 to 2, 3 to 4). A repeat pass keeps its own list in
// FinishedPassList first.
void FinishRun(TrainerState& state);

// The stack place of the review's current question: QstNmbr - TotQuEx + 60.
int ReviewSlot(const TrainerState& state);

// Back in a review: one question back, Mode 5 again. Returns the slot.
int ReviewBack(TrainerState& state);

// The group whose study text Study shows, by mode (after a repeat pass, of
// the pass's last question); 0 in other modes.
int StudyGroupKey(const TrainerState& state, int viewedGroupKey = 0);

// Puts the group list and classification of question itemN into slot 60.
void LoadGroupIntoSlot60(TrainerState& state, const QuestionBank& bank, int itemN);

}  // namespace pelbry
