#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <numeric>

#include "ChoiceBank.h"
#include "choice/MissedExercise.h"
#include "choice/ResultsText.h"
#include "choice/RunBookkeeping.h"
#include "choice/SavedCurrentSlot.h"
#include "choice/ScoreColumn.h"
#include "choice/StartExercise.h"
#include "state/ProgressFile.h"
#include "state/StartUp.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

const int kSequence[41] = {1, 5, 6, 2, 1, 4, 5, 6, 3, 1, 7, 5, 8, 6, 1, 4, 2, 5, 6, 1, 3,
                           7, 5, 6, 1, 4, 8, 5, 2, 6, 1, 5, 6, 3, 4, 7, 1, 5, 6, 8, 2};

// A trainer with a bank of 40 questions in each section, in groups of four.
struct Trainer {
    BankShape shape;
    QuestionBank bank;
    TrainerState s;
    SeededRandom random{7};

    Trainer() {
        for (int i = 1; i <= 9; ++i) shape.sizes(i) = 40;
        shape.groupOf = [](int n) { return n - (n - 1) % 4; };
        shape.classOf = [](int key) { return QStringLiteral("%1x.%2.1").arg(key / 1000).arg(key); };
        bank = MakeBank(shape);
        UseSizes(s, shape);
        for (int p = 1; p <= 41; ++p) s.SylSecSequence(p) = static_cast<int16>(kSequence[p - 1]);
        s.CftTop = s.NcftTop = ScoreColumnFoot;
    }

    // What reading and drawing a question leaves in slot 60.
    void Show() {
        LoadGroupIntoSlot60(s, bank, s.Stack(60));
        s.LayoutCode(60) = 11;
        s.FigureId(60) = 0;
        s.RightPos(60) = static_cast<int16>(s.Stack(60) % 4 + 1);
        s.StemText(60) = QStringLiteral("stem %1").arg(s.Stack(60));
        for (int o = 1; o <= 4; ++o)
            s.ShownOptions(o, 60) = QStringLiteral("%1 option %2").arg(s.Stack(60)).arg(o);
        s.CommentText(60) = QStringLiteral("comment %1").arg(s.Stack(60));
    }

    void Start(std::initializer_list<int> sections, int length) {
        ExerciseRequest r;
        for (const int i : sections) r.ticked(i) = true;
        r.length = static_cast<int16>(length);
        ASSERT_FALSE(StartExercise(s, r));
        LoadRunState(s);
        ASSERT_TRUE(FirstQuestion(s, random));
        Show();
    }

    // Answers each question of the pass after the given number of tries;
    // with repeats, a question not right first time schedules another of
    // its group as the right answer does on the screen.
    std::vector<int> Pass(const std::vector<int>& tries, bool repeats = false) {
        std::vector<int> asked;
        for (const int t : tries) {
            s.Tries = static_cast<int16>(t);
            asked.push_back(s.Mode == mode::Repeat ? s.RepeatList(s.QstNmbr).ItemN : s.Stack(60));
            if (RunEndsHere(s)) {
                FinishRun(s);
                break;
            }
            if (repeats) CompleteRightAnswer(s, random);
            NextQuestion(s, bank, random);
            if (s.Mode == mode::FirstRound) Show();
        }
        return asked;
    }

    int Sum(const RangeArray<int16, 1, 10>& a) const {
        return std::accumulate(a.begin(), a.end(), 0);
    }
};

TEST(RunBookkeeping, FiveRightFirstTime) {
    Trainer t;
    t.Start({1, 2, 3, 4, 5, 6, 7, 8}, 5);
    t.Pass({1, 1, 1, 1, 1});
    EXPECT_EQ(t.s.Mode, mode::FirstRoundFinished);
    EXPECT_EQ(t.s.RightFirstCount, 5);
    EXPECT_EQ(t.s.RepeatCount, 0);
    EXPECT_EQ(t.s.CumAsked, 5);
    EXPECT_EQ(t.s.CumRightFirst, 5);
    EXPECT_EQ(t.Sum(t.s.SecAsked), 5);
    EXPECT_EQ(t.Sum(t.s.SecRightFirst), 5);
    EXPECT_EQ(t.s.CftTop, 6270 - 4 * 1250) << "the last question does not advance the tops";
    EXPECT_EQ(t.s.NcftTop, 6270);
}

TEST(RunBookkeeping, ThirdTryGoesIntoTheWrongListAndLowersBothTops) {
    Trainer t;
    t.Start({1, 2, 3, 4, 5, 6, 7, 8}, 10);
    t.Pass({1});
    const ListEntry expected{t.s.Stack(60),           t.s.LayoutCode(60), t.s.FigureId(60),
                             t.s.RightPos(60),        t.s.LGp(1, 60),     t.s.StemText(60),
                             t.s.ShownOptions.at(60), t.s.CommentText(60)};
    t.s.Tries = 3;
    const NextQuestionOutcome out = NextQuestion(t.s, t.bank, t.random);
    EXPECT_EQ(out.repeatLabel, QString());
    EXPECT_EQ(t.s.WrongList(1), expected) << "entry QstNmbr - RightFirstCount = 2 - 1";
    EXPECT_EQ(t.s.CftTop, 6270 - 2 * 625);
    EXPECT_EQ(t.s.NcftTop, 6270 - 625);
    EXPECT_EQ(t.s.QstNmbr, 3);
    EXPECT_EQ(t.s.Stack(59), expected.ItemN);
    EXPECT_EQ(t.s.Tries, 0);
}

TEST(RunBookkeeping, ThreeWrongOfTenThenARepeatPassWithOneWrongAgain) {
    Trainer t;
    t.Start({1, 2, 3, 4, 5, 6, 7, 8}, 10);
    const std::vector<int> asked = t.Pass({1, 2, 1, 1, 4, 1, 1, 1, 1, 2});
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_EQ(t.s.Mode, mode::FirstRoundFinished);
    EXPECT_EQ(t.s.RepeatCount, 3);
    EXPECT_EQ(t.s.RepeatList(1).ItemN, asked[1]);
    EXPECT_EQ(t.s.RepeatList(2).ItemN, asked[4]);
    EXPECT_EQ(t.s.RepeatList(3).ItemN, asked[9]);
    EXPECT_EQ(t.s.RepeatList(3).Stem, QStringLiteral("stem %1").arg(asked[9]));
    EXPECT_EQ(t.Sum(t.s.SecAsked), 10);
    EXPECT_EQ(t.Sum(t.s.SecRightFirst), 7);
    EXPECT_EQ(t.s.LastRightPos, t.s.RightPos(60));

    t.s.Mode = mode::Repeat;
    LoadRunState(t.s);
    EXPECT_EQ(t.s.RightOption, t.s.RepeatList(1).RightPos);
    const std::vector<int> repeated = t.Pass({1, 3, 1});
    EXPECT_EQ(repeated, (std::vector<int>{asked[1], asked[4], asked[9]}));
    EXPECT_EQ(t.s.Mode, mode::RepeatFinished);
    EXPECT_EQ(t.s.RepeatCount, 1);
    EXPECT_EQ(t.s.RepeatList(1).ItemN, asked[4]);
    EXPECT_EQ(t.s.FinishedPassList(1).ItemN, asked[1]) << "the finished pass is kept as shown";
    EXPECT_EQ(t.s.FinishedPassList(3).ItemN, asked[9]);
    EXPECT_EQ(StudyGroupKey(t.s), t.s.FinishedPassList(3).GroupKey)
        << "Study after the pass: its last question, not the list still to repeat";
    EXPECT_EQ(t.Sum(t.s.SecAsked), 10) << "a repeat pass asks nothing new";
    EXPECT_EQ(t.Sum(t.s.SecRightFirst), 9);
    EXPECT_EQ(t.s.CumAsked, 10);
    EXPECT_EQ(t.s.CumRightFirst, 7);
}

TEST(RunBookkeeping, RepeatPassWrongAnswerKeepsTheOptionsAsShownThisTime) {
    Trainer t;
    t.s.Mode = mode::Repeat;
    t.s.RepeatCount = 2;
    t.s.TotQuEx = 5;
    t.s.RepeatList(1).ItemN = 2005;
    t.s.RepeatList(1).Options(1) = QStringLiteral("old a");
    t.s.RepeatList(2).ItemN = 3007;
    t.s.RepeatList(2).GroupKey = 3005;
    t.s.RepeatList(2).RightPos = 3;
    LoadRunState(t.s);
    t.s.ShownOptions(1, 60) = QStringLiteral("new a");
    t.s.RightPos(60) = 4;
    t.s.Tries = 2;
    const NextQuestionOutcome out = NextQuestion(t.s, t.bank, t.random);
    EXPECT_EQ(out.repeatLabel, QStringLiteral("Repeated question"));
    EXPECT_EQ(t.s.WrongList(1).Options(1), QStringLiteral("old a"));
    EXPECT_EQ(t.s.RepeatList(1).Options(1), QStringLiteral("new a"));
    EXPECT_EQ(t.s.RepeatList(1).RightPos, 4) << "the answer moves with the options";
    EXPECT_EQ(t.s.WrongList(1).RightPos, 0);
    EXPECT_EQ(t.s.QstNmbr, 2);
    EXPECT_EQ(t.s.RightOption, 3);
    EXPECT_EQ(t.s.LGp(1, 60), 3005);
    EXPECT_EQ(t.s.CftTop, 6270 - 3125) << "a repeat pass of 2 steps by 6250 \\ 2";
}

TEST(RunBookkeeping, AWrongFirstPickFollowsItsQuestionThroughThePasses) {
    Trainer t;
    t.Start({1, 2, 3, 4, 5, 6, 7, 8}, 3);
    // Question 1: b first (wrong), then the right one; question 2 right at
    // once; question 3: d first (wrong).
    const int firstPicks[] = {2, 0, 4};
    std::vector<int> asked;
    for (int q = 1; q <= 3; ++q) {
        asked.push_back(t.s.Stack(60));
        t.s.Tries = 0;
        const int pick = firstPicks[q - 1];
        if (pick != 0) {
            ++t.s.Tries;
            KeepFirstPick(t.s, pick - 1, false);
        }
        ++t.s.Tries;
        KeepFirstPick(t.s, t.s.RightPos(60) - 1, true);
        EXPECT_EQ(t.s.FirstPick(60), pick) << "only the first response is kept";
        if (q == 3) {
            FinishRun(t.s);
        } else {
            NextQuestion(t.s, t.bank, t.random);
            t.Show();
        }
    }
    EXPECT_EQ(EntryOfSlot(t.s, 58).FirstPick, 2) << "the browser reads question 1's place";
    EXPECT_EQ(EntryOfSlot(t.s, 59).FirstPick, 0);
    ASSERT_EQ(t.s.RepeatCount, 2);
    EXPECT_EQ(t.s.RepeatList(1).ItemN, asked[0]);
    EXPECT_EQ(t.s.RepeatList(1).FirstPick, 2);
    EXPECT_EQ(t.s.RepeatList(2).FirstPick, 4);

    // The repeat pass: question 1 right at once, question 3 wrong first at a.
    t.s.Mode = mode::Repeat;
    LoadRunState(t.s);
    t.s.Tries = 1;
    KeepFirstPick(t.s, t.s.RightPos(60) - 1, true);
    NextQuestion(t.s, t.bank, t.random);
    EXPECT_EQ(t.s.RepeatList(1).FirstPick, 0) << "the first pass's pick is not this pass's";
    t.s.Tries = 1;
    KeepFirstPick(t.s, 0, false);
    t.s.Tries = 2;
    FinishRun(t.s);
    EXPECT_EQ(t.s.FinishedPassList(2).FirstPick, 1);
    EXPECT_EQ(t.s.FinishedPassList(1).FirstPick, 0);
}

TEST(RunBookkeeping, ShiftMovesTheStackAndTheSlotData) {
    TrainerState s;
    for (int k = 1; k <= 100; ++k) s.Stack(k) = static_cast<int16>(k);
    for (int k = 31; k <= 60; ++k) {
        s.LayoutCode(k) = static_cast<int16>(k);
        s.LGp(15, k) = static_cast<int16>(k);
        s.ShownOptions(4, k) = QString::number(k);
    }
    for (int k = 51; k <= 60; ++k) s.SDet(4, k) = QString::number(k);
    s.FirstPick(60) = 3;
    ShiftStack(s);
    EXPECT_EQ(s.FirstPick(59), 3);
    EXPECT_EQ(s.FirstPick(60), 0) << "the new question is not answered yet";
    EXPECT_EQ(s.Stack(1), 2);
    EXPECT_EQ(s.Stack(59), 60);
    EXPECT_EQ(s.Stack(60), 61);
    EXPECT_EQ(s.Stack(99), 100);
    EXPECT_EQ(s.Stack(100), 0);
    EXPECT_EQ(s.LayoutCode(31), 32);
    EXPECT_EQ(s.LayoutCode(59), 60);
    EXPECT_EQ(s.LGp(15, 59), 60);
    EXPECT_EQ(s.ShownOptions(4, 59), QStringLiteral("60"));
    EXPECT_EQ(s.SDet(4, 51), QStringLiteral("52"));
    EXPECT_EQ(s.SDet(4, 59), QStringLiteral("60"));
}

TEST(RunBookkeeping, ScheduledQuestionIsTakenWithoutItemChoice) {
    Trainer t;
    t.Start({1, 2, 3, 4, 5, 6, 7, 8}, 10);
    t.s.Stack(61) = 4010;
    const int posiBefore = t.s.PosiInSSS;
    t.s.Tries = 1;
    const NextQuestionOutcome out = NextQuestion(t.s, t.bank, t.random, true);
    EXPECT_EQ(t.s.Stack(60), 4010);
    EXPECT_TRUE(out.chosen);
    EXPECT_TRUE(out.choice.empty());
    EXPECT_EQ(t.s.PosiInSSS, posiBefore) << "the rotation moves only for a new choice";
}

TEST(RunBookkeeping, NumericalOrderStepsByOne) {
    Trainer t;
    t.s.NumericalOrder = True;
    t.Start({4}, 30);
    EXPECT_EQ(t.s.Stack(60), 4001);
    t.Pass({1, 1, 2});
    EXPECT_EQ(t.s.Stack(60), 4004);
    EXPECT_EQ(t.s.LastItemN, 4004);
    EXPECT_EQ(t.s.Stack(59), 4003);
}

TEST(RunBookkeeping, NumericalOrderEndsAtTheLastQuestionOfTheFile) {
    Trainer t;
    t.s.NumericalOrder = True;
    ExerciseRequest r;
    r.ticked(4) = true;
    r.length = 30;
    r.firstNumber = 4038;
    ASSERT_FALSE(StartExercise(t.s, r));
    LoadRunState(t.s);
    ASSERT_TRUE(FirstQuestion(t.s, t.random));
    t.Show();
    t.Pass({1, 1, 1, 1});
    EXPECT_EQ(t.s.Mode, mode::FirstRoundFinished) << "finished once, at 4040";
    EXPECT_EQ(t.s.QstNmbr, 3);
    EXPECT_EQ(t.s.Stack(60), 4040);
    EXPECT_EQ(t.s.RepeatCount, 0) << "only the three questions asked can need repeating";
}

struct CountCase {
    const char* name;
    int16 mode;
    int tries;
    int asked;
    int right;
};

const CountCase kCountCases[] = {
    {"FirstPassRightFirstTime", mode::FirstRound, 1, 1, 1},
    {"FirstPassLater", mode::FirstRound, 2, 1, 0},
    {"FirstPassJustFinished", mode::FirstRoundFinished, 1, 1, 1},
    {"RepeatPassRightFirstTime", mode::Repeat, 1, 0, 1},
    {"RepeatPassLater", mode::Repeat, 3, 0, 0},
    {"RepeatFinished", mode::RepeatFinished, 1, 0, 1},
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class CountInSectionCases : public testing::TestWithParam<CountCase> {};

TEST_P(CountInSectionCases, CountsAskedInFirstPassesOnly) {
    const CountCase& c = GetParam();
    TrainerState s;
    s.Mode = c.mode;
    CountInSection(s, 6, c.tries);
    EXPECT_EQ(s.SecAsked(6), c.asked);
    EXPECT_EQ(s.SecRightFirst(6), c.right);
}

INSTANTIATE_TEST_SUITE_P(Run, CountInSectionCases, testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Review, ThirtyQuestionsShowSlotsThirtyOneToSixty) {
    TrainerState s;
    s.Mode = mode::Review;
    s.TotQuEx = 30;
    s.LastRightPos = 3;
    for (int k = 31; k <= 60; ++k) s.LGp(1, k) = static_cast<int16>(5000 + k);
    LoadRunState(s);
    EXPECT_EQ(s.QstNmbr, 1);
    EXPECT_EQ(s.RightPos(60), 3);
    EXPECT_EQ(ReviewSlot(s), 31);
    EXPECT_EQ(StudyGroupKey(s), 5031);
    QuestionBank bank;
    SeededRandom random(1);
    for (int q = 2; q <= 30; ++q) {
        const NextQuestionOutcome out = NextQuestion(s, bank, random);
        EXPECT_EQ(out.reviewSlot, 30 + q);
        EXPECT_EQ(out.reviewFinished, q == 30);
    }
    EXPECT_EQ(s.Mode, mode::ReviewFinished);
    EXPECT_EQ(ReviewBack(s), 59);
    EXPECT_EQ(s.Mode, mode::Review);
    EXPECT_EQ(s.QstNmbr, 29);
    EXPECT_EQ(s.CumAsked, 0);
    EXPECT_EQ(s.RightFirstCount, 0);
}

TEST(Review, StudyGroupByMode) {
    TrainerState s;
    s.LGp(1, 60) = 1005;
    s.QstNmbr = 2;
    s.RepeatList(2).GroupKey = 2009;
    s.Mode = mode::FirstRoundFinished;
    EXPECT_EQ(StudyGroupKey(s), 1005);
    s.Mode = mode::Repeat;
    EXPECT_EQ(StudyGroupKey(s), 2009);
    s.FinishedPassList(2).GroupKey = 3001;
    s.Mode = mode::RepeatFinished;
    EXPECT_EQ(StudyGroupKey(s), 3001);
    s.Mode = mode::ViewQuestion;
    EXPECT_EQ(StudyGroupKey(s, 7001), 7001);
}

TEST(SavedCurrentSlot, PutsBackAllButTheRightPosition) {
    TrainerState s;
    s.LayoutCode(60) = 122;
    s.FigureId(60) = 3010;
    s.LGp(1, 60) = 3009;
    s.LGp(2, 60) = 3011;
    s.StemText(60) = QStringLiteral("stem");
    s.ShownOptions(3, 60) = QStringLiteral("c");
    s.CommentText(60) = QStringLiteral("comment");
    s.RightPos(60) = 2;
    s.FirstPick(60) = 1;
    const SavedCurrentSlot saved = SavedCurrentSlot::take(s);
    const TrainerState before = s;
    s.LGp(1, 60) = 4001;
    s.ShownOptions(3, 60) = QStringLiteral("other");
    s.RightPos(60) = 4;
    s.FirstPick(60) = 3;
    saved.putBack(s);
    EXPECT_EQ(s.LGp.at(60), before.LGp.at(60));
    EXPECT_EQ(s.ShownOptions(3, 60), QStringLiteral("c"));
    EXPECT_EQ(s.FirstPick(60), 1) << "the review marks the first pass's pick";
    EXPECT_EQ(s.RightPos(60), 4);
}

}  // namespace

namespace {

struct RightCase {
    const char* name;
    int16 tries;
    int16 showDetails;
    int16 insideMode;
    int16 qstNmbr;
    int16 numerical;
    const char* tip;
    bool comments;
    bool endsRun;
    bool scheduled;  // CompleteRightAnswer ran ScheduleRepeat
};

const RightCase kRightCases[] = {
    {"RightFirstTime", 1, True, 0, 3, False, "  Right first time.      ", true, false, false},
    {"RightLater", 2, True, 0, 3, False, "  Correct.      ", false, false, true},
    {"NoTipsWithoutDetails", 1, False, 0, 3, False, "", true, false, false},
    {"InsideModeWritesNoComments", 1, True, -2, 3, False, "  Right first time.      ", false, false,
     false},
    {"LastQuestionEndsTheRun", 3, True, 0, 10, False, "  Correct.      ", false, true, false},
    {"NumericalOrderSchedulesNothing", 2, True, 0, 3, True, "  Correct.      ", false, false,
     false},
};

void PrintTo(const RightCase& c, std::ostream* os) {
    *os << c.name;
}

class RightAnswerCases : public testing::TestWithParam<RightCase> {};

TEST_P(RightAnswerCases, DecidesWhatFollows) {
    const RightCase& c = GetParam();
    TrainerState s;
    s.Mode = mode::FirstRound;
    s.TotQuEx = 10;
    s.QstNmbr = c.qstNmbr;
    s.Tries = c.tries;
    s.ShowDetails = c.showDetails;
    s.InsideMode = c.insideMode;
    s.NumericalOrder = c.numerical;
    s.SylSec = 2;
    s.TotItmSylSec(2) = 50;
    s.LastItemN = 2005;
    s.Stack(60) = 2005;
    s.LGp(1, 60) = 2004;
    s.LGp(2, 60) = 2005;
    const RightAnswer r = JudgeRightAnswer(s);
    EXPECT_EQ(r.tickTip.toStdString(), c.tip);
    EXPECT_EQ(r.comments, c.comments);
    EXPECT_EQ(r.endsRun, c.endsRun);
    EXPECT_FALSE(r.hideNext);
    SeededRandom random(3);
    const std::optional<ScheduleOutcome> scheduled = CompleteRightAnswer(s, random);
    EXPECT_EQ(scheduled.has_value(), c.scheduled);
    EXPECT_EQ(s.Mode, c.endsRun ? mode::FirstRoundFinished : mode::FirstRound);
}

INSTANTIATE_TEST_SUITE_P(Run, RightAnswerCases, testing::ValuesIn(kRightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RightAnswer, NumericalOrderAtTheFilesEndHidesNext) {
    TrainerState s;
    s.Mode = mode::FirstRound;
    s.TotQuEx = 30;
    s.QstNmbr = 4;
    s.Tries = 1;
    s.NumericalOrder = True;
    s.SylSec = 2;
    s.TotItmSylSec(2) = 50;
    s.LastItemN = 2050;
    const RightAnswer r = JudgeRightAnswer(s);
    EXPECT_TRUE(r.endsRun);
    EXPECT_TRUE(r.hideNext);
}

}  // namespace

// --- "Questions I missed"

TEST(MissedExercise, LeavesTheRotationTheCursorsAndTheStoredProgressAsTheyWere) {
    Trainer t;
    t.s.PosiInSSS = 7;
    t.s.CursorM = 12;
    t.s.CursorL = 90;
    t.s.ColourLevel = 3;
    t.Start({1, 5}, 10);
    t.Pass({1, 2, 1, 1, 1, 1, 3, 1, 1, 1}, true);
    ClearExerciseForSelection(t.s);
    const TrainerState normal = t.s;
    const QByteArray stored = ProgressBytes(t.s);

    TrainerState kept = BeginMissedExercise(t.s, {1013, 5021, 1030, 5006, 1017, 5038}, 5);
    LoadRunState(t.s);
    ASSERT_TRUE(FirstQuestion(t.s, t.random));
    t.Show();
    // Names drawn into the questions move the cursors on.
    t.s.CursorM = 15;
    t.s.CursorL = 2;
    const std::vector<int> asked = t.Pass({2, 1, 1, 1, 1}, true);
    EXPECT_EQ(asked.front(), 1013);
    EXPECT_EQ(t.s.Mode, mode::FirstRoundFinished);
    EXPECT_EQ(t.s.RepeatCount, 1);
    EXPECT_EQ(t.s.PosiInSSS, normal.PosiInSSS);
    // Counted nowhere but in the run: not in the cumulative score or the colour.
    EXPECT_EQ(t.s.CumAsked, normal.CumAsked);
    EXPECT_EQ(t.s.CumRightFirst, normal.CumRightFirst);
    t.s.SecAsked(1) = t.s.SecRightFirst(1) = 9;  // a perfect run as far as the colour goes
    EXPECT_FALSE(AdvanceColourLevel(t.s));
    t.s.SecAsked(1) = t.s.SecRightFirst(1) = 0;
    StartRepeatPass(t.s);
    LoadRunState(t.s);
    t.Pass({1});
    EXPECT_EQ(t.s.Mode, mode::RepeatFinished);

    // Leaving it, as the way back to the selection screen does.
    EndMissedExercise(t.s, std::move(kept));
    ClearExerciseForSelection(t.s);
    EXPECT_EQ(ProgressBytes(t.s), stored);
    EXPECT_EQ(t.s.PosiInSSS, normal.PosiInSSS);
    EXPECT_EQ(t.s.CursorM, normal.CursorM);
    EXPECT_EQ(t.s.CursorL, normal.CursorL);
    EXPECT_EQ(t.s.Stack, normal.Stack);
    EXPECT_FALSE(t.s.MissedRun);
}

TEST(MissedExercise, AQuestionARepeatBringsInIsNotTakenFromTheDueListAgain) {
    Trainer t;
    // 1001 to 1004 are one group: the wrong first try at 1001 brings one of
    // the others back a few questions on.
    const std::vector<int16> due = {1001, 1002, 1003, 1004, 5001, 5005,
                                    5009, 5013, 5017, 5021, 5025, 5029};
    BeginMissedExercise(t.s, due, 10);
    EXPECT_EQ(t.s.TotQuEx, 10);
    LoadRunState(t.s);
    ASSERT_TRUE(FirstQuestion(t.s, t.random));
    t.Show();
    const std::vector<int> asked = t.Pass({2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true);
    ASSERT_EQ(asked.size(), std::size_t(10));
    const std::vector<int> taken(asked.begin(), asked.begin() + 2);
    EXPECT_EQ(taken, (std::vector<int>{1001, 1002}));
    std::vector<int> sorted = asked;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (const int item : asked) EXPECT_NE(std::find(due.begin(), due.end(), item), due.end());
    // The scheduled one came in its place, not from the list: 1003, the
    // group's farthest, was skipped at question 3.
    EXPECT_EQ(asked[2], 1004);
    EXPECT_NE(std::find(asked.begin() + 3, asked.end(), 1003), asked.end());
}

TEST(MissedExercise, FewerDueThanTheLengthMakeAShorterExercise) {
    Trainer t;
    BeginMissedExercise(t.s, {2003, 2004}, 10);
    EXPECT_EQ(t.s.TotQuEx, 2);
    LoadRunState(t.s);
    ASSERT_TRUE(FirstQuestion(t.s, t.random));
    t.Show();
    EXPECT_EQ(t.Pass({1, 1}), (std::vector<int>{2003, 2004}));
    EXPECT_EQ(t.s.Mode, mode::FirstRoundFinished);
}

TEST(MissedExercise, WhatTheSelectionScreenShows) {
    const qint64 wednesday = QDate(2026, 1, 7).toJulianDay();
    const QString open = QStringLiteral(" Questions I missed");
    const QString none = QStringLiteral(" No questions due");
    struct Case {
        const char* name;
        int due;
        std::optional<qint64> next;
        bool chosen;
        MissedChoice shown;
    } cases[] = {
        {"several due", 12, wednesday, true, {true, open, QStringLiteral("12 missed questions due")}},
        {"one due", 1, std::nullopt, true, {true, open, QStringLiteral("1 missed question due")}},
        {"none due yet", 0, wednesday, true, {false, none, QStringLiteral("Next due on Wed 7 Jan")}},
        {"none waiting", 0, std::nullopt, true, {false, none, QString()}},
        {"no section ticked", 3, std::nullopt, false, {false, open, QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MissedChoiceOf(c.due, c.next, c.chosen), c.shown);
    }
}
