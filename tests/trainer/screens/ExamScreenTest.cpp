// The mock examination driven as a candidate drives it: opened from the
// selection screen, answered by mouse, keys and the question list, stopped
// or timed out, marked, and closed. The rules of building and marking belong
// to the core's own tests; these check the screen's wiring of them.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <set>

#include "TrainerRig.h"
#include "frmexam.h"
#include "platform/Colour.h"
#include "platform/ScreenNames.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"
#include "text/Colours.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// Whether a list item's image has anything to see: an answered question's
// image is cleared but keeps its room.
bool ShowsImage(const QIcon& icon) {
    // An icon without an image gives an empty QImage with no rows, so the loops are skipped and
    // the result is false.
    const QImage image = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

const QString kExam = QString::fromLatin1(screen::Exam);
const QString kSelection = QString::fromLatin1(screen::Selection);
constexpr int kPerSection = 20;

// Draws spread evenly, so that drawing a section's quota from 20 questions
// always meets every question within one round of the script.
std::vector<double> EvenDraws() {
    std::vector<double> draws;
    // The values run 0.025, 0.075 and so on to 0.975. Scaled to 20 questions they fall at 0.5, 1.5
    // ... 19.5, the middle of each slot, so rounding cannot tip a draw into the next one.
    for (int i = 0; i < kPerSection; ++i) draws.push_back((i + 0.5) / kPerSection);
    return draws;
}

// A bank of 20 plain four-option questions in each of sections 1 to 8,
// enough for every section's quota.
QuestionBank GeneratedBank() {
    std::vector<QuestionRecord> questions;
    for (int section = 1; section <= 8; ++section) {
        for (int n = 1; n <= kPerSection; ++n) {
            QuestionRecord q;
            q.ItemN = static_cast<int16>(section * 1000 + n);
            // The right option cycles with n: questions 1, 2, 3, 4 have 2, 3, 4, 1. The largest
            // item number is 8020, which fits in 16 bits.
            q.RightOption = static_cast<int16>(1 + n % 4);
            // Each question is a group of its own, so no two of them are tied together.
            q.GroupKey = q.ItemN;
            q.Stem = QStringLiteral("Which is right for question %1?").arg(q.ItemN);
            for (int o = 1; o <= 4; ++o)
                q.Options(o) = QStringLiteral("Option %1 of %2").arg(o).arg(q.ItemN);
            questions.push_back(q);
        }
    }
    return QuestionBank::fromRecords(questions, {});
}

enum class Bank { Fixture, Generated };

// The trainer at the selection screen with the examination opened from it:
// over the small fixture bank (three questions a section, short of every
// quota) or a generated bank that meets the quotas.
class ExamRun {
public:
    // The order matters: the form file is put in place before startUp, the bank is replaced after
    // it, and the reply to the start message is queued before the click that raises it. A QVERIFY
    // that fails in here leaves only the constructor, and the test body still runs.
    explicit ExamRun(Bank bank = Bank::Generated, bool developerForm = false) : rig_(EvenDraws()) {
        if (developerForm) {
            // The file stays empty; its presence beside the program is all the tests rely on.
            QFile form(QDir(rig_.programDir.path()).filePath(QStringLiteral("frmexam.frm")));
            QVERIFY(form.open(QIODevice::WriteOnly));
        }
        rig_.startUp();
        state().MouseOnly = False;
        if (bank == Bank::Generated) {
            rig_.app.setBank(GeneratedBank());
            // Fills the state's counts again from the new bank, so that the two agree when the
            // examination is built.
            rig_.app.bank().fillCounts(state());
        }
        rig_.messages.answer(true);  // ready to start
        selection()->findChild<QPushButton*>(QStringLiteral("cmdexam"))->click();
    }

    TrainerApp& app() { return rig_.app; }
    TrainerState& state() { return rig_.app.state(); }
    ScriptedMessageBoxes& messages() { return rig_.messages; }
    ScriptedRandom& random() { return rig_.random; }
    TrainerScreen* selection() { return app().screens().loaded(kSelection); }
    // Looked up afresh on each call and null once the screen has closed, so the helpers that go
    // through exam() must not be used after cmdok.
    frmexam* exam() { return app().screens().loadedAs<frmexam>(kExam); }

    template <typename W = QWidget>
    W* control(const char* name) {
        // Null when no child has this name or when it is of another type than W.
        return exam()->findChild<W*>(QString::fromLatin1(name));
    }
    QRadioButton* answerButton(int i) {
        return control<QRadioButton>(qPrintable(QStringLiteral("optanswer%1").arg(i)));
    }
    QComboBox* list() { return control<QComboBox>("lstqns"); }
    // Positions count from 1, while the rows of the list count from 0.
    const ExamQn& at(int position) { return *exam()->exam().Item(position); }
    const ExamQn& here() { return at(exam()->position()); }

    void press(const char* button) {
        // QPushButton::click() does nothing on a disabled button, so without this check a press
        // that had no effect would go unnoticed.
        auto* b = control<QPushButton>(button);
        QVERIFY2(b != nullptr && b->isEnabled(), button);
        b->click();
    }
    void key(int key, QWidget* to = nullptr) { QTest::keyClick(to ? to : exam(), Qt::Key(key)); }
    // QComboBox emits activated only when the user picks a row, not when code sets the index, so
    // the signal is sent by hand. Position 57 is row 56.
    void goTo(int position) { emit list()->activated(position - 1); }
    // Answers the current question: right or wrong, by its key.
    void answer(bool right) {
        // Works on the question now on screen, so call goTo first to answer another one.
        const int correct = here().correctanswer;
        // Key codes for letters are consecutive. With 2 correct, right presses B and wrong presses
        // C; with 4 correct, 4 % 4 + 1 = 1 and wrong presses A.
        key(Qt::Key_A + (right ? correct : correct % 4 + 1) - 1);
    }
    // Answers every question in list order, right where right(qn) says.
    template <typename Rule>
    void answerAll(Rule right) {
        for (int p = 1; p <= exam()->exam().Count(); ++p) {
            goTo(p);
            answer(right(here()));
        }
    }
    bool resultsShown() { return control("fraresults")->isVisible(); }
    QString label(const char* name) { return control<QLabel>(name)->text(); }

private:
    TrainerRig rig_;
};

// One way of answering the examination and the marks the panel then shows.
struct MarkingCase {
    const char* name;
    std::set<int> rightSections;  // sections answered right throughout; the rest wrong
    bool answerAll;               // false: nothing answered, stopped at once
    // Section percentages are shown without a sign, the total with one.
    const char* section1Percent;
    const char* section2Percent;
    const char* total;
    const char* totalPercent;
};

// The totals follow from the quotas: section 1 has 18 of the 80 questions, 22.5 %, shown as 23%;
// sections 1 and 2 have 18 + 7 = 25, 31.25 %, shown as 31%. A mark of zero leaves the number out,
// so a section shows nothing and the total only its sign.
const MarkingCase kMarkingCases[] = {
    {"section 1 right, others wrong", {1}, true, "100", "", "18", "23%"},
    {"sections 1 and 2 right", {1, 2}, true, "100", "100", "25", "31%"},
    {"all wrong", {}, true, "", "", "0", "%"},
    {"none opened", {}, false, "", "", "0", "%"},
};

}  // namespace

// Each test builds its own ExamRun, so no state passes from one to the next and they can run in
// any order. The class is declared in a .cpp file, which is why the moc output is included at the
// end.
class ExamScreenTest : public QObject {
    Q_OBJECT

private slots:
    void builtWithTheQuotasAndNoQuestionTwice() {
        ExamRun t;
        QCOMPARE(t.messages().shown().size(), 1);  // only "ready to start": no shortfall
        QVERIFY(t.exam()->isVisible());
        QCOMPARE(t.exam()->exam().Count(), 80);
        QCOMPARE(t.list()->count(), 80);
        std::map<int, int> perSection;
        std::set<int> items;
        for (const auto& entry : t.exam()->exam()) {
            ++perSection[entry->qsection];
            items.insert(entry->itemN());
        }
        // The set drops repeats, so 80 entries mean that no question was drawn twice.
        QCOMPARE(items.size(), std::size_t(80));
        // The quotas add up to 80, and the largest, 18, is within the 20 questions the generated
        // bank has for each section.
        const std::map<int, int> quotas = {{1, 18}, {2, 7},  {3, 6}, {4, 8},
                                           {5, 14}, {6, 14}, {7, 7}, {8, 6}};
        QCOMPARE(perSection, quotas);
        // A question not yet opened is listed by its number alone; its text joins the entry once
        // it has been shown, as for Q1.
        QCOMPARE(t.list()->itemData(1).toString(), QStringLiteral("Q2"));
        QCOMPARE(t.list()->itemText(1), QStringLiteral("Q2"));
        QCOMPARE(t.list()->itemText(0), QStringLiteral("Q1 ") + t.at(1).question);
        QVERIFY(ShowsImage(t.list()->itemIcon(79)));
        QCOMPARE(t.label("lblqn"), QStringLiteral("Q1"));
        QCOMPARE(t.label("lbltime"), QStringLiteral("Time Remaining : 2h 15m 0s"));
        QVERIFY(!t.control("cmdback")->isEnabled());
        QVERIFY(!t.control("lblid")->isVisible());  // no developer's form file beside the program
    }

    void shortBankSetsEverythingAfterTheNote() {
        ExamRun t(Bank::Fixture);
        // The first message is the one about being ready to start, the second the note on the
        // shortfall.
        QCOMPARE(t.messages().shown().size(), 2);
        QVERIFY(t.messages().shown().at(1).contains(
            QStringLiteral("Section 1 holds only 3 of its 18 questions; all of them are set.")));
        // Three questions in each of eight sections make 24.
        QCOMPARE(t.exam()->exam().Count(), 24);
        QCOMPARE(t.list()->count(), 24);
    }

    void developerAidShowsBesideAFormFile() {
        ExamRun t(Bank::Generated, true);
        QVERIFY(t.control("lblid")->isVisible());
        const ExamQn& qn = t.here();
        // The label ends in the letter of the right answer: correctanswer 3 gives 'A' + 3 - 1,
        // which is C.
        QCOMPARE(t.label("lblid"), QStringLiteral("S%1Q%2").arg(qn.qsection).arg(qn.qnumber) +
                                       QChar(u'A' + qn.correctanswer - 1));
    }

    void answeredByTheButtonsAndTheOptionAreas() {
        ExamRun t;
        t.answerButton(2)->click();
        QCOMPARE(t.here().answergiven, 2);
        QCOMPARE(t.answerButton(2)->palette().color(QPalette::Window),
                 ToQColor(colours::ChosenAnswer));
        QCOMPARE(t.answerButton(1)->palette().color(QPalette::Window),
                 ToQColor(colours::ScreenGrey));
        QVERIFY(!ShowsImage(t.list()->itemIcon(0)));
        // Clicking an option's text area counts as choosing it, and the new choice replaces the
        // earlier one.
        QTest::mouseClick(t.control("picOpC"), Qt::LeftButton);
        QCOMPARE(t.here().answergiven, 3);
        QVERIFY(t.answerButton(3)->isChecked());
    }

    void answeredByKeysBeforeTheControls() {
        ExamRun t;
        t.key(Qt::Key_B);
        QCOMPARE(t.here().answergiven, 2);
        // The list has the focus, yet the letter answers and does not search it.
        t.key(Qt::Key_D, t.list());
        QCOMPARE(t.here().answergiven, 4);
        QCOMPARE(t.list()->currentIndex(), 0);
        QTest::keyClick(t.exam(), 'a');
        QCOMPARE(t.here().answergiven, 1);
        // A letter that belongs to no option leaves the answer as it was.
        t.key(Qt::Key_X);
        QCOMPARE(t.here().answergiven, 1);
        // Return goes to the Stop button, yet the screen takes it first and moves to the next
        // question instead of stopping.
        t.key(Qt::Key_Return, t.control("cmdstop"));
        QCOMPARE(t.exam()->position(), 2);
        QCOMPARE(t.label("lblqn"), QStringLiteral("Q2"));
        // Button 0 is not one of the four options; it holds the check while the question has no
        // answer.
        QVERIFY(t.answerButton(0)->isChecked());  // nothing chosen yet
        QVERIFY(ShowsImage(t.list()->itemIcon(1)));
    }

    void movedAboutByButtonsAndList() {
        ExamRun t;
        t.press("cmdforward");
        t.press("cmdforward");
        QCOMPARE(t.exam()->position(), 3);
        t.press("cmdback");
        QCOMPARE(t.exam()->position(), 2);
        t.goTo(57);
        QCOMPARE(t.exam()->position(), 57);
        QCOMPARE(t.list()->currentIndex(), 56);
        QCOMPARE(t.label("lblqn"), QStringLiteral("Q57"));
    }

    void returningShowsTheQuestionAsLeft() {
        ExamRun t;
        t.key(Qt::Key_C);
        // A copy, not a reference: the question is compared with it after the screen has moved
        // away and back.
        const ExamQn first = t.here();
        QVERIFY(first.shown());
        t.goTo(40);
        // Counted after question 40 has opened, since showing a question for the first time may
        // use draws; only the return to question 1 is measured.
        const std::size_t drawsBefore = t.random().used();
        t.goTo(1);
        QCOMPARE(t.random().used(), drawsBefore);  // no new shuffle, no new names
        QCOMPARE(t.here(), first);
        QVERIFY(t.answerButton(3)->isChecked());
        QCOMPARE(t.answerButton(3)->palette().color(QPalette::Window),
                 ToQColor(colours::ChosenAnswer));
        QCOMPARE(t.list()->itemText(0), QStringLiteral("Q1 ") + first.question);
    }

    void enterOnTheLastQuestionRedrawsIt() {
        ExamRun t;
        t.goTo(80);
        auto* stem = t.control<TextSurfaceWidget>("picStemAlone");
        // Emptied by hand so that the redraw can be seen: without it, the text from the first
        // drawing would satisfy the check below.
        stem->surface().clear();
        t.key(Qt::Key_Enter);
        QCOMPARE(t.exam()->position(), 80);
        QVERIFY(!stem->surface().empty());
        QVERIFY(!t.control("cmdforward")->isEnabled());
    }

    void stoppingWithAnUnansweredQuestionAsksFirst() {
        ExamRun t;
        for (int p = 1; p <= 80; ++p) {
            t.goTo(p);
            // Question 12 is the only one left open, which gives the total of 79 further down.
            if (p != 12) t.answer(true);
        }
        const int asked = int(t.messages().shown().size());
        t.press("cmdstop");  // the script answers No
        QCOMPARE(t.messages().shown().size(), asked + 1);
        QCOMPARE(
            t.messages().shown().last(),
            QStringLiteral("You have not answered all Questions: Are you sure you want to Stop"));
        // The loop ended on question 80, so being at 12 shows that a refused stop takes the
        // candidate to the unanswered question.
        QCOMPARE(t.exam()->position(), 12);
        QVERIFY(!t.exam()->marked());
        t.messages().answer(true);
        t.press("cmdstop");
        QVERIFY(t.exam()->marked());
        QVERIFY(t.resultsShown());
        QVERIFY(!t.control("Frame1")->isVisible());
        QVERIFY(!t.control("picOpA")->isVisible());
        QCOMPARE(t.label("lbltotal"), QStringLiteral("79"));
    }

    void stoppingWithAllAnsweredMarksAtOnce() {
        ExamRun t;
        t.answerAll([](const ExamQn&) { return true; });
        const int asked = int(t.messages().shown().size());
        t.press("cmdstop");
        QCOMPARE(t.messages().shown().size(), asked);
        QVERIFY(t.resultsShown());
        QCOMPARE(t.label("lbltotalpercent"), QStringLiteral("100%"));
        // The labels number their rows from 0 and SylSecName its sections from 1, so lblnumqns4
        // below belongs to section 5 with its 14 questions.
        QCOMPARE(t.label("lblsectionname0"), t.state().SylSecName(1));
        QCOMPARE(t.label("lblnumqns4"), QStringLiteral("14"));
    }

    // Qt Test calls this before markedBySection, then runs that once for each row. The rows carry
    // an index, because a column of MarkingCase would need the struct registered as a metatype.
    void markedBySection_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kMarkingCases)); ++i)
            QTest::newRow(kMarkingCases[i].name) << i;
    }
    void markedBySection() {
        QFETCH(int, index);
        const MarkingCase& c = kMarkingCases[index];
        ExamRun t;
        if (c.answerAll)
            t.answerAll([&c](const ExamQn& qn) { return c.rightSections.count(qn.qsection) != 0; });
        // Used only where questions are unanswered; a complete examination is marked without a
        // message, and the reply stays in the queue.
        t.messages().answer(true);  // stop even with questions unanswered
        t.press("cmdstop");
        QVERIFY(t.resultsShown());
        QCOMPARE(t.label("lblnumqns0"), QStringLiteral("18"));
        QCOMPARE(t.label("lblpercent0"), QString::fromLatin1(c.section1Percent));
        QCOMPARE(t.label("lblpercent1"), QString::fromLatin1(c.section2Percent));
        QCOMPARE(t.label("lbltotal"), QString::fromLatin1(c.total));
        QCOMPARE(t.label("lbltotalpercent"), QString::fromLatin1(c.totalPercent));
    }

    void timeOutMarksWithoutAsking() {
        ExamRun t;
        // The ticks are called directly, so the test does not wait for the clock. 2h 15m is 8100
        // seconds: one tick here and 8099 in the loop below.
        t.exam()->tick();
        QCOMPARE(t.label("lbltime"), QStringLiteral("Time Remaining : 2h 14m 59s"));
        const int asked = int(t.messages().shown().size());
        for (int i = 1; i < 8100; ++i) t.exam()->tick();
        QCOMPARE(t.label("lbltime"), QStringLiteral("Time Remaining : 0h 0m 0s"));
        QCOMPARE(t.messages().shown().size(), asked);
        QVERIFY(t.exam()->marked());
        QVERIFY(t.resultsShown());
        // Fetched as a plain QObject, since a timer is not a widget, and read through its
        // property.
        QVERIFY(!t.control<QObject>("Timer1")->property("active").toBool());
    }

    // A screen reader hears each letter with its option, and in the review
    // what the colours tell: the answer given, right or wrong, and the right one.
    void answerButtonsReadTheirOptionsAndVerdicts() {
        ExamRun t;
        QCoreApplication::processEvents();  // the drawn text is told once drawn
        // Builds the expected name from what the option's surface says at the moment of the call;
        // simplified() turns line breaks and runs of spaces into single spaces.
        auto spoken = [&t](int i) {
            const QString letter = QChar(u'A' + i - 1);
            return QStringLiteral("Answer %1: %2")
                .arg(letter, t.control<TextSurfaceWidget>(qPrintable(QStringLiteral("picOp") + letter))
                                 ->spokenText()
                                 .simplified());
        };
        for (int i = 1; i <= 4; ++i) {
            // Guards the next comparison, which would also pass if both sides had lost the
            // option's text.
            QVERIFY(spoken(i).size() > QStringLiteral("Answer A: ").size());
            QCOMPARE(t.answerButton(i)->accessibleName(), spoken(i));
        }
        const int correct = t.here().correctanswer;
        // The same formula as in answer(false), so this is the button that gets pressed. With 4
        // correct, button 1 should end in "your answer, wrong", button 4 in "the right answer",
        // and 2 and 3 stay as they were.
        const int wrong = correct % 4 + 1;
        t.answer(false);
        t.messages().answer(true);
        t.press("cmdstop");
        t.press("cmdreview");
        QCoreApplication::processEvents();
        for (int i = 1; i <= 4; ++i) {
            const QString verdict = i == wrong     ? QStringLiteral(", your answer, wrong")
                                    : i == correct ? QStringLiteral(", the right answer")
                                                   : QString();
            QCOMPARE(t.answerButton(i)->accessibleName(), spoken(i) + verdict);
        }
    }

    void okClosesAndTheSelectionCarriesOn() {
        ExamRun t;
        // Taken with the examination already open, so the comparison covers answering, marking and
        // closing but not the opening.
        const TrainerState before = t.state();
        t.key(Qt::Key_A);
        t.messages().answer(true);
        t.press("cmdstop");
        t.press("cmdok");
        // Closing unloads the screen rather than hiding it, so the lookup finds nothing.
        QVERIFY(t.exam() == nullptr);
        QVERIFY(t.app().screens().isVisible(kSelection));
        QCOMPARE(t.state().Mode, before.Mode);
        QCOMPARE(t.state().CumAsked, before.CumAsked);
        QCOMPARE(t.state().QstNmbr, before.QstNmbr);
    }
};

QTEST_MAIN(ExamScreenTest)
#include "ExamScreenTest.moc"
