#pragma once

#include <QString>
#include <map>

#include "data/FileError.h"

namespace pelbry {

// The short descriptions of the figures that screen readers give in place of
// the picture, from FigureText.txt beside the bank: one line per figure, the
// four-digit figure number, a tab and the description; blank lines and lines
// starting with "#" are comments.
using FigureTexts = std::map<int, QString>;

// The descriptions in a file, or where it is not of that form (a line
// without a number and a tab, an empty description, a figure described twice).
Result<FigureTexts> ReadFigureText(const QString& path);

// What a screen reader says for a figure: "Figure 5006: RC charging curve",
// or "Figure 5006" when it has no description.
QString FigureAlternative(int id, const FigureTexts& texts);

}  // namespace pelbry
