/*
 * Checks the decibel ratios, the two-box converters and the metric table through the texts they
 * return. The two-box converters share one table and one parameterized test: a row fills one or
 * both boxes and states which box gets the answer, or that nothing happens. What a converter does
 * when both boxes are filled differs between them, and the rows record that choice for each. The
 * ratio and metric tests stand on their own because their functions return other kinds of result.
 */
#include <gtest/gtest.h>

#include "pages/formulas/Conversions.h"
#include "pages/formulas/Decibels.h"

using namespace dovetone;

namespace {

const QLocale kC = QLocale::c();
using Box = TwoWayResult::Box;

// The output comes first and the input second. Power uses ten times the logarithm and voltage
// twenty, so a power ratio of 100 and a voltage ratio of 10 both give 20 dB. Halving the power
// gives 10 x log10(0.5) = -3.01.
TEST(Decibels, Ratios) {
    EXPECT_EQ(PowerRatioDb(QStringLiteral("100"), QStringLiteral("1"), kC),
              QStringLiteral("20.00"));
    EXPECT_EQ(VoltageRatioDb(QStringLiteral("10"), QStringLiteral("1"), kC),
              QStringLiteral("20.00"));
    EXPECT_EQ(PowerRatioDb(QStringLiteral("1"), QStringLiteral("2"), kC), QStringLiteral("-3.01"));
}

TEST(Decibels, RatiosWithoutLogarithmAbandon) {
    EXPECT_FALSE(PowerRatioDb(QStringLiteral("100"), QStringLiteral("0"), kC));
    EXPECT_FALSE(PowerRatioDb(QStringLiteral("0"), QStringLiteral("1"), kC));
    EXPECT_FALSE(VoltageRatioDb(QStringLiteral("-1"), QStringLiteral("1"), kC));
    EXPECT_FALSE(VoltageRatioDb(QString(), QStringLiteral("1"), kC));
    // Each refusal names the box at fault; an unreadable box needs no words.
    EXPECT_EQ(PowerRatioDb(QStringLiteral("100"), QStringLiteral("0"), kC).reason(),
              QStringLiteral("Input must be positive"));
    EXPECT_EQ(PowerRatioDb(QStringLiteral("0"), QStringLiteral("1"), kC).reason(),
              QStringLiteral("Output must be positive"));
    // Two negative voltages made a positive ratio and a gain out of nonsense.
    EXPECT_EQ(VoltageRatioDb(QStringLiteral("-1"), QStringLiteral("-1"), kC).reason(),
              QStringLiteral("Input must be positive"));
    EXPECT_TRUE(VoltageRatioDb(QString(), QStringLiteral("1"), kC).reason().isEmpty());
}

// One row for a converter with two boxes. The converter is held as a std::function so that
// differently bound functions fit one table. When box is empty, text is not looked at.
struct TwoWayCase {
    const char* name;
    std::function<std::optional<TwoWayResult>(const QString&, const QString&)> convert;
    const char* first;
    const char* second;
    std::optional<Box> box;  // nothing: the converter does nothing
    const char* text;
};

void PrintTo(const TwoWayCase& c, std::ostream* os) {
    *os << c.name;
}

// These adapters bind the locale, and for the power converter also the choice between dBW and dBm,
// so that all of them have the two-argument form the table needs. They use kC without capturing it
// because it has static storage.
auto DbW = [](const QString& a, const QString& b) { return ConvertDbWatts(a, b, false, kC); };
auto DbM = [](const QString& a, const QString& b) { return ConvertDbWatts(a, b, true, kC); };
auto Temp = [](const QString& a, const QString& b) { return ConvertTemperature(a, b, kC); };
auto Wave = [](const QString& a, const QString& b) { return ConvertWavelength(a, b, kC); };
auto Sine = [](const QString& a, const QString& b) { return ConvertSineWave(a, b, kC); };
auto Press = [](const QString& a, const QString& b) { return ConvertPressure(a, b, kC); };

// Several rows fix a constant. Two metres give 150.000, so the wavelength uses 300 and not
// 299.792, which would give 149.896. Thirty psi give 2067.00, which is 68.9 millibars per psi.
// With both boxes filled, temperature and wavelength convert the first box, pressure converts the
// second, and the sine wave converter does nothing. The power rows show the formats by size:
// 0.1000, 100.00 and 1E5.
const TwoWayCase kTwoWay[] = {
    {"ThirtyDbmIsOneWatt", DbM, "30", "", Box::Second, "1.00"},
    {"FiftyDbwIsScientific", DbW, "50", "", Box::Second, "1E5"},
    {"MinusTenDbwFourDecimals", DbW, "-10", "", Box::Second, "0.1000"},
    {"HundredWattsTwoDecimals", DbW, "20", "", Box::Second, "100.00"},
    {"WattsToDbm", DbM, "", "2", Box::First, "33.01"},
    {"ZeroWattsAbandons", DbW, "", "0", std::nullopt, ""},
    {"BothEmptyAbandons", DbW, "", "", std::nullopt, ""},
    {"HundredCelsius", Temp, "", "100", Box::First, "212.0"},
    {"ThousandCelsiusScientific", Temp, "", "1000", Box::First, "1.83E3"},
    {"FahrenheitWinsWhenBothFilled", Temp, "212", "5", Box::Second, "100.0"},
    {"FreezingPoint", Temp, "32", "", Box::Second, "0.0"},
    {"TwoMetresPadded", Wave, "", "2", Box::First, "150.000"},
    {"TwoMetreBand", Wave, "145", "", Box::Second, "2.069"},
    {"MegahertzWinsWhenBothFilled", Wave, "145", "9", Box::Second, "2.069"},
    {"ZeroMegahertzAbandons", Wave, "0", "", std::nullopt, ""},
    {"OneVoltRms", Sine, "1", "", Box::Second, "2.828"},
    {"PeakToPeakToRms", Sine, "", "2.828", Box::First, "1.000"},
    {"BothFilledDoesNothing", Sine, "1", "2", std::nullopt, ""},
    {"PsiToMillibars", Press, "30", "", Box::Second, "2067.00"},
    {"MillibarsWin", Press, "30", "1013", Box::First, "14.70"},
};

class TwoWayTable : public testing::TestWithParam<TwoWayCase> {};

// Checks which box is written as well as the text, because a correct number put in the wrong box
// would overwrite what the user typed.
TEST_P(TwoWayTable, FillsTheRightBox) {
    const TwoWayCase& c = GetParam();
    const auto r = c.convert(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    // Must be fatal: the lines below dereference both optionals, which is only defined when they
    // agree on holding a value.
    ASSERT_EQ(r.has_value(), c.box.has_value());
    // Rows that expect nothing end here, having passed the comparison above.
    if (!r) return;
    EXPECT_EQ(r->box, *c.box);
    EXPECT_EQ(r->text, QString::fromLatin1(c.text));
    // A normal conversion carries no message; a result with one is covered by the power test for
    // two filled boxes.
    EXPECT_FALSE(r->message.has_value());
}

INSTANTIATE_TEST_SUITE_P(Converters, TwoWayTable, testing::ValuesIn(kTwoWay),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the other converters, this one answers two filled boxes with a result that holds a
// message, so has_value() alone does not mean that a number was produced.
TEST(DbWatts, BothFilledAsksForABlankSide) {
    const auto r = ConvertDbWatts(QStringLiteral("3"), QStringLiteral("2"), false, kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, QStringLiteral("One side must be blank."));
}

// Index 8 selects miles: 10 x 1.609 = 16.09. The index is a position in the list, so inserting an
// entry before it would change what this test converts.
TEST(Metric, MilesToKilometres) {
    const auto r = ConvertMetric(8, QStringLiteral("10"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label123, QStringLiteral("Kilometres"));
    EXPECT_EQ(r->Panel13, QStringLiteral("16.09"));
}

// Choosing a unit must update its label at once, before a number is typed. The result therefore
// exists with a label, and only the number is absent.
TEST(Metric, UnitLabelChangesEvenWithoutInput) {
    const auto r = ConvertMetric(1, QString(), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label123, QStringLiteral("Inches"));
    EXPECT_FALSE(r->Panel13.has_value());
}

TEST(Metric, TableInListOrder) {
    // Starts at 1 because each entry is compared with the one before it. Strictly less-than also
    // rules out two entries with the same name.
    for (std::size_t i = 1; i < kMetricConversionTable.size(); ++i)
        EXPECT_LT(QString::fromLatin1(kMetricConversionTable[i - 1].from),
                  QString::fromLatin1(kMetricConversionTable[i].from));
    // An index with no conversion gives no result at all, even though the input is readable, in
    // contrast to the empty input above.
    EXPECT_FALSE(ConvertMetric(10, QStringLiteral("1"), kC).has_value());
}

}  // namespace
