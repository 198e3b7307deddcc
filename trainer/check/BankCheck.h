#pragma once

#include <QString>
#include <vector>

#include "check/BankProblem.h"
#include "check/BankRules.h"
#include "state/TrainerState.h"

namespace pelbry {

class QuestionBank;

// Loads the question bank in a folder (SylStuff.rae, Namesetc.rae, the nine
// question and group files it names) and returns every fault found, each
// naming its file and record; an empty list means the bank is sound. Reading
// stops in a file at its first record of the wrong shape, the records before
// it are still checked. Figures are looked for as the program looks for them,
// among the compiled-in resources, unless figureRoot names a folder whose
// figures/ subfolder stands in for them.
std::vector<BankProblem> CheckBank(const QString& folder,
                                   const QString& figureRoot = QStringLiteral(":"));

// The checks of a bank already loaded that start-up runs before any
// progress is read: numbering, right options, option and record values, and
// the group lists both ways; the texts' fit, markup and figures are left to
// CheckBank. config gives the file names the problems name.
std::vector<BankProblem> CheckBankStructure(const QuestionBank& bank, const TrainerState& config);

// The same check, and then the rules on the content of sections 1 to 8 as a
// whole (tells, comments, study texts, explanations, coverage), each with
// its figure; a rule's faults are in its report, not among the problems.
struct BankReport {
    std::vector<BankProblem> problems;
    std::vector<RuleReport> rules;
};
BankReport CheckBankWithRules(const QString& folder,
                              const QString& figureRoot = QStringLiteral(":"));

// The least number of questions a section must hold: the mock examination
// draws its quota from sections 1 to 8 without repeats, and an exercise
// needs variety, so max(40, 5 x quota); section 9 at least 25.
int MinimumSectionSize(int section);

}  // namespace pelbry
