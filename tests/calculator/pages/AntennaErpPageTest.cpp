/*
 * Drives the ERP page through its widgets, found by object name, and compares the label texts and
 * box colours a user would see. Each test slot builds its own page, so nothing carries over from
 * one slot or data row to the next. In the calculation tests the boxes and lists are filled first
 * and the button is pressed last, because the result labels are read after that press.
 * calculates() runs once for each row of calculates_data().
 */
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/AntennaErpPage.h"

using namespace pagetest;
using dovetone::AntennaErpPage;

namespace {

// Base is the palette role that line edits paint behind their text.
QColor Background(const QWidget* box) {
    return box->palette().color(QPalette::Base);
}

// The reference colour comes from the widget's own style, so the comparison holds whichever style
// the tests run under.
QColor Standard(const QWidget* box, QPalette::ColorRole role) {
    return box->style()->standardPalette().color(role);
}

class AntennaErpPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void calculates_data();
    void calculates();
    void otherAntennaLetsTheUserTypeTheGain();
};

void AntennaErpPageTest::startState() {
    auto page = Shown<AntennaErpPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("TabSheet5"));
    auto* gain = Child<QLineEdit>(page.get(), "Edit60");
    QCOMPARE(gain->text(), QStringLiteral("2.1"));
    // While a listed antenna supplies the gain, the box has the button colour; 2.1 belongs to the
    // half wave dipole selected at the start.
    QCOMPARE(Background(gain), Standard(gain, QPalette::Button));
    auto* feeder = Child<QComboBox>(page.get(), "ComboBox5");
    // Other tests choose list entries by zero-based index, so count and order matter: 7 feeders
    // end at index 6, and 10 antennas end at index 9.
    QCOMPARE(feeder->count(), 7);
    QCOMPARE(feeder->currentText(), QStringLiteral("RG58C/U"));
    QCOMPARE(feeder->itemText(6), QStringLiteral("300 Ω twin"));
    auto* antenna = Child<QComboBox>(page.get(), "ComboBox6");
    QCOMPARE(antenna->count(), 10);
    QCOMPARE(antenna->currentText(), QStringLiteral("Half wave dipole"));
    QCOMPARE(antenna->itemText(9), QStringLiteral("(other...)"));
    QCOMPARE(Child<QLabel>(page.get(), "Label158")->text(), QStringLiteral("Total cable loss = "));
    QCOMPARE(Child<QLabel>(page.get(), "Label157")->text(), QStringLiteral("Power out = "));
    QVERIFY(Child<QLabel>(page.get(), "Label157")->font().bold());
}

void AntennaErpPageTest::calculates_data() {
    QTest::addColumn<QStringList>("values");  // power, frequency, length
    QTest::addColumn<int>("feeder");
    QTest::addColumn<int>("antenna");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("power");
    QTest::newRow("TenWattsAt145MHzIntoUr67AndTwoElementYagi")
        << QStringList{"10", "145", "20"} << 4 << 2 << "Total cable loss = 1.53 dB"
        << "Power out = 22.0 W ERP (over a dipole)";
    // RG-58C/U at 12 MHz: 0.46 + 0.62 x ln 1.2 / ln 5 = 0.527 dB per 10 m
    // (Belden 8262); 100 W into 2.1 dBi less 0.53 dB = 143.6 W EIRP, 87.5 W ERP.
    QTest::newRow("TwelveMHzOnRg58")
        << QStringList{"100", "12", "10"} << 0 << 0 << "Total cable loss = 0.53 dB"
        << "Power out = 87.5 W ERP (over a dipole)";
    // A lone minus can be typed but is not a number, so both labels must keep their caption and
    // show a dash in place of a figure.
    QTest::newRow("UnreadableLengthClearsTheLabels")
        << QStringList{"10", "145", "-"} << 4 << 2 << "Total cable loss = \u2014"
        << "Power out = \u2014";
}

void AntennaErpPageTest::calculates() {
    QFETCH(QStringList, values);
    QFETCH(int, feeder);
    QFETCH(int, antenna);
    QFETCH(QString, loss);
    QFETCH(QString, power);
    auto page = Shown<AntennaErpPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit58"), values[0]);
    Type(Child<QLineEdit>(page.get(), "Edit59"), values[1]);
    Type(Child<QLineEdit>(page.get(), "Edit61"), values[2]);
    Choose(Child<QComboBox>(page.get(), "ComboBox5"), feeder);
    Choose(Child<QComboBox>(page.get(), "ComboBox6"), antenna);
    Click(Child<QPushButton>(page.get(), "Button28"));
    QCOMPARE(Child<QLabel>(page.get(), "Label158")->text(), loss);
    QCOMPARE(Child<QLabel>(page.get(), "Label157")->text(), power);
}

void AntennaErpPageTest::otherAntennaLetsTheUserTypeTheGain() {
    auto page = Shown<AntennaErpPage>();
    QVERIFY(page);
    QApplication::setActiveWindow(page.get());
    auto* gain = Child<QLineEdit>(page.get(), "Edit60");
    Type(Child<QLineEdit>(page.get(), "Edit58"), QStringLiteral("10"));
    Type(Child<QLineEdit>(page.get(), "Edit59"), QStringLiteral("145"));
    Type(Child<QLineEdit>(page.get(), "Edit61"), QStringLiteral("20"));
    Choose(Child<QComboBox>(page.get(), "ComboBox5"), 4);
    auto* antenna = Child<QComboBox>(page.get(), "ComboBox6");

    Choose(antenna, 9);
    QCOMPARE(gain->text(), QString());
    QCOMPARE(Background(gain), Standard(gain, QPalette::Base));
    // QWidget::focusWidget() reports the focus child within the page, so choosing "(other...)"
    // must itself have moved the cursor to the gain box.
    QCOMPARE(page->focusWidget(), gain);
    QVERIFY(!gain->isReadOnly());
    // With the gain box empty, "Calculate" shows no power and says why.
    Click(Child<QPushButton>(page.get(), "Button28"));
    QCOMPARE(Child<QLabel>(page.get(), "Label157")->text(), QStringLiteral("Power out = \u2014"));
    QCOMPARE(Child<QLabel>(page.get(), "HintLine")->text(),
             QStringLiteral("Every box needs a number"));
    Type(gain, QStringLiteral("7.1"));
    Click(Child<QPushButton>(page.get(), "Button28"));
    // Worked in decibels: 10 W is 10 dBW, plus 7.1 dBi less 1.53 dB of cable loss is 15.57 dBW. A
    // dipole has 2.15 dBi, which leaves 13.42 dBW, or 22.0 W.
    QCOMPARE(Child<QLabel>(page.get(), "Label157")->text(),
             QStringLiteral("Power out = 22.0 W ERP (over a dipole)"));
    // Over isotropic the 2.15 dB is not taken off, so 15.57 dBW gives 36.1 W.
    QCOMPARE(Child<QLabel>(page.get(), "Label159")->text(),
             QStringLiteral("Power out = 36.1 W EIRP (over isotropic)"));
    QVERIFY(Child<QLabel>(page.get(), "HintLine")->text().isEmpty());

    // Going back to a listed antenna must replace the typed 7.1 with that antenna's gain and
    // restore the button colour.
    Choose(antenna, 3);
    QCOMPARE(gain->text(), QStringLiteral("10.1"));
    QCOMPARE(Background(gain), Standard(gain, QPalette::Button));
}

}  // namespace

// The test class has internal linkage, so this function is the way in from other sources. qExec()
// returns a non-zero value if a test fails.
int RunAntennaErpPageTest(int argc, char** argv) {
    AntennaErpPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AntennaErpPageTest.moc"
