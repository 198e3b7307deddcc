#include "EqualsButton.h"

#include <QPushButton>

#include "PageParts.h"

namespace dovetone {

QPushButton* MakeEqualsButton(const QString& objectName, QWidget* parent) {
    auto* button = MakeButton(objectName, QStringLiteral("="), parent);
    button->setFixedWidth(32);
    return button;
}

}  // namespace dovetone
