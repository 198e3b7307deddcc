#include <gtest/gtest.h>

#include "choice/ResultsText.h"
#include "text/RecordingSurface.h"

using namespace pelbry;

namespace {

const QString kRule(35, QChar(0x2014));
constexpr Colour kNavy = 0x800000;

// Text up to column n - 1, as Tab(n) leaves it.
QString At(const QString& text, int column) {
    return text.leftJustified(column - 1, u' ');
}

TrainerState Configured() {
    TrainerState s;
    for (int i = 1; i <= 9; ++i) s.ColourTable(i) = 0x010101 * i;
    s.ColourLevel = 3;
    for (int i = 1; i <= 8; ++i) s.SylSecName(i) = QStringLiteral("Section %1").arg(i);
    return s;
}

// --- PercentAndComment

struct PercentCase {
    const char* name;
    int right;
    int asked;
    bool totalLine;
    int16 mode;
    const char* line;     // the text written after "x"
    const char* comment;  // the navy comment on its own run; nullptr none
};

const PercentCase kPercentCases[] = {
    {"FullOnTotalLine", 10, 10, true, mode::FirstRoundFinished, "x    100%  Full marks",
     "Full marks"},
    {"FullOnStoredTotalLine", 10, 10, true, mode::InterruptedFirstRound, "x    100%  OK so far",
     "OK so far"},
    {"FullOnSectionLine", 4, 4, false, mode::FirstRoundFinished, "x    100%  Excellent",
     "Excellent"},
    {"FullOfOneIsNotExcellent", 1, 1, false, mode::FirstRoundFinished, "x    100%  ", nullptr},
    {"FullStoredSectionLine", 4, 4, false, mode::InterruptedFirstRound, "x    100%  ", nullptr},
    {"VeryGoodHasNoBlankBeforePercent", 9, 10, false, mode::FirstRoundFinished,
     "x      90%  Very good", "Very good"},
    {"EightyIsVeryGood", 4, 5, false, mode::FirstRoundFinished, "x      80%  Very good",
     "Very good"},
    {"GoodHasItsNumberBlanks", 7, 10, false, mode::FirstRoundFinished, "x       70 %  Good",
     "Good"},
    {"HalfRoundsToEven", 5, 8, false, mode::FirstRoundFinished, "x       62 %  Good", "Good"},
    {"BelowSixtyNoComment", 3, 10, false, mode::FirstRoundFinished, "x       30 %  ", nullptr},
    {"HalfDownToTwelve", 1, 8, false, mode::FirstRoundFinished, "x       12 %  ", nullptr},
    {"ZeroEndsTheLine", 0, 10, false, mode::FirstRoundFinished, "x", nullptr},
    {"NothingAsked", 0, 0, false, mode::FirstRoundFinished, "x", nullptr},
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.name;
}

class PercentCases : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentCases, EndsTheLine) {
    const PercentCase& c = GetParam();
    TrainerState s = Configured();
    s.Mode = c.mode;
    RecordingSurface out;
    out.print(QStringLiteral("x"));
    PercentAndComment(s, out, c.right, c.asked, c.totalLine);
    ASSERT_EQ(out.lines().size(), 1u) << out.dump().toStdString();
    EXPECT_TRUE(out.lines()[0].ended);
    EXPECT_EQ(out.texts()[0].toStdString(), c.line);
    const TextRun& last = out.lines()[0].runs.back();
    if (c.comment) {
        EXPECT_EQ(last.text.toStdString(), c.comment);
        EXPECT_EQ(last.font, QStringLiteral("Courier New"));
        EXPECT_EQ(last.colour, kNavy);
        EXPECT_FALSE(last.bold);
    } else if (c.right > 0) {
        EXPECT_EQ(last.colour, 0x030303) << "the percentage is in the heading colour";
    }
    EXPECT_EQ(out.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(out.colour(), 0);
    EXPECT_TRUE(out.bold());
}

INSTANTIATE_TEST_SUITE_P(Results, PercentCases, testing::ValuesIn(kPercentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The whole text

QString SectionLine(const QString& name, int asked, int right, const QString& ending) {
    const QString a =
        (asked < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(asked) + u' ';
    const QString r =
        (right < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(right) + u' ';
    return At(At(name, 50) + a, 61) + r + ending;
}

QStringList Cumulative(const QString& line) {
    return {QString(), kRule, QStringLiteral("Cumulative score"), line};
}

TEST(ResultsText, OneSectionTenQuestionsSevenRight) {
    TrainerState s = Configured();
    s.Mode = mode::FirstRoundFinished;
    s.SylSecChosen(4) = True;
    s.TotQuEx = 10;
    s.SecAsked(4) = 10;
    s.SecRightFirst(4) = 7;
    s.RepeatCount = 3;
    RecordingSurface out;
    const ResultsLoad load = LoadResults(s, out, std::nullopt);
    QStringList expected = {
        kRule, QStringLiteral("Your results for this exercise"),
        SectionLine(QStringLiteral("Section 4"), 10, 7, QStringLiteral("       70 %  Good"))};
    expected << Cumulative(
        At(At(QStringLiteral("Right first time"), 49) + QStringLiteral("    0 "), 60) +
        QStringLiteral("    0 "));
    EXPECT_EQ(out.texts(), expected) << out.dump().toStdString();
    EXPECT_EQ(s.ColourLevel, 3);
    EXPECT_EQ(load.buttons, (ResultsButtons{false, true, false}));
    EXPECT_FALSE(load.smiley);
}

TEST(ResultsText, TwoSectionsNineOfTenAdvanceTheColourAndTotal) {
    TrainerState s = Configured();
    s.Mode = mode::FirstRoundFinished;
    s.SylSecChosen(1) = s.SylSecChosen(2) = True;
    s.TotQuEx = 10;
    s.SecAsked(1) = 6;
    s.SecRightFirst(1) = 6;
    s.SecAsked(2) = 4;
    s.SecRightFirst(2) = 3;
    s.RepeatCount = 1;
    s.CumAsked = 120;
    s.CumRightFirst = 99;
    RecordingSurface out;
    const ResultsLoad load = LoadResults(s, out, std::nullopt);
    EXPECT_EQ(s.ColourLevel, 4);
    const QStringList t = out.texts();
    ASSERT_GE(t.size(), 6);
    EXPECT_EQ(t[2], SectionLine(QStringLiteral("Section 1"), 6, 6,
                                QStringLiteral("    100%  Excellent")));
    EXPECT_EQ(t[3],
              SectionLine(QStringLiteral("Section 2"), 4, 3, QStringLiteral("       75 %  Good")));
    EXPECT_EQ(t[4], kRule);
    EXPECT_EQ(t[5],
              SectionLine(QStringLiteral("Total"), 10, 9, QStringLiteral("      90%  Very good")));
    EXPECT_EQ(t.last(),
              At(At(QStringLiteral("Right first time"), 49) + QStringLiteral("  120 "), 60) +
                  QStringLiteral("   99 ") + QStringLiteral("      82%  Very good"))
        << "99 of 120 is 82.5 %, rounded to the even 82";
    EXPECT_EQ(out.lines()[4].runs[0].colour, 0xF0F0F0) << "the closing rule is light grey";
    EXPECT_EQ(out.lines()[1].runs[0].colour, 0x040404) << "the heading in the new colour";
    EXPECT_EQ(load.buttons, (ResultsButtons{false, true, false}));
}

TEST(ResultsText, ThirtyOfThirtyFullMarksAndTheBlinkingPanel) {
    TrainerState s = Configured();
    s.Mode = mode::FirstRoundFinished;
    s.SylSecChosen(5) = True;
    s.TotQuEx = 30;
    s.SecAsked(5) = 30;
    s.SecRightFirst(5) = 30;
    RecordingSurface out;
    const ResultsLoad load = LoadResults(s, out, std::nullopt);
    const QStringList t = out.texts();
    ASSERT_GE(t.size(), 5);
    EXPECT_EQ(t[3], kRule);
    EXPECT_EQ(t[4], QStringLiteral("                      Full marks.    Well done!"));
    EXPECT_TRUE(load.smiley);
    EXPECT_TRUE(load.wellDone);
    EXPECT_EQ(load.buttons, (ResultsButtons{false, false, true}));
}

TEST(ResultsText, RepeatsLeaveNothingWrongAndSlotSixtyComesBack) {
    TrainerState s = Configured();
    s.Mode = mode::RepeatFinished;
    s.SylSecChosen(2) = True;
    s.TotQuEx = 5;
    s.SecAsked(2) = 5;
    s.SecRightFirst(2) = 5;
    s.StemText(60) = QStringLiteral("a repeated stem");
    SavedCurrentSlot saved;
    saved.StemText = QStringLiteral("the last stem of the first pass");
    RecordingSurface out;
    const ResultsLoad load = LoadResults(s, out, saved);
    EXPECT_EQ(out.texts()[1], QStringLiteral("Aggregated results for this exercise:   first time "
                                             "round + repeats"));
    EXPECT_EQ(
        out.texts()[4],
        QStringLiteral("   You have now answered correctly all  5 questions in this exercise"));
    EXPECT_EQ(s.StemText(60), saved.StemText);
    EXPECT_EQ(load.buttons, (ResultsButtons{false, false, true}));
    EXPECT_FALSE(load.smiley);
}

// The full-marks line is continued by the cumulative block, which ends it:
// its heading rule follows on the very next line, with no empty line between.
struct FullMarksCase {
    const char* name;
    int16 mode;
    const char* line;
};

class FullMarksLine : public ::testing::TestWithParam<FullMarksCase> {};

TEST_P(FullMarksLine, IsFollowedDirectlyByTheCumulativeRule) {
    const FullMarksCase& c = GetParam();
    TrainerState s = Configured();
    s.Mode = c.mode;
    s.SylSecChosen(3) = True;
    s.TotQuEx = 5;
    s.SecAsked(3) = 5;
    s.SecRightFirst(3) = 5;
    RecordingSurface out;
    LoadResults(s, out, SavedCurrentSlot{});
    const QStringList t = out.texts();
    const auto at = t.indexOf(QString::fromLatin1(c.line));
    ASSERT_GE(at, 0) << t.join(u'|').toStdString();
    ASSERT_GT(t.size(), at + 2);
    EXPECT_EQ(t[at + 1], kRule);
    EXPECT_EQ(t[at + 2], QStringLiteral("Cumulative score"));
}

INSTANTIATE_TEST_SUITE_P(
    ResultsText, FullMarksLine,
    ::testing::Values(FullMarksCase{"FirstPass", mode::FirstRoundFinished,
                                    "                      Full marks.    Well done!"},
                      FullMarksCase{
                          "Repeats", mode::RepeatFinished,
                          "   You have now answered correctly all  5 questions in this exercise"},
                      FullMarksCase{"Review", mode::ReviewFinished,
                                    "                          REVIEW completed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsText, InterimOneSectionCountsTheQuestionsAndOffersContinue) {
    TrainerState s = Configured();
    s.Mode = mode::InterruptedFirstRound;
    s.SylSecChosen(7) = True;
    s.TotQuEx = 15;
    s.SecAsked(7) = 6;
    s.SecRightFirst(7) = 0;
    s.RepeatCount = 0;
    RecordingSurface out;
    const ResultsLoad load = LoadResults(s, out, std::nullopt);
    const QStringList t = out.texts();
    EXPECT_EQ(t[1], QStringLiteral("Interim results of the unfinished exercise from your previous "
                                   "session"));
    EXPECT_EQ(t[2], SectionLine(QStringLiteral("Section 7"), 6, 0, QString()));
    EXPECT_EQ(t[3], kRule);
    EXPECT_EQ(t[4], At(QStringLiteral("Number of questions in this exercise     "), 44) +
                        QStringLiteral(" ") + QString(9, u' ') + QStringLiteral(" 15 "));
    EXPECT_EQ(load.buttons, (ResultsButtons{true, false, false}));
}

TEST(ResultsText, SectionWithNothingAskedShowsDashes) {
    TrainerState s = Configured();
    s.Mode = mode::AtSelection;
    s.SylSecChosen(1) = s.SylSecChosen(3) = True;
    s.SecAsked(1) = 3;
    s.SecRightFirst(1) = 0;
    RecordingSurface out;
    LoadResults(s, out, std::nullopt);
    const QStringList t = out.texts();
    EXPECT_EQ(t[1], QStringLiteral("Results of the exercise from your previous session"));
    EXPECT_EQ(t[2], SectionLine(QStringLiteral("Section 1"), 3, 0, QString()));
    EXPECT_EQ(t[3], At(At(QStringLiteral("Section 3"), 50) + QStringLiteral("  0 "), 61) +
                        QStringLiteral(" --"));
    EXPECT_EQ(t[5], At(At(QStringLiteral("Total"), 50) + QStringLiteral("  3 "), 61) +
                        QStringLiteral(" --"));
}

TEST(ResultsText, ColourLevelNineIsFollowedByTwo) {
    TrainerState s = Configured();
    s.ColourLevel = 9;
    s.Mode = mode::RepeatFinished;
    s.SecAsked(3) = 10;
    s.SecRightFirst(3) = 9;
    EXPECT_TRUE(AdvanceColourLevel(s));
    EXPECT_EQ(s.ColourLevel, 2);
    s.SecRightFirst(3) = 8;
    EXPECT_FALSE(AdvanceColourLevel(s)) << "89 % is not enough";
    s.SecRightFirst(3) = 10;
    s.Mode = mode::ReviewFinished;
    EXPECT_FALSE(AdvanceColourLevel(s)) << "a review does not count";
}

TEST(ResultsText, NumericalOrderOffersNeitherRepeatNorReview) {
    TrainerState s = Configured();
    s.Mode = mode::FirstRoundFinished;
    s.NumericalOrder = True;
    s.RepeatCount = 2;
    EXPECT_EQ(EnabledResultsButtons(s), (ResultsButtons{false, false, false}));
}

}  // namespace

namespace {

TEST(ResultsButtons, RepeatKeepsSlotSixtyAsideAndSwitchesInsideModeOff) {
    TrainerState s;
    s.Mode = mode::FirstRoundFinished;
    s.InsideMode = -2;
    s.StemText(60) = QStringLiteral("last of the first pass");
    const SavedCurrentSlot saved = StartRepeatPass(s);
    EXPECT_EQ(s.Mode, mode::Repeat);
    EXPECT_EQ(s.InsideMode, 0);
    EXPECT_EQ(saved.StemText, QStringLiteral("last of the first pass"));
    StartReview(s);
    EXPECT_EQ(s.Mode, mode::Review);
    s.Tries = 4;
    ContinueExercise(s);
    EXPECT_EQ(s.Tries, 0);
}

}  // namespace

// The ways on that the results screen offers, by how it was opened: an
// exercise offers what its state allows; Score so far never offers a way
// back into the exercise it has cleared, whatever the state still holds.
struct OpeningCase {
    const char* name;
    int16 mode;
    int16 repeatCount;
    ResultsButtons fromExercise;
};

class ResultsOpenings : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(ResultsOpenings, ScoreSoFarOffersNoWayBack) {
    const OpeningCase& c = GetParam();
    TrainerState s = Configured();
    s.Mode = c.mode;
    s.RepeatCount = c.repeatCount;
    EXPECT_EQ(ResultsButtonsFor(ResultsOpening::Exercise, s), c.fromExercise);
    EXPECT_EQ(ResultsButtonsFor(ResultsOpening::ScoreSoFar, s), ResultsButtons{});
}

INSTANTIATE_TEST_SUITE_P(
    ResultsButtons, ResultsOpenings,
    ::testing::Values(
        OpeningCase{"Unfinished", mode::InterruptedFirstRound, 0, {true, false, false}},
        OpeningCase{"WithRepeats", mode::FirstRoundFinished, 2, {false, true, false}},
        OpeningCase{"AllRight", mode::FirstRoundFinished, 0, {false, false, true}},
        OpeningCase{"AtSelection", mode::AtSelection, 0, {false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });
