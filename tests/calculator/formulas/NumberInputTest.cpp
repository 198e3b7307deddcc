#include <gtest/gtest.h>

#include "pages/formulas/KeyFilters.h"
#include "pages/formulas/NumberInput.h"
#include "pages/formulas/Outcome.h"

using namespace dovetone;

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    bool comma;  // read with a comma as the decimal separator
    std::optional<double> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

const ReadCase kRead[] = {
    {"Whole", "145", false, 145},
    {"Fraction", "2.5", false, 2.5},
    {"Negative", "-190", false, -190},
    {"LeadingPoint", ".5", false, 0.5},
    {"TrailingPoint", "5.", false, 5},
    {"Exponent", "1E3", false, 1000},
    {"NegativeExponent", "25e-1", false, 2.5},
    {"BlanksAround", "  7 ", false, 7},
    {"Empty", "", false, std::nullopt},
    {"OnlyBlanks", "   ", false, std::nullopt},
    {"OnlySign", "-", false, std::nullopt},
    {"OnlyPoint", ".", false, std::nullopt},
    {"TwoPoints", "1.2.3", false, std::nullopt},
    {"SignInside", "1-2", false, std::nullopt},
    {"Letters", "abc", false, std::nullopt},
    {"NoInfinity", "inf", false, std::nullopt},
    {"NoNan", "nan", false, std::nullopt},
    {"NoHex", "0x10", false, std::nullopt},
    {"TooLarge", "1e999", false, std::nullopt},
    {"CommaLocaleReadsComma", "2,5", true, 2.5},
    // Either point is the decimal point in every locale: a comma typed in
    // English must not silently become 25, nor a point in German vanish.
    {"CommaLocaleReadsPoint", "2.5", true, 2.5},
    {"PointLocaleReadsComma", "2,5", false, 2.5},
    {"CommaLocaleLeadingPoint", ".5", true, 0.5},
    {"NoGroupSeparators", "1,000.5", false, std::nullopt},
    {"NoGroupSeparatorsInCommaLocale", "1.000,5", true, std::nullopt},
    {"MixedPointsAreTwoPoints", "1,2.3", false, std::nullopt},
};

class ReadNumberTable : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTable, ReadsWhatTheBoxHolds) {
    const ReadCase& c = GetParam();
    const QLocale locale = c.comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    EXPECT_EQ(ReadNumber(QString::fromLatin1(c.text), locale), c.expected);
}

INSTANTIATE_TEST_SUITE_P(NumberInput, ReadNumberTable, testing::ValuesIn(kRead),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWholeNumber, SpinBoxTexts) {
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("30")), 30);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("-3")), -3);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("+7")), 7);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("+-7")), std::nullopt);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("2.5")), std::nullopt);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("99999999999")), std::nullopt);
}

TEST(NumericKeyFilter, LettersAreDiscardedBothPointsPass) {
    const QLocale c = QLocale::c();
    EXPECT_FALSE(NumericKeyPasses(u'a', c));
    EXPECT_TRUE(NumericKeyPasses(u',', c));
    EXPECT_FALSE(NumericKeyPasses(u'e', c));
    EXPECT_FALSE(NumericKeyPasses(u' ', c));
    for (char16_t k : {u'-', u'.', u'0', u'9', kBackspace})
        EXPECT_TRUE(NumericKeyPasses(k, c)) << static_cast<int>(k);
}

TEST(NumericKeyFilter, CommaPassesWhereItIsTheDecimalSeparator) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_TRUE(NumericKeyPasses(u',', german));
    EXPECT_TRUE(NumericKeyPasses(u'.', german));
    EXPECT_FALSE(NumericKeyPasses(u'a', german));
}

TEST(SpinKeyFilter, RefusesPointAndMinus) {
    EXPECT_FALSE(SpinKeyPasses(u'.'));
    EXPECT_FALSE(SpinKeyPasses(u'-'));
    EXPECT_TRUE(SpinKeyPasses(u'3'));
}

TEST(WithoutResult, KeepsTheCaptionAndShowsADash) {
    EXPECT_EQ(WithoutResult(QStringLiteral("La = 7.97 µH")), QStringLiteral("La = \u2014"));
    EXPECT_EQ(WithoutResult(QStringLiteral("La =")), QStringLiteral("La = \u2014"));
    EXPECT_EQ(WithoutResult(QStringLiteral("La = \u2014")), QStringLiteral("La = \u2014"));
    EXPECT_EQ(WithoutResult(QStringLiteral("25.620 miles. (41.220 km).")), kNoResult);
    EXPECT_EQ(WithoutResult(QString()), kNoResult);
}

TEST(EmptyBoxRule, ClearedBoxShowsZero) {
    EXPECT_EQ(EmptyBoxRule(QString()), QStringLiteral("0"));
    EXPECT_EQ(EmptyBoxRule(QStringLiteral("1.5")), QStringLiteral("1.5"));
}

}  // namespace
