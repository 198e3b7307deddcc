#pragma once

class QTextStream;

namespace pelbry {

class HistoryStore;

// The history as CSV for a spreadsheet: a header line, then one line per
// response, or one line per question of each examination. Times are ISO 8601
// in UTC. False when the history cannot be read.
bool WriteResponsesCsv(const HistoryStore& store, QTextStream& out);
bool WriteExamsCsv(const HistoryStore& store, QTextStream& out);

}  // namespace pelbry
