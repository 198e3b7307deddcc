#include "ReasonLine.h"

#include "pages/formulas/Outcome.h"

namespace dovetone {

ReasonLine::ReasonLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("HintLine"));
    setWordWrap(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
    setPalette(palette);
}

void ReasonLine::refuse(std::initializer_list<QLabel*> results, const QString& reason) {
    for (QLabel* label : results) label->setText(WithoutResult(label->text()));
    setText(reason.isEmpty() ? kUnreadableInput : reason);
}

void ReasonLine::accept() {
    clear();
}

void ReasonLine::clearResults(std::initializer_list<QLabel*> results) {
    for (QLabel* label : results) label->setText(WithoutResult(label->text()));
    clear();
}

}  // namespace dovetone
