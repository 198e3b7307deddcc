// The previous-question browser driven as a user drives it, over a small
// stand-in for the question screen that has the controls Return sets.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "TrainerRig.h"
#include "frmStudy.h"
#include "platform/PictureBox.h"
#include "platform/ScreenNames.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"

using namespace pelbry;

namespace {

// The question screen's controls that the browser reaches by name.
class QuestionStandIn : public TrainerScreen {
public:
    // Each button starts hidden and disabled and the label starts with other words, so whatever a
    // test later finds enabled or reworded was done by the browser's Return. The object names are
    // what findChild looks up; the screen is the parent and so owns the controls.
    explicit QuestionStandIn(TrainerApp& app) : TrainerScreen(app, {9480, 7455}, Fit::FillScreen) {
        for (const char* name : {"cmdResults", "cmdNextQu", "cmdMoveBack", "cmdStudy"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            b->setEnabled(false);
            b->hide();
        }
        auto* repeat = new QLabel(QStringLiteral("Repeated question"), this);
        repeat->setObjectName(QStringLiteral("lblRepeat"));
    }
};

// The fixture bank's questions in file order, over and over.
std::vector<int> FixtureQuestions() {
    // Seven sections of three and two more make 23 entries: 1001, 1002, 1003, 2001 and so on to
    // 7003, then 9001 and 9002. The repetition is not made here but by the modulo in Shown.
    std::vector<int> all;
    for (int section : {1, 2, 3, 4, 5, 6, 7})
        for (int i = 1; i <= 3; ++i) all.push_back(section * 1000 + i);
    all.push_back(9001);
    all.push_back(9002);
    return all;
}

// Each test builds its own Trainer, so state, loaded screens and browser position start afresh.
// The usual order is to fill the state, call openBrowser, then press buttons and read labels.
class Trainer {
public:
    Trainer() {
        rig_.startUp();
        // press() uses click(), which the browser's move buttons ignore in the mouse-only scheme,
        // so the scheme is off unless a test turns it on.
        state().MouseOnly = False;
        state().ShowDetails = True;
        app().screens().registerScreen(QString::fromLatin1(screen::Question), [](TrainerApp& a) {
            return std::make_unique<QuestionStandIn>(a);
        });
    }

    TrainerApp& app() { return rig_.app; }
    TrainerState& state() { return rig_.app.state(); }

    // Question k of the exercise as it was shown: the fixture question, a
    // figure where asked for.
    ListEntry Shown(int k, int layoutCode = 1, int figureId = 0) {
        // k counts from 1 and wraps after 23: question 23 is 9002, question 24 is 1001 again and
        // question 29 is 2003, the sixth entry.
        const std::vector<int> all = FixtureQuestions();
        const QuestionRecord& r = *app().bank().question(all[(k - 1) % all.size()]);
        ListEntry e{r.ItemN,
                    static_cast<int16>(r.Options(4).isEmpty() ? 100 + layoutCode : layoutCode),
                    static_cast<int16>(figureId),
                    r.RightOption,
                    r.GroupKey,
                    r.Stem,
                    r.Options,
                    r.Comment};
        return e;
    }
    // A first pass at question n: places 60 - k hold question n - k.
    void FirstPassAt(int n) {
        // Slot 60 holds the current question and lower slots the earlier ones. With n = 30 the
        // loop fills slots 60 down to 31, question 1 landing in slot 31; the bound of 30 keeps a
        // larger n from going below that.
        TrainerState& s = state();
        s.Mode = mode::FirstRound;
        s.TotQuEx = 30;
        s.QstNmbr = static_cast<int16>(n);
        for (int k = 0; k < n && k < 30; ++k) Put(60 - k, Shown(n - k));
    }
    void Put(int slot, const ListEntry& e) {
        // The parts of one question lie in parallel arrays under the same slot number, so they are
        // all written together; a part left out would keep what the slot held before. Options are
        // counted from 1.
        TrainerState& s = state();
        s.Stack(slot) = e.ItemN;
        s.LayoutCode(slot) = e.LayoutCode;
        s.FigureId(slot) = e.FigureId;
        s.RightPos(slot) = e.RightPos;
        s.LGp(1, slot) = e.GroupKey;
        s.StemText(slot) = e.Stem;
        for (int o = 1; o <= 4; ++o) s.ShownOptions(o, slot) = e.Options(o);
        s.CommentText(slot) = e.Comment;
    }

    // The question screen's Back: the browser loaded afresh over it.
    void openBrowser() {
        // The question screen has to be loaded first, since Return works on its controls. The
        // browser is unloaded before it is shown so that it takes its position from the state just
        // set. QVERIFY leaves by a bare return, which is why this helper returns void.
        Screens& screens = app().screens();
        screens.show(QString::fromLatin1(screen::Question));
        screens.unload(QString::fromLatin1(screen::PrevQu));
        QVERIFY(screens.show(QString::fromLatin1(screen::PrevQu)) != nullptr);
    }
    TrainerScreen* browser() { return app().screens().loaded(QString::fromLatin1(screen::PrevQu)); }
    TrainerScreen* question() {
        return app().screens().loaded(QString::fromLatin1(screen::Question));
    }

    template <typename W = QWidget>
    W* on(TrainerScreen* screen, const char* name) {
        // Gives null when the screen is not loaded, or when it has no child of that name and of
        // type W.
        return screen == nullptr ? nullptr : screen->findChild<W*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) { return on<QPushButton>(browser(), name); }
    // Reads the label without a null check, so the browser must be open; enabled() needs the same.
    QString text(const char* name) { return on<QLabel>(browser(), name)->text(); }
    bool enabled(const char* name) { return button(name)->isEnabled(); }
    void press(const char* name) {
        QPushButton* b = button(name);
        // click() does nothing on a disabled button, so without this check a test would go on as
        // if the step had been taken. The name is passed along to show which button failed.
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
        b->click();
    }
    // What the number box says: the question's number and its ItemN.
    QStringList numberBox() { return {text("lblPQQstNmbr"), text("lblPQItemN")}; }

private:
    test::TrainerRig rig_;
};

// The label carries two trailing spaces that count in the comparison: 1001 gives "1001  ".
QString ItemLabel(int itemN) {
    return QString::number(itemN) + QStringLiteral("  ");
}

// grab() is not a const member, hence the cast. The picture lets drawn text, which no label text
// would give, be compared by its pixels.
QImage Picture(const QWidget* w) {
    return const_cast<QWidget*>(w)->grab().toImage();
}

}  // namespace

// Qt Test runs each private slot as a test of its own; a slot ending in _data supplies the rows
// for the slot of the same name.
class PreviousQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void openedAtQuestionTwoOnlyReturnStudyAndExitAct() {
        Trainer t;
        // At question 2 there is one earlier question, in slot 59. It is both the newest and the
        // oldest to look at, so neither Back nor Forward has anywhere to go.
        t.FirstPassAt(2);
        t.openBrowser();
        QCOMPARE(t.numberBox(), (QStringList{QStringLiteral("1 "), ItemLabel(1001)}));
        QCOMPARE(t.text("lblPrevious"), QStringLiteral(" Previous"));
        QCOMPARE(t.text("lblQuestion"), QStringLiteral(" question"));
        QVERIFY(!t.enabled("cmdMoveBack"));
        QVERIFY(!t.enabled("cmdMoveForward"));
        for (const char* name : {"cmdReturn", "cmdStudy", "cmdExit"}) QVERIFY(t.enabled(name));
        QCOMPARE(t.browser()->focusWidget(), t.button("cmdReturn"));
        // The offset counts back from the current question: 1 is the one just before it.
        // ExitOrigin is 1 at that place and 2 further back.
        QCOMPARE(t.state().PrevOffset, 1);
        QCOMPARE(t.state().ExitOrigin, 1);
        QCOMPARE(t.button("cmdMoveBack")->toolTip(),
                 QStringLiteral("  Move back by one question in this exercise.      "));
    }

    void fromQuestionThirtyBackReachesQuestionOneAndStops() {
        Trainer t;
        t.FirstPassAt(30);
        t.openBrowser();
        QCOMPARE(t.numberBox(), (QStringList{QStringLiteral("29 "), ItemLabel(t.Shown(29).ItemN)}));
        // The browser opens at question 29 with offset 1; 28 steps back bring offset 29, which is
        // question 1 in slot 60 - 29 = 31.
        for (int i = 0; i < 28; ++i) t.press("cmdMoveBack");
        QCOMPARE(t.state().PrevOffset, 29);
        QCOMPARE(t.numberBox(),
                 (QStringList{QStringLiteral("1 "), ItemLabel(t.state().Stack(31))}));
        // The comparison above takes its number from slot 31 itself; this one makes sure that the
        // slot holds question 1.
        QCOMPARE(t.state().Stack(31), t.Shown(1).ItemN);
        QVERIFY(!t.enabled("cmdMoveBack"));
        QVERIFY(t.enabled("cmdMoveForward"));
    }

    void backTwiceThenForwardTwiceTurnsEarlierBackToPrevious() {
        Trainer t;
        t.FirstPassAt(6);
        t.openBrowser();
        QStringList labels;
        QList<int> origins;
        // Called once for the opening state and once after each press, so four presses give five
        // entries. The offsets run 1, 2, 3, 2, 1, and just the two ends read "Previous".
        auto note = [&] {
            labels << t.text("lblPrevious");
            origins << t.state().ExitOrigin;
        };
        note();
        for (const char* step :
             {"cmdMoveBack", "cmdMoveBack", "cmdMoveForward", "cmdMoveForward"}) {
            t.press(step);
            note();
        }
        QCOMPARE(labels,
                 (QStringList{" Previous", " Earlier", " Earlier", " Earlier", " Previous"}));
        QCOMPARE(origins, (QList<int>{1, 2, 2, 2, 1}));
        QVERIFY(!t.enabled("cmdMoveForward"));
        QCOMPARE(t.browser()->focusWidget(), t.button("cmdReturn"));

        // One step back makes the question shown an earlier one again, so ExitOrigin is 2 and the
        // exit screen's Cancel must speak of the earlier question.
        t.press("cmdMoveBack");
        t.press("cmdExit");
        TrainerScreen* exit = t.app().screens().loaded(QString::fromLatin1(screen::Exit));
        QVERIFY(exit != nullptr && exit->isVisible());
        QCOMPARE(t.on<QPushButton>(exit, "cmdCancel")->toolTip(),
                 QStringLiteral("  Return to earlier question.      "));
    }

    void forwardFromQuestionOneMakesBackAvailableAgain() {
        Trainer t;
        t.FirstPassAt(3);
        t.openBrowser();
        // Opened at question 2 of 3, one step back reaches question 1, where Back is disabled;
        // Forward has to enable it again.
        t.press("cmdMoveBack");
        QCOMPARE(t.numberBox()[0], QStringLiteral("1 "));
        QVERIFY(!t.enabled("cmdMoveBack"));
        t.press("cmdMoveForward");
        QCOMPARE(t.numberBox()[0], QStringLiteral("2 "));
        QVERIFY(t.enabled("cmdMoveBack"));
    }

    void respondingOnlyToTheMouseIgnoresTheKeyboard() {
        Trainer t;
        t.state().MouseOnly = True;
        t.FirstPassAt(5);
        t.openBrowser();
        // click() sends no mouse press or release, so the offset stays at 1. The mouseClick below
        // sends both and moves it to 2, which is question 5 - 2 = 3.
        t.button("cmdMoveBack")->click();  // as the space bar does
        QCOMPARE(t.state().PrevOffset, 1);
        QTest::mouseClick(t.button("cmdMoveBack"), Qt::LeftButton);
        QCOMPARE(t.state().PrevOffset, 2);
        QCOMPARE(t.numberBox()[0], QStringLiteral("3 "));
    }

    void returnAfterTheLastQuestionFocusesResultsNotNext() {
        Trainer t;
        t.FirstPassAt(5);
        // Set after FirstPassAt, which puts the mode to FirstRound and would undo it.
        t.state().Mode = mode::FirstRoundFinished;
        t.openBrowser();
        TrainerScreen* qu = t.question();
        // Both buttons are made visible but stay disabled, so the mode alone decides that Results
        // is enabled and focused while Next is not.
        for (const char* name : {"cmdResults", "cmdNextQu"}) t.on(qu, name)->show();
        t.press("cmdReturn");
        QVERIFY(t.on(qu, "cmdResults")->isEnabled());
        QCOMPARE(qu->focusWidget(), t.on(qu, "cmdResults"));
        QVERIFY(!t.on(qu, "cmdNextQu")->isEnabled());
        for (const char* name : {"cmdStudy", "cmdMoveBack"}) QVERIFY(t.on(qu, name)->isEnabled());
        QCOMPARE(t.on<QLabel>(qu, "lblRepeat")->text(),
                 QStringLiteral("You have now returned to the current question"));
        QVERIFY(t.browser() == nullptr);
    }

    void returnBeforeAnAnswerOnlyChangesTheMessage() {
        Trainer t;
        t.FirstPassAt(4);
        t.openBrowser();
        TrainerScreen* qu = t.question();
        t.press("cmdReturn");
        for (const char* name : {"cmdResults", "cmdNextQu"}) {
            // isVisibleTo asks whether the button itself is hidden, whatever the state of the
            // screen around it.
            QVERIFY(!t.on(qu, name)->isVisibleTo(qu));
            QVERIFY(!t.on(qu, name)->isEnabled());
        }
        QCOMPARE(t.on<QLabel>(qu, "lblRepeat")->text(),
                 QStringLiteral("You have now returned to the current question"));
        QVERIFY(qu->isVisible());
    }

    void studyShowsTheGroupOfTheQuestionShown() {
        Trainer t;
        t.FirstPassAt(4);  // questions 1001, 1002, 1003, 2001
        t.openBrowser();
        t.press("cmdMoveBack");  // question 2: 1002, of group 1001
        t.press("cmdStudy");
        // Each ShowStudy loads the study screen afresh.
        auto studyText = [&t] {
            auto* study = dynamic_cast<frmStudy*>(
                t.app().screens().loaded(QString::fromLatin1(screen::Study)));
            // A null image stands for a study screen that is missing or hidden, and the check
            // below turns it into a failure.
            return study != nullptr && study->isVisible() ? Picture(study->textArea()) : QImage();
        };
        const QImage shown = studyText();
        QVERIFY(!shown.isNull());
        // Another study text must give another picture; without this step the last comparison
        // would also pass if all texts looked alike.
        QVERIFY(ShowStudy(t.app(), 1003));
        QVERIFY(studyText() != shown);
        QVERIFY(ShowStudy(t.app(), 1001));
        QCOMPARE(studyText(), shown);
    }

    void afterARepeatPassTheFinishedPassIsShown() {
        Trainer t;
        TrainerState& s = t.state();
        s.Mode = mode::RepeatFinished;
        s.QstNmbr = 3;
        s.RepeatCount = 1;
        s.RepeatList(1) = t.Shown(20);  // still to repeat: not what was shown
        // The finished pass holds questions 3, 6 and 9, that is 1003, 2003 and 3003. From question
        // 3 the browser opens at entry 2, so 2003 is expected, then 1003 after Back. Question 20
        // in the repeat list is 7002 and would show up if the wrong list were read.
        for (int i = 1; i <= 3; ++i) s.FinishedPassList(i) = t.Shown(3 * i);
        t.openBrowser();
        QCOMPARE(t.numberBox(), (QStringList{QStringLiteral("2 "), ItemLabel(t.Shown(6).ItemN)}));
        t.press("cmdMoveBack");
        QCOMPARE(t.numberBox(), (QStringList{QStringLiteral("1 "), ItemLabel(t.Shown(3).ItemN)}));
    }

    void figuresTakeTheirStemAreas_data() {
        QTest::addColumn<int>("layoutCode");
        QTest::addColumn<int>("figureId");
        QTest::addColumn<QString>("stemArea");
        // Layout codes 1, 11 and 21 choose the stem area without a figure, beside a landscape
        // figure and beside a portrait one.
        QTest::newRow("no figure") << 1 << 0 << "picStemAlone";
        QTest::newRow("landscape") << 11 << 1001 << "picStemLFig";
        QTest::newRow("portrait") << 21 << 1003 << "picStemPFig";
    }
    void figuresTakeTheirStemAreas() {
        QFETCH(int, layoutCode);
        QFETCH(int, figureId);
        QFETCH(QString, stemArea);
        Trainer t;
        t.FirstPassAt(3);
        // Slot 59 is question 2 of 3, the one the browser opens at, so this entry replaces the
        // plain one before the browser is loaded.
        t.Put(59, t.Shown(2, layoutCode, figureId));
        t.openBrowser();
        // The area named by the row must be visible and the other two hidden.
        for (const char* name : {"picStemAlone", "picStemLFig", "picStemPFig"})
            QCOMPARE(t.on(t.browser(), name)->isVisible(), stemArea == QLatin1String(name));
        auto* figure = t.on<PictureBox>(t.browser(), "picPQFig");
        QCOMPARE(figure->isVisible(), figureId != 0);
        if (figureId == 0) return;
        QVERIFY(figure->hasPicture());
        const QRect design = *t.browser()->designRect(figure);
        QCOMPARE(design.left(), 1825);
        // Beside a portrait figure the stem starts at 2000 plus the figure's width. With the
        // figure's left edge at 1825 that leaves 175 units between them: a figure 3000 wide ends
        // at 4825 and the stem starts at 5000.
        if (stemArea == QLatin1String("picStemPFig"))
            QCOMPARE(t.browser()->designRect(t.on(t.browser(), "picStemPFig"))->left(),
                     2000 + figure->designSize().width());
    }
};

// The class with Q_OBJECT stands in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(PreviousQuestionTest)
#include "PreviousQuestionTest.moc"
