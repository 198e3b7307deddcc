#include <gtest/gtest.h>

#include "choice/PreviousQuestion.h"

using namespace pelbry;

namespace {

// An exercise whose every kept question is told apart by its number: stack
// place k holds 1000 + k, entry i of the repeat list 3000 + i and of the
// finished pass's list 4000 + i.
TrainerState Exercise(int16 mode, int16 qstNmbr, int16 offset) {
    TrainerState s;
    s.Mode = mode;
    s.QstNmbr = qstNmbr;
    s.PrevOffset = offset;
    for (int k = 31; k <= 60; ++k) {
        s.Stack(k) = static_cast<int16>(1000 + k);
        s.LGp(1, k) = static_cast<int16>(1000 + k);
        s.StemText(k) = QStringLiteral("stem %1").arg(1000 + k);
    }
    for (int i = 1; i <= 30; ++i) {
        s.RepeatList(i).ItemN = static_cast<int16>(3000 + i);
        s.FinishedPassList(i).ItemN = static_cast<int16>(4000 + i);
    }
    return s;
}

struct BrowseCase {
    const char* name;
    int16 mode;
    int16 qstNmbr;
    int16 offset;
    int number;
    int itemN;  // 0: nothing to show
    bool previous;
    bool back;
    bool forward;
};

const BrowseCase kBrowseCases[] = {
    {"FirstPassPrevious", mode::FirstRound, 5, 1, 4, 1059, true, true, false},
    {"OpenedAtQuestion2", mode::FirstRound, 2, 1, 1, 1059, true, false, false},
    {"EarlierInFirstPass", mode::FirstRound, 12, 4, 8, 1056, false, true, true},
    {"Question1OfThirty", mode::FirstRound, 30, 29, 1, 1031, false, false, true},
    {"OneShortOfTheLimit", mode::FirstRound, 30, 28, 2, 1032, false, true, true},
    {"FinishedFirstPass", mode::FirstRoundFinished, 10, 3, 7, 1057, false, true, true},
    {"RepeatPass", mode::Repeat, 3, 2, 1, 3001, false, false, true},
    {"FinishedRepeatPassShowsItsOwnQuestions", mode::RepeatFinished, 4, 1, 3, 4003, true, true,
     false},
    {"NothingInReview", mode::Review, 4, 1, 3, 0, true, true, false},
};

void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.name;
}

class BrowseCases : public testing::TestWithParam<BrowseCase> {};

TEST_P(BrowseCases, ShowsTheQuestionKeptForItsNumber) {
    const BrowseCase& c = GetParam();
    const BrowsedQuestion b = BrowseAt(Exercise(c.mode, c.qstNmbr, c.offset));
    EXPECT_EQ(b.number, c.number);
    EXPECT_EQ(b.question ? b.question->ItemN : 0, c.itemN);
    EXPECT_EQ(b.previous, c.previous);
    EXPECT_EQ(b.backEnabled, c.back);
    EXPECT_EQ(b.forwardEnabled, c.forward);
}

INSTANTIATE_TEST_SUITE_P(Browser, BrowseCases, testing::ValuesIn(kBrowseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Browser, FirstPassQuestionCarriesItsSlotTextsAndGroup) {
    const BrowsedQuestion b = BrowseAt(Exercise(mode::FirstRound, 6, 2));
    ASSERT_TRUE(b.question);
    EXPECT_EQ(b.question->Stem, QStringLiteral("stem 1058"));
    EXPECT_EQ(b.question->GroupKey, 1058);
}

TEST(Browser, AVacantPlaceShowsNothing) {
    TrainerState s = Exercise(mode::FirstRound, 6, 2);
    s.Stack(58) = 0;
    EXPECT_FALSE(BrowseAt(s).question);
}

TEST(Browser, BackTwiceThenForwardSetsTheExitOrigin) {
    TrainerState s = Exercise(mode::FirstRound, 10, 0);
    std::vector<int> origins, offsets;
    auto note = [&] {
        origins.push_back(s.ExitOrigin);
        offsets.push_back(s.PrevOffset);
    };
    OpenBrowser(s);
    note();
    BrowseBack(s);
    note();
    BrowseBack(s);
    note();
    BrowseForward(s);
    note();
    EXPECT_EQ(origins, (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 2}));
    BrowseForward(s);
    EXPECT_EQ(s.ExitOrigin, 1);
    BrowseForward(s);
    EXPECT_EQ(s.PrevOffset, 1) << "never past the previous question";
}

TEST(Browser, BackStopsAtQuestionOne) {
    TrainerState s = Exercise(mode::FirstRound, 30, 0);
    OpenBrowser(s);
    for (int i = 0; i < 40; ++i) BrowseBack(s);
    EXPECT_EQ(s.PrevOffset, kFarthestBack);
    EXPECT_EQ(BrowseAt(s).number, 1);
}

struct ReturnCase {
    const char* name;
    int16 numerical;
    int16 lastItemN;
    const char* message;
};

const ReturnCase kReturnCases[] = {
    {"Normally", False, 2003, "You have now returned to the current question"},
    {"NumericalOrderAtTheLastOfTheFile", True, 2003, "Last question in file"},
    {"NumericalOrderBeforeTheLast", True, 2002, "You have now returned to the current question"},
};

void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class ReturnCases : public testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnCases, TellsWhereTheUserIs) {
    const ReturnCase& c = GetParam();
    TrainerState s;
    s.NumericalOrder = c.numerical;
    s.SylSec = 2;
    s.TotItmSylSec(2) = 3;
    s.LastItemN = c.lastItemN;
    EXPECT_EQ(ReturnedMessage(s).toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Browser, ReturnCases, testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
