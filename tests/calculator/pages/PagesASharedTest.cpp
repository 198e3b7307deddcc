/*
 * Checks what the pages have in common, building them through the page catalogue so that no page
 * class is named here. Each check has a _data function with rows of object names, and Qt Test runs
 * the check once per row, with a page built for that row. The names of tabs and boxes and the
 * captions are repeated here as plain text, so a rename in a page or in the catalogue must be
 * followed in these rows.
 */
#include <QPushButton>
#include <memory>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/PageCatalogue.h"

using namespace pagetest;

namespace {

// The page the window builds for a tab, by the tab's object name.
std::unique_ptr<QWidget> MakePage(const QString& objectName) {
    // The first entry with the name wins, and the caller owns the page it makes. An unknown name
    // gives a null pointer, so callers check the result before use.
    for (const auto& entry : dovetone::PageCatalogue())
        if (entry.objectName == objectName) return std::unique_ptr<QWidget>(entry.make());
    return nullptr;
}

class PagesASharedTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueBuildsThePages_data();
    void catalogueBuildsThePages();
    void numericBoxesDropLettersAndCommas_data();
    void numericBoxesDropLettersAndCommas();
    void clearedBoxShowsZero_data();
    void clearedBoxShowsZero();
};

void PagesASharedTest::catalogueBuildsThePages_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    // Captions are compared exactly, so the blanks around HF Filters and HF Traps below are part
    // of the expected text.
    QTest::newRow("AntennaErp") << "TabSheet5"
                                << "Antenna ERP";
    QTest::newRow("Attenuators") << "TabSheet1"
                                 << "Attenuators";
    QTest::newRow("CoilWinding") << "coil"
                                 << "Coil Winding";
    QTest::newRow("HfFilters") << "filters"
                               << " HF Filters ";
    QTest::newRow("HfTraps") << "traps"
                             << " HF Traps ";
    QTest::newRow("RadioHorizon") << "Horizon"
                                  << "Radio Horizon";
    QTest::newRow("Resonance") << "TabSheet2"
                               << "Resonance";
    QTest::newRow("Satellites") << "sats"
                                << "Satellites";
}

void PagesASharedTest::catalogueBuildsThePages() {
    QFETCH(QString, page);
    QFETCH(QString, caption);
    for (const auto& entry : dovetone::PageCatalogue()) {
        if (entry.objectName != page) continue;
        QCOMPARE(entry.caption, caption);
        // The unique_ptr owns the page because a failed check returns at once and would leave a
        // bare pointer undeleted.
        const std::unique_ptr<QWidget> built(entry.make());
        QCOMPARE(built->objectName(), page);
        QVERIFY(built->findChild<QPushButton*>());
        return;
    }
    // Reached only when no entry matched, because a match returns from inside the loop.
    QFAIL("no such page");
}

void PagesASharedTest::numericBoxesDropLettersAndCommas_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("AntennaErp") << "TabSheet5"
                                << "Edit58";
    QTest::newRow("CoilWinding") << "coil"
                                 << "Edit20";
    QTest::newRow("HfFilters") << "filters"
                               << "Edit14";
    QTest::newRow("HfTraps") << "traps"
                             << "Edit18";
    QTest::newRow("RadioHorizon") << "Horizon"
                                  << "Edit9";
    QTest::newRow("Resonance") << "TabSheet2"
                               << "Edit38";
    QTest::newRow("Satellites") << "sats"
                                << "Edit19";
    QTest::newRow("SatellitesDoppler") << "sats"
                                       << "Edit47";
}

// Only the letter goes: typing 1a,2.5- leaves 1,2.5-, with comma, point and trailing minus kept.
void PagesASharedTest::numericBoxesDropLettersAndCommas() {
    QFETCH(QString, page);
    QFETCH(QString, box);
    const auto shown = MakePage(page);
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    auto* edit = Child<QLineEdit>(shown.get(), qPrintable(box));
    // A disabled box takes neither focus nor keys. Enabling it tests the key filter without first
    // bringing the page into a state that unlocks the box.
    edit->setEnabled(true);
    // Letters are dropped; a comma passes as a decimal point in any locale.
    Type(edit, QStringLiteral("1a,2.5-"));
    QCOMPARE(edit->text(), QStringLiteral("1,2.5-"));
}

void PagesASharedTest::clearedBoxShowsZero_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("CoilInternalDiameter") << "coil"
                                          << "Edit20";
    QTest::newRow("CoilLength") << "coil"
                                << "Edit21";
    QTest::newRow("CoilInductance") << "coil"
                                    << "Edit22";
    QTest::newRow("HfTrapsFrequency") << "traps"
                                      << "Edit18";
    QTest::newRow("RadioHorizonHeight") << "Horizon"
                                        << "Edit9";
    QTest::newRow("SatelliteHeight") << "sats"
                                     << "Edit19";
}

// Types 12 first so that the box has something to lose, then deletes it; the box must show 0, not
// stay empty. The page is not put on screen, as the key events go straight to the box.
void PagesASharedTest::clearedBoxShowsZero() {
    QFETCH(QString, page);
    QFETCH(QString, box);
    const auto shown = MakePage(page);
    QVERIFY(shown);
    auto* edit = Child<QLineEdit>(shown.get(), qPrintable(box));
    Type(edit, QStringLiteral("12"));
    Type(edit, QString());
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

}  // namespace

int RunPagesASharedTest(int argc, char** argv) {
    // The pages are widgets and need a QApplication, so main creates it before this runs.
    PagesASharedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PagesASharedTest.moc"
