// A question viewed by its number, reached from the selection screen as a
// user reaches it, and printed with the question screen's Print button: onto
// a PDF file whose text is read back line by line, and onto a printer that
// is not there.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "TrainerRig.h"
#include "platform/PrintPreview.h"
#include "platform/PrinterSurface.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "text/QuestionPrint.h"

using namespace pelbry;

namespace {

// The screens are looked up by QString, so the two names used throughout are converted once.
const QString kQuestion = QString::fromLatin1(screen::Question);
const QString kSelection = QString::fromLatin1(screen::Selection);

// The fixture bank with section 1 replaced by the questions of print_bank/:
// 1001 with a landscape figure, 1002 with three options, 1003 and 1004 with
// name codes in the stem and distractor codes in option b.
class Viewer {
public:
    // The files must be in the program folder before startUp, so that the trainer starts with the
    // print questions in place. Files that print_bank/ does not have keep the fixture's own
    // version.
    Viewer() {
        const QDir bank(QStringLiteral(PRINT_FIXTURE_BANK));
        for (const QString& name : bank.entryList(QDir::Files)) {
            const QString to = QDir(rig_.programDir.path()).filePath(name);
            // QFile::copy refuses to overwrite an existing file, so the fixture's file of the same
            // name has to go first.
            QFile::remove(to);
            QFile::copy(bank.filePath(name), to);
        }
        rig_.startUp();
        // press() works through click(), so the scheme that answers to the mouse alone is turned
        // off; a test that wants it sets it after view().
        s().MouseOnly = False;
    }

    TrainerState& s() { return rig_.app.state(); }
    TrainerApp& app() { return rig_.app; }
    ScriptedMessageBoxes& messages() { return rig_.messages; }

    template <typename W = QPushButton>
    W* on(const QString& screenName, const char* name) {
        // Null when the screen is not loaded or has no such child. W is a push button unless the
        // caller names another type, as for the labels and the check box.
        TrainerScreen* screen = rig_.app.screens().loaded(screenName);
        return screen == nullptr ? nullptr : screen->findChild<W*>(QString::fromLatin1(name));
    }
    void press(const QString& screenName, const char* name) {
        QPushButton* b = on(screenName, name);
        // A disabled button would swallow click() without a sign, and a hidden one could not be
        // pressed by a user, so both fail here under the button's name.
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
        b->click();
    }
    bool questionShown() { return rig_.app.screens().isVisible(kQuestion); }

    // Settings, "View and print a specified question", Return; the number
    // keyed into the pink box; View question.
    void view(const QString& number) {
        // This goes through the real screens, so the mode and the number reach the state as they
        // do for a user. The function does not check that the question opened: for a number that
        // does not exist the selection screen stays, and the caller looks at questionShown().
        rig_.app.screens().show(kSelection);
        press(kSelection, "cmdSettings");
        auto* view = on<QCheckBox>(QString::fromLatin1(screen::Settings), "chkView");
        QVERIFY(view != nullptr);
        view->click();
        press(QString::fromLatin1(screen::Settings), "cmdReturn");
        // Objects given to deleteLater wait for the event loop, which a test does not run between
        // steps. Sending these events now deletes them before the typing starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The digits are sent as key events and not set as text, so the box's own key handling
        // takes part.
        QTest::keyClicks(on<QLineEdit>(kSelection, "txtVwSpQu"), number);
        press(kSelection, "cmdFirstQ");
    }

    // Pages go to numbered PDF files in a folder of the test's own.
    QString printToPdf() {
        // The counter is raised before use, so the files are page1.pdf, page2.pdf and so on. Call
        // this before pressing Print, since it sets where the page goes. The maker stays in force:
        // a second Print without another call writes to the same path.
        const QString pdf = dir_.filePath(QStringLiteral("page%1.pdf").arg(++pages_));
        rig_.app.setPageMaker([pdf] { return std::make_unique<PrinterSurface>(pdf); });
        return pdf;
    }

private:
    test::TrainerRig rig_;
    // The folder and its PDF files are removed with the Viewer, so a page has to be read while the
    // Viewer still lives.
    QTemporaryDir dir_;
    int pages_ = 0;
};

// The text of a printed page, line by line, as it stands on the paper: the
// words pdftotext finds, each put in its column of the page font's fixed
// pitch (6 points) counted from the leftmost text, so the page's margins do
// not matter; a vertical gap between lines, of whatever height, becomes one
// empty line (the gaps themselves are the core's, tested there). Nothing
// when pdftotext is not installed.
std::optional<QStringList> PageLines(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // No value means that the tool is missing, and the caller skips. An empty list means that the
    // tool failed or found no words, and then the comparison with the expected lines fails.
    if (tool.isEmpty()) return std::nullopt;
    QProcess p;
    // The last argument, a dash, sends the table to standard output, so no second file is needed.
    p.start(tool, {QStringLiteral("-tsv"), pdf, QStringLiteral("-")});
    // False when the tool cannot be started as well as when it runs past the default time limit.
    if (!p.waitForFinished()) return QStringList{};
    // Positions and height are in points, with top counted downwards from the upper edge of the
    // page.
    struct Word {
        double left, top, height;
        QString text;
    };
    std::vector<Word> words;
    for (const QString& row : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = row.split(u'\t');
        // Each row of the table has twelve fields, and level 5 in the first marks a word. The
        // heading row and the rows for pages, blocks and lines are passed over. Fields 6, 7, 9 and
        // 11 are left, top, height and text.
        if (f.size() < 12 || f[0] != QLatin1String("5")) continue;
        words.push_back({f[6].toDouble(), f[7].toDouble(), f[9].toDouble(), f[11]});
    }
    if (words.empty()) return QStringList{};
    // Tops are compared in tenths of a point, so that tiny differences within a line do not upset
    // the order of its words: 72.01 and 72.04 both round to 720, and then the left edge decides.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::lround(a.top * 10) != std::lround(b.top * 10) ? a.top < b.top : a.left < b.left;
    });
    // The first word in reading order need not be the leftmost one, so the smallest left edge of
    // the whole page is taken as column 0.
    double margin = words.front().left;
    for (const Word& w : words) margin = std::min(margin, w.left);
    constexpr double kPitch = 6;
    QStringList lines;
    // A negative value means that no line has been started yet, so no gap is looked for above the
    // first word.
    double lineTop = -1;
    for (const Word& w : words) {
        // lineTop is the top of the line's first word; a word within half a point of it belongs to
        // the same line.
        if (lineTop < 0 || std::abs(w.top - lineTop) > 0.5) {
            // With words 10 points high, a step from 100 to 112 is below the limit of 15 and adds
            // nothing, while steps to 124 or to 160 each add a single empty line.
            if (lineTop >= 0 && w.top - lineTop > 1.5 * w.height) lines << QString();
            lines << QString();
            lineTop = w.top;
        }
        QString& line = lines.last();
        // Dividing by the pitch turns points into characters: with the margin at 73, a word at 121
        // is 48 points in, which is column 8.
        const auto column = static_cast<qsizetype>(std::lround((w.left - margin) / kPitch));
        // The line is filled with spaces up to the word's column, so indents survive: a mark in
        // column 5 with its text in column 8 gets two spaces between. If the line already reaches
        // that column, one space keeps the words apart; a word in column 0 of a fresh line gets
        // none.
        if (line.size() < column)
            line += QString(column - line.size(), u' ');
        else if (!line.isEmpty())
            line += u' ';
        line += w.text;
    }
    return lines;
}

}  // namespace

// Each test makes its own Viewer, and with it a fresh program folder, so no page, message or mode
// passes from one test to the next.
class PrintQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void viewCheckOpensTheQuestion_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("opened");
        // The two rows sit on either side of the limit: 1004 is the last question of section 1,
        // and 1005 is one past it.
        QTest::newRow("a question of the section") << "1004" << true;
        QTest::newRow("past the section's last") << "1005" << false;
    }
    void viewCheckOpensTheQuestion() {
        QFETCH(QString, number);
        QFETCH(bool, opened);
        Viewer v;
        v.view(number);
        QCOMPARE(v.questionShown(), opened);
        // For a refused number the message stands on the selection screen and names the number
        // keyed in. The mode remains ViewQuestion, the same as after a question that opened.
        if (!opened) {
            QCOMPARE(v.on<QLabel>(kSelection, "lblMesL1")->text(),
                     QStringLiteral("Question %1 does not exist.").arg(number));
            QCOMPARE(v.s().Mode, mode::ViewQuestion);
            return;
        }
        QCOMPARE(v.s().Mode, mode::ViewQuestion);
        // The label's text ends in two spaces, which count in the comparison.
        QCOMPARE(v.on<QLabel>(kQuestion, "lblItemN")->text(), number + QStringLiteral("  "));
        QCOMPARE(v.on<QLabel>(kQuestion, "lblRepeat")->text(),
                 QStringLiteral("View specified question"));
        for (const char* name : {"cmdPrint", "cmdMoveBack", "cmdStudy", "cmdExit"})
            QVERIFY2(v.on(kQuestion, name)->isVisible(), name);
        // These controls belong to answering an exercise. They must exist on the loaded screen but
        // be hidden while a question is only viewed.
        for (const char* name : {"cmdNextQu", "cmdResults", "cmdResponse0"})
            QVERIFY2(!v.on(kQuestion, name)->isVisible(), name);
        QCOMPARE(v.on(kQuestion, "cmdPrint")->text(), QStringLiteral(" Print       "));
    }

    void printedPage_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("expected");
        // The rule is 66 characters wide and starts at the left margin, so it gives PageLines its
        // column 0. The leading spaces in the other expected lines are therefore true columns on
        // the paper.
        const QString rule(66, u'-');
        // The bullet marks the right option and the cross a wrong one. Each mark stands in column
        // 5 and the option's text in column 8; the right option also ends in a full stop.
        const QString bullet = QStringLiteral("     \u2022  "),
                      cross = QStringLiteral("     \u00d7  ");
        const QString header = QStringLiteral(" Pelbry Fixture Trainer");
        const QString section = QStringLiteral("Syllabus - section:  Section 1 name");
        // The note shared by the last two rows, whose questions have name codes in the stem; the
        // first two rows have no codes and must not print it.
        const QStringList names{
            QStringLiteral("A group of 4 characters beginning @@ indicates a name etc"),
            QStringLiteral("that the program chooses at random from a list.")};
        // The figure stands between the header and the stem, and is no text.
        QTest::newRow("figure") << "1001"
                                << (QStringList{rule,
                                                header,
                                                QStringLiteral(" 1001   ---------------"),
                                                {},
                                                QStringLiteral("        In the circuit shown, "
                                                               "which part sets the current?"),
                                                {},
                                                cross + QStringLiteral("The battery"),
                                                {},
                                                bullet + QStringLiteral("The resistor."),
                                                {},
                                                cross + QStringLiteral("The switch"),
                                                {},
                                                cross + QStringLiteral("The lamp"),
                                                {},
                                                QStringLiteral("The resistor drops the rest of "
                                                               "the supply voltage."),
                                                {},
                                                section,
                                                QStringLiteral("  - classification:  3a.1 "
                                                               "Resistance"),
                                                QStringLiteral("        - 2nd clas:  [Ohm's law"),
                                                QStringLiteral("        - 3rd clas:  [Series "
                                                               "circuits"),
                                                {},
                                                rule,
                                                QStringLiteral("Book one, chapter 3: resistance "
                                                               "and Ohm's law."),
                                                rule,
                                                QStringLiteral("Work the examples at the end of "
                                                               "the chapter."),
                                                rule});
        // There is no fourth mark for the missing option. With no comment, the section follows the
        // options directly, and with one closing text there is one rule fewer than in the row
        // above.
        QTest::newRow("three options")
            << "1002"
            << (QStringList{rule,
                            header,
                            QStringLiteral(" 1002   ---------------"),
                            {},
                            QStringLiteral("        The supply rails of the kit are"),
                            {},
                            bullet + QStringLiteral("5 V."),
                            {},
                            cross + QStringLiteral("12 V"),
                            {},
                            cross + QStringLiteral("24 V"),
                            {},
                            section,
                            QStringLiteral("  - classification:  5b.2 Power supplies"),
                            {},
                            rule,
                            QStringLiteral("Book two, chapter 5: regulated supplies."),
                            rule});
        // The codes must be printed as they stand in the bank, @@M1 in the stem and @@PK in option
        // b, not as a chosen name or word. The shared note comes first, then the one for @@P.
        QTest::newRow("phonetic codes")
            << "1003"
            << (QStringList{rule,
                            header,
                            QStringLiteral(" 1003   ---------------"),
                            {},
                            QStringLiteral("        How should @@M1 spell the letter K over the "
                                           "air?"),
                            {},
                            bullet + QStringLiteral("Kilo."),
                            {},
                            cross + QStringLiteral("@@PK"),
                            {},
                            cross + QStringLiteral("King"),
                            {},
                            cross + QStringLiteral("Kite"),
                            {},
                            QStringLiteral("Say it as the alphabet has it."),
                            {},
                            section,
                            QStringLiteral("  - classification:  1c.4 Operating"),
                            QStringLiteral("        - 2nd clas:  [Phonetic alphabet")}
                << names
                << (QStringList{QStringLiteral("@@P-  Phonetic alphabet questions have 3 "
                                               "distractors (not"),
                                QStringLiteral("printed above) that the program chooses at "
                                               "random from a list."),
                                {},
                                rule,
                                QStringLiteral("Book one, chapter 1: the phonetic alphabet."),
                                rule}));
        // The stem is too long for one line: it breaks after "to a", and its second line keeps the
        // indent of eight. Here the note for @@L follows the shared one, and no comment stands
        // before the section.
        QTest::newRow("greetings codes")
            << "1004"
            << (QStringList{rule,
                            header,
                            QStringLiteral(" 1004   ---------------"),
                            {},
                            QStringLiteral("        @@M1 is asked by @@F1 to pass a greetings "
                                           "message to a"),
                            QStringLiteral("        station in @@L1. This is allowed"),
                            {},
                            bullet + QStringLiteral("when both countries permit it."),
                            {},
                            cross + QStringLiteral("@@L2"),
                            {},
                            cross + QStringLiteral("@@L3"),
                            {},
                            cross + QStringLiteral("@@L4"),
                            {},
                            section,
                            QStringLiteral("  - classification:  1a.3 Licence conditions"),
                            QStringLiteral("        - 2nd clas:  [Third-party messages")}
                << names
                << (QStringList{QStringLiteral("@@L:  Questions about greetings messages have 3 "
                                               "distractors (not"),
                                QStringLiteral("printed above) that the program chooses at "
                                               "random from a"),
                                QStringLiteral("list of countries."),
                                {},
                                rule,
                                QStringLiteral("Book one, chapter 1: messages for others."),
                                rule}));
    }
    void printedPage() {
        QFETCH(QString, number);
        QFETCH(QStringList, expected);
        Viewer v;
        v.view(number);
        QVERIFY(v.questionShown());
        // The page maker has to be in place before Print is pressed, because the press makes the
        // page.
        const QString pdf = v.printToPdf();
        v.press(kQuestion, "cmdPrint");
        QCOMPARE(v.messages().shown(), QStringList{});
        const std::optional<QStringList> lines = PageLines(pdf);
        // The skip comes after the check for messages, so a machine without pdftotext still tests
        // that printing reports no failure.
        if (!lines) QSKIP("pdftotext is not installed");
        QCOMPARE(*lines, expected);
    }

    // Print has no press-and-release form: in the mouse-only scheme too it
    // acts on the click, as the keyboard gives it.
    void printActsOnTheClickInEitherScheme_data() {
        // The column is an int and takes the numeric values of False and True; the value is cast
        // back to int16 when it goes into the state.
        QTest::addColumn<int>("mouseOnly");
        QTest::newRow("mouse and keyboard") << int(False);
        QTest::newRow("mouse only") << int(True);
    }
    void printActsOnTheClickInEitherScheme() {
        QFETCH(int, mouseOnly);
        Viewer v;
        v.view(QStringLiteral("1002"));
        // Set only after view(), which finds its way through the screens with click().
        v.s().MouseOnly = static_cast<int16>(mouseOnly);
        const QString pdf = v.printToPdf();
        QPushButton* print = v.on(kQuestion, "cmdPrint");
        print->setFocus();
        // The space bar presses and releases the focused button without any mouse event, which is
        // the case that the mouse-only scheme could shut out.
        QTest::keyClick(print, Qt::Key_Space);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // Print writes to the same path again, so the first file is removed; QFileInfo gives size
        // 0 for a missing file, and the next size check then proves that the mouse click printed
        // too.
        QVERIFY(QFile::remove(pdf));
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(v.messages().shown(), QStringList{});
    }

    // Without a printer every step fails, and one message says so: the
    // cause and that nothing reached the paper. The screen is as it was and
    // still answers.
    void withoutAPrinterOneMessageSaysWhy_data() {
        QTest::addColumn<QString>("number");
        // One question brings a figure and the other two notes on codes, so different drawing
        // steps fail, yet the user must see the same single message.
        QTest::newRow("with a figure") << "1001";
        QTest::newRow("two notes") << "1004";
    }
    void withoutAPrinterOneMessageSaysWhy() {
        QFETCH(QString, number);
        Viewer v;
        // An empty QPrinterInfo names no printer, so the surface behaves as on a machine without
        // one, whatever printers the test machine has.
        v.app().setPageMaker([] { return std::make_unique<PrinterSurface>(QPrinterInfo()); });
        v.view(number);
        // Noted before Print, to show afterwards that the question on the screen has not changed.
        const QString stem = v.on<QLabel>(kQuestion, "lblItemN")->text();
        v.press(kQuestion, "cmdPrint");
        // The whole list is compared, so a second message would fail the test as surely as a wrong
        // text.
        QCOMPARE(v.messages().shown(),
                 QStringList{QStringLiteral("Pelbry: ") + kPrintFailed +
                             QStringLiteral("\n\nNo printer is installed.\nNothing of the page "
                                            "was printed.")});
        QCOMPARE(v.on<QLabel>(kQuestion, "lblItemN")->text(), stem);
        QVERIFY(v.on(kQuestion, "cmdPrint")->isVisible());
        // A null override cursor means that no waiting cursor was left behind by the failed print.
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // Going back to the selection screen shows that the question screen still answers after
        // the failure.
        v.press(kQuestion, "cmdMoveBack");
        QCOMPARE(v.s().Mode, mode::AtSelection);
        QVERIFY(!v.questionShown());
        QVERIFY(v.app().screens().isVisible(kSelection));
    }

    // Print's page handed to the print preview, and saved from it as a PDF
    // file as its "Save as PDF" saves once the file is named: the page holds
    // the question's stem, and nothing is reported.
    void previewSavesThePageAsPdf() {
        Viewer v;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("question.pdf"));
        // The flag is captured by reference and set when the finished page is handed over. That is
        // sound because Print runs to its end inside this function; if the page never came, the
        // flag would stay false.
        bool previewed = false;
        v.app().setPageMaker([pdf, &previewed] {
            // Built with a function in place of a file or printer, the surface passes it the
            // recorded page, and what the function returns is the outcome of the print.
            return std::make_unique<PrinterSurface>([pdf, &previewed](const RetainedDrawing& page) {
                // The preview is built but its dialog is not run, so no modal window waits for a
                // user. Looking up the action shows that the dialog offers the saving which
                // savePdf then carries out.
                PrintPreview preview(page, nullptr);
                previewed =
                    preview.dialog().findChild<QAction*>(QStringLiteral("actSaveAsPdf")) != nullptr;
                return preview.savePdf(pdf);
            });
        });
        v.view(QStringLiteral("1002"));
        v.press(kQuestion, "cmdPrint");
        QVERIFY(previewed);
        QCOMPARE(v.messages().shown(), QStringList{});
        QVERIFY(QFileInfo(pdf).size() > 0);
        const std::optional<QStringList> lines = PageLines(pdf);
        if (!lines) QSKIP("pdftotext is not installed");
        // One line of the stem, with its indent of eight, is enough here; printedPage compares the
        // whole layout. On failure the lines found are printed, joined by bars.
        QVERIFY2(lines->contains(QStringLiteral("        The supply rails of the kit are")),
                 qPrintable(lines->join(u'|')));
    }

    // A PDF that cannot be written is that attempt's one message.
    void unwritablePdfIsReported() {
        Viewer v;
        // The folder does not exist, so the file cannot be created and savePdf has a failure to
        // report.
        const QString pdf = QStringLiteral("/nonexistent folder/question.pdf");
        v.app().setPageMaker([pdf] {
            return std::make_unique<PrinterSurface>([pdf](const RetainedDrawing& page) {
                return PrintPreview(page, nullptr).savePdf(pdf);
            });
        });
        v.view(QStringLiteral("1002"));
        v.press(kQuestion, "cmdPrint");
        // The count is checked first, because the two texts below have to stand in the same
        // message: the cause with the file's path, and that nothing was printed.
        QCOMPARE(v.messages().shown().size(), 1);
        QVERIFY(v.messages().shown().first().contains(
            QStringLiteral("The file /nonexistent folder/question.pdf could not be written.")));
        QVERIFY(v.messages().shown().first().contains(
            QStringLiteral("Nothing of the page was printed.")));
    }
};

// As the class is declared in this source file and not in a header, its moc output is included
// below it.
QTEST_MAIN(PrintQuestionTest)
#include "PrintQuestionTest.moc"
