#include <gtest/gtest.h>

#include "pages/formulas/OpAmps.h"
#include "pages/formulas/Timers.h"
#include "pages/formulas/ZenerDiode.h"

using namespace dovetone;

namespace {

const QLocale kC = QLocale::c();

struct OpAmpCase {
    const char* name;
    OpAmpType type;
    const char* v1;
    const char* v2;
    const char* ra;
    const char* rf;
    OpAmpResult expected;
};

void PrintTo(const OpAmpCase& c, std::ostream* os) {
    *os << c.name;
}

const OpAmpResult kBare{QStringLiteral("Rb = "), QStringLiteral("Rc = "),
                        QStringLiteral("V out = "), QStringLiteral("V gain = "),
                        QStringLiteral("dB gain = ")};

const OpAmpCase kOpAmps[] = {
    {"Inverting",
     OpAmpType::Inverting,
     "100",
     "0",
     "1000",
     "10000",
     {QStringLiteral("Rb = 1000"), QStringLiteral("Rc = 10000"),
      QStringLiteral("V out = -1000.00 mV"), QStringLiteral("V gain = 10.00"),
      QStringLiteral("dB gain = 20.00 dB")}},
    {"NonInverting",
     OpAmpType::NonInverting,
     "100",
     "0",
     "1000",
     "10000",
     {QStringLiteral("Rb = 1000"), QStringLiteral("Rc = 10000"),
      QStringLiteral("V out = 1100.00 mV"), QStringLiteral("V gain = 11.00"),
      QStringLiteral("dB gain = 20.83 dB")}},
    {"Differential",
     OpAmpType::Differential,
     "100",
     "150",
     "1000",
     "10000",
     {QStringLiteral("Rb = 1000"), QStringLiteral("Rc = 10000"),
      QStringLiteral("V out = 500.00 mV"), QStringLiteral("V gain = 1.00"),
      QStringLiteral("dB gain = 1.00 dB")}},
    {"DefaultsLeaveBareLabels", OpAmpType::Inverting, "0", "0", "0", "0", kBare},
    {"ZeroInputLeavesBareLabels", OpAmpType::NonInverting, "0", "0", "1000", "1000", kBare},
    {"ZeroFeedbackHasNoDecibels", OpAmpType::Inverting, "100", "0", "1000", "0", kBare},
    {"UnreadableLeavesBareLabels", OpAmpType::Differential, "1", "", "1000", "1000", kBare},
    // -0 - 0 times Rf makes a negative zero.
    {"DifferentialNoNegativeZero",
     OpAmpType::Differential,
     "0",
     "-0",
     "1000",
     "5",
     {QStringLiteral("Rb = 1000"), QStringLiteral("Rc = 5"), QStringLiteral("V out = 0.00 mV"),
      QStringLiteral("V gain = 1.00"), QStringLiteral("dB gain = 1.00 dB")}},
};

class OpAmpTable : public testing::TestWithParam<OpAmpCase> {};

TEST_P(OpAmpTable, Labels) {
    const OpAmpCase& c = GetParam();
    // The bare captions stand for no result here; the page shows them with a dash.
    const OpAmpResult r =
        CalculateOpAmp(c.type, QString::fromLatin1(c.v1), QString::fromLatin1(c.v2),
                       QString::fromLatin1(c.ra), QString::fromLatin1(c.rf), kC)
            .optional()
            .value_or(kBare);
    EXPECT_EQ(r.Label5, c.expected.Label5);
    EXPECT_EQ(r.Label6, c.expected.Label6);
    EXPECT_EQ(r.Label7, c.expected.Label7);
    EXPECT_EQ(r.Label8, c.expected.Label8);
    EXPECT_EQ(r.Label9, c.expected.Label9);
}

INSTANTIATE_TEST_SUITE_P(OpAmps, OpAmpTable, testing::ValuesIn(kOpAmps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpAmps, NonsenseIsRefusedWithItsReason) {
    struct Refusal {
        const char* name;
        OpAmpType type;
        const char* v1;
        const char* ra;
        const char* rf;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"ZeroRa", OpAmpType::Differential, "100", "0", "1000", "Ra must be positive"},
        {"NegativeRa", OpAmpType::NonInverting, "100", "-1000", "1000", "Ra must be positive"},
        {"NegativeRf", OpAmpType::Differential, "100", "1000", "-5", "Rf must not be negative"},
        {"InvertingWithoutRf", OpAmpType::Inverting, "100", "1000", "0", "Rf must be positive"},
        {"NoInputNoGain", OpAmpType::NonInverting, "0", "1000", "1000", "V in must not be zero"},
        {"Unreadable", OpAmpType::Inverting, "", "1000", "1000", ""},
    };
    for (const Refusal& r : refusals) {
        const auto result =
            CalculateOpAmp(r.type, QString::fromLatin1(r.v1), QStringLiteral("0"),
                           QString::fromLatin1(r.ra), QString::fromLatin1(r.rf), kC);
        EXPECT_FALSE(result) << r.name;
        EXPECT_EQ(result.reason(), QString::fromLatin1(r.reason)) << r.name;
    }
    // Rf = 0 on the non-inverting stage is a follower: unity gain, 0 dB.
    const auto follower = CalculateOpAmp(OpAmpType::NonInverting, QStringLiteral("100"),
                                         QStringLiteral("0"), QStringLiteral("1000"),
                                         QStringLiteral("0"), kC);
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->Label9, QStringLiteral("dB gain = 0.00 dB"));
}

// The type choice as the page shows it, without the page.
TEST(OpAmps, TypeChoiceShowsTheStagesBoxesAndPicture) {
    const OpAmpTypeView inverting = ChooseOpAmpType(0);
    EXPECT_EQ(inverting.type, OpAmpType::Inverting);
    EXPECT_EQ(inverting.Label2, QStringLiteral("V in"));
    EXPECT_FALSE(inverting.differential);
    EXPECT_EQ(inverting.picture, QStringLiteral("OpAmpInverting"));
    EXPECT_EQ(ChooseOpAmpType(1).picture, QStringLiteral("OpAmpNonInverting"));
    const OpAmpTypeView differential = ChooseOpAmpType(2);
    EXPECT_EQ(differential.Label2, QStringLiteral("V1"));
    EXPECT_TRUE(differential.differential);
    EXPECT_EQ(differential.caption, QStringLiteral("Enter input voltages  [mV]"));
    // No entry chosen (-1) shows the first type.
    EXPECT_EQ(ChooseOpAmpType(-1).type, OpAmpType::Inverting);
    EXPECT_EQ(OpAmpChoiceCaptions().Label6, QStringLiteral("Rc ="));
}

TEST(OpAmps, InputCaptionHasTwoBlanksBeforeTheBracket) {
    EXPECT_EQ(OpAmpInputCaption(OpAmpType::Inverting), QStringLiteral("Enter input voltage  [mV]"));
    EXPECT_EQ(OpAmpInputCaption(OpAmpType::Differential),
              QStringLiteral("Enter input voltages  [mV]"));
}

struct TimerCase {
    const char* name;
    const char* t;
    const char* r1;
    const char* c1;
    std::optional<QString> edit23, edit24, edit25, message;
    bool warning;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

const TimerCase kTimers[] = {
    {"TimeFromRAndC", "", "100", "10", QStringLiteral("1100.0"), {}, {}, {}, false},
    {"LargeRNoWarning", "1100", "", "0.1", {}, QStringLiteral("10000.0"), {}, {}, false},
    {"SmallRWarns", "1", "", "10", {}, QStringLiteral("0.1"), {}, {}, true},
    {"CFromTimeAndR", "1100", "100", "", {}, {}, QStringLiteral("10.0"), {}, false},
    {"TypedSmallRWarnsToo", "1", "0.5", "", {}, {}, QStringLiteral("1.8"), {}, true},
    {"AllThreeFilled",
     "1",
     "2",
     "3",
     {},
     {},
     {},
     QStringLiteral("One value must be blank."),
     false},
    {"TwoEmptyAbandons", "", "", "3", {}, {}, {}, {}, false},
    {"ZeroCapacitanceAbandons", "1", "", "0", {}, {}, {}, {}, false},
};

class TimerTable : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerTable, FillsTheEmptyBox) {
    const TimerCase& c = GetParam();
    const TimerResult r = CalculateTimer(QString::fromLatin1(c.t), QString::fromLatin1(c.r1),
                                         QString::fromLatin1(c.c1), kC);
    EXPECT_EQ(r.Edit23, c.edit23);
    EXPECT_EQ(r.Edit24, c.edit24);
    EXPECT_EQ(r.Edit25, c.edit25);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.showWarning, c.warning);
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerTable, testing::ValuesIn(kTimers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timers, NonsenseIsRefusedWithItsReason) {
    struct Refusal {
        const char* name;
        const char* t;
        const char* r1;
        const char* c1;
        const char* reason;
    };
    // A negative part once gave a negative time delay or part.
    const Refusal refusals[] = {
        {"ZeroCapacitance", "1", "", "0", "C1 must be positive"},
        {"NegativeR1", "", "-100", "10", "R1 must be positive"},
        {"NegativeTime", "-1100", "100", "", "Time delay must be positive"},
        {"UnreadableTime", "-", "100", "", ""},
    };
    for (const Refusal& c : refusals) {
        const TimerResult r = CalculateTimer(QString::fromLatin1(c.t), QString::fromLatin1(c.r1),
                                             QString::fromLatin1(c.c1), kC);
        EXPECT_FALSE(r.Edit23 || r.Edit24 || r.Edit25) << c.name;
        EXPECT_EQ(r.reason, QString::fromLatin1(c.reason)) << c.name;
    }
}

TEST(Zener, FifteenTwelveFivePointSixFifty) {
    const ZenerResult r = CalculateZener(QStringLiteral("15"), QStringLiteral("12"),
                                         QStringLiteral("5.6"), QStringLiteral("50"), kC);
    EXPECT_FALSE(r.message.has_value());
    EXPECT_EQ(r.Label18, QStringLiteral("R = 107 Ω.   1.3 W."));
    EXPECT_EQ(r.Label19, QStringLiteral("ZD = 5.60 V.  0.5 W."));
}

TEST(Zener, DefaultsSayTheInputIsTooLow) {
    const ZenerResult r = CalculateZener(QStringLiteral("0"), QStringLiteral("0"),
                                         QStringLiteral("0"), QStringLiteral("0"), kC);
    EXPECT_EQ(r.message, QStringLiteral("The minimum input voltage is too low."));
    EXPECT_FALSE(r.Label18.has_value());
    EXPECT_FALSE(r.Label19.has_value());
}

TEST(Zener, UnreadableLoadEmptiesTheNumbers) {
    for (const char* load : {"", "x"}) {
        const ZenerResult r = CalculateZener(QStringLiteral("15"), QStringLiteral("12"),
                                             QStringLiteral("5.6"), QString::fromLatin1(load), kC);
        EXPECT_FALSE(r.message.has_value()) << load;
        EXPECT_EQ(r.Label18, QStringLiteral("R =  Ω.    W.")) << load;
        EXPECT_EQ(r.Label19, QStringLiteral("ZD =  V.   W.")) << load;
    }
}

TEST(Zener, NegativeLoadCurrentIsRefused) {
    const ZenerResult r = CalculateZener(QStringLiteral("15"), QStringLiteral("12"),
                                         QStringLiteral("5.6"), QStringLiteral("-50"),
                                         QLocale::c());
    EXPECT_EQ(r.refusal, QStringLiteral("Load current must not be negative"));
    EXPECT_FALSE(r.Label18);
    EXPECT_FALSE(r.message);
    // -10 mA, whose 10 mA Zener current divided by nothing, is refused the same way.
    EXPECT_EQ(CalculateZener(QStringLiteral("15"), QStringLiteral("12"), QStringLiteral("5.6"),
                             QStringLiteral("-10"), QLocale::c())
                  .refusal,
              QStringLiteral("Load current must not be negative"));
}

TEST(Zener, OneWattExactly) {
    // The symbol has no plural, so one watt reads like any other power.
    // R = 100 Ω, PR = 10^2 / 100 + 0.5 = 1.5 W, IZ = 100 mA, PZ = 1 W exactly.
    const ZenerResult r = CalculateZener(QStringLiteral("20"), QStringLiteral("20"),
                                         QStringLiteral("10"), QStringLiteral("90"), kC);
    EXPECT_EQ(r.Label19, QStringLiteral("ZD = 10.00 V.  1.0 W."));
    EXPECT_EQ(r.Label18, QStringLiteral("R = 100 Ω.   1.5 W."));
}

}  // namespace
