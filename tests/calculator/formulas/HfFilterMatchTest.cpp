#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "pages/formulas/HfFilter.h"

using namespace dovetone;

namespace {

using Impedance = std::complex<double>;

const QLocale kC = QLocale::c();

Impedance Parallel(Impedance a, Impedance b) {
    return a * b / (a + b);
}

// Circuit analysis of the ladder as designed, at the design frequency: R out loaded by Cc, then Lb in series, Cb across, La in
// series, Ca across, seen from the R in side.
Impedance InputImpedance(const HfFilterDesign& d, double frequencyMHz, double rOut) {
    const double w = 2 * std::numbers::pi * frequencyMHz * 1e6;
    const auto capacitor = [w](double pF) { return Impedance(0, -1 / (w * pF * 1e-12)); };
    const auto inductor = [w](double uH) { return Impedance(0, w * uH * 1e-6); };
    Impedance z = Parallel(rOut, capacitor(d.cc));
    z = Parallel(z + inductor(d.lb), capacitor(d.cb));
    z = Parallel(z + inductor(d.la), capacitor(d.ca));
    return z;
}

struct MatchCase {
    const char* name;
    double frequencyMHz;
    double rIn;
    double rOut;
    double q;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

const MatchCase kMatches[] = {
    {"DefaultsQ1", 1, 50, 50, 1},
    // Q other than 1 left a factor Q out of Lb and Cb: 5.1 dB return loss at
    // Q 2 and 2.1 dB at Q 3 instead of a match.
    {"FortyMetresQ2", 7.1, 50, 50, 2},
    {"FortyMetresQ3", 7.1, 50, 50, 3},
    {"EightyMetresFiftyToSeventyFiveQ2", 3.5, 50, 75, 2},
    {"TwentyMetresFiftyToTwoHundredQ3", 14.2, 50, 200, 3},
    {"TopBandFiftyToThreeHundredQ3", 1.8, 50, 300, 3},
    {"StepDownTwoHundredToFiftyQ2", 7.1, 200, 50, 2},
    {"SixtyEightToSeventyEightQ10", 4.738, 68, 78, 10},
};

class HfFilterMatch : public testing::TestWithParam<MatchCase> {};

// The textbook condition of a matched pi-section ladder: terminated in R out,
// it shows the source R in at the design frequency, within 1 % (the page's
// 6.284 for 2 pi alone is 0.014 %).
TEST_P(HfFilterMatch, InputImpedanceIsTheSourceResistance) {
    const MatchCase& c = GetParam();
    const auto d = DesignHfFilter(c.frequencyMHz, c.rIn, c.rOut, c.q, kC);
    ASSERT_TRUE(d) << d.reason().toStdString();
    const Impedance z = InputImpedance(*d, c.frequencyMHz, c.rOut);
    EXPECT_LT(std::abs(z - c.rIn) / c.rIn, 0.01) << z.real() << " " << z.imag();
}

INSTANTIATE_TEST_SUITE_P(HfFilter, HfFilterMatch, testing::ValuesIn(kMatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Both halves of a 50 to 50 Ω ladder are the same pi section, so La = Lb
// and Ca = Cc at any Q (0.90 µH against 0.67 µH at Q 2 before).
TEST(HfFilter, EqualResistancesGiveASymmetricLadder) {
    for (double q : {1.0, 2.0, 3.0, 5.0}) {
        const auto d = DesignHfFilter(7.1, 50, 50, q, kC);
        ASSERT_TRUE(d);
        EXPECT_FLOAT_EQ(d->la, d->lb) << q;
        EXPECT_EQ(d->ca, d->cc) << q;
    }
}

struct RefusalCase {
    const char* name;
    double frequencyMHz;
    double rIn;
    double rOut;
    double q;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"RatioBeyondQSquaredPlusOne", 1, 50, 200, 1,
     "Output resistance must be less than 100 \u03a9 at Q 1"},
    {"QBelowOne", 1, 50, 50, 0.5, "Q must be 1 or more"},
    {"NegativeResistance", 1, -50, 50, 1, "Resistances must be positive"},
    {"ZeroFrequency", 0, 50, 50, 1, "Frequency must be positive"},
};

class HfFilterRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(HfFilterRefusal, SaysWhy) {
    const RefusalCase& c = GetParam();
    const auto d = DesignHfFilter(c.frequencyMHz, c.rIn, c.rOut, c.q, kC);
    EXPECT_FALSE(d);
    EXPECT_EQ(d.reason(), QString::fromUtf8(c.reason));
}

INSTANTIATE_TEST_SUITE_P(HfFilter, HfFilterRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
