#include "AttenuationSpin.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "pages/formulas/Attenuators.h"
#include "pages/formulas/KeyFilters.h"
#include "pages/formulas/NumberInput.h"

namespace dovetone {

AttenuationSpin::AttenuationSpin(const QString& objectName, QWidget* parent) : QSpinBox(parent) {
    setObjectName(objectName);
    setRange(kMinAttenuation, kMaxAttenuation);
    setValue(kMinAttenuation);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Typing reaches the text box alone; spinning sets the text with the box's
    // own signals blocked and reports through the spin box.
    connect(lineEdit(), &QLineEdit::textChanged, this, &AttenuationSpin::boxTextChanged);
    connect(this, &QSpinBox::textChanged, this, &AttenuationSpin::boxTextChanged);
}

void AttenuationSpin::showValue(int value) {
    setValue(value);
    lineEdit()->setText(textFromValue(this->value()));
}

QValidator::State AttenuationSpin::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid) return state;
    // A whole number out of range stays in the box until the page corrects it.
    for (const QChar c : input)
        if (!c.isDigit() && c != u' ') return QValidator::Invalid;
    return ReadWholeNumber(input) ? QValidator::Intermediate : QValidator::Invalid;
}

void AttenuationSpin::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && !SpinKeyPasses(typed.at(0))) {
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

}  // namespace dovetone
