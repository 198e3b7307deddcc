/*
 * Tests the radio horizon page through its controls: a height goes into Edit9, a click on the
 * button or on a unit starts the calculation, and the answer is read as text from Label21. Each
 * test and each data row opens a new page, so no row depends on the unit or result another one
 * left.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/RadioHorizonPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::RadioHorizonPage;

namespace {

class RadioHorizonPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void givesTheDistance_data();
    void givesTheDistance();
};

void RadioHorizonPageTest::startState() {
    auto page = Shown<RadioHorizonPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("Horizon"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit9")->text(), QStringLiteral("1"));
    QVERIFY(Child<QRadioButton>(page.get(), "RadioButton2")->isChecked());
    // No distance stands there before the first click. QCOMPARE treats a null and an empty QString
    // as equal.
    QCOMPARE(Child<QLabel>(page.get(), "Label21")->text(), QString());
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("RadioHorizon"));
}

void RadioHorizonPageTest::givesTheDistance_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("press");  // the button or unit clicked
    QTest::addColumn<QString>("distance");
    QTest::newRow("HundredFeet") << "100"
                                 << "Button3"
                                 << "14.140 miles. (22.750 km).";
    // The distance grows with the square root of the height: a metre is about 3.28 feet, whose
    // root is 1.81, and 14.14 x 1.81 gives about 25.6 miles.
    QTest::newRow("ClickOnMetresRecalculates") << "100"
                                               << "RadioButton1"
                                               << "25.620 miles. (41.220 km).";
    // RadioButton2 is already checked on a new page, so this click changes no selection, yet the
    // distance must still appear.
    QTest::newRow("ClickOnFeetRecalculates") << "100"
                                             << "RadioButton2"
                                             << "14.140 miles. (22.750 km).";
    QTest::newRow("NegativeHeightShowsADash") << "-100"
                                              << "Button3"
                                              << "\u2014";
}

void RadioHorizonPageTest::givesTheDistance() {
    QFETCH(QString, height);
    QFETCH(QString, press);
    QFETCH(QString, distance);
    auto page = Shown<RadioHorizonPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit9"), height);
    // QAbstractButton is the base of push and radio buttons, so a row may name either kind.
    Click(Child<QAbstractButton>(page.get(), qPrintable(press)));
    QCOMPARE(Child<QLabel>(page.get(), "Label21")->text(), distance);
}

}  // namespace

int RunRadioHorizonPageTest(int argc, char** argv) {
    RadioHorizonPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RadioHorizonPageTest.moc"
