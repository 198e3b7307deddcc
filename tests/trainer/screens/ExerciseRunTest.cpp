// Whole exercises played on the question screen as a user plays them: the
// sections and length chosen on the selection screen, then clicks on the
// response buttons, Next, Back, Exit and Results, and on the results screen's
// ways on, and into the previous-question browser and back.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TrainerRig.h"
#include "choice/ResultsText.h"
#include "choice/ScoreColumn.h"
#include "frmExit3.h"
#include "frmQu.h"
#include "frmResults.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "screens/ScoreColumn.h"
#include "screens/TickMark.h"

using namespace pelbry;

namespace {

const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kResults = QString::fromLatin1(screen::Results);
const QString kPrevQu = QString::fromLatin1(screen::PrevQu);

// The trainer over the fixture bank, every screen as the program has it. Every
// draw is 0 unless told otherwise, so a shuffle keeps the file order and a
// random question is its section's first.
class Run {
public:
    explicit Run(std::vector<double> draws = {0.0}) : rig_(std::move(draws)) {}

    // MouseOnly is switched off because the helpers here press buttons with click(), which sends
    // no mouse events; with the flag on, such a click is ignored, as responseScheme shows. A test
    // that needs the flag turns it on after start().
    void startUp() {
        rig_.startUp();
        s().MouseOnly = False;
    }
    // Ticks the sections and the length (option 1 = 5 questions .. 6 = 30)
    // and presses First question.
    void start(std::initializer_list<int> sections, int lengthOption) {
        rig_.app.screens().show(QString::fromLatin1(screen::Selection));
        for (int i : sections) selection<QCheckBox>(QStringLiteral("chkSS%1").arg(i))->click();
        selection<QRadioButton>(QStringLiteral("opt%1").arg(lengthOption))->click();
        selection<QPushButton>(QStringLiteral("cmdFirstQ"))->click();
        // A failed QVERIFY returns only from the function it stands in. In a helper such as this
        // one the calling test therefore runs on, with the failure recorded.
        QVERIFY(qu() != nullptr);
    }

    TrainerState& s() { return rig_.app.state(); }
    test::TrainerRig& rig() { return rig_; }
    frmResults* results() { return rig_.app.screens().loadedAs<frmResults>(kResults); }
    // The results screen's ways on that are open: continue, repeat, review.
    ResultsButtons offered() {
        // The three values follow the order continue, repeat, review, so {false, false, true} in a
        // test means that only the review is open.
        auto open = [this](const char* name) {
            return results()->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled();
        };
        return {open("cmdContinue"), open("cmdRepeat"), open("cmdReview")};
    }
    TrainerScreen* browser() { return rig_.app.screens().loaded(kPrevQu); }

    // Looked up afresh on every call, because the question screen is unloaded and loaded again
    // during a run; a pointer kept across Results or Exit could outlive its screen. It is nullptr
    // while the screen is not loaded.
    frmQu* qu() { return rig_.app.screens().loadedAs<frmQu>(kQuestion); }
    template <typename W = QPushButton>
    W* control(const char* name) {
        // nullptr comes back both when the question screen is not loaded and when it has no such
        // child of type W. press() turns that into a named failure; text(), shown() and enabled()
        // use the result directly, so they need the screen loaded and the name right.
        return qu() == nullptr ? nullptr : qu()->findChild<W*>(QString::fromLatin1(name));
    }
    QString text(const char* label) { return control<QLabel>(label)->text(); }
    bool shown(const char* name) { return control<QWidget>(name)->isVisible(); }
    bool enabled(const char* name) { return control<QWidget>(name)->isEnabled(); }

    void press(const char* name) {
        QPushButton* b = control(name);
        QVERIFY2(b != nullptr, name);
        // QPushButton::click() does nothing on a disabled button but still works on a hidden one.
        // Both are checked first, so that a test cannot press what a user could not.
        QVERIFY2(b->isVisible() && b->isEnabled(), name);
        b->click();
    }
    QPushButton* response(int i) {
        return control(qPrintable(QStringLiteral("cmdResponse%1").arg(i)));
    }
    // Slot 60 holds the question on the screen. RightPos counts positions from 1 and the response
    // buttons count from 0, so a right position of 3 means cmdResponse2.
    int rightResponse() { return s().RightPos(60) - 1; }
    // Wrong responses first (the first ones other than the right one), then
    // the right one.
    void answer(int wrongTries = 0) {
        // i walks along the buttons while wrong counts only the clicks made, so passing over the
        // right one costs no try. With the right answer on button 0 and wrongTries 2, the clicks
        // go to 1, 2 and then 0. wrongTries must stay below the number of options shown, since
        // nothing else ends the walk.
        for (int i = 0, wrong = 0; wrong < wrongTries; ++i) {
            if (i == rightResponse()) continue;
            QVERIFY(response(i)->isVisible());
            response(i)->click();
            ++wrong;
        }
        response(rightResponse())->click();
        // The response buttons disappear once the right answer is taken, which shows that the last
        // click counted.
        QVERIFY(!response(0)->isVisible());
    }
    void next() { press("cmdNextQu"); }
    // A whole pass: the questions named in wrongAt need one wrong try first.
    void playPass(int length, std::initializer_list<int> wrongAt = {}) {
        // The pass must begin at question 1, and it stops on the last question without pressing
        // Next, which is disabled by then. playPass(3, {2}) answers question 1 in one try,
        // question 2 in two and question 3 in one, and presses Next twice.
        for (int q = 1; q <= length; ++q) {
            QCOMPARE(s().QstNmbr, int16(q));
            answer(std::find(wrongAt.begin(), wrongAt.end(), q) != wrongAt.end() ? 1 : 0);
            if (q < length) next();
        }
    }
    void pressResults() { press("cmdResults"); }
    void pressOnResults(const char* name) {
        QVERIFY(results() != nullptr && results()->isVisible());
        QPushButton* b = results()->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(b->isEnabled(), name);
        b->click();
        // Continue, repeat and review all lead back to the question screen, so one check serves
        // for the three.
        QVERIFY(qu() != nullptr);
    }
    // For tests that write the exercise into the state by hand instead of going through the
    // selection screen. Unloading first makes the screen build itself again from the changed
    // state.
    void reloadQuestion() {
        rig_.app.screens().unload(kQuestion);
        rig_.app.screens().show(kQuestion);
        QVERIFY(qu() != nullptr);
    }
    // filter() matches part of a string, so the sound is counted whatever path stands before the
    // file name.
    int boings() const {
        return static_cast<int>(rig_.sound.played().filter(QStringLiteral("Boing.wav")).size());
    }

private:
    template <typename W>
    W* selection(const QString& name) {
        TrainerScreen* sel = rig_.app.screens().loaded(QString::fromLatin1(screen::Selection));
        return sel->findChild<W*>(name);
    }

    test::TrainerRig rig_;
};

}  // namespace

// Each test builds its own Run, so no state passes from one test to the next.
class ExerciseRunTest : public QObject {
    Q_OBJECT

private slots:
    void fiveAllRightFirstTimeOffersReviewNotRepeat() {
        Run r;
        r.startUp();
        r.start({1, 2}, 1);
        QCOMPARE(r.s().Mode, mode::FirstRound);
        QCOMPARE(r.text("lblQstNmbr"), QStringLiteral("1 "));
        QCOMPARE(r.text("lblItemN"), QString::number(r.s().Stack(60)) + QStringLiteral("  "));
        QCOMPARE(r.qu()->focusWidget(), r.response(0));
        QVERIFY(r.shown("SCFrame"));

        r.playPass(5);
        QCOMPARE(r.s().Mode, mode::FirstRoundFinished);
        QCOMPARE(r.s().RightFirstCount, int16(5));
        QCOMPARE(r.s().RepeatCount, int16(0));
        // The sound comes once, at the end of the pass, not with each right answer.
        QCOMPARE(r.boings(), 1);
        QVERIFY(r.shown("cmdNextQu") && !r.enabled("cmdNextQu"));
        QVERIFY(r.shown("cmdResults") && r.enabled("cmdResults"));
        QCOMPARE(r.qu()->focusWidget(), r.control("cmdResults"));
        QVERIFY(r.shown("imgSmiley"));  // full marks
        // The tick stands beside the right answer, drawn when Tick.bmp is missing.
        auto* tick = r.control<TickMark>("picTick");
        QVERIFY(tick->isVisible() && !tick->hasPicture());
        // The fifth rise ends with the orange bar filling the whole scale.
        r.qu()->scoreColumn()->finish();
        // Top 20 and height 6250. The full height is shared among the questions, so each of the
        // five adds 1250.
        QCOMPARE(r.qu()->scoreColumn()->sizes().orangeBody, (BarPlace{20, 6250}));

        r.pressResults();
        QVERIFY(r.results() != nullptr && r.results()->isVisible());
        // Nothing is left to repeat after five right first tries, so only the review is open.
        QCOMPARE(r.offered(), (ResultsButtons{false, false, true}));
        QVERIFY(r.qu() == nullptr);
    }

    void tenWithThreeWrongThenRepeatsAndReview() {
        Run r;
        r.startUp();
        r.start({1, 2, 3, 4, 5, 6, 7}, 2);
        QList<int16> asked;
        for (int q = 1; q <= 10; ++q) {
            // The item number is read before answering, while slot 60 still holds this question.
            // The list counts from 0, so question 2 is asked[1], question 5 is asked[4] and
            // question 9 is asked[8].
            asked << r.s().Stack(60);
            const bool wrong = q == 2 || q == 5 || q == 9;
            r.answer(wrong ? 1 : 0);
            if (q < 10) r.next();
            if (wrong && q < 10) QCOMPARE(r.text("lblRepeat"), QString());
        }
        QCOMPARE(r.s().Mode, mode::FirstRoundFinished);
        QCOMPARE(r.s().RepeatCount, int16(3));
        // The outer parentheses are needed: the preprocessor would otherwise take the commas
        // inside the braces as separators between macro arguments.
        QCOMPARE((QList<int16>{r.s().RepeatList(1).ItemN, r.s().RepeatList(2).ItemN,
                               r.s().RepeatList(3).ItemN}),
                 (QList<int16>{asked[1], asked[4], asked[8]}));
        r.pressResults();
        // The review stays closed as long as questions wait to be repeated.
        QCOMPARE(r.offered(), (ResultsButtons{false, true, false}));

        // The repeat pass: the second again wrong.
        r.pressOnResults("cmdRepeat");
        QCOMPARE(r.s().Mode, mode::Repeat);
        QCOMPARE(r.text("lblRepeat"), QStringLiteral("Repeated question"));
        QCOMPARE(r.text("lblItemN"), QString::number(asked[1]) + QStringLiteral("  "));
        // The repeat pass is numbered from 1 again, and its three questions are asked[1], asked[4]
        // and asked[8]. The wrong try at number 2 keeps asked[4] in the list, and the other two
        // drop out.
        r.playPass(3, {2});
        QCOMPARE(r.s().Mode, mode::RepeatFinished);
        QCOMPARE(r.s().RepeatCount, int16(1));
        QCOMPARE(r.s().RepeatList(1).ItemN, asked[4]);
        // One for the first round and one for this repeat pass. The second repeat pass brings the
        // third.
        QCOMPARE(r.boings(), 2);
        r.pressResults();
        QCOMPARE(r.offered(), (ResultsButtons{false, true, false}));

        // A second repeat pass puts it right.
        r.pressOnResults("cmdRepeat");
        QCOMPARE(r.text("lblItemN"), QString::number(asked[4]) + QStringLiteral("  "));
        r.playPass(1);
        QCOMPARE(r.s().RepeatCount, int16(0));
        r.pressResults();
        QCOMPARE(r.offered(), (ResultsButtons{false, false, true}));

        // The review pages through the exercise as it was asked, and back.
        r.pressOnResults("cmdReview");
        QCOMPARE(r.s().Mode, mode::Review);
        QCOMPARE(r.text("lblRepeat"), QStringLiteral("REVIEW"));
        QVERIFY(!r.shown("SCFrame"));
        QVERIFY(!r.shown("cmdMoveBack"));
        QVERIFY(!r.response(0)->isVisible());
        for (int q = 1; q <= 10; ++q) {
            QCOMPARE(r.text("lblQstNmbr"), QString::number(q) + u' ');
            QCOMPARE(r.text("lblItemN"), QString::number(asked[q - 1]) + QStringLiteral("  "));
            if (q < 10) r.next();
        }
        // Arriving at the last question is enough to finish the review, as there is nothing to
        // answer.
        QCOMPARE(r.s().Mode, mode::ReviewFinished);
        QVERIFY(r.shown("cmdResults") && !r.enabled("cmdNextQu"));
        QCOMPARE(r.boings(), 4);  // the end of the review sounds once
        r.press("cmdMoveBack");
        QCOMPARE(r.s().Mode, mode::Review);
        QCOMPARE(r.text("lblItemN"), QString::number(asked[8]) + QStringLiteral("  "));
        // The press above went from question 10 to 9, so eight more reach question 1.
        for (int q = 9; q > 1; --q) r.press("cmdMoveBack");
        QCOMPARE(r.s().QstNmbr, int16(1));
        QVERIFY(r.shown("cmdMoveBack") && !r.enabled("cmdMoveBack"));
        QCOMPARE(r.qu()->focusWidget(), r.control("cmdNextQu"));
        QVERIFY(r.enabled("cmdNextQu"));
        // During a review, cmdMoveBack pages within the question screen. In the first round the
        // same button opens the previous-question browser.
        QVERIFY(r.browser() == nullptr);
    }

    void rightAtTheThirdTrySchedulesItsGroup() {
        Run r;
        r.startUp();
        r.start({1}, 1);
        QCOMPARE(r.s().Stack(60), int16(1001));  // group 1001 = {1001, 1002}
        r.answer(2);
        // Two wrong clicks and the right one make three tries.
        QCOMPARE(r.s().Tries, int16(3));
        QCOMPARE(r.rig().sound.played().count(QStringLiteral("beep")), 0);
        QList<int16> scheduled;
        // Slots 61 to 100 hold the questions still to come, with 0 for an empty slot. Only the
        // other member of the group is put there; 1001 itself goes into WrongList.
        for (int k = 61; k <= 100; ++k)
            if (r.s().Stack(k) != 0) scheduled << r.s().Stack(k);
        QCOMPARE(scheduled, QList<int16>{1002});
        QVERIFY(r.shown("cmdNextQu") && r.enabled("cmdNextQu"));
        QCOMPARE(r.qu()->focusWidget(), r.control("cmdNextQu"));

        // The step is taken before Next, while the answered question is still the current one.
        const int16 step = ColumnStep(r.s());
        QVERIFY(r.qu()->scoreColumn()->rising());
        r.next();
        // Next does not wait for the rise: the grey bar stands at its full step.
        QVERIFY(!r.qu()->scoreColumn()->rising());
        QCOMPARE(r.qu()->scoreColumn()->sizes().greyBody, (BarPlace{ScoreColumnFoot - step, step}));
        QCOMPARE(r.s().WrongList(1).ItemN, int16(1001));
        // Positions are measured downwards, so a bar that has grown by one step has its top at the
        // foot less that step. After a single question, wrong at first, both tops stand at the
        // same height.
        QCOMPARE(r.s().CftTop, int16(ScoreColumnFoot - step));
        QCOMPARE(r.s().NcftTop, int16(ScoreColumnFoot - step));
        QVERIFY(r.shown("cmdMoveBack"));
        r.press("cmdMoveBack");  // the browser over the screen, and back
        QVERIFY(r.browser() != nullptr && r.browser()->isVisible());
        r.browser()->findChild<QPushButton*>(QStringLiteral("cmdReturn"))->click();
        QVERIFY(r.browser() == nullptr || !r.browser()->isVisible());
        // The second question has not been answered yet, so its responses must still be there
        // after the visit to the browser.
        QVERIFY(r.response(0)->isVisible());
    }

    // The note of a return from the browser belongs to the question returned
    // to: the next question is drawn without it.
    void returnedNoteGoesWithTheNextQuestion() {
        Run r;
        r.startUp();
        r.start({1}, 1);
        r.answer();
        r.next();
        // The second question is answered before the browser is opened, so that Next is available
        // straight after the return.
        r.answer();
        r.press("cmdMoveBack");
        QVERIFY(r.browser() != nullptr);
        r.browser()->findChild<QPushButton*>(QStringLiteral("cmdReturn"))->click();
        QCOMPARE(r.text("lblRepeat"),
                 QStringLiteral("You have now returned to the current question"));
        r.next();
        QCOMPARE(r.s().QstNmbr, int16(3));
        QCOMPARE(r.text("lblRepeat"), QString());
    }

    void aWrongOptionChosenTwiceBeeps() {
        Run r;
        r.startUp();
        r.start({1}, 1);
        // Any option but the right one will do: button 1 if the right one is button 0, otherwise
        // button 0.
        const int wrong = r.rightResponse() == 0 ? 1 : 0;
        r.response(wrong)->click();
        r.response(wrong)->click();
        // Choosing the same wrong option again still counts as a try. The beep belongs to the
        // repetition alone, since the first wrong click makes no sound.
        QCOMPARE(r.s().Tries, int16(2));
        QCOMPARE(r.rig().sound.played(), QStringList{QStringLiteral("beep")});
        QVERIFY(!r.shown("cmdNextQu"));
    }

    void exitMidwayThenContinueWhereItWasLeft() {
        // These two outlive the first Run. The inner block destroys that trainer before the second
        // one is built, so what the second knows of the exercise comes from the stored bytes
        // alone.
        QByteArray stored;
        TrainerState before;
        {
            Run r;
            r.startUp();
            r.start({1, 2, 3}, 2);
            r.playPass(3, {2});
            r.next();
            // Copied before Exit is pressed, because exiting changes the mode in the state.
            before = r.s();
            r.press("cmdExit");
            QCOMPARE(r.s().ExitOrigin, int16(3));
            auto* exit =
                r.rig().app.screens().loadedAs<frmExit3>(QString::fromLatin1(screen::Exit));
            QVERIFY(exit != nullptr);
            exit->cmdOK()->click();
            QVERIFY(r.rig().app.hasEnded());
            stored = r.rig().storedProgress();
        }
        Run r;
        // The progress has to be in place before startUp(), which is when the trainer reads it.
        r.rig().storeProgress(stored);
        r.startUp();
        QVERIFY(r.results() != nullptr);
        QCOMPARE(r.offered(), (ResultsButtons{true, false, false}));
        r.pressOnResults("cmdContinue");
        QCOMPARE(r.s().Mode, mode::FirstRound);
        // Three questions were answered and Next was pressed after the third, so the exercise
        // stopped at the fourth, still unanswered.
        QCOMPARE(r.s().QstNmbr, int16(4));
        QCOMPARE(r.text("lblQstNmbr"), QStringLiteral("4 "));
        QCOMPARE(r.text("lblItemN"), QString::number(before.Stack(60)) + QStringLiteral("  "));
        QCOMPARE(r.s().Stack, before.Stack);
        // The options and the right position come back as they were shown; continuing does not
        // shuffle them again.
        QCOMPARE(r.s().ShownOptions.at(60), before.ShownOptions.at(60));
        QCOMPARE(r.s().RightPos(60), before.RightPos(60));
        QCOMPARE(r.qu()->scoreColumn()->sizes(), ShowScoreColumn(before));
        QVERIFY(r.response(0)->isVisible());

        r.answer();
        r.next();
        QCOMPARE(r.s().QstNmbr, int16(5));
        QCOMPARE(r.s().RightFirstCount, int16(3));
        // The top moves up one step of 6250 / 10 = 625 with each Next, whether the answer was
        // right first time or not. Four questions lie behind, giving 2500, while RightFirstCount
        // is 3 because question 2 took two tries.
        QCOMPARE(r.s().CftTop, int16(ScoreColumnFoot - 4 * (6250 / 10)));
    }

    // Start a new exercise in the exit dialog abandons the exercise: the
    // question screen and the browser over it close, and the next First
    // question starts afresh.
    void abandonedFromTheExitDialog() {
        Run r;
        r.startUp();
        r.start({1, 2}, 1);
        r.answer();
        r.next();
        r.press("cmdMoveBack");
        QVERIFY(r.browser() != nullptr);
        // This is the browser's own Exit button, pressed while the question screen is still loaded
        // beneath it, so the new exercise has two screens to close.
        r.browser()->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
        auto* exit = r.rig().app.screens().loadedAs<frmExit3>(QString::fromLatin1(screen::Exit));
        QVERIFY(exit != nullptr);
        exit->findChild<QPushButton*>(QStringLiteral("cmdStart2"))->click();
        QCOMPARE(r.s().Mode, mode::AtSelection);
        QVERIFY(r.qu() == nullptr);
        QVERIFY(r.browser() == nullptr);
        r.start({3}, 1);
        QCOMPARE(r.s().QstNmbr, int16(1));
        QVERIFY(r.response(0)->isVisible());
    }

    void numericalOrderFromTheLastQuestionOfItsFile() {
        Run r;
        r.startUp();
        r.s().SylSecChosen(1) = True;
        r.s().TotQuEx = 5;
        r.s().NumericalOrder = True;
        r.s().Stack(60) = 1003;  // the last of section 1
        r.s().Mode = mode::FirstRound;
        r.reloadQuestion();
        QCOMPARE(r.text("lblRepeat"), QStringLiteral("Last question in file"));
        QVERIFY(!r.shown("cmdResults"));
        r.answer();
        // TotQuEx is 5, but the file has no question after 1003, so the round is finished after
        // one answer.
        QCOMPARE(r.s().Mode, mode::FirstRoundFinished);
        QCOMPARE(r.s().RepeatCount, int16(0));
        // Next is hidden here, whereas at the end of an ordinary round it stays visible but
        // disabled.
        QVERIFY(r.shown("cmdResults") && !r.shown("cmdNextQu"));
        QCOMPARE(r.boings(), 1);
    }

    void thirtyOutOfThirty() {
        Run r;
        r.startUp();
        r.s().ScoreColumnFast = True;
        r.start({1, 2, 3, 4, 5, 6, 7}, 6);
        r.playPass(30);
        QCOMPARE(r.s().Mode, mode::FirstRoundFinished);
        QCOMPARE(r.s().RightFirstCount, int16(30));
        // One step is 6250 / 30, cut to 208. The top moves at Next, and the last question has
        // none, so 30 answers give 29 steps, or 6032.
        QCOMPARE(r.s().CftTop, int16(ScoreColumnFoot - 29 * 208));
        QVERIFY(r.shown("imgSmiley"));
        QCOMPARE(r.boings(), 1);
        r.pressResults();
        QCOMPARE(r.offered(), (ResultsButtons{false, false, true}));
        QVERIFY(r.results()->timer()->isActive());  // "Well done" blinks
        r.pressOnResults("cmdReview");
        QCOMPARE(r.s().Mode, mode::Review);
        // The blinking must stop once the results screen is left, whether the screen is unloaded
        // or only hidden.
        QVERIFY(r.results() == nullptr || !r.results()->timer()->isActive());
    }

    // MouseOnly: the response is taken on mouse-down and what follows on
    // mouse-up; a click from the keyboard does nothing. Otherwise the click
    // takes both.
    void responseScheme() {
        Run r;
        r.startUp();
        r.start({1}, 1);
        // Set after start(), which works the selection screen with click().
        r.s().MouseOnly = True;
        QPushButton* right = r.response(r.rightResponse());
        right->click();
        QCOMPARE(r.s().Tries, int16(0));
        QTest::mousePress(right, Qt::LeftButton);
        QCOMPARE(r.s().Tries, int16(1));
        QVERIFY(!r.shown("cmdNextQu"));
        QTest::mouseRelease(right, Qt::LeftButton);
        QVERIFY(r.shown("cmdNextQu"));
        // Next follows the same scheme: the bare click leaves question 1 standing, and the real
        // mouse click moves on to question 2.
        r.control("cmdNextQu")->click();
        QCOMPARE(r.s().QstNmbr, int16(1));
        QTest::mouseClick(r.control("cmdNextQu"), Qt::LeftButton);
        QCOMPARE(r.s().QstNmbr, int16(2));

        r.s().MouseOnly = False;
        r.response(r.rightResponse())->click();
        // The count begins again with each question, so this is 1 and not 2.
        QCOMPARE(r.s().Tries, int16(1));
        QVERIFY(r.shown("cmdNextQu"));
    }

    void viewedQuestionReturnsToTheSelection() {
        Run r;
        r.startUp();
        // Viewing a single question is no exercise: there is no question number, no responses are
        // offered, and cmdMoveBack serves as the way back to the selection.
        r.s().Mode = mode::ViewQuestion;
        r.s().ViewItemN = 1002;
        r.reloadQuestion();
        QCOMPARE(r.text("lblRepeat"), QStringLiteral("View specified question"));
        QCOMPARE(r.text("lblItemN"), QStringLiteral("1002  "));
        QCOMPARE(r.text("lblQstNmbr"), QString());
        QVERIFY(r.shown("cmdPrint"));
        QVERIFY(!r.response(0)->isVisible());
        QVERIFY(!r.shown("picOpD"));  // a three-option question
        QCOMPARE(r.control("cmdMoveBack")->text(), QStringLiteral("Return   "));
        r.press("cmdStudy");
        QVERIFY(r.rig().app.screens().isVisible(QString::fromLatin1(screen::Study)));
        r.press("cmdMoveBack");
        QCOMPARE(r.s().Mode, mode::AtSelection);
        QVERIFY(r.qu() == nullptr);
        QVERIFY(r.rig().app.screens().isVisible(QString::fromLatin1(screen::Selection)));
    }
};

QTEST_MAIN(ExerciseRunTest)
#include "ExerciseRunTest.moc"
