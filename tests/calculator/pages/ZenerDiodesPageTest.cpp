/*
 * Drives the shown Zener page through its widgets: text goes into the four input boxes, Button2
 * starts the calculation, and Label18 and Label19 carry the answer. Each test builds its own page,
 * so no input leaks from one to the next. The table of inputs feeds the sizing test one row at a
 * time, and the other two tests cover the untouched page and a refused calculation.
 */
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/ZenerDiodesPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::ZenerDiodesPage;

namespace {

class ZenerDiodesPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void sizesTheRegulator_data();
    void sizesTheRegulator();
    void lowInputKeepsTheLabels();
};

void ZenerDiodesPageTest::startState() {
    auto page = Shown<ZenerDiodesPage>();
    QVERIFY(page);
    // These zeros matter to lowInputKeepsTheLabels, which presses the button without typing and
    // counts on them being too low.
    for (const char* name : {"Edit5", "Edit6", "Edit7", "Edit8"})
        QCOMPARE(Child<QLineEdit>(page.get(), name)->text(), QStringLiteral("0"));
    QCOMPARE(Child<QLabel>(page.get(), "Label18")->text(), QStringLiteral("R = "));
    QCOMPARE(Child<QLabel>(page.get(), "Label19")->text(), QStringLiteral("ZD = "));
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("ZenerRegulator"));
}

void ZenerDiodesPageTest::sizesTheRegulator_data() {
    QTest::addColumn<QStringList>("values");  // Vmax, Vmin, Vz, IL
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("zener");
    // At the lowest input 12 - 5.6 = 6.4 V lies across the resistor, and 6.4 V / 107 Ω is about 60
    // mA, above the load of 50. At 15 V it is 9.4 V / 107 Ω, about 88 mA, and 5.6 V times that is
    // 0.49 W, within the 0.5 W shown.
    QTest::newRow("WorkedExample") << QStringList{"15", "12", "5.6", "50"} << "R = 107 Ω.   1.3 W."
                                   << "ZD = 5.60 V.  0.5 W.";
    // An empty box raises no message here: the numbers vanish while the fixed parts of both labels
    // stay, so the blanks in the expected texts count.
    QTest::newRow("UnreadableBoxEmptiesTheNumbers")
        << QStringList{"15", "12", "5.6", ""} << "R =  Ω.    W."
        << "ZD =  V.   W.";
}

void ZenerDiodesPageTest::sizesTheRegulator() {
    QFETCH(QStringList, values);
    QFETCH(QString, resistor);
    QFETCH(QString, zener);
    auto page = Shown<ZenerDiodesPage>();
    QVERIFY(page);
    const char* boxes[] = {"Edit5", "Edit6", "Edit7", "Edit8"};
    // The box names stand in the order of the "values" column, so a row with its inputs swapped
    // would fill the wrong boxes.
    for (int i = 0; i < 4; ++i) Type(Child<QLineEdit>(page.get(), boxes[i]), values[i]);
    Click(Child<QPushButton>(page.get(), "Button2"));
    QCOMPARE(Child<QLabel>(page.get(), "Label18")->text(), resistor);
    QCOMPARE(Child<QLabel>(page.get(), "Label19")->text(), zener);
}

void ZenerDiodesPageTest::lowInputKeepsTheLabels() {
    auto page = Shown<ZenerDiodesPage>();
    QVERIFY(page);
    // The refusal comes as a message, and both labels must still show their starting texts
    // afterwards.
    QCOMPARE(ClickForMessage(Child<QPushButton>(page.get(), "Button2")),
             QStringLiteral("The minimum input voltage is too low."));
    QCOMPARE(Child<QLabel>(page.get(), "Label18")->text(), QStringLiteral("R = "));
    QCOMPARE(Child<QLabel>(page.get(), "Label19")->text(), QStringLiteral("ZD = "));
}

}  // namespace

int RunZenerDiodesPageTest(int argc, char** argv) {
    ZenerDiodesPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ZenerDiodesPageTest.moc"
