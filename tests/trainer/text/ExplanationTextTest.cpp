#include <gtest/gtest.h>

#include <array>
#include <cctype>

#include "text/ExplanationText.h"

using namespace pelbry;

namespace {

// A question as filed and as it was shown: names in for the codes, the
// options shuffled.
struct ExplanationCase {
    const char* name;
    const char* filedStem;
    std::array<const char*, 4> filedOptions;
    const char* shownStem;
    std::array<const char*, 4> shownOptions;
    const char* explanation;  // lines split at '\n'
    const char* expected;
};

const ExplanationCase kCases[] = {
    {"lines become one paragraph", "Which?", {"a", "b", "c", "d"}, "Which?", {"b", "a", "c", "d"},
     "First line,\n  second line.", "First line, second line."},
    {"a name read back from the stem", "@@M1 calls @@F1. Who answers?",
     {"@@F1", "@@M1", "Nobody", "Both"}, "John calls Mary Ann. Who answers?",
     {"Nobody", "Mary Ann", "Both", "John"}, "@@F1 answers the call of @@M1.",
     "Mary Ann answers the call of John."},
    {"a name read back from the one option that holds it", "Who may operate?",
     {"Only @@M2 himself", "Anyone", "No one", "A club"}, "Who may operate?",
     {"Anyone", "A club", "Only Peter himself", "No one"}, "@@M2 holds the licence.",
     "Peter holds the licence."},
    {"a code standing alone in options is not guessed", "Who?", {"@@M3", "@@F3", "x", "y"},
     "Who?", {"x", "Ann", "Tom", "y"}, "@@M3 does.", "@@M3 does."},
    {"a code met twice names one person", "@@M1 told @@M1's friend.", {"a", "b", "c", "d"},
     "Tom told Tom's friend.", {"a", "b", "c", "d"}, "Ask @@M1.", "Ask Tom."},
    {"a code the question does not hold stays", "Plain?", {"a", "b", "c", "d"}, "Plain?",
     {"a", "b", "c", "d"}, "Ask @@K4.", "Ask @@K4."},
};

class ExplanationTextCases : public testing::TestWithParam<ExplanationCase> {};

TEST_P(ExplanationTextCases, ShowsTheNamesTheQuestionShowed) {
    const ExplanationCase& c = GetParam();
    QuestionRecord filed;
    filed.Stem = QString::fromUtf8(c.filedStem);
    Options shown;
    for (int o = 1; o <= 4; ++o) {
        filed.Options(o) = QString::fromUtf8(c.filedOptions[static_cast<std::size_t>(o - 1)]);
        shown(o) = QString::fromUtf8(c.shownOptions[static_cast<std::size_t>(o - 1)]);
    }
    const QStringList lines = QString::fromUtf8(c.explanation).split(QLatin1Char('\n'));
    EXPECT_EQ(ExplanationText(lines, filed, QString::fromUtf8(c.shownStem), shown),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Explanation, ExplanationTextCases, testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
