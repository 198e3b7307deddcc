#include <gtest/gtest.h>

#include <QRegularExpression>

#include "pages/formulas/AntennaErp.h"
#include "pages/formulas/AudioFilters.h"
#include "pages/formulas/CoilWinding.h"
#include "pages/formulas/Conversions.h"
#include "pages/formulas/Decibels.h"
#include "pages/formulas/GreatCirclesPages.h"
#include "pages/formulas/HfFilter.h"
#include "pages/formulas/HfTrap.h"
#include "pages/formulas/OpAmps.h"
#include "pages/formulas/QraPage.h"
#include "pages/formulas/RadioHorizon.h"
#include "pages/formulas/Resonance.h"
#include "pages/formulas/Satellites.h"
#include "pages/formulas/SinglePrecision.h"
#include "pages/formulas/Timers.h"
#include "pages/formulas/ZenerDiode.h"

using namespace dovetone;

namespace {

// No page ever shows "nan", "inf" or a negative zero, whatever is typed:
// every page is run with every combination of awkward box texts and each
// text it returns is checked.
const QString kTexts[] = {QStringLiteral("0"),
                          QStringLiteral("-0"),
                          QStringLiteral("1"),
                          QStringLiteral("-1"),
                          QString(),
                          QStringLiteral("1e308"),
                          QStringLiteral("-1e308"),
                          QStringLiteral("1e-308"),
                          QStringLiteral("-10"),
                          QStringLiteral("0.5")};

const QRegularExpression kBroken(QStringLiteral("nan|inf|-0(?![.,]?\\d*[1-9])"),
                                 QRegularExpression::CaseInsensitiveOption);

class Checker {
public:
    void operator()(const QString& text) {
        ++checked_;
        EXPECT_FALSE(kBroken.match(text).hasMatch()) << text.toStdString();
    }
    void operator()(const std::optional<QString>& text) {
        if (text) (*this)(*text);
    }
    // A refusal's reason can hold a number too ("less than 100 ...").
    void operator()(const Outcome<QString>& text) {
        (*this)(text ? *text : text.reason());
    }
    int checked() const { return checked_; }

private:
    int checked_ = 0;
};

TEST(NoBrokenNumbers, PatternCatchesWhatItShould) {
    EXPECT_TRUE(kBroken.match(QStringLiteral("V out = -0.00 mV")).hasMatch());
    EXPECT_TRUE(kBroken.match(QStringLiteral("-0")).hasMatch());
    EXPECT_TRUE(kBroken.match(QStringLiteral("R = nan")).hasMatch());
    EXPECT_FALSE(kBroken.match(QStringLiteral("-0.5")).hasMatch());
    EXPECT_FALSE(kBroken.match(QStringLiteral("-0.001")).hasMatch());
    EXPECT_FALSE(kBroken.match(QStringLiteral("1E-05")).hasMatch());
}

TEST(NoBrokenNumbers, TwoBoxPages) {
    const QLocale c = QLocale::c();
    Checker check;
    for (const QString& a : kTexts)
        for (const QString& b : kTexts) {
            check(PowerRatioDb(a, b, c));
            check(VoltageRatioDb(a, b, c));
            for (bool dBm : {false, true})
                if (const auto r = ConvertDbWatts(a, b, dBm, c)) check(r->text);
            for (const auto& convert :
                 {ConvertTemperature, ConvertWavelength, ConvertSineWave, ConvertPressure})
                if (const auto r = convert(a, b, c)) check(r->text);
            check(CalculateHfTrap(a, c) ? CalculateHfTrap(a, c)->Label49 : QString());
            check(CalculateRadioHorizon(a, b.isEmpty(), c));
            if (const auto s = CalculateSatellite(a, c)) {
                for (const QString& t :
                     {s->Label52, s->Label53, s->Label54, s->Label55, s->Label56})
                    check(t);
                check(CalculateDoppler(b, s->velocity, c));
            }
            if (const auto m = ConvertMetric(3, a, c)) check(m->Panel13);
            if (const auto r = LocationOfLocator(a + b, c)) check(r->Label98);
        }
    EXPECT_GT(check.checked(), 0);
}

TEST(NoBrokenNumbers, FourBoxPages) {
    const QLocale c = QLocale::c();
    Checker check;
    for (const QString& a : kTexts)
        for (const QString& b : kTexts)
            for (const QString& d : kTexts)
                for (const QString& e : kTexts) {
                    if (const auto r = CalculateAntennaErp(a, b, 2, d, e, c)) {
                        check(r->Label157);
                        check(r->Label158);
                    }
                    if (const auto r = CalculateHfFilter(a, b, d, e, c))
                        for (const QString& t :
                             {r->Label36, r->Label37, r->Label38, r->Label41, r->Label42})
                            check(t);
                    const ResonanceResult res = CalculateResonance(a, b, d, e, false, c);
                    // The boxes the run did not fill keep what was typed.
                    for (const auto& [shown, typed] :
                         {std::pair{res.Edit38, a}, std::pair{res.Edit39, b},
                          std::pair{res.Edit40, d}})
                        if (shown != typed) check(shown);
                    for (const QString& t : {res.Label117, res.Label118, res.Label119}) check(t);
                    check(res.Label116);
                    for (OpAmpType type :
                         {OpAmpType::Inverting, OpAmpType::NonInverting, OpAmpType::Differential}) {
                        const auto o = CalculateOpAmp(type, a, b, d, e, c);
                        if (o)
                            for (const QString& t : {o->Label7, o->Label8, o->Label9}) check(t);
                        else
                            check(o.reason());
                    }
                    const ZenerResult z = CalculateZener(a, b, d, e, c);
                    check(z.Label18);
                    check(z.Label19);
                    for (AudioFilterType type :
                         {AudioFilterType::HighPass, AudioFilterType::LowPass,
                          AudioFilterType::BandPass}) {
                        const AudioFilterLabels l = CalculateAudioFilter(type, a, b, d, e, c)
                                                        .optional()
                                                        .value_or(AudioFilterLabels{});
                        for (const auto& t : {l.Label23, l.Label24, l.Label25, l.Label26, l.Label27,
                                              l.Label28, l.Label35})
                            check(t);
                    }
                    check(CalculateCoil(a, b, d, true, c).Label68);
                    const TimerResult t = CalculateTimer(a, b, d, c);
                    check(t.Edit23);
                    check(t.Edit24);
                    check(t.Edit25);
                    const LocationBoxes first{a, b, d, e, false, true};
                    const LocationBoxes second{e, d, b, a, true, false};
                    if (const auto g = CalculateGreatCircles2(first, second, c)) check(g->Label90);
                    check(LocatorOfLocation(first, c));
                }
    EXPECT_GT(check.checked(), 0);
}

TEST(CeilOfSingle, IgnoresSinglePrecisionNoiseOnly) {
    EXPECT_EQ(CeilOfSingle(100.0000011686), 100);  // 100 nF held in a float
    EXPECT_EQ(CeilOfSingle(9.99999994), 10);
    EXPECT_EQ(CeilOfSingle(34.09), 35);
    EXPECT_EQ(CeilOfSingle(12345.3), 12346);
    EXPECT_EQ(CeilOfSingle(-2.5), -2);
}

// Values truly above a whole number by more than a float's noise round up,
// as the ceiling says: a millionth of tolerance swallowed these.
TEST(CeilOfSingle, RoundsUpWhatIsTrulyAbove) {
    EXPECT_EQ(CeilOfSingle(30366.0273), 30367);
    EXPECT_EQ(CeilOfSingle(4306.00127), 4307);
    // Through the pages: tan(acos(6375 / 31028)) x 6375 = 30366.03 km.
    const auto sat = CalculateSatellite(QStringLiteral("24653"), QLocale::c());
    ASSERT_TRUE(sat);
    EXPECT_EQ(sat->Label52, QStringLiteral("= 30367 km"));
    // 10^6 / (6.284 x 4.738 x 7.8) = 4306.001 pF.
    const auto filter = CalculateHfFilter(QStringLiteral("4.738"), QStringLiteral("68"),
                                          QStringLiteral("78"), QStringLiteral("10"), QLocale::c());
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->Label42, QStringLiteral("Cc = 4307 pF"));
}

TEST(CeilOfSingle, HundredNanofaradsStayHundred) {
    const auto l =
        CalculateAudioFilter(AudioFilterType::BandPass, QStringLiteral("1"), QStringLiteral("100"),
                             QStringLiteral("1"), QStringLiteral("100"), QLocale::c());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Label26, QStringLiteral("C1 = 100 nF"));
}

}  // namespace
