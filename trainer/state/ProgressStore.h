#pragma once

#include <QString>

#include "data/FileError.h"
#include "state/TrainerState.h"

namespace pelbry {

class QuestionBank;

// How the stored progress was found at start-up.
struct ProgressLoad {
    enum class Outcome {
        FirstRun,  // the file holds 0: nothing stored
        Restored,  // the stored fields were read into the state
        // read, but the bank no longer has some of its questions: restored
        // without them (DropMissingQuestions); message says so
        QuestionsDropped,
        Damaged,   // unreadable or out-of-range values: kept aside, starting afresh
    };
    Outcome outcome = Outcome::FirstRun;
    QString message;  // for Damaged, a sentence for the user
    // Damaged, and no copy of the file could be kept: saving would destroy
    // the only copy, so the session must not save over it.
    bool damagedFileUnkept = false;
};

// Copies a damaged file to the first free name of path.bad, path.bad.1, ...
// and returns that name, or an empty string when no complete copy was made.
QString KeepDamagedCopy(const QString& path);

// Removes the temporary copies that a save cut short leaves beside the file
// (its name and six letters or digits); returns how many went.
int RemoveStaleSaveCopies(const QString& path);

// Start-up's reading of the progress file. The user's own copy (userPath)
// is read; when the user has none yet it starts as a copy of the one shipped
// beside the program (shippedPath). Temporary copies left by an interrupted
// save are removed first. A file that ends early or holds values the trainer
// cannot use is copied to a free ".bad" name (KeepDamagedCopy), replaced by
// "0", and the state is left as it was (a first run follows). A missing
// shipped copy with no user copy is an error.
Result<ProgressLoad> LoadProgress(const QString& userPath, const QString& shippedPath,
                                  const QuestionBank& bank, TrainerState& state);

}  // namespace pelbry
