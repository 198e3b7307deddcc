#pragma once

#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "history/HistoryRecords.h"

namespace pelbry {

// The Leitner schedule of the questions not right first time. A miss puts a
// question into box 1; right first time moves it one box up, and right first
// time in box 4 lets it go; a miss in any box sends it back to box 1. Every
// first try of a first pass counts, whichever exercise asked it.
//
// Days are calendar days: a box waits its days from the date it was entered,
// so a question missed late in the evening is back on the morning of its day.
// A day is a Julian day number; the program counts them in local time.
using DayOf = std::function<qint64(HistoryTime)>;
qint64 LocalDay(HistoryTime t);
qint64 UtcDay(HistoryTime t);

constexpr int kMissedBoxes = 4;
// Days a question waits in each box before it is due again.
constexpr std::array<int, kMissedBoxes> kBoxDays = {0, 2, 5, 12};

struct MissedQuestion {
    int itemN = 0;
    int box = 1;              // 1 to 4
    qint64 dueDay = 0;        // the day it is due (from then on)
    HistoryTime lastMiss = 0;  // the latest first try that was wrong
    bool operator==(const MissedQuestion&) const = default;
};

// Every question in a box, by question number. The tries need not be in
// order; tries at the same second keep the order given.
std::vector<MissedQuestion> MissedBoxes(std::vector<FirstTry> tries, const DayOf& dayOf);

// What is due on `today` in the given sections.
struct MissedDue {
    // Due today or earlier: the most overdue first, then the most recent miss.
    std::vector<MissedQuestion> due;
    // The first day a question not yet due falls due; none when none waits.
    std::optional<qint64> nextDueDay;
};
MissedDue DueOn(const std::vector<MissedQuestion>& boxes, qint64 today,
                const std::vector<int>& sections);

}  // namespace pelbry
