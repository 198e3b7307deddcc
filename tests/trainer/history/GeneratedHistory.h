#pragma once

#include <cstdint>

#include "history/HistoryRecords.h"

namespace pelbry {

class HistoryStore;
class QuestionBank;

// A made-up history for benchmarks and pictures: responses spread over the
// days before `end`, getting better week by week, and mock exams among them.
// The same shape and seed give the same history.
struct HistoryShape {
    HistoryTime end = 0;
    int days = 365;
    int responses = 20000;
    int exams = 12;
    std::uint32_t seed = 1;
    // Questions and groups are taken from this bank when given (exam texts
    // as in the file); otherwise numbers are made up.
    const QuestionBank* bank = nullptr;
};

// Writes the history in one transaction; false when the store cannot.
bool GenerateHistory(HistoryStore& store, const HistoryShape& shape);

}  // namespace pelbry
