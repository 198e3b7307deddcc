// Closing a trainer window from outside (the window manager's close button,
// Alt+F4, the desktop logging out) never throws the user's work away: each
// screen takes its own way out, and the progress file ends up as Exit
// writes it.
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

#include "TrainerRig.h"
#include "frmExit3.h"
#include "frmexam.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/TerminationSignal.h"
#include "platform/TrainerApp.h"

using namespace pelbry;

namespace {

const QString kExit = QString::fromLatin1(screen::Exit);
const QString kExam = QString::fromLatin1(screen::Exam);

// A trainer with the same scripted draws each time, taken to a screen the
// way a user goes there.
class Trainer {
public:
    Trainer() : rig_(std::vector<double>{0.0}) {
        rig_.startUp();
        app().state().MouseOnly = False;
    }

    TrainerApp& app() { return rig_.app; }
    test::TrainerRig& rig() { return rig_; }
    TrainerScreen* screen(const char* name) {
        return app().screens().loaded(QString::fromLatin1(name));
    }
    void press(const char* screenName, const char* button) {
        TrainerScreen* s = screen(screenName);
        QVERIFY2(s != nullptr, screenName);
        auto* b = s->findChild<ResponseButton*>(QString::fromLatin1(button));
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), button);
        b->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A five-question exercise of section 1, under way at its first question.
    void startExercise() {
        app().screens().show(QString::fromLatin1(screen::Selection));
        TrainerScreen* sel = screen(screen::Selection);
        sel->findChild<QCheckBox*>(QStringLiteral("chkSS1"))->click();
        sel->findChild<QRadioButton*>(QStringLiteral("opt1"))->click();
        press(screen::Selection, "cmdFirstQ");
    }
    void answerRight() {
        const int right = app().state().RightPos(60) - 1;
        press(screen::Question, qPrintable(QStringLiteral("cmdResponse%1").arg(right)));
    }
    // Where the test closes the window, and the screen whose Exit button
    // the twin run presses instead.
    void goTo(const QString& where) {
        startExercise();
        answerRight();
        if (where == QLatin1String("browser")) {
            // Back opens the browser once there is an earlier question.
            press(screen::Question, "cmdNextQu");
            answerRight();
            press(screen::Question, "cmdMoveBack");
        } else if (where == QLatin1String("study")) {
            press(screen::Question, "cmdStudy");
        } else if (where == QLatin1String("results")) {
            for (int q = 2; q <= 5; ++q) {
                press(screen::Question, "cmdNextQu");
                answerRight();
            }
            press(screen::Question, "cmdResults");
        }
    }
    frmExit3* exitDialog() { return app().screens().loadedAs<frmExit3>(kExit); }
    QByteArray stored() const { return rig_.storedProgress(); }

private:
    test::TrainerRig rig_;
};

// The screen a row closes, and the screen whose Exit button does the same.
const char* ScreenOf(const QString& where) {
    if (where == QLatin1String("selection")) return screen::Selection;
    if (where == QLatin1String("results")) return screen::Results;
    if (where == QLatin1String("browser")) return screen::PrevQu;
    if (where == QLatin1String("study")) return screen::Study;
    return screen::Question;
}

}  // namespace

class WindowCloseTest : public QObject {
    Q_OBJECT

private slots:
    void closingTakesTheScreensExit_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("exitFrom");  // whose Exit button the twin presses
        QTest::newRow("selection") << "selection"
                                   << "selection";
        QTest::newRow("question") << "question"
                                  << "question";
        QTest::newRow("browser") << "browser"
                                 << "browser";
        QTest::newRow("study") << "study"
                               << "question";
        QTest::newRow("results") << "results"
                                 << "results";
    }
    void closingTakesTheScreensExit() {
        QFETCH(QString, where);
        QFETCH(QString, exitFrom);

        Trainer byButton;
        if (where != QLatin1String("selection")) byButton.goTo(where);
        if (where == QLatin1String("study")) byButton.press(screen::Study, "cmdReturn");
        byButton.press(ScreenOf(exitFrom), "cmdExit");
        QVERIFY(byButton.exitDialog() != nullptr);
        byButton.press(screen::Exit, "cmdOK");
        QVERIFY(byButton.app().hasEnded());

        Trainer byWindow;
        if (where != QLatin1String("selection")) byWindow.goTo(where);
        TrainerScreen* closed = byWindow.screen(ScreenOf(where));
        QVERIFY(closed != nullptr && closed->isVisible());
        const QByteArray before = byWindow.stored();
        QVERIFY(!closed->close());  // refused: the exit dialog asks instead
        frmExit3* exit = byWindow.exitDialog();
        QVERIFY(exit != nullptr && exit->isVisible());
        QCOMPARE(byWindow.stored(), before);
        // The screen under the dialog is still there to return to.
        QVERIFY(byWindow.screen(screen::Selection) != nullptr);
        if (where != QLatin1String("study")) QVERIFY(closed->isVisible());
        byWindow.press(screen::Exit, "cmdOK");
        QVERIFY(byWindow.app().hasEnded());

        QVERIFY(!byWindow.stored().isEmpty());
        QCOMPARE(byWindow.stored(), byButton.stored());
    }

    // Closing the exit dialog is its Cancel: the question carries on.
    void closingTheExitDialogCancels() {
        Trainer t;
        t.goTo(QStringLiteral("question"));
        t.press(screen::Question, "cmdExit");
        frmExit3* exit = t.exitDialog();
        QVERIFY(exit != nullptr);
        exit->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.exitDialog() == nullptr);
        QVERIFY(!t.app().hasEnded());
        QVERIFY(t.screen(screen::Question)->isVisible());
        QCOMPARE(t.app().state().Mode, mode::FirstRound);
    }

    // The mock exam's window asks as Stop does, with the count of what is
    // still unanswered; No keeps the exam going, Yes marks it, and once
    // marked closing is the panel's OK.
    void closingTheMockExamAsksFirst() {
        Trainer t;
        t.app().screens().show(QString::fromLatin1(screen::Selection));
        t.rig().messages.answer(true);  // ready to start
        t.press(screen::Selection, "cmdexam");
        auto* exam = t.app().screens().loadedAs<frmexam>(kExam);
        QVERIFY(exam != nullptr);
        const qsizetype asked = t.rig().messages.shown().size();

        QWidget* window = exam;
        QVERIFY(!window->close());  // the script answers No
        QCOMPARE(t.rig().messages.shown().size(), asked + 1);
        // The fixture bank is short of questions: the exam has what it has,
        // none of them answered yet.
        const QString asks = t.rig().messages.shown().last();
        QVERIFY2(asks.startsWith(QStringLiteral("You have not answered all Questions: Are you "
                                                "sure you want to Stop\r\n\r\n")),
                 qPrintable(asks));
        QVERIFY2(asks.endsWith(QStringLiteral(" questions are not answered yet.")),
                 qPrintable(asks));
        QVERIFY(!exam->marked());
        QVERIFY(exam->isVisible());

        t.rig().messages.answer(true);
        window->close();
        QVERIFY(exam->marked());
        QVERIFY(exam->isVisible());

        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.app().screens().loaded(kExam) == nullptr);
    }

    // The desktop ending the program stores the progress as Exit does,
    // without asking, through the termination signal's watcher.
    void terminationSavesAsExitDoes() {
        Trainer byButton;
        byButton.goTo(QStringLiteral("question"));
        byButton.press(screen::Question, "cmdExit");
        byButton.press(screen::Exit, "cmdOK");

        Trainer bySignal;
        bySignal.goTo(QStringLiteral("question"));
        TerminationSignal termination;
        QVERIFY(termination.watching());
        QObject::connect(&termination, &TerminationSignal::received, &bySignal.app(),
                         &TrainerApp::SaveProgressAndEnd);
        QSignalSpy finished(&bySignal.app(), &TrainerApp::finished);
        std::raise(SIGTERM);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(bySignal.rig().messages.shown().isEmpty());
        QVERIFY(!bySignal.stored().isEmpty());
        QCOMPARE(bySignal.stored(), byButton.stored());
    }

    // Before start-up has read the progress there is nothing to store, and
    // nothing stored is overwritten.
    void terminationBeforeStartUpWritesNothing() {
        test::TrainerRig rig;
        rig.storeProgress("0\r\n");
        rig.app.SaveProgressAndEnd();
        QVERIFY(rig.app.hasEnded());
        QCOMPARE(rig.storedProgress(), QByteArray("0\r\n"));
    }
};

QTEST_MAIN(WindowCloseTest)
#include "WindowCloseTest.moc"
