#include <gtest/gtest.h>

#include "history/HistoryEntries.h"

using namespace pelbry;

TEST(HistoryEntries, TheTryJustMadeBelongsToThePassUnderWay) {
    struct Case {
        const char* name;
        int16 mode;
        int16 tries;
        bool right;
        std::optional<ResponseRecord> expected;
    };
    TrainerState s;
    s.Stack(60) = 2005;
    s.LGp(1, 60) = 2003;
    s.QstNmbr = 2;
    s.RepeatList(2).ItemN = 5017;
    s.RepeatList(2).GroupKey = 5011;
    const Case cases[] = {
        {"first pass, right first time", mode::FirstRound, 1, true,
         ResponseRecord{2005, 2003, 2, 0, 1, true, true, 0, 1}},
        {"first pass, wrong", mode::FirstRound, 2, false,
         ResponseRecord{2005, 2003, 2, 0, 2, false, false, 0, 1}},
        {"first pass, right at the third try", mode::FirstRound, 3, true,
         ResponseRecord{2005, 2003, 2, 0, 3, true, false, 0, 1}},
        {"repeat pass", mode::Repeat, 1, true,
         ResponseRecord{5017, 5011, 5, 0, 1, true, true, 0, 2}},
        {"review", mode::Review, 1, true, std::nullopt},
        {"a question viewed by its number", mode::ViewQuestion, 1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        s.Mode = c.mode;
        s.Tries = c.tries;
        EXPECT_EQ(CurrentResponse(s, c.right), c.expected) << c.name;
    }
    s.Mode = mode::FirstRound;
    s.Stack(60) = 9001;  // the test questions are not the user's history
    EXPECT_EQ(CurrentResponse(s, true), std::nullopt);
}

TEST(HistoryEntries, AKeptExamComesBackAsTheExaminationItWas) {
    Exam exam;
    ExamQn* shown = exam.Add(3, 3, 1, 7);
    shown->question = QStringLiteral("Stem");
    shown->answera = QStringLiteral("a");
    shown->answerb = QStringLiteral("b");
    shown->answerc = QStringLiteral("c");
    shown->answerd = QStringLiteral("d");
    shown->optionOrder = QStringLiteral("4213");
    shown->qtype = 11;
    shown->picnum = 1020;
    exam.Add(2, 1, 5, 3);   // answered wrong
    exam.Add(0, 0, 8, 12);  // never shown

    const ExamRecord record = ExamRecordOf(exam, 100, 200);
    EXPECT_EQ(record.asked, 3);
    EXPECT_EQ(record.correct, 1);
    EXPECT_EQ(record.sections[0], (SectionMarkRecord{1, 1}));
    EXPECT_EQ(record.sections[4], (SectionMarkRecord{1, 0}));
    EXPECT_EQ(record.sections[7], (SectionMarkRecord{1, 0}));
    ASSERT_EQ(record.questions.size(), 3u);
    EXPECT_EQ(record.questions[2].position, 3);
    EXPECT_EQ(record.questions[2].itemN, 8012);

    const Exam back = ExamOf(record);
    ASSERT_EQ(back.Count(), 3);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(*back.Item(p), *exam.Item(p)) << p;
}
