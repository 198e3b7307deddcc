// The inside mode driven as a user drives it: the hidden controls unlocked
// through the settings, questions in numerical order, the test section, and
// the diagnostic screens that let the selection process be watched.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TrainerRig.h"
#include "frmInsItmCh.h"
#include "frmInsSel3.h"
#include "platform/ScreenNames.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"

using namespace pelbry;

namespace {

// Plays exercises with the inside controls unlocked and checks what the diagnostic screens write,
// when they come and go, and how long they hold the program up. Each test builds an Inside, which
// starts the rig and unlocks the controls, then ticks sections and options, starts the first
// question and answers from there. Results are read from the trainer's state, from labels and from
// the text surfaces of the diagnostic screens. ShowLog and waiting() observe a single step, so
// they are set up just before it; their readings cover nothing earlier.
const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kSelection = QString::fromLatin1(screen::Selection);
const QString kInsSel3 = QString::fromLatin1(screen::InsSel3);
const QString kInsItmCh = QString::fromLatin1(screen::InsItmCh);
const QString kInside = QString::fromLatin1(screen::Inside);

// Every time a diagnostic screen appears or goes: "frmInsItmCh+", "frmInside-".
class ShowLog : public QObject {
public:
    // Installed on the application object, the filter sees the events of its widgets without
    // knowing the screens beforehand. It records for as long as the log is in scope.
    ShowLog() { qApp->installEventFilter(this); }
    ~ShowLog() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool show = event->type() == QEvent::Show, hide = event->type() == QEvent::Hide;
        const QString name = watched->objectName();
        // The widget test must precede the cast. Child controls get show and hide events too, so
        // isWindow() keeps them out, and the prefix matches the frmInside, frmInsSel3 and
        // frmInsItmCh windows.
        if ((show || hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && name.startsWith(QLatin1String("frmIns")))
            seen << name + (show ? u'+' : u'-');
        // Returning false passes the event on; true would swallow it and the screens would miss
        // their own show and hide events.
        return false;
    }
};

// Waiting done on the injected clock.
struct Waited {
    long long micros = 0;
    int sleeps = 0;
    // QCOMPARE needs this equality, which compares both the time and the number of sleeps.
    bool operator==(const Waited&) const = default;
};

// The sleeps of one pause of so many 0.1 ms units, slept in slices of 5 ms.
int SleepsOf(int units) {
    // Converts to microseconds and rounds up to whole slices: 32747 units are 3274700 µs, or 655
    // sleeps, and 2747 units are 274700 µs, or 55.
    return (units * 100 + 4999) / 5000;
}

// The trainer over the fixture bank (sections 1 to 7 with three questions
// each, section 9 with two) at the selection screen with the inside controls
// unlocked. Every draw is 0: a random question is its section's first.
class Inside {
public:
    Inside() : rig_({0.0}) {
        rig_.startUp();
        s().MouseOnly = False;
        // The selection screen has to be loaded before unlock(), which begins with a button on it.
        app().screens().show(kSelection);
        unlock();
    }

    // Through the settings' hidden strip, as a user unlocks the controls.
    void unlock() {
        // This click opens the settings screen that the next two lookups rely on.
        sel<QPushButton>("cmdSettings")->click();
        app()
            .screens()
            .loaded(QString::fromLatin1(screen::Settings))
            ->findChild<QPushButton*>(QStringLiteral("cmdWren"))
            ->click();
        // Leaves the settings, so that the test carries on at the selection screen.
        app()
            .screens()
            .loaded(QString::fromLatin1(screen::Settings))
            ->findChild<QPushButton*>(QStringLiteral("cmdReturn"))
            ->click();
    }

    TrainerApp& app() { return rig_.app; }
    TrainerState& s() { return rig_.app.state(); }

    template <typename W = QCheckBox>
    W* sel(const char* name) {
        // Expects the selection screen to be loaded, unlike on(), which returns null for a screen
        // that is not.
        return app().screens().loaded(kSelection)->findChild<W*>(QString::fromLatin1(name));
    }
    template <typename W = QPushButton>
    W* on(const QString& screenName, const char* name) {
        TrainerScreen* screen = app().screens().loaded(screenName);
        return screen == nullptr ? nullptr : screen->findChild<W*>(QString::fromLatin1(name));
    }
    void tick(const char* box) {
        QCheckBox* b = sel(box);
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), box);
        // A click toggles, so ticking a box that is already ticked clears it.
        b->click();
    }
    // The first-question-number box as the user leaves it: emptied, or the
    // section's digit followed by the keys typed.
    void firstNumber(const QString& keys) {
        auto* box = sel<QLineEdit>("txtFirstItemN");
        QVERIFY(box->isVisible());
        // Empty keys mean "empty the box", not "type nothing"; a test that wants the section's
        // digit left alone must not call this.
        if (keys.isEmpty()) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            return;
        }
        // Typing goes in at the cursor, so it is moved behind the section's digit: "002" after 3
        // makes 3002.
        box->setCursorPosition(static_cast<int>(box->text().size()));
        QTest::keyClicks(box, keys);
    }
    void firstQuestion() { sel<QPushButton>("cmdFirstQ")->click(); }
    QStringList messageLines() {
        QStringList lines;
        for (const char* name : {"lblMesL1", "lblMesL2", "lblMesL3"})
            lines << sel<QLabel>(name)->text();
        return lines;
    }

    void press(const char* name) {
        QPushButton* b = on(kQuestion, name);
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
        b->click();
    }
    // Wrong responses first, then the right one.
    void answer(int wrongTries = 0) {
        const int right = s().RightPos(60) - 1;
        // Walks the buttons from 0 and skips the right one. With the right response at 0, one
        // wrong try presses button 1 and then button 0. wrongTries must stay below the number of
        // options, or press() finds no button.
        for (int i = 0, wrong = 0; wrong < wrongTries; ++i)
            if (i != right) press(qPrintable(QStringLiteral("cmdResponse%1").arg(i))), ++wrong;
        press(qPrintable(QStringLiteral("cmdResponse%1").arg(right)));
    }
    void next() { press("cmdNextQu"); }
    bool shown(const QString& screenName) { return app().screens().isVisible(screenName); }
    // The control must exist, though it may be hidden; a missing one is not caught here.
    bool shownOnQuestion(const char* name) { return on<QWidget>(kQuestion, name)->isVisible(); }
    QString label(const char* name) { return on<QLabel>(kQuestion, name)->text(); }

    // The text of a diagnostic screen, line by line, blanks run together.
    QStringList text(const QString& screenName) { return Simplified(lines(screenName)); }
    // Keeps the blanks, which the column checks need. It reads the surface of any loaded screen,
    // visible or not, and gives an empty list when there is none.
    QStringList lines(const QString& screenName) {
        auto* area = on<TextSurfaceWidget>(screenName, "pic");
        return area == nullptr ? QStringList() : area->surface().textLines();
    }
    // Works on its own copy of the list, so the caller's lines keep their blanks.
    static QStringList Simplified(QStringList lines) {
        for (QString& line : lines) line = line.simplified();
        return lines;
    }

    QStringList bottomLines() {
        return on<TextSurfaceWidget>(kQuestion, "picBLs")->surface().textLines();
    }

    // What an action waited on the clock.
    template <typename Action>
    Waited waiting(Action action) {
        // Both readings are taken before the action and subtracted afterwards, so earlier waiting
        // does not count.
        const auto from = rig_.clock.now();
        const int sleeps = rig_.clock.sleeps();
        action();
        return {(rig_.clock.now() - from).count(), rig_.clock.sleeps() - sleeps};
    }

private:
    test::TrainerRig rig_;
};

Waited Pauses(std::initializer_list<int> units) {
    Waited w;
    // Each pause is rounded up to slices on its own. Pauses({2747, 32747}) gives 3549400 µs and 55
    // + 655 = 710 sleeps.
    for (int u : units) w.micros += u * 100LL, w.sleeps += SleepsOf(u);
    return w;
}

}  // namespace

class InsideModeTest : public QObject {
    Q_OBJECT

private slots:
    void numericalOrderFromTheSectionsFirstQuestion() {
        Inside t;
        t.tick("chkSS3");
        t.tick("chkQuNumOrd");
        // Ticking numerical order selects this option by itself; the test never clicks it.
        QVERIFY(t.sel<QRadioButton>("opt6")->isChecked());
        // With the box emptied, the exercise starts at the section's first question, 3001.
        t.firstNumber({});
        t.firstQuestion();
        for (int16 itemN : {3001, 3002, 3003}) {
            QCOMPARE(t.s().Stack(60), itemN);
            QCOMPARE(t.label("lblItemN"), QString::number(itemN) + QStringLiteral("  "));
            // The last question is left unanswered here, so that its label and missing next button
            // can be checked both before and after the answer.
            if (itemN < 3003) {
                QCOMPARE(t.label("lblRepeat"), QStringLiteral("Questions in numerical order"));
                t.answer();
                t.next();
            }
        }
        QCOMPARE(t.label("lblRepeat"), QStringLiteral("Last question in file"));
        QVERIFY(!t.shownOnQuestion("cmdNextQu"));
        t.answer();
        QVERIFY(!t.shownOnQuestion("cmdNextQu"));
        QVERIFY(t.shownOnQuestion("cmdResults"));
        QCOMPARE(t.s().Mode, mode::FirstRoundFinished);
        // The exercise length still says 30 although three questions were asked: the end of the
        // section ended the round, not the count.
        QCOMPARE(t.s().TotQuEx, int16(30));
    }

    void firstNumberOutsideTheSectionIsRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("the section's thousand") << "000";
        QTest::newRow("past the last question") << "004";
        QTest::newRow("only the section digit") << "";
        // The backspace removes the section's digit, so the box holds 4001. The other rows leave
        // 3000, 3004 and a bare 3, all outside 3001 to 3003.
        QTest::newRow("another section") << "\b4001";
    }
    void firstNumberOutsideTheSectionIsRefused() {
        QFETCH(QString, keys);
        Inside t;
        t.tick("chkSS3");
        t.tick("chkQuNumOrd");
        // The empty row skips the call, because firstNumber() would clear the digit this case is
        // about.
        if (!keys.isEmpty()) t.firstNumber(keys);
        t.firstQuestion();
        QCOMPARE(t.messageLines(),
                 (QStringList{QStringLiteral("Number must be in the range 3001 to 3003."),
                              QStringLiteral("Click  'Questions in numerical order'  twice"),
                              QStringLiteral("and key First question number again.")}));
        // A refused number also blocks the start button and leaves the question screen unopened.
        QVERIFY(!t.sel<QPushButton>("cmdFirstQ")->isEnabled());
        QVERIFY(t.app().screens().loaded(kQuestion) == nullptr);
    }

    void firstNumberKeyedStartsThere() {
        Inside t;
        t.tick("chkSS3");
        t.tick("chkQuNumOrd");
        // The box then holds 3002, inside the range, and the order continues from there to 3003.
        t.firstNumber(QStringLiteral("002"));
        t.firstQuestion();
        QCOMPARE(t.s().Stack(60), int16(3002));
        t.answer();
        t.next();
        QCOMPARE(t.s().Stack(60), int16(3003));
    }

    void testSectionAloneKeepsTheRotation() {
        Inside t;
        // Noted before the exercise: choosing from an ordinary section moves this place on, while
        // the test section must leave it alone.
        const int16 place = t.s().PosiInSSS;
        t.tick("chkSS9");
        t.sel<QRadioButton>("opt1")->click();
        t.firstQuestion();
        for (int q = 1; q <= 5; ++q) {
            // The section has two questions and five are asked, so they come round again, but the
            // thousands digit stays 9.
            QCOMPARE(t.s().Stack(60) / 1000, 9);
            t.answer(q == 2 ? 1 : 0);
            if (q < 5) t.next();
        }
        QCOMPARE(t.s().Mode, mode::FirstRoundFinished);
        QCOMPARE(t.s().PosiInSSS, place);
    }

    void selectionDiagnosticBeforeTheFirstQuestion() {
        Inside t;
        ShowLog log;
        t.tick("chkSS1");
        t.tick("chkSeeInto");
        QCOMPARE(t.s().InsideMode, int16(-2));
        const int16 place = t.s().PosiInSSS;  // the first question moves it on
        const Waited waited = t.waiting([&] { t.firstQuestion(); });
        QCOMPARE(waited, Pauses({32747}));
        // Shown and not hidden again: this screen stays up beside the question until Continue is
        // pressed.
        QCOMPARE(log.seen, QStringList{QStringLiteral("frmInsSel3+")});
        QVERIFY(t.shown(kInsSel3) && t.shown(kQuestion));

        const QStringList text = t.text(kInsSel3);
        QCOMPARE(text.mid(0, 4),
                 (QStringList{QStringLiteral("I n s i d e F o r m S e l e c t 3"),
                              QStringLiteral("PosiInSSS: %1").arg(place),
                              QStringLiteral("SylSec TotItmSylSec"), QStringLiteral("1 3")}));
        QCOMPARE(text.last(), QStringLiteral("SylSec(9) = Items to test the program"));
        // The counts and their sum end in one column.
        const QStringList lines = t.lines(kInsSel3);
        // Read through lines(), as text() would remove the very blanks that align the columns.
        QCOMPARE(lines.at(3), QStringLiteral("                    1          3"));
        QCOMPARE(lines.at(11), QStringLiteral("                             _____"));
        QCOMPARE(lines.at(12), QStringLiteral("                              24"));

        t.on(kInsSel3, "cmdContinue")->click();
        QVERIFY(!t.shown(kInsSel3));
        QVERIFY(!t.shown(kSelection));
        QVERIFY(t.shown(kQuestion));
    }

    void selectionDiagnosticWrittenForEachExercise() {
        Inside t;
        t.tick("chkSS2");
        t.tick("chkSeeInto");
        t.firstQuestion();
        t.app().EnterSelection();
        // The boxes are unlocked anew for the second exercise, since tick() requires them to be
        // visible.
        t.unlock();
        // The section is still ticked from the first exercise, so it is checked and not clicked,
        // which would clear it.
        QVERIFY(t.sel("chkSS2")->isChecked());
        t.tick("chkSeeInto");
        // Read again because the first exercise moved the place on; text left over from then would
        // show the old value.
        const int16 place = t.s().PosiInSSS;
        t.firstQuestion();
        QCOMPARE(t.text(kInsSel3).at(1), QStringLiteral("PosiInSSS: %1").arg(place));
    }

    void itemChoiceShownWhileANewQuestionIsChosen() {
        Inside t;
        t.tick("chkSS1");
        t.tick("chkSeeInto");
        t.firstQuestion();
        QCOMPARE(t.s().Stack(60), int16(1001));
        t.answer();
        // Set up after the first answer, so that just the choice of the next question is logged
        // and timed.
        ShowLog log;
        const Waited waited = t.waiting([&] { t.next(); });
        QCOMPARE(t.s().Stack(60), int16(1003));  // 1002 shares the group of 1001
        QCOMPARE(log.seen,
                 (QStringList{QStringLiteral("frmInsItmCh+"), QStringLiteral("frmInsItmCh-")}));
        // One short and one long pause, after which the screen goes away without a click.
        QCOMPARE(waited, Pauses({2747, 32747}));
        // The screen is hidden by now but still loaded, so its text can be read.
        const QStringList text = t.text(kInsItmCh);
        QCOMPARE(text.mid(0, 3), (QStringList{QStringLiteral("Inside ItemChoice Stack(59): 1001"),
                                              QStringLiteral("SylSec: 1 TotQuEx: 5"),
                                              QStringLiteral("TotItmThsSylSec: 3 QstNmbr: 2")}));
        // The trace of the choice: it starts from 1001, rejects it because it now lies in slot 59
        // as the question before, and accepts 1003.
        QCOMPARE(text.mid(6), (QStringList{QStringLiteral("1001 0:0 {0} Starting point"),
                                           QStringLiteral("1001 1:1 1 {1} 1001 at ( 59 ) Reject"),
                                           QStringLiteral("1003 1:1 2 {1} Accept")}));
        // The column positions are checked on the unsimplified lines.
        const QStringList lines = t.lines(kInsItmCh);
        QCOMPARE(lines.at(0).indexOf(QLatin1String("Stack(59):")), 29);
        QCOMPARE(lines.at(6).indexOf(QLatin1String("Starting point")), 47);
        QCOMPARE(lines.at(7).indexOf(QLatin1String("1001 at")), 28);
        QCOMPARE(lines.at(8).indexOf(QLatin1String("Accept")), 47);
        QVERIFY(t.shown(kQuestion));
    }

    void lastResortStaysUntilContinue() {
        Inside t;
        t.tick("chkSS9");
        t.tick("chkSeeInto");
        t.firstQuestion();
        // With every draw 0 this asks 9001 and then 9002, and the second call of next() has to
        // choose a third question from the same two.
        for (int q = 1; q <= 2; ++q) {
            t.answer();
            t.next();
        }
        // Both questions of the section were the last two: no tier lets one
        // through until the last resort takes the starting point.
        QCOMPARE(t.s().Stack(60), int16(9001));
        QCOMPARE(t.s().TTIF, int16(7));
        // In contrast to a normal acceptance, the screen does not close by itself here.
        QVERIFY(t.shown(kInsItmCh));
        // The account ran over a page.
        QCOMPARE(t.text(kInsItmCh).first(), QStringLiteral("continued"));
        QCOMPARE(t.text(kInsItmCh).last(), QStringLiteral("9001 {1} Last resort"));
        QCOMPARE(t.lines(kInsItmCh).last().indexOf(QLatin1String("Last resort")), 45);
        t.on(kInsItmCh, "cmdContinue")->click();
        QVERIFY(!t.shown(kInsItmCh));
        QVERIFY(t.shown(kQuestion));
    }

    void stackScreenAfterASecondTry() {
        Inside t;
        t.tick("chkSS1");
        t.sel<QRadioButton>("opt2")->click();
        t.tick("chkSeeInto");
        t.firstQuestion();
        // The group's other member, 1002, is therefore the one candidate to be scheduled after a
        // wrong try.
        QCOMPARE(t.s().Stack(60), int16(1001));  // group 1001 = {1001, 1002}
        ShowLog log;
        const Waited waited = t.waiting([&] { t.answer(1); });
        QCOMPARE(log.seen,
                 (QStringList{QStringLiteral("frmInside+"), QStringLiteral("frmInside-")}));
        // The number of pauses is not fixed here; the total must be a whole multiple of the 655
        // sleeps of a long one, and at least seven of them, 4585 sleeps.
        QCOMPARE(waited.sleeps % SleepsOf(32747), 0);
        QVERIFY(waited.sleeps >= 7 * SleepsOf(32747));  // the opening and the insertion
        const QStringList text = t.text(kInside);
        QCOMPARE(
            text.mid(0, 4),
            (QStringList{QStringLiteral("frmInside: QuestionStack6"),
                         QStringLiteral("First try at current q, 1001 [Stack(60)], was wrong."),
                         QStringLiteral("So choose another q from the same group [LGp()]"),
                         QStringLiteral("and insert it higher up Stack.")}));
        QVERIFY(text.contains(
            QStringLiteral("{6} Only one item found; so insert higher up to present again: -")));
        QVERIFY(t.text(kInside).last().startsWith(QLatin1String("---")));

        // The bottom lines show the stack with the question scheduled.
        QVERIFY(t.shownOnQuestion("cmdNextQu"));
        // Slots above 60 hold what is still to come. The search stops at 100, so if 1002 was not
        // scheduled the comparison below fails instead of the loop running on.
        int slot = 61;
        while (slot < 100 && t.s().Stack(slot) != 1002) ++slot;
        QCOMPARE(t.s().Stack(slot), int16(1002));
        const QStringList digits = t.bottomLines();
        QCOMPARE(digits.size(), 4);
        // Read downwards, slots 59 and 60 (the current question) and the
        // scheduled one; the vacant slots show V.
        QCOMPARE(digits.at(0).simplified(), QStringLiteral("1 1"));
        // One wrong response and then the right one make two tries. The trailing blank counts, as
        // these lines are not simplified.
        QVERIFY(digits.at(2).endsWith(QLatin1String("  Tries 2 ")));
        // The last line carries the units digits: fourteen vacant slots, then the 1 of question
        // 1001 closing the third group of five.
        QVERIFY(digits.at(3).startsWith(QLatin1String("VVVVV VVVVV VVVV1 ")));
    }
};

QTEST_MAIN(InsideModeTest)
#include "InsideModeTest.moc"
