/*
 * Tests the satellites page, where one calculation opens the way to a second. Button7 turns the
 * height in Edit19 into the orbit labels and unlocks the Doppler part; Button21 then turns the
 * beacon frequency in Edit47 into a shift, using the orbit just found. A refused height must close
 * that part again and clear both sets of results. The last test checks where two labels sit on the
 * globe drawing.
 */
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/SatellitesPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::SatellitesPage;

namespace {

// The order is period, velocity, visibility, slant distance and range. The expected lists below
// follow it, and so does the test that reads only the first text.
const char* const kOrbitLabels[] = {"Label54", "Label55", "Label56", "Label52", "Label53"};

QStringList OrbitTexts(const QWidget* page) {
    QStringList texts;
    for (const char* name : kOrbitLabels) texts << Child<QLabel>(page, name)->text();
    return texts;
}

// Needs both box and button enabled, so a false answer means that at least one is locked.
bool DopplerUsable(const QWidget* page) {
    return Child<QLineEdit>(page, "Edit47")->isEnabled() &&
           Child<QPushButton>(page, "Button21")->isEnabled();
}

class SatellitesPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void orbitThenDoppler();
    void heightBelowTheSurfaceChangesNothing();
    void refusedHeightClearsTheLastOrbit();
    void globeLabelsSitBesideTheMarkings();
};

void SatellitesPageTest::startState() {
    auto page = Shown<SatellitesPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("sats"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit19")->text(), QStringLiteral("300"));
    QVERIFY(!DopplerUsable(page.get()));
    auto* beacon = Child<QLineEdit>(page.get(), "Edit47");
    // A locked beacon box is painted in the button colour and must turn to the normal base colour
    // once an orbit exists.
    QCOMPARE(beacon->palette().color(QPalette::Base),
             beacon->style()->standardPalette().color(QPalette::Button));
    QCOMPARE(Child<QLabel>(page.get(), "Label126")->text(), QStringLiteral("Max Doppler Shift ="));
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("SatelliteGlobe"));
}

void SatellitesPageTest::orbitThenDoppler() {
    auto page = Shown<SatellitesPage>();
    QVERIFY(page);
    Click(Child<QPushButton>(page.get(), "Button7"));
    QCOMPARE(OrbitTexts(page.get()),
             (QStringList{"Period = 90.47 min", "Velocity = 7.73 km/s",
                          "Max. visibility = 8.67 min", "= 1979 km", "= 1919 km"}));
    QVERIFY(DopplerUsable(page.get()));
    auto* beacon = Child<QLineEdit>(page.get(), "Edit47");
    QCOMPARE(beacon->palette().color(QPalette::Base),
             beacon->style()->standardPalette().color(QPalette::Base));
    Type(beacon, QStringLiteral("145"));
    Click(Child<QPushButton>(page.get(), "Button21"));
    // The shift is frequency times velocity over the speed of light: 145 MHz x 7.73 km/s / 299792
    // km/s is about 3.74 kHz.
    QCOMPARE(Child<QLabel>(page.get(), "Label127")->text(), QStringLiteral("±3.738 kHz"));
}

void SatellitesPageTest::heightBelowTheSurfaceChangesNothing() {
    auto page = Shown<SatellitesPage>();
    QVERIFY(page);
    // Taken as kilometres, this lies deeper than the Earth's radius of about 6371, so no orbit
    // exists. The captions stay in the first three labels and a dash replaces each number.
    Type(Child<QLineEdit>(page.get(), "Edit19"), QStringLiteral("-7000"));
    Click(Child<QPushButton>(page.get(), "Button7"));
    QCOMPARE(OrbitTexts(page.get()),
             (QStringList{"Period = \u2014", "Velocity = \u2014", "Max. visibility = \u2014",
                          "\u2014", "\u2014"}));
    QVERIFY(!DopplerUsable(page.get()));
}

// A refused height after a good one leaves no orbit, and no Doppler shift of
// the old satellite's velocity, standing beside it.
void SatellitesPageTest::refusedHeightClearsTheLastOrbit() {
    auto page = Shown<SatellitesPage>();
    QVERIFY(page);
    Click(Child<QPushButton>(page.get(), "Button7"));
    Type(Child<QLineEdit>(page.get(), "Edit47"), QStringLiteral("145"));
    Click(Child<QPushButton>(page.get(), "Button21"));
    // Unlike -7000, this height still leaves a positive distance from the Earth's centre, so the
    // formulas alone would yield an orbit; the sign itself must be refused.
    Type(Child<QLineEdit>(page.get(), "Edit19"), QStringLiteral("-10"));
    Click(Child<QPushButton>(page.get(), "Button7"));
    QCOMPARE(OrbitTexts(page.get()).first(), QStringLiteral("Period = \u2014"));
    // Button21 is not pressed again: the refused orbit must clear the shift by itself.
    QCOMPARE(Child<QLabel>(page.get(), "Label127")->text(), QStringLiteral("\u2014"));
    QCOMPARE(Child<QLabel>(page.get(), "HintLine")->text(),
             QStringLiteral("Height must not be negative"));
    QVERIFY(!DopplerUsable(page.get()));
}

void SatellitesPageTest::globeLabelsSitBesideTheMarkings() {
    auto page = Shown<SatellitesPage>();
    QVERIFY(page);
    // Calculates first so that the labels hold their result texts when the widths are compared.
    Click(Child<QPushButton>(page.get(), "Button7"));
    auto* globe = Child<ArtworkView>(page.get(), "Image9");
    const std::pair<const char*, const char*> pairs[] = {{"Label52", "anchor-slant"},
                                                         {"Label53", "anchor-range"}};
    for (const auto& [name, anchor] : pairs) {
        const auto at = globe->elementRect(QString::fromLatin1(anchor));
        // The drawing must contain the element before its rectangle is used below.
        QVERIFY2(at, anchor);
        const QRect label = Child<QLabel>(page.get(), name)->geometry();
        QCOMPARE(label.left(), qRound(at->left()));
        // The x comes from the marking itself, so only the height of the label's middle is tested.
        QVERIFY2(at->contains(QPointF(at->center().x(), label.center().y())), name);
        // A label narrower than its size hint would cut off the text.
        QVERIFY(label.width() >= Child<QLabel>(page.get(), name)->sizeHint().width());
    }
}

}  // namespace

int RunSatellitesPageTest(int argc, char** argv) {
    SatellitesPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SatellitesPageTest.moc"
