// Start-up on the title screen: first run against stored progress, the
// hand-over, and the files that stop it.
#include <QFile>
#include <QtTest>

#include "TrainerRig.h"
#include "frmHello2.h"
#include "platform/ScreenNames.h"
#include "state/ProgressFile.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

const QString kHello = QString::fromLatin1(screen::Hello);
const QString kSelection = QString::fromLatin1(screen::Selection);
const QString kResults = QString::fromLatin1(screen::Results);

frmHello2* Title(TrainerRig& rig) {
    return rig.app.screens().loadedAs<frmHello2>(kHello);
}

}  // namespace

// Each test builds its own TrainerRig, so no progress file, state or scripted draw carries over to
// the next test or data row. A test that needs a user's file stores it before startUp(), and the
// checks then read the app's live state.
class StartUpScreenTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunDrawsStartingValues() {
        // Draws in start-up order: the rotation, then the eleven cursors.
        TrainerRig rig({0.25, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9999});
        // A file holding only mode 0 counts as a first run, so starting values are expected rather
        // than stored ones.
        rig.storeProgress("0\r\n");
        TrainerState& s = rig.app.state();
        s.ColourLevel = 5;  // whatever was in memory
        rig.startUp();

        QVERIFY(Title(rig) != nullptr);
        QVERIFY(Title(rig)->startedUp());
        QCOMPARE(Title(rig)->titleColour(), 0x008080);
        // All twelve scripted values must be used, each in its place: the first, 0.25, gives
        // PosiInSSS 10, the third, 0.5, gives CursorF 26, and the twelfth, 0.9999, gives CursorL
        // 95.
        QCOMPARE(rig.random.used(), 12u);
        QCOMPARE(s.PosiInSSS, int16(10));
        QCOMPARE(s.CursorM, int16(1));
        QCOMPARE(s.CursorF, int16(26));
        QCOMPARE(s.CursorL, int16(95));
        // The 5 put in before start-up must be gone, which shows that the level is set and not
        // just left alone.
        QCOMPARE(s.ColourLevel, int16(1));
        QCOMPARE(s.ShowDetails, True);
        QCOMPARE(s.MouseOnly, True);
        QCOMPARE(s.ScoreColumnFast, False);
        QCOMPARE(s.Mode, mode::AtSelection);  // 0 until the selection screen loads
        QVERIFY(rig.app.screens().isVisible(kSelection));
        QVERIFY(rig.app.screens().isVisible(kHello));
        QVERIFY(rig.messages.shown().isEmpty());
        for (int i = 1; i <= 9; ++i) QCOMPARE(s.TotItmSylSec(i), int16(i == 9 ? 2 : 3));
    }

    void newUserStartsFromTheShippedFile() {
        TrainerRig rig;
        rig.startUp();
        QVERIFY(Title(rig)->startedUp());
        // Nothing was stored here, so the 0 in the user folder comes from start-up itself;
        // trimmed() drops any line ending.
        QCOMPARE(rig.storedProgress().trimmed(), QByteArray("0"));
    }

    void storedProgressKeepsSettings_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("qstNmbr");
        QTest::newRow("stored at the selection screen") << 21 << 4;
        QTest::newRow("stored after the settings") << 10 << 4;
        // Question 10 of the rig's TotQuEx of 10 leaves nothing to continue, so mode 11 goes to
        // the selection screen here, while at question 4 it opens the results.
        QTest::newRow("first round at its last question") << 11 << 10;
    }
    void storedProgressKeepsSettings() {
        QFETCH(int, mode);
        QFETCH(int, qstNmbr);
        TrainerRig rig;
        TrainerState stored = rig.storedState(static_cast<int16>(mode));
        stored.QstNmbr = static_cast<int16>(qstNmbr);
        rig.storeProgress(ProgressBytes(stored));
        rig.startUp();

        const TrainerState& s = rig.app.state();
        QVERIFY(rig.messages.shown().isEmpty());
        QCOMPARE(Title(rig)->titleColour(), stored.ColourTable(3));
        // The position and cursors come from the file; a draw here would mean that start-up was
        // choosing values afresh.
        QCOMPARE(rig.random.used(), 0u);
        QCOMPARE(s.ColourLevel, int16(3));
        QCOMPARE(s.MouseOnly, False);
        QCOMPARE(s.ShowDetails, False);
        QCOMPARE(s.ScoreColumnFast, True);
        QCOMPARE(s.CursorM, int16(2));
        QCOMPARE(s.PosiInSSS, int16(7));
        // EnterSelection: the exercise cleared, the history kept.
        QCOMPARE(s.Mode, int16(21));
        QCOMPARE(s.QstNmbr, int16(0));
        QCOMPARE(s.Stack(62), int16(0));
        QCOMPARE(s.Stack(60), int16(1003));
        QCOMPARE(s.RepeatList(1).ItemN, int16(0));
        QCOMPARE(s.CumAsked, int16(12));
        QVERIFY(rig.app.screens().isVisible(kSelection));
    }

    void unfinishedFirstRoundOpensTheResults() {
        TrainerRig rig;
        rig.storeProgress(ProgressBytes(rig.storedState(11)));
        rig.startUp();

        const TrainerState& s = rig.app.state();
        QVERIFY(rig.app.screens().isVisible(kResults));
        QVERIFY(!rig.app.screens().isVisible(kSelection));
        QCOMPARE(s.Mode, int16(11));
        QCOMPARE(s.QstNmbr, int16(4));
        QCOMPARE(s.Stack(62), int16(1001));
        // The comma in the stem checks that text comes back whole and is not split into fields.
        QCOMPARE(s.RepeatList(1).Stem, QStringLiteral("A stem, with a comma"));
    }

    void missingFileStopsStartUp_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("configuration") << "SylStuff.rae";
        QTest::newRow("name lists") << "Namesetc.rae";
        QTest::newRow("a question file") << "Q4.rae";
        QTest::newRow("the shipped progress file") << "Hangover.rae";
    }
    void missingFileStopsStartUp() {
        QFETCH(QString, file);
        TrainerRig rig;
        // Deletes from the rig's temporary copy, not from the fixture itself. Checking the result
        // proves that the file was there, since otherwise the row would test nothing.
        QVERIFY(QFile::remove(QDir(rig.programDir.path()).filePath(file)));
        rig.startUp();

        QCOMPARE(rig.messages.shown().size(), 1);
        QVERIFY2(rig.messages.shown().first().contains(file),
                 qPrintable(rig.messages.shown().first()));
        QVERIFY(rig.app.hasEnded());
        QCOMPARE(rig.app.exitCode(), 1);
        QVERIFY(!rig.app.screens().isVisible(kSelection));
        QVERIFY(rig.app.screens().loaded(kHello) == nullptr);
    }

    void damagedProgressIsKeptAsideAndStartsAFirstRun() {
        TrainerRig rig;
        // Mode 21 calls for stored settings, but the data stops one line later, so it cannot be
        // restored.
        rig.storeProgress("21\r\n-1,0,3\r\n");
        rig.startUp();

        QCOMPARE(rig.messages.shown().size(), 1);
        QVERIFY(rig.messages.shown().first().contains(QStringLiteral(".bad")));
        QVERIFY(!rig.app.hasEnded());
        QCOMPARE(Title(rig)->titleColour(), 0x008080);
        QCOMPARE(rig.app.state().MouseOnly, True);
        QVERIFY(
            QFile::exists(QDir(rig.userDir.path()).filePath(QStringLiteral("Hangover.rae.bad"))));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here as
// well.
QTEST_MAIN(StartUpScreenTest)
#include "StartUpScreenTest.moc"
