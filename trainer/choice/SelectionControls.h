#pragma once

#include <QString>
#include <optional>

#include "choice/StartExercise.h"
#include "state/RangeArray.h"
#include "state/TrainerState.h"

namespace pelbry {

// The selection screen's controls as plain data. The screen's widgets only
// mirror this record: every event goes through the handlers below, which
// keep the boxes and TrainerState in step, so the rules can be tested
// without a window. Setting a box from a handler runs that box's handler
// exactly as a user's click does, and only when its value changes.
struct SelectionControls {
    RangeArray<bool, 1, 10> sectionTicked{};  // chkSS1 .. chkSS10
    RangeArray<bool, 1, 9> sectionShown{};    // chkSS1 .. chkSS9; "All the Syllabus" always shows
    bool sectionsEnabled = true;
    int countOption = 1;  // opt1 .. opt6: 5 .. 30 questions
    bool countEnabled = true;
    bool firstQEnabled = false;
    bool viewCaption = false;  // " View question   " in view mode
    bool numOrdShown = false, numOrdTicked = false;
    bool seeIntoShown = false, seeIntoTicked = false;
    bool firstItemShown = false;
    QString firstItemText;
    bool viewShown = false;
    QString viewText;
    RangeArray<QString, 1, 3> messages{};  // lblMesL1 .. lblMesL3
    int messageSize = 10;                  // points
    // Which box should take the keyboard focus after the last handler, if any.
    enum class Focus { None, FirstItem, View } focus = Focus::None;
};

// The questions an option stands for: 1 -> 5, ..., 6 -> 30.
int16 CountOf(int option);

// The screen's load handler for its controls: restores the stored ticks and
// count, then enters view mode (Mode 22) or the normal mode 21.
void LoadSelection(SelectionControls& c, TrainerState& state);

// SylSecChosen from the ticks; shows or hides the inside-mode boxes.
void ReadSectionChoice(SelectionControls& c, TrainerState& state);

void SetSectionBox(SelectionControls& c, TrainerState& state, int box, bool ticked);
void SelectCount(SelectionControls& c, int option);
void SetNumericalOrder(SelectionControls& c, TrainerState& state, bool ticked);
void SetSeeInto(SelectionControls& c, TrainerState& state, bool ticked);

// Which box a key went into.
enum class NumberBox { FirstItem, View };
// The key filter of a number box, run for every typed character. The
// character stays in the box either way; returns true when the computer
// should beep (the message lines then say why).
// In the view box the editing keys (Backspace, Enter) are no characters to
// refuse: they pass silently.
bool FilterNumberKey(SelectionControls& c, TrainerState& state, NumberBox box, QChar key);
// The view box after the user edited it: its text kept, and the digit
// counter brought down to the digits still in it when some were deleted, so
// that a corrected number can be typed in full.
void ViewBoxEdited(SelectionControls& c, TrainerState& state, const QString& text);

// First question in view mode: the question number to view, or nothing when
// the message lines now tell what is wrong (the focus goes back to the box).
std::optional<int16> CheckViewNumber(SelectionControls& c, TrainerState& state);

// First question outside view mode: StartExercise from the boxes. False when
// it was refused; the message lines then say why.
bool StartFromSelection(SelectionControls& c, TrainerState& state);

// Tidies the screen before the settings open: the inside-mode and view
// controls go, InsideMode is 0.
void TidyForSettings(SelectionControls& c, TrainerState& state);

// Hides "Questions to test the program", "See into the selection process",
// "Questions in numerical order" and the first-question-number box.
void HideInsideControls(SelectionControls& c);

// The inside-mode switch of the settings makes the hidden controls visible.
void ShowInsideControls(SelectionControls& c);

// The screen's part of EnterSelection: the number box emptied, numerical
// order off with 5 questions, the inside-mode controls hidden.
void PrepareNewExercise(SelectionControls& c, TrainerState& state);

// After the settings' reset: no section ticked, 5 questions, and the news.
void ShowReset(SelectionControls& c, TrainerState& state);

}  // namespace pelbry
