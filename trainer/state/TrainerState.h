#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "state/RangeArray.h"

namespace pelbry {

using int16 = std::int16_t;
using int32 = std::int32_t;

constexpr int16 True = -1;  // the trainer's flags: -1 true, 0 false
constexpr int16 False = 0;

// One page of the foreword table.
struct ForewordPage {
    QString HdgFont;
    int16 HdgBold = 0;
    int16 HdgSize = 0;
    QString HdgText;
    QString BodyFont;
    int16 BodyBold = 0;
    int16 BodySize = 0;
    QString BodyText;
    bool operator==(const ForewordPage&) const = default;
};

// One question as it was shown: an entry of WrongList or RepeatList.
struct ListEntry {
    int16 ItemN = 0;
    int16 LayoutCode = 0;
    int16 FigureId = 0;
    int16 RightPos = 0;
    int16 GroupKey = 0;
    QString Stem;
    RangeArray<QString, 1, 4> Options;  // a to d as shown
    QString Comment;
    // Where the first response went when it was wrong (1 to 4 = a to d as
    // shown), 0 when it was right or is not known. Kept in memory only, for
    // the browser to mark; the progress file has no place for it.
    int16 FirstPick = 0;
    bool operator==(const ListEntry&) const = default;
};

// Mode codes.
namespace mode {
constexpr int16 Nothing = 0;
constexpr int16 FirstRound = 1;
constexpr int16 FirstRoundFinished = 2;
constexpr int16 Repeat = 3;
constexpr int16 RepeatFinished = 4;
constexpr int16 Review = 5;
constexpr int16 ReviewFinished = 6;
constexpr int16 StoredOffset = 10;
constexpr int16 InterruptedFirstRound = 11;
constexpr int16 AtSelection = 21;
constexpr int16 ViewQuestion = 22;
}  // namespace mode

// Lengths of the name lists, which are also the ranges of their cursors.
namespace listlen {
constexpr int M = 80, F = 50, X = 15, S = 15, W = 18, E = 59, C = 27, I = 27, Y = 29, K = 27,
              L = 95;
constexpr int Phonetic = 24, PhoneticS = 48, PhoneticLists = 25, PhoneticSIndex = 19;
}  // namespace listlen

// The score column is empty when both tops stand at its foot.
constexpr int16 ScoreColumnFoot = 6270;

// The trainer's single record of state. One instance lives for the whole run,
// owned by the application and passed by reference; it starts zeroed.
struct TrainerState {
    // --- Configuration (SylStuff.rae), never changed after start-up
    QString ProgramPictureFile;
    int32 LineAboveColour = 0;
    int32 LineBelowColour = 0;
    RangeArray<int32, 1, 9> ColourTable;
    int32 SpareColour = 0;
    QString TitleFontName;
    int16 TitleFontBold = 0;
    int16 TitleFontSize = 0;
    QString SpareFontName;
    int16 SpareFontValue = 0;
    QString TitleText, SubtitleText, AuthorText;
    QString TitleTip, SubtitleTip, AuthorTip, ForewordTip;
    RangeArray<QString, 1, 8> SylSecName;
    RangeArray<QString, 1, 10> SylSecTip;
    RangeArray<int16, 1, 41> SylSecSequence;
    RangeArray<QString, 1, 9> QuestionFileName;
    RangeArray<QString, 1, 9> GroupFileName;
    RangeArray<ForewordPage, 1, 6> Foreword;

    // --- Name lists (Namesetc.rae)
    QStringList NamesM, NamesF, NamesX, NamesS, NamesW, NamesE, NamesC, NamesI, NamesY, NamesK,
        NamesL;
    RangeArray<QStringList, 1, 25> PhoneticLists;
    int16 CursorM = 0, CursorF = 0, CursorX = 0, CursorS = 0, CursorW = 0, CursorE = 0, CursorC = 0,
          CursorI = 0, CursorY = 0, CursorK = 0, CursorL = 0;

    // --- Question bank: records per section, counted at start-up, never stored
    RangeArray<int16, 1, 9> TotItmSylSec;

    // --- Mode and settings
    int16 Mode = 0;
    int16 MouseOnly = 0;
    int16 ShowDetails = 0;
    int16 ScoreColumnFast = 0;
    int16 ColourLevel = 0;
    int16 ViewQuestionMode = 0;
    int16 InsideMode = 0;  // 0 normal, -1 inside controls unlocked, -2 see into selection
    int16 ExitOrigin = 0;
    QString ProgressFileName;

    // --- Exercise set-up
    RangeArray<int16, 1, 11> SylSecChosen;
    int16 TotQuEx = 0;
    int16 NumericalOrder = 0;
    int16 LastItemN = 0;
    int16 PosiInSSS = 0;
    int16 SylSec = 0;
    int16 ViewItemN = 0;
    int16 DigitCount = 0;

    // --- Question stack and per-place question data
    RangeArray<int16, 1, 100> Stack;
    RangeArray<int16, 31, 60> LayoutCode;
    RangeArray<int16, 31, 60> FigureId;
    RangeArray<int16, 31, 60> RightPos;
    RangeArray<QString, 31, 60> StemText;
    RangeArray<QString, 31, 60> CommentText;
    RangeArray2<QString, 1, 4, 31, 60> ShownOptions;
    RangeArray2<int16, 1, 15, 31, 60> LGp;
    RangeArray2<QString, 1, 4, 51, 60> SDet;
    // ListEntry::FirstPick of the question of each place, for the browser and
    // the review. Not stored: a place restored from the progress file has 0.
    RangeArray<int16, 31, 60> FirstPick;
    int16 RightOption = 0;
    int16 LastRightPos = 0;
    int16 TTIF = 0;
    int16 PrevOffset = 0;
    int16 FinalLineMark = 0;

    // --- Run counters and scores
    int16 QstNmbr = 0;
    int16 Tries = 0;
    int16 RightFirstCount = 0;
    int16 RepeatCount = 0;
    int16 CumAsked = 0;
    int16 CumRightFirst = 0;
    RangeArray<int16, 1, 10> SecAsked;
    RangeArray<int16, 1, 10> SecRightFirst;
    int16 CftTop = 0;
    int16 NcftTop = 0;

    // --- Wrong and repeat lists
    RangeArray<ListEntry, 1, 30> WrongList;
    RangeArray<ListEntry, 1, 30> RepeatList;
    // The questions of the repeat pass just finished, as they were shown: the
    // end of a repeat pass replaces RepeatList with what is still to repeat,
    // and the browser and Study still need the pass's own questions. Not
    // stored: it lasts until the pass's results are left.
    RangeArray<ListEntry, 1, 30> FinishedPassList;

    // --- "Questions I missed" (choice/MissedExercise.h)
    // True while an exercise of the missed questions that are due runs: its
    // new questions come from MissedDue, in order, instead of the section
    // rotation and item choice. Neither is stored: the state from before
    // the exercise is what the progress file keeps.
    bool MissedRun = false;
    std::vector<int16> MissedDue;

    bool operator==(const TrainerState&) const = default;
};

}  // namespace pelbry
