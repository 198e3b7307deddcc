/*
 * Offers two ways of putting a message or question: modal Qt boxes over the active window, which
 * block until answered, and a scripted version that returns at once. The scripted one records each
 * text before looking for an answer, so questions beyond the end of the script are recorded too.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace pelbry {

namespace {

QMessageBox::Icon QtIcon(MessageBoxes::Icon icon) {
    switch (icon) {
        case MessageBoxes::Icon::Information:
            return QMessageBox::Information;
        case MessageBoxes::Icon::Warning:
            return QMessageBox::Warning;
        case MessageBoxes::Icon::Critical:
            return QMessageBox::Critical;
        case MessageBoxes::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::ok(const QString& title, const QString& text, Icon icon) {
    QMessageBox box(QtIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessageBoxes::yesNo(const QString& title, const QString& text, bool noIsDefault) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(noIsDefault ? QMessageBox::No : QMessageBox::Yes);
    // Escape or closing the box counts as No, whichever button is the default.
    return box.exec() == QMessageBox::Yes;
}

void ScriptedMessageBoxes::ok(const QString& title, const QString& text, Icon) {
    shown_ << title + QStringLiteral(": ") + text;
}

bool ScriptedMessageBoxes::yesNo(const QString& title, const QString& text, bool) {
    shown_ << title + QStringLiteral(": ") + text;
    if (answers_.empty()) return false;
    // Answers are used up in the order they were queued, one per question; the default button
    // plays no part.
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

}  // namespace pelbry
