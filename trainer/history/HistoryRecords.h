#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace pelbry {

// Times in the history are whole seconds since 1970 (UTC).
using HistoryTime = qint64;

// One try at a question of an exercise. A question answered at the third try
// leaves three records: tries 1 and 2 wrong, try 3 right.
struct ResponseRecord {
    int itemN = 0;
    int groupKey = 0;
    int section = 0;
    HistoryTime answeredAt = 0;
    int tryNumber = 1;
    bool right = false;
    bool rightFirstTime = false;  // right at try 1
    qint64 exercise = 0;          // from HistoryStore::startExercise
    int pass = 1;                 // 1 the first pass, 2 on the repeat passes
    bool operator==(const ResponseRecord&) const = default;
};

// The first try at a question in a first pass: what the schedule of missed
// questions reads of the history.
struct FirstTry {
    int itemN = 0;
    HistoryTime answeredAt = 0;
    bool rightFirstTime = false;
    bool operator==(const FirstTry&) const = default;
};

// One question of a mock examination as it was shown and answered.
struct ExamQuestionRecord {
    int position = 0;     // 1 to 80, the examination's order
    int itemN = 0;
    QString optionOrder;  // the file option at displayed a, b, ...: "3142"; empty if never shown
    int rightPos = 0;     // displayed place of the right option, 0 if never shown
    int answer = 0;       // 0 none, 1 to 4 = a to d
    QString stem;         // as shown (names substituted); empty if never shown
    std::array<QString, 4> options;  // as shown, a to d
    int layoutCode = 0;
    int figureId = 0;

    int section() const { return itemN / 1000; }
    bool right() const { return rightPos != 0 && answer == rightPos; }
    bool operator==(const ExamQuestionRecord&) const = default;
};

struct SectionMarkRecord {
    int asked = 0;
    int correct = 0;
    bool operator==(const SectionMarkRecord&) const = default;
};

// A marked mock examination: its summary, and the questions when read whole.
struct ExamRecord {
    qint64 id = 0;
    HistoryTime startedAt = 0;
    HistoryTime endedAt = 0;
    int asked = 0;
    int correct = 0;
    std::array<SectionMarkRecord, 8> sections{};  // sections 1 to 8
    std::vector<ExamQuestionRecord> questions;
    bool operator==(const ExamRecord&) const = default;
};

}  // namespace pelbry
