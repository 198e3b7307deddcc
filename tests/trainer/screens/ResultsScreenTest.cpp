// The results screen as the end of an exercise, start-up and "Score so far"
// open it: which ways on it offers, the heading colour, the blinking panel of
// a perfect exercise, and where each button leads. The results text itself
// belongs to the core's own tests.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "TrainerRig.h"
#include "frmResults.h"
#include "platform/Colour.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "state/ProgressFile.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

const QString kResults = QString::fromLatin1(screen::Results);
const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kSelection = QString::fromLatin1(screen::Selection);
const QString kExit = QString::fromLatin1(screen::Exit);

// Stands for the question screen: notes the Mode of each load.
class FakeQuestion : public TrainerScreen {
public:
    // The list is held by reference, so whoever passes it in has to keep it alive for as long as
    // the screen manager can build or hold this screen.
    FakeQuestion(TrainerApp& app, QList<int>& loads)
        : TrainerScreen(app, {9600, 7200}, Fit::FillScreen), loads_(loads) {}
    // Mode is noted at the moment of loading. A test that compares the whole list therefore checks
    // how often the question screen was loaded, in what order and with which Mode.
    void load() override { loads_ << app().state().Mode; }

private:
    QList<int>& loads_;
};

// The factory captures the list by reference and takes the app as its argument, so each screen it
// builds appends to the same list.
void RegisterFakeQuestion(TrainerApp& app, QList<int>& loads) {
    app.screens().registerScreen(
        kQuestion, [&loads](TrainerApp& a) { return std::make_unique<FakeQuestion>(a, loads); });
}

// The trainer after a first start-up over the fixture bank, with the
// question screen stood in for; responses act on the click unless a test
// says otherwise.
class Trainer {
public:
    explicit Trainer(std::optional<QByteArray> progress = std::nullopt) {
        // The question screen is stood in for and any stored progress is laid down before
        // startUp(), because start-up itself may already open a screen that depends on them.
        RegisterFakeQuestion(rig_.app, questionLoads);
        if (progress) rig_.storeProgress(*progress);
        rig_.startUp();
        // MouseOnly is turned off after a first start-up only. With stored progress the state
        // stays exactly as start-up left it.
        if (!progress) state().MouseOnly = False;
    }

    TrainerRig& rig() { return rig_; }
    TrainerApp& app() { return rig_.app; }
    TrainerState& state() { return rig_.app.state(); }

    // An exercise over the given sections, each with its questions asked and
    // right first time, ended in the given Mode.
    void finishExercise(int16 mode, QList<std::pair<int, int>> askedRight, int16 repeatCount) {
        TrainerState& s = state();
        s.Mode = mode;
        s.RepeatCount = repeatCount;
        int total = 0;
        // The lists count from 0 and the sections from 1, hence i + 1. For {{3, 2}, {2, 1}}
        // section 1 gets 3 asked and 2 right, section 2 gets 2 asked and 1 right, and TotQuEx
        // becomes 5. Sections past the end of the list keep what they had.
        for (int i = 0; i < askedRight.size(); ++i) {
            s.SylSecChosen(i + 1) = True;
            s.SecAsked(i + 1) = static_cast<int16>(askedRight[i].first);
            s.SecRightFirst(i + 1) = static_cast<int16>(askedRight[i].second);
            total += askedRight[i].first;
        }
        s.TotQuEx = static_cast<int16>(total);
    }

    // Unloading first forces a new screen to be built from the present state. Showing one that is
    // already loaded would keep its old contents, which is what "Score so far" relies on. Set up
    // the state before calling this.
    frmResults* open() {
        app().screens().unload(kResults);
        return dynamic_cast<frmResults*>(app().screens().show(kResults));
    }
    frmResults* results() { return app().screens().loadedAs<frmResults>(kResults); }

    template <typename W = QPushButton>
    W* find(const char* control) {
        // Gives null when the results are not loaded, and also when no child has both this name
        // and the type W. The lookup is made anew on each call because a button press may unload
        // the screen.
        frmResults* r = results();
        return r == nullptr ? nullptr : r->findChild<W*>(QString::fromLatin1(control));
    }
    // Needs the results to be loaded, as the button found is used directly.
    bool enabled(const char* button) { return find(button)->isEnabled(); }
    void press(const char* button) {
        QPushButton* b = find(button);
        QVERIFY2(b != nullptr && b->isEnabled(), button);
        b->click();
        // A test slot does not return to the event loop between steps, so objects given to
        // deleteLater() would linger. Sending these events destroys them now, and pointers into a
        // screen that the press unloaded must not be used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The mouse-only scheme: the mouse goes down on a button and comes up.
    void mouseDown(const char* button) { QTest::mousePress(find(button), Qt::LeftButton); }
    // The button is looked up again here, so the results have to be still loaded after
    // mouseDown(). What the button does happens on this release, which is why the deferred
    // deletions follow it.
    void mouseUp(const char* button) {
        QTest::mouseRelease(find(button), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before rig_ on purpose: members are destroyed in reverse order, so the rig and any
    // FakeQuestion in it go first, while the list they refer to still exists.
    QList<int> questionLoads;

private:
    TrainerRig rig_;
};

}  // namespace

// Each slot builds its own Trainer, writes the figures of a finished exercise straight into the
// state, opens the results and then checks the buttons, the colours or the screen a button leads
// to. No state passes from one slot to the next.
class ResultsScreenTest : public QObject {
    Q_OBJECT

private slots:
    // With a finished pass the repeat count decides: above 0 offers Repeat, 0 offers Review. The
    // unfinished exercise offers Continue although 2 questions wait to be repeated, and numerical
    // order offers none of the three in spite of its count of 2.
    void waysOnByMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("repeatCount");
        QTest::addColumn<bool>("numericalOrder");
        QTest::addColumn<bool>("scoreSoFar");
        QTest::addColumn<bool>("continueRun");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("review");
        QTest::newRow("first pass with questions to repeat")
            << 2 << 3 << false << false << false << true << false;
        QTest::newRow("first pass all right first time")
            << 2 << 0 << false << false << false << false << true;
        QTest::newRow("repeat pass with more to repeat")
            << 4 << 1 << false << false << false << true << false;
        QTest::newRow("review finished") << 6 << 0 << false << false << false << false << true;
        QTest::newRow("unfinished exercise") << 11 << 2 << false << false << true << false << false;
        QTest::newRow("score so far") << 21 << 0 << false << true << false << false << false;
        QTest::newRow("numerical order") << 2 << 2 << true << false << false << false << false;
    }
    void waysOnByMode() {
        QFETCH(int, mode);
        QFETCH(int, repeatCount);
        QFETCH(bool, numericalOrder);
        QFETCH(bool, scoreSoFar);
        QFETCH(bool, continueRun);
        QFETCH(bool, repeat);
        QFETCH(bool, review);
        Trainer t;
        // 3 of 5 right is 60%, well short of a perfect score, so the smiley and the panel have to
        // stay hidden in each row.
        t.finishExercise(static_cast<int16>(mode), {{3, 2}, {2, 1}},
                         static_cast<int16>(repeatCount));
        t.state().NumericalOrder = numericalOrder ? True : False;
        // This row opens the results through the selection screen's own button, with no results
        // loaded beforehand. The other rows open them directly.
        if (scoreSoFar) {
            t.app()
                .screens()
                .show(kSelection)
                ->findChild<QPushButton*>(QStringLiteral("cmdScoreSoFar"))
                ->click();
            QVERIFY(t.app().screens().isVisible(kResults));
        } else {
            QVERIFY(t.open() != nullptr);
        }
        QCOMPARE(t.enabled("cmdContinue"), continueRun);
        QCOMPARE(t.enabled("cmdRepeat"), repeat);
        QCOMPARE(t.enabled("cmdReview"), review);
        QVERIFY(t.enabled("cmdStart"));
        QVERIFY(t.enabled("cmdExit"));
        QVERIFY(!t.find<QWidget>("imgSmiley")->isVisible());
        QVERIFY(!t.find<QWidget>("picWelldone")->isVisible());
    }

    void headingsAndCaptions() {
        Trainer t;
        t.finishExercise(mode::FirstRoundFinished, {{5, 3}}, 2);
        t.open();
        // The runs of spaces in these captions belong to the expected text, so a change in padding
        // fails the test.
        QCOMPARE(t.find<QLabel>("lblResults")->text(), QStringLiteral("    Results"));
        QCOMPARE(t.find<QLabel>("Label2")->text(), QStringLiteral("Questions      Answered"));
        QCOMPARE(t.find<QLabel>("Label3")->text(), QStringLiteral("asked           correctly"));
        QCOMPARE(t.find("cmdStart")->text(), QStringLiteral("Start new      exercise       "));
        QCOMPARE(t.find<QLabel>("lblDonation")->text(),
                 QStringLiteral("If you find this program useful,  please make a donation to "
                                "charity  -  see Foreword page 4."));
        // 3 of 5 right is below the 90% that raises the level, so the heading is compared with the
        // colour of the level the state holds.
        QCOMPARE(t.find<QLabel>("lblResults")->palette().color(QPalette::WindowText),
                 ToQColor(t.state().ColourTable(t.state().ColourLevel)));
    }

    void tooltipsFollowShowDetails_data() {
        QTest::addColumn<bool>("showDetails");
        QTest::newRow("details shown") << true;
        QTest::newRow("details hidden") << false;
    }
    void tooltipsFollowShowDetails() {
        QFETCH(bool, showDetails);
        Trainer t;
        // Set before open(), since the tooltips are checked on the freshly loaded screen without
        // any further change.
        t.state().ShowDetails = showDetails ? True : False;
        t.finishExercise(mode::FirstRoundFinished, {{5, 3}}, 2);
        t.open();
        QCOMPARE(t.find("cmdReview")->toolTip(),
                 showDetails ? QStringLiteral("  Browse through all the questions in your last "
                                              "exercise.      ")
                             : QString());
        // The hint at the colour change is there either way.
        QVERIFY(t.find<QLabel>("Label2")->toolTip().contains(QStringLiteral("90%")));
    }

    void ninetyPerCentRaisesTheHeadingColour() {
        Trainer t;
        t.state().ColourLevel = 3;
        // 6 + 3 right out of 6 + 4 asked is 9 of 10, exactly 90%, so this pins the limit as
        // inclusive: level 3 must become 4.
        t.finishExercise(mode::FirstRoundFinished, {{6, 6}, {4, 3}}, 1);
        t.open();
        QCOMPARE(t.state().ColourLevel, int16(4));
        const QColor heading = t.find<QLabel>("lblResults")->palette().color(QPalette::WindowText);
        QCOMPARE(heading, ToQColor(t.state().ColourTable(4)));
        // Guards the check above: if levels 3 and 4 had the same colour, it would pass even with
        // the heading left unchanged.
        QVERIFY(heading != ToQColor(t.state().ColourTable(3)));
    }

    void thirtyOfThirtyBlinksUntilAButtonIsPressed_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("review") << "cmdReview";
        QTest::newRow("start new exercise") << "cmdStart";
        QTest::newRow("exit") << "cmdExit";
    }
    void thirtyOfThirtyBlinksUntilAButtonIsPressed() {
        QFETCH(QString, button);
        Trainer t;
        // The mouse-only scheme is switched on because this test drives the buttons with separate
        // press and release events instead of click().
        t.state().MouseOnly = True;
        // 20 + 10 right out of 20 + 10 asked, with nothing to repeat, makes the perfect thirty.
        t.finishExercise(mode::FirstRoundFinished, {{20, 20}, {10, 10}}, 0);
        frmResults* r = t.open();
        auto* panel = t.find<QWidget>("picWelldone");
        QVERIFY(panel->isVisible());
        QVERIFY(t.find<QWidget>("imgSmiley")->isVisible());
        QVERIFY(r->timer()->isActive());
        QCOMPARE(r->timer()->interval(), 400);

        const QString boing = t.app().programFile(QStringLiteral("Boing.wav"));
        // blink() is called by hand instead of waiting for the 400 ms timer, so the outcome does
        // not hang on real time. The panel starts visible, the first call hides it and the second
        // shows it again.
        r->blink();
        QVERIFY(!panel->isVisible());
        r->blink();
        QVERIFY(panel->isVisible());
        // Exactly two entries: one sound for each blink, whether it hides or shows the panel, and
        // none from opening the screen.
        QCOMPARE(t.rig().sound.played(), (QStringList{boing, boing}));

        // The mouse going down is enough; the button acts on its release.
        t.mouseDown(qPrintable(button));
        QVERIFY(!r->timer()->isActive());
        t.mouseUp(qPrintable(button));
    }

    void repeatKeepsTheCurrentSlotForTheReview() {
        Trainer t;
        TrainerState& s = t.state();
        t.finishExercise(mode::FirstRoundFinished, {{5, 4}}, 1);
        // A value other than 0, so that the later check proves that Repeat clears it.
        s.InsideMode = -1;
        s.StemText(60) = QStringLiteral("The last question of the first pass");
        s.LGp.at(60)(1) = 1001;
        s.ShownOptions.at(60)(2) = QStringLiteral("Option b as shown");
        // The expected copy of slot 60 is taken before the screen opens, while the state still
        // holds the first pass. It serves twice: against what Repeat saves and against what is put
        // back after the repeat pass.
        const SavedCurrentSlot firstPass = SavedCurrentSlot::take(s);
        t.open();
        t.press("cmdRepeat");
        QCOMPARE(t.questionLoads, QList<int>{mode::Repeat});
        QCOMPARE(s.InsideMode, int16(0));
        QVERIFY(t.results() == nullptr);
        QCOMPARE(t.app().savedCurrentSlot(), std::optional<SavedCurrentSlot>(firstPass));

        // The repeat pass draws its own question into slot 60.
        s.StemText(60) = QStringLiteral("A repeated question");
        s.LGp.at(60)(1) = 2001;
        s.ShownOptions.at(60)(2) = QStringLiteral("Another option");
        s.Mode = mode::RepeatFinished;
        s.RepeatCount = 0;
        s.SecRightFirst(1) = 5;
        t.open();
        // Opening the results after the repeat pass puts the first pass's question back into slot
        // 60 and empties the saved copy, so the review shows the original question and not the
        // repeated one.
        QCOMPARE(SavedCurrentSlot::take(s), firstPass);
        QVERIFY(!t.app().savedCurrentSlot());
        QVERIFY(t.enabled("cmdReview"));

        t.press("cmdReview");
        // The list keeps growing over the test, so the earlier Repeat load is still its first
        // entry.
        QCOMPARE(t.questionLoads, (QList<int>{mode::Repeat, mode::Review}));
        QVERIFY(t.results() == nullptr);
    }

    void startNewExerciseLoadsTheSelectionAfresh() {
        Trainer t;
        t.state().MouseOnly = True;
        t.finishExercise(mode::FirstRoundFinished, {{5, 4}}, 1);
        // Hidden first, so that finding it visible later shows that the button brought it up.
        t.app().screens().hide(kSelection);
        // Kept for comparing addresses only. The button replaces this screen, so the pointer must
        // not be followed afterwards.
        const TrainerScreen* before = t.app().screens().loaded(kSelection);
        t.open();
        t.mouseDown("cmdStart");
        t.mouseUp("cmdStart");
        QVERIFY(t.app().screens().isVisible(kSelection));
        QVERIFY(t.app().screens().loaded(kSelection) != before);
        QCOMPARE(t.state().Mode, mode::AtSelection);
        // Kept loaded but hidden, for "Score so far".
        QVERIFY(t.results() != nullptr);
        QVERIFY(!t.app().screens().isVisible(kResults));
        QVERIFY(t.questionLoads.isEmpty());
    }

    // By the table of waysOnByMode() these two rows open with Repeat and with Continue enabled, so
    // finding them disabled later shows a real change.
    void scoreSoFarShowsTheLoadedResultsWithoutWaysBack_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("repeatCount");
        QTest::newRow("after a first pass with questions to repeat") << 2 << 3;
        QTest::newRow("after an unfinished exercise") << 11 << 2;
    }
    void scoreSoFarShowsTheLoadedResultsWithoutWaysBack() {
        QFETCH(int, mode);
        QFETCH(int, repeatCount);
        Trainer t;
        t.finishExercise(static_cast<int16>(mode), {{3, 2}, {2, 1}},
                         static_cast<int16>(repeatCount));
        const frmResults* shown = t.open();
        t.press("cmdStart");
        QVERIFY(!t.app().screens().isVisible(kResults));
        t.app()
            .screens()
            .loaded(kSelection)
            ->findChild<QPushButton*>(QStringLiteral("cmdScoreSoFar"))
            ->click();
        QVERIFY(t.app().screens().isVisible(kResults));
        QCOMPARE(t.results(), shown);  // unchanged, not loaded again
        QVERIFY(!t.enabled("cmdContinue"));
        QVERIFY(!t.enabled("cmdRepeat"));
        QVERIFY(!t.enabled("cmdReview"));
        QVERIFY(t.enabled("cmdStart"));
    }

    void exitOpensTheExitDialogForTheResults() {
        Trainer t;
        // The tooltip of Cancel is read below, so details are switched on before the exit dialog
        // loads.
        t.state().ShowDetails = True;
        t.finishExercise(mode::FirstRoundFinished, {{5, 4}}, 1);
        t.open();
        t.press("cmdExit");
        // The results screen leaves its origin, 4, in the state, and the dialog's Cancel button
        // names the screen to return to.
        QCOMPARE(t.state().ExitOrigin, int16(4));
        QVERIFY(t.app().screens().isVisible(kExit));
        QCOMPARE(t.app()
                     .screens()
                     .loaded(kExit)
                     ->findChild<QPushButton*>(QStringLiteral("cmdCancel"))
                     ->toolTip(),
                 QStringLiteral("  Return to Results.      "));
        QVERIFY(t.app().screens().isVisible(kResults));
    }

    void unfinishedExerciseAtStartUpContinues() {
        // A second rig that is used just to produce a stored state in Mode 11. The trainer under
        // test starts up from its bytes.
        TrainerRig stored;
        Trainer t(ProgressBytes(stored.storedState(11)));
        QVERIFY(t.app().screens().isVisible(kResults));
        QVERIFY(!t.app().screens().isVisible(kSelection));
        QVERIFY(t.enabled("cmdContinue"));
        QVERIFY(!t.enabled("cmdRepeat"));
        QVERIFY(!t.enabled("cmdReview"));

        // Not 0 beforehand, so that the check below shows Continue clearing the tries.
        t.state().Tries = 2;
        t.press("cmdContinue");
        QCOMPARE(t.questionLoads, QList<int>{mode::InterruptedFirstRound});
        QCOMPARE(t.state().Tries, int16(0));
        QVERIFY(t.results() == nullptr);
    }
};

QTEST_MAIN(ResultsScreenTest)
#include "ResultsScreenTest.moc"
