#include "LocatorEdit.h"

#include <QKeyEvent>

#include "pages/formulas/KeyFilters.h"

namespace dovetone {

LocatorEdit::LocatorEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    setAccessibleName(QStringLiteral("QRA"));
    setMaxLength(6);
}

void LocatorEdit::keyPressEvent(QKeyEvent* event) {
    // Editing and navigation keys carry no printable text and pass.
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (const auto key = LocatorKeyFilter(typed.at(0), static_cast<int>(text().size())))
        insert(QString(*key));
}

}  // namespace dovetone
