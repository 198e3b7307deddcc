/*
 * Exercises the coil page: three number boxes and a core choice lead to a winding text, beside a
 * read-only wire table with its own popup menu. The winding tests fill the boxes and press the
 * button, and one of them expects a message when the diameter exceeds the length. The menu tests
 * trigger the actions by object name and look at the selection, the clipboard and the text colour.
 * Tests of modal dialogs set a timer before the action that opens the dialog, since that action
 * blocks until the dialog closes.
 */
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/CoilWindingPage.h"

using namespace pagetest;
using dovetone::CoilWindingPage;

namespace {

const QColor kGreen(0, 128, 0);

QColor TextColour(const QPlainTextEdit* table) {
    return table->palette().color(QPalette::Text);
}

// A missing action ends the program through qFatal(), so callers may use the pointer without a
// null check.
QAction* Action(const QWidget* page, const char* name) {
    auto* found = page->findChild<QAction*>(QString::fromLatin1(name));
    if (!found) qFatal("no action %s", name);
    return found;
}

// Opens the table's popup menu as a right click does, then closes it again.
void OpenPopup(const QWidget* page) {
    auto* menu = Child<QMenu>(page, "PopupMenu1");
    // popup() returns at once, unlike exec(), and emits aboutToShow() on the way, which is where a
    // menu can bring its entries up to date. Tests must therefore open it again after changing the
    // selection and before reading an action's state.
    menu->popup(QPoint(10, 10));
    menu->hide();
}

class CoilWindingPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void windsTheCoil_data();
    void windsTheCoil();
    void diameterLongerThanLengthIsRefused();
    void clearedBoxShowsZero_data();
    void clearedBoxShowsZero();
    void enteringThePageOrTableFocusesTheDiameter();
    void popupMenuEntries();
    void copyOnlyWithASelection();
    void defaultTextColourIsGreen();
    void textColourAsksForAColour();
};

void CoilWindingPageTest::startState() {
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("coil"));
    auto* table = Child<QPlainTextEdit>(page.get(), "Memo1");
    QVERIFY(table->isReadOnly());
    QCOMPARE(table->toolTip(), QStringLiteral("Right-Click here to change text color"));
    const QStringList lines = table->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 17);
    // The columns are held apart by spaces alone, so the exact number of spaces is part of the
    // expected text: 23 after the gauge and 21 after the 2.64.
    QCOMPARE(lines.first(), QStringLiteral(" 12") + QString(23, u' ') + QStringLiteral("2.64") +
                                QString(21, u' ') + QStringLiteral("10"));
    QCOMPARE(TextColour(table), kGreen);
    QVERIFY(Child<QRadioButton>(page.get(), "RadioButton3")->isChecked());
    QVERIFY(!Child<QRadioButton>(page.get(), "iron")->isChecked());
    // isHidden() is true when the label itself has been hidden, so this does not depend on whether
    // the page is on screen.
    QVERIFY(Child<QLabel>(page.get(), "Label69")->isHidden());
}

void CoilWindingPageTest::windsTheCoil_data() {
    QTest::addColumn<QStringList>("values");  // diameter, length, inductance
    QTest::addColumn<bool>("dustCore");
    QTest::addColumn<QString>("winding");
    QTest::newRow("AirCore") << QStringList{"10", "20", "1"} << false
                             << "15 turns of 18 swg (or thinner) enamelled copper wire";
    // The two thirds applies to the inductance, not to the turns. Turns go with its square root,
    // so 15 becomes about 15 x 0.816 = 12, whereas two thirds of 15 turns would be 10.
    QTest::newRow("DustCoreTakesTwoThirds")
        << QStringList{"10", "20", "1"} << true
        << "12 turns of 18 swg (or thinner) enamelled copper wire";
}

void CoilWindingPageTest::windsTheCoil() {
    QFETCH(QStringList, values);
    QFETCH(bool, dustCore);
    QFETCH(QString, winding);
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit20"), values[0]);
    Type(Child<QLineEdit>(page.get(), "Edit21"), values[1]);
    Type(Child<QLineEdit>(page.get(), "Edit22"), values[2]);
    // Air core is the starting choice, so rows without a dust core need no click.
    if (dustCore) Click(Child<QRadioButton>(page.get(), "iron"));
    Click(Child<QPushButton>(page.get(), "Button8"));
    QCOMPARE(Child<QLabel>(page.get(), "Label68")->text(), winding);
    auto* below = Child<QLabel>(page.get(), "Label69");
    QVERIFY(below->isVisible());
    QCOMPARE(below->text(), QStringLiteral("on a single layer coil."));
}

void CoilWindingPageTest::diameterLongerThanLengthIsRefused() {
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    auto* length = Child<QLineEdit>(page.get(), "Edit21");
    // The inductance box, still empty, is not read before the diameter is checked.
    Type(Child<QLineEdit>(page.get(), "Edit20"), QStringLiteral("10"));
    Type(length, QStringLiteral("5"));
    // A length of 5 against a diameter of 10 must bring up this message although the third box is
    // empty.
    QCOMPARE(ClickForMessage(Child<QPushButton>(page.get(), "Button8")),
             QStringLiteral("The diameter cannot be larger than the length"));

    // A later refusal empties the winding shown before.
    Type(length, QStringLiteral("20"));
    // With a length of 20 and an inductance of 1 the coil can be wound, which puts a result on
    // show for the next refusal to remove.
    Type(Child<QLineEdit>(page.get(), "Edit22"), QStringLiteral("1"));
    Click(Child<QPushButton>(page.get(), "Button8"));
    QVERIFY(Child<QLabel>(page.get(), "Label69")->isVisible());
    Type(length, QStringLiteral("5"));
    QCOMPARE(ClickForMessage(Child<QPushButton>(page.get(), "Button8")),
             QStringLiteral("The diameter cannot be larger than the length"));
    QCOMPARE(Child<QLabel>(page.get(), "Label68")->text(), QString());
    QVERIFY(Child<QLabel>(page.get(), "Label69")->isHidden());
}

void CoilWindingPageTest::clearedBoxShowsZero_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("InternalDiameter") << "Edit20";
    QTest::newRow("Length") << "Edit21";
    QTest::newRow("Inductance") << "Edit22";
}

void CoilWindingPageTest::clearedBoxShowsZero() {
    QFETCH(QString, box);
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    auto* edit = Child<QLineEdit>(page.get(), qPrintable(box));
    // The box is filled first so that emptying it is a real change of text, which the page can
    // answer by putting in the 0.
    Type(edit, QStringLiteral("12"));
    Type(edit, QString());
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

void CoilWindingPageTest::enteringThePageOrTableFocusesTheDiameter() {
    QTabWidget pages;
    // The coil page goes in as the second tab, so it is not the current one and the later switch
    // really enters it. The tab widget takes ownership of both pages.
    pages.addTab(new QWidget, QStringLiteral("About"));
    auto* page = new CoilWindingPage;
    pages.addTab(page, QStringLiteral("Coil Winding"));
    pages.show();
    QApplication::setActiveWindow(&pages);
    // QApplication::focusWidget() is null unless a window of the program is active, so the focus
    // checks have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&pages));
    auto* diameter = Child<QLineEdit>(page, "Edit20");
    pages.setCurrentIndex(1);
    QCOMPARE(QApplication::focusWidget(), diameter);

    // The focus is moved away first; otherwise the check after the table click would pass even if
    // the click did nothing.
    Child<QLineEdit>(page, "Edit21")->setFocus();
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(page, "Edit21"));
    auto* table = Child<QPlainTextEdit>(page, "Memo1");
    // A scroll area receives its mouse events on the viewport, so the click goes there and not to
    // the table widget itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), diameter);
}

void CoilWindingPageTest::popupMenuEntries() {
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    QStringList entries;
    // Names are compared as well as texts and order, because the other tests find these actions by
    // name. A separator is written as a dash.
    for (const QAction* action : Child<QMenu>(page.get(), "PopupMenu1")->actions())
        entries << action->objectName() + u'=' + (action->isSeparator() ? u"-"_qs : action->text());
    QCOMPARE(entries, (QStringList{u"Copy1=&Copy"_qs, u"SelectAll1=Select &All"_qs, u"N2=-"_qs,
                                   u"TextColour1=Text &Colour"_qs,
                                   u"DefaultTextColour1=&Default Text Colour"_qs}));
}

void CoilWindingPageTest::copyOnlyWithASelection() {
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    auto* table = Child<QPlainTextEdit>(page.get(), "Memo1");
    OpenPopup(page.get());
    QVERIFY(!Action(page.get(), "Copy1")->isEnabled());

    Action(page.get(), "SelectAll1")->trigger();
    QVERIFY(table->textCursor().hasSelection());
    OpenPopup(page.get());
    QVERIFY(Action(page.get(), "Copy1")->isEnabled());
    // Old clipboard text is removed so that it cannot pass for the result of the copy.
    QApplication::clipboard()->clear();
    Action(page.get(), "Copy1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), table->toPlainText());

    // moveCursor() drops the selection by default, so the next opening of the menu must disable
    // the copy entry again.
    table->moveCursor(QTextCursor::Start);
    OpenPopup(page.get());
    QVERIFY(!Action(page.get(), "Copy1")->isEnabled());
}

void CoilWindingPageTest::defaultTextColourIsGreen() {
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    auto* table = Child<QPlainTextEdit>(page.get(), "Memo1");
    // The colour is set directly, without the dialog, so that the default action has something
    // other than green to undo.
    CoilWindingPage::SetTableColour(table, Qt::red);
    QCOMPARE(TextColour(table), QColor(Qt::red));
    Action(page.get(), "DefaultTextColour1")->trigger();
    QCOMPARE(TextColour(table), kGreen);
}

void CoilWindingPageTest::textColourAsksForAColour() {
    auto page = Shown<CoilWindingPage>();
    QVERIFY(page);
    auto* table = Child<QPlainTextEdit>(page.get(), "Memo1");
    QColor offered;
    // The dialog must first offer the table's present colour. If no QColorDialog turns up, the
    // variable stays an invalid colour and the comparison below fails.
    QTimer::singleShot(0, [&offered] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            offered = dialog->currentColor();
            dialog->setCurrentColor(Qt::blue);
            dialog->accept();
        }
    });
    Action(page.get(), "TextColour1")->trigger();
    QCOMPARE(offered, kGreen);
    QCOMPARE(TextColour(table), QColor(Qt::blue));

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            // Red is picked before cancelling, so a page that took the dialog's colour without
            // regard to the cancel would turn the table red and fail.
            dialog->setCurrentColor(Qt::red);
            dialog->reject();
        }
    });
    Action(page.get(), "TextColour1")->trigger();
    QCOMPARE(TextColour(table), QColor(Qt::blue));
}

}  // namespace

int RunCoilWindingPageTest(int argc, char** argv) {
    CoilWindingPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CoilWindingPageTest.moc"
