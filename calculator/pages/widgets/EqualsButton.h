#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace dovetone {

// The narrow "=" button of a two-way converter.
QPushButton* MakeEqualsButton(const QString& objectName, QWidget* parent);

}  // namespace dovetone
