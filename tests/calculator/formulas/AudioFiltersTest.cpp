#include <gtest/gtest.h>

#include "pages/formulas/AudioFilters.h"

using namespace dovetone;

namespace {

const QLocale kC = QLocale::c();

using Label = std::optional<QString>;

struct AudioCase {
    const char* name;
    AudioFilterType type;
    const char* kHz;
    const char* nF;
    const char* gain;
    const char* bandwidth;
    AudioFilterLabels expected;
};

void PrintTo(const AudioCase& c, std::ostream* os) {
    *os << c.name;
}

const AudioCase kAudio[] = {
    {"HighPassDefaults",
     AudioFilterType::HighPass,
     "1",
     "10",
     "1",
     "1",
     {QStringLiteral("R1 = 35 kΩ"), QStringLiteral("R2 = 7.43 kΩ"), QString(),
      QStringLiteral("C1 = 10 nF"), QStringLiteral("C2 = 10 nF"), QStringLiteral("C3 = 10 nF"),
      Label()}},
    {"LowPassDefaults",
     AudioFilterType::LowPass,
     "1",
     "10",
     "1",
     "1",
     {QStringLiteral("R1 = 11138.00 Ω"), QStringLiteral("R2 = 11.14 kΩ"),
      QStringLiteral("R3 = 5569.00 Ω"), QStringLiteral("C1 = 41 nF"),
      QStringLiteral("C2 = 10.0 nF"), QString(), Label()}},
    {"BandPassTenthBandwidth",
     AudioFilterType::BandPass,
     "1",
     "10",
     "1",
     "100",
     {QStringLiteral("R1 = 159.11 kΩ"), QStringLiteral("R2 = 799.5 Ω"),
      QStringLiteral("R3 = 318.22 kΩ"), QStringLiteral("C1 = 10 nF"), QStringLiteral("C2 = 10 nF"),
      QString(), QStringLiteral("Q Factor = 10")}},
    {"HighPassSmallR2InOhms",
     AudioFilterType::HighPass,
     "10",
     "100",
     "1",
     "1",
     {QStringLiteral("R1 = 1 kΩ"), QStringLiteral("R2 = 75.00 Ω"), QString(),
      QStringLiteral("C1 = 100 nF"), QStringLiteral("C2 = 100 nF"), QStringLiteral("C3 = 100 nF"),
      Label()}},
    // Input that cannot give a filter leaves no label standing (see the
    // refusals below for their reasons).
    {"HighPassZeroGainRefused", AudioFilterType::HighPass, "1", "10", "0", "1", {}},
    {"LowPassZeroGainRefused", AudioFilterType::LowPass, "1", "10", "0", "1", {}},
    {"BandPassZeroBandwidthChangesNothing", AudioFilterType::BandPass, "1", "10", "1", "0", {}},
    {"ZeroFrequencyChangesNothing", AudioFilterType::HighPass, "0", "10", "1", "1", {}},
    {"UnreadableChangesNothing", AudioFilterType::LowPass, "1", "", "1", "1", {}},
    {"BandPassGainAbove2QSquaredRefused", AudioFilterType::BandPass, "1", "10", "300", "100", {}},
};

class AudioTable : public testing::TestWithParam<AudioCase> {};

TEST_P(AudioTable, Labels) {
    const AudioCase& c = GetParam();
    const AudioFilterLabels r =
        CalculateAudioFilter(c.type, QString::fromLatin1(c.kHz), QString::fromLatin1(c.nF),
                             QString::fromLatin1(c.gain), QString::fromLatin1(c.bandwidth), kC)
            .optional()
            .value_or(AudioFilterLabels{});
    EXPECT_EQ(r.Label23, c.expected.Label23);
    EXPECT_EQ(r.Label24, c.expected.Label24);
    EXPECT_EQ(r.Label25, c.expected.Label25);
    EXPECT_EQ(r.Label26, c.expected.Label26);
    EXPECT_EQ(r.Label27, c.expected.Label27);
    EXPECT_EQ(r.Label28, c.expected.Label28);
    EXPECT_EQ(r.Label35, c.expected.Label35);
}

INSTANTIATE_TEST_SUITE_P(AudioFilters, AudioTable, testing::ValuesIn(kAudio),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioFilters, NonsenseIsRefusedWithItsReason) {
    struct Refusal {
        const char* name;
        AudioFilterType type;
        const char* kHz;
        const char* nF;
        const char* gain;
        const char* bandwidth;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"ZeroFrequency", AudioFilterType::HighPass, "0", "10", "1", "1",
         "Frequency must be positive"},
        {"NegativeCapacitor", AudioFilterType::LowPass, "1", "-10", "1", "1",
         "Capacitance must be positive"},
        {"ZeroGain", AudioFilterType::HighPass, "1", "10", "0", "1", "Gain must be positive"},
        {"NegativeBandwidth", AudioFilterType::BandPass, "1", "10", "1", "-100",
         "Bandwidth must be positive"},
        // Q = 10: R2 = Q / ((2 Q^2 - gain) w C) turns negative from a gain of 200.
        {"GainOf2QSquared", AudioFilterType::BandPass, "1", "10", "200", "100",
         "Gain must be less than 200"},
        {"Unreadable", AudioFilterType::LowPass, "1", "", "1", "1", ""},
    };
    for (const Refusal& r : refusals) {
        const auto result =
            CalculateAudioFilter(r.type, QString::fromLatin1(r.kHz), QString::fromLatin1(r.nF),
                                 QString::fromLatin1(r.gain), QString::fromLatin1(r.bandwidth), kC);
        EXPECT_FALSE(result) << r.name;
        EXPECT_EQ(result.reason(), QString::fromLatin1(r.reason)) << r.name;
    }
    // Just below the limit the filter is built, R2 positive.
    EXPECT_TRUE(CalculateAudioFilter(AudioFilterType::BandPass, QStringLiteral("1"),
                                     QStringLiteral("10"), QStringLiteral("199"),
                                     QStringLiteral("100"), kC));
}

TEST(AudioFilters, ChoosingATypeResetsTheLabels) {
    const AudioFilterChoice band = ChooseAudioFilter(AudioFilterType::BandPass);
    EXPECT_EQ(band.Label29, QStringLiteral("Centre frequency"));
    EXPECT_TRUE(band.showBandwidth);
    EXPECT_EQ(band.labels.Label23, QStringLiteral("R1 ="));
    EXPECT_EQ(band.labels.Label28, QStringLiteral("C3 ="));
    EXPECT_EQ(band.labels.Label35, QString());
    const AudioFilterChoice high = ChooseAudioFilter(AudioFilterType::HighPass);
    EXPECT_EQ(high.Label29, QStringLiteral("Cut-off frequency"));
    EXPECT_FALSE(high.showBandwidth);
}

}  // namespace
