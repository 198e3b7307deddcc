#include <gtest/gtest.h>

#include <vector>

#include "TextTestSupport.h"
#include "text/CodedText.h"
#include "text/Colours.h"
#include "text/QuestionDrawing.h"

using namespace pelbry;
using pelbry::test::Lines;
using pelbry::test::MakeOptions;
using pelbry::test::q;
using pelbry::test::RecordedAreas;

namespace {

QStringList StemLinesWith(std::initializer_list<std::pair<int, const char*>> lines,
                          int count = 11) {
    QStringList out;
    for (int i = 0; i < count; ++i) out << QString();
    for (const auto& [n, text] : lines) out[n - 1] = q(text);
    return out;
}

std::vector<int> BoldLines(const RecordingSurface& s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.lines().size(); ++i)
        if (s.lines()[i].bold()) out.push_back(static_cast<int>(i + 1));
    return out;
}

OptionOrder InFileOrder(const Options& options, int rightPos) {
    OptionOrder order;
    order.shown = options;
    order.rightPos = static_cast<int16>(rightPos);
    return order;
}

struct NewQuestionCase {
    const char* name;
    const char* stem;
    int layoutCode;
    Options shown;
    QStringList a, b, c, d;  // as drawn
    std::vector<int> boldStemLines;
};

const NewQuestionCase kNewQuestionCases[] = {
    {"UnitsOneCompletesOnlyTheLastOption",
     "Which unit",
     1,
     MakeOptions({"watt", "volt", "ohm", "amp"}),
     Lines({"watt", ""}),
     Lines({"volt", ""}),
     Lines({"ohm", ""}),
     Lines({"amp.", ""}),
     {}},
    {"QuestionStemCompletesEveryOption",
     "Which unit?",
     2,
     MakeOptions({"watt", "volt", "ohm", "amp"}),
     Lines({"watt.", ""}),
     Lines({"volt.", ""}),
     Lines({"ohm.", ""}),
     Lines({"amp.", ""}),
     {}},
    {"OrderedValuesStayBareButTheLast",
     "The voltage is",
     3,
     MakeOptions({"1 V", "2 V", "3 V", "4 V"}),
     Lines({"1 V", ""}),
     Lines({"2 V", ""}),
     Lines({"3 V", ""}),
     Lines({"4 V.", ""}),
     {}},
    {"FinalLineStemAddsNoFullStops",
     "Text.\r\noitf Which unit",
     2,
     MakeOptions({"watt", "volt", "ohm", "amp"}),
     Lines({"watt", ""}),
     Lines({"volt", ""}),
     Lines({"ohm", ""}),
     Lines({"amp", ""}),
     {11}},
    {"TwoFinalLinesBothBold",
     "Text.\r\ntfpl First\r\noitf Second",
     2,
     MakeOptions({"w", "v", "o", "a"}),
     Lines({"w", ""}),
     Lines({"v", ""}),
     Lines({"o", ""}),
     Lines({"a", ""}),
     {10, 11}},
    {"CompletedOnTheSecondLine",
     "S",
     2,
     MakeOptions({"one\r\ntwo", "b", "c", "d"}),
     Lines({"one", "two."}),
     Lines({"b.", ""}),
     Lines({"c.", ""}),
     Lines({"d.", ""}),
     {}},
};

void PrintTo(const NewQuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class NewQuestionCases : public testing::TestWithParam<NewQuestionCase> {};

TEST_P(NewQuestionCases, DrawsStemAndOptions) {
    const NewQuestionCase& c = GetParam();
    RecordedAreas r;
    const DrawnQuestion drawn =
        DrawNewQuestion(r.areas, q(c.stem), c.layoutCode, std::nullopt, InFileOrder(c.shown, 1));
    EXPECT_EQ(drawn.placement.area, StemArea::Alone);
    EXPECT_EQ(r.stemAlone.lines().size(), 11u);
    EXPECT_EQ(BoldLines(r.stemAlone), c.boldStemLines);
    EXPECT_EQ(r.a.texts(), c.a);
    EXPECT_EQ(r.b.texts(), c.b);
    EXPECT_EQ(r.c.texts(), c.c);
    EXPECT_EQ(r.d.texts(), c.d);
    EXPECT_TRUE(r.stemUnder.lines().empty());
    // What is kept of the options is as split: the full stops are only drawn.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(drawn.options(i), SplitOption(c.shown(i), drawn.finalLineMark())) << i;
}

INSTANTIATE_TEST_SUITE_P(New, NewQuestionCases, testing::ValuesIn(kNewQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawOptions, ThreeOptionQuestionShowsItsNoteInSmallOliveType) {
    RecordedAreas r;
    const DrawnQuestion drawn = DrawNewQuestion(r.areas, q("Which?"), 102, std::nullopt,
                                                InFileOrder(MakeOptions({"x", "y", "z", ""}), 1));
    EXPECT_EQ(r.c.texts(), Lines({"z.", ""}));
    EXPECT_EQ(r.d.dump(), q("\n{MS Serif 10 #808000}This question has just 3 options\n"));
    EXPECT_EQ(r.d.fontSize(), 14);
    EXPECT_EQ(drawn.optionDHeight, 500);
}

TEST(DrawPlainOptions, AddsNoFullStopsEvenWhereTheQuestionScreenWould) {
    RecordedAreas r;
    DrawnQuestion drawn =
        DrawQuestion(r.areas, q("Which?"), 2, std::nullopt, QuestionGeometry::MockExam());
    DrawPlainOptions(r.areas, drawn, MakeOptions({"w", "x", "y", "z"}));
    EXPECT_EQ(r.a.texts(), Lines({"w", ""}));
    EXPECT_EQ(r.d.texts(), Lines({"z", ""}));
}

TEST(DrawPlainOptions, ThreeOptionQuestionLeavesDEmptyWithoutItsNote) {
    RecordedAreas r;
    DrawnQuestion drawn =
        DrawQuestion(r.areas, q("Which?"), 101, std::nullopt, QuestionGeometry::MockExam());
    DrawPlainOptions(r.areas, drawn, MakeOptions({"x", "y", "z", "stale"}));
    EXPECT_EQ(r.c.texts(), Lines({"z", ""}));
    EXPECT_TRUE(r.d.lines().empty());
    EXPECT_EQ(drawn.options(4), OptionLines{});
}

TEST(PlaceStem, MockExamStemBesideItsFigureOrAtItsDesignPlace) {
    const QuestionGeometry exam = QuestionGeometry::MockExam();
    EXPECT_EQ(PlaceStem(21, PictureSize{1800, 3000}, exam).stemLeft, 1080 + 1800 + 175);
    EXPECT_EQ(PlaceStem(21, PictureSize{2900, 3000}, exam).stemLeft, 4680);
}

TEST(DrawQuestion, LandscapeStemBoldsItsLastTwoLines) {
    RecordedAreas r;
    const DrawnQuestion drawn =
        DrawQuestion(r.areas, q("A\r\ntfpl B\r\noitf C"), 12, PictureSize{4000, 1500},
                     QuestionGeometry::QuestionScreen());
    EXPECT_EQ(drawn.placement, (StemPlacement{StemArea::UnderFigure, 0, 580}));
    EXPECT_EQ(r.stemUnder.texts(), Lines({"A", "", " B", " C"}));
    EXPECT_EQ(BoldLines(r.stemUnder), (std::vector<int>{3, 4}));
    EXPECT_TRUE(r.stemAlone.lines().empty());
}

TEST(DrawQuestion, PortraitStemIsNeverBold) {
    RecordedAreas r;
    const DrawnQuestion drawn =
        DrawQuestion(r.areas, q("Text\r\noitf Which"), 22, PictureSize{1800, 3000},
                     QuestionGeometry::QuestionScreen());
    EXPECT_EQ(r.stemBeside.texts(), StemLinesWith({{9, "Text"}, {11, " Which"}}));
    EXPECT_TRUE(BoldLines(r.stemBeside).empty());
    EXPECT_EQ(drawn.finalLineMark(), 2);
}

struct PlacementCase {
    const char* name;
    int layoutCode;
    std::optional<PictureSize> figure;
    bool browser;
    StemPlacement placement;
};

const PlacementCase kPlacementCases[] = {
    {"NoFigure", 1, PictureSize{1000, 1000}, false, {StemArea::Alone, 0, 0}},
    {"PortraitStandsOnItsFootLine",
     21,
     PictureSize{1800, 3000},
     false,
     {StemArea::BesideFigure, 4270, 220}},
    {"TallPortraitStartsAtTheTop",
     21,
     PictureSize{1800, 3500},
     false,
     {StemArea::BesideFigure, 4270, 30}},
    {"WidePortraitPushesTheStemRight",
     21,
     PictureSize{3000, 2000},
     false,
     {StemArea::BesideFigure, 5300, 1220}},
    {"LandscapeStandsOnItsFootLine",
     11,
     PictureSize{4000, 1500},
     false,
     {StemArea::UnderFigure, 0, 580}},
    {"BrowserPortrait", 21, PictureSize{1800, 3000}, true, {StemArea::BesideFigure, 3800, 220}},
    {"BrowserWidePortrait", 21, PictureSize{3000, 3000}, true, {StemArea::BesideFigure, 4830, 220}},
    {"MissingPortraitFigure", 21, std::nullopt, false, {StemArea::BesideFigure, 5300, 30}},
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceStemCases : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceStemCases, PlacesStemAndFigure) {
    const PlacementCase& c = GetParam();
    const QuestionGeometry g =
        c.browser ? QuestionGeometry::PreviousQuestion() : QuestionGeometry::QuestionScreen();
    EXPECT_EQ(PlaceStem(c.layoutCode, c.figure, g), c.placement);
}

INSTANTIATE_TEST_SUITE_P(Place, PlaceStemCases, testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Response : public testing::Test {
protected:
    void SetUp() override {
        drawn = DrawNewQuestion(r.areas, q("Which unit?"), 2, std::nullopt,
                                InFileOrder(MakeOptions({"watt", "volt", "ohm", "amp"}), 3));
        ShowComment(r.foot, q("Power is in watts."));
    }
    RecordedAreas r;
    DrawnQuestion drawn;
};

TEST_F(Response, WrongTwiceOnTheSameOptionBeepsTheSecondTime) {
    ResponseOutcome first = ShowResponse(r.areas, drawn, 0, 1);
    EXPECT_FALSE(first.right);
    EXPECT_FALSE(first.beep);
    EXPECT_EQ(r.a.dump(), q("{MS Serif 13.5 #808080}watt\n\n"));
    EXPECT_EQ(r.foot.texts(), Lines({"                 Try again"}));
    EXPECT_EQ(r.foot.colour(), colours::Mauve);

    ResponseOutcome second = ShowResponse(r.areas, drawn, 0, 2);
    EXPECT_TRUE(second.beep);
    EXPECT_EQ(r.foot.texts(), Lines({"                 Try again", "                 Try again"}));
}

TEST_F(Response, RightAfterAWrongTryShowsTheWrongOneGreyAndTheRightOneBlack) {
    ShowResponse(r.areas, drawn, 1, 1);
    ResponseOutcome right = ShowResponse(r.areas, drawn, 2, 2);
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.tickTop, 5080);
    EXPECT_EQ(r.b.dump(), q("{MS Serif 13.5 #808080}volt\n\n"));
    EXPECT_EQ(r.c.dump(), q("{MS Serif 13.5 #000000}ohm.\n\n"));
    EXPECT_EQ(r.a.colour(), colours::Grey);
    EXPECT_EQ(r.foot.background(), colours::RightBack);
    EXPECT_EQ(r.stemAlone.background(), colours::RightBack);
    EXPECT_EQ(r.stemAlone.texts(), StemLinesWith({{10, "Which unit?"}}));
    EXPECT_EQ(drawn.options(3).line1, q("ohm."));
}

TEST(DrawReviewQuestion, AllGreyButTheAnswerCompletedInBlack) {
    RecordedAreas r;
    const DrawnQuestion drawn =
        DrawReviewQuestion(r.areas, q("Which unit"), 1, std::nullopt,
                           MakeOptions({"watt", "volt", "ohm", "amp"}), 2, q("Comment"));
    EXPECT_EQ(r.a.dump(), q("{MS Serif 13.5 #808080}watt\n\n"));
    EXPECT_EQ(r.b.dump(), q("{MS Serif 13.5 #000000}volt.\n\n"));
    EXPECT_EQ(r.d.dump(), q("{MS Serif 13.5 #808080}amp\n\n"));
    EXPECT_EQ(r.a.background(), colours::ReviewBack);
    EXPECT_EQ(r.foot.texts(), Lines({"Comment"}));
    EXPECT_EQ(drawn.rightPos, 2);
}

TEST(DrawReviewQuestion, ThreeOptionQuestionLeavesDEmpty) {
    RecordedAreas r;
    DrawReviewQuestion(r.areas, q("Which?"), 102, std::nullopt, MakeOptions({"x", "y", "z", ""}), 1,
                       QString());
    EXPECT_TRUE(r.d.lines().empty());
    EXPECT_EQ(r.d.clears(), 1);
    EXPECT_EQ(r.a.texts(), Lines({"x.", ""}));
    EXPECT_EQ(r.foot.texts(), Lines({"", ""}));
}

TEST(DrawPreviousQuestion, DrawsAllFourGreyWithoutTheThreeOptionNote) {
    RecordedAreas r;
    DrawPreviousQuestion(r.areas, q("Which?"), 102, std::nullopt, MakeOptions({"x", "y", "z", ""}),
                         3, q("C"));
    EXPECT_EQ(r.d.texts(), Lines({"", ""}));
    EXPECT_EQ(r.d.colour(), colours::Grey);
    EXPECT_EQ(r.c.dump(), q("{MS Serif 13.5 #000000}z.\n\n"));
    EXPECT_EQ(r.a.background(), colours::BrowserBack);
}

TEST(RedrawCurrentQuestion, KeepsTheStoredOrder) {
    RecordedAreas r;
    const DrawnQuestion drawn = RedrawCurrentQuestion(
        r.areas, q("Which?"), 2, std::nullopt, MakeOptions({"d", "c", "b", "a"}), 4, q("Comment"));
    EXPECT_EQ(r.a.texts(), Lines({"d.", ""}));
    EXPECT_EQ(r.d.texts(), Lines({"a.", ""}));
    EXPECT_EQ(drawn.rightPos, 4);
    EXPECT_EQ(r.foot.texts(), Lines({"Comment"}));
}

TEST(ShowSpecifiedQuestion, ShowsCodesAnswerAndNotes) {
    RecordedAreas r;
    QuestionRecord record;
    record.ItemN = 3005;
    record.Stem = q("@@M1 calls. Which greeting?");
    record.Options = MakeOptions({"Hello", "@@L1", "", ""});
    record.RightOption = 1;
    record.Comment = q("A comment");
    const ViewedQuestion viewed{record, 102, std::nullopt, q("Syllabus - section:  Operating"),
                                q("3a.1")};
    const DrawnQuestion drawn = ShowSpecifiedQuestion(r.areas, viewed);
    EXPECT_EQ(r.a.dump(), q("{MS Serif 13.5 #000000}Hello.\n\n"));
    EXPECT_EQ(r.b.dump(), q("{MS Serif 13.5 #808080}@@L1\n\n"));
    EXPECT_EQ(r.foot.clears(), 0);
    EXPECT_EQ(r.foot.texts(),
              Lines({"A comment", "Syllabus - section:  Operating", "  - classification:  3a.1",
                     "A group of 4 characters beginning @@ indicates a name etc chosen at random "
                     "from a list.",
                     "@@L:  Questions about greetings messages have 3 distractors (not printed",
                     "above) that the program chooses at random from a list of countries."}));
    EXPECT_EQ(r.a.background(), colours::ViewBack);
    EXPECT_EQ(drawn.rightPos, 1);
}

}  // namespace
