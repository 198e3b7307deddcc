// "Questions I missed" on the selection screen: a question missed on the
// first day comes back that day, then after 2, 5 and 12 days, and goes
// after a right answer in the last box; an exercise of them left by Exit
// stores the progress as it was before it.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "TrainerRig.h"
#include "history/HistoryStore.h"
#include "history/MissedSchedule.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "state/ProgressFile.h"

using namespace pelbry;

namespace {

const QString kSelection = QString::fromLatin1(screen::Selection);
const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kResults = QString::fromLatin1(screen::Results);
const QString kExit = QString::fromLatin1(screen::Exit);

constexpr std::int64_t kMondayNoon = 1767614400;  // 2026-01-05 12:00 UTC, day 0
constexpr std::int64_t kDay = 24 * 3600;

// The trainer over the fixture bank, every draw 0, keyboard responses.
class Trainer {
public:
    Trainer() : rig_({0.0}) {
        rig_.clock.setSecondsSinceEpoch(kMondayNoon);
        rig_.startUp();
        s().MouseOnly = False;
        app().screens().show(kSelection);
    }
    TrainerApp& app() { return rig_.app; }
    TrainerState& s() { return rig_.app.state(); }
    test::TrainerRig& rig() { return rig_; }

    void setDay(int day) { rig_.clock.setSecondsSinceEpoch(kMondayNoon + day * kDay); }

    template <typename W = QPushButton>
    W* on(const QString& screen, const QString& name) {
        return rig_.control<W>(screen, name);
    }
    void click(const QString& screen, const char* name) {
        auto* b = on<QPushButton>(screen, QString::fromLatin1(name));
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
        b->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPushButton* missedButton() { return on(kSelection, QStringLiteral("cmdMissed")); }
    QString missedLine() { return on<QLabel>(kSelection, QStringLiteral("lblMissed"))->text(); }

    // The current question answered: first a wrong option when asked, then the right one.
    void answer(bool wrongFirst) {
        const int right = s().RightPos(60) - 1;
        if (wrongFirst) on(kQuestion, QStringLiteral("cmdResponse%1").arg(right == 0 ? 1 : 0))->click();
        on(kQuestion, QStringLiteral("cmdResponse%1").arg(right))->click();
    }
    // Back to the selection screen as the exit dialog's new exercise takes it.
    void leaveForANewExercise() {
        click(kQuestion, "cmdExit");
        click(kExit, "cmdStart2");
    }
    // A normal exercise of section 1: its first questions missed, then left.
    std::vector<int> missInANormalExercise(int count) {
        auto* section = on<QCheckBox>(kSelection, QStringLiteral("chkSS1"));
        if (!section->isChecked()) section->click();
        click(kSelection, "cmdFirstQ");
        std::vector<int> items;
        for (int q = 1; q <= count; ++q) {
            if (q > 1) click(kQuestion, "cmdNextQu");
            items.push_back(s().Stack(60));
            answer(true);
        }
        leaveForANewExercise();
        return items;
    }

    int boxOf(int itemN) {
        for (const MissedQuestion& q : MissedBoxes(app().history().firstTries(), LocalDay))
            if (q.itemN == itemN) return q.box;
        return 0;
    }

private:
    test::TrainerRig rig_;
};

}  // namespace

class MissedQuestionsTest : public QObject {
    Q_OBJECT

private slots:
    void aMissedQuestionComesBackByTheBoxesAndThenGoes() {
        Trainer t;
        const int missed = t.missInANormalExercise(1).front();
        QCOMPARE(t.boxOf(missed), 1);
        const int16 rotation = t.s().PosiInSSS;
        const int16 asked = t.s().CumAsked;

        // Due at once, then after 2, 5 and 12 more days; each time right first time.
        const struct {
            int day;
            int box;
            QString nextDue;  // after the right answer
        } steps[] = {
            {0, 1, QStringLiteral("Next due on Wed 7 Jan")},
            {2, 2, QStringLiteral("Next due on Mon 12 Jan")},
            {7, 3, QStringLiteral("Next due on Sat 24 Jan")},
            {19, 4, QString()},
        };
        for (const auto& step : steps) {
            t.setDay(step.day);
            t.app().EnterSelection();
            QCOMPARE(t.missedLine(), QStringLiteral("1 missed question due"));
            QCOMPARE(t.on<QLabel>(kSelection, QStringLiteral("lblMissed"))->accessibleName(),
                     t.missedLine());
            QCOMPARE(t.missedButton()->accessibleName(), QStringLiteral("Questions I missed"));
            // Tab goes from First question to it.
            QWidget* next = t.on(kSelection, QStringLiteral("cmdFirstQ"))->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() ||
                   !next->isEnabled())
                next = next->nextInFocusChain();
            QCOMPARE(next, t.missedButton());
            QCOMPARE(t.boxOf(missed), step.box);
            t.click(kSelection, "cmdMissed");
            QCOMPARE(t.s().Stack(60), int16(missed));
            QCOMPARE(t.s().TotQuEx, int16(1));
            QCOMPARE(t.on<QLabel>(kQuestion, QStringLiteral("lblRepeat"))->text(),
                     QStringLiteral("Questions I missed"));
            t.answer(false);
            t.click(kQuestion, "cmdResults");
            t.click(kResults, "cmdStart");
            QVERIFY(!t.missedButton()->isEnabled());
            QCOMPARE(t.missedButton()->text(), QStringLiteral(" No questions due"));
            QCOMPARE(t.missedLine(), step.nextDue);
            // The day before it is due again it still waits.
            if (step.box < 4) {
                const int next[] = {0, 2, 7, 19};
                t.setDay(next[step.box] - 1);
                t.app().EnterSelection();
                QVERIFY(!t.missedButton()->isEnabled());
            }
        }
        QCOMPARE(t.boxOf(missed), 0);
        t.setDay(60);
        t.app().EnterSelection();
        QVERIFY(!t.missedButton()->isEnabled());
        QCOMPARE(t.missedLine(), QString());
        // None of it moved the trainer's own rotation or cumulative score.
        QCOMPARE(t.s().PosiInSSS, rotation);
        QCOMPARE(t.s().CumAsked, asked);
    }

    void exitDuringAMissedExerciseStoresTheProgressAsItWasBefore() {
        Trainer t;
        const std::vector<int> missed = t.missInANormalExercise(2);
        QVERIFY(missed[0] != missed[1]);
        QCOMPARE(t.missedLine(), QStringLiteral("2 missed questions due"));
        TrainerState before = t.s();
        before.Mode = StoredMode(before.Mode);
        const QByteArray stored = ProgressBytes(before);
        const std::size_t tries = t.app().history().firstTries().size();

        // Alt+I starts it from the keyboard.
        QTest::keyClick(t.app().screens().loaded(kSelection), Qt::Key_I, Qt::AltModifier);
        QVERIFY(t.app().screens().isVisible(kQuestion));
        QCOMPARE(t.s().TotQuEx, int16(2));
        t.answer(false);
        t.click(kQuestion, "cmdNextQu");
        t.click(kQuestion, "cmdExit");
        t.click(kExit, "cmdOK");
        QVERIFY(t.app().hasEnded());
        QCOMPARE(t.rig().storedProgress(), stored);
        // Its answer is in the history all the same.
        QCOMPARE(t.app().history().firstTries().size(), tries + 1);
    }
};

QTEST_MAIN(MissedQuestionsTest)
#include "MissedQuestionsTest.moc"
