#pragma once

#include <QString>

namespace pelbry {

// Makes the trainer's own widgets readable by screen readers: a text surface
// widget offers its drawn text line by line, a response button says what it
// answers and takes the assistive "press" action in either response scheme.
// Installed once per process; later calls do nothing.
void InstallTrainerAccessibility();

// What a screen reader calls option i (0 = a) of a question, its area and its
// response button: "Answer a".
QString AnswerName(int i);

}  // namespace pelbry
