/*
 * Checks a filter page that works out three capacitors and two coils from the values in four
 * boxes. Results gathers the five answer labels into one list, so each test can compare a whole
 * design at once, captions and units included. Each test starts from a new page and changes just
 * the boxes it needs, so the designs expected here rest on the starting values that startState
 * pins down.
 */
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/HfFiltersPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::HfFiltersPage;

namespace {

// La, Lb, Ca, Cb, Cc in that order. The expected lists below are compared by position, so they
// must follow it.
const char* const kResults[] = {"Label36", "Label37", "Label38", "Label41", "Label42"};

QStringList Results(const QWidget* page) {
    QStringList texts;
    for (const char* name : kResults) texts << Child<QLabel>(page, name)->text();
    return texts;
}

class HfFiltersPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void designsTheLadder_data();
    void designsTheLadder();
    void impossibleRatioLeavesNoStaleDesign();
};

void HfFiltersPageTest::startState() {
    auto page = Shown<HfFiltersPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("filters"));
    // These four values are the design behind the Defaults row: designsTheLadder types Q alone and
    // leaves the rest.
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit14")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit15")->text(), QStringLiteral("50"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit16")->text(), QStringLiteral("50"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit17")->text(), QStringLiteral("1"));
    QCOMPARE(Results(page.get()), (QStringList{"La =", "Lb =", "Ca =", "Cb =", "Cc ="}));
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("HfLadder"));
}

void HfFiltersPageTest::designsTheLadder_data() {
    QTest::addColumn<QString>("q");
    QTest::addColumn<QStringList>("results");
    // With Q 1 and 50 Ω, each end capacitor is Q / (2π f R) = 1 / (2π · 1 MHz · 50 Ω) = 3183 pF.
    // Cb is where the two halves meet, so it is the sum, 6366 pF.
    QTest::newRow("Defaults") << "1"
                              << QStringList{"La = 7.97 µH", "Lb = 7.97 µH", "Ca = 3183 pF",
                                             "Cb = 6366 pF", "Cc = 3183 pF"};
    // A refused design blanks all five values but keeps the captions.
    QTest::newRow("QBelowOneShowsDashes")
        << "0.5" << QStringList{"La = \u2014", "Lb = \u2014", "Ca = \u2014", "Cb = \u2014",
                               "Cc = \u2014"};
    // Q 2 at 1 MHz: both halves the same pi section, XL = 2 Q R / (Q^2 + 1)
    // = 40 Ω, 6.365 µH each, shown rounded up.
    QTest::newRow("QTwoIsSymmetric") << "2"
                                     << QStringList{"La = 6.38 µH", "Lb = 6.38 µH", "Ca = 6366 pF",
                                                    "Cb = 12732 pF", "Cc = 6366 pF"};
}

void HfFiltersPageTest::designsTheLadder() {
    QFETCH(QString, q);
    QFETCH(QStringList, results);
    auto page = Shown<HfFiltersPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit17"), q);
    Click(Child<QPushButton>(page.get(), "Button5"));
    QCOMPARE(Results(page.get()), results);
}

// A 50 to 200 Ω filter cannot be made at Q 1: the 50/50 design must not
// stay beside the new R out.
void HfFiltersPageTest::impossibleRatioLeavesNoStaleDesign() {
    auto page = Shown<HfFiltersPage>();
    QVERIFY(page);
    // Make a valid design first, so there is something that could go stale.
    Click(Child<QPushButton>(page.get(), "Button5"));
    QCOMPARE(Results(page.get()).first(), QStringLiteral("La = 7.97 µH"));
    Type(Child<QLineEdit>(page.get(), "Edit16"), QStringLiteral("200"));
    Click(Child<QPushButton>(page.get(), "Button5"));
    QCOMPARE(Results(page.get()), (QStringList{"La = \u2014", "Lb = \u2014", "Ca = \u2014",
                                               "Cb = \u2014", "Cc = \u2014"}));
    // The limit fits R · (Q² + 1) = 50 · 2 = 100 Ω, so 200 Ω is out of reach.
    QCOMPARE(Child<QLabel>(page.get(), "HintLine")->text(),
             QStringLiteral("Output resistance must be less than 100 \u03a9 at Q 1"));
    // Typed with a comma in an English locale, 1,5 is one and a half.
    Type(Child<QLineEdit>(page.get(), "Edit16"), QStringLiteral("50"));
    Type(Child<QLineEdit>(page.get(), "Edit14"), QStringLiteral("1,5"));
    Click(Child<QPushButton>(page.get(), "Button5"));
    // Inductance falls as frequency rises: 7.958 µH / 1.5 = 5.305 µH. Had the comma been dropped,
    // 15 MHz would give about a tenth of that.
    QCOMPARE(Results(page.get()).first(), QStringLiteral("La = 5.31 µH"));
    // A design that succeeds must also take away the earlier reason.
    QVERIFY(Child<QLabel>(page.get(), "HintLine")->text().isEmpty());
}

}  // namespace

// Returns the qExec result, 0 when nothing failed.
int RunHfFiltersPageTest(int argc, char** argv) {
    HfFiltersPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HfFiltersPageTest.moc"
