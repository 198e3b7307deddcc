#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/FileError.h"
#include "state/TrainerState.h"

namespace pelbry {

class QuestionBank;

// The progress file (Hangover.rae): the stored fields of the state, 1228 lines,
// or the single line "0" for nothing stored.
constexpr int kProgressLines = 1228;

// A file larger than this is refused unread: a full exercise of the longest
// questions stays far below it, and a runaway file would otherwise be read
// whole and quoted in the message.
constexpr qint64 kMaxProgressBytes = 4 * 1024 * 1024;

// Reads the stored fields from the file's text into state. Reads only Mode
// when the first value is 0. name is how messages refer to the file.
std::optional<FileError> ReadProgressText(const QString& content, const QString& name,
                                          TrainerState& state);
std::optional<FileError> ReadProgress(const QString& path, TrainerState& state);

// The values of a progress file that would index past an array, name no
// question or group of the bank, lie outside their field's range, or do not
// fit together (counts against positions and lists, section tallies against
// totals, the stack against the mode); one sentence each, empty when the
// state is sound. Only meaningful when Mode != 0.
QStringList CheckProgress(const TrainerState& state, const QuestionBank& bank);

// True when every problem CheckProgress finds is a question or group the
// bank does not have (the bank changed since the file was saved).
bool OnlyMissingFromBank(const TrainerState& state, const QuestionBank& bank);

// Drops what refers to questions the bank no longer has: the exercise under
// way (as the way back to the selection screen does, and its wrong list),
// and every stack place of a missing question with its data. Cumulative
// scores, settings, rotation and cursors stay.
void DropMissingQuestions(TrainerState& state, const QuestionBank& bank);

// The mode as stored at exit: 22 becomes 2, then 0 to 6 become 10 to 16;
// every other value is kept.
int16 StoredMode(int16 mode);

// The whole file for the state as it stands (Mode written as it is).
QByteArray ProgressBytes(const TrainerState& state);

// Stores the state at exit: Mode takes its stored form, in memory too, and
// the file is replaced atomically, so a failed write leaves the old file.
std::optional<FileError> SaveProgress(const QString& path, TrainerState& state);

// Replaces the file with the single line "0" (the reset to starting conditions).
std::optional<FileError> WriteResetProgress(const QString& path);

}  // namespace pelbry
