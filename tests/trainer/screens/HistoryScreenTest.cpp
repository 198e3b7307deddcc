// The answer history seen from the screens: an exercise and a mock exam
// played on the fixture bank and then found on the progress screen's model
// and in the exam review; a history that cannot be written or read told once
// while the exercise goes on; Reset asking separately about the history.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "TrainerRig.h"
#include "frmExamReview.h"
#include "frmProgress.h"
#include "frmQu.h"
#include "frmexam.h"
#include "history/HistoryStore.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"

using namespace pelbry;

namespace {

const QString kSelection = QString::fromLatin1(screen::Selection);
const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kExam = QString::fromLatin1(screen::Exam);
const QString kProgress = QString::fromLatin1(screen::Progress);
const QString kExamReview = QString::fromLatin1(screen::ExamReview);

// The trainer over the fixture bank; every draw 0, so shuffles keep the file
// order and each section's first question comes first.
class Trainer {
public:
    Trainer() : rig_({0.0}) {}

    void startUp() {
        rig_.startUp();
        s().MouseOnly = False;
    }
    TrainerApp& app() { return rig_.app; }
    TrainerState& s() { return rig_.app.state(); }
    test::TrainerRig& rig() { return rig_; }

    template <typename W = QPushButton>
    W* on(const QString& screen, const QString& name) {
        return rig_.control<W>(screen, name);
    }
    void click(const QString& screen, const char* name) {
        auto* b = on<QPushButton>(screen, QString::fromLatin1(name));
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
        b->click();
    }

    // An exercise of five questions in sections 1 and 2; the questions named
    // in wrongAt take one wrong try first.
    void playExercise(std::initializer_list<int> wrongAt) {
        app().screens().show(kSelection);
        for (int i : {1, 2}) on<QCheckBox>(kSelection, QStringLiteral("chkSS%1").arg(i))->click();
        on<QRadioButton>(kSelection, QStringLiteral("opt1"))->click();
        click(kSelection, "cmdFirstQ");
        for (int q = 1; q <= 5; ++q) {
            const int right = s().RightPos(60) - 1;
            if (std::find(wrongAt.begin(), wrongAt.end(), q) != wrongAt.end())
                response(right == 0 ? 1 : 0)->click();
            response(right)->click();
            if (q < 5) click(kQuestion, "cmdNextQu");
        }
    }
    QPushButton* response(int i) {
        return on<QPushButton>(kQuestion, QStringLiteral("cmdResponse%1").arg(i));
    }

    frmexam* exam() { return app().screens().loadedAs<frmexam>(kExam); }
    // A mock exam on the fixture bank (short of every quota: a note first):
    // the first three questions answered, right, wrong, right; then stopped.
    void playShortExam() {
        app().screens().show(kSelection);
        rig_.messages.answer(true);  // ready to start
        click(kSelection, "cmdexam");
        QVERIFY(exam() != nullptr);
        for (int p = 1; p <= 3; ++p) {
            const int correct = exam()->exam().Item(p)->correctanswer;
            const int given = p == 2 ? correct % 4 + 1 : correct;
            QTest::keyClick(exam(), Qt::Key(Qt::Key_A + given - 1));
            QTest::keyClick(exam(), Qt::Key_Return);
        }
        rig_.messages.answer(true);  // stop with questions unanswered
        click(kExam, "cmdstop");
        QVERIFY(exam()->marked());
    }

    frmProgress* openProgress() {
        app().screens().show(kSelection);
        click(kSelection, "cmdProgress");
        return app().screens().loadedAs<frmProgress>(kProgress);
    }

private:
    test::TrainerRig rig_;
};

// The marks a review shows for the question on screen.
struct ReviewMarks {
    bool ticked;
    bool flagged;
    int answer;
};
ReviewMarks MarksOn(frmexam* review) {
    auto* tick = review->findChild<QWidget*>(QStringLiteral("picTick"));
    auto* flag = review->findChild<QWidget*>(QStringLiteral("lblflag"));
    int answer = 0;
    for (int i = 1; i <= 4; ++i) {
        auto* b = review->findChild<QRadioButton*>(QStringLiteral("optanswer%1").arg(i));
        if (b->isChecked()) answer = i;
        // A review changes nothing: no answer takes a click.
        if (!b->testAttribute(Qt::WA_TransparentForMouseEvents)) answer = -1;
    }
    return {tick->isVisible(), flag->isVisible(), answer};
}

}  // namespace

class HistoryScreenTest : public QObject {
    Q_OBJECT

private slots:
    void exerciseAndExamAreFoundOnTheProgressScreenAndInTheReview() {
        Trainer t;
        t.startUp();
        t.playExercise({2});
        t.playShortExam();

        // The marked panel: the result against the target, and the review.
        frmexam* exam = t.exam();
        const QString target =
            exam->findChild<QLabel*>(QStringLiteral("lbltarget"))->text();
        QCOMPARE(target, QStringLiteral("16 more right answers needed"));  // 2 of 24, 18 needed
        t.click(kExam, "cmdreview");
        QVERIFY(exam->reviewing());
        QCOMPARE(exam->position(), 1);
        const ReviewMarks first = MarksOn(exam);
        QVERIFY(first.ticked);
        QVERIFY(!first.flagged);
        QCOMPARE(first.answer, exam->exam().Item(1)->correctanswer);
        QTest::keyClick(exam, Qt::Key_Right);
        QCOMPARE(exam->position(), 2);
        QCOMPARE(MarksOn(exam).answer, exam->exam().Item(2)->answergiven);
        QTest::keyClick(exam, Qt::Key_Right);
        QTest::keyClick(exam, Qt::Key_Right);
        QCOMPARE(exam->position(), 4);
        QVERIFY(MarksOn(exam).flagged);  // never answered
        QVERIFY(MarksOn(exam).ticked);   // its right answer still shown
        QVERIFY(exam->findChild<QComboBox*>(QStringLiteral("lstqns"))
                    ->itemText(1)
                    .startsWith(QStringLiteral("Q2 [wrong] ")));
        QTest::keyClick(exam, Qt::Key_Escape);
        QVERIFY(!exam->reviewing());
        t.click(kExam, "cmdok");

        frmProgress* progress = t.openProgress();
        QVERIFY(progress != nullptr);
        const ProgressModel& model = progress->model();
        // Five questions, one of them at the second try.
        QCOMPARE(model.responses, 6);
        int asked = 0, rightFirst = 0;
        for (const SectionTrend& trend : model.trends)
            for (const WeekPoint& w : trend.weeks) {
                asked += w.asked;
                rightFirst += w.rightFirst;
            }
        QCOMPARE(asked, 5);
        QCOMPARE(rightFirst, 4);
        QCOMPARE(model.trends.size(), std::size_t(2));  // the two ticked sections
        QCOMPARE(model.exams.size(), std::size_t(1));
        QCOMPARE(model.exams[0].correct, 2);
        QCOMPARE(model.exams[0].asked, 24);

        const std::vector<ResponseRecord> kept = t.app().history().responses();
        QCOMPARE(kept.size(), std::size_t(6));
        QCOMPARE(kept[1].tryNumber, 1);
        QVERIFY(!kept[1].right);
        QCOMPARE(kept[2].tryNumber, 2);
        QVERIFY(kept[2].right && !kept[2].rightFirstTime);
        for (const ResponseRecord& r : kept) {
            QCOMPARE(r.exercise, kept[0].exercise);
            QCOMPARE(r.pass, 1);
        }

        // The kept exam reviewed from the progress screen, as it was answered.
        QCOMPARE(progress->examList()->count(), 1);
        t.click(kProgress, "cmdReview");
        auto* review = t.app().screens().loadedAs<frmExamReview>(kExamReview);
        QVERIFY(review != nullptr && review->isVisible());
        QVERIFY(review->reviewing());
        QCOMPARE(review->exam().Count(), 24);
        for (int p = 1; p <= 24; ++p) {
            QCOMPARE(review->exam().Item(p)->itemN(), exam->exam().Item(p)->itemN());
            QCOMPARE(review->exam().Item(p)->answergiven, exam->exam().Item(p)->answergiven);
            QCOMPARE(review->exam().Item(p)->question, exam->exam().Item(p)->question);
        }
        QTest::keyClick(review, Qt::Key_Right);
        QCOMPARE(MarksOn(review).answer, review->exam().Item(2)->answergiven);
        t.click(kExamReview, "cmdclosereview");
        QVERIFY(t.app().screens().loaded(kExamReview) == nullptr);
    }

    void aHistoryThatCannotBeWrittenIsToldOnceAndTheExerciseGoesOn() {
        Trainer t;
        // A folder where the history file should be: nothing can be kept.
        QVERIFY(QDir().mkpath(t.app().historyPath()));
        t.startUp();
        t.playExercise({1, 3});
        QVERIFY(t.on<QPushButton>(kQuestion, QStringLiteral("cmdResults"))->isVisible());
        const QStringList told =
            t.rig().messages.shown().filter(QStringLiteral("cannot be kept"));
        QCOMPARE(told.size(), 1);
        QCOMPARE(t.s().RightFirstCount, int16(3));
    }

    void aDamagedHistoryIsKeptAsBadAndANewOneStarted() {
        Trainer t;
        {
            QFile damaged(t.app().historyPath());
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray("this is no database\n").repeated(50));
        }
        t.startUp();
        t.playExercise({});
        QCOMPARE(t.rig().messages.shown().filter(QStringLiteral("could not be read")).size(), 1);
        QVERIFY(QFile::exists(t.app().historyPath() + QStringLiteral(".bad")));
        QCOMPARE(t.app().history().responses().size(), std::size_t(5));
    }

    void resetAsksSeparatelyWhetherToClearTheHistory() {
        for (const bool clear : {false, true}) {
            Trainer t;
            t.startUp();
            t.playExercise({});
            t.app().EnterSelection();
            t.click(kSelection, "cmdSettings");
            t.rig().messages.answer(true);  // yes, reset
            t.rig().messages.answer(clear);
            auto* reset = t.on<QCheckBox>(QString::fromLatin1(screen::Settings),
                                          QStringLiteral("chkReset"));
            QVERIFY(reset != nullptr);
            reset->click();
            QVERIFY(t.rig().messages.shown().last().contains(QStringLiteral("history")));
            QCOMPARE(t.app().history().responses().empty(), clear);
        }
    }
};

QTEST_MAIN(HistoryScreenTest)
#include "HistoryScreenTest.moc"
