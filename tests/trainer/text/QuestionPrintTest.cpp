#include <gtest/gtest.h>

#include <vector>

#include "TextTestSupport.h"
#include "text/QuestionPrint.h"

using namespace pelbry;
using pelbry::test::Lines;
using pelbry::test::q;
using pelbry::test::RecordedAreas;

namespace {

const QString kRule(66, QLatin1Char('-'));

struct Printed {
    QuestionRecord record;
    RecordedAreas screen;
    DrawnQuestion drawn;
    RecordingSurface page{q("Courier New"), 10, 0};

    Printed(int layoutCode, std::optional<PictureSize> figure) {
        record.ItemN = 2017;
        record.FigureId = 42;
        record.Stem = q("What does @@M1 measure?");
        record.Options(1) = q("The current");
        record.Options(2) = q("The voltage");
        record.Options(3) = q("The power");
        record.Options(4) = q("The resistance");
        record.RightOption = 2;
        record.Comment = q("Volts`181`");
        drawn =
            ShowSpecifiedQuestion(screen.areas, {record, layoutCode, figure, QString(), QString()});
    }
    std::vector<PrintStep> print(const QString& classification = q("2b.1")) {
        return PrintQuestion(page,
                             {record, drawn, q("Radio Exam"), q("Syllabus - section:  Technical"),
                              classification, q("Read chapter 2.\r\n@@LineAcross")});
    }
};

TEST(PrintQuestion, PageWithoutFigure) {
    Printed p(2, std::nullopt);
    EXPECT_TRUE(p.print().empty());
    EXPECT_EQ(p.page.texts(),
              (QStringList{kRule,
                           q(" Pelbry Radio Exam"),
                           q(" 2017   ----------"),
                           q(""),
                           q("        What does @@M1 measure?"),
                           q("        "),  // line 11 of the stem, empty
                           q(""),
                           q("     \u00d7  The current"),
                           q(""),
                           q("     \u2022  The voltage."),
                           q(""),
                           q("     \u00d7  The power"),
                           q(""),
                           q("     \u00d7  The resistance"),
                           q(""),
                           q("Volts\u00b5"),
                           q(""),
                           q("Syllabus - section:  Technical"),
                           q("  - classification:  2b.1"),
                           q("A group of 4 characters beginning @@ indicates a name etc"),
                           q("that the program chooses at random from a list."),
                           q(""),
                           kRule,
                           q("Read chapter 2."),
                           kRule,
                           kRule}));
    EXPECT_EQ(p.page.documentsEnded(), 1);
    EXPECT_TRUE(p.page.drawings().empty());
}

TEST(PrintQuestion, FigureIsPaintedAndTheStemFollowsIt) {
    Printed p(12, PictureSize{4000, 1500});
    p.page.addPicture(42, {4000, 1500});
    EXPECT_TRUE(p.print().empty());
    ASSERT_EQ(p.page.drawings().size(), 1u);
    EXPECT_EQ(p.page.drawings()[0].x1, 1150);
    EXPECT_EQ(p.page.drawings()[0].y1, 650);
    const RecordedLine& stemLine = p.page.lines()[4];
    EXPECT_EQ(stemLine.text(), q("        What does @@M1 measure?"));
    EXPECT_EQ(stemLine.y, 2150);
}

TEST(PrintQuestion, MissingFigureFailsOnlyItsStep) {
    Printed p(12, std::nullopt);
    EXPECT_EQ(p.print(), std::vector<PrintStep>{PrintStep::Figure});
    EXPECT_EQ(p.page.documentsEnded(), 1);
}

TEST(PrintQuestion, FailedPrinterReportsEveryStep) {
    Printed p(2, std::nullopt);
    p.page.fail();
    const std::vector<PrintStep> failed = p.print();
    // every step this page has: no figure, no phonetic or country note
    EXPECT_EQ(failed.size(), 12u);
    EXPECT_EQ(failed.front(), PrintStep::Rule);
    EXPECT_EQ(failed.back(), PrintStep::EndDocument);
}

// One message per attempt: the cause, then what did not reach the paper.
struct FailureCase {
    const char* name;
    std::vector<PrintStep> failed;
    const char* pageFault;
    const char* expected;  // after the first line and an empty line
};

class FailureMessages : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureMessages, NameTheCauseAndTheLostParts) {
    const FailureCase& c = GetParam();
    EXPECT_EQ(PrintFailureMessage(c.failed, q(c.pageFault), 4001),
              kPrintFailed + q("\n\n") + q(c.expected));
}

const FailureCase kFailureCases[] = {
    {"NoPrinter",
     {PrintStep::Rule, PrintStep::Header, PrintStep::ItemNumber, PrintStep::Stem,
      PrintStep::Options, PrintStep::Comment, PrintStep::Syllabus, PrintStep::Classification,
      PrintStep::Spacer, PrintStep::Study, PrintStep::EndDocument},
     "No printer is installed.",
     "No printer is installed.\nNothing of the page was printed."},
    {"PrinterErrorAtTheEnd",
     {PrintStep::EndDocument},
     "The printer reported an error.",
     "The printer reported an error.\nNothing of the page was printed."},
    {"MissingFigure",
     {PrintStep::Figure},
     "",
     "Figure 4001 could not be drawn.\nNot printed: the figure."},
    {"NotesNamedOnce",
     {PrintStep::NameNote, PrintStep::PhoneticNote, PrintStep::Study},
     "The printer reported an error.",
     "The printer reported an error.\nNot printed: the notes on @@ codes, the study notes."},
};

INSTANTIATE_TEST_SUITE_P(PrintQuestion, FailureMessages, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintQuestion, NothingFailedNothingToSay) {
    EXPECT_EQ(PrintFailureMessage({}, QString(), 0), QString());
}

TEST(PrintQuestion, ThreeOptionQuestionHasNoMarkerForD) {
    Printed p(102, std::nullopt);
    p.record.Options(4).clear();
    p.drawn.options(4) = {};
    p.print();
    const QStringList texts = p.page.texts();
    const qsizetype c = texts.indexOf(q("     \u00d7  The power"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(texts.mid(c + 1, 3), Lines({"", "", "Volts\u00b5"}));
}

struct ClassificationCase {
    const char* name;
    const char* classification;
    QStringList lines;
};

const ClassificationCase kClassificationCases[] = {
    {"NoBracketIsOneLine", "2b.1", Lines({"  - classification:  2b.1"})},
    {"OneBracketTwoLines", "2b [Oscillators",
     Lines({"  - classification:  2b ", "        - 2nd clas:  [Oscillators"})},
    {"TwoBracketsThreeLines", "2b [Oscillators [Crystal",
     Lines({"  - classification:  2b ", "        - 2nd clas:  [Oscillators ",
            "        - 3rd clas:  [Crystal"})},
    {"FurtherBracketsStayInTheLastPart", "a[b[c[d",
     Lines({"  - classification:  a", "        - 2nd clas:  [b", "        - 3rd clas:  [c[d"})},
};

void PrintTo(const ClassificationCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassificationCases : public testing::TestWithParam<ClassificationCase> {};

TEST_P(ClassificationCases, SplitsAtBrackets) {
    const ClassificationCase& c = GetParam();
    const std::vector<QString> lines = ClassificationLines(q(c.classification));
    EXPECT_EQ(QStringList(lines.begin(), lines.end()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Print, ClassificationCases, testing::ValuesIn(kClassificationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintQuestion, PhoneticAndCountryNotes) {
    Printed p(2, std::nullopt);
    p.record.Stem = q("Plain stem");
    p.record.Options(2) = q("@@PA @@L1");
    p.print();
    const QStringList texts = p.page.texts();
    const qsizetype at = texts.indexOf(q("  - classification:  2b.1"));
    EXPECT_EQ(texts.mid(at + 1, 6),
              Lines({"@@P-  Phonetic alphabet questions have 3 distractors (not ",
                     "printed above) that the program chooses at random from a list.",
                     "@@L:  Questions about greetings messages have 3 distractors (not ",
                     "printed above) that the program chooses at random from a ",
                     "list of countries.", ""}));
}

}  // namespace
