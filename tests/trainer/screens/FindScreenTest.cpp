// Finding a question from the selection screen by keys alone: Ctrl+F opens
// the search, typing lists the hits, Down and Enter view one as "View
// question" does, its Return comes back to the list, Esc to the selection.
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "TrainerRig.h"
#include "frmFind.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "search/SearchResultsModel.h"
#include "state/ProgressFile.h"

using namespace pelbry;

namespace {

class Finder {
public:
    Finder() : rig_(std::vector<double>{0.0}) {
        rig_.storeProgress(ProgressBytes(rig_.storedState(mode::AtSelection)));
        rig_.startUp();
    }
    TrainerApp& app() { return rig_.app; }
    TrainerState& s() { return rig_.app.state(); }
    TrainerScreen* screen(const char* name) {
        return app().screens().loaded(QString::fromLatin1(name));
    }
    bool shown(const char* name) { return app().screens().isVisible(QString::fromLatin1(name)); }
    frmFind* find() { return app().screens().loadedAs<frmFind>(QString::fromLatin1(screen::Find)); }
    QString text(const char* screenName, const char* label) {
        return screen(screenName)->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    // Keys as the user presses them: into the control that has the focus.
    void key(const char* screenName, int k, Qt::KeyboardModifiers modifiers = {}) {
        QVERIFY2(rig_.key(QString::fromLatin1(screenName), k, modifiers), screenName);
    }
    void type(const QString& words) { QTest::keyClicks(find()->box(), words); }
    std::vector<int> listed() {
        std::vector<int> n;
        for (const SearchHit& h : find()->results().hits()) n.push_back(h.itemN);
        return n;
    }
    int chosen() { return find()->results().itemNAt(find()->list()->currentIndex().row()); }

private:
    test::TrainerRig rig_;
};

}  // namespace

class FindScreenTest : public QObject {
    Q_OBJECT

private slots:
    void findViewAndReturn() {
        Finder f;
        QVERIFY(f.shown(screen::Selection));
        f.key(screen::Selection, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.shown(screen::Find));
        QCOMPARE(f.find()->focusWidget(), f.find()->box());

        // The fixture's second question of each section has a stem of two lines.
        f.type(QStringLiteral("STEM sec"));
        QCOMPARE(f.listed(), (std::vector<int>{1002, 2002, 3002, 4002, 5002, 6002, 7002, 8002}));
        QCOMPARE(f.find()->list()->model()->index(0, 2).data().toString(),
                 QStringLiteral("Question 1-2 stem"));
        QCOMPARE(f.chosen(), 1002);
        f.key(screen::Find, Qt::Key_Down);
        QCOMPARE(f.chosen(), 2002);
        QCOMPARE(f.find()->focusWidget(), f.find()->box());  // the box keeps the typing

        f.key(screen::Find, Qt::Key_Return);
        QVERIFY(f.shown(screen::Question));
        QCOMPARE(f.s().Mode, mode::ViewQuestion);
        QCOMPARE(f.text(screen::Question, "lblItemN"), QStringLiteral("2002  "));
        // Viewed as by its number: Print and Return offered, no responses.
        QVERIFY(f.screen(screen::Question)->findChild<ResponseButton*>("cmdPrint")->isVisible());
        QVERIFY(
            !f.screen(screen::Question)->findChild<ResponseButton*>("cmdResponse0")->isVisible());

        // Return ("B") comes back to the list as it was.
        f.key(screen::Question, Qt::Key_B);
        QVERIFY(f.screen(screen::Question) == nullptr);
        QVERIFY(f.shown(screen::Find));
        QCOMPARE(f.s().Mode, mode::AtSelection);
        QCOMPARE(f.find()->box()->text(), QStringLiteral("STEM sec"));
        QCOMPARE(f.chosen(), 2002);

        f.key(screen::Find, Qt::Key_Escape);
        QVERIFY(f.find() == nullptr);
        QVERIFY(f.shown(screen::Selection));
    }

    // Words no question holds all of: an empty list, a message, Enter does nothing.
    void nothingFound() {
        Finder f;
        f.key(screen::Selection, Qt::Key_F, Qt::ControlModifier);
        f.type(QStringLiteral("comma xylophone"));
        QVERIFY(f.listed().empty());
        QCOMPARE(f.text(screen::Find, "lblCount"),
                 QStringLiteral("No question holds all these words."));
        f.key(screen::Find, Qt::Key_Return);
        QVERIFY(f.screen(screen::Question) == nullptr);
        QVERIFY(f.shown(screen::Find));
    }

    // In view mode the number box has the focus; Ctrl+F is no digit typed
    // there, and the view mode is back after a question found and left.
    void fromViewMode() {
        Finder f;
        f.s().Mode = mode::ViewQuestion;
        f.s().ViewQuestionMode = True;
        Screens& screens = f.app().screens();
        screens.unload(QString::fromLatin1(screen::Selection));
        screens.show(QString::fromLatin1(screen::Selection));
        f.key(screen::Selection, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f.text(screen::Selection, "lblMesL1"), QString());
        QVERIFY(f.shown(screen::Find));
        f.type(QStringLiteral("phonetic"));
        QCOMPARE(f.listed(), (std::vector<int>{1003, 2003, 3003, 4003, 5003, 6003, 7003, 8003}));
        f.key(screen::Find, Qt::Key_Enter);
        QCOMPARE(f.text(screen::Question, "lblItemN"), QStringLiteral("1003  "));
        f.key(screen::Question, Qt::Key_B);
        QCOMPARE(f.s().Mode, mode::ViewQuestion);
    }
};

QTEST_MAIN(FindScreenTest)
#include "FindScreenTest.moc"
