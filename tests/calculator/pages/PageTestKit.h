#pragma once

// What the page tests do as a user: type into a box, pick a list entry, press
// a button, read the message a button brings up.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace pagetest {

// A page on screen, as the window would show it.
template <typename Page>
std::unique_ptr<Page> Shown() {
    auto page = std::make_unique<Page>();
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get())) return nullptr;
    return page;
}

// Selects the whole text and types over it; an empty text deletes it.
inline void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

// Steps through the list with the arrow keys to the entry.
inline void Choose(QComboBox* list, int index) {
    list->setFocus();
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

inline void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks and returns the text of the message box the click brings up, which
// is then dismissed; empty when none came.
inline QString ClickForMessage(QAbstractButton* button) {
    QString seen;
    QTimer::singleShot(0, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = box->text();
            box->accept();
        }
    });
    Click(button);
    return seen;
}

// The control of the page by its object name. A missing control stops the
// whole run with its name: every later step would need it.
template <typename Control>
Control* Child(const QWidget* page, const char* name) {
    auto* found = page->findChild<Control*>(QString::fromLatin1(name));
    if (!found) qFatal("%s has no %s named %s", qPrintable(page->objectName()),
                       Control::staticMetaObject.className(), name);
    return found;
}

}  // namespace pagetest

