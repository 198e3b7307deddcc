// The map, Great Circles (2) and QRA pages, driven as a user would.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "WindowFixture.h"
#include "pages/GreatCircles1Page.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/HemisphereChoice.h"
#include "pages/widgets/MapInputLayer.h"

using dovetone::HemisphereChoice;

namespace {

void Type(QLineEdit* box, const QString& text) {
    // clear() empties the box without key events, then the text arrives key by key, so a box's key
    // filter acts on it as it would for a user.
    box->clear();
    QTest::keyClicks(box, text);
}

}  // namespace

class GreatCirclesPagesTest : public QObject {
    Q_OBJECT
private slots:
    void pointerLocatorLetter_data();
    void pointerLocatorLetter();
    void mapClickSetsReferenceAndFillsPages();
    void mapClickKeepsDefaultLocation();
    void greatCircles2Distance_data();
    void greatCircles2Distance();
    void defaultLocationAndClearAll();
    void qraLocatorToLocation();
    void qraLocationToLocator();
    void locatorKeyFilter_data();
    void locatorKeyFilter();
    void zoomStopsAtItsEnds();
    void rightDragScrollsOnlyAtSmallZoom();

private:
    // The map page is brought to the front before pointer events are sent to it, since the window
    // starts on another page.
    static void Open(WindowFixture& f) {
        f.open();
        f.window->pages()->setCurrentPage(f.page("circles"));
    }
    static dovetone::GreatCircles1Page* Map(WindowFixture& f) {
        return f.find<dovetone::GreatCircles1Page>("circles");
    }
};

// The line where the QRA page says why a conversion was refused.
QLabel* QraHint(const WindowFixture& f) {
    // The search begins at the QRA page, so a label of the same name elsewhere in the window
    // cannot be picked up by mistake.
    return f.find<QWidget>("qras")->findChild<QLabel*>(QStringLiteral("HintLine"));
}

// The first locator letter covers 20 degrees counted from 180 West. For 2.1 East, 182.1 / 20 is
// 9.1, letter number 9 from A = 0, which is J; for 2.1 West, 177.9 / 20 is 8.9, cut down to 8,
// which is I. The two pixels lie on either side of that boundary.
void GreatCirclesPagesTest::pointerLocatorLetter_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("debug");
    QTest::addColumn<QString>("locatorStart");
    // At zoom 1, x = 607 is 2.1 degrees East and x = 593 2.1 West; y = 79 is 51.57 North.
    QTest::newRow("2 degrees East begins with J") << 607 << "  2.100 E    51.56 N"
                                                  << "   J";
    QTest::newRow("2 degrees West begins with I") << 593 << "  2.099 W    51.56 N"
                                                  << "   I";
}

void GreatCirclesPagesTest::pointerLocatorLetter() {
    QFETCH(int, x);
    QFETCH(QString, debug);
    QFETCH(QString, locatorStart);
    WindowFixture f;
    Open(f);
    // A move without a button is enough: the readout follows the pointer and does not wait for a
    // click.
    QTest::mouseMove(Map(f)->Image13, QPoint(x, 79));
    QCOMPARE(Map(f)->debug->text(), debug);
    // Just the start is compared, leading blanks included, because the later letters depend on the
    // exact pixel.
    QVERIFY2(Map(f)->Label105->text().startsWith(locatorStart),
             qPrintable(Map(f)->Label105->text()));
    // No reference yet, so no distance.
    QVERIFY(Map(f)->Label76->text().isEmpty());
}

void GreatCirclesPagesTest::mapClickSetsReferenceAndFillsPages() {
    WindowFixture f;
    Open(f);
    auto* layer = Map(f)->Image13;
    // At 0 degrees (x 600) the pointer readout names JO01AN; the click takes
    // the same square, not one of the minutes rounded into the boxes.
    QTest::mouseMove(layer, QPoint(600, 79));
    QCOMPARE(Map(f)->Label105->text().trimmed(), QStringLiteral("JO01AN"));
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(600, 79));
    // The reference snaps to the centre of the clicked square, 0.04 E 51.56 N.
    QCOMPARE(f.find<QLineEdit>("locator")->text(), QStringLiteral("JO01AN"));
    QCOMPARE(f.find<QLabel>("Label104")->text(), QStringLiteral("JO01AN"));
    // JO01AN begins at 0 degrees and is 5 minutes wide, so its centre is 2.5 minutes or 0.04 East,
    // shown as 0.0 E. In latitude N is 13 steps of 2.5 minutes plus half a step, 33.75 minutes,
    // giving 51.56 and 51.6 N when rounded.
    QCOMPARE(Map(f)->Label72->text(), QStringLiteral("0.0 E"));
    QCOMPARE(Map(f)->Label74->text(), QStringLiteral("51.6 N"));
    QCOMPARE(Map(f)->Label103->text(), QStringLiteral(" JO01AN "));
    QVERIFY(Map(f)->Image14->isVisibleTo(Map(f)));
    // Edit36 belongs to the QRA page and Edit28 to Great Circles (2). One click fills both while
    // no default location is being saved.
    QCOMPARE(f.find<QLineEdit>("Edit36")->text(), QStringLiteral("51.0"));
    QCOMPARE(f.find<QLineEdit>("Edit28")->text(), QStringLiteral("51.0"));
    QVERIFY(!f.find<HemisphereChoice>("RadioGroup2")->isSecond());
    // Now the pointer shows its distance from the reference.
    QTest::mouseMove(layer, QPoint(600, 79));
    // Seven pixels were 2.1 degrees above, so a pixel is 0.3 degrees and this move of 100 pixels
    // leaves the reference well behind.
    QTest::mouseMove(layer, QPoint(700, 79));
    QVERIFY(Map(f)->Label76->text().contains(QStringLiteral(" miles.  (")));
    QVERIFY(Map(f)->Label76->text().endsWith(QStringLiteral(" km)")));
    // And the beam heading from the reference to the pointer, 30 degrees East.
    QVERIFY2(Map(f)->Heading->text().contains(QStringLiteral(" short path, ")),
             qPrintable(Map(f)->Heading->text()));
}

void GreatCirclesPagesTest::mapClickKeepsDefaultLocation() {
    WindowFixture f;
    Open(f);
    f.find<QCheckBox>("CheckBox1")->setChecked(true);
    // A click at x = 600 means 0 degrees, so 74 can still be there afterwards only if the click
    // left this box alone.
    f.find<QLineEdit>("Edit26")->setText(QStringLiteral("74"));
    QTest::mouseClick(Map(f)->Image13, Qt::LeftButton, {}, QPoint(600, 79));
    QCOMPARE(f.find<QLineEdit>("Edit26")->text(), QStringLiteral("74"));
    // The QRA page is still filled, so the checked box holds back the saved location and not the
    // whole click.
    QCOMPARE(f.find<QLineEdit>("Edit36")->text(), QStringLiteral("51.0"));
}

void GreatCirclesPagesTest::greatCircles2Distance_data() {
    // long1 is the degrees part of the first longitude. The other seven boxes are the same in
    // every row, so a change of result comes from this value alone.
    QTest::addColumn<QString>("long1");
    QTest::addColumn<QString>("label");
    QTest::newRow("London to New York")
        << "0"
        << "Distance between locations = 3458.9 miles.  (5569.5 km)";
    // A long dash instead of a distance marks a refused input.
    QTest::newRow("190 degrees is refused") << "190"
                                            << "\u2014";
    // The asterisk is a marker for the test, not a text the page shows: for this row a distance
    // has to appear, but its value is not checked.
    QTest::newRow("-190 degrees passes the limit") << "-190"
                                                   << "*";
}

void GreatCirclesPagesTest::greatCircles2Distance() {
    QFETCH(QString, long1);
    QFETCH(QString, label);
    WindowFixture f;
    f.open();
    // The boxes go in pairs of degrees and minutes: longitude then latitude of the first place,
    // and the same for the second. The hemisphere choices are left as they are at start, so the
    // first place is 0 07' West, 51 31' North.
    Type(f.find<QLineEdit>("Edit26"), long1);
    Type(f.find<QLineEdit>("Edit27"), QStringLiteral("7"));
    Type(f.find<QLineEdit>("Edit28"), QStringLiteral("51"));
    Type(f.find<QLineEdit>("Edit29"), QStringLiteral("31"));
    Type(f.find<QLineEdit>("Edit30"), QStringLiteral("74"));
    Type(f.find<QLineEdit>("Edit31"), QStringLiteral("0"));
    Type(f.find<QLineEdit>("Edit32"), QStringLiteral("40"));
    Type(f.find<QLineEdit>("Edit33"), QStringLiteral("43"));
    QTest::mouseClick(f.find<QPushButton>("Button10"), Qt::LeftButton);
    const QString shown = f.find<QLabel>("Label90")->text();
    if (label == QLatin1String("*"))
        QVERIFY(shown.startsWith(QStringLiteral("Distance between locations = ")));
    else
        QCOMPARE(shown, label);
}

void GreatCirclesPagesTest::defaultLocationAndClearAll() {
    WindowFixture f;
    f.open();
    f.window->pages()->setCurrentPage(f.page("circles2"));
    Type(f.find<QLineEdit>("Edit26"), QStringLiteral("2"));
    Type(f.find<QLineEdit>("Edit27"), QStringLiteral("30"));
    Type(f.find<QLineEdit>("Edit28"), QStringLiteral("48"));
    Type(f.find<QLineEdit>("Edit29"), QStringLiteral("50"));
    // East is chosen by a real click on the second button, so that the choice itself is part of
    // what has to be restored.
    QTest::mouseClick(f.find<HemisphereChoice>("RG1")->secondButton(), Qt::LeftButton);
    auto* save = f.find<QCheckBox>("CheckBox1");
    // The box is ticked after the location is complete and before it is cleared. Button12 can
    // later restore the values only if they were kept apart from the boxes by then.
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(save->isChecked());
    auto* defaults = f.find<QPushButton>("Button12");
    QVERIFY(defaults->isEnabled());
    QTest::mouseClick(f.find<QPushButton>("Button11"), Qt::LeftButton);
    // Edit30 and Edit33 belong to the second location. They were not typed in, so for them the
    // check is just that clearing leaves them empty.
    for (const char* box : {"Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit33"})
        QVERIFY(f.find<QLineEdit>(box)->text().isEmpty());
    QVERIFY(!f.find<HemisphereChoice>("RG1")->isSecond());
    // The boxes are empty at this point, so the values that follow must come from the stored
    // default.
    QTest::mouseClick(defaults, Qt::LeftButton);
    QCOMPARE(f.find<QLineEdit>("Edit26")->text(), QStringLiteral("2"));
    QCOMPARE(f.find<QLineEdit>("Edit29")->text(), QStringLiteral("50"));
    QVERIFY(f.find<HemisphereChoice>("RG1")->isSecond());
    QVERIFY(!f.find<HemisphereChoice>("RG2")->isSecond());
}

void GreatCirclesPagesTest::qraLocatorToLocation() {
    WindowFixture f;
    f.open();
    // Typed in lower case on purpose: the key filter raises the letters before the conversion sees
    // them.
    Type(f.find<QLineEdit>("locator"), QStringLiteral("io91wm"));
    QTest::mouseClick(f.find<QPushButton>("Button14"), Qt::LeftButton);
    // The centre of IO91WM is 7.5 minutes West and 31.25 minutes North, and the page shows whole
    // minutes, 7.0 and 31.0.
    QCOMPARE(f.find<QLabel>("Label98")->text(), QStringLiteral("0.0 degrees, 7.0 minutes  West"));
    QCOMPARE(f.find<QLabel>("Label99")->text(),
             QStringLiteral("51.0 degrees, 31.0 minutes  North"));
    QCOMPARE(f.find<QLineEdit>("Edit35")->text(), QStringLiteral("7.0"));
    QVERIFY(!f.find<HemisphereChoice>("RadioGroup1")->isSecond());
    QVERIFY(!f.find<HemisphereChoice>("RadioGroup2")->isSecond());
    // "Copy to map" unchecked: the map keeps no marker.
    QVERIFY(!f.find<QWidget>("Image14")->isVisibleTo(f.page("circles")));
    // Ticking the box must copy the locator at once, with no second press of Button14.
    QTest::mouseClick(f.find<QCheckBox>("CheckBox2"), Qt::LeftButton);
    QVERIFY(f.find<QWidget>("Image14")->isVisibleTo(f.page("circles")));
    // The map works from the centre of the square, 0.125 West, and not from the 7 minutes shown on
    // the page, which would be 0.117.
    QCOMPARE(f.find<QLabel>("Label72")->text(), QStringLiteral("0.1 W"));
}

void GreatCirclesPagesTest::qraLocationToLocator() {
    WindowFixture f;
    f.open();
    Type(f.find<QLineEdit>("Edit34"), QStringLiteral("0"));
    Type(f.find<QLineEdit>("Edit35"), QStringLiteral("7.5"));
    Type(f.find<QLineEdit>("Edit36"), QStringLiteral("51"));
    Type(f.find<QLineEdit>("Edit37"), QStringLiteral("31.2"));
    QTest::mouseClick(f.find<QPushButton>("Button13"), Qt::LeftButton);
    QCOMPARE(f.find<QLabel>("Label104")->text(), QStringLiteral("IO91WM"));
    QCOMPARE(f.find<QLineEdit>("locator")->text(), QStringLiteral("IO91WM"));
    // An empty box abandons the conversion: no stale locator beside it.
    f.find<QLineEdit>("Edit35")->clear();
    // Cleared by the test so that an empty box afterwards proves the refused conversion wrote
    // nothing into it.
    f.find<QLineEdit>("locator")->clear();
    QTest::mouseClick(f.find<QPushButton>("Button13"), Qt::LeftButton);
    QCOMPARE(f.find<QLabel>("Label104")->text(), QStringLiteral("\u2014"));
    QCOMPARE(QraHint(f)->text(), QStringLiteral("Every box needs a number"));
    QVERIFY(f.find<QLineEdit>("locator")->text().isEmpty());
    // Minutes of 60 are nonsense, refused with the reason.
    Type(f.find<QLineEdit>("Edit35"), QStringLiteral("60"));
    // Edit36 and Edit37 still hold good values from before, so the refusal can only concern the 60
    // in Edit35.
    QTest::mouseClick(f.find<QPushButton>("Button13"), Qt::LeftButton);
    QCOMPARE(QraHint(f)->text(),
             QStringLiteral("Minutes must be from 0 to under 60"));
    // Typed on an edge, 0 07' W 51 30' N lies in IO91WM, not IO91WL.
    Type(f.find<QLineEdit>("Edit35"), QStringLiteral("7"));
    Type(f.find<QLineEdit>("Edit37"), QStringLiteral("30"));
    QTest::mouseClick(f.find<QPushButton>("Button13"), Qt::LeftButton);
    // 30 minutes is exactly 12 steps of 2.5, the lower edge of M. A rounding error that made it
    // slightly less than 12 would be cut to 11 and give L, so the conversion has to allow for
    // that.
    QCOMPARE(f.find<QLabel>("Label104")->text(), QStringLiteral("IO91WM"));
    // A conversion that succeeds must also remove the reason left by the refused one.
    QVERIFY(QraHint(f)->text().isEmpty());
}

void GreatCirclesPagesTest::locatorKeyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lower case raised, seventh refused") << "io91wmx"
                                                        << "IO91WM";
    // After "IO" a digit is due, so a and b are dropped without using up a place, and 9 and 1 then
    // fill the third and fourth.
    QTest::newRow("letters refused in digit places") << "ioab91"
                                                     << "IO91";
    // Both digits meet a place that wants a letter: 1 comes before the first letter and 2 before
    // the second.
    QTest::newRow("digits refused in letter places") << "1i2o"
                                                     << "IO";
}

void GreatCirclesPagesTest::locatorKeyFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture f;
    f.open();
    auto* box = f.find<QLineEdit>("locator");
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    // Backspace is no locator character, yet the filter has to let it through or a mistyped
    // locator could not be corrected.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), shown.chopped(1));
}

void GreatCirclesPagesTest::zoomStopsAtItsEnds() {
    WindowFixture f;
    Open(f);
    auto* zoomIn = f.find<QAction>("ZoomIn1");
    auto* zoomOut = f.find<QAction>("ZoomOut1");
    zoomIn->trigger();
    QVERIFY(zoomIn->isEnabled());
    // The map is 1200 pixels wide at the start, 360 degrees at 0.3 a pixel, and each step doubles
    // or halves it.
    QCOMPARE(Map(f)->layers->size(), QSize(2400, 1200));
    zoomIn->trigger();
    QVERIFY(!zoomIn->isEnabled());
    QCOMPARE(Map(f)->layers->size(), QSize(4800, 2400));
    // Three halvings lead from 4800 through 2400 and 1200 to 600, the smallest size, where zooming
    // out is disabled and zooming in is available again.
    for (int i = 0; i < 3; ++i) zoomOut->trigger();
    QVERIFY(!zoomOut->isEnabled());
    QVERIFY(zoomIn->isEnabled());
    QCOMPARE(Map(f)->layers->size(), QSize(600, 300));
}

void GreatCirclesPagesTest::rightDragScrollsOnlyAtSmallZoom() {
    WindowFixture f;
    Open(f);
    auto* layer = Map(f)->Image13;
    const auto drag = [&] {
        const QPoint before = Map(f)->scrollPosition();
        // The layer's signals are emitted directly, which tests the page's response to them
        // without real mouse events. The points are offset by the scroll position so that they
        // fall on the part of the map in view.
        emit layer->pressed(Qt::RightButton, before + QPoint(200, 100));
        emit layer->moved(before + QPoint(180, 90), Qt::RightButton, Qt::NoModifier);
        emit layer->released(Qt::RightButton, before + QPoint(180, 90));
        // The result is the change caused by this drag alone, so the second call is not affected
        // by where the first one left the map.
        return Map(f)->scrollPosition() - before;
    };
    // Pulling the map 20 pixels left and 10 up moves the scroll position forward by the same
    // amounts, because the content follows the pointer.
    QCOMPARE(drag(), QPoint(20, 10));
    f.find<QAction>("ZoomIn1")->trigger();
    // One zoom step further in, the same gesture must leave the view where it is.
    QCOMPARE(drag(), QPoint(0, 0));
}

int RunGreatCirclesPagesTest(int argc, char** argv) {
    // The object needs no preparation of its own, since each test slot opens a fresh window
    // through its fixture.
    GreatCirclesPagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GreatCirclesPagesTest.moc"
