#include <gtest/gtest.h>

#include "choice/ProgressComments.h"
#include "text/RecordingSurface.h"

using namespace pelbry;

namespace {

const QString B17 = QStringLiteral("                 ");

struct CommentCase {
    const char* name;
    int16 mode;
    int total;                       // TotQuEx, or RepeatCount in a repeat pass
    int question;                    // QstNmbr
    int rightBefore;                 // RightFirstCount before this answer
    std::vector<const char*> lines;  // after the 17 blanks each line starts with
    bool smiley;
};

const CommentCase kCommentCases[] = {
    {"FiveOfFiveFullMarks",
     mode::FirstRound,
     5,
     5,
     4,
     {"Right first time.    Good", "Total score: 5 out of 5 (100%).    Full marks. Well done!",
      "Exercise completed."},
     true},
    {"SecondAfterAWrongFirst",
     mode::FirstRound,
     10,
     2,
     0,
     {"Right first time.    Good", "Your score so far: 1 out of 2 (50%). ", ""},
     false},
    {"SecondOfTwoRightEndsLineUnderFour",
     mode::FirstRound,
     10,
     2,
     1,
     {"Right first time.    Good", "Your score so far: 2 out of 2 (100%). ", ""},
     false},
    {"FullSoFarExcellentFromFour",
     mode::FirstRound,
     10,
     4,
     3,
     {"Right first time.    Good", "Your score so far: 4 out of 4 (100%).    Excellent", ""},
     false},
    {"SevenWithSixVeryGood",
     mode::FirstRound,
     10,
     7,
     5,
     {"Right first time.    Good", "Your score so far: 6 out of 7 (85%).    Very good", ""},
     false},
    {"SevenWithFourNoComment",
     mode::FirstRound,
     10,
     7,
     3,
     {"Right first time.    Good", "Your score so far: 4 out of 7 (57%). ", ""},
     false},
    {"SevenWithFiveGood",
     mode::FirstRound,
     10,
     7,
     4,
     {"Right first time.    Good", "Your score so far: 5 out of 7 (71%).    Good", ""},
     false},
    {"TwoOfThreeEndsTheLineUnderFour",
     mode::FirstRound,
     10,
     3,
     1,
     {"Right first time.    Good", "Your score so far: 2 out of 3 (66%). ", ""},
     false},
    {"SingleDigitPercentKeepsItsBlank",
     mode::FirstRound,
     20,
     17,
     0,
     {"Right first time.    Good", "Your score so far: 1 out of 17 ( 5%). ", ""},
     false},
    {"HalfWayOfTen",
     mode::FirstRound,
     10,
     5,
     0,
     {"Right first time.    Good", "Your score so far: 1 out of 5 (20%). ",
      "Half-way stage in the exercise"},
     false},
    {"HalfWayOfFifteen",
     mode::FirstRound,
     15,
     8,
     7,
     {"Right first time.    Good", "Your score so far: 8 out of 8 (100%).    Excellent",
      "Half-way stage in the exercise"},
     false},
    {"HalfWayOfTwentyFive",
     mode::FirstRound,
     25,
     13,
     12,
     {"Right first time.    Good", "Your score so far: 13 out of 13 (100%).    Excellent",
      "Half-way stage in the exercise"},
     false},
    {"HalfWayOfThirty",
     mode::FirstRound,
     30,
     15,
     11,
     {"Right first time.    Good", "Your score so far: 12 out of 15 (80%).    Very good",
      "Half-way stage in the exercise"},
     false},
    {"NoHalfWayInFive",
     mode::FirstRound,
     5,
     2,
     1,
     {"Right first time.    Good", "Your score so far: 2 out of 2 (100%). ", ""},
     false},
    {"TwoMoreOfThirty",
     mode::FirstRound,
     30,
     28,
     27,
     {"Right first time.    Good", "Your score so far: 28 out of 28 (100%).    Excellent",
      "Two more questions to go."},
     false},
    {"JustOneMoreOfThirty",
     mode::FirstRound,
     30,
     29,
     20,
     {"Right first time.    Good", "Your score so far: 21 out of 29 (72%).    Good",
      "Just one more question to go."},
     false},
    {"EndBelowFullMarks",
     mode::FirstRound,
     5,
     5,
     3,
     {"Right first time.    Good", "Total score: 4 out of 5 (80%).    Very good",
      "Exercise completed."},
     false},
    {"RepeatOfTwoBothRight",
     mode::Repeat,
     2,
     2,
     1,
     {"Correct.    Good", "Score (repeated questions): 2 out of 2 (100%). ",
      "End of repeated questions."},
     false},
    {"RepeatOfFiveAllRight",
     mode::Repeat,
     5,
     5,
     4,
     {"Correct.    Good", "Score (repeated questions): 5 out of 5 (100%).   Good",
      "End of repeated questions."},
     false},
    {"RepeatMidwayFullVeryGood",
     mode::Repeat,
     6,
     4,
     3,
     {"Correct.    Good", "Score (repeated questions) so far: 4 out of 4 (100%).    Very good", ""},
     false},
};

void PrintTo(const CommentCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressCommentCases : public testing::TestWithParam<CommentCase> {};

TEST_P(ProgressCommentCases, WritesTheBottomLines) {
    const CommentCase& c = GetParam();
    TrainerState s;
    s.Mode = c.mode;
    (c.mode == mode::Repeat ? s.RepeatCount : s.TotQuEx) = static_cast<int16>(c.total);
    if (c.mode == mode::Repeat) s.TotQuEx = 30;
    s.QstNmbr = static_cast<int16>(c.question);
    s.RightFirstCount = static_cast<int16>(c.rightBefore);
    RecordingSurface out;
    out.printLine(QStringLiteral("Try again"));

    EXPECT_EQ(ProgressComments(s, out), c.smiley);
    QStringList expected;
    for (const char* line : c.lines) expected << B17 + QString::fromUtf8(line);
    EXPECT_EQ(out.texts(), expected) << out.dump().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Comments, ProgressCommentCases, testing::ValuesIn(kCommentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReviewFootLines, SayHowFarTheReviewHasCome) {
    TrainerState s;
    s.TotQuEx = 30;
    RecordingSurface out;
    out.printLine(QStringLiteral("a comment"));
    ReviewFootLines(s, out, false);
    EXPECT_EQ(out.texts(), (QStringList{QString(), B17 + "Reviewing exercise of 30 questions."}));
    ReviewFootLines(s, out, true);
    EXPECT_EQ(out.texts(), (QStringList{QString(), B17 + "REVIEW completed"}));
}

}  // namespace
