#pragma once

namespace pelbry::screen {

// The trainer's screens by the names they are registered and called under.
inline constexpr char Hello[] = "frmHello2";       // title screen, start-up
inline constexpr char Selection[] = "frmSel2";     // selection screen
inline constexpr char Settings[] = "frmSettings";  // settings screen
inline constexpr char Foreword[] = "frmForeword";  // foreword
inline constexpr char Study[] = "frmStudy";        // study screen
inline constexpr char Exit[] = "frmExit3";         // exit dialog
inline constexpr char Question[] = "frmQu";        // question screen
inline constexpr char Results[] = "frmResults";    // results screen
inline constexpr char PrevQu[] = "frmPrevQu";      // previous-question browser
inline constexpr char Inside[] = "frmInside";      // stack diagnostic screen
inline constexpr char InsItmCh[] = "frmInsItmCh";  // item-choice diagnostic screen
inline constexpr char InsSel3[] = "frmInsSel3";    // selection diagnostic screen
inline constexpr char Exam[] = "frmexam";          // mock examination
inline constexpr char Progress[] = "frmProgress";  // the answer history's progress screen
inline constexpr char ExamReview[] = "frmExamReview";  // a kept examination reviewed
inline constexpr char Find[] = "frmFind";          // the search of the bank

// The order in which the end of the program closes the screens (any screen
// not named here goes after them).
inline constexpr const char* CloseOrder[] = {
    Hello, Selection, Question, Inside, InsItmCh, InsSel3, PrevQu, Study, Results, Foreword, Exit};

}  // namespace pelbry::screen
