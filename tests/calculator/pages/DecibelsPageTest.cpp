/*
 * Works a decibel page the way a user would: text is typed into its boxes, a button is clicked,
 * and the text then on show is compared. Each test slot makes its own page with Shown, so nothing
 * typed in one row reaches the next. A slot whose name ends in _data fills a table, and Qt Test
 * then runs the slot of the same name once per row, where QFETCH reads the columns by name.
 * Widgets are found by object name, so renaming one in the page breaks these tests at run time,
 * not at compile time.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/DecibelsPage.h"

using namespace pagetest;
using dovetone::DecibelsPage;

namespace {

// The columns every ratio table shares: which button, boxes and panel, and
// the two values typed.
void AddRatioColumns() {
    // Rows stream their values in exactly this order, names first, then output before input. All
    // six are QString, so a swapped pair still compiles: 100 and 1 the wrong way round would ask
    // for -20.00 instead of 20.00. A table may add columns after these, as both callers do.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("outBox");
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
}

// Qt Test finds the private slots through the meta-object, so a test that is not declared here as
// a slot is not run. Because Q_OBJECT stands in a .cpp file, the .moc include at the end is needed
// to link.
class DecibelsPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void ratios_data();
    void ratios();
    void refusedRatioLeavesNoOldResult_data();
    void refusedRatioLeavesNoOldResult();
    void decibelsAndWatts_data();
    void decibelsAndWatts();
    void bothFilledAsksForABlankSide();
    void clearEmptiesBothBoxes();
};

void DecibelsPageTest::startState() {
    auto page = Shown<DecibelsPage>();
    // QVERIFY returns from the slot when it fails, so the lines below are not reached with an
    // empty page.
    QVERIFY(page);
    // The dBW choice at start is what decibelsAndWatts relies on: its dBW rows click no radio
    // button.
    QVERIFY(Child<QRadioButton>(page.get(), "RadioButton4")->isChecked());
    QCOMPARE(Child<QRadioButton>(page.get(), "RadioButton4")->text(), QStringLiteral("dBW"));
    QCOMPARE(Child<QRadioButton>(page.get(), "RadioButton5")->text(), QStringLiteral("dBm"));
    QCOMPARE(Child<QPushButton>(page.get(), "Button24")->text(), QStringLiteral("Clear"));
    // Button23 and Button25 work out the two ratios, Button22 converts between decibels and watts.
    for (const char* name : {"Button22", "Button23", "Button25"})
        QCOMPARE(Child<QPushButton>(page.get(), name)->text(), QStringLiteral("="));
}

void DecibelsPageTest::ratios_data() {
    AddRatioColumns();
    // The seventh column, so the expected text comes last in each row.
    QTest::addColumn<QString>("shown");
    // Power counts ten times the logarithm: 10 · log10(100 / 1) = 20.
    QTest::newRow("PowerHundredToOne") << "Button23"
                                       << "Edit49"
                                       << "Edit50"
                                       << "Panel19"
                                       << "100"
                                       << "1"
                                       << "20.00";
    // A loss comes out negative: 10 · log10(1 / 2) = -3.0103, shown with two decimals.
    QTest::newRow("PowerHalved") << "Button23"
                                 << "Edit49"
                                 << "Edit50"
                                 << "Panel19"
                                 << "1"
                                 << "2"
                                 << "-3.01";
    // An input of 0 would mean dividing by zero, so the panel has to show a dash and not an
    // infinity.
    QTest::newRow("PowerIntoNothingShowsTheDash") << "Button23"
                                                  << "Edit49"
                                                  << "Edit50"
                                                  << "Panel19"
                                                  << "1"
                                                  << "0"
                                                  << "\u2014";
    // Volts count twice as much as power: 20 · log10(10 / 1) = 20. With the power formula this row
    // would give 10.00, so it tells the two buttons apart.
    QTest::newRow("VoltsTenToOne") << "Button25"
                                   << "Edit52"
                                   << "Edit53"
                                   << "Panel16"
                                   << "10"
                                   << "1"
                                   << "20.00";
}

// The row names its own button, boxes and panel, which lets one body serve both the power and the
// volts group.
void DecibelsPageTest::ratios() {
    QFETCH(QString, button);
    QFETCH(QString, outBox);
    QFETCH(QString, inBox);
    QFETCH(QString, panel);
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, shown);
    auto page = Shown<DecibelsPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), qPrintable(outBox)), out);
    Type(Child<QLineEdit>(page.get(), qPrintable(inBox)), in);
    Click(Child<QPushButton>(page.get(), qPrintable(button)));
    QCOMPARE(Child<QLabel>(page.get(), qPrintable(panel))->text(), shown);
}

// Each row spoils one ratio and names the hint expected for it. The good values typed before and
// after are in the test body, not in the table.
void DecibelsPageTest::refusedRatioLeavesNoOldResult_data() {
    AddRatioColumns();
    QTest::addColumn<QString>("reason");
    QTest::newRow("PowerInZero") << "Button23"
                                 << "Edit49"
                                 << "Edit50"
                                 << "Panel19"
                                 << "100"
                                 << "0"
                                 << "Input must be positive";
    QTest::newRow("PowerOutNegative") << "Button23"
                                      << "Edit49"
                                      << "Edit50"
                                      << "Panel19"
                                      << "-5"
                                      << "1"
                                      << "Output must be positive";
    // The quotient -10 / -1 = 10 has a perfectly good logarithm, so a check on the ratio alone
    // would let this through. Each sign must be checked by itself, and with both wrong the input
    // is the one reported.
    QTest::newRow("VoltsBothNegative") << "Button25"
                                       << "Edit52"
                                       << "Edit53"
                                       << "Panel16"
                                       << "-10"
                                       << "-1"
                                       << "Input must be positive";
    // A lone minus is the start of a number but not one yet, so the reason is about reading the
    // box, not about its sign.
    QTest::newRow("VoltsUnreadable") << "Button25"
                                     << "Edit52"
                                     << "Edit53"
                                     << "Panel16"
                                     << "-"
                                     << "1"
                                     << "Every box needs a number";
}

void DecibelsPageTest::refusedRatioLeavesNoOldResult() {
    QFETCH(QString, button);
    QFETCH(QString, outBox);
    QFETCH(QString, inBox);
    QFETCH(QString, panel);
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, reason);
    auto page = Shown<DecibelsPage>();
    QVERIFY(page);
    auto* outEdit = Child<QLineEdit>(page.get(), qPrintable(outBox));
    auto* inEdit = Child<QLineEdit>(page.get(), qPrintable(inBox));
    auto* equals = Child<QPushButton>(page.get(), qPrintable(button));
    auto* result = Child<QLabel>(page.get(), qPrintable(panel));
    auto* hint = Child<QLabel>(page.get(), "HintLine");
    // Start from a good ratio, so that the panel has an earlier result which the refused one must
    // replace.
    Type(outEdit, QStringLiteral("100"));
    Type(inEdit, QStringLiteral("1"));
    Click(equals);
    QVERIFY(!result->text().isEmpty());

    Type(outEdit, out);
    Type(inEdit, in);
    Click(equals);
    QCOMPARE(result->text(), QStringLiteral("\u2014"));
    QCOMPARE(hint->text(), reason);

    // A good ratio after the refusal must bring back a result and empty the hint, so neither the
    // dash nor the reason sticks.
    Type(outEdit, QStringLiteral("10"));
    Type(inEdit, QStringLiteral("1"));
    Click(equals);
    QVERIFY(result->text() != QStringLiteral("\u2014"));
    QVERIFY(hint->text().isEmpty());
}

void DecibelsPageTest::decibelsAndWatts_data() {
    QTest::addColumn<bool>("dBm");
    QTest::addColumn<QString>("decibels");
    QTest::addColumn<QString>("watts");
    // Both boxes are compared afterwards, since the side that was typed must keep its text as it
    // was.
    QTest::addColumn<QString>("decibelsAfter");
    QTest::addColumn<QString>("wattsAfter");
    // 10^(30 / 10) = 1000 mW, which is 1 W. Read as dBW the same 30 would be 1000 W, so the row
    // fails if the radio button is ignored.
    QTest::newRow("ThirtyDbmIsOneWatt") << true << "30"
                                        << ""
                                        << "30"
                                        << "1.00";
    // 10^(50 / 10) = 100000 W, long enough to be shown with an exponent.
    QTest::newRow("FiftyDbwScientific") << false << "50"
                                        << ""
                                        << "50"
                                        << "1E5";
    // 10^(-10 / 10) = 0.1 W, shown with four decimals where 1 W gets two.
    QTest::newRow("MinusTenDbw") << false << "-10"
                                 << ""
                                 << "-10"
                                 << "0.1000";
    // The other direction: 2 W is 2000 mW, and 10 · log10(2000) = 33.01. The typed 2 is not
    // rewritten as 2.00.
    QTest::newRow("TwoWattsInDbm") << true << ""
                                   << "2"
                                   << "33.01"
                                   << "2";
}

void DecibelsPageTest::decibelsAndWatts() {
    QFETCH(bool, dBm);
    QFETCH(QString, decibels);
    QFETCH(QString, watts);
    QFETCH(QString, decibelsAfter);
    QFETCH(QString, wattsAfter);
    auto page = Shown<DecibelsPage>();
    QVERIFY(page);
    // The unit is picked before the click on Button22, because the conversion depends on it.
    if (dBm) Click(Child<QRadioButton>(page.get(), "RadioButton5"));
    Type(Child<QLineEdit>(page.get(), "Edit48"), decibels);
    Type(Child<QLineEdit>(page.get(), "Edit51"), watts);
    Click(Child<QPushButton>(page.get(), "Button22"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit48")->text(), decibelsAfter);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit51")->text(), wattsAfter);
}

void DecibelsPageTest::bothFilledAsksForABlankSide() {
    auto page = Shown<DecibelsPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit48"), QStringLiteral("3"));
    Type(Child<QLineEdit>(page.get(), "Edit51"), QStringLiteral("2"));
    // With both sides filled there is no telling which one to work out, so the page asks instead
    // of overwriting one.
    QCOMPARE(ClickForMessage(Child<QPushButton>(page.get(), "Button22")),
             QStringLiteral("One side must be blank."));
    // Refusing must not cost the user what was typed.
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit48")->text(), QStringLiteral("3"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit51")->text(), QStringLiteral("2"));
}

void DecibelsPageTest::clearEmptiesBothBoxes() {
    auto page = Shown<DecibelsPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit48"), QStringLiteral("3"));
    Type(Child<QLineEdit>(page.get(), "Edit51"), QStringLiteral("2"));
    Click(Child<QPushButton>(page.get(), "Button24"));
    // The boxes end up empty, not at 0, which leaves both sides blank for the next conversion.
    QVERIFY(Child<QLineEdit>(page.get(), "Edit48")->text().isEmpty());
    QVERIFY(Child<QLineEdit>(page.get(), "Edit51")->text().isEmpty());
}

}  // namespace

// The test class is local to this file, so this function is the way in from outside. It hands back
// the result of qExec, which is 0 when all tests passed.
int RunDecibelsPageTest(int argc, char** argv) {
    DecibelsPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DecibelsPageTest.moc"
