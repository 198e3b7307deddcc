// "Why?" and the first-pick mark as a user meets them: the explanation offered
// once a question is answered right (on the question screen, in the browser,
// in the review and in a kept mock exam's review), and a wrong first pick
// marked where an answered question is shown again.
#include <QPushButton>
#include <QTest>

#include "TrainerRig.h"
#include "frmExamReview.h"
#include "platform/ScreenNames.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"

using namespace pelbry;

namespace {

// Drives the trainer through its own buttons and keys and checks when the explanation button and
// panel show and which option carries the first-pick mark. Each test builds its own Why, which
// starts the rig, sets the exercise state directly and then opens the question screen on it. From
// there answers go through real clicks, and the state is read back to learn which question and
// which right position are current. Controls are looked up by screen and object name, so the same
// helpers serve the question, browser and review screens.
const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kPrevQu = QString::fromLatin1(screen::PrevQu);
const QString kResults = QString::fromLatin1(screen::Results);

// Written with single blanks, because panelText() collapses the panel's line breaks before the two
// are compared.
const QString kWhy1001 = QStringLiteral(
    "Beta is right: the fixture files it as option 2, and alpha, gamma and delta stand beside "
    "it only to be passed over.");
const QString kWhy1002 = QStringLiteral(
    "Ten volts is the first of the three options, kept in file order; twenty and thirty volts "
    "are the larger ones.");

// The trainer over the fixture bank; every draw 0, so options keep their
// file order and a random question is its section's first.
class Why {
public:
    Why() : rig_({0.0}) {
        rig_.startUp();
        s().MouseOnly = False;
    }

    TrainerState& s() { return rig_.app.state(); }
    TrainerApp& app() { return rig_.app; }
    TrainerScreen* screen(const QString& name) { return app().screens().loaded(name); }

    template <typename W = QPushButton>
    W* on(const QString& screenName, const QString& name) {
        return rig_.control<W>(screenName, name);
    }
    // A control that does not exist counts as not shown, so a check that something is absent
    // passes for both a hidden and a missing control.
    bool shown(const QString& screenName, const QString& name) {
        QWidget* w = on<QWidget>(screenName, name);
        return w != nullptr && w->isVisible();
    }
    void press(const QString& screenName, const QString& name) {
        QPushButton* b = on(screenName, name);
        // Clicking through code would ignore visibility, so it is checked first. A failed check
        // leaves this helper, not the test that called it.
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), qPrintable(name));
        b->click();
    }
    // The open panel's words, its lines run together.
    QString panelText(const QString& screenName) {
        // An empty result stands for a closed panel. The panel's line breaks depend on its layout,
        // so simplified() turns them into single blanks.
        auto* panel = on<TextSurfaceWidget>(screenName, QStringLiteral("picWhy"));
        return panel == nullptr || !panel->isVisible() ? QString()
                                                       : panel->spokenText().simplified();
    }

    // A first pass of five questions over sections 1 and 2.
    void startExercise() {
        // Sections 3 to 9 are switched off explicitly, so no earlier choice can add to the
        // exercise.
        for (int i = 1; i <= 9; ++i) s().SylSecChosen(i) = i <= 2 ? True : False;
        s().TotQuEx = 5;
        s().NumericalOrder = False;
        s().Mode = mode::FirstRound;
        showQuestionScreen();
    }
    // One question, as the first of an exercise in numerical order.
    void showQuestion(int itemN) {
        // The thousands digit is the section: 1003 / 1000 gives 1, so section 1 alone is chosen.
        for (int i = 1; i <= 9; ++i) s().SylSecChosen(i) = i == itemN / 1000 ? True : False;
        s().TotQuEx = 5;
        s().NumericalOrder = True;
        // Slot 60 holds the current question, so it must be filled before the question screen
        // opens.
        s().Stack(60) = static_cast<int16>(itemN);
        s().Mode = mode::FirstRound;
        showQuestionScreen();
    }
    void showQuestionScreen() {
        // A question screen still loaded is dropped first, so that the one shown starts from the
        // state just set.
        app().screens().unload(kQuestion);
        QVERIFY(app().screens().show(kQuestion) != nullptr);
    }

    // RightPos counts from 1 and the cmdResponse buttons from 0. Question 1001, right at option 2,
    // gives button 1, and the wrong response is then button 0.
    int rightResponse() { return s().RightPos(60) - 1; }
    // Picks button 0 or 1, both of which exist even when a question has just three options.
    int wrongResponse() { return rightResponse() == 0 ? 1 : 0; }
    void respond(int i) { press(kQuestion, QStringLiteral("cmdResponse%1").arg(i)); }
    // Answers the question on screen, after one wrong try when told.
    void answer(bool wrongFirst) {
        // The wrong try must come first, as the right response settles the question.
        if (wrongFirst) respond(wrongResponse());
        respond(rightResponse());
    }

private:
    test::TrainerRig rig_;
};

// A question of the fixture bank answered on the question screen.
struct AnsweredCase {
    const char* name;
    int itemN;
    // Points at one of the constants above, which outlive the table of cases.
    const QString* explanation;  // nullptr: the bank has none
};

}  // namespace

class ExplanationScreenTest : public QObject {
    Q_OBJECT

private slots:
    void whyIsOfferedAfterTheRightAnswerOnly_data() {
        QTest::addColumn<int>("itemN");
        QTest::addColumn<QString>("explanation");
        const AnsweredCase cases[] = {
            {"four options, explained", 1001, &kWhy1001},
            {"three options, explained", 1002, &kWhy1002},
            {"not explained", 1003, nullptr},
        };
        // A missing explanation travels as an empty string, which the test reads as "no button
        // expected".
        for (const AnsweredCase& c : cases)
            QTest::newRow(c.name) << c.itemN << (c.explanation ? *c.explanation : QString());
    }
    void whyIsOfferedAfterTheRightAnswerOnly() {
        QFETCH(int, itemN);
        QFETCH(QString, explanation);
        Why t;
        t.showQuestion(itemN);
        QCOMPARE(t.s().Stack(60), int16(itemN));
        QVERIFY(!t.shown(kQuestion, QStringLiteral("cmdWhy")));
        t.respond(t.wrongResponse());
        QVERIFY2(!t.shown(kQuestion, QStringLiteral("cmdWhy")), "a wrong answer explains nothing");
        // The key must not get round the missing button: before the right answer W opens nothing.
        QTest::keyClick(t.screen(kQuestion), Qt::Key_W);
        QVERIFY(t.panelText(kQuestion).isEmpty());

        t.respond(t.rightResponse());
        QCOMPARE(t.shown(kQuestion, QStringLiteral("cmdWhy")), !explanation.isEmpty());
        QVERIFY2(t.panelText(kQuestion).isEmpty(), "the panel waits for Why?");
        // Without an explanation there is no button to press, so the remaining steps do not apply.
        if (explanation.isEmpty()) return;

        t.press(kQuestion, QStringLiteral("cmdWhy"));
        QCOMPARE(t.panelText(kQuestion), QStringLiteral("Why? ") + explanation);
        QTest::keyClick(t.screen(kQuestion), Qt::Key_W);
        QVERIFY2(t.panelText(kQuestion).isEmpty(), "W closes it again");
        // Alt+W opens the panel as W does. It is left open on purpose, so that the move to the
        // next question has a panel to close.
        QTest::keyClick(t.screen(kQuestion), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(t.panelText(kQuestion), QStringLiteral("Why? ") + explanation);

        t.press(kQuestion, QStringLiteral("cmdNextQu"));
        QVERIFY2(!t.shown(kQuestion, QStringLiteral("cmdWhy")), "the next question hides it");
        QVERIFY(t.panelText(kQuestion).isEmpty());
    }

    // A wrong first pick is marked in the browser and the review, a question
    // right first time is not; both offer the question's explanation.
    void browserAndReviewMarkAWrongFirstPick() {
        Why t;
        t.startExercise();
        const int firstItem = t.s().Stack(60);
        // Read before answering and moving on, because slot 60 and its right position then belong
        // to the next question.
        const int picked = t.wrongResponse();
        t.answer(true);
        t.press(kQuestion, QStringLiteral("cmdNextQu"));
        const int secondItem = t.s().Stack(60);
        t.answer(false);
        t.press(kQuestion, QStringLiteral("cmdNextQu"));
        // With every draw 0 the first two questions are the first of section 1 and the first of
        // section 2.
        QCOMPARE(firstItem, 1001);
        QCOMPARE(secondItem, 2001);

        // Collects the numbers whose mark is visible; a number with no control on that screen is
        // simply left out.
        auto marked = [&t](const QString& screenName, const QString& names) {
            QList<int> at;
            for (int i = 0; i < 4; ++i)
                if (t.shown(screenName, names.arg(i))) at << i;
            return at;
        };
        // The browser numbers its marks and options 1 to 4.
        t.press(kQuestion, QStringLiteral("cmdMoveBack"));
        QCOMPARE(marked(kPrevQu, QStringLiteral("picFirstPick%1")), QList<int>{});
        t.press(kPrevQu, QStringLiteral("cmdMoveBack"));
        QCOMPARE(marked(kPrevQu, QStringLiteral("picFirstPick%1")), QList<int>{picked + 1});
        // Options are lettered here: picked 0 gives picOpA and the spoken name "Answer a, your
        // first answer, wrong".
        const QString option = QStringLiteral("picOp") + QChar(u'A' + picked);
        QCOMPARE(t.on<QWidget>(kPrevQu, option)->accessibleName(),
                 QStringLiteral("Answer %1, your first answer, wrong").arg(QChar(u'a' + picked)));
        t.press(kPrevQu, QStringLiteral("cmdWhy"));
        QCOMPARE(t.panelText(kPrevQu), QStringLiteral("Why? ") + kWhy1001);
        t.press(kPrevQu, QStringLiteral("cmdMoveForward"));
        QVERIFY2(t.panelText(kPrevQu).isEmpty(), "another question closes the panel");
        // The same option must lose the added words once it belongs to a question that was right
        // first time.
        QCOMPARE(t.on<QWidget>(kPrevQu, option)->accessibleName(),
                 QStringLiteral("Answer %1").arg(QChar(u'a' + picked)));
        t.press(kPrevQu, QStringLiteral("cmdReturn"));

        // Questions 3 to 5 complete the exercise; after the fifth the way on is the results button
        // instead of the next one.
        for (int q = 3; q <= 5; ++q) {
            t.answer(false);
            t.press(kQuestion, q < 5 ? QStringLiteral("cmdNextQu") : QStringLiteral("cmdResults"));
        }
        // The one wrong question repeated right, so that the review opens.
        t.press(kResults, QStringLiteral("cmdRepeat"));
        t.answer(false);
        t.press(kQuestion, QStringLiteral("cmdResults"));
        t.press(kResults, QStringLiteral("cmdReview"));

        // The five questions fill slots 56 to 60, so question 1 is found at 60 - 5 + 1 = 56.
        QCOMPARE(t.s().Stack(60 - 5 + t.s().QstNmbr), int16(firstItem));
        // The question screen numbers its marks from 0, so picked is used as it is, without the
        // browser's + 1.
        QCOMPARE(marked(kQuestion, QStringLiteral("picFirstPick%1")), QList<int>{picked});
        QVERIFY(t.on<QWidget>(kQuestion, option)->accessibleName().endsWith(
            QStringLiteral(", your first answer, wrong")));
        t.press(kQuestion, QStringLiteral("cmdWhy"));
        QCOMPARE(t.panelText(kQuestion), QStringLiteral("Why? ") + kWhy1001);
        t.press(kQuestion, QStringLiteral("cmdNextQu"));
        QCOMPARE(marked(kQuestion, QStringLiteral("picFirstPick%1")), QList<int>{});
        // This question too is already answered, so moving on closes the panel but keeps the
        // button.
        QVERIFY(t.shown(kQuestion, QStringLiteral("cmdWhy")));
        QVERIFY(t.panelText(kQuestion).isEmpty());
    }

    void aKeptExamsReviewExplainsItsQuestions() {
        Why t;
        ExamRecord exam;
        exam.startedAt = exam.endedAt = t.app().historyNow();
        // One explained question and one without an explanation, in this order, so that a single
        // step goes from one to the other.
        for (int itemN : {1001, 1003}) {
            const QuestionRecord& q = *t.app().bank().question(itemN);
            ExamQuestionRecord r;
            // Taken before the record is added: size 0 gives position 1, then size 1 gives
            // position 2.
            r.position = static_cast<int>(exam.questions.size()) + 1;
            r.itemN = itemN;
            // The options stand in file order, which is why the bank's right option can serve as
            // the right position unchanged.
            r.optionOrder = QStringLiteral("1234");
            r.rightPos = q.RightOption;
            // Always another option than the right one: 2 gives 3, and 4 wraps round to 1.
            r.answer = q.RightOption % 4 + 1;
            r.stem = q.Stem;
            // The bank counts options from 1, the record's array from 0.
            for (int o = 1; o <= 4; ++o) r.options[static_cast<std::size_t>(o - 1)] = q.Options(o);
            r.layoutCode = 1;
            exam.questions.push_back(r);
        }
        exam.asked = 2;
        // The totals are filled in by hand and have to agree with the records: two questions, both
        // of section 1, none answered right.
        exam.sections[0] = {2, 0};
        const std::optional<qint64> id = t.app().recordExam(exam);
        QVERIFY(id.has_value());
        QVERIFY(ShowExamReview(t.app(), *id));
        const QString review = QString::fromLatin1(screen::ExamReview);

        // The exam is over, so the explanation is offered at once, with no response needed.
        QVERIFY(t.shown(review, QStringLiteral("cmdWhy")));
        QVERIFY(t.panelText(review).isEmpty());
        QTest::keyClick(t.screen(review), Qt::Key_W);
        QCOMPARE(t.panelText(review), QStringLiteral("Why? ") + kWhy1001);
        // The panel is still open when the review moves on, so this also checks that the move
        // closes it.
        QTest::keyClick(t.screen(review), Qt::Key_Right);
        QVERIFY2(!t.shown(review, QStringLiteral("cmdWhy")), "question 1003 is not explained");
        QVERIFY(t.panelText(review).isEmpty());
    }
};

QTEST_MAIN(ExplanationScreenTest)
#include "ExplanationScreenTest.moc"
