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

bool NumericEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && !hasSelectedText() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    // Only typed characters are filtered: editing and navigation keys, and
    // shortcuts such as paste, carry no text and pass.
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut && typed.size() == 1 && typed.at(0).isPrint() && !NumericKeyPasses(typed.at(0), locale())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace dovetone
