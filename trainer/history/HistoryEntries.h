#pragma once

#include <optional>

#include "choice/Exam.h"
#include "history/HistoryRecords.h"
#include "state/TrainerState.h"

namespace pelbry {

// The trainer's own records turned into history records.

// The try just made at the current question of a first or repeat pass (item,
// group, section, try number, outcome); nullopt outside a pass and for the
// test questions of section 9. The caller adds the time, exercise and pass.
std::optional<ResponseRecord> CurrentResponse(const TrainerState& state, bool right);

// A marked examination: every question in the examination's order, as shown
// and answered, with the marks per section and in total.
ExamRecord ExamRecordOf(const Exam& exam, HistoryTime startedAt, HistoryTime endedAt);
// A kept examination back as the examination screen holds one, for its review.
Exam ExamOf(const ExamRecord& record);

}  // namespace pelbry
