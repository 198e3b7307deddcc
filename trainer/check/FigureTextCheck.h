#pragma once

#include <QString>
#include <vector>

#include "check/BankProblem.h"

namespace pelbry {

// Every figure the trainer has (the SVGs under figureRoot's figures/) needs a
// description in the bank folder's FigureText.txt for screen readers, and
// every description must belong to a figure.
std::vector<BankProblem> CheckFigureText(const QString& folder, const QString& figureRoot);

}  // namespace pelbry
