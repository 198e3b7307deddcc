#include <gtest/gtest.h>

#include "choice/ScoreColumn.h"

using namespace pelbry;

namespace {

struct RiseCase {
    const char* name;
    int questions;
    bool fast;
    int step;
    std::vector<int> head;  // the first rises drawn
    std::vector<int> tail;  // the last rises drawn
    std::size_t frames;
};

const RiseCase kRiseCases[] = {
    {"FiveNormal", 5, false, 1250, {1, 7, 13}, {1243, 1249, 1249, 1250}, 211},
    {"FiveFast", 5, true, 1250, {1, 33, 65}, {1217, 1249, 1249, 1250}, 42},
    {"ThirtyNormal", 30, false, 208, {1, 2, 3}, {206, 207, 208, 208}, 209},
    {"ThirtyFast", 30, true, 208, {1, 6, 11}, {201, 206, 206, 207, 208}, 45},
};

void PrintTo(const RiseCase& c, std::ostream* os) {
    *os << c.name;
}

class ColumnRiseCases : public testing::TestWithParam<RiseCase> {};

TEST_P(ColumnRiseCases, RisesByStepsAndEndsExactlyOneQuestionUp) {
    const RiseCase& c = GetParam();
    TrainerState s;
    s.Mode = mode::FirstRound;
    s.TotQuEx = static_cast<int16>(c.questions);
    ASSERT_EQ(ColumnStep(s), c.step);
    const std::vector<int> rises = ColumnRiseSequence(c.step, c.fast);
    ASSERT_EQ(rises.size(), c.frames);
    EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), rises.begin()));
    EXPECT_TRUE(std::equal(c.tail.rbegin(), c.tail.rend(), rises.rbegin()));
}

INSTANTIATE_TEST_SUITE_P(Column, ColumnRiseCases, testing::ValuesIn(kRiseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreColumn, RepeatPassStepsByTheRepeatCount) {
    TrainerState s;
    s.Mode = mode::Repeat;
    s.TotQuEx = 30;
    s.RepeatCount = 3;
    EXPECT_EQ(ColumnStep(s), 2083);
}

TEST(ScoreColumn, OrangeBarGrowsFromItsOldTopStripesFortyShortOnceTall) {
    TrainerState s;
    s.Tries = 1;
    s.CftTop = 5020;
    s.NcftTop = 6270;
    EXPECT_EQ(DrawColumnAt(s, 30), (ColumnFrame{true, 30, {4990, 1280}, {5010, 1280}}));
    EXPECT_EQ(DrawColumnAt(s, 40), (ColumnFrame{true, 40, {4980, 1290}, {5000, 1250}}));
}

TEST(ScoreColumn, GreyBarGrowsFromTheGreyTop) {
    TrainerState s;
    s.Tries = 3;
    s.CftTop = 5020;
    s.NcftTop = 6270;
    EXPECT_EQ(DrawColumnAt(s, 39), (ColumnFrame{false, 39, {6231, 39}, {6251, 39}}));
    EXPECT_EQ(DrawColumnAt(s, 50), (ColumnFrame{false, 50, {6220, 50}, {6240, 10}}));
}

TEST(ScoreColumn, FirstQuestionEmptiesTheColumnBeforeRising) {
    TrainerState s;
    s.Mode = mode::FirstRound;
    s.TotQuEx = 5;
    s.QstNmbr = 1;
    s.Tries = 1;
    s.CftTop = 1000;
    s.NcftTop = 3000;
    const ColumnRise rise = RaiseScoreColumn(s);
    EXPECT_TRUE(rise.emptied);
    EXPECT_EQ(s.CftTop, 6270);
    EXPECT_EQ(s.NcftTop, 6270);
    ASSERT_EQ(rise.frames.size(), 211u);
    EXPECT_EQ(rise.frames.back().body, (BarPlace{6270 - 1250, 1250}));
}

TEST(ScoreColumn, LaterQuestionRisesFromTheStoredTops) {
    TrainerState s;
    s.Mode = mode::FirstRound;
    s.TotQuEx = 10;
    s.QstNmbr = 4;
    s.Tries = 2;
    s.CftTop = 6270 - 3 * 625;
    s.NcftTop = 6270 - 625;
    const ColumnRise rise = RaiseScoreColumn(s);
    EXPECT_FALSE(rise.emptied);
    EXPECT_FALSE(rise.frames.back().rightFirst);
    EXPECT_EQ(rise.frames.back().body, (BarPlace{6270 - 2 * 625, 2 * 625}));
}

TEST(ScoreColumn, ShowSizesBothBarsFromTheSavedTops) {
    TrainerState s;
    s.CftTop = 3770;
    s.NcftTop = 5020;
    EXPECT_EQ(ShowScoreColumn(s),
              (ColumnSizes{{3770, 1210}, {3810, 1210}, {5020, 1250}, {5060, 1250}}));
    s.CftTop = 5000;  // less than 40 of orange shows none
    EXPECT_EQ(ShowScoreColumn(s).orangeBody, (BarPlace{5000, 0}));
    s.CftTop = s.NcftTop = 6270;
    EXPECT_EQ(ShowScoreColumn(s), (ColumnSizes{{6270, 0}, {6310, 0}, {6270, 0}, {6310, 0}}));
}

// The column in words counts the current question once it is answered,
// before the run's counters take it in.
TEST(ScoreColumn, SaysTheScoreInWords) {
    TrainerState s;
    s.QstNmbr = 4;
    s.RightFirstCount = 2;
    s.Tries = 1;
    EXPECT_EQ(ScoreColumnText(s, false), QStringLiteral("Score 2 of 3"));
    EXPECT_EQ(ScoreColumnText(s, true), QStringLiteral("Score 3 of 4"));
    s.Tries = 2;
    EXPECT_EQ(ScoreColumnText(s, true), QStringLiteral("Score 2 of 4"));
    s.QstNmbr = 0;
    s.RightFirstCount = 0;
    EXPECT_EQ(ScoreColumnText(s, false), QStringLiteral("Score 0 of 0"));
}

}  // namespace
