#include "HemisphereChoice.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace dovetone {

HemisphereChoice::HemisphereChoice(const QString& objectName, const QString& first,
                                   const QString& second, QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(objectName);
    setAccessibleName(first + QLatin1Char('/') + second);
    first_ = new QRadioButton(first, this);
    second_ = new QRadioButton(second, this);
    first_->setObjectName(objectName + QLatin1Char('_') + first);
    second_->setObjectName(objectName + QLatin1Char('_') + second);
    first_->setChecked(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(first_);
    layout->addWidget(second_);
}

bool HemisphereChoice::isSecond() const {
    return second_->isChecked();
}

void HemisphereChoice::setSecond(bool second) {
    (second ? second_ : first_)->setChecked(true);
}

}  // namespace dovetone
