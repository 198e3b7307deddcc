#include <gtest/gtest.h>

#include <set>

#include "choice/MockExam.h"

using namespace pelbry;

namespace {

RangeArray<int16, 1, 9> Sizes(int each) {
    RangeArray<int16, 1, 9> sizes;
    sizes.fill(static_cast<int16>(each));
    return sizes;
}

TEST(Exam, AddRefusesADuplicateKeyAndRemoveMovesLaterItemsUp) {
    Exam e;
    ASSERT_TRUE(e.Add(0, 0, 3, 17, QStringLiteral("S3Q17")));
    EXPECT_FALSE(e.Add(0, 0, 3, 17, QStringLiteral("S3Q17")));
    ASSERT_TRUE(e.Add(2, 1, 4, 5));
    ASSERT_TRUE(e.Add(0, 0, 5, 6));
    ASSERT_TRUE(e.Add(0, 0, 6, 7));  // no key: never a duplicate
    EXPECT_EQ(e.Count(), 4);
    EXPECT_EQ(e.Item(QStringLiteral("S3Q17"))->qnumber, 17);
    EXPECT_EQ(e.Item(2)->correctanswer, 2);
    EXPECT_EQ(e.Item(2)->answergiven, 1);
    EXPECT_TRUE(e.Remove(1));
    EXPECT_EQ(e.Item(1)->qsection, 4);
    EXPECT_EQ(e.Item(QStringLiteral("S3Q17")), nullptr);
    EXPECT_TRUE(e.Add(0, 0, 3, 17, QStringLiteral("S3Q17"))) << "the key is free again";
    EXPECT_TRUE(e.Remove(QStringLiteral("S3Q17")));
    EXPECT_FALSE(e.Remove(QStringLiteral("S3Q17")));
    EXPECT_FALSE(e.Remove(9));
    EXPECT_EQ(e.Item(0), nullptr);
    EXPECT_EQ(e.Count(), 3);
}

TEST(MockExam, EightyQuestionsByQuotaNoneTwice) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        SeededRandom random(seed);
        const ExamBuild build = BuildExam(Sizes(30), random);
        EXPECT_TRUE(build.shortfalls.empty());
        ASSERT_EQ(build.exam.Count(), 80);
        RangeArray<int, 1, 8> perSection{};
        std::set<int> items;
        for (const auto& entry : build.exam) {
            const ExamQn& qn = *entry;
            ASSERT_GE(qn.qsection, 1);
            ASSERT_LE(qn.qsection, 8);
            EXPECT_GE(qn.qnumber, 1);
            EXPECT_LE(qn.qnumber, 30);
            EXPECT_EQ(qn.answergiven, 0);
            EXPECT_EQ(qn.correctanswer, 0);
            ++perSection(qn.qsection);
            items.insert(qn.itemN());
        }
        EXPECT_EQ(items.size(), 80u) << "no question twice";
        EXPECT_EQ(perSection, ExamQuota());
    }
}

TEST(MockExam, SectionsAreShuffledTogether) {
    SeededRandom random(5);
    const ExamBuild build = BuildExam(Sizes(50), random);
    int changes = 0;
    for (int i = 2; i <= 80; ++i)
        if (build.exam.Item(i)->qsection != build.exam.Item(i - 1)->qsection) ++changes;
    EXPECT_GT(changes, 20) << "not eight blocks in section order";
}

TEST(MockExam, ScriptedDrawsGiveTheDrawnNumbersInTheDrawnOrder) {
    // Exactly the quota in every section; zero draws take the lowest number
    // not taken (retried until Add succeeds) and the pool's first question.
    RangeArray<int16, 1, 9> sizes;
    for (int s = 1; s <= 8; ++s) sizes(s) = static_cast<int16>(ExamQuota()(s));
    std::vector<double> draws;
    for (int s = 1; s <= 8; ++s)
        for (int n = 0; n < ExamQuota()(s); ++n) draws.push_back((n + 0.5) / ExamQuota()(s));
    for (int i = 0; i < 80; ++i) draws.push_back(0.0);
    ScriptedRandom random(draws);
    const ExamBuild build = BuildExam(sizes, random);
    ASSERT_EQ(build.exam.Count(), 80);
    EXPECT_EQ(build.exam.Item(1)->itemN(), 1001);
    EXPECT_EQ(build.exam.Item(18)->itemN(), 1018);
    EXPECT_EQ(build.exam.Item(19)->itemN(), 2001);
    EXPECT_EQ(build.exam.Item(80)->itemN(), 8006);
}

TEST(MockExam, ShortSectionGivesAllItHasAndSaysSo) {
    RangeArray<int16, 1, 9> sizes = Sizes(40);
    sizes(3) = 4;
    SeededRandom random(11);
    const ExamBuild build = BuildExam(sizes, random);
    ASSERT_EQ(build.shortfalls, (std::vector<ExamShortfall>{{3, 4, 6}}));
    EXPECT_EQ(build.exam.Count(), 78);
    std::set<int> third;
    for (const auto& entry : build.exam)
        if (entry->qsection == 3) third.insert(entry->qnumber);
    EXPECT_EQ(third, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(ShortfallMessage(build.shortfalls),
              QStringLiteral("Section 3 holds only 4 of its 6 questions; all of them are set."));
    EXPECT_EQ(ShortfallMessage({}), QString());
}

struct FixCase {
    const char* name;
    int layoutCode;
    int rightOption;
    std::vector<double> draws;
    std::vector<const char*> shown;  // a to d
    int correct;
    const char* order;  // the file option at each displayed place
};

const FixCase kFixCases[] = {
    {"FileOrderForUnitsThree", 13, 3, {}, {"one", "two", "three", "four"}, 3, "1234"},
    {"FileOrderForUnitsFour", 24, 1, {}, {"one", "two", "three", "four"}, 1, "1234"},
    {"ShuffledForUnitsOne", 11, 2, {0.99, 0.0, 0.5, 0.0}, {"four", "one", "three", "two"}, 4,
     "4132"},
    {"ShuffledForUnitsTwo", 2, 4, {0.3, 0.3, 0.3, 0.0}, {"two", "one", "three", "four"}, 4,
     "2134"},
    {"ThreeOptionsNeverShowD", 101, 1, {0.9, 0.9, 0.0}, {"three", "two", "one", ""}, 3, "321"},
};

void PrintTo(const FixCase& c, std::ostream* os) {
    *os << c.name;
}

class FixCases : public testing::TestWithParam<FixCase> {};

TEST_P(FixCases, FirstShowingFixesTheOptionOrder) {
    const FixCase& c = GetParam();
    RangeArray<QString, 1, 4> options;
    options(1) = QStringLiteral("one");
    options(2) = QStringLiteral("two");
    options(3) = QStringLiteral("three");
    options(4) = c.layoutCode > 100 ? QString() : QStringLiteral("four");
    ExamQn qn;
    ScriptedRandom random(c.draws);
    FixExamQuestion(qn, QStringLiteral("stem"), options, c.rightOption, c.layoutCode, 2010, random);
    EXPECT_EQ(random.used(), c.draws.size());
    EXPECT_EQ(qn.answera.toStdString(), c.shown[0]);
    EXPECT_EQ(qn.answerb.toStdString(), c.shown[1]);
    EXPECT_EQ(qn.answerc.toStdString(), c.shown[2]);
    EXPECT_EQ(qn.answerd.toStdString(), c.shown[3]);
    EXPECT_EQ(qn.correctanswer, c.correct);
    EXPECT_EQ(qn.optionOrder.toStdString(), c.order);
    EXPECT_TRUE(qn.shown());
    EXPECT_EQ(qn.qtype, c.layoutCode);
    EXPECT_EQ(qn.picnum, 2010);
}

INSTANTIATE_TEST_SUITE_P(Exam, FixCases, testing::ValuesIn(kFixCases),
                         [](const auto& info) { return std::string(info.param.name); });

Exam Answered(int count, int section) {
    Exam e;
    for (int i = 1; i <= count; ++i) e.Add(2, 2, section, i);
    return e;
}

TEST(MockExam, MarksCountOnlyShownQuestionsAnsweredRight) {
    Exam e;
    e.Add(2, 2, 1, 1);  // right
    e.Add(3, 1, 1, 2);  // wrong
    e.Add(0, 0, 1, 3);  // never shown, never answered
    e.Add(0, 1, 2, 1);  // answered without being shown: still wrong
    e.Add(4, 4, 8, 9);  // right
    const ExamMarks m = MarkExam(e);
    EXPECT_EQ(m.sections(1), (ExamSectionMark{3, 1}));
    EXPECT_EQ(m.sections(2), (ExamSectionMark{1, 0}));
    EXPECT_EQ(m.sections(8), (ExamSectionMark{1, 1}));
    EXPECT_EQ(m.sections(5), (ExamSectionMark{0, 0}));
    EXPECT_EQ(m.correct, 2);
    EXPECT_EQ(m.asked, 5);
    EXPECT_EQ(ExamPercentText(1, 3), QStringLiteral("33"));
    EXPECT_EQ(ExamPercentText(2, 3), QStringLiteral("67"));
    EXPECT_EQ(ExamPercentText(1, 8), QStringLiteral("13")) << "12.5 rounds up";
    EXPECT_EQ(ExamPercentText(0, 1), QString()) << "0 shows as empty";
    EXPECT_EQ(ExamPercentText(6, 6), QStringLiteral("100"));
}

TEST(MockExam, TotalPercentOfEighty) {
    Exam e = Answered(80, 1);
    ExamMarks m = MarkExam(e);
    EXPECT_EQ(ExamTotalPercentText(m), QStringLiteral("100%"));
    for (int i = 1; i <= 23; ++i) e.Item(i)->answergiven = 1;
    m = MarkExam(e);
    EXPECT_EQ(m.correct, 57);
    EXPECT_EQ(ExamTotalPercentText(m), QStringLiteral("71%"));
    for (int i = 1; i <= 80; ++i) e.Item(i)->answergiven = 3;
    EXPECT_EQ(ExamTotalPercentText(MarkExam(e)), QStringLiteral("%"));
}

TEST(MockExam, ResultAgainstTheTargetOfSeventyFivePercent) {
    struct Case {
        int correct, asked;
        const char* text;
    };
    const Case cases[] = {
        {60, 80, "Target reached"},           // exactly 75 %
        {80, 80, "Target reached"},
        {59, 80, "1 more right answer needed"},
        {0, 80, "60 more right answers needed"},
        {2, 24, "16 more right answers needed"},  // a short exam: 18 of 24
        {3, 5, "1 more right answer needed"},     // 3.75 rounds up to 4
        {0, 0, "Target reached"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExamTargetText(c.correct, c.asked).toStdString(), c.text)
            << c.correct << " of " << c.asked;
}

TEST(MockExam, FirstUnansweredInListOrder) {
    Exam e = Answered(20, 4);
    EXPECT_EQ(FirstUnanswered(e), std::nullopt);
    EXPECT_EQ(UnansweredCount(e), 0);
    e.Item(15)->answergiven = 0;
    e.Item(12)->answergiven = 0;
    EXPECT_EQ(FirstUnanswered(e), 12);
    EXPECT_EQ(UnansweredCount(e), 2);
}

TEST(ExamClock, CountsDownFromTwoHoursFifteen) {
    ExamClock clock;
    EXPECT_EQ(clock.text(), QStringLiteral("Time Remaining : 2h 15m 0s"));
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ(clock.text(), QStringLiteral("Time Remaining : 2h 14m 59s"));
    for (int i = 0; i < 8100 - 3600 - 1; ++i) clock.tick();
    EXPECT_EQ(clock.text(), QStringLiteral("Time Remaining : 1h 0m 0s"));
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ(clock.text(), QStringLiteral("Time Remaining : 0h 59m 59s"));
    int ticks = 0;
    while (!clock.tick()) ++ticks;
    EXPECT_EQ(ticks, 3598);
    EXPECT_EQ(clock.text(), QStringLiteral("Time Remaining : 0h 0m 0s"));
    EXPECT_FALSE(clock.running());
}

// Spoken to the minute, with the units a listener expects; the seconds only
// in the last minute.
TEST(ExamClock, SaysTheTimeInWords) {
    struct Case {
        int ticks;
        const char* spoken;
    };
    const Case cases[] = {
        {0, "Time remaining 2 hours 15 minutes"}, {59, "Time remaining 2 hours 14 minutes"},
        {8100 - 3600, "Time remaining 1 hour"},   {8100 - 3660, "Time remaining 1 hour 1 minute"},
        {8100 - 61, "Time remaining 1 minute"},   {8100 - 59, "Time remaining 59 seconds"},
        {8100 - 1, "Time remaining 1 second"},    {8100, "Time remaining 0 seconds"},
    };
    for (const Case& c : cases) {
        ExamClock clock;
        for (int i = 0; i < c.ticks; ++i) clock.tick();
        EXPECT_EQ(clock.spokenText(), QString::fromUtf8(c.spoken)) << c.ticks << " ticks";
    }
}

}  // namespace
