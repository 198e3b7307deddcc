// The calculator window: start-up and close with the settings file, the tab
// rows, the View menu, printing, the numeric boxes and the units they show.
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

#include "WindowFixture.h"
#include "pages/widgets/HemisphereChoice.h"
#include "shell/window/TabStrip.h"

using dovetone::Form1;

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutSettingsFile();
    void readsSettingsFile();
    // Qt Test calls a slot ending in _data to fill the table for the slot of the same name, which
    // then runs once for each row. The names must therefore stay paired.
    void closeWritesSettings_data();
    void closeWritesSettings();
    void badMemoIsReportedAndStartUpFinishes();
    void unreadableSettingsAreNeverWrittenOver_data();
    void unreadableSettingsAreNeverWrittenOver();
    void singleRowOptionChangesTabsAndHeight();
    void viewMenuOnlyOnTheMap();
    void printOpensPreviewWithSaveAsPdf();
    void printerSetupWithoutPrinterSaysSo();
    void printsWindowOnPdf();
    void numericBoxesDropLettersAndCommas_data();
    void numericBoxesDropLettersAndCommas();
    void exitClosesAndSaves();
    void everyPageWritesUnitsAsSymbols();
};

void Form1Test::startsWithoutSettingsFile() {
    WindowFixture f;
    f.open();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Dovetone"));
    QCOMPARE(f.window->pages()->currentPage()->objectName(), QStringLiteral("about"));
    QVERIFY(f.window->pages()->isMultiLine());
    QCOMPARE(f.window->pages()->size(), QSize(500, 389));
    QCOMPARE(f.memoColour(), QColor(0, 128, 0));
    QVERIFY(!f.find<QCheckBox>("CheckBox1")->isChecked());
    // Button12 brings back the saved location; with saving off it has nothing to offer and stays
    // disabled.
    QVERIFY(!f.find<QPushButton>("Button12")->isEnabled());
    for (const char* box : {"Edit26", "Edit27", "Edit28", "Edit29"})
        QVERIFY(f.find<QLineEdit>(box)->text().isEmpty());
    QVERIFY(!f.find<QAction>("Singlerow1")->isChecked());
    QVERIFY(!f.find<QMenu>("View1")->isEnabled());
    QVERIFY(f.find<QLabel>("Label72")->text().isEmpty());
    // A missing file is the normal first start and must not raise a message, unlike a file that
    // exists but cannot be read.
    QVERIFY(f.messages.isEmpty());
}

void Form1Test::readsSettingsFile() {
    WindowFixture f;
    // The file has to exist before open(), because the window reads it while starting up.
    f.writeSettings(
        "[Data]\r\nSave=1\r\nTabs=1\r\nMemo=clRed\r\nLoc=IO91WM\r\nLongAD=0\r\nLongAM=7\r\n"
        "LatAD=51\r\nLatAM=31\r\nLogA=1\r\nLagA=0\r\n");
    f.open();
    QCOMPARE(f.window->pages()->currentPage()->objectName(), QStringLiteral("about"));
    QVERIFY(f.find<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(f.find<QAction>("Singlerow1")->isChecked());
    QVERIFY(!f.window->pages()->isMultiLine());
    // The stored flag sets the tabs, not the window's height.
    QCOMPARE(f.window->pages()->height(), Form1::kMultiLineClientHeight);
    QCOMPARE(f.memoColour(), QColor(255, 0, 0));
    QVERIFY(f.find<QPushButton>("Button12")->isEnabled());
    QCOMPARE(f.find<QLineEdit>("Edit26")->text(), QStringLiteral("0"));
    QCOMPARE(f.find<QLineEdit>("Edit27")->text(), QStringLiteral("7"));
    QCOMPARE(f.find<QLineEdit>("Edit28")->text(), QStringLiteral("51"));
    QCOMPARE(f.find<QLineEdit>("Edit29")->text(), QStringLiteral("31"));
    // LogA=1 selects the second choice of RG1, and LagA=0 leaves RG2 on its first.
    QVERIFY(f.find<dovetone::HemisphereChoice>("RG1")->isSecond());
    QVERIFY(!f.find<dovetone::HemisphereChoice>("RG2")->isSecond());
    // The saved locator is on the map as its reference, and on the QRA page.
    QCOMPARE(f.find<QLineEdit>("locator")->text(), QStringLiteral("IO91WM"));
    QCOMPARE(f.find<QLabel>("Label103")->text(), QStringLiteral(" IO91WM "));
    QVERIFY(f.find<QWidget>("Image14")->isVisibleTo(f.page("circles")));
    // IO91WM spans 5 minutes of longitude and 2.5 of latitude. Its west edge is 0 degrees 10
    // minutes West and its south edge 51 degrees 30 minutes North, so its centre is 0.125 W, 51.52
    // N, shown with one decimal as 0.1 W and 51.5 N.
    QCOMPARE(f.find<QLabel>("Label72")->text(), QStringLiteral("0.1 W"));
    QCOMPARE(f.find<QLabel>("Label74")->text(), QStringLiteral("51.5 N"));
    // The stored locator reaches the map at start-up although this box, which copies later
    // conversions to the map, is off.
    QVERIFY(!f.find<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(f.messages.isEmpty());
}

void Form1Test::closeWritesSettings_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // The old LongAD=12 must be replaced and not joined by a second line, which is why it is
    // listed as absent. Other=kept is a key the window does not use, and it survives in both rows.
    QTest::newRow("Save checked writes the location")
        << true << QStringList{"[Data]",     "Save=1",   "Tabs=0",   "Memo=clGreen",
                               "Loc=IO91WM", "LongAD=0", "LongAM=7", "LatAD=51",
                               "LatAM=31",   "LogA=1",   "LagA=0",   "Other=kept"}
        << QStringList{"LongAD=12"};
    // The boxes hold the same new location as in the first row, but with saving off the old LongAD
    // and Loc lines have to win.
    QTest::newRow("Save unchecked keeps earlier keys")
        << false << QStringList{"[Data]",    "Save=0",   "Tabs=0",    "Memo=clGreen",
                                "LongAD=12", "Loc=JO01", "Other=kept"}
        << QStringList{"LongAD=0", "Loc=IO91WM"};
}

void Form1Test::closeWritesSettings() {
    QFETCH(bool, save);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    WindowFixture f;
    // JO01, a square 1 degree East, is placed at start and makes the 1st
    // location's longitude East (LogA=1).
    f.writeSettings("[Data]\r\nLongAD=12\r\nLoc=JO01\r\nOther=kept\r\n");
    f.open();
    // These values are set after open(), since start-up has already filled the boxes from the file
    // and would otherwise overwrite them.
    f.find<QLineEdit>("locator")->setText(QStringLiteral("IO91WM"));
    f.find<QLineEdit>("Edit26")->setText(QStringLiteral("0"));
    f.find<QLineEdit>("Edit27")->setText(QStringLiteral("7"));
    f.find<QLineEdit>("Edit28")->setText(QStringLiteral("51"));
    f.find<QLineEdit>("Edit29")->setText(QStringLiteral("31"));
    f.find<QCheckBox>("CheckBox1")->setChecked(save);
    // Closing is what saves, and the file must be complete by the time close() returns, as it is
    // read straight afterwards.
    f.window->close();
    const QStringList lines = f.readSettings().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Whole lines are compared, so LongAD=1 would not pass for LongAD=12. A plain search in the
    // text could not tell them apart.
    for (const QString& line : expected) QVERIFY2(lines.contains(line), qPrintable(line));
    for (const QString& line : absent) QVERIFY2(!lines.contains(line), qPrintable(line));
}

void Form1Test::badMemoIsReportedAndStartUpFinishes() {
    WindowFixture f;
    f.writeSettings("[Data]\r\nMemo=clNoSuchColour\r\nTabs=1\r\nSave=1\r\nLongAD=5\r\n");
    f.open();
    // Exactly one message, and the next check wants the refused colour text in it so the user can
    // find the bad entry.
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains(QStringLiteral("clNoSuchColour")));
    QCOMPARE(f.memoColour(), QColor(0, 128, 0));
    // The rest of the start-up still runs.
    QVERIFY(!f.window->pages()->isMultiLine());
    QCOMPARE(f.find<QLineEdit>("Edit26")->text(), QStringLiteral("5"));
    QCOMPARE(f.window->pages()->currentPage()->objectName(), QStringLiteral("about"));
}

void Form1Test::unreadableSettingsAreNeverWrittenOver_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("link that leads nowhere readable") << QStringLiteral("loop");
    QTest::newRow("file without read permission") << QStringLiteral("unreadable");
}

void Form1Test::unreadableSettingsAreNeverWrittenOver() {
    QFETCH(QString, damage);
    WindowFixture f;
    const QByteArray kept = "; mine\r\n[Data]\r\nLoc=IO91WM\r\n[Other]\r\nX=1\r\n";
    if (damage == QLatin1String("loop")) {
        // The link points at its own path, so opening it fails whatever the permissions are, and
        // this row also works for root.
        QVERIFY(QFile::link(f.settingsPath(), f.settingsPath()));
    } else {
        // Permissions do not stop root from reading, so the file would open normally. The skip
        // ends just this row.
        if (geteuid() == 0) QSKIP("root reads a file without read permission");
        f.writeSettings(kept);
        // Write permission is left on purpose: a save at close could succeed, so it is the
        // program's own restraint that is tested and not the file system's.
        QFile::setPermissions(f.settingsPath(), QFile::WriteOwner);
    }
    f.open();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains(QStringLiteral("cannot be read")));
    f.window->close();
    if (damage == QLatin1String("loop")) {
        // Still a link to itself. A save that replaced the path with a new file would have removed
        // the link.
        QCOMPARE(QFileInfo(f.settingsPath()).symLinkTarget(), QFileInfo(f.settingsPath()).absoluteFilePath());
    } else {
        // The test needs read permission back before it can compare the contents with what it
        // wrote.
        QFile::setPermissions(f.settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile file(f.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }
    // The count is still one, so closing without saving adds no second complaint.
    QCOMPARE(f.messages.size(), 1);
}

void Form1Test::singleRowOptionChangesTabsAndHeight() {
    WindowFixture f;
    f.open();
    QAction* option = f.find<QAction>("Singlerow1");
    const int multiRows = f.window->pages()->tabStrip()->rowCount();
    // With a single row to begin with, the checks below could not show any change.
    QVERIFY(multiRows > 1);
    option->trigger();
    QVERIFY(option->isChecked());
    QVERIFY(!f.window->pages()->isMultiLine());
    QCOMPARE(f.window->pages()->tabStrip()->rowCount(), 1);
    // Choosing the option resizes the pages, whereas the flag read from the file at start-up
    // leaves the multi-line height.
    QCOMPARE(f.window->pages()->height(), Form1::kSingleRowClientHeight);
    option->trigger();
    QVERIFY(f.window->pages()->isMultiLine());
    QCOMPARE(f.window->pages()->height(), Form1::kMultiLineClientHeight);
    // The option was switched on and off again, so the file must hold the final state and not the
    // first change.
    f.window->close();
    QVERIFY(f.readSettings().contains(QStringLiteral("Tabs=0")));
}

void Form1Test::viewMenuOnlyOnTheMap() {
    WindowFixture f;
    f.open();
    auto* view = f.find<QMenu>("View1");
    QVERIFY(!view->isEnabled());
    f.window->pages()->setCurrentPage(f.page("circles"));
    QVERIFY(view->isEnabled());
    // The menu has to follow each page change in both directions, not just open once.
    f.window->pages()->setCurrentPage(f.page("qras"));
    QVERIFY(!view->isEnabled());
}

void Form1Test::printOpensPreviewWithSaveAsPdf() {
    WindowFixture f;
    f.pdfPath = f.folder.filePath(QStringLiteral("saved.pdf"));
    bool sawSave = false;
    // A failed QVERIFY inside this lambda returns from the lambda alone, not from the test.
    // sawSave is therefore set after the checks and tested outside, where it also shows that the
    // preview was reached.
    f.onPreview = [&](QPrintPreviewDialog& preview) {
        // Offered in the preview's tool bar, where the user sees it.
        auto* bar = preview.findChild<QToolBar*>();
        QVERIFY(bar);
        QAction* save = preview.findChild<QAction*>(QStringLiteral("SaveAsPdf"));
        QVERIFY(save);
        QCOMPARE(save->text(), QStringLiteral("Save as PDF"));
        QVERIFY(bar->actions().contains(save));
        sawSave = true;
        save->trigger();
    };
    // No printer at all: the preview still opens, and saving needs none.
    f.open([] { return QPrinterInfo(); });
    // The trigger returns once the preview has been handled, so the counters and the file can be
    // checked directly below it.
    f.find<QAction>("Print1")->trigger();
    QCOMPARE(f.previews, 1);
    QVERIFY(sawSave);
    // QFileInfo gives size 0 for a file that does not exist, so one check covers both a missing
    // PDF and a nearly empty one.
    QVERIFY(QFileInfo(f.pdfPath).size() > 1000);
    QVERIFY(f.messages.isEmpty());
}

void Form1Test::printerSetupWithoutPrinterSaysSo() {
    WindowFixture f;
    // A default QPrinterInfo describes no printer, which makes the result independent of the
    // printers on the machine running the test.
    f.open([] { return QPrinterInfo(); });
    f.find<QAction>("PrinterSetup1")->trigger();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains(QStringLiteral("no printer")));
}

void Form1Test::printsWindowOnPdf() {
    WindowFixture f;
    f.open();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = f.folder.filePath(QStringLiteral("window.pdf"));
    printer.setOutputFileName(pdf);
    // Called directly with a ready printer, so neither preview nor printer dialog takes part and a
    // failure points at the drawing itself.
    f.window->PrintWindowOn(printer);
    QVERIFY(QFileInfo(pdf).size() > 1000);
    QVERIFY(f.messages.isEmpty());
}

void Form1Test::numericBoxesDropLettersAndCommas_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a is dropped") << "1a2"
                                  << "12";
    // A dropped comma would turn 1,5 into 15 without a word.
    QTest::newRow("comma passes as a decimal point") << "1,5"
                                                     << "1,5";
    // Characters are judged one by one, not as a number: "1-.5." is kept although it cannot be
    // read as one.
    QTest::newRow("minus and point pass anywhere") << "1-.5."
                                                   << "1-.5.";
}

void Form1Test::numericBoxesDropLettersAndCommas() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture f;
    f.open();
    // One shared filter rule is expected across boxes of different pages, so a box left without it
    // shows up here.
    for (const char* name : {"Edit26", "Edit33", "Edit34"}) {
        auto* box = f.find<QLineEdit>(name);
        box->clear();
        // Key events are needed, because setText() would put the text in the box without passing
        // the handling of keys.
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), shown);
    }
}

void Form1Test::exitClosesAndSaves() {
    WindowFixture f;
    f.open();
    f.find<QAction>("Exit1")->trigger();
    QVERIFY(!f.window->isVisible());
    // No settings file existed before, so leaving through the menu must create it, even with
    // saving off.
    QVERIFY(f.readSettings().contains(QStringLiteral("Save=0")));
}

void Form1Test::everyPageWritesUnitsAsSymbols() {
    WindowFixture f;
    f.open();
    QStringList texts;
    // findChildren searches the whole tree below the window, so pages that are not in front are
    // included as well.
    for (auto* label : f.window->findChildren<QLabel*>()) texts << label->text();
    for (auto* group : f.window->findChildren<QGroupBox*>()) texts << group->title();
    for (auto* choice : f.window->findChildren<QRadioButton*>()) texts << choice->text();
    for (auto* list : f.window->findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    // Old spellings, and the look-alike ohm sign and Greek mu in place of
    // the omega and the micro sign. "Volts Out" over "Volts In" name
    // quantities, not units.
    const QRegularExpression old(QStringLiteral(
        "\\b([Oo]hms?|[Kk][Oo]hms?|Megohms?|microH|uH|uF|K[Hh]z|Km|KM|mB|m[Ss]ec|Sec|Watts?|"
        "volts|mVolts|Mins)\\b|\u2126|\u03bc"));
    // Each old spelling must stand as a word of its own and in the listed case: "mSec" is caught
    // and "ms" is not. The two look-alike characters are caught anywhere in a text.
    for (const QString& text : texts) QVERIFY2(!old.match(text).hasMatch(), qPrintable(text));
    // contains() compares entire strings, so each unit has to appear somewhere as a complete
    // label, title, choice or list entry. "10 km" would not count for "km".
    for (const char* unit :
         {"\u03a9", "k\u03a9", "\u00b5H", "\u00b5F", "kHz", "km", "ms", "mbar", "W", "V", "m"})
        QVERIFY2(texts.contains(QString::fromUtf8(unit)), unit);
}

int RunForm1Test(int argc, char** argv) {
    // QTest::qExec runs the slots on this object and returns zero when all of them pass, which the
    // caller can use as its exit status.
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Form1Test.moc"
