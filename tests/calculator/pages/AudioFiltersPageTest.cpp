/*
 * Tests the audio filter page for its three designs: high pass, low pass and band pass. The type
 * index steers everything: it sets the frequency caption, the picture, the visibility of the
 * bandwidth group and which of the seven result labels get a value. Results are read as whole
 * strings, so units, decimals and spaces all count. Further tests check that changing the type or
 * entering a refused value leaves no earlier design on show.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/AudioFiltersPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::AudioFiltersPage;

namespace {

// The order is R1, R2, R3, C1, C2, C3 and then the Q factor. The expected lists in the tests
// follow the same order, and the loops count to 7, so all of them must change together.
const char* const kResults[] = {"Label23", "Label24", "Label25", "Label26",
                                "Label27", "Label28", "Label35"};

class AudioFiltersPageTest : public QObject {
    Q_OBJECT
private slots:
    void refusedInputLeavesNoOldResult_data();
    void refusedInputLeavesNoOldResult();
    void startsWithHighPass();
    void typeChosen_data();
    void typeChosen();
    void calculate_data();
    void calculate();
};

void AudioFiltersPageTest::startsWithHighPass() {
    auto page = Shown<AudioFiltersPage>();
    QVERIFY(page);
    auto* list = Child<QComboBox>(page.get(), "ComboBox2");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("High pass"));
    QCOMPARE(list->itemText(1), QStringLiteral("Low pass"));
    QCOMPARE(list->itemText(2), QStringLiteral("Band pass"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(Child<QLabel>(page.get(), "Label29")->text(), QStringLiteral("Cut-off frequency"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit10")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit10")->maxLength(), 5);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit12")->text(), QStringLiteral("10"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit13")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit11")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit11")->maxLength(), 4);
    auto* bandwidth = Child<QGroupBox>(page.get(), "GB7");
    QCOMPARE(bandwidth->title(), QStringLiteral("Required bandwidth"));
    // isVisible() is also false while the parent is hidden, so this check means something only
    // because the page itself is shown.
    QVERIFY(!bandwidth->isVisible());
    // Some starting texts end in a space, while the texts after a change of type do not; compare
    // the reset list in typeChosen().
    const QStringList start{"R1 = ", "R2 =", "R3 =", "C1 =", "C2 = ", "C3 = ", ""};
    for (int i = 0; i < 7; ++i) QCOMPARE(Child<QLabel>(page.get(), kResults[i])->text(), start[i]);
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("AudioHighPass"));
}

void AudioFiltersPageTest::typeChosen_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bandwidth");
    QTest::addColumn<QString>("picture");
    QTest::newRow("HighPass") << 0 << "Cut-off frequency" << false << "AudioHighPass";
    QTest::newRow("LowPass") << 1 << "Cut-off frequency" << false << "AudioLowPass";
    QTest::newRow("BandPass") << 2 << "Centre frequency" << true << "AudioBandPass";
}

void AudioFiltersPageTest::typeChosen() {
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(bool, bandwidth);
    QFETCH(QString, picture);
    auto page = Shown<AudioFiltersPage>();
    QVERIFY(page);
    // A band-pass result first, so the reset has something to clear.
    Choose(Child<QComboBox>(page.get(), "ComboBox2"), 2);
    Type(Child<QLineEdit>(page.get(), "Edit11"), QStringLiteral("100"));
    Click(Child<QPushButton>(page.get(), "Button4"));
    // This makes sure there is a result to clear: a centre of 1 kHz over a bandwidth of 100 Hz is
    // a Q of 10.
    QCOMPARE(Child<QLabel>(page.get(), "Label35")->text(), QStringLiteral("Q Factor = 10"));
    // The page is on band pass at this point, so choosing band pass again would change nothing.
    // That row goes by way of high pass; the other two rows reach their type here, and the next
    // call repeats the choice.
    Choose(Child<QComboBox>(page.get(), "ComboBox2"), type == 2 ? 0 : type);
    Choose(Child<QComboBox>(page.get(), "ComboBox2"), type);
    QCOMPARE(Child<QLabel>(page.get(), "Label29")->text(), caption);
    QCOMPARE(Child<QGroupBox>(page.get(), "GB7")->isVisible(), bandwidth);
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), picture);
    const QStringList reset{"R1 =", "R2 =", "R3 =", "C1 =", "C2 =", "C3 =", ""};
    for (int i = 0; i < 7; ++i) QCOMPARE(Child<QLabel>(page.get(), kResults[i])->text(), reset[i]);
}

void AudioFiltersPageTest::calculate_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QStringList>("labels");  // Label23 to Label28, Label35
    // A part that a design does not use has an empty label: R3 here, C3 in the other two designs.
    // The Q factor appears for band pass alone.
    QTest::newRow("HighPassDefaults")
        << 0 << "1" << QStringList{"R1 = 35 kΩ", "R2 = 7.43 kΩ", "", "C1 = 10 nF",
                                   "C2 = 10 nF", "C3 = 10 nF",   ""};
    // At a gain of 1, R1 and R2 are the same value shown in different units, 11138.00 Ω and 11.14
    // kΩ, and R3 is half of it.
    QTest::newRow("LowPassDefaults") << 1 << "1" << QStringList{"R1 = 11138.00 Ω",
                                                                "R2 = 11.14 kΩ",
                                                                "R3 = 5569.00 Ω",
                                                                "C1 = 41 nF",
                                                                "C2 = 10.0 nF",
                                                                "",
                                                                ""};
    // With Q = 10 and a gain of 1, R3 is twice R1, and R2 = R1 / (2 x Q x Q - gain) = 159.11 kΩ /
    // 199 = 799.5 Ω.
    QTest::newRow("BandPassHundredHertz")
        << 2 << "100" << QStringList{"R1 = 159.11 kΩ", "R2 = 799.5 Ω", "R3 = 318.22 kΩ",
                                     "C1 = 10 nF",     "C2 = 10 nF",   "",
                                     "Q Factor = 10"};
}

void AudioFiltersPageTest::calculate() {
    QFETCH(int, type);
    QFETCH(QString, bandwidth);
    QFETCH(QStringList, labels);
    auto page = Shown<AudioFiltersPage>();
    QVERIFY(page);
    Choose(Child<QComboBox>(page.get(), "ComboBox2"), type);
    // The bandwidth group is hidden for the other two types, so their rows merely carry the box's
    // starting value of 1.
    if (type == 2) Type(Child<QLineEdit>(page.get(), "Edit11"), bandwidth);
    Click(Child<QPushButton>(page.get(), "Button4"));
    for (int i = 0; i < 7; ++i) QCOMPARE(Child<QLabel>(page.get(), kResults[i])->text(), labels[i]);
}

void AudioFiltersPageTest::refusedInputLeavesNoOldResult_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ZeroFrequency") << 0 << "Edit10"
                                   << "0"
                                   << "Frequency must be positive";
    QTest::newRow("NegativeCapacitor") << 1 << "Edit12"
                                       << "-10"
                                       << "Capacitance must be positive";
    QTest::newRow("ZeroGain") << 1 << "Edit13"
                              << "0"
                              << "Gain must be positive";
    // The limit of 200 fits 2 x Q x Q with Q = 10, the Q that the test's bandwidth of 100 gives at
    // 1 kHz. At that gain the divisor for R2 would reach zero.
    QTest::newRow("BandPassGainTooHigh") << 2 << "Edit13"
                                         << "300"
                                         << "Gain must be less than 200";
    QTest::newRow("BandPassNoBandwidth") << 2 << "Edit11"
                                         << "0"
                                         << "Bandwidth must be positive";
}

void AudioFiltersPageTest::refusedInputLeavesNoOldResult() {
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    auto page = Shown<AudioFiltersPage>();
    QVERIFY(page);
    Choose(Child<QComboBox>(page.get(), "ComboBox2"), type);
    auto* edit = Child<QLineEdit>(page.get(), qPrintable(box));
    auto* calculate = Child<QPushButton>(page.get(), "Button4");
    auto* hint = Child<QLabel>(page.get(), "HintLine");
    // Read before the bandwidth is typed, so in the bandwidth row this holds the starting 1 and
    // not the 100 used for the first design.
    const QString good = edit->text();
    if (type == 2) Type(Child<QLineEdit>(page.get(), "Edit11"), QStringLiteral("100"));
    Click(calculate);
    auto* r1 = Child<QLabel>(page.get(), "Label23");
    // The first design is kept so that the last step can prove the page recovers fully after a
    // refusal.
    const QString designed = r1->text();
    QVERIFY(designed.startsWith(QStringLiteral("R1 = ")));

    Type(edit, value);
    Click(calculate);
    QCOMPARE(hint->text(), reason);
    // A refusal puts a dash in all six part labels, including those that the chosen design leaves
    // empty.
    for (const char* name : {"Label23", "Label24", "Label25", "Label26", "Label27", "Label28"}) {
        const QString shown = Child<QLabel>(page.get(), name)->text();
        // The inner brackets make a QString first; name + ": " alone would try to add two
        // character pointers and not compile.
        QVERIFY2(shown.endsWith(QStringLiteral("\u2014")), qPrintable(name + (": " + shown)));
    }
    const QString q = Child<QLabel>(page.get(), "Label35")->text();
    // Q belongs to band pass, so for the other types an empty label is right as well.
    QVERIFY(q.isEmpty() || q.endsWith(QStringLiteral("\u2014")));

    // The bandwidth row must go back to 100, because restoring its starting 1 would give a
    // different design from the one saved.
    Type(edit, type == 2 && box == QStringLiteral("Edit11") ? QStringLiteral("100") : good);
    Click(calculate);
    QCOMPARE(r1->text(), designed);
    QVERIFY(hint->text().isEmpty());
}

}  // namespace

int RunAudioFiltersPageTest(int argc, char** argv) {
    AudioFiltersPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AudioFiltersPageTest.moc"
