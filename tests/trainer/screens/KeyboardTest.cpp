// The trainer played from the keyboard alone, in the default response scheme
// (buttons answer only the mouse): the keys bound on each screen work
// wherever the focus is, while the space bar keeps the scheme's rule.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "TrainerRig.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "state/ProgressFile.h"

using namespace pelbry;

namespace {

// A trainer whose stored progress has section 1 ticked, started up at the
// selection screen with responses to the mouse only.
class Keyboard {
public:
    Keyboard() : rig_(std::vector<double>{0.0}) {
        TrainerState stored = rig_.storedState(mode::AtSelection);
        stored.MouseOnly = True;
        rig_.storeProgress(ProgressBytes(stored));
        rig_.startUp();
    }

    TrainerApp& app() { return rig_.app; }
    TrainerState& s() { return rig_.app.state(); }
    test::TrainerRig& rig() { return rig_; }
    TrainerScreen* screen(const char* name) {
        return app().screens().loaded(QString::fromLatin1(name));
    }
    bool shown(const char* name) { return app().screens().isVisible(QString::fromLatin1(name)); }
    template <typename W = ResponseButton>
    W* on(const char* screenName, const char* name) {
        TrainerScreen* sc = screen(screenName);
        return sc == nullptr ? nullptr : sc->findChild<W*>(QString::fromLatin1(name));
    }
    // A key pressed as the user presses it: into the control that has the
    // focus on that screen, or the screen itself.
    void key(const char* screenName, int k, Qt::KeyboardModifiers modifiers = {}) {
        QVERIFY2(rig_.key(QString::fromLatin1(screenName), k, modifiers), screenName);
    }
    bool answered() { return !on(screen::Question, "cmdResponse0")->isVisible(); }

private:
    test::TrainerRig rig_;
};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // A whole exercise of five questions with a to d, Enter and Escape.
    void wholeExerciseByKeys() {
        Keyboard k;
        QCOMPARE(k.s().MouseOnly, True);
        QVERIFY(k.shown(screen::Selection));
        k.key(screen::Selection, Qt::Key_Return);  // First question
        QVERIFY(k.shown(screen::Question));
        QCOMPARE(k.s().TotQuEx, int16(5));

        for (int q = 1; q <= 5; ++q) {
            QCOMPARE(k.s().QstNmbr, int16(q));
            // The space bar still does nothing in this scheme.
            ResponseButton* a = k.on(screen::Question, "cmdResponse0");
            a->setFocus();
            k.key(screen::Question, Qt::Key_Space);
            QCOMPARE(k.s().Tries, int16(0));
            for (int letter = Qt::Key_A; letter <= Qt::Key_D && !k.answered(); ++letter)
                k.key(screen::Question, letter);
            QVERIFY(k.answered());
            k.key(screen::Question, Qt::Key_Enter);  // Next, then Results
        }
        QVERIFY(k.shown(screen::Results));
        QCOMPARE(k.s().Mode, mode::FirstRoundFinished);

        k.key(screen::Results, Qt::Key_Escape);  // the exit dialog
        QVERIFY(k.shown(screen::Exit));
        k.key(screen::Exit, Qt::Key_Escape);  // its Cancel
        QVERIFY(k.screen(screen::Exit) == nullptr);
        QVERIFY(k.shown(screen::Results));
        k.key(screen::Results, Qt::Key_Escape);
        k.key(screen::Exit, Qt::Key_Return);  // Exit to desktop, which has the focus
        QVERIFY(k.app().hasEnded());
        const QByteArray stored = k.rig().storedProgress();
        QVERIFY(stored.startsWith("12\r\n"));  // the finished first pass, stored
    }

    // On the question screen: the digits respond as the letters do, B goes
    // back, S shows the study notes, Escape opens the exit dialog; Enter
    // does nothing while the question is unanswered.
    void questionKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("B") << int(Qt::Key_B) << QString::fromLatin1(screen::PrevQu);
        QTest::newRow("S") << int(Qt::Key_S) << QString::fromLatin1(screen::Study);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QString::fromLatin1(screen::Exit);
    }
    void questionKeys() {
        QFETCH(int, key);
        QFETCH(QString, opens);
        Keyboard k;
        k.key(screen::Selection, Qt::Key_Enter);
        k.key(screen::Question, Qt::Key_Return);
        QCOMPARE(k.s().QstNmbr, int16(1));
        // Two questions answered by their digits, so that Back has one to show.
        for (int q = 1; q <= 2; ++q) {
            QVERIFY(!k.answered());
            k.key(screen::Question, Qt::Key_0 + k.s().RightPos(60));
            QVERIFY(k.answered());
            if (q == 1) k.key(screen::Question, Qt::Key_N);
        }
        QCOMPARE(k.s().QstNmbr, int16(2));
        k.key(screen::Question, key);
        QVERIFY(k.app().screens().isVisible(opens));
    }

    // Alt and the underlined letter press the selection screen's buttons;
    // Escape is the settings' Return.
    void selectionMnemonics() {
        Keyboard k;
        ResponseButton* settings = k.on(screen::Selection, "cmdSettings");
        QCOMPARE(settings->mnemonic(), QChar(u'T'));
        k.key(screen::Selection, Qt::Key_T, Qt::AltModifier);
        QVERIFY(k.shown(screen::Settings));
        k.key(screen::Settings, Qt::Key_Escape);
        QVERIFY(k.shown(screen::Selection));
        QVERIFY(k.screen(screen::Settings) == nullptr);
        k.key(screen::Selection, Qt::Key_X, Qt::AltModifier);
        QVERIFY(k.shown(screen::Exit));
    }

    // The view box: Backspace and the arrows edit without a message, a
    // corrected number can be typed in full, and Enter views it.
    void viewBoxEditsAndEnterViews() {
        Keyboard k;
        k.s().MouseOnly = False;
        k.on(screen::Selection, "cmdSettings")->click();
        k.on<QCheckBox>(screen::Settings, "chkView")->click();
        k.on(screen::Settings, "cmdReturn")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* box = k.on<QLineEdit>(screen::Selection, "txtVwSpQu");
        QVERIFY(box != nullptr && box->isVisible());
        QTest::keyClicks(box, QStringLiteral("1009"));
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_3);
        QCOMPARE(box->text(), QStringLiteral("1003"));
        for (const char* line : {"lblMesL1", "lblMesL2", "lblMesL3"})
            QCOMPARE(k.on<QLabel>(screen::Selection, line)->text(), QString());
        QVERIFY(!k.rig().sound.played().contains(QStringLiteral("beep")));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(k.shown(screen::Question));
        QCOMPARE(k.s().ViewItemN, int16(1003));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
