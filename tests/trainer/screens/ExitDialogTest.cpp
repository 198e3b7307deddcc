// The exit dialog: saving at exit, a new exercise, cancel, and its tips.
#include <QtTest>

#include "TrainerRig.h"
#include "frmExit3.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "state/ProgressFile.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

const QString kExit = QString::fromLatin1(screen::Exit);
const QString kSelection = QString::fromLatin1(screen::Selection);

// The rig started up with stored progress, the exit dialog opened from the
// given screen with the state's mode set.
frmExit3* OpenExit(TrainerRig& rig, int16 mode, int16 exitOrigin) {
    // The stored progress must be written before startUp() reads it. Mode and ExitOrigin are set
    // afterwards, so that loading cannot replace them, but before the dialog opens. The result is
    // nullptr if the dialog did not open or is of another class.
    rig.storeProgress(ProgressBytes(rig.storedState(21)));
    rig.startUp();
    rig.app.state().Mode = mode;
    rig.app.state().ExitOrigin = exitOrigin;
    return dynamic_cast<frmExit3*>(rig.app.screens().showModal(kExit));
}

// A real mouse click works whatever MouseOnly says. Screens closed by it may be deleted later
// through a posted event, which a test function that never returns to the event loop would not
// see, so those events are sent here. The dialog's pointer must not be used after a press that
// closes it.
void Press(ResponseButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class ExitDialogTest : public QObject {
    Q_OBJECT

private slots:
    // An unfinished or finished exercise is stored as its mode plus 10: 1 becomes 11, 5 becomes 15
    // and 0 becomes 10. The selection screen's 21 is kept, and viewing a question, 22, is stored
    // as 12.
    void exitStoresTheModeAndEnds_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stored");
        QTest::newRow("at the selection screen") << 21 << 21;
        QTest::newRow("first round") << 1 << 11;
        QTest::newRow("first round finished") << 2 << 12;
        QTest::newRow("after the settings") << 0 << 10;
        QTest::newRow("viewing a question") << 22 << 12;
        QTest::newRow("review") << 5 << 15;
    }
    void exitStoresTheModeAndEnds() {
        QFETCH(int, mode);
        QFETCH(int, stored);
        TrainerRig rig;
        frmExit3* exit = OpenExit(rig, static_cast<int16>(mode), 5);
        QVERIFY(exit != nullptr);
        QCOMPARE(exit->windowModality(), Qt::ApplicationModal);
        // The spy has to exist before the press, since it records only signals sent after it is
        // made.
        QSignalSpy finished(&rig.app, &TrainerApp::finished);
        Press(exit->cmdOK());

        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(rig.app.hasEnded());
        QCOMPARE(rig.app.state().Mode, int16(stored));
        const QByteArray file = rig.storedProgress();
        // The file holds one value to a line, each line ended by CR LF, with the mode on the
        // first.
        QCOMPARE(file.count("\r\n"), qsizetype(kProgressLines));
        QVERIFY(file.startsWith(QByteArray::number(stored) + "\r\n"));
        // Reading the text into a fresh state shows that the saved file can be loaded again, not
        // only that it has the right shape.
        TrainerState readBack;
        QVERIFY(
            !ReadProgressText(QString::fromUtf8(file), QStringLiteral("Hangover.rae"), readBack));
        QCOMPARE(readBack.Mode, int16(stored));
        QCOMPARE(readBack.CumAsked, rig.app.state().CumAsked);
        QVERIFY(rig.app.screens().loadedNames().isEmpty());
        QVERIFY(rig.messages.shown().isEmpty());
    }

    void failedSaveIsReportedAndTheProgramStays() {
        TrainerRig rig;
        frmExit3* exit = OpenExit(rig, 1, 3);
        // The progress file's place is taken by a folder, so it cannot be written.
        const QString path = rig.app.progressPath();
        // The removal is checked as well, which shows that a progress file stood at this path
        // before the folder takes its name.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/blocked")));
        Press(exit->cmdOK());

        QVERIFY(!rig.app.hasEnded());
        QCOMPARE(rig.messages.shown().size(), 1);
        QVERIFY(rig.messages.shown().first().contains(QStringLiteral("could not be saved")));
        // The mode is still 1 and not 11: a failed save leaves the exercise as it was, so the user
        // can go on or try again.
        QCOMPARE(rig.app.state().Mode, int16(1));
        QVERIFY(rig.app.screens().isVisible(kExit));
    }

    void startNewExerciseGoesToTheSelection() {
        TrainerRig rig;
        frmExit3* exit = OpenExit(rig, 1, 3);
        // Both values are set to something other than 0, so that the zeros checked below can only
        // come from the reset.
        rig.app.state().QstNmbr = 5;
        rig.app.state().Stack(70) = 1002;
        Press(exit->cmdStart2());

        QCOMPARE(rig.app.state().Mode, int16(21));
        QCOMPARE(rig.app.state().QstNmbr, int16(0));
        QCOMPARE(rig.app.state().Stack(70), int16(0));
        QVERIFY(rig.app.screens().loaded(kExit) == nullptr);
        QVERIFY(rig.app.screens().isVisible(kSelection));
        QVERIFY(!rig.app.hasEnded());
    }

    void cancelClosesOnlyTheDialog() {
        TrainerRig rig;
        frmExit3* exit = OpenExit(rig, 1, 3);
        // A value that a reset would clear, to tell cancelling apart from starting anew.
        rig.app.state().QstNmbr = 5;
        Press(exit->cmdCancel());

        QVERIFY(rig.app.screens().loaded(kExit) == nullptr);
        QCOMPARE(rig.app.state().Mode, int16(1));
        QCOMPARE(rig.app.state().QstNmbr, int16(5));
        QVERIFY(!rig.app.hasEnded());
    }

    void clicksAreIgnoredWhenMouseOnly() {
        TrainerRig rig;
        frmExit3* exit = OpenExit(rig, 21, 5);
        rig.app.state().MouseOnly = True;
        exit->cmdCancel()->click();
        QVERIFY(rig.app.screens().loaded(kExit) != nullptr);
        // The same click on the same button now closes the dialog, which shows that the flag alone
        // held it back.
        rig.app.state().MouseOnly = False;
        exit->cmdCancel()->click();
        // Press() is not used here because it sends mouse events, so the pending deletions have to
        // be carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(rig.app.screens().loaded(kExit) == nullptr);
    }

    void tipsFollowTheOrigin_data() {
        QTest::addColumn<int>("showDetails");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("cancelTip");
        QTest::addColumn<QString>("okTip");
        // The tip for OK is the same from every origin; only the one for Cancel depends on where
        // the dialog was opened.
        const QString ok =
            QStringLiteral("  Exit from this program and return to the desktop.      ");
        QTest::newRow("browser, previous")
            << -1 << 1 << "  Return to previous question.      " << ok;
        QTest::newRow("browser, earlier") << -1 << 2 << "  Return to earlier question.      " << ok;
        QTest::newRow("question screen") << -1 << 3 << "  Return to current question.      " << ok;
        QTest::newRow("results") << -1 << 4 << "  Return to Results.      " << ok;
        QTest::newRow("selection") << -1 << 5 << "  Return to selection screen.      " << ok;
        // An origin outside 1 to 5 gets a general wording instead of an empty tip.
        QTest::newRow("unknown origin") << -1 << 0 << "  Return to the program.      " << ok;
        // With details off both tips are empty, even though origin 4 has a text of its own.
        QTest::newRow("details off") << 0 << 4 << ""
                                     << "";
    }
    void tipsFollowTheOrigin() {
        QFETCH(int, showDetails);
        QFETCH(int, origin);
        QFETCH(QString, cancelTip);
        QFETCH(QString, okTip);
        TrainerRig rig;
        rig.storeProgress(ProgressBytes(rig.storedState(21)));
        rig.startUp();
        // OpenExit() does not fit here, because ShowDetails too must be set between the start-up
        // and the opening of the dialog.
        rig.app.state().ShowDetails = static_cast<int16>(showDetails);
        rig.app.state().ExitOrigin = static_cast<int16>(origin);
        auto* exit = dynamic_cast<frmExit3*>(rig.app.screens().showModal(kExit));
        QCOMPARE(exit->cmdCancel()->toolTip(), cancelTip);
        QCOMPARE(exit->cmdOK()->toolTip(), okTip);
        // Other tests find the dialog's buttons by object name, so these names must stay as they
        // are.
        QCOMPARE(exit->cmdOK()->objectName(), QStringLiteral("cmdOK"));
        QCOMPARE(exit->cmdStart2()->accessibleName(), QStringLiteral("Start a new exercise"));
    }
};

QTEST_MAIN(ExitDialogTest)
#include "ExitDialogTest.moc"
