/*
 * Tests the timer page, which links a time, R1 and C1 and calculates whichever of the three boxes
 * is left blank when Button9 is clicked. The result is written into that same box, so a second
 * click finds the three filled and has nothing to solve. Three kinds of feedback are kept apart: a
 * warning label for an R1 out of range, a hint line for refused values, and a message box when no
 * box is blank.
 */
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/TimersPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::TimersPage;

namespace {

class TimersPageTest : public QObject {
    Q_OBJECT
private slots:
    void refusedInputSaysWhy_data();
    void refusedInputSaysWhy();
    void startState();
    void fillsTheBlankBox_data();
    void fillsTheBlankBox();
    void allThreeFilledAsksForABlank();
};

void TimersPageTest::startState() {
    auto page = Shown<TimersPage>();
    QVERIFY(page);
    for (const char* name : {"Edit23", "Edit24", "Edit25"})
        QVERIFY(Child<QLineEdit>(page.get(), name)->text().isEmpty());
    auto* warning = Child<QLabel>(page.get(), "Label83");
    // The warning has its text from the start; only its visibility tells whether it applies.
    QCOMPARE(warning->text(), QStringLiteral("R1 should be between 1 kΩ and 20 MΩ!"));
    QVERIFY(!warning->isVisible());
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("Timer555"));
}

void TimersPageTest::fillsTheBlankBox_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("c1");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("warning");
    // The rows fit time = 1.1 x R1 x C1 in ms, kΩ and µF: 1.1 x 100 x 10 = 1100.
    QTest::newRow("TimeFromR1AndC1") << ""
                                     << "100"
                                     << "10"
                                     << "Edit23"
                                     << "1100.0" << false;
    // 1100 / (1.1 x 0.1) = 10000 kΩ, which is 10 MΩ and still below the 20 MΩ limit.
    QTest::newRow("R1WithoutWarning") << "1100"
                                      << ""
                                      << "0.1"
                                      << "Edit24"
                                      << "10000.0" << false;
    // 1 / (1.1 x 10) is about 0.09 kΩ, shown as 0.1. That is below 1 kΩ, so the value is still
    // given but the warning appears with it.
    QTest::newRow("SmallR1Warns") << "1"
                                  << ""
                                  << "10"
                                  << "Edit24"
                                  << "0.1" << true;
    QTest::newRow("C1FromTimeAndR1") << "1100"
                                     << "100"
                                     << ""
                                     << "Edit25"
                                     << "10.0" << false;
}

void TimersPageTest::fillsTheBlankBox() {
    QFETCH(QString, time);
    QFETCH(QString, r1);
    QFETCH(QString, c1);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(bool, warning);
    auto page = Shown<TimersPage>();
    QVERIFY(page);
    // Of the three texts one is empty and marks the box to solve. Only that box and the warning
    // are compared afterwards.
    Type(Child<QLineEdit>(page.get(), "Edit23"), time);
    Type(Child<QLineEdit>(page.get(), "Edit24"), r1);
    Type(Child<QLineEdit>(page.get(), "Edit25"), c1);
    Click(Child<QPushButton>(page.get(), "Button9"));
    QCOMPARE(Child<QLineEdit>(page.get(), qPrintable(box))->text(), shown);
    QCOMPARE(Child<QLabel>(page.get(), "Label83")->isVisible(), warning);
}

void TimersPageTest::allThreeFilledAsksForABlank() {
    auto page = Shown<TimersPage>();
    QVERIFY(page);
    // A warning from an earlier run goes before the message.
    Type(Child<QLineEdit>(page.get(), "Edit23"), QStringLiteral("1"));
    // Edit24 is left alone because it is blank on a new page. The click fills it with the small R1
    // of the SmallR1Warns row, which brings up the warning.
    Type(Child<QLineEdit>(page.get(), "Edit25"), QStringLiteral("10"));
    Click(Child<QPushButton>(page.get(), "Button9"));
    QVERIFY(Child<QLabel>(page.get(), "Label83")->isVisible());
    // The first click filled the last blank box, so the same button now has nothing to solve and
    // asks for a blank instead.
    QCOMPARE(ClickForMessage(Child<QPushButton>(page.get(), "Button9")),
             QStringLiteral("One value must be blank."));
    QVERIFY(!Child<QLabel>(page.get(), "Label83")->isVisible());
    // The refused click must leave the earlier result in its box.
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit24")->text(), QStringLiteral("0.1"));
}

// Each row leaves a different box blank and puts a zero or negative value in one of the others;
// the reason must name the value at fault, not the blank one.
void TimersPageTest::refusedInputSaysWhy_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("c1");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ZeroCapacitor") << "1100"
                                   << ""
                                   << "0"
                                   << "C1 must be positive";
    QTest::newRow("NegativeR1") << ""
                                << "-100"
                                << "10"
                                << "R1 must be positive";
    QTest::newRow("NegativeTime") << "-1100"
                                  << "100"
                                  << ""
                                  << "Time delay must be positive";
}

void TimersPageTest::refusedInputSaysWhy() {
    QFETCH(QString, time);
    QFETCH(QString, r1);
    QFETCH(QString, c1);
    QFETCH(QString, reason);
    auto page = Shown<TimersPage>();
    QVERIFY(page);
    auto* hint = Child<QLabel>(page.get(), "HintLine");
    const char* boxes[] = {"Edit23", "Edit24", "Edit25"};
    const QString values[] = {time, r1, c1};
    // Boxes and values are in the same order, time, R1, C1, so one index serves both here and in
    // the comparison after the click.
    for (int i = 0; i < 3; ++i) Type(Child<QLineEdit>(page.get(), boxes[i]), values[i]);
    Click(Child<QPushButton>(page.get(), "Button9"));
    QCOMPARE(hint->text(), reason);
    // The blank box is the result: it stays blank rather than show a part of nonsense.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Child<QLineEdit>(page.get(), boxes[i])->text(), values[i]);

    // A good calculation on the same page must still work after the refusal and must empty the
    // hint line. With the time blank it gives 1.1 x 100 x 10 = 1100.0.
    Type(Child<QLineEdit>(page.get(), "Edit23"), QString());
    Type(Child<QLineEdit>(page.get(), "Edit24"), QStringLiteral("100"));
    Type(Child<QLineEdit>(page.get(), "Edit25"), QStringLiteral("10"));
    Click(Child<QPushButton>(page.get(), "Button9"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit23")->text(), QStringLiteral("1100.0"));
    QVERIFY(hint->text().isEmpty());
}

}  // namespace

// Returns the number of failed checks, which main adds to those of the other page tests.
int RunTimersPageTest(int argc, char** argv) {
    TimersPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TimersPageTest.moc"
