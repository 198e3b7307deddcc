/*
 * Covers the conversions page, which has two kinds of converter. The metric one has a single input
 * box, a unit list and a result panel, and it converts on the button or when the unit changes. The
 * two-way ones have a pair of boxes and a button, and which box is filled decides the direction.
 * twoWay() runs the same steps for all of those pairs, with the button and box names taken from
 * the data row. Other tests make sure that unreadable input does not leave an earlier metric
 * result standing.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/ConversionsPage.h"

using namespace pagetest;
using dovetone::ConversionsPage;

namespace {

class ConversionsPageTest : public QObject {
    Q_OBJECT
private slots:
    void unreadableMetricInputLeavesNoOldResult();
    void startState();
    void changingTheUnitConverts();
    void metricButton_data();
    void metricButton();
    void twoWay_data();
    void twoWay();
};

void ConversionsPageTest::startState() {
    auto page = Shown<ConversionsPage>();
    QVERIFY(page);
    auto* units = Child<QComboBox>(page.get(), "ComboBox4");
    // The position in this list is the index used to choose a unit: centimetres is 1 and miles is
    // 8.
    const QStringList expected{"Acres",     "Centimetres", "Gallons (UK)", "Hectares", "Inches",
                               "Kilograms", "Kilometres",  "Litres",       "Miles",    "Pounds"};
    QCOMPARE(units->count(), expected.size());
    for (int i = 0; i < units->count(); ++i) QCOMPARE(units->itemText(i), expected[i]);
    QCOMPARE(units->currentText(), QStringLiteral("Centimetres"));
    QCOMPARE(Child<QLabel>(page.get(), "Label123")->text(), QStringLiteral("Inches"));
    QCOMPARE(Child<QLabel>(page.get(), "LabelDegreesF")->text(), QString::fromUtf8("\u00B0F"));
    QCOMPARE(Child<QLabel>(page.get(), "LabelDegreesC")->text(), QString::fromUtf8("\u00B0C"));
    QVERIFY(Child<QLabel>(page.get(), "Panel13")->text().isEmpty());
}

void ConversionsPageTest::changingTheUnitConverts() {
    auto page = Shown<ConversionsPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit42"), QStringLiteral("10"));
    // The choice alone must convert, with no button press: 10 miles x 1.609 is 16.09 km. The label
    // beside the panel names the target unit and changes with it.
    Choose(Child<QComboBox>(page.get(), "ComboBox4"), 8);
    QCOMPARE(Child<QLabel>(page.get(), "Panel13")->text(), QStringLiteral("16.09"));
    QCOMPARE(Child<QLabel>(page.get(), "Label123")->text(), QStringLiteral("Kilometres"));
}

void ConversionsPageTest::metricButton_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("panel");
    // 10 / 2.54 = 3.937, shown as 3.94.
    QTest::newRow("TenCentimetres") << "10"
                                    << "3.94";
    // An unreadable box leaves no earlier result beside it.
    QTest::newRow("LonePointShowsTheDash") << "."
                                           << "\u2014";
}

void ConversionsPageTest::metricButton() {
    QFETCH(QString, input);
    QFETCH(QString, panel);
    auto page = Shown<ConversionsPage>();
    QVERIFY(page);
    // A first conversion puts 3.94 in the panel, so the row with the lone point has an old result
    // that must disappear.
    Type(Child<QLineEdit>(page.get(), "Edit42"), QStringLiteral("10"));
    Click(Child<QPushButton>(page.get(), "Button18"));
    Type(Child<QLineEdit>(page.get(), "Edit42"), input);
    Click(Child<QPushButton>(page.get(), "Button18"));
    QCOMPARE(Child<QLabel>(page.get(), "Panel13")->text(), panel);
    // The target unit depends on the list and not on the number, so it stays at inches even when
    // the input cannot be read.
    QCOMPARE(Child<QLabel>(page.get(), "Label123")->text(), QStringLiteral("Inches"));
}

void ConversionsPageTest::twoWay_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstBox");
    QTest::addColumn<QString>("secondBox");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstAfter");
    QTest::addColumn<QString>("secondAfter");
    // An empty first box means the second one is the source: 100 x 1.8 + 32 = 212.0. The source
    // box keeps its text as typed.
    QTest::newRow("HundredCelsius") << "Button19"
                                    << "Edit43"
                                    << "Edit44"
                                    << ""
                                    << "100"
                                    << "212.0"
                                    << "100";
    // 1000 °C is 1832 °F, which the page shows in scientific form with three significant figures.
    QTest::newRow("ThousandCelsiusScientific") << "Button19"
                                               << "Edit43"
                                               << "Edit44"
                                               << ""
                                               << "1000"
                                               << "1.83E3"
                                               << "1000";
    // The three pairs tested with both boxes filled behave differently. Here the first box wins
    // and the 5 is overwritten; for the sine pair nothing changes, and for pressure the second box
    // wins.
    QTest::newRow("FahrenheitWins") << "Button19"
                                    << "Edit43"
                                    << "Edit44"
                                    << "212"
                                    << "5"
                                    << "212"
                                    << "100.0";
    // The wavelength uses 300 as the rounded speed of light: 300 / 145 = 2.069, where 299.79 would
    // give 2.068.
    QTest::newRow("TwoMetreBand") << "Button20"
                                  << "Edit45"
                                  << "Edit46"
                                  << "145"
                                  << ""
                                  << "145"
                                  << "2.069";
    // The same 300 gives 300 / 2 = 150, padded here to three decimals.
    QTest::newRow("TwoMetresPadded") << "Button20"
                                     << "Edit45"
                                     << "Edit46"
                                     << ""
                                     << "2"
                                     << "150.000"
                                     << "2";
    // For a sine wave the peak to peak value is 2 x the square root of 2, or 2.828, times the rms
    // value.
    QTest::newRow("OneVoltRms") << "Button26"
                                << "Edit54"
                                << "Edit55"
                                << "1"
                                << ""
                                << "1"
                                << "2.828";
    QTest::newRow("PeakToPeakToRms") << "Button26"
                                     << "Edit54"
                                     << "Edit55"
                                     << ""
                                     << "2.828"
                                     << "1.000"
                                     << "2.828";
    QTest::newRow("SineBothFilledDoesNothing") << "Button26"
                                               << "Edit54"
                                               << "Edit55"
                                               << "3"
                                               << "4"
                                               << "3"
                                               << "4";
    // The factor is 68.9 mbar to the psi, padded to four figures. The row after this uses it
    // backwards: 689 / 68.9 = 10.00.
    QTest::newRow("PsiToMillibars") << "Button27"
                                    << "Edit56"
                                    << "Edit57"
                                    << "1"
                                    << ""
                                    << "1"
                                    << "68.90";
    QTest::newRow("MillibarsWin") << "Button27"
                                  << "Edit56"
                                  << "Edit57"
                                  << "9"
                                  << "689"
                                  << "10.00"
                                  << "689";
    // A minus without digits is not a number, so the page must neither convert it nor clear it.
    QTest::newRow("LoneMinusChangesNothing") << "Button27"
                                             << "Edit56"
                                             << "Edit57"
                                             << "-"
                                             << ""
                                             << "-"
                                             << "";
}

void ConversionsPageTest::twoWay() {
    QFETCH(QString, button);
    QFETCH(QString, firstBox);
    QFETCH(QString, secondBox);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstAfter);
    QFETCH(QString, secondAfter);
    auto page = Shown<ConversionsPage>();
    QVERIFY(page);
    auto* a = Child<QLineEdit>(page.get(), qPrintable(firstBox));
    auto* b = Child<QLineEdit>(page.get(), qPrintable(secondBox));
    // Both boxes are written, the empty one too, because emptiness is what tells the page which
    // way to convert.
    Type(a, first);
    Type(b, second);
    Click(Child<QPushButton>(page.get(), qPrintable(button)));
    QCOMPARE(a->text(), firstAfter);
    QCOMPARE(b->text(), secondAfter);
}

void ConversionsPageTest::unreadableMetricInputLeavesNoOldResult() {
    auto page = Shown<ConversionsPage>();
    QVERIFY(page);
    auto* input = Child<QLineEdit>(page.get(), "Edit42");
    auto* equals = Child<QPushButton>(page.get(), "Button18");
    auto* panel = Child<QLabel>(page.get(), "Panel13");
    auto* hint = Child<QLabel>(page.get(), "HintLine");
    Type(input, QStringLiteral("10"));
    Click(equals);
    // The result is saved from the page and not written out here, since this test is about its
    // disappearing and coming back, not about its value.
    const QString converted = panel->text();
    QVERIFY(!converted.isEmpty());

    Type(input, QStringLiteral("-"));
    Click(equals);
    QCOMPARE(panel->text(), QStringLiteral("\u2014"));
    // The dash replaces the old figure, and the hint line gives the reason.
    QCOMPARE(hint->text(), QStringLiteral("Every box needs a number"));

    Type(input, QStringLiteral("10"));
    Click(equals);
    QCOMPARE(panel->text(), converted);
    // A good conversion must also remove the hint left by the refusal.
    QVERIFY(hint->text().isEmpty());
}

}  // namespace

// Slots run in the order of their declaration in the class, and each _data slot supplies rows to
// the slot of the same name instead of running as a test.
int RunConversionsPageTest(int argc, char** argv) {
    ConversionsPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ConversionsPageTest.moc"
