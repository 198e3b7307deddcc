#include <gtest/gtest.h>

#include "pages/formulas/RadioHorizon.h"
#include "pages/formulas/Satellites.h"

using namespace dovetone;

namespace {

const QLocale kC = QLocale::c();

struct HorizonCase {
    const char* name;
    const char* height;
    bool metres;
    std::optional<const char*> label;
};

void PrintTo(const HorizonCase& c, std::ostream* os) {
    *os << c.name;
}

const HorizonCase kHorizons[] = {
    // Chop with P = 4 keeps four significant digits: 14.142 shows as 14.140.
    {"HundredFeet", "100", false, "14.140 miles. (22.750 km)."},
    {"HundredMetres", "100", true, "25.620 miles. (41.220 km)."},
    {"ZeroHeight", "0", false, "0.000 miles. (0.000 km)."},
    {"NegativeHeightAbandons", "-1", false, std::nullopt},
    {"EmptyAbandons", "", false, std::nullopt},
};

class HorizonTable : public testing::TestWithParam<HorizonCase> {};

TEST_P(HorizonTable, DistanceToTheHorizon) {
    const HorizonCase& c = GetParam();
    const auto label = CalculateRadioHorizon(QString::fromLatin1(c.height), c.metres, kC);
    ASSERT_EQ(label.has_value(), c.label.has_value());
    if (label) {
        EXPECT_EQ(*label, QString::fromLatin1(*c.label));
    }
}

INSTANTIATE_TEST_SUITE_P(RadioHorizon, HorizonTable, testing::ValuesIn(kHorizons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Satellite, ThreeHundredKilometres) {
    const auto r = CalculateSatellite(QStringLiteral("300"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label54, QStringLiteral("Period = 90.47 min"));
    EXPECT_EQ(r->Label55, QStringLiteral("Velocity = 7.73 km/s"));
    EXPECT_EQ(r->Label56, QStringLiteral("Max. visibility = 8.67 min"));
    EXPECT_EQ(r->Label52, QStringLiteral("= 1979 km"));
    // The footprint's radius, the arc the picture marks: R acos(R / (R + h))
    // = 6375 x acos(6375 / 6675) = 1918.5 km (220 km per degree gave its
    // diameter, 3793, against the radius).
    EXPECT_EQ(r->Label53, QStringLiteral("= 1919 km"));
    // f v / c = 145 MHz x 7.7275 km/s / 299792.458 km/s = 3737.6 Hz (3.36 Hz
    // per MHz per km/s made it 3.765 kHz).
    EXPECT_EQ(CalculateDoppler(QStringLiteral("145"), r->velocity, kC),
              QStringLiteral("\u00b13.738 kHz"));
}

TEST(Satellite, BelowTheSurfaceAbandons) {
    EXPECT_FALSE(CalculateSatellite(QStringLiteral("-1"), kC));
    EXPECT_FALSE(CalculateSatellite(QStringLiteral("-6375"), kC));
    EXPECT_FALSE(CalculateSatellite(QStringLiteral("-10000"), kC));
    EXPECT_FALSE(CalculateSatellite(QString(), kC));
}

TEST(Satellite, OnTheSurfaceSeesNothing) {
    const auto r = CalculateSatellite(QStringLiteral("0"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label52, QStringLiteral("= 0 km"));
    EXPECT_EQ(r->Label56, QStringLiteral("Max. visibility = 0.00 min"));
}

TEST(Doppler, NegativeBeaconShowsTheSize) {
    EXPECT_EQ(CalculateDoppler(QStringLiteral("-145"), 7.7275f, kC),
              QStringLiteral("\u00b13.738 kHz"));
    EXPECT_FALSE(CalculateDoppler(QStringLiteral("x"), 7.7f, kC));
}

}  // namespace
