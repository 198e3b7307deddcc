#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "choice/Exam.h"
#include "state/Random.h"
#include "state/RangeArray.h"
#include "state/TrainerState.h"

namespace pelbry {

// Questions per section in the mock examination: 80 in all.
constexpr RangeArray<int, 1, 8> ExamQuota() {
    RangeArray<int, 1, 8> q;
    const int quota[] = {18, 7, 6, 8, 14, 14, 7, 6};
    for (int s = 1; s <= 8; ++s) q(s) = quota[s - 1];
    return q;
}

// A section whose file holds fewer questions than its quota.
struct ExamShortfall {
    int section = 0;
    int available = 0;
    int quota = 0;
    bool operator==(const ExamShortfall&) const = default;
};

struct ExamBuild {
    Exam exam;
    std::vector<ExamShortfall> shortfalls;
};

// Draws each section's quota of distinct questions at random (all of them
// when the section holds fewer) and shuffles them into the examination's
// order. Needs only the section sizes; no question is read.
ExamBuild BuildExam(const RangeArray<int16, 1, 9>& totItmSylSec, Random& random);

// The note shown before an examination that is short of questions; empty
// when none is.
QString ShortfallMessage(const std::vector<ExamShortfall>& shortfalls);

// The first showing of a question fixes it: its stem (after name
// substitution), layout code and figure, and the order of its options (drawn
// at random when the layout code's units digit is 1 or 2, file order
// otherwise; three options when the code is over 100), with the displayed
// position of the right one. options are in file order.
void FixExamQuestion(ExamQn& qn, const QString& stem, const RangeArray<QString, 1, 4>& options,
                     int rightOption, int layoutCode, int figureId, Random& random);

// The first question in list order without an answer (a position), if any.
std::optional<int> FirstUnanswered(const Exam& exam);
// How many questions have no answer.
int UnansweredCount(const Exam& exam);

// The marks: per section asked and correct (right only when answered with the
// right option of a question that was shown), and the totals.
struct ExamSectionMark {
    int asked = 0;
    int correct = 0;
    bool operator==(const ExamSectionMark&) const = default;
};
struct ExamMarks {
    RangeArray<ExamSectionMark, 1, 8> sections;
    int asked = 0;
    int correct = 0;
};
ExamMarks MarkExam(const Exam& exam);

// A percentage as the results panel writes it: rounded to a whole number,
// empty when that is 0.
QString ExamPercentText(int correct, int asked);
// The total percentage with its sign: "71%", or "%" alone for none right.
QString ExamTotalPercentText(const ExamMarks& marks);

// The personal target the results panel recommends, and the right answers it
// takes out of those asked (rounded up).
constexpr int kExamTargetPercent = 75;
int ExamTargetNeeded(int asked);
// The result against the target: "Target reached" or "n more right answers
// needed".
QString ExamTargetText(int correct, int asked);

// The examination's clock: 2 h 15 min counted down one second per tick.
class ExamClock {
public:
    static constexpr int kStart = 8100;
    // One second less; true when the time is up (the examination is marked).
    bool tick();
    int remaining() const { return remaining_; }
    bool running() const { return remaining_ > 0; }
    // "Time Remaining : 2h 15m 0s"
    QString text() const;
    // The same in words, to the minute, for a screen reader:
    // "Time remaining 2 hours 3 minutes".
    QString spokenText() const;

private:
    int remaining_ = kStart;
};

}  // namespace pelbry
