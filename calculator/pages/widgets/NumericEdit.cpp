#include "NumericEdit.h"

#include <QKeyEvent>

#include "pages/formulas/KeyFilters.h"

namespace dovetone {

NumericEdit::NumericEdit(const QString& objectName, const QString& startText, QWidget* parent,
                         WhenEmpty whenEmpty)
    : QLineEdit(startText, parent) {
    setObjectName(objectName);
    setAccessibleName(objectName);
    if (whenEmpty == WhenEmpty::ShowZero) {
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            const QString shown = EmptyBoxRule(text);
            if (shown != text) setText(shown);
        });
    }
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    // Only typed characters are filtered: editing and navigation keys, and
    // shortcuts such as paste, carry no text and pass.
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint() && !NumericKeyPasses(typed.at(0), locale())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace dovetone
