#pragma once

#include <QFont>
#include <QString>

namespace pelbry {

// The trainer names its fonts as its data does ("Times New Roman", "Arial",
// "Courier New", "Courier", "MS Serif", "MS Sans Serif"). InstallFontSubstitutions, once
// at start-up, maps them onto the metric-compatible Liberation faces so that
// texts fit the areas sized for them; TrainerFont builds a font by those names.
void InstallFontSubstitutions();

// A font by the trainer's name, size in points and weight.
QFont TrainerFont(const QString& name, double points, bool bold = false);

}  // namespace pelbry
