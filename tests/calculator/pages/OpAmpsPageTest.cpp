/*
 * Checks an op-amp page with three circuit types picked from a list. The type decides which boxes,
 * captions and picture are on show and which formula Button1 uses, so the tests choose it before
 * they type or click. Results are read from five labels, which hold either values or dashes, and
 * HintLine gives the reason for a refusal. The type is passed around as the index in the list, so
 * a new order of entries would change the meaning of the tables here.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/OpAmpsPage.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::OpAmpsPage;

namespace {

// Qt Test pairs each slot with the _data slot of the same name and calls it once per row, looking
// both up by name.
class OpAmpsPageTest : public QObject {
    Q_OBJECT
private slots:
    void refusedInputLeavesNoOldResult_data();
    void refusedInputLeavesNoOldResult();
    void startsWithInverting();
    void typeChosen_data();
    void typeChosen();
    void calculate_data();
    void calculate();
    void clearedBoxShowsZero_data();
    void clearedBoxShowsZero();
};

void OpAmpsPageTest::startsWithInverting() {
    auto page = Shown<OpAmpsPage>();
    QVERIFY(page);
    auto* list = Child<QComboBox>(page.get(), "ComboBox1");
    // These positions are the type numbers in the tables below: 0 inverting, 1 non-inverting, 2
    // differential.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("Inverting"));
    QCOMPARE(list->itemText(1), QStringLiteral("Non-inverting"));
    QCOMPARE(list->itemText(2), QStringLiteral("Differential"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(Child<QGroupBox>(page.get(), "GroupBox2")->title(),
             QStringLiteral("Enter input voltage  [mV]"));
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"})
        QCOMPARE(Child<QLineEdit>(page.get(), name)->text(), QStringLiteral("0"));
    // The limits count characters, so a minus sign or a decimal point takes one of the five places
    // for a voltage.
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit1")->maxLength(), 5);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit2")->maxLength(), 5);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit3")->maxLength(), 8);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit4")->maxLength(), 8);
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("OpAmpInverting"));
    // labels, start and shown are read with the same index, so an entry added to one needs a
    // partner in the others and a higher loop limit. The spaces at the end of some texts are part
    // of the comparison.
    const char* labels[] = {"Label2", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9"};
    const QStringList start{"V in", "V2", "Rb =", "Rc = ", "V out =", "V gain =", "dB gain = "};
    const QList<bool> shown{true, false, false, false, true, true, true};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(Child<QLabel>(page.get(), labels[i])->text(), start[i]);
        // isVisible is true only when the parents are visible as well, so this check needs a page
        // that is really shown.
        QCOMPARE(Child<QLabel>(page.get(), labels[i])->isVisible(), shown[i]);
    }
    QVERIFY(!Child<QLineEdit>(page.get(), "Edit2")->isVisible());
}

void OpAmpsPageTest::typeChosen_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("vInCaption");
    QTest::addColumn<QString>("groupCaption");
    QTest::addColumn<QString>("picture");
    // One flag is enough for visibility: the second input with its labels and the two gain labels
    // take turns.
    QTest::addColumn<bool>("differential");
    QTest::newRow("Inverting") << 0 << "V in"
                               << "Enter input voltage  [mV]"
                               << "OpAmpInverting" << false;
    QTest::newRow("NonInverting") << 1 << "V in"
                                  << "Enter input voltage  [mV]"
                                  << "OpAmpNonInverting" << false;
    QTest::newRow("Differential") << 2 << "V1"
                                  << "Enter input voltages  [mV]"
                                  << "OpAmpDifferential" << true;
}

void OpAmpsPageTest::typeChosen() {
    QFETCH(int, type);
    QFETCH(QString, vInCaption);
    QFETCH(QString, groupCaption);
    QFETCH(QString, picture);
    QFETCH(bool, differential);
    auto page = Shown<OpAmpsPage>();
    QVERIFY(page);
    // Through the last type first, so every row sees a change back.
    Choose(Child<QComboBox>(page.get(), "ComboBox1"), 2);
    Choose(Child<QComboBox>(page.get(), "ComboBox1"), type);
    QCOMPARE(Child<QLabel>(page.get(), "Label2")->text(), vInCaption);
    QCOMPARE(Child<QGroupBox>(page.get(), "GroupBox2")->title(), groupCaption);
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), picture);
    // Label3 and Edit2 belong to the second input, which only the differential type has. Label5
    // and Label6 are the Rb and Rc lines.
    for (const char* name : {"Label3", "Label5", "Label6"})
        QCOMPARE(Child<QLabel>(page.get(), name)->isVisible(), differential);
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit2")->isVisible(), differential);
    // The gain lines go the opposite way and are hidden for the differential type.
    QCOMPARE(Child<QLabel>(page.get(), "Label8")->isVisible(), !differential);
    QCOMPARE(Child<QLabel>(page.get(), "Label9")->isVisible(), !differential);
    // These two captions must come through the change of type untouched.
    QCOMPARE(Child<QLabel>(page.get(), "Label7")->text(), QStringLiteral("V out ="));
    QCOMPARE(Child<QLabel>(page.get(), "Label3")->text(), QStringLiteral("V2"));
}

void OpAmpsPageTest::calculate_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("vIn");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("ra");
    QTest::addColumn<QString>("rf");
    QTest::addColumn<QStringList>("labels");  // Label5 to Label9
    // The gain is Rf / Ra = 10000 / 1000 = 10, so 100 mV gives -1000 mV. The sign shows in V out
    // alone: V gain is the plain size, and 20 · log10(10) = 20 dB.
    QTest::newRow("Inverting") << 0 << "100"
                               << "0"
                               << "1000"
                               << "10000"
                               << QStringList{"Rb = 1000", "Rc = 10000", "V out = -1000.00 mV",
                                              "V gain = 10.00", "dB gain = 20.00 dB"};
    // Here the gain is 1 + Rf / Ra = 11, so 100 mV gives 1100 mV with its sign kept, and 20 ·
    // log10(11) = 20.83 dB.
    QTest::newRow("NonInverting") << 1 << "100"
                                  << "0"
                                  << "1000"
                                  << "10000"
                                  << QStringList{"Rb = 1000", "Rc = 10000", "V out = 1100.00 mV",
                                                 "V gain = 11.00", "dB gain = 20.83 dB"};
    // The first input is taken from the second: (150 - 100) · 10000 / 1000 = 500 mV. Swapped
    // inputs would give -500. Both gain texts are compared even though their labels are hidden for
    // this type.
    QTest::newRow("Differential") << 2 << "100"
                                  << "150"
                                  << "1000"
                                  << "10000"
                                  << QStringList{"Rb = 1000", "Rc = 10000", "V out = 500.00 mV",
                                                 "V gain = 1.00", "dB gain = 1.00 dB"};
    const QStringList dashes{"Rb = \u2014", "Rc = \u2014", "V out = \u2014", "V gain = \u2014",
                             "dB gain = \u2014"};
    // On a page left at its zeros Ra is 0, and Rf / Ra has no value, so a click must give dashes.
    QTest::newRow("DefaultsShowDashes") << 0 << "0"
                                        << "0"
                                        << "0"
                                        << "0" << dashes;
    // The resistors are good here, so the dashes come from the unreadable voltage alone.
    QTest::newRow("LoneMinusShowsDashes") << 1 << "-"
                                          << "0"
                                          << "1000"
                                          << "10000" << dashes;
}

void OpAmpsPageTest::calculate() {
    QFETCH(int, type);
    QFETCH(QString, vIn);
    QFETCH(QString, v2);
    QFETCH(QString, ra);
    QFETCH(QString, rf);
    QFETCH(QStringList, labels);
    auto page = Shown<OpAmpsPage>();
    QVERIFY(page);
    Choose(Child<QComboBox>(page.get(), "ComboBox1"), type);
    Type(Child<QLineEdit>(page.get(), "Edit1"), vIn);
    // Edit2 is on show for the differential type only. For the other rows the v2 column is just
    // there to fill the place.
    if (type == 2) Type(Child<QLineEdit>(page.get(), "Edit2"), v2);
    Type(Child<QLineEdit>(page.get(), "Edit3"), ra);
    Type(Child<QLineEdit>(page.get(), "Edit4"), rf);
    Click(Child<QPushButton>(page.get(), "Button1"));
    const char* names[] = {"Label5", "Label6", "Label7", "Label8", "Label9"};
    // The labels column lists Label5 to Label9 in the same order as names.
    for (int i = 0; i < 5; ++i) QCOMPARE(Child<QLabel>(page.get(), names[i])->text(), labels[i]);
    // The gains of the differential stage stay out of sight.
    QCOMPARE(Child<QLabel>(page.get(), "Label8")->isVisible(), type != 2);
}

void OpAmpsPageTest::clearedBoxShowsZero_data() {
    QTest::addColumn<QString>("box");
    // The box name doubles as the row's tag, so a failure names the box. Qt Test converts the
    // const char* to the QString the column asks for.
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) QTest::newRow(name) << name;
}

void OpAmpsPageTest::clearedBoxShowsZero() {
    QFETCH(QString, box);
    auto page = Shown<OpAmpsPage>();
    QVERIFY(page);
    // The differential type shows all four boxes, so Edit2 can be typed into like the rest.
    Choose(Child<QComboBox>(page.get(), "ComboBox1"), 2);
    auto* edit = Child<QLineEdit>(page.get(), qPrintable(box));
    Type(edit, QStringLiteral("25"));
    QCOMPARE(edit->text(), QStringLiteral("25"));
    // One key at a time shows both steps: 25 becomes 2 as usual, but taking the last digit leaves
    // 0 instead of an empty box.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

void OpAmpsPageTest::refusedInputLeavesNoOldResult_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    // Ra is the divisor in the gain, so 0 is refused along with negative values, while the reason
    // for Rf speaks of negative values only.
    QTest::newRow("ZeroRa") << 0 << "Edit3"
                            << "0"
                            << "Ra must be positive";
    QTest::newRow("NegativeRf") << 2 << "Edit4"
                                << "-5"
                                << "Rf must not be negative";
    // Gives its own reason for a zero voltage, apart from the one for text that is not a number.
    QTest::newRow("NoInput") << 1 << "Edit1"
                             << "0"
                             << "V in must not be zero";
    // The minus alone is refused before any sign or range matters.
    QTest::newRow("Unreadable") << 0 << "Edit1"
                                << "-"
                                << "Every box needs a number";
}

void OpAmpsPageTest::refusedInputLeavesNoOldResult() {
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    auto page = Shown<OpAmpsPage>();
    QVERIFY(page);
    Choose(Child<QComboBox>(page.get(), "ComboBox1"), type);
    // boxes and good go together by index. The values are those of calculate_data, so the first
    // click gives -1000, 1100 or 500 mV depending on the type.
    const char* boxes[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* good[] = {"100", "150", "1000", "10000"};
    for (int i = 0; i < 4; ++i)
        Type(Child<QLineEdit>(page.get(), boxes[i]), QString::fromLatin1(good[i]));
    auto* calculate = Child<QPushButton>(page.get(), "Button1");
    auto* hint = Child<QLabel>(page.get(), "HintLine");
    auto* out = Child<QLabel>(page.get(), "Label7");
    Click(calculate);
    // Kept to compare with the last click. Ending in mV shows it is a real value, since a refused
    // result ends in a dash.
    const QString computed = out->text();
    QVERIFY(computed.endsWith(QStringLiteral("mV")));

    Type(Child<QLineEdit>(page.get(), qPrintable(box)), value);
    Click(calculate);
    QCOMPARE(hint->text(), reason);
    // The captions differ, so only the shared ending is checked. All five lines must lose their
    // values, also those that do not depend on the spoiled box.
    for (const char* name : {"Label5", "Label6", "Label7", "Label8", "Label9"})
        QVERIFY(Child<QLabel>(page.get(), name)->text().endsWith(QStringLiteral(" = \u2014")));

    // Put back only the box that was spoiled. If the refusal had changed another box, the result
    // below would differ.
    for (int i = 0; i < 4; ++i)
        if (box == QLatin1String(boxes[i]))
            Type(Child<QLineEdit>(page.get(), boxes[i]), QString::fromLatin1(good[i]));
    Click(calculate);
    // The same inputs must give the same text as before, with the reason gone.
    QCOMPARE(out->text(), computed);
    QVERIFY(hint->text().isEmpty());
}

}  // namespace

// Passes on the qExec result, which is 0 when no test failed.
int RunOpAmpsPageTest(int argc, char** argv) {
    OpAmpsPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OpAmpsPageTest.moc"
