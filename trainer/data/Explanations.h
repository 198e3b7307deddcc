#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "data/FileError.h"

namespace pelbry {

// The explanations of one section's questions, shown after the right answer:
// a file of records, each a line holding only the 4-digit question number,
// then the explanation's lines, then a blank line or the end of the file.
// Lines starting with '#' are comments.
class Explanations {
public:
    // A place in the file where the text does not follow that shape; the
    // record it spoils is left out, the rest are still read.
    struct Fault {
        int line = 0;  // 1-based
        QString problem;
    };

    // Reads a data file (UTF-8); fails when it is missing or cannot be opened.
    static Result<Explanations> load(const QString& path);
    static Explanations parse(const QString& text);

    // The lines explaining a question, or nothing when it has none.
    std::optional<QStringList> of(int itemN) const;

    const std::map<int, QStringList>& records() const { return records_; }
    // The line each record's number stands on, for messages.
    int lineOf(int itemN) const;
    const std::vector<Fault>& faults() const { return faults_; }

private:
    std::map<int, QStringList> records_;
    std::map<int, int> lines_;
    std::vector<Fault> faults_;
};

// "Explanations3.txt": the file beside the program that explains section s.
QString ExplanationsFileName(int section);

}  // namespace pelbry
