#pragma once

#include <QString>
#include <array>
#include <vector>

#include "data/FileError.h"
#include "data/QuestionRecord.h"
#include "state/TrainerState.h"

namespace pelbry {

class ItemReader;

// One record of a question or group file, read item by item; a failure is
// left in the reader.
QuestionRecord ReadQuestionRecord(ItemReader& in);
GroupRecord ReadGroupRecord(ItemReader& in);

// The question bank: every question and group file of sections 1 to 9, read
// once at start-up and indexed, so that any lookup by question number or group
// key costs O(1) however often item choice asks.
class QuestionBank {
public:
    // Reads the files named in the configuration from the program folder.
    // Fails, naming the file and place, when a file is missing, ends inside a
    // record, holds an item of the wrong kind, or a question file is empty.
    static Result<QuestionBank> load(const QString& programFolder, const TrainerState& config);
    // A bank from records held in memory (tests, benchmarks), each filed in
    // the section of its number or key, in the order given.
    static QuestionBank fromRecords(const std::vector<QuestionRecord>& questions,
                                    const std::vector<GroupRecord>& groups);

    // Why an empty question file cannot serve, for the loader and the checker.
    static QString emptyFileProblem();

    // The record with this number, found in its section's file; nullptr when
    // the bank has none.
    const QuestionRecord* question(int itemN) const;
    // The group record whose key (LGp(1)) is this, in its section's file.
    const GroupRecord* group(int key) const;

    // Records in the question file of section 1 to 9 (TotItmSylSec).
    int count(int section) const;
    // Copies the section counts into TotItmSylSec.
    void fillCounts(TrainerState& state) const;

    // Every record of a section's files in file order, for tools that check
    // the whole bank.
    const std::vector<QuestionRecord>& questions(int section) const;
    const std::vector<GroupRecord>& groups(int section) const;

private:
    void index(int section);

    static constexpr int kSlots = 10000;  // numbers 0 to 9999
    std::array<std::vector<QuestionRecord>, 10> questions_;
    std::array<std::vector<GroupRecord>, 10> groups_;
    std::vector<std::int32_t> questionIndex_ = std::vector<std::int32_t>(kSlots, -1);
    std::vector<std::int32_t> groupIndex_ = std::vector<std::int32_t>(kSlots, -1);
};

}  // namespace pelbry
