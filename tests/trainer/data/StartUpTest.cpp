#include <gtest/gtest.h>

#include "state/Random.h"
#include "state/StartUp.h"

using namespace pelbry;

namespace {

// --- Title colour and first-run settings

struct TitleCase {
    const char* name;
    int16 mode;
    int16 level;
    int32 colour;
    int16 showDetails;      // after
    int16 scoreColumnFast;  // after
};

constexpr TitleCase kTitles[] = {
    {"FirstRunOlive", 0, 3, 0x008080, True, False},
    {"StoredAtSelectionHeadingColour", 21, 3, 0x030303, False, True},
    {"InterruptedHeadingColour", 11, 9, 0x090909, False, True},
    {"DamagedLevelBlack", 12, 0, 0x000000, False, True},
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class Title : public testing::TestWithParam<TitleCase> {};

TEST_P(Title, ColourAndFirstRunSettings) {
    const TitleCase& c = GetParam();
    TrainerState s;
    for (int i = 1; i <= 9; ++i) s.ColourTable(i) = 0x010101 * i;
    s.Mode = c.mode;
    s.ColourLevel = c.level;
    s.ShowDetails = False;
    s.ScoreColumnFast = True;
    EXPECT_EQ(TitleColour(s), c.colour);
    EXPECT_EQ(s.ShowDetails, c.showDetails);
    EXPECT_EQ(s.ScoreColumnFast, c.scoreColumnFast);
}

INSTANTIATE_TEST_SUITE_P(StartUp, Title, testing::ValuesIn(kTitles),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Where start-up goes

struct DestinationCase {
    const char* name;
    int16 mode, totQuEx, qstNmbr;
    StartUpDestination expected;
};

constexpr DestinationCase kDestinations[] = {
    {"NothingStoredFirstRun", 0, 0, 0, StartUpDestination::FirstRun},
    {"UnfinishedFirstRoundResults", 11, 10, 4, StartUpDestination::Results},
    {"FirstRoundAtItsLastQuestionSelection", 11, 10, 10, StartUpDestination::Selection},
    {"StoredAtSelection", 21, 10, 0, StartUpDestination::Selection},
    {"StoredAfterSettingsSelection", 10, 5, 0, StartUpDestination::Selection},
    {"StoredRepeatSelection", 13, 10, 2, StartUpDestination::Selection},
};

void PrintTo(const DestinationCase& c, std::ostream* os) {
    *os << c.name;
}

class Destination : public testing::TestWithParam<DestinationCase> {};

TEST_P(Destination, FollowsStoredMode) {
    const DestinationCase& c = GetParam();
    TrainerState s;
    s.Mode = c.mode;
    s.TotQuEx = c.totQuEx;
    s.QstNmbr = c.qstNmbr;
    EXPECT_EQ(StartUpDestinationOf(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(StartUp, Destination, testing::ValuesIn(kDestinations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- First-run draws

TEST(FirstRun, DrawsRotationAndCursorsInOrderWithinTheirLists) {
    TrainerState s;
    s.ColourLevel = 7;
    s.MouseOnly = False;
    // Lowest draws for the rotation and first cursors, highest for the rest.
    ScriptedRandom random(
        {0.0, 0.0, 0.5, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999});
    DrawFirstRunValues(s, random);
    EXPECT_EQ(random.used(), 12u);
    EXPECT_EQ(s.PosiInSSS, 0);
    EXPECT_EQ(s.CursorM, 1);
    EXPECT_EQ(s.CursorF, 26);
    EXPECT_EQ(s.CursorX, 15);
    EXPECT_EQ(s.CursorS, 15);
    EXPECT_EQ(s.CursorW, 18);
    EXPECT_EQ(s.CursorE, 59);
    EXPECT_EQ(s.CursorC, 27);
    EXPECT_EQ(s.CursorI, 27);
    EXPECT_EQ(s.CursorY, 29);
    EXPECT_EQ(s.CursorK, 27);
    EXPECT_EQ(s.CursorL, 95);
    EXPECT_EQ(s.ColourLevel, 1);
    EXPECT_EQ(s.ShowDetails, True);
    EXPECT_EQ(s.MouseOnly, True);
}

TEST(FirstRun, HighestRotationDrawStaysBelowForty) {
    TrainerState s;
    ScriptedRandom random({0.99999});
    DrawFirstRunValues(s, random);
    EXPECT_EQ(s.PosiInSSS, 39);
}

// --- Back to the selection screen

TEST(ClearExerciseForSelection, ClearsTheExerciseAndKeepsTheHistory) {
    TrainerState s;
    s.Mode = 13;
    for (int p = 1; p <= 100; ++p) s.Stack(p) = static_cast<int16>(1000 + p);
    s.QstNmbr = 7, s.RightFirstCount = 5, s.RepeatCount = 2, s.InsideMode = -2, s.Tries = 3;
    s.CftTop = 4000, s.NcftTop = 4500;
    s.SecAsked(3) = 4, s.SecRightFirst(3) = 2, s.SecAsked(10) = 1, s.SecRightFirst(10) = 1;
    s.RepeatList(30).ItemN = 3001;
    s.RepeatList(1).Stem = QStringLiteral("stem");
    s.WrongList(1).ItemN = 3001;
    s.CumAsked = 40, s.PosiInSSS = 12, s.CursorM = 9, s.ColourLevel = 4;

    TrainerState expected = s;
    expected.Mode = 21;
    for (int p = 61; p <= 100; ++p) expected.Stack(p) = 0;
    expected.QstNmbr = expected.RightFirstCount = expected.RepeatCount = 0;
    expected.InsideMode = expected.Tries = 0;
    expected.CftTop = expected.NcftTop = 6270;
    expected.SecAsked(3) = expected.SecRightFirst(3) = 0;
    expected.RepeatList.fill(ListEntry{});

    ClearExerciseForSelection(s);
    EXPECT_TRUE(s == expected);
}

}  // namespace
