#include <gtest/gtest.h>

#include <functional>

#include "TestBank.h"
#include "choice/SelectionControls.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// The selection screen as loaded over the fixture bank (section 8 has no
// name, so its box is hidden), outside view mode.
struct Screen {
    TrainerState state = LoadFixture().state;
    SelectionControls c;
    Screen() { LoadSelection(c, state); }
    void click(int box) { SetSectionBox(c, state, box, !c.sectionTicked(box)); }
    std::vector<int> ticked() const {
        std::vector<int> out;
        for (int i = 1; i <= 10; ++i)
            if (c.sectionTicked(i)) out.push_back(i);
        return out;
    }
    std::vector<int> chosen() const {
        std::vector<int> out;
        for (int i = 1; i <= 9; ++i)
            if (state.SylSecChosen(i) == True) out.push_back(i);
        return out;
    }
};

// ---------------------------------------------------------------- section boxes

struct BoxClicks {
    const char* name;
    std::vector<int> clicks;
    std::vector<int> ticked;  // boxes ticked afterwards, 10 = "All the Syllabus"
    bool firstQ;
};

void PrintTo(const BoxClicks& c, std::ostream* os) {
    *os << c.name;
}

const BoxClicks kBoxClicks[] = {
    {"NothingTicked", {}, {}, false},
    {"OneSection", {3}, {3}, true},
    {"SectionTickedTwiceIsOff", {3, 3}, {}, false},
    {"AllTheSyllabusTicksEveryShownSection", {10}, {1, 2, 3, 4, 5, 6, 7, 10}, true},
    {"UntickingOneUnticksAllTheSyllabusOnly", {10, 4}, {1, 2, 3, 5, 6, 7}, true},
    {"UntickingAllTheSyllabusKeepsTheSections", {10, 10}, {1, 2, 3, 4, 5, 6, 7}, true},
    {"TestSectionUnticksEverythingElse", {10, 9}, {9}, true},
    {"SectionUnticksTestSection", {9, 2}, {2}, true},
    {"AllTheSyllabusUnticksTestSection", {9, 10}, {1, 2, 3, 4, 5, 6, 7, 10}, true},
    {"TestSectionOffAgain", {9, 9}, {}, false},
    {"LastSectionOffDisablesFirstQuestion", {1, 2, 1, 2}, {}, false},
};

class SectionBoxes : public testing::TestWithParam<BoxClicks> {};

TEST_P(SectionBoxes, TickAndUntickAsTheHandlersChainThem) {
    Screen s;
    for (const int box : GetParam().clicks) s.click(box);
    EXPECT_EQ(s.ticked(), GetParam().ticked);
    EXPECT_EQ(s.c.firstQEnabled, GetParam().firstQ);
    std::vector<int> sections = GetParam().ticked;
    std::erase(sections, 10);
    EXPECT_EQ(s.chosen(), sections);
}

INSTANTIATE_TEST_SUITE_P(Selection, SectionBoxes, testing::ValuesIn(kBoxClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectionLoad, RestoresStoredTicksAndStartsWithFiveQuestions) {
    TrainerState state = LoadFixture().state;
    state.Mode = mode::InterruptedFirstRound + 10;  // anything stored
    state.TotQuEx = 20;
    state.SylSecChosen(2) = True;
    state.SylSecChosen(5) = True;
    state.SylSecChosen(10) = True;  // stored, meaningless, kept
    SelectionControls c;
    LoadSelection(c, state);
    EXPECT_TRUE(c.sectionTicked(2) && c.sectionTicked(5));
    EXPECT_FALSE(c.sectionTicked(1) || c.sectionTicked(10));
    EXPECT_EQ(state.SylSecChosen(10), True);
    EXPECT_EQ(c.countOption, 1);
    EXPECT_EQ(state.Mode, mode::AtSelection);
    EXPECT_TRUE(c.firstQEnabled);
    EXPECT_FALSE(c.sectionShown(8));
    EXPECT_FALSE(c.sectionShown(9));
}

TEST(SelectionLoad, LeavesTheInsideModeBehind) {
    TrainerState state = LoadFixture().state;
    state.Mode = mode::AtSelection;
    state.InsideMode = -2;
    state.SylSecChosen(4) = True;
    SelectionControls c;
    LoadSelection(c, state);
    EXPECT_EQ(state.InsideMode, 0);
    EXPECT_TRUE(c.sectionTicked(4));
    EXPECT_FALSE(c.seeIntoShown || c.numOrdShown || c.sectionShown(9));
}

TEST(SelectionLoad, ViewModeUnticksAndLocksTheBoxes) {
    TrainerState state = LoadFixture().state;
    state.Mode = mode::ViewQuestion;
    state.SylSecChosen(3) = True;
    SelectionControls c;
    LoadSelection(c, state);
    EXPECT_EQ(state.Mode, mode::ViewQuestion);
    EXPECT_FALSE(c.sectionTicked(3));
    EXPECT_FALSE(c.sectionsEnabled);
    EXPECT_FALSE(c.countEnabled);
    EXPECT_TRUE(c.viewShown && c.viewCaption && c.firstQEnabled);
    EXPECT_EQ(c.focus, SelectionControls::Focus::View);
}

// ---------------------------------------------------------------- inside mode

TEST(NumericalOrder, OfferedOnlyWithExactlyOneSectionInInsideMode) {
    Screen s;
    s.click(3);
    EXPECT_FALSE(s.c.numOrdShown);
    s.state.InsideMode = -1;
    ReadSectionChoice(s.c, s.state);
    EXPECT_TRUE(s.c.numOrdShown);
    EXPECT_TRUE(s.c.seeIntoShown);
    s.click(4);
    EXPECT_FALSE(s.c.numOrdShown);
}

TEST(NumericalOrder, TickingPutsTheSectionDigitAndThirtyQuestions) {
    Screen s;
    s.state.InsideMode = -1;
    s.click(6);
    s.state.Stack(60) = 6002;
    s.state.DigitCount = 2;
    SetNumericalOrder(s.c, s.state, true);
    EXPECT_EQ(s.c.firstItemText, QStringLiteral("6"));
    EXPECT_TRUE(s.c.firstItemShown);
    EXPECT_EQ(s.c.countOption, 6);
    EXPECT_EQ(s.state.TotQuEx, 30);
    EXPECT_EQ(s.state.NumericalOrder, True);
    EXPECT_EQ(s.state.Mode, mode::FirstRound);
    EXPECT_EQ(s.state.Stack(60), 0);
    EXPECT_EQ(s.state.DigitCount, 0);
    EXPECT_EQ(s.c.focus, SelectionControls::Focus::FirstItem);
}

TEST(NumericalOrder, SecondSectionUnticksIt) {
    Screen s;
    s.state.InsideMode = -1;
    s.click(6);
    SetNumericalOrder(s.c, s.state, true);
    s.click(2);
    EXPECT_FALSE(s.c.numOrdTicked);
    EXPECT_FALSE(s.c.firstItemShown);
    EXPECT_EQ(s.state.NumericalOrder, False);
}

TEST(NumericalOrder, NumberOutsideTheSectionIsRefusedAndLocksFirstQuestion) {
    Screen s;
    s.state.InsideMode = -1;
    s.click(3);
    SetNumericalOrder(s.c, s.state, true);
    s.c.firstItemText = QStringLiteral("3000");
    EXPECT_FALSE(StartFromSelection(s.c, s.state));
    EXPECT_EQ(s.c.messages(1), QStringLiteral("Number must be in the range 3001 to 3003."));
    EXPECT_EQ(s.c.messages(2), QStringLiteral("Click  'Questions in numerical order'  twice"));
    EXPECT_EQ(s.c.messageSize, 8);
    EXPECT_FALSE(s.c.firstQEnabled);
}

TEST(StartFromSelection, TakesTheTickedSectionsAndCount) {
    Screen s;
    s.click(2);
    s.click(5);
    SelectCount(s.c, 3);
    ASSERT_TRUE(StartFromSelection(s.c, s.state));
    EXPECT_EQ(s.state.Mode, mode::FirstRound);
    EXPECT_EQ(s.state.TotQuEx, 15);
    EXPECT_EQ(s.chosen(), (std::vector<int>{2, 5}));
}

TEST(TidyForSettings, ClearsTheInsideControls) {
    Screen s;
    s.state.InsideMode = -1;
    s.click(1);
    SetNumericalOrder(s.c, s.state, true);
    SetSeeInto(s.c, s.state, true);
    EXPECT_EQ(s.state.InsideMode, -2);
    TidyForSettings(s.c, s.state);
    EXPECT_EQ(s.state.InsideMode, 0);
    EXPECT_FALSE(s.c.numOrdTicked || s.c.numOrdShown || s.c.seeIntoTicked || s.c.seeIntoShown);
    EXPECT_FALSE(s.c.firstItemShown || s.c.viewShown || s.c.sectionShown(9));
    EXPECT_EQ(s.state.NumericalOrder, False);
}

TEST(ShowReset, UnticksAndTellsTheNews) {
    Screen s;
    s.click(10);
    SelectCount(s.c, 4);
    ShowReset(s.c, s.state);
    EXPECT_EQ(s.ticked(), std::vector<int>{});
    EXPECT_EQ(s.c.countOption, 1);
    EXPECT_EQ(s.c.messages(2), QStringLiteral("The program has been reset to its"));
    EXPECT_EQ(s.c.messages(3), QStringLiteral("original conditions."));
    EXPECT_FALSE(s.c.firstQEnabled);
}

// ---------------------------------------------------------------- key filters

struct KeyRun {
    const char* name;
    NumberBox box;
    QString keys;
    bool beepAtLast;
    const char* line1;  // after the last key; "" when silent
};

void PrintTo(const KeyRun& c, std::ostream* os) {
    *os << c.name;
}

const char* const kFirstLines[] = {"in numerical order'  twice;  then",
                                   "key in First question number again."};
const char* const kViewLines[] = {"Click  'Settings'.     Then click",
                                  "'View and print a specified question'."};

const KeyRun kKeyRuns[] = {
    {"FirstItemThreeDigitsSilent", NumberBox::FirstItem, QStringLiteral("123"), false, ""},
    {"FirstItemFourthDigit", NumberBox::FirstItem, QStringLiteral("1234"), true,
     "Too many digits.   Click  'Questions"},
    {"FirstItemLetter", NumberBox::FirstItem, QStringLiteral("1x"), true,
     "Character not valid.   Click  'Questions"},
    {"FirstItemBackspace", NumberBox::FirstItem, QStringLiteral("1\b"), true,
     "Character not valid.   Click  'Questions"},
    {"ViewFourDigitsSilent", NumberBox::View, QStringLiteral("3001"), false, ""},
    {"ViewFifthDigit", NumberBox::View, QStringLiteral("30012"), true, "Too many digits."},
    {"ViewDeletingDoesNotLowerTheCount", NumberBox::View, QStringLiteral("30\b\b\b122"), true,
     "Too many digits."},
    {"ViewLetter", NumberBox::View, QStringLiteral("-"), true, "Character not valid."},
    {"ViewBackspaceAndEnterSilent", NumberBox::View, QStringLiteral("30\b\r"), false, ""},
};

class KeyFilters : public testing::TestWithParam<KeyRun> {};

TEST_P(KeyFilters, WarnAfterTheLimitOrAForeignCharacter) {
    Screen s;
    const KeyRun& run = GetParam();
    bool beep = false;
    for (const QChar key : run.keys) beep = FilterNumberKey(s.c, s.state, run.box, key);
    EXPECT_EQ(beep, run.beepAtLast);
    EXPECT_EQ(s.c.messages(1), QString::fromUtf8(run.line1));
    if (run.beepAtLast) {
        const char* const* lines = run.box == NumberBox::FirstItem ? kFirstLines : kViewLines;
        EXPECT_EQ(s.c.messages(2), QString::fromUtf8(lines[0]));
        EXPECT_EQ(s.c.messages(3), QString::fromUtf8(lines[1]));
    }
}

INSTANTIATE_TEST_SUITE_P(Selection, KeyFilters, testing::ValuesIn(kKeyRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// Deleting digits from the view box frees their places again: a wrong digit
// corrected with Backspace leaves room for the whole number, while typing
// never lowers the count.
TEST(ViewBoxEdited, DeletionBringsTheCounterDownToTheDigitsLeft) {
    Screen s;
    for (const QChar key : QStringLiteral("3009"))
        FilterNumberKey(s.c, s.state, NumberBox::View, key);
    EXPECT_EQ(s.state.DigitCount, 4);
    ViewBoxEdited(s.c, s.state, QStringLiteral("300"));
    EXPECT_EQ(s.state.DigitCount, 3);
    EXPECT_FALSE(FilterNumberKey(s.c, s.state, NumberBox::View, u'1'));
    ViewBoxEdited(s.c, s.state, QStringLiteral("3001"));
    EXPECT_EQ(s.state.DigitCount, 4);
    EXPECT_EQ(s.c.viewText, QStringLiteral("3001"));
    EXPECT_TRUE(FilterNumberKey(s.c, s.state, NumberBox::View, u'2'));
    EXPECT_EQ(s.c.messages(1), QStringLiteral("Too many digits."));
}

// ---------------------------------------------------------------- view check

struct ViewCase {
    const char* name;
    const char* box;
    int viewed;  // 0: refused
    const char* lines[3];
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

const ViewCase kViewCases[] = {
    {"Empty",
     "",
     0,
     {"Question number not specified.", "Type 4 digit question number in", "the pink box."}},
    {"FirstOfSection", "3001", 3001, {"", "", ""}},
    {"LastOfSection", "3003", 3003, {"", "", ""}},
    {"TestSection", "9002", 9002, {"", "", ""}},
    {"ThousandOfSection",
     "3000",
     0,
     {"Question 3000 does not exist.", "Click  'Settings'.    Then click",
      "'View and print a specified question'."}},
    {"PastTheSection",
     "3004",
     0,
     {"Question 3004 does not exist.", "Click  'Settings'.    Then click",
      "'View and print a specified question'."}},
    {"BelowTheRange",
     "999",
     0,
     {"999 is not a valid question number.", "Questions numbers are in the range",
      "1001 to 9999."}},
    {"Thousand",
     "1000",
     0,
     {"1000 is not a valid question number.", "Questions numbers are in the range",
      "1001 to 9999."}},
    {"NotANumber",
     "3a01",
     0,
     {"3a01 is not a valid question number.", "Questions numbers are in the range",
      "1001 to 9999."}},
    {"FiveDigits",
     "30012",
     0,
     {"30012 is not a valid question number.", "Questions numbers are in the range",
      "1001 to 9999."}},
};

class ViewCheck : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewCheck, ViewsAnExistingQuestionOrSaysWhy) {
    Screen s;
    s.c.viewText = QString::fromUtf8(GetParam().box);
    const std::optional<int16> n = CheckViewNumber(s.c, s.state);
    EXPECT_EQ(n.value_or(0), GetParam().viewed);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s.c.messages(i), QString::fromUtf8(GetParam().lines[i - 1]));
    if (n) {
        EXPECT_EQ(s.state.ViewItemN, *n);
    } else {
        EXPECT_EQ(s.c.focus, SelectionControls::Focus::View);
    }
}

INSTANTIATE_TEST_SUITE_P(Selection, ViewCheck, testing::ValuesIn(kViewCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
