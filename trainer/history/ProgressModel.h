#pragma once

#include <optional>
#include <vector>

#include "history/HistoryRecords.h"

namespace pelbry {

class HistoryStore;

// Weeks run from Monday 00:00 UTC.
HistoryTime WeekStart(HistoryTime t);

// What the progress screen shows, read from the history in a few grouped
// queries so that a long history opens quickly.
struct ProgressRequest {
    HistoryTime now = 0;
    std::vector<int> sections;  // the sections whose weekly trend is wanted
    int weeks = 26;             // how far back the trends go
    int recentDays = 90;        // what counts as recent for the weakest topics
    int weakestCount = 10;
    int weakestMinAsked = 3;    // fewer first tries than this say too little
};

struct WeekPoint {
    HistoryTime weekStart = 0;
    int asked = 0;       // first tries in first passes
    int rightFirst = 0;
    double percent() const { return asked == 0 ? 0.0 : 100.0 * rightFirst / asked; }
    bool operator==(const WeekPoint&) const = default;
};

struct SectionTrend {
    int section = 0;
    std::vector<WeekPoint> weeks;  // only the weeks with answers, oldest first
};

struct WeakTopic {
    int groupKey = 0;
    int section = 0;
    int asked = 0;
    int rightFirst = 0;
    double percent() const { return asked == 0 ? 0.0 : 100.0 * rightFirst / asked; }
    bool operator==(const WeakTopic&) const = default;
};

struct ProgressModel {
    int responses = 0;                  // every try recorded
    std::vector<SectionTrend> trends;   // in the order of the request's sections
    std::vector<ExamRecord> exams;      // summaries, oldest first
    std::vector<WeakTopic> weakest;     // lowest recent right-first-time rate first
    const ExamRecord* lastExam() const { return exams.empty() ? nullptr : &exams.back(); }
};

ProgressModel BuildProgressModel(const HistoryStore& store, const ProgressRequest& request);

}  // namespace pelbry
