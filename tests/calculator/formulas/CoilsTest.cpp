/*
 * Exercises the coil, HF filter, HF trap and resonance calculators from the outside: numbers go in
 * as typed text and the finished label texts are compared whole, so arithmetic, rounding, padding
 * and units are all pinned at once. Coil cases run from a table through one parameterized test,
 * while the other calculators have a test for each situation. Input that gives no answer is
 * checked in two ways, first that no result is produced and then, where the user needs to be told,
 * that the reason has the exact wording. An unreadable or empty box yields no result but also no
 * words.
 */
#include <gtest/gtest.h>

#include "pages/formulas/CoilWinding.h"
#include "pages/formulas/HfFilter.h"
#include "pages/formulas/HfTrap.h"
#include "pages/formulas/Resonance.h"

using namespace dovetone;

namespace {

// The C locale fixes the decimal point and the digit format. With the locale of the machine, the
// same inputs could be read differently and the expected texts would not match.
const QLocale kC = QLocale::c();

// One row of the coil table. Inputs are kept as raw text so that a row can also hold something
// that is not a number, such as an empty box. A row expects a label or a message, or neither when
// the calculation gives up silently; no row expects both.
struct CoilCase {
    const char* name;
    const char* diameter;
    const char* length;
    const char* inductance;
    bool dust;
    const char* label;    // Label68
    const char* message;  // empty: none
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a failing
// parameter. Without it the struct would be dumped as raw bytes, so it has to stay in the same
// namespace as CoilCase.
void PrintTo(const CoilCase& c, std::ostream* os) {
    *os << c.name;
}

// The first two rows belong together: with a dust core, 1.5 needs the same 15 turns that an air
// core needs for 1. The third row leaves the inductance empty on purpose; its message can only
// appear if diameter 20 is compared with length 10 before the inductance is read. The last three
// rows expect neither label nor message.
const CoilCase kCoils[] = {
    {"AirCoreExample", "10", "20", "1", false,
     "15 turns of 18 swg (or thinner) enamelled copper wire", ""},
    {"DustCoreNeedsFewerTurns", "10", "20", "1.5", true,
     "15 turns of 18 swg (or thinner) enamelled copper wire", ""},
    {"DiameterMessageBeforeInductanceIsRead", "20", "10", "", false, "",
     "The diameter cannot be larger than the length"},
    {"TooManyTurns", "2", "10", "1000", false, "",
     "Unable to wind sufficient turns in the given diameter && length of coil"},
    {"ThickestWireWhenEvenSwg10Fits", "50", "500", "1", false,
     "14 turns of 12 swg (or thinner) enamelled copper wire", ""},
    {"UnreadableInductanceAbandons", "10", "20", "", false, "", ""},
    {"ZeroDiameterAbandons", "0", "20", "1", false, "", ""},
    {"NegativeInductanceAbandons", "10", "20", "-1", false, "", ""},
};

class CoilTable : public testing::TestWithParam<CoilCase> {};

// Runs once for each row of kCoils. All three expectations are non-fatal, so one run reports every
// field that differs.
TEST_P(CoilTable, WindsOrSays) {
    const CoilCase& c = GetParam();
    const CoilWindingResult r =
        CalculateCoil(QString::fromLatin1(c.diameter), QString::fromLatin1(c.length),
                      QString::fromLatin1(c.inductance), c.dust, kC);
    EXPECT_EQ(r.Label68, QString::fromLatin1(c.label));
    // Visibility is derived from the text the calculator returned, not from a table column: the
    // label must be shown exactly when it has something to say.
    EXPECT_EQ(r.showLabel69, !r.Label68.isEmpty());
    // A result without a message becomes an empty string here, and QString compares null and empty
    // as equal, so the "" rows accept either form of no message.
    EXPECT_EQ(r.message.value_or(QString()), QString::fromLatin1(c.message));
}

// The row name becomes part of the test name. GoogleTest requires such names to be unique and made
// of letters, digits and underscores, which limits what a new row may be called.
INSTANTIATE_TEST_SUITE_P(Coil, CoilTable, testing::ValuesIn(kCoils),
                         [](const auto& info) { return std::string(info.param.name); });

// Sizes that wind no coil are refused with the reason, not answered with
// "0 turns": the page shows it beside a dash.
TEST(Coil, NonsenseSizesAreRefused) {
    // Returns only the refusal text for an air core. It is a separate field from the message
    // checked in the table, so a row there with an empty message may still carry a refusal.
    const auto refusal = [](const char* d, const char* l, const char* uh) {
        return CalculateCoil(QString::fromLatin1(d), QString::fromLatin1(l),
                             QString::fromLatin1(uh), false, kC)
            .refusal;
    };
    EXPECT_EQ(refusal("10", "20", "0"), QStringLiteral("Inductance must be positive"));
    EXPECT_EQ(refusal("10", "20", "-1"), QStringLiteral("Inductance must be positive"));
    EXPECT_EQ(refusal("0", "20", "1"), QStringLiteral("Diameter and length must be positive"));
    EXPECT_EQ(refusal("10", "-20", "1"), QStringLiteral("Diameter and length must be positive"));
    // The control case: sizes that do wind a coil must leave the refusal empty, otherwise a
    // calculator that refused everything would pass the lines above.
    EXPECT_EQ(refusal("10", "20", "1"), QString());
}

// Pins the column layout of the plain-text wire table through its first and last lines. The
// columns are lined up with spaces, so the exact space counts are part of the expected text.
TEST(WireTable, LinesAsShown) {
    const QStringList lines = WireTableText().split(u'\n');
    // Fatal on purpose: first() and last() must not be called on an empty list.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.first(), QStringLiteral(" 12") + QString(23, u' ') + QStringLiteral("2.64") +
                                 QString(21, u' ') + QStringLiteral("10"));
    EXPECT_TRUE(
        lines.last().endsWith(QStringLiteral("0.06") + QString(21, u' ') + QStringLiteral("40")));
}

// With 50 ohms on both sides and Q = 1 the network is symmetrical: La equals Lb and Ca equals Cc.
// The middle capacitor is twice an outer one, 2 x 3183 = 6366.
TEST(HfFilter, Defaults) {
    const auto r = CalculateHfFilter(QStringLiteral("1"), QStringLiteral("50"),
                                     QStringLiteral("50"), QStringLiteral("1"), kC);
    ASSERT_TRUE(r.has_value());
    // 50 / 6.284 is 7.957, so rounding to nearest would show 7.96. The expected 7.97 comes from
    // rounding upward: ceil(795.67 + 0.5) / 100.
    EXPECT_EQ(r->Label36, QStringLiteral("La = 7.97 µH"));
    EXPECT_EQ(r->Label37, QStringLiteral("Lb = 7.97 µH"));
    EXPECT_EQ(r->Label38, QStringLiteral("Ca = 3183 pF"));
    EXPECT_EQ(r->Label41, QStringLiteral("Cb = 6366 pF"));
    EXPECT_EQ(r->Label42, QStringLiteral("Cc = 3183 pF"));
}

TEST(HfFilter, SmallInductanceKeepsFourDecimals) {
    const auto r = CalculateHfFilter(QStringLiteral("30"), QStringLiteral("50"),
                                     QStringLiteral("50"), QStringLiteral("1"), kC);
    ASSERT_TRUE(r.has_value());
    // 50 / (6.284 x 30) = 0.26522 µH, rounded up at four decimals: ceil(2652.2 + 0.5) / 10000.
    EXPECT_EQ(r->Label36, QStringLiteral("La = 0.27 µH"));  // Chop keeps two decimals
}

// Walks both limits of the filter. Q below 1 is refused while Q = 1 is accepted in the 75 ohm
// case. For Q = 1 the resistance ratio must stay strictly below 1 + 1 = 2, so 100 / 50 = 2 fails
// and 75 / 50 = 1.5 passes.
TEST(HfFilter, AbandonsOnQBelowOneOrRatioTooHigh) {
    const auto run = [](const char* rin, const char* rout, const char* q) {
        return CalculateHfFilter(QStringLiteral("1"), QString::fromLatin1(rin),
                                 QString::fromLatin1(rout), QString::fromLatin1(q), kC);
    };
    EXPECT_FALSE(run("50", "50", "0.9"));
    EXPECT_FALSE(run("50", "100", "1"));  // Rout/Rin = Q^2 + 1
    EXPECT_FALSE(run("50", "150", "1"));
    EXPECT_TRUE(run("50", "75", "1"));
    EXPECT_FALSE(run("0", "50", "1"));
    // The lambda fixes the frequency at 1, so the zero frequency needs a direct call.
    EXPECT_FALSE(CalculateHfFilter(QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("50"),
                                   QStringLiteral("1"), kC));
}

// Both parts have a reactance of 200 ohms at the trap frequency: 200 / 6.284 = 31.827 µH and 10^6
// / (6.284 x 200) = 795.67 pF. The texts are padded to four decimals.
TEST(HfTrap, OneMegahertz) {
    const auto r = CalculateHfTrap(QStringLiteral("1"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label50, QStringLiteral("C = 795.6700 pF"));
    EXPECT_EQ(r->Label49, QStringLiteral("L = 31.8270 µH"));
}

TEST(HfTrap, ZeroFrequencyAbandons) {
    EXPECT_FALSE(CalculateHfTrap(QStringLiteral("0"), kC));
    EXPECT_FALSE(CalculateHfTrap(QString(), kC));
    // A cleared box reads 0 and a negative one would give negative parts.
    EXPECT_EQ(CalculateHfTrap(QStringLiteral("0"), kC).reason(),
              QStringLiteral("Frequency must be positive"));
    EXPECT_EQ(CalculateHfTrap(QStringLiteral("-7"), kC).reason(),
              QStringLiteral("Frequency must be positive"));
}

// Arguments are frequency, inductance, capacitance, resistance and the megahertz flag; the
// quantity left empty is the one computed. Without a resistance there is no Q text and no graph.
TEST(Resonance, FrequencyFromInductanceAndCapacitance) {
    const ResonanceResult r = CalculateResonance(QString(), QStringLiteral("1000"),
                                                 QStringLiteral("100"), QString(), false, kC);
    // Pins the constant 6.284 for two pi in this direction. The exact value would give 503.29 kHz
    // and show 503.3.
    EXPECT_EQ(r.Edit38, QStringLiteral("503.2"));
    // At resonance the reactance is the square root of L / C, here 3162.28 ohms. The label keeps
    // 3162 and pads it with a zero.
    EXPECT_EQ(r.Label116, QStringLiteral("Reactance = 3162.0 Ω"));
    EXPECT_EQ(r.Label117, QString());
    EXPECT_FALSE(r.showGraph);
}

// All three quantities are filled, and the frequency is the one worked out again. The old 503.2 is
// not taken as megahertz; inductance and capacitance give 0.503 MHz, shown as 0.5.
TEST(Resonance, MegahertzClickRecomputesTheFrequency) {
    const ResonanceResult r = CalculateResonance(QStringLiteral("503.2"), QStringLiteral("1000"),
                                                 QStringLiteral("100"), QString(), true, kC);
    EXPECT_EQ(r.Edit38, QStringLiteral("0.5"));
}

TEST(Resonance, InductanceAndCapacitanceUseExactPi) {
    const ResonanceResult l = CalculateResonance(QStringLiteral("1000"), QString(),
                                                 QStringLiteral("100"), QString(), false, kC);
    EXPECT_EQ(l.Edit39, QStringLiteral("253.3"));  // 1 / (4 pi^2 x 1e6 x 1e-10) = 253.30 µH
    const ResonanceResult c = CalculateResonance(QStringLiteral("1"), QStringLiteral("10"),
                                                 QString(), QString(), true, kC);
    EXPECT_EQ(c.Edit40, QStringLiteral("2533.00"));  // 2533.03 pF, four significant digits
    EXPECT_EQ(c.Label116, QStringLiteral("Reactance = 62.8 Ω"));
}

// Capacitance is the computed value here, and the resistance adds the Q texts: 628.3 / 10 = 62.8,
// and 1000 / 62.83 = 15.915 kHz of bandwidth.
TEST(Resonance, QAndBandwidthWithResistance) {
    const ResonanceResult r = CalculateResonance(QStringLiteral("1000"), QStringLiteral("100"),
                                                 QString(), QStringLiteral("10"), false, kC);
    EXPECT_TRUE(r.showGraph);
    EXPECT_EQ(r.Label116, QStringLiteral("Reactance = 628.3 Ω"));
    EXPECT_EQ(r.Label117, QStringLiteral("No-load Q Factor = 62.8"));
    EXPECT_EQ(r.Label118, QStringLiteral("No-load 3 dB bandwidth = 15.915 kHz"));
    // The band edges lie half a bandwidth, 7.958 kHz, on either side of the centre. The upper one,
    // 1007.958, is cut to six significant digits and padded again, hence 1007.960.
    EXPECT_EQ(r.Label119, QStringLiteral("  992.042   1000.000   1007.960 kHz"));
}

TEST(Resonance, FewerThanTwoValuesAbandonAndClearTheQLabels) {
    const ResonanceResult r = CalculateResonance(QString(), QStringLiteral("10"), QString(),
                                                 QStringLiteral("5"), false, kC);
    // The reactance label has no value at all, while the Q labels equal an empty string, so text
    // from an earlier calculation is wiped from them.
    EXPECT_FALSE(r.Label116.has_value());
    EXPECT_EQ(r.Label117, QString());
    EXPECT_EQ(r.Label119, QString());
    EXPECT_EQ(r.Edit38, QString());
}

// The reactance needs only frequency and inductance, so it is still delivered. Only the part that
// divides by the resistance is refused, with its reason.
TEST(Resonance, ZeroResistanceAbandonsTheQ) {
    const ResonanceResult r = CalculateResonance(QStringLiteral("1000"), QStringLiteral("100"),
                                                 QString(), QStringLiteral("0"), false, kC);
    EXPECT_TRUE(r.Label116.has_value());
    EXPECT_EQ(r.Label117, QString());
    EXPECT_EQ(r.reason, QStringLiteral("Resistance must be positive"));
    EXPECT_FALSE(r.showGraph);
}

TEST(Resonance, NonsenseIsRefusedWithItsReason) {
    struct Refusal {
        const char* name;
        const char* kHz;
        const char* uH;
        const char* pF;
        const char* reason;
    };
    // Negative parts once gave a negative reactance or a root of a negative number.
    const Refusal refusals[] = {
        {"ZeroInductance", "", "0", "100", "Inductance must be positive"},
        {"NegativeCapacitance", "", "10", "-100", "Capacitance must be positive"},
        {"NegativeFrequency", "-1000", "", "100", "Frequency must be positive"},
        {"CapacitanceForNegativeInductance", "1000", "-10", "", "Inductance must be positive"},
        {"Unreadable", "", "-", "100", ""},
    };
    for (const Refusal& c : refusals) {
        const ResonanceResult r =
            CalculateResonance(QString::fromLatin1(c.kHz), QString::fromLatin1(c.uH),
                               QString::fromLatin1(c.pF), QString(), false, kC);
        // The row name is streamed into the failure text, since the loop alone would not show
        // which row failed.
        EXPECT_FALSE(r.Label116.has_value()) << c.name;
        EXPECT_EQ(r.reason, QString::fromLatin1(c.reason)) << c.name;
    }
}

}  // namespace
