/*
 * Tests the resonance page as a user works it: Fill types frequency, inductance, capacitance and
 * resistance, Button17 calculates, and the results are read back from the boxes and labels. A
 * second theme is the pair of pictures, circuit and graph, that take each other's place;
 * GraphShown tells which one is up. Visibility is only meaningful on a page that is on screen, so
 * the tests show the page before they look. Results are compared as displayed text, so a change in
 * number format breaks them too.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/ResonancePage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::ResonancePage;

namespace {

// The axis label must follow the graph, and the circuit must be its opposite. Any other mix logs a
// warning and counts as not shown. On a page that is not on screen isVisible is false for all
// three, which is such a mix.
bool GraphShown(const QWidget* page) {
    const bool graph = Child<ArtworkView>(page, "Image20")->isVisible();
    const bool axis = Child<QLabel>(page, "Label119")->isVisible();
    const bool circuit = Child<ArtworkView>(page, "Image19")->isVisible();
    if (graph != axis || graph == circuit) qWarning("graph, axis label and circuit disagree");
    return graph && axis && !circuit;
}

// The list needs four entries in this order, as the loop reads four without checking the length.
// An empty entry clears its box, so nothing from an earlier calculation stays in the inputs.
void Fill(const QWidget* page, const QStringList& values) {  // F, L, C, R
    const char* boxes[] = {"Edit38", "Edit39", "Edit40", "Edit41"};
    for (int i = 0; i < 4; ++i) Type(Child<QLineEdit>(page, boxes[i]), values[i]);
}

class ResonancePageTest : public QObject {
    Q_OBJECT
private slots:
    void refusedInputLeavesNoOldResult_data();
    void refusedInputLeavesNoOldResult();
    void startState();
    void solvesForTheMissingValue_data();
    void solvesForTheMissingValue();
    void unitClickRecalculates();
    void resistanceGivesQAndShowsTheGraph();
    void clickingAPictureTogglesThem();
    void enteringThePageShowsTheCircuit();
    void helpExplainsTheResistance();
};

void ResonancePageTest::startState() {
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("TabSheet2"));
    QVERIFY(!GraphShown(page.get()));
    // GraphShown is also false for a mixed state, so the circuit picture is checked by itself.
    QVERIFY(Child<ArtworkView>(page.get(), "Image19")->isVisible());
    QCOMPARE(Child<ArtworkView>(page.get(), "Image19")->toolTip(),
             QStringLiteral("Click here to show graph"));
    QCOMPARE(Child<ArtworkView>(page.get(), "Image20")->toolTip(),
             QStringLiteral("Click here to show circuit"));
    QVERIFY(Child<QRadioButton>(page.get(), "RBK")->isChecked());
}

void ResonancePageTest::solvesForTheMissingValue_data() {
    QTest::addColumn<QStringList>("values");  // F, L, C typed
    QTest::addColumn<QStringList>("solved");  // F, L, C shown
    QTest::addColumn<QString>("reactance");
    // Taken as 1000 µH and 100 pF, the circuit resonates at 1 / (2π√(LC)), about 503.29 kHz, and
    // its reactance √(L/C) is about 3162.3 Ω. The page shows fewer digits, 503.2 and 3162.0, and
    // these exact texts are what must match.
    QTest::newRow("FrequencyFromLAndC")
        << QStringList{"", "1000", "100"} << QStringList{"503.2", "1000", "100"}
        << "Reactance = 3162.0 Ω";
    // With the three boxes filled, inductance and capacitance decide and the typed 7 is
    // overwritten.
    QTest::newRow("AllThreeRecomputeTheFrequency")
        << QStringList{"7", "1000", "100"} << QStringList{"503.2", "1000", "100"}
        << "Reactance = 3162.0 Ω";
    // One value cannot fix the other two: the boxes stay as typed and the reactance label shows
    // only a dash.
    QTest::newRow("OneValueOnlyShowsTheDash")
        << QStringList{"", "1000", ""} << QStringList{"", "1000", ""} << "\u2014";
}

void ResonancePageTest::solvesForTheMissingValue() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, solved);
    QFETCH(QString, reactance);
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    // The rows hold three values; the blank fourth is the resistance, without which the circuit
    // picture stays up.
    Fill(page.get(), values + QStringList{QString()});
    Click(Child<QPushButton>(page.get(), "Button17"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit38")->text(), solved[0]);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit39")->text(), solved[1]);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit40")->text(), solved[2]);
    QCOMPARE(Child<QLabel>(page.get(), "Label116")->text(), reactance);
    QVERIFY(!GraphShown(page.get()));
}

void ResonancePageTest::unitClickRecalculates() {
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    Fill(page.get(), {QString(), "1000", "100", QString()});
    Click(Child<QPushButton>(page.get(), "Button17"));
    // The unit click alone must recalculate, and the shown frequency shrinks a thousandfold, from
    // 503.2 to 0.5. Going back must give 503.2 again, which cannot come from the shortened 0.5, as
    // that would give 500.
    Click(Child<QRadioButton>(page.get(), "RBM"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit38")->text(), QStringLiteral("0.5"));
    Click(Child<QRadioButton>(page.get(), "RBK"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit38")->text(), QStringLiteral("503.2"));
}

void ResonancePageTest::resistanceGivesQAndShowsTheGraph() {
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    Fill(page.get(), {QString(), "1000", "100", "10"});
    Click(Child<QPushButton>(page.get(), "Button17"));
    QVERIFY(GraphShown(page.get()));
    // Q is reactance over resistance: 3162.3 / 10 is about 316.2. For the bandwidth below only the
    // caption is checked, not the number.
    QCOMPARE(Child<QLabel>(page.get(), "Label117")->text(),
             QStringLiteral("No-load Q Factor = 316.2"));
    QVERIFY(Child<QLabel>(page.get(), "Label118")
                ->text()
                .startsWith(QStringLiteral("No-load 3 dB bandwidth = ")));
    auto* axis = Child<QLabel>(page.get(), "Label119");
    QVERIFY(axis->text().startsWith(QStringLiteral("  ")));
    QVERIFY(axis->text().endsWith(QStringLiteral(" kHz")));
    // The axis label lies over the foot of the graph.
    const QRectF graph = Child<ArtworkView>(page.get(), "Image20")->geometry();
    // y grows downwards, so a larger y means the lower half of the graph. Both rectangles are in
    // the coordinates of their parent, so the comparison assumes that label and graph share one.
    QVERIFY(axis->geometry().center().y() > graph.center().y());
    QVERIFY(graph.contains(axis->geometry().center()));

    // Without a resistance the Q and bandwidth are emptied.
    Type(Child<QLineEdit>(page.get(), "Edit41"), QString());
    Click(Child<QPushButton>(page.get(), "Button17"));
    QCOMPARE(Child<QLabel>(page.get(), "Label117")->text(), QString());
    // The axis text depends on the resistance as well and goes with the Q and the bandwidth.
    QCOMPARE(axis->text(), QString());
}

void ResonancePageTest::clickingAPictureTogglesThem() {
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    // The pictures swap without any calculation before. Each click goes to the picture that is
    // visible at that moment.
    QTest::mouseClick(Child<ArtworkView>(page.get(), "Image19"), Qt::LeftButton);
    QVERIFY(GraphShown(page.get()));
    QTest::mouseClick(Child<ArtworkView>(page.get(), "Image20"), Qt::LeftButton);
    QVERIFY(!GraphShown(page.get()));
}

void ResonancePageTest::enteringThePageShowsTheCircuit() {
    QTabWidget pages;
    // addTab hands the page to the tab widget, which deletes it at the end of the test, so the
    // bare pointer needs no delete.
    auto* page = new ResonancePage;
    pages.addTab(new QWidget, QStringLiteral("Radio Horizon"));
    pages.addTab(page, QStringLiteral("Resonance"));
    pages.setCurrentIndex(1);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QTest::mouseClick(Child<ArtworkView>(page, "Image19"), Qt::LeftButton);
    QVERIFY(GraphShown(page));
    // Leaving the tab hides the page and coming back shows it again, which must bring back the
    // circuit although the graph was up before.
    pages.setCurrentIndex(0);
    pages.setCurrentIndex(1);
    QVERIFY(!GraphShown(page));
}

void ResonancePageTest::helpExplainsTheResistance() {
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    // The message box blocks inside the click, so ClickForMessage sets a timer beforehand to read
    // and dismiss it.
    QCOMPARE(ClickForMessage(Child<QPushButton>(page.get(), "SpeedButton4")),
             QStringLiteral("You need only enter a value for the DC resistance of the inductor "
                            "if you want to know the Q factor and bandwidth of the circuit."));
}

// Each row puts one refused value beside otherwise usable input and names the labels that must
// then show a dash.
void ResonancePageTest::refusedInputLeavesNoOldResult_data() {
    QTest::addColumn<QStringList>("values");  // F, L, C, R
    QTest::addColumn<QStringList>("dashed");
    QTest::addColumn<QString>("reason");
    const QStringList all{"Label116", "Label117", "Label118"};
    QTest::newRow("ZeroInductance") << QStringList{"", "0", "100", ""} << all
                                    << "Inductance must be positive";
    QTest::newRow("NegativeCapacitance") << QStringList{"1000", "", "-100", ""} << all
                                         << "Capacitance must be positive";
    QTest::newRow("NegativeFrequency") << QStringList{"-1000", "100", "", ""} << all
                                       << "Frequency must be positive";
    // The reactance stands; only what the resistance gives is refused.
    QTest::newRow("ZeroResistance") << QStringList{"1000", "100", "", "0"}
                                    << QStringList{"Label117", "Label118"}
                                    << "Resistance must be positive";
}

// Calculates three times on one page: good, refused, good. The first run leaves results that the
// refused one must replace, and the last shows that the page recovers and drops the reason. The
// good values, taken as 1000 kHz and 100 µH, give 2πfL = 628.3 Ω, and with 10 Ω a Q of 62.8.
void ResonancePageTest::refusedInputLeavesNoOldResult() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, dashed);
    QFETCH(QString, reason);
    auto page = Shown<ResonancePage>();
    QVERIFY(page);
    auto* calculate = Child<QPushButton>(page.get(), "Button17");
    auto* hint = Child<QLabel>(page.get(), "HintLine");
    auto* reactance = Child<QLabel>(page.get(), "Label116");
    Fill(page.get(), {"1000", "100", "", "10"});
    Click(calculate);
    QCOMPARE(reactance->text(), QStringLiteral("Reactance = 628.3 Ω"));

    Fill(page.get(), values);
    Click(calculate);
    QCOMPARE(hint->text(), reason);
    // Only the end is compared, since a label may keep its caption in front of the dash.
    for (const QString& name : dashed)
        QVERIFY(Child<QLabel>(page.get(), qPrintable(name))->text().endsWith(u'\u2014'));

    Fill(page.get(), {"1000", "100", "", "10"});
    Click(calculate);
    QCOMPARE(reactance->text(), QStringLiteral("Reactance = 628.3 Ω"));
    QCOMPARE(Child<QLabel>(page.get(), "Label117")->text(),
             QStringLiteral("No-load Q Factor = 62.8"));
    QVERIFY(hint->text().isEmpty());
}

}  // namespace

int RunResonancePageTest(int argc, char** argv) {
    ResonancePageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ResonancePageTest.moc"
