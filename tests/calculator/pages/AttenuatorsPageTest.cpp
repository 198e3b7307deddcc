/*
 * Checks the attenuator page: typing, spinning or choosing a network type must look up two
 * resistor values, and the type also decides the picture. The tests send key and mouse events to
 * the widgets and read the labels afterwards. The help test differs from the others: it puts the
 * page in a window of its own and inspects a modal dialog from a timer, since the click that opens
 * the dialog does not return until it is closed.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/AttenuatorsPage.h"
#include "pages/Form2.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::AttenuatorsPage;
using dovetone::Form2;

namespace {

// Types into the spin box as into any box: over its whole text.
void TypeAttenuation(QSpinBox* spin, const QString& text) {
    // The text must be selected after the focus is set and before the keys arrive, or the digits
    // would join the old value: 12 typed beside the starting 1 would no longer be 12.
    spin->setFocus();
    spin->selectAll();
    // Key events pass through the box's own input check one character at a time, which setValue()
    // would bypass.
    QTest::keyClicks(spin, text);
}

class AttenuatorsPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void looksUpTheTable_data();
    void looksUpTheTable();
    void spinningLooksUpAtOnce();
    void typeShowsItsPicture();
    void spinRefusesPointAndMinus();
    void helpOpensBesideTheWindow();
};

void AttenuatorsPageTest::startState() {
    auto page = Shown<AttenuatorsPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("TabSheet1"));
    auto* spin = Child<QSpinBox>(page.get(), "SpinEdit1");
    QCOMPARE(spin->value(), 1);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 25);
    auto* type = Child<QComboBox>(page.get(), "ComboBox3");
    QCOMPARE(type->count(), 2);
    QCOMPARE(type->itemText(0), QStringLiteral("Pi-Network"));
    QCOMPARE(type->itemText(1), QStringLiteral("T-Network"));
    // Both result labels stay empty until the first lookup, so the starting 1 dB shows no
    // resistors yet.
    QCOMPARE(Child<QLabel>(page.get(), "Label91")->text(), QString());
    QCOMPARE(Child<QLabel>(page.get(), "Label106")->text(), QString());
    QCOMPARE(Child<ArtworkView>(page.get(), "Image1")->artwork(), QStringLiteral("AttenuatorPi"));
}

void AttenuatorsPageTest::looksUpTheTable_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    // The figures agree with the usual 50 Ω formulas. For a pi network at 25 dB the voltage ratio
    // K is 17.78, so R1 = 50 x 18.78 / 16.78 = 56.0 and R2 = 50 x (K x K - 1) / (2 x K) = 443.1.
    QTest::newRow("PiOneDb") << 0 << "1"
                             << "1"
                             << "R1 = 870.0 Ω"
                             << "R2 = 5.8 Ω";
    // 30 lies above the maximum of 25, so the box must correct itself to 25 and the resistors must
    // be those for 25 dB.
    QTest::newRow("ThirtyShowsTwentyFive") << 0 << "30"
                                           << "25"
                                           << "R1 = 56.0 Ω"
                                           << "R2 = 443.1 Ω";
    // In the T network R2 is the shunt arm: K is 3.981 at 12 dB, so R2 = 50 x 2 x 3.981 / (15.85 -
    // 1) = 26.8.
    QTest::newRow("TTwelveDb") << 1 << "12"
                               << "12"
                               << "R1 = 30.0 Ω"
                               << "R2 = 26.8 Ω";
}

void AttenuatorsPageTest::looksUpTheTable() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, r1);
    QFETCH(QString, r2);
    auto page = Shown<AttenuatorsPage>();
    QVERIFY(page);
    Choose(Child<QComboBox>(page.get(), "ComboBox3"), type);
    auto* spin = Child<QSpinBox>(page.get(), "SpinEdit1");
    TypeAttenuation(spin, typed);
    Click(Child<QPushButton>(page.get(), "Button16"));
    QCOMPARE(spin->text(), shown);
    QCOMPARE(Child<QLabel>(page.get(), "Label91")->text(), r1);
    QCOMPARE(Child<QLabel>(page.get(), "Label106")->text(), r2);
}

void AttenuatorsPageTest::spinningLooksUpAtOnce() {
    auto page = Shown<AttenuatorsPage>();
    QVERIFY(page);
    auto* spin = Child<QSpinBox>(page.get(), "SpinEdit1");
    spin->setFocus();
    // One step up goes from 1 to 2 dB, and the labels must follow without the button being
    // pressed.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 2);
    QCOMPARE(Child<QLabel>(page.get(), "Label91")->text(), QStringLiteral("R1 = 436.0 Ω"));
    QCOMPARE(Child<QLabel>(page.get(), "Label106")->text(), QStringLiteral("R2 = 11.6 Ω"));
}

void AttenuatorsPageTest::typeShowsItsPicture() {
    auto page = Shown<AttenuatorsPage>();
    QVERIFY(page);
    auto* picture = Child<ArtworkView>(page.get(), "Image1");
    auto* type = Child<QComboBox>(page.get(), "ComboBox3");
    // The page starts on the pi network, so going to T first makes the later return to pi a real
    // change of index.
    Choose(type, 1);
    QCOMPARE(picture->artwork(), QStringLiteral("AttenuatorT"));
    // Choosing the type looks the values up at once.
    QCOMPARE(Child<QLabel>(page.get(), "Label91")->text(), QStringLiteral("R1 = 2.9 Ω"));
    Choose(type, 0);
    QCOMPARE(picture->artwork(), QStringLiteral("AttenuatorPi"));
    QCOMPARE(Child<QLabel>(page.get(), "Label91")->text(), QStringLiteral("R1 = 870.0 Ω"));
}

void AttenuatorsPageTest::spinRefusesPointAndMinus() {
    auto page = Shown<AttenuatorsPage>();
    QVERIFY(page);
    auto* spin = Child<QSpinBox>(page.get(), "SpinEdit1");
    TypeAttenuation(spin, QStringLiteral("-1.5"));
    // The minus and the point are dropped and the remaining digits join, so "-1.5" becomes 15. The
    // R2 checked next is the 15 dB value, found with no button press.
    QCOMPARE(spin->text(), QStringLiteral("15"));
    QCOMPARE(Child<QLabel>(page.get(), "Label106")->text(), QStringLiteral("R2 = 136.1 Ω"));
    // Like every numeric box, it drops letters and commas.
    TypeAttenuation(spin, QStringLiteral("1a,2"));
    QCOMPARE(spin->text(), QStringLiteral("12"));
}

void AttenuatorsPageTest::helpOpensBesideTheWindow() {
    QWidget window;
    // The layout hands the page to the window as its child, so the window deletes it and no smart
    // pointer is needed here.
    auto* page = new AttenuatorsPage;
    (new QVBoxLayout(&window))->addWidget(page);
    window.move(150, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPoint offset;
    QString caption;
    QSize size;
    QStringList notes;
    bool modal = false;
    QSize picture;
    QString pictureName;
    // The timer has to be set before the click: it fires inside the dialog's event loop, while the
    // click is still waiting. The findings are copied out and compared later, because a failing
    // QCOMPARE would return from the lambda alone and leave the dialog open.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Form2*>(QApplication::activeModalWidget());
        // With no dialog the copies keep their initial values, and the comparisons below then
        // fail.
        if (!dialog) return;
        offset = dialog->pos() - window.pos();
        caption = dialog->windowTitle();
        size = dialog->size();
        modal = dialog->isModal();
        picture = Child<QWidget>(dialog, "Panel1")->size();
        pictureName = dialog->findChild<ArtworkView*>()->artwork();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->wordWrap()) notes << label->text();
        // Closing the dialog lets the outer click return; without this the test would wait
        // forever.
        Click(Child<QPushButton>(dialog, "Button1"));
    });
    Click(Child<QPushButton>(page, "SpeedButton3"));
    // The offset is measured from the window, so the dialog opens 20 to the right and 100 below
    // wherever the window stands.
    QCOMPARE(offset, QPoint(20, 100));
    QCOMPARE(caption, QStringLiteral("Dovetone - Attenuators"));
    QCOMPARE(size, QSize(402, 191));
    QVERIFY(modal);
    QCOMPARE(picture, QSize(200, 110));
    QCOMPARE(pictureName, QStringLiteral("AttenuatorsInSeries"));
    QCOMPARE(notes,
             (QStringList{QStringLiteral("The accuracy of the attenuator suffers if the "
                                         "attenuation is greater than 25 dB."),
                          QStringLiteral("For larger values of attenuation, several units may be "
                                         "used in series. The total attenuation is dB1 + dB2 "
                                         "etc")}));
    // The closed dialog is still a child of the page, but hidden.
    QVERIFY(!page->findChild<Form2*>()->isVisible());
}

}  // namespace

int RunAttenuatorsPageTest(int argc, char** argv) {
    AttenuatorsPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AttenuatorsPageTest.moc"
