// The platform pieces of the trainer's screens: the response scheme, Pause,
// scaling, tips, retained drawing, the registry and the printed page.
#include <QAccessible>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include "TrainerRig.h"
#include "platform/Colour.h"
#include "platform/DesignForm.h"
#include "platform/Fonts.h"
#include "platform/Pause.h"
#include "platform/PictureBox.h"
#include "platform/PrinterSurface.h"
#include "platform/ResponseButton.h"
#include "platform/RetainedDrawing.h"
#include "platform/Sound.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/Tips.h"
#include "platform/TrainerScreen.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// A screen that counts how often its load handler ran.
class CountingScreen : public TrainerScreen {
public:
    // The counter belongs to the test and is only pointed at here, so the count outlives any one
    // screen and adds up over several instances.
    explicit CountingScreen(TrainerApp& app, int* loads)
        : TrainerScreen(app, {9600, 7200}, Fit::FillScreen), loads_(loads) {}
    // Runs when the registry brings up a new instance, so the count tells a fresh screen from one
    // that was merely shown again.
    void load() override { ++*loads_; }

private:
    int* loads_;
};

// A response button on a shown window, under a state whose MouseOnly is
// given.
struct ButtonOnWindow {
    // The button gets the state before MouseOnly is set in the body. That works because it looks
    // the scheme up in the state when it is used, so a test may also change MouseOnly later.
    ButtonOnWindow(int mouseOnly, const QString& caption) : button(caption, state, &window) {
        state.MouseOnly = static_cast<int16>(mouseOnly);
        window.resize(300, 200);
        button.setGeometry(10, 10, 120, 40);
    }
    // Returns false when the window isn't exposed in time. Callers wrap it in QVERIFY, so that no
    // gesture is sent to a button that isn't on the display yet.
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // The order of these three fields matters: the button is built last, from the state and the
    // window, and destroyed first. It has then left its parent before the window goes, so the
    // window never deletes a member as its child.
    TrainerState state;
    QWidget window;
    ResponseButton button;
};

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row and reads its columns with QFETCH.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the font names are already mapped when the
    // font, drawing and scaling tests measure text.
    void initTestCase() { InstallFontSubstitutions(); }

    // --- The response scheme
    void responseScheme_data() {
        // MouseOnly is given as a number: -1 stands for the mouse-only scheme and 0 for the one
        // that takes the keyboard as well.
        QTest::addColumn<int>("mouseOnly");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("clickAlways");
        QTest::addColumn<bool>("acts");
        QTest::newRow("mouse only, mouse click acts on release") << -1 << "mouse" << false << true;
        QTest::newRow("mouse only, space bar ignored") << -1 << "space" << false << false;
        // QAbstractButton::click() emits the signal without any mouse event, which is how this row
        // tells a real mouse release from a bare click signal.
        QTest::newRow("mouse only, click signal ignored") << -1 << "click" << false << false;
        QTest::newRow("mouse only, release outside does nothing")
            << -1 << "drag-off" << false << false;
        QTest::newRow("keyboard too, mouse click acts") << 0 << "mouse" << false << true;
        QTest::newRow("keyboard too, space bar acts") << 0 << "space" << false << true;
        QTest::newRow("keyboard too, click signal acts") << 0 << "click" << false << true;
        // A mouse click brings both a release and a click signal here. The expected count is one,
        // so the button must not respond to both.
        QTest::newRow("always on click, mouse click acts once") << -1 << "mouse" << true << true;
        QTest::newRow("always on click, space bar acts") << -1 << "space" << true << true;
    }
    void responseScheme() {
        QFETCH(int, mouseOnly);
        QFETCH(QString, gesture);
        QFETCH(bool, clickAlways);
        QFETCH(bool, acts);
        ButtonOnWindow on(mouseOnly, QStringLiteral(" Cancel      "));
        ResponseButton& button = on.button;
        button.setActsOnClickAlways(clickAlways);
        QVERIFY(on.show());
        QSignalSpy responded(&button, &ResponseButton::responded);
        if (gesture == QLatin1String("mouse")) {
            QTest::mouseClick(&button, Qt::LeftButton);
        } else if (gesture == QLatin1String("space")) {
            button.setFocus();
            QTest::keyClick(&button, Qt::Key_Space);
        } else if (gesture == QLatin1String("click")) {
            button.click();
        } else {
            // The press lands inside the 120 by 40 button and the release at 500,500, well outside
            // it. A one-step button must treat that as a change of mind.
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(500, 500));
        }
        // The count is compared exactly, so a gesture that made the button respond twice fails
        // just as one that was ignored.
        QCOMPARE(responded.count(), acts ? 1 : 0);
    }

    // A two-step button (the response buttons): the first step on the press
    // and the second on the release with MouseOnly, both on the click
    // otherwise. "first" and "both" count the steps after the press and at
    // the end.
    void twoStepButton_data() {
        QTest::addColumn<int>("mouseOnly");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("firstAfterPress");
        QTest::addColumn<int>("secondAtEnd");
        QTest::newRow("mouse only, press then release") << -1 << "mouse" << 1 << 1;
        // Unlike the one-step button above, a release off the button still takes the second step:
        // the first was already taken on the press and can't be left half done.
        QTest::newRow("mouse only, released off the button") << -1 << "drag-off" << 1 << 1;
        QTest::newRow("mouse only, space bar ignored") << -1 << "space" << 0 << 0;
        QTest::newRow("keyboard too, click takes both") << 0 << "mouse" << 0 << 1;
        QTest::newRow("keyboard too, space bar takes both") << 0 << "space" << 0 << 1;
    }
    void twoStepButton() {
        QFETCH(int, mouseOnly);
        QFETCH(QString, gesture);
        QFETCH(int, firstAfterPress);
        QFETCH(int, secondAtEnd);
        ButtonOnWindow on(mouseOnly, QStringLiteral("    a      "));
        ResponseButton& button = on.button;
        button.setTwoSteps(true);
        QVERIFY(on.show());
        QSignalSpy first(&button, &ResponseButton::pressedDown);
        // The spy on pressedDown is attached before any gesture, so its count is up to date when
        // responded arrives. A failing QCOMPARE in the lambda leaves only the lambda, but still
        // marks the test as failed.
        QSignalSpy second(&button, &ResponseButton::responded);
        // The first step always comes before the second.
        connect(&button, &ResponseButton::responded, &button, [&] { QCOMPARE(first.count(), 1); });
        if (gesture == QLatin1String("space")) {
            button.setFocus();
            QTest::keyClick(&button, Qt::Key_Space);
        } else {
            // Press and release are sent separately so that the counts can be read between them.
            // With mouse only they go from 1 and 0 to 1 and 1; with the keyboard too, from 0 and 0
            // to 1 and 1.
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(first.count(), firstAfterPress);
            QCOMPARE(second.count(), 0);
            QTest::mouseRelease(
                &button, Qt::LeftButton, {},
                gesture == QLatin1String("drag-off") ? QPoint(500, 500) : QPoint(5, 5));
        }
        QCOMPARE(second.count(), secondAtEnd);
        // Compared with secondAtEnd on purpose: by the end a gesture has taken both steps once or
        // neither, so one expected number serves both counts.
        QCOMPARE(first.count(), secondAtEnd);
        QVERIFY(!button.lit());
    }

    void responseButtonLightsYellowWhilePressedWhenMouseOnly() {
        TrainerState state;
        state.MouseOnly = True;
        ResponseButton button(QStringLiteral("Next"), state);
        button.resize(120, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy down(&button, &ResponseButton::pressedDown);
        // The button is held down without a release, since the light can be seen only between the
        // two.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(60, 20));
        QVERIFY(button.lit());
        QCOMPARE(down.count(), 1);
        const QImage pressed = button.grab().toImage();
        // The sample is taken near the top edge, at y 5 of 40, rather than in the middle, where a
        // letter of the caption could be hit instead of the face.
        QCOMPARE(pressed.pixelColor(60, 5), ToQColor(ResponseButton::PressedFace));
        // Pins the colour itself, as the line above would still pass if the constant and the
        // painting changed together.
        QCOMPARE(ToQColor(ResponseButton::PressedFace), QColor(0xFF, 0xFF, 0xC0));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 20));
        QVERIFY(!button.lit());

        // The scheme is switched under a live button, which must follow it at the next press: no
        // light and no first step, so the count stays at the 1 left by the earlier press.
        state.MouseOnly = False;
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(60, 20));
        QVERIFY(!button.lit());
        QCOMPARE(down.count(), 1);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 20));
    }

    // The blanks in a caption place its text on the button and must survive as written. The
    // accessible name is made from it with the ends trimmed and each run of blanks reduced to one,
    // so that it reads as a plain phrase.
    void responseButtonKeepsItsCaption() {
        TrainerState state;
        ResponseButton button(QStringLiteral(" Exit to           desktop                "), state);
        QCOMPARE(button.text(), QStringLiteral(" Exit to           desktop                "));
        QCOMPARE(button.accessibleName(), QStringLiteral("Exit to desktop"));
    }

    // --- What screen readers get

    // A text area reads out its lines from the top, a text drawn again over
    // itself once; an answer button says its option and its verdict, and its
    // press action answers even in the mouse-only scheme, which keeps out
    // the keyboard, not a screen reader.
    void screenReaderReadsTextAreasAndAnswerButtons() {
        TrainerState state;
        state.MouseOnly = True;
        TextSurfaceWidget area;
        area.setAccessibleName(QStringLiteral("Answer a"));
        RetainedDrawing& s = area.surface();
        s.printLine(QStringLiteral("  Ten volts,"));
        s.print(QStringLiteral("and more"));
        // Going back to 0,0 puts the next print exactly over the first line. The reader has to
        // work by position, not by the order of printing, or it would give that line twice.
        s.setCurrentX(0);
        s.setCurrentY(0);
        s.print(QStringLiteral("  Ten volts,"));  // greyed: drawn again in place
        // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&area);
        QVERIFY(text != nullptr && text->textInterface() != nullptr);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Answer a"));
        // Line breaks separate the printed lines, and the blanks that indent the first one are
        // dropped.
        QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()),
                 QStringLiteral("Ten volts,\nand more"));

        ResponseButton button(QStringLiteral("    a      "), state);
        button.setAccessibleName(QStringLiteral("Answer a"));
        button.setTwoSteps(true);
        // Ties the button to the text it answers for. Its accessible name is then put together
        // from its own name, the area's text with line breaks turned into blanks, and the verdict:
        // "Answer a", "Ten volts, and more" and "wrong".
        button.setReads(&area);
        button.setVerdict(QStringLiteral("wrong"));
        button.show();
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(b != nullptr && b->actionInterface() != nullptr);
        QCOMPARE(b->role(), QAccessible::Button);
        QCOMPARE(b->text(QAccessible::Name),
                 QStringLiteral("Answer a: Ten volts, and more, wrong"));
        QSignalSpy down(&button, &ResponseButton::pressedDown);
        QSignalSpy responded(&button, &ResponseButton::responded);
        // One press action must take both steps, as there is no separate release for a screen
        // reader to send.
        b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(down.count(), 1);
        QCOMPARE(responded.count(), 1);
        // Letting the screen reader past the scheme doesn't let it past a disabled button: the
        // count stays at 1.
        button.setEnabled(false);
        b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(responded.count(), 1);
    }

    // Toggling an option button as a screen reader does clicks it, so a
    // screen that acts on clicks hears of it.
    void screenReaderToggleClicks() {
        TrainerState state;
        ResponseButton anyButton(QStringLiteral("x"), state);  // installs the trainer's readers
        // The ampersand only marks the shortcut letter, so the name read out must be "Five"
        // without it.
        QRadioButton option(QStringLiteral("&Five"));
        QSignalSpy clicked(&option, &QRadioButton::clicked);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&option);
        QVERIFY(i != nullptr && i->actionInterface() != nullptr);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Five"));
        i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicked.count(), 1);
        QVERIFY(option.isChecked());
        QVERIFY(i->state().checked);
    }

    // --- Pause
    void pauseKeepsItsLength_data() {
        // A unit is 100 microseconds, or 10,000 units to the second: 5000 units make 500,000
        // microseconds and 32747 make 3,274,700.
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("micros");
        QTest::newRow("one step between letters") << 1 << 100;
        QTest::newRow("half a second before the wipe") << 5000 << 500000;
        QTest::newRow("diagnostic screens") << 32747 << 3274700;
        QTest::newRow("nothing") << 0 << 0;
    }
    void pauseKeepsItsLength() {
        QFETCH(int, units);
        QFETCH(int, micros);
        ManualClock clock;
        Pause(clock, units);
        QCOMPARE(clock.now().count(), static_cast<long long>(micros));
        // It sleeps in slices of a few milliseconds rather than spinning.
        QVERIFY(clock.sleeps() <= micros / 1000 + 1);
    }

    void pauseThrowsAwayInputThatArrivesMeanwhile() {
        TrainerState state;
        state.MouseOnly = False;
        ResponseButton button(QStringLiteral("Go"), state);
        button.resize(80, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy responded(&button, &ResponseButton::responded);
        // Posted, not sent: the press and the release wait in the queue until something handles
        // events, which is where a user's click during a pause would be. Qt deletes posted events
        // itself, so they must come from new.
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        ManualClock clock;
        Pause(clock, 50);
        // Gives anything still queued its chance to reach the button. Without this the count would
        // be 0 even if Pause had left the click waiting.
        QCoreApplication::processEvents();
        QCOMPARE(responded.count(), 0);
    }

    // --- Scaling
    void designFormScalesKeepingProportions_data() {
        // The scale is the smaller of width / 9600 and height / 7200, so the whole canvas fits. At
        // 640x480 that is 1/15 pixel to a unit: 960 becomes 64, and 12 points, or 240 units,
        // become 16 pixels.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<double>("fontPixels");
        // A 9600 x 7200 canvas; a label at 960,720 size 4800x1440; 12 points.
        QTest::newRow("640x480") << QSize(640, 480) << QRect(64, 48, 320, 96) << 16.0;
        QTest::newRow("800x600") << QSize(800, 600) << QRect(80, 60, 400, 120) << 20.0;
        // The width decides here: 1280 / 9600 makes the canvas 960 pixels high, and the 64 left
        // over are split into 32 above and 32 below. The label's top is therefore 32 + 96.
        QTest::newRow("1280x1024 centred vertically")
            << QSize(1280, 1024) << QRect(128, 32 + 96, 640, 192) << 32.0;
        // The height decides here: 1440 / 7200 is 0.2, so the canvas is 1920 wide and 320 pixels
        // stay free on each side. The label starts at 320 + 192, and 240 units of type become 48
        // pixels.
        QTest::newRow("2560x1440 centred across")
            << QSize(2560, 1440) << QRect(320 + 192, 144, 960, 288) << 48.0;
    }
    void designFormScalesKeepingProportions() {
        QFETCH(QSize, window);
        QFETCH(QRect, label);
        QFETCH(double, fontPixels);
        DesignForm form({9600, 7200});
        // Places are given in design units; the form turns them into pixels at each resize. The
        // child comes back with its own type, so the test can keep hold of it.
        auto* child = form.add(new QLabel(QStringLiteral("Caption"), &form), "lblCaption",
                               {960, 720, 4800, 1440}, TrainerFont(QStringLiteral("Arial"), 12));
        form.resize(window);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(child->geometry(), label);
        QCOMPARE(child->objectName(), QStringLiteral("lblCaption"));
        // A label is read by its text, not by its object name.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(child);
        QVERIFY(read != nullptr);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Caption"));
        // Turns points into pixels with the display's own resolution, so that the expected sizes
        // hold whatever that resolution is. Fractions of a point are kept, hence the small
        // tolerance instead of equality.
        const double pixels = child->font().pointSizeF() * child->logicalDpiY() / 72.0;
        QVERIFY2(qAbs(pixels - fontPixels) < 0.01, qPrintable(QString::number(pixels)));
    }

    // Both labels share the edge at 200. At a width of 700 it falls at 14.58 pixels, so the form
    // has to round edges, not widths: rounding a position and a width apart could leave a gap or
    // an overlap.
    void neighboursMeetWithoutGaps() {
        DesignForm form({9600, 7200});
        auto* a = form.add(new QLabel(&form), "a", {0, 0, 200, 940});
        auto* b = form.add(new QLabel(&form), "b", {200, 0, 7800, 940});
        form.show();
        for (int w : {640, 700, 801, 1000, 1366}) {
            form.resize(w, w * 3 / 4);
            QCoreApplication::processEvents();
            // QRect::right() is the last pixel inside the rectangle, one less than left plus
            // width, hence the + 1.
            QCOMPARE(a->geometry().right() + 1, b->geometry().left());
        }
    }

    // A window whose design place reaches past the display's canvas (the
    // browser: 9360 twips wide at 270) keeps its border on the display.
    void windowStaysOnTheDisplay() {
        DesignForm form({9360, 7050});
        // At its design place the window would end at 270 + 9360 = 9630, which is 30 units past
        // the 9600 of the canvas, so it has to be moved or made smaller.
        form.showAs(DesignForm::Fit::Window, QPoint(270, 45));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect display = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(display.contains(form.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(form.x())
                                                                   .arg(form.y())
                                                                   .arg(form.width())
                                                                   .arg(form.height())));
    }

    void indicatorsGrowWithTheForm() {
        DesignForm form({9600, 7200});
        auto* box = form.add(new QCheckBox(QStringLiteral("Section 1"), &form), "chkSection1",
                             {480, 480, 3000, 300}, TrainerFont(QStringLiteral("Arial"), 9.75));
        auto* option = form.add(new QRadioButton(QStringLiteral(" 5"), &form), "optLength5",
                                {480, 960, 3000, 300}, TrainerFont(QStringLiteral("Arial"), 9.75));
        form.show();
        QStyleOptionButton o;
        o.initFrom(box);
        // The mark is 13 pixels at 640x480 and grows with the form's scale. At 2560x1440 the
        // height decides, three times 480, so it is 39 and not the 52 that the width alone would
        // give.
        for (auto [size, indicator] :
             {std::pair{QSize(640, 480), 13}, {QSize(1280, 960), 26}, {QSize(2560, 1440), 39}}) {
            form.resize(size);
            QCoreApplication::processEvents();
            // The size is asked of the widget's own style, since that is where the form's scale
            // has to show, and then checked again in the rectangle the mark is drawn in.
            QCOMPARE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &o, box), indicator);
            QCOMPARE(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &o, option),
                     indicator);
            const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box);
            QCOMPARE(mark.width(), indicator);
        }
    }

    // --- Tips
    void tipsSetOrCleared() {
        QLabel one, two;
        // The same list serves both calls: true puts the texts on the controls with their blanks
        // untouched, false takes them off whatever text is given.
        SetTips(true, {{&one, QStringLiteral("  One.      ")}, {&two, QStringLiteral("Two")}});
        QCOMPARE(one.toolTip(), QStringLiteral("  One.      "));
        QCOMPARE(two.toolTip(), QStringLiteral("Two"));
        SetTips(false, {{&one, QStringLiteral("  One.      ")}, {&two, QStringLiteral("Two")}});
        QVERIFY(one.toolTip().isEmpty());
        QVERIFY(two.toolTip().isEmpty());
    }

    // --- Fonts
    void trainerFontsMatchLiberationFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("MS Serif") << "MS Serif"
                                  << "Liberation Serif";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void trainerFontsMatchLiberationFaces() {
        QFETCH(QString, name);
        QFETCH(QString, face);
        // A size of 13.5 points shows that half points get through without rounding.
        const QFont font = TrainerFont(name, 13.5, true);
        // QFontInfo reports the face really in use, where QFont::family() would only repeat the
        // name asked for. The Liberation fonts must therefore be installed where the test runs.
        QCOMPARE(QFontInfo(font).family(), face);
        QVERIFY(QFontInfo(font).bold());
        QCOMPARE(font.pointSizeF(), 13.5);
    }

    // --- Colours
    void coloursAreBlueGreenRed() {
        // Colours are packed with red in the lowest byte and blue in the highest, the reverse of
        // the usual web order: 0x0000FF is red and 0x800000 a dark blue.
        QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(ToQColor(0x800000), QColor(0, 0, 128));
        QCOMPARE(ToQColor(0x008080), QColor(128, 128, 0));
    }

    // --- Retained drawing
    void textAdvancesByItsMeasuredWidth() {
        RetainedDrawing d(QStringLiteral("Times New Roman"), 12);
        // Starting away from the edge shows that print moves on from the current position instead
        // of setting it from the text's width alone.
        d.setCurrentX(500);
        d.print(QStringLiteral("Pelbry"));
        const int afterWord = d.currentX();
        QVERIFY(afterWord > 500);
        d.setCurrentX(500);
        for (QChar c : QStringLiteral("Pelbry")) d.print(QString(c));
        // Letter by letter lands where the whole word ended.
        QVERIFY(qAbs(d.currentX() - afterWord) <= 3);
    }

    void tabGoesToTheColumnOrToTheNextLine() {
        RetainedDrawing d(QStringLiteral("Courier New"), 12);
        // Two letters end before column 10, so the tab stays on the line. The ten digits then
        // start at that column and run past it, so the same tab has to go down a line to reach it.
        d.print(QStringLiteral("ab"));
        d.tab(10);
        const int column10 = d.currentX();
        QVERIFY(column10 > 0);
        QCOMPARE(d.currentY(), 0);
        d.print(QStringLiteral("0123456789"));
        d.tab(10);
        QCOMPARE(d.currentX(), column10);
        QCOMPARE(d.currentY(), d.lineHeight());
        d.endLine();
        QCOMPARE(d.currentX(), 0);
        QCOMPARE(d.currentY(), 2 * d.lineHeight());
    }

    // A line of ordinary words takes about one column a character, so that
    // names written before a column end before it.
    void tabColumnsFollowOrdinaryText() {
        RetainedDrawing d(QStringLiteral("Times New Roman"), 12);
        d.setBold(true);
        const QString name = QStringLiteral("Licensing conditions and regulations");
        const double columns = d.textWidth(name) / d.columnWidth();
        // The name has 36 characters, so it must take between 30.6 and 41.4 columns. Bold is set
        // first, as it makes the letters wider and so tests the upper bound harder.
        QVERIFY2(columns > name.size() * 0.85 && columns < name.size() * 1.15,
                 qPrintable(QString::number(columns)));
    }

    void formDrawingRepaintsAtScale() {
        DesignForm form({9600, 7200});
        form.setBackground(0xFFFFFF);
        // Drawn once, before the form is shown. The form has to keep the line and paint it again
        // at each size, as nothing here draws it a second time.
        form.surface().drawLine(1500, 1500, 4500, 1500, 0x0000FF);
        form.show();
        for (QSize size : {QSize(640, 480), QSize(1280, 960)}) {
            form.resize(size);
            QCoreApplication::processEvents();
            const QImage image = form.grab().toImage();
            const double k = size.width() / 9600.0;
            // The point is the middle of the line, 3000,1500, which falls at pixel 200,100 in the
            // small window and at 400,200 in the large one. Six pixels lower must be bare
            // background, so the line hasn't grown into a band.
            QCOMPARE(image.pixelColor(qRound(3000 * k), qRound(1500 * k)), QColor(255, 0, 0));
            QCOMPARE(image.pixelColor(qRound(3000 * k), qRound(1500 * k) + 6),
                     QColor(255, 255, 255));
        }
    }

    void pictureAreaRepaintsAtTheFormsScale() {
        DesignForm form({9600, 7200});
        form.setBackground(0xC0C0C0);
        auto* pic = form.add(new TextSurfaceWidget(&form), "picArea", {960, 720, 4800, 2400});
        pic->surface().setBackground(0xFFFFFF);
        // Positions count from the area's own corner, not the form's. The line crosses at half of
        // its 2400 height, so the samples below fall on the line at 1200 and on the white above it
        // at 600.
        pic->surface().drawLine(0, 1200, 4800, 1200, 0x800000);
        form.show();
        for (QSize size : {QSize(640, 480), QSize(1600, 1200)}) {
            form.resize(size);
            QCoreApplication::processEvents();
            const double k = size.width() / 9600.0;
            // The area takes its scale from the form it stands on: 1/15 pixel to a unit at 640
            // wide and 1/6 at 1600.
            QCOMPARE(pic->pixelsPerTwip(), k);
            const QImage image = pic->grab().toImage();
            QCOMPARE(image.pixelColor(qRound(2400 * k), qRound(1200 * k)), QColor(0, 0, 128));
            QCOMPARE(image.pixelColor(qRound(2400 * k), qRound(600 * k)), QColor(255, 255, 255));
        }
    }

    void picturesFromTheProgramFolder() {
        PictureBox box;
        QVERIFY(box.setPictureFile(QStringLiteral(TRAINER_BANK_DIR "/Pelbry.png")));
        QVERIFY(box.hasPicture());
        const QSize pixels = QImage(QStringLiteral(TRAINER_BANK_DIR "/Pelbry.png")).size();
        // A picture counts 15 design units to a pixel, the same rate at which the 9600 canvas
        // fills 640 pixels.
        QCOMPARE(box.designSize(), pixels * 15);
        // A file that can't be read also clears the picture loaded before, so an old one never
        // stays up in its place.
        QVERIFY(!box.setPictureFile(QStringLiteral("/nonexistent-folder/Pelbry.png")));
        QVERIFY(!box.hasPicture());
        QVERIFY(!box.setFigure(0));
    }

    // --- Screens registry
    void registryLoadsOnceAndAfreshAfterUnload() {
        TrainerRig rig;
        int loads = 0;
        const QString name = QStringLiteral("frmCounting");
        QVERIFY(!rig.app.screens().isRegistered(name));
        // An unknown name gives null and no failure, so callers have to check what show returns.
        QCOMPARE(rig.app.screens().show(name), nullptr);
        // Registering only stores how to make the screen; the first show makes it. The factory
        // hands over a unique_ptr, so the registry owns the screen.
        rig.app.screens().registerScreen(
            name, [&loads](TrainerApp& a) { return std::make_unique<CountingScreen>(a, &loads); });
        TrainerScreen* first = rig.app.screens().show(name);
        QVERIFY(first != nullptr);
        // The registry names the screen, as CountingScreen sets no name of its own.
        QCOMPARE(first->objectName(), name);
        QCOMPARE(rig.app.screens().show(name), first);
        QCOMPARE(loads, 1);
        rig.app.screens().hide(name);
        QVERIFY(!rig.app.screens().isVisible(name));
        // Ends the life of the screen, so the pointer in first must not be used from here on.
        // Hiding alone only takes it off the display.
        rig.app.screens().unload(name);
        QCOMPARE(rig.app.screens().loaded(name), nullptr);
        QVERIFY(rig.app.screens().show(name) != nullptr);
        QCOMPARE(loads, 2);
    }

    // --- Sound
    void missingWaveFilePlaysNothing() {
        QtSound sound;
        QVERIFY(!sound.playFile(QStringLiteral("/nonexistent-folder/Boing.wav")));
    }

    void waveFileStartsWithOrWithoutAnAudioDevice() {
        QtSound sound;
        // True means that the file was found and its playing begun, not that anything was heard,
        // so the test also holds on a machine without sound.
        QVERIFY(sound.playFile(QStringLiteral(TRAINER_BANK_DIR "/Boing.wav")));
        // A second sound replaces the first without waiting for it.
        QVERIFY(sound.playFile(QStringLiteral(TRAINER_BANK_DIR "/Boing.wav")));
    }

    // --- Paper
    void printedPageGoesToPdf() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        // Declared after the folder and so destroyed before it: the page has let go of its file
        // when QTemporaryDir removes the folder.
        PrinterSurface page(pdf);
        page.setFont(QStringLiteral("Times New Roman"), 12, false);
        page.printLine(QStringLiteral("A printed line"));
        page.drawLine(0, 400, 5000, 400, 0);
        // The document has to be ended before the file is looked at, as the PDF is complete only
        // then.
        QVERIFY(page.endDocument());
        QVERIFY(page.ok());
        // QFileInfo gives a size of 0 for a file that doesn't exist, so this one check covers both
        // a missing and an empty page.
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // A system without printers: the page fails at once, so that every step
    // printed on it is reported, and nothing waits for a printer.
    void missingPrinterFailsFromTheStart() {
        // The braces are needed: with round brackets the line would declare a function called
        // page. A default QPrinterInfo stands for no printer at all.
        PrinterSurface page{QPrinterInfo()};
        QVERIFY(!page.ok());
        page.printLine(QStringLiteral("lost"));
        QVERIFY(!page.ok());
        QVERIFY(!page.endDocument());
    }

    // Here the target is named but can't be written to. The failure has to show at the latest when
    // the document is ended, and ok() must agree with it afterwards.
    void unusablePrinterIsReported() {
        PrinterSurface page(QStringLiteral("/nonexistent-folder/page.pdf"));
        page.printLine(QStringLiteral("lost"));
        QVERIFY(!page.endDocument());
        QVERIFY(!page.ok());
    }
};

// Supplies main with the QApplication that widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
