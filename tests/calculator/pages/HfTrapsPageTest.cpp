/*
 * Checks a page that turns one frequency into a coil and a capacitor. A click on Button6 reads
 * Edit18 and writes both labels, or dashes and a reason when the frequency cannot be used. Each
 * test builds its own page, so the value 1 seen in startState is also the input of givesTheTrap.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/HfTrapsPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::HfTrapsPage;

namespace {

class HfTrapsPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void givesTheTrap();
    void clearedFrequencyShowsZeroAndDashes();
};

void HfTrapsPageTest::startState() {
    auto page = Shown<HfTrapsPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("traps"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit18")->text(), QStringLiteral("1"));
    // The trailing space belongs to the title and is compared too.
    QCOMPARE(page->findChild<QGroupBox*>()->title(), QStringLiteral("Frequency "));
    QCOMPARE(Child<QLabel>(page.get(), "Label49")->text(), QStringLiteral("L ="));
    QCOMPARE(Child<QLabel>(page.get(), "Label50")->text(), QStringLiteral("C ="));
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("HfTrap"));
}

void HfTrapsPageTest::givesTheTrap() {
    auto page = Shown<HfTrapsPage>();
    QVERIFY(page);
    // Nothing is typed: the starting frequency is used as it stands. The pair resonates there, as
    // 1 / (2π · √(31.827 µH · 795.67 pF)) is about 1 MHz, and each part has a reactance near 200
    // Ω.
    Click(Child<QPushButton>(page.get(), "Button6"));
    QCOMPARE(Child<QLabel>(page.get(), "Label49")->text(), QStringLiteral("L = 31.8270 µH"));
    QCOMPARE(Child<QLabel>(page.get(), "Label50")->text(), QStringLiteral("C = 795.6700 pF"));
}

void HfTrapsPageTest::clearedFrequencyShowsZeroAndDashes() {
    auto page = Shown<HfTrapsPage>();
    QVERIFY(page);
    auto* frequency = Child<QLineEdit>(page.get(), "Edit18");
    Type(frequency, QString());
    // An emptied box falls back to 0 by itself, before the button is clicked.
    QCOMPARE(frequency->text(), QStringLiteral("0"));
    // Zero can be read as a number, so the refusal comes from the range check and the hint speaks
    // of a positive frequency.
    Click(Child<QPushButton>(page.get(), "Button6"));
    QCOMPARE(Child<QLabel>(page.get(), "Label49")->text(), QStringLiteral("L = \u2014"));
    QCOMPARE(Child<QLabel>(page.get(), "Label50")->text(), QStringLiteral("C = \u2014"));
    QCOMPARE(Child<QLabel>(page.get(), "HintLine")->text(),
             QStringLiteral("Frequency must be positive"));
}

}  // namespace

// Hands back the qExec result, 0 when each test passed.
int RunHfTrapsPageTest(int argc, char** argv) {
    HfTrapsPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HfTrapsPageTest.moc"
