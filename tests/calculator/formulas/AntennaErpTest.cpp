#include <gtest/gtest.h>

#include <cmath>

#include "pages/formulas/AntennaErp.h"
#include "pages/formulas/Attenuators.h"

using namespace dovetone;

namespace {

const QLocale kC = QLocale::c();

// The published points themselves (Belden 8262 RG-58C/U and Belden 8267
// RG-213/U, the UR-67 type, in dB/100 ft x 0.328 for dB/10 m).
TEST(FeederLoss, PublishedPointsAreKept) {
    EXPECT_NEAR(*FeederLossPer10m(kFeederLossTable[0], 10), 1.4 * 0.328, 0.01);
    EXPECT_NEAR(*FeederLossPer10m(kFeederLossTable[0], 100), 4.9 * 0.328, 0.01);
    EXPECT_NEAR(*FeederLossPer10m(kFeederLossTable[0], 1000), 21.5 * 0.328, 0.01);
    EXPECT_NEAR(*FeederLossPer10m(kFeederLossTable[4], 100), 1.9 * 0.328, 0.01);
    EXPECT_NEAR(*FeederLossPer10m(kFeederLossTable[4], 400), 4.1 * 0.328, 0.01);
}

// RG-58 at HF is about half a dB per 10 m on the maker's sheet, not 2 dB.
TEST(FeederLoss, HfLossOfRg58IsTheMakersFigure) {
    for (double f : {1.8, 3.5, 7.1, 10.0})
        EXPECT_LT(*FeederLossPer10m(kFeederLossTable[0], f), 0.47) << f;
    // Skin effect: a quarter of the frequency, half the loss.
    EXPECT_NEAR(*FeederLossPer10m(kFeederLossTable[0], 2.5),
                *FeederLossPer10m(kFeederLossTable[0], 10) / 2, 1e-9);
}

// Between two points the loss is straight on a logarithmic frequency scale:
// halfway in log f (141.4 MHz between 100 and 200) is halfway in loss, and
// the loss never jumps at a published point.
TEST(FeederLoss, InterpolatesInLogFrequency) {
    for (const FeederLoss& row : kFeederLossTable) {
        const double at100 = *FeederLossPer10m(row, 100);
        const double at200 = *FeederLossPer10m(row, 200);
        EXPECT_NEAR(*FeederLossPer10m(row, 100 * std::sqrt(2.0)), (at100 + at200) / 2, 1e-9)
            << row.name;
        EXPECT_NEAR(*FeederLossPer10m(row, 99.999), at100, 1e-4) << row.name;
        EXPECT_NEAR(*FeederLossPer10m(row, 100.001), at100, 1e-4) << row.name;
        EXPECT_LT(*FeederLossPer10m(row, 144), *FeederLossPer10m(row, 146)) << row.name;
    }
}

TEST(FeederLoss, NoFigureOutsideTheData) {
    EXPECT_FALSE(FeederLossPer10m(kFeederLossTable[0], 0));
    EXPECT_FALSE(FeederLossPer10m(kFeederLossTable[0], -5));
    EXPECT_FALSE(FeederLossPer10m(kFeederLossTable[0], 1000.5));
    EXPECT_TRUE(FeederLossPer10m(kFeederLossTable[0], 0.1));
}

struct ErpCase {
    const char* name;
    const char* power;
    const char* frequency;
    int feeder;
    const char* length;
    const char* gain;
    const char* loss;
    const char* erp;
    const char* eirp;
};

void PrintTo(const ErpCase& c, std::ostream* os) {
    *os << c.name;
}

// Expected figures worked by hand from the data-sheet points: ERP is the EIRP
// less the dipole's 2.15 dBi.
const ErpCase kErp[] = {
    // UR-67 (RG-213 class) at 145 MHz: 0.62 + 0.27 x ln 1.45 / ln 2 = 0.7647 dB
    // per 10 m; 20 m lose 1.529 dB; 10 W x 10^((7.1 - 1.529) / 10) = 36.06 W
    // EIRP, / 10^0.215 = 21.98 W ERP (not the 32.7 W of a loss table four
    // times too high at HF and a slope times f).
    {"TenWattsIntoTwoElementYagiAt2m", "10", "145", 4, "20", "7.1", "1.53", "22.0", "36.1"},
    // RG-58C/U at 14.2 MHz: 0.46 + 0.62 x ln 1.42 / ln 5 = 0.5951 dB per 10 m,
    // 30 m lose 1.785 dB; 100 W into a 2.1 dBi dipole: 107.5 W EIRP, 65.54 W ERP.
    {"HundredWattsDipoleAt20m", "100", "14.2", 0, "30", "2.1", "1.79", "65.5", "107.5"},
    // No feeder: the whole of a dipole's gain over isotropic, none over itself.
    {"NoFeederDipoleIsZeroDbd", "100", "7", 0, "0", "2.15", "0.00", "100.0", "164.1"},
};

class AntennaErpTable : public testing::TestWithParam<ErpCase> {};

TEST_P(AntennaErpTable, GivesErpAndEirp) {
    const ErpCase& c = GetParam();
    const auto r = CalculateAntennaErp(QString::fromLatin1(c.power), QString::fromLatin1(c.frequency),
                                       c.feeder, QString::fromLatin1(c.length),
                                       QString::fromLatin1(c.gain), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label158, QStringLiteral("Total cable loss = %1 dB").arg(QLatin1String(c.loss)));
    EXPECT_EQ(r->Label157,
              QStringLiteral("Power out = %1 W ERP (over a dipole)").arg(QLatin1String(c.erp)));
    EXPECT_EQ(r->Label159,
              QStringLiteral("Power out = %1 W EIRP (over isotropic)").arg(QLatin1String(c.eirp)));
}

INSTANTIATE_TEST_SUITE_P(AntennaErp, AntennaErpTable, testing::ValuesIn(kErp),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AntennaErp, NonsenseIsRefusedWithItsReason) {
    const auto run = [](const char* power, const char* f, const char* length) {
        return CalculateAntennaErp(QString::fromLatin1(power), QString::fromLatin1(f), 0,
                                   QString::fromLatin1(length), QStringLiteral("2.1"), kC)
            .reason();
    };
    EXPECT_EQ(run("-10", "14", "10"), QStringLiteral("Power must not be negative"));
    EXPECT_EQ(run("10", "14", "-10"), QStringLiteral("Length must not be negative"));
    EXPECT_EQ(run("10", "2400", "10"),
              QStringLiteral("Frequency must be above 0 and at most 1000 MHz, the end of the "
                             "cable data"));
    EXPECT_EQ(run("10", "0", "10"), run("10", "2400", "10"));
}

TEST(AntennaErp, NoFeederChosenChangesNothing) {
    EXPECT_FALSE(CalculateAntennaErp(QStringLiteral("10"), QStringLiteral("145"), -1,
                                     QStringLiteral("20"), QStringLiteral("7.1"), kC));
    EXPECT_FALSE(CalculateAntennaErp(QStringLiteral("10"), QStringLiteral("145"), 7,
                                     QStringLiteral("20"), QStringLiteral("7.1"), kC));
}

TEST(AntennaErp, EmptyGainBoxChangesNothing) {
    const AntennaChoice other = ChooseAntenna(9, kC);
    EXPECT_TRUE(other.other);
    EXPECT_EQ(other.gainText, QString());
    EXPECT_FALSE(CalculateAntennaErp(QStringLiteral("10"), QStringLiteral("145"), 4,
                                     QStringLiteral("20"), other.gainText, kC));
}

TEST(AntennaErp, ChosenAntennaFillsItsGain) {
    EXPECT_EQ(ChooseAntenna(0, kC).gainText, QStringLiteral("2.1"));
    EXPECT_EQ(ChooseAntenna(3, kC).gainText, QStringLiteral("10.1"));
    EXPECT_EQ(ChooseAntenna(8, kC).gainText, QStringLiteral("14.1"));
    EXPECT_FALSE(ChooseAntenna(8, kC).other);
    EXPECT_TRUE(ChooseAntenna(-1, kC).other);  // no row chosen
}

struct AttenuatorCase {
    const char* name;
    AttenuatorType type;
    const char* spin;
    const char* correctedSpin;
    const char* r1;
    const char* r2;
};

void PrintTo(const AttenuatorCase& c, std::ostream* os) {
    *os << c.name;
}

const AttenuatorCase kAttenuators[] = {
    {"PiOneDb", AttenuatorType::Pi, "1", "", "R1 = 870.0 Ω", "R2 = 5.8 Ω"},
    {"PiTwentyFiveDb", AttenuatorType::Pi, "25", "", "R1 = 56.0 Ω", "R2 = 443.1 Ω"},
    {"ThirtyShowsTwentyFive", AttenuatorType::Pi, "30", "25", "R1 = 56.0 Ω", "R2 = 443.1 Ω"},
    {"TTwentyThreeDb", AttenuatorType::T, "23", "", "R1 = 43.4 Ω", "R2 = 7.1 Ω"},
    {"TTenDb", AttenuatorType::T, "10", "", "R1 = 26.0 Ω", "R2 = 35.0 Ω"},
    {"UnreadableCountsAsOne", AttenuatorType::T, "", "", "R1 = 2.9 Ω", "R2 = 433.3 Ω"},
    {"ZeroUsesNearestRow", AttenuatorType::Pi, "0", "", "R1 = 870.0 Ω", "R2 = 5.8 Ω"},
    {"NegativeUsesNearestRow", AttenuatorType::Pi, "-4", "", "R1 = 870.0 Ω", "R2 = 5.8 Ω"},
};

class AttenuatorTable : public testing::TestWithParam<AttenuatorCase> {};

TEST_P(AttenuatorTable, ShowsTheTableRow) {
    const AttenuatorCase& c = GetParam();
    const AttenuatorResult r = LookUpAttenuator(c.type, QString::fromLatin1(c.spin));
    EXPECT_EQ(r.spinText, QString::fromLatin1(c.correctedSpin));
    EXPECT_EQ(r.Label91, QString::fromUtf8(c.r1));
    EXPECT_EQ(r.Label106, QString::fromUtf8(c.r2));
}

INSTANTIATE_TEST_SUITE_P(Attenuators, AttenuatorTable, testing::ValuesIn(kAttenuators),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
