#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "check/BankProblem.h"
#include "data/FileError.h"
#include "data/QuestionRecord.h"

namespace pelbry {

class Explanations;
class CoverageMap;

// The syllabus sections 1 to 8 as read by the checker, with the files beside
// them, for the rules that judge the bank's content as a whole.
struct RuleBank {
    QString folder;
    std::array<QString, 9> questionFile, groupFile;  // [1] to [8]
    std::array<std::vector<QuestionRecord>, 9> questions;
    std::array<std::vector<GroupRecord>, 9> groups;

    const GroupRecord* group(int key) const;
};

// What one rule found: a name to bind it by, its figure in a line, the
// faults, and any table it prints (the coverage map's).
struct RuleReport {
    QString name;    // e.g. "longest-option"
    QString figure;  // e.g. "right option strictly the longest in 47 % of 440 shuffled questions"
    std::vector<BankProblem> problems;
    QStringList table;
    bool passed() const { return problems.empty(); }
};

// Each rule in its own file.
RuleReport CheckLongestOption(const RuleBank& bank);
RuleReport CheckKeyPositions(const RuleBank& bank);
RuleReport CheckComments(const RuleBank& bank);
RuleReport CheckStudyNumbers(const RuleBank& bank);
RuleReport CheckSimilarStems(const RuleBank& bank);
RuleReport CheckExplanations(const RuleBank& bank);
RuleReport CheckCoverage(const RuleBank& bank);

// Likeness of two stems from 0 to 1, after normalising names, case and
// punctuation: 1 minus the edit distance over the longer length.
double StemSimilarity(const QString& a, const QString& b);

// Every rule above, in that order.
std::vector<RuleReport> CheckBankRules(const RuleBank& bank);

// The names of the rules in that order.
QStringList BankRuleNames();

}  // namespace pelbry
