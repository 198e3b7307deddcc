// The selection, settings, foreword and study screens driven as a user
// drives them: clicks on the named controls, keys into the number boxes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TrainerRig.h"
#include "frmForeword.h"
#include "frmSel2.h"
#include "frmStudy.h"
#include "platform/ScreenNames.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"

using namespace pelbry;

namespace {

// The trainer over the small fixture bank (sections 1 to 7 named, section 8
// unnamed, three questions a section, two in section 9) after a first
// start-up, at the selection screen. Responses act on the click, so that a
// test can press buttons the way the keyboard does.
class Trainer {
public:
    Trainer() {
        rig_.startUp();
        state().MouseOnly = False;
    }

    TrainerApp& app() { return rig_.app; }
    TrainerState& state() { return rig_.app.state(); }
    ScriptedMessageBoxes& messages() { return rig_.messages; }
    RecordingSound& sound() { return rig_.sound; }
    QByteArray storedProgress() const { return rig_.storedProgress(); }

    TrainerScreen* screen(const char* name) {
        return app().screens().loaded(QString::fromLatin1(name));
    }
    TrainerScreen* show(const char* name) {
        return app().screens().show(QString::fromLatin1(name));
    }

    template <typename W>
    W* find(const char* screenName, const char* control) {
        // Gives null for a screen that is not loaded as well as for a name that does not fit the
        // type W. Tests that follow the result directly must have loaded the screen first.
        TrainerScreen* s = screen(screenName);
        return s == nullptr ? nullptr : s->findChild<W*>(QString::fromLatin1(control));
    }
    QCheckBox* sel(const char* box) { return find<QCheckBox>(screen::Selection, box); }
    QCheckBox* settingsBox(const char* box) { return find<QCheckBox>(screen::Settings, box); }
    // Works on the click alone and leaves deferred deletions pending. A test that needs replaced
    // screens to be gone has to send those events itself, as setViewMode() does.
    void press(const char* screenName, const char* button) {
        QPushButton* b = find<QPushButton>(screenName, button);
        QVERIFY2(b != nullptr, button);
        QVERIFY2(b->isEnabled(), button);
        b->click();
    }
    void click(QCheckBox* box) {
        QVERIFY(box != nullptr);
        // QAbstractButton::click() ignores a disabled box but still toggles a hidden one. The
        // visibility check keeps a test from using a box that a user could not reach.
        QVERIFY(box->isVisible() && box->isEnabled());
        box->click();
    }
    QStringList messageLines() {
        QStringList lines;
        for (const char* name : {"lblMesL1", "lblMesL2", "lblMesL3"})
            lines << find<QLabel>(screen::Selection, name)->text();
        return lines;
    }
    // Reads the boxes on the screen, including box 10 for the whole syllabus. chosen() reads the
    // state behind them, which stops at section 9, so comparing both shows whether screen and
    // state agree.
    QList<int> ticked() {
        QList<int> out;
        for (int i = 1; i <= 10; ++i)
            if (sel(qPrintable(QStringLiteral("chkSS%1").arg(i)))->isChecked()) out << i;
        return out;
    }
    QList<int> chosen() {
        QList<int> out;
        for (int i = 1; i <= 9; ++i)
            if (state().SylSecChosen(i) == True) out << i;
        return out;
    }
    // The inside mode, unlocked as a user does: settings, the hidden strip, Return.
    void unlockInsideMode() {
        press(screen::Selection, "cmdSettings");
        find<QPushButton>(screen::Settings, "cmdWren")->click();
        press(screen::Settings, "cmdReturn");
    }
    // With on set to false the settings are opened and left with the box untouched, and that alone
    // ends the view mode.
    void setViewMode(bool on) {
        press(screen::Selection, "cmdSettings");
        if (on) click(settingsBox("chkView"));
        press(screen::Settings, "cmdReturn");
        // Clears away whatever the return from the settings marked for deletion. Look up the
        // selection's controls after this call and don't reuse earlier pointers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    test::TrainerRig rig_;
};

}  // namespace

// Each slot starts a new Trainer, so ticks, modes and progress do not carry over. The slots press
// named controls and then compare three things: the widgets, the state behind them and the three
// message lines of the selection screen.
class SelectionScreensTest : public QObject {
    Q_OBJECT

private slots:
    void allTheSyllabusTicksEverySectionShown() {
        Trainer t;
        t.show(screen::Selection);
        QVERIFY(!t.sel("chkSS8")->isVisible());  // an unnamed section
        // With no section ticked there is nothing to start, so the button begins disabled. Ticking
        // the syllabus box enables it.
        QVERIFY(!t.find<QPushButton>(screen::Selection, "cmdFirstQ")->isEnabled());
        t.click(t.sel("chkSS10"));
        // Box 10 ticks itself and the named sections 1 to 7. The unnamed section 8 and the test
        // section 9 stay out.
        QCOMPARE(t.ticked(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 10}));
        QCOMPARE(t.chosen(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(t.find<QPushButton>(screen::Selection, "cmdFirstQ")->isEnabled());
        QCOMPARE(t.sel("chkSS4")->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));

        t.click(t.sel("chkSS4"));
        // Taking out one section also clears box 10, since the whole syllabus is no longer chosen.
        // The other sections keep their ticks.
        QCOMPARE(t.ticked(), (QList<int>{1, 2, 3, 5, 6, 7}));
        QCOMPARE(t.chosen(), (QList<int>{1, 2, 3, 5, 6, 7}));
        QCOMPARE(t.sel("chkSS4")->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void testSectionExcludesTheOthers() {
        Trainer t;
        t.show(screen::Selection);
        t.click(t.sel("chkSS2"));
        t.click(t.sel("chkSS5"));
        // Section 9 is reached through the inside mode. The ticks on 2 and 5 are made first, so
        // that there is something for section 9 to clear.
        t.unlockInsideMode();
        QVERIFY(t.sel("chkSS9")->isVisible());
        QCOMPARE(t.messageLines().at(1), QStringLiteral("Version to try out questions."));

        t.click(t.sel("chkSS9"));
        QCOMPARE(t.ticked(), (QList<int>{9}));
        QCOMPARE(t.chosen(), (QList<int>{9}));
        QVERIFY(t.sel("chkQuNumOrd")->isVisible());  // exactly one box ticked

        t.click(t.sel("chkSS3"));
        // The exclusion works both ways: ticking an ordinary section clears section 9 again.
        QCOMPARE(t.ticked(), (QList<int>{3}));
        QCOMPARE(t.chosen(), (QList<int>{3}));
    }

    // The keys follow a section digit that is already in the box. "002" completes 6002 without a
    // warning, the last key of "0021" is one digit too many, and the "a" of "0a" is refused as a
    // character. Each bad key brings one beep.
    void firstQuestionNumberFilter_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("line1");
        QTest::newRow("three digits") << "002" << 0 << "";
        QTest::newRow("fourth digit") << "0021" << 1 << "Too many digits.   Click  'Questions";
        QTest::newRow("letter") << "0a" << 1 << "Character not valid.   Click  'Questions";
    }
    void firstQuestionNumberFilter() {
        QFETCH(QString, keys);
        QFETCH(int, beeps);
        QFETCH(QString, line1);
        Trainer t;
        t.show(screen::Selection);
        t.unlockInsideMode();
        // Just one section is ticked, because the box for numerical order shows only then. Its
        // number, 6, becomes the first digit of the question number.
        t.click(t.sel("chkSS6"));
        t.click(t.sel("chkQuNumOrd"));
        // Choosing numerical order moves the length of the exercise to 30 questions, and opt6 is
        // the radio button that goes with it.
        QCOMPARE(t.state().TotQuEx, 30);
        QVERIFY(t.find<QRadioButton>(screen::Selection, "opt6")->isChecked());
        auto* box = t.find<QLineEdit>(screen::Selection, "txtFirstItemN");
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("6"));
        // Puts the cursor behind the 6, so that the typed digits follow it and the box reads 6002
        // and not 0026.
        box->setCursorPosition(1);
        QTest::keyClicks(box, keys);
        // Only the beeps are counted, so other recorded sounds do not disturb the check.
        QCOMPARE(t.sound().played().count(QStringLiteral("beep")), beeps);
        QCOMPARE(t.messageLines().at(0), line1);
        if (beeps > 0) {
            QCOMPARE(t.messageLines().at(1), QStringLiteral("in numerical order'  twice;  then"));
            QCOMPARE(t.messageLines().at(2), QStringLiteral("key in First question number again."));
        }
        QCOMPARE(box->text(), QStringLiteral("6") + keys);  // the filter warns, it does not remove
    }

    void numberOutsideTheSectionIsRefused() {
        Trainer t;
        t.show(screen::Selection);
        t.unlockInsideMode();
        t.click(t.sel("chkSS3"));
        t.click(t.sel("chkQuNumOrd"));
        auto* box = t.find<QLineEdit>(screen::Selection, "txtFirstItemN");
        box->setCursorPosition(1);
        // Makes 3004. Its four digits pass the key filter, but section 3 of the fixture ends at
        // 3003, so the refusal comes from the range check when the button is pressed.
        QTest::keyClicks(box, QStringLiteral("004"));
        t.press(screen::Selection, "cmdFirstQ");
        QCOMPARE(t.messageLines(),
                 (QStringList{QStringLiteral("Number must be in the range 3001 to 3003."),
                              QStringLiteral("Click  'Questions in numerical order'  twice"),
                              QStringLiteral("and key First question number again.")}));
        // The button stays disabled after the refusal. The message sends the user to click the
        // numerical order box twice and key the number again.
        QVERIFY(!t.find<QPushButton>(screen::Selection, "cmdFirstQ")->isEnabled());
    }

    void viewNumberFilter_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("line1");
        QTest::newRow("four digits") << "3001"
                                     << "";
        QTest::newRow("fifth digit") << "30012"
                                     << "Too many digits.";
        // The filter counts digits typed, not digits present: 3 and 0, then 1, 2 and 2 make five,
        // although the box holds just 122 by then.
        QTest::newRow("deleting does not lower the count")
            << QStringLiteral("30\b\b122") << "Too many digits.";
        QTest::newRow("letter") << "3x"
                                << "Character not valid.";
    }
    void viewNumberFilter() {
        QFETCH(QString, keys);
        QFETCH(QString, line1);
        Trainer t;
        t.show(screen::Selection);
        // This box appears in view mode. It starts without a section digit, so all four digits are
        // typed here.
        t.setViewMode(true);
        auto* box = t.find<QLineEdit>(screen::Selection, "txtVwSpQu");
        QVERIFY(box->isVisible());
        // The keys go in one at a time so that each \b in the row can be sent as a real Backspace
        // key.
        for (const QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, QString(key));
        }
        QCOMPARE(t.messageLines().at(0), line1);
        // The two lines of advice belong to a warning, so they are checked only for the rows that
        // expect one.
        if (!line1.isEmpty()) {
            QCOMPARE(t.messageLines().at(1), QStringLiteral("Click  'Settings'.     Then click"));
            QCOMPARE(t.messageLines().at(2),
                     QStringLiteral("'View and print a specified question'."));
        }
    }

    // Sections number their questions from 001 and section 2 has three of them, so 3000 and 2004
    // lie in the valid range but do not exist, while 2003 does. 999 falls below the range and gets
    // a different message. The empty row checks the button with nothing typed.
    void viewCheck_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << ""
                               << QStringList{"Question number not specified.",
                                              "Type 4 digit question number in", "the pink box."};
        QTest::newRow("thousand of a section")
            << "3000"
            << QStringList{"Question 3000 does not exist.", "Click  'Settings'.    Then click",
                           "'View and print a specified question'."};
        QTest::newRow("past the section")
            << "2004"
            << QStringList{"Question 2004 does not exist.", "Click  'Settings'.    Then click",
                           "'View and print a specified question'."};
        QTest::newRow("below the range")
            << "999"
            << QStringList{"999 is not a valid question number.",
                           "Questions numbers are in the range", "1001 to 9999."};
        QTest::newRow("existing question") << "2003" << QStringList{"", "", ""};
    }
    void viewCheck() {
        QFETCH(QString, number);
        QFETCH(QStringList, lines);
        Trainer t;
        t.show(screen::Selection);
        t.setViewMode(true);
        auto* box = t.find<QLineEdit>(screen::Selection, "txtVwSpQu");
        QTest::keyClicks(box, number);
        t.press(screen::Selection, "cmdFirstQ");
        QCOMPARE(t.messageLines(), lines);
        // A good number is kept for the question screen.
        QCOMPARE(t.state().ViewItemN, int16(lines.at(0).isEmpty() ? number.toInt() : 0));
    }

    void viewModeOnAndOffThroughTheSettings() {
        Trainer t;
        t.show(screen::Selection);
        // Ticked beforehand, so that the view mode has a tick to clear as well as a box to
        // disable.
        t.click(t.sel("chkSS1"));
        t.setViewMode(true);
        QCOMPARE(t.state().Mode, mode::ViewQuestion);
        auto* firstQ = t.find<QPushButton>(screen::Selection, "cmdFirstQ");
        QCOMPARE(firstQ->text(), QStringLiteral(" View question   "));
        QVERIFY(firstQ->isEnabled());
        QVERIFY(!t.sel("chkSS1")->isChecked() && !t.sel("chkSS1")->isEnabled());
        QVERIFY(!t.find<QRadioButton>(screen::Selection, "opt3")->isEnabled());
        QVERIFY(t.find<QLabel>(screen::Selection, "lblVwSpQu")->isVisible());

        t.setViewMode(false);  // settings opened and left without touching the box
        // Leaving the settings a second time returns the Mode to the selection, and the captions
        // and boxes have to follow it.
        QCOMPARE(t.state().Mode, mode::AtSelection);
        // Looked up again, because setViewMode() may have deleted the button found before.
        firstQ = t.find<QPushButton>(screen::Selection, "cmdFirstQ");
        QCOMPARE(firstQ->text(), QStringLiteral(" First question  "));
        QVERIFY(t.sel("chkSS1")->isEnabled());
        QVERIFY(!t.find<QLabel>(screen::Selection, "lblVwSpQu")->isVisible());
        QVERIFY(t.find<QRadioButton>(screen::Selection, "opt1")->isChecked());
    }

    void resetWritesZeroOnceAVisit() {
        Trainer t;
        // The values differ from what a reset leaves behind, so each check below shows that the
        // reset did the work.
        t.state().ColourLevel = 6;
        t.state().CumAsked = 40;
        t.state().Stack(60) = 3002;
        t.state().ShowDetails = False;
        t.show(screen::Selection);
        t.click(t.sel("chkSS10"));
        t.find<QRadioButton>(screen::Selection, "opt4")->click();
        t.press(screen::Selection, "cmdSettings");
        QCheckBox* reset = t.settingsBox("chkReset");
        t.click(reset);
        // The file is checked while the settings are still open: the reset writes at once and does
        // not wait for Return.
        QCOMPARE(t.storedProgress(), QByteArray("0\r\n"));
        // The box stays ticked but goes disabled, which is what prevents a second reset in the
        // same visit.
        QVERIFY(reset->isChecked() && !reset->isEnabled());
        // The colour level goes back to 1, while the counters and the question stack go to 0.
        QCOMPARE(t.state().ColourLevel, int16(1));
        QCOMPARE(t.state().CumAsked, int16(0));
        QCOMPARE(t.state().Stack(60), int16(0));
        QCOMPARE(t.state().ShowDetails, True);
        QVERIFY(t.settingsBox("chkShowTTText")->isChecked());
        QCOMPARE(t.messageLines(),
                 (QStringList{QString(), QStringLiteral("The program has been reset to its"),
                              QStringLiteral("original conditions.")}));
        // The selection screen behind the settings is reset too: opt4 gives way to opt1 and the
        // syllabus ticks are gone.
        QVERIFY(t.find<QRadioButton>(screen::Selection, "opt1")->isChecked());
        QCOMPARE(t.ticked(), QList<int>{});
        // Only the question whether to clear the answer history as well.
        QCOMPARE(t.messages().shown().size(), 1);
        QVERIFY(t.messages().shown().first().contains(QStringLiteral("history")));
    }

    void resetThatCannotWriteSaysSo() {
        Trainer t;
        // The folder does not exist, so the file cannot be created. The name is set after
        // start-up, so start-up has already run with the rig's own file.
        t.state().ProgressFileName = QStringLiteral("no such folder/Hangover.rae");
        t.state().ColourLevel = 6;
        t.show(screen::Selection);
        t.press(screen::Selection, "cmdSettings");
        QCheckBox* reset = t.settingsBox("chkReset");
        t.click(reset);
        // A failed write leaves the box free for another try and the colour level at 6, so the
        // state is not cleared ahead of the file.
        QVERIFY(!reset->isChecked() && reset->isEnabled());
        QCOMPARE(t.state().ColourLevel, int16(6));
        // One box only, the failure itself: the question about the answer history is not asked
        // when the reset did not happen.
        QCOMPARE(t.messages().shown().size(), 1);
        QVERIFY(t.messages().shown().at(0).contains(QStringLiteral("could not be reset")));
        QVERIFY(t.messageLines().at(1).isEmpty());
    }

    void responseAndScoreColumnBoxesComeInPairs() {
        Trainer t;
        t.show(screen::Selection);
        t.press(screen::Selection, "cmdSettings");
        QVERIFY(t.settingsBox("chkRespond2")->isChecked());
        // Clicking the ticked box of a pair clears it, and its partner must then become ticked, so
        // that one way of responding is always chosen.
        t.click(t.settingsBox("chkRespond2"));
        QCOMPARE(t.state().MouseOnly, True);
        QVERIFY(t.settingsBox("chkRespond1")->isChecked());
        t.state().MouseOnly = False;  // so that the test can go on clicking
        // The score column pair works the same way: clicking the normal box selects high speed.
        t.click(t.settingsBox("chkSCNormal"));
        QCOMPARE(t.state().ScoreColumnFast, True);
        QVERIFY(t.settingsBox("chkSCHighSpeed")->isChecked());
        t.click(t.settingsBox("chkShowTTText"));
        QCOMPARE(t.state().ShowDetails, False);
        // Switching the details off clears the tooltips of the open settings screen straight away,
        // without loading it again.
        QVERIFY(t.settingsBox("chkReset")->toolTip().isEmpty());
    }

    void forewordPageLimits() {
        Trainer t;
        t.show(screen::Selection);
        t.press(screen::Selection, "cmdForeword");
        auto* next = t.find<QPushButton>(screen::Foreword, "cmdNext");
        auto* prev = t.find<QPushButton>(screen::Foreword, "cmdPrev");
        auto* end = t.find<QLabel>(screen::Foreword, "lblforewordEnd");
        QCOMPARE(t.find<QLabel>(screen::Foreword, "lblPage")->text(), QStringLiteral(" page 1"));
        QVERIFY(!prev->isEnabled() && next->isEnabled() && !end->isVisible());
        // Four clicks lead from page 1 to page 5, the last page with text, where Next must go
        // disabled and the end label appear.
        for (int i = 0; i < 4; ++i) next->click();
        QCOMPARE(t.find<QLabel>(screen::Foreword, "lblPage")->text(), QStringLiteral(" page 5"));
        QVERIFY(!next->isEnabled() && end->isVisible());  // page 6 has the body 0
        QCOMPARE(t.find<QLineEdit>(screen::Foreword, "txtFwHdg")->text(),
                 QStringLiteral("Heading 5"));
        // Back on page 4 both directions are open again. Three more clicks reach page 1, where
        // Previous is disabled.
        prev->click();
        QVERIFY(next->isEnabled() && !end->isVisible() && prev->isEnabled());
        for (int i = 0; i < 3; ++i) prev->click();
        QVERIFY(!prev->isEnabled());
        QCOMPARE(t.find<QPlainTextEdit>(screen::Foreword, "txtFwBody")->toPlainText(),
                 QStringLiteral("Body of page 1, with a comma.\nSecond line."));

        t.press(screen::Foreword, "cmdReturn");
        // Return hides the foreword but leaves it loaded, so the screen can still be looked up
        // here.
        QVERIFY(!t.screen(screen::Foreword)->isVisible());
        // The body "0" marks the end of the foreword. Put on page 2 before the screen is opened
        // again, it makes page 1 both the first and the last page.
        t.state().Foreword(2).BodyText = QStringLiteral("0");
        t.press(screen::Selection, "cmdForeword");  // reloaded: page 1 again
        QVERIFY(!t.find<QPushButton>(screen::Foreword, "cmdNext")->isEnabled());
        QVERIFY(t.find<QLabel>(screen::Foreword, "lblforewordEnd")->isVisible());
    }

    void firstQuestionOpensTheQuestionScreen() {
        Trainer t;
        // The selection is not shown explicitly, because a first start-up already ends there.
        t.click(t.sel("chkSS2"));
        t.find<QRadioButton>(screen::Selection, "opt2")->click();
        t.press(screen::Selection, "cmdFirstQ");
        QCOMPARE(t.state().Mode, mode::FirstRound);
        // opt2 stands for 10 questions, and pressing First question carries that length into the
        // exercise.
        QCOMPARE(t.state().TotQuEx, int16(10));
        QVERIFY(t.screen(screen::Question) != nullptr);
        QVERIFY(t.screen(screen::Question)->isVisible());
    }

    void mockExamAsksFirst() {
        Trainer t;
        t.state().MouseOnly = True;  // EXAM takes the click in both schemes
        t.find<QPushButton>(screen::Selection, "cmdexam")->click();
        QCOMPARE(t.messages().shown().size(), 1);
        const QString asked = t.messages().shown().at(0);
        QVERIFY(asked.startsWith(QStringLiteral("Are you ready to start")));
        QVERIFY(
            asked.contains(QStringLiteral("You will be given 80 randomly selected Questions\r\n"
                                          "to be answered in 2 Hours 15 Mins.")));
        // The message box rig answers the question, and with No the exam screen must not even be
        // loaded.
        QVERIFY(t.screen(screen::Exam) == nullptr);  // answered No
    }

    void forewordReturnKeepsTheInsideControls() {
        Trainer t;
        // One section is ticked before the inside mode is unlocked, since the numerical order box
        // checked at the end needs exactly one tick.
        t.click(t.sel("chkSS4"));
        t.unlockInsideMode();
        t.press(screen::Selection, "cmdForeword");
        t.press(screen::Foreword, "cmdReturn");
        QVERIFY(t.screen(screen::Selection)->isVisible());
        QVERIFY(t.sel("chkSS9")->isVisible());
        QVERIFY(t.sel("chkSeeInto")->isVisible());
        QVERIFY(t.sel("chkQuNumOrd")->isVisible());
    }

    void studyScreenShowsTheGroupText() {
        Trainer t;
        // The return value tells whether the group key was found. For 1001 the study screen is
        // loaded and shown as well.
        QVERIFY(ShowStudy(t.app(), 1001));
        auto* study = dynamic_cast<frmStudy*>(t.screen(screen::Study));
        QVERIFY(study != nullptr && study->isVisible());
        // Something has to be drawn on the text surface. The wording itself is not compared.
        QVERIFY(!study->textArea()->surface().empty());
        QVERIFY(!ShowStudy(t.app(), 1002));  // no group of that key
        t.press(screen::Study, "cmdReturn");
        // The pointer is still followed after Return, so the study screen must be hidden and not
        // unloaded.
        QVERIFY(!study->isVisible());
    }
};

QTEST_MAIN(SelectionScreensTest)
#include "SelectionScreensTest.moc"
