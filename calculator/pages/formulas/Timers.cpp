#include "Timers.h"

#include "Chop.h"
#include "NumberInput.h"

namespace dovetone {

TimerResult CalculateTimer(const QString& timeMs, const QString& r1KiloOhm,
                           const QString& c1MicroFarad, const QLocale& locale) {
    TimerResult r;
    if (HoldsText(timeMs) && HoldsText(r1KiloOhm) && HoldsText(c1MicroFarad)) {
        r.message = QStringLiteral("One value must be blank.");
        return r;
    }
    const auto read = [&](const QString& text) { return ReadNumber(text, locale); };
    // A time, resistance or capacitance of zero or below times nothing.
    const auto refuse = [&r](const char* what) {
        r.reason = QLatin1String(what) + QStringLiteral(" must be positive");
        return r;
    };
    QString r1Text = r1KiloOhm;
    if (!HoldsText(timeMs)) {
        const auto r1 = read(r1KiloOhm);
        const auto c1 = read(c1MicroFarad);
        if (!r1 || !c1) return r;
        if (!(*r1 > 0)) return refuse("R1");
        if (!(*c1 > 0)) return refuse("C1");
        const float t = static_cast<float>(1.1 * *r1 * *c1);
        if (!AllFinite({t})) return r;
        r.Edit23 = Chop(t, 5, 1, locale);
    } else if (!HoldsText(r1KiloOhm)) {
        const auto t = read(timeMs);
        const auto c1 = read(c1MicroFarad);
        if (!t || !c1) return r;
        if (!(*t > 0)) return refuse("Time delay");
        if (!(*c1 > 0)) return refuse("C1");
        const float r1 = static_cast<float>(*t / (1.1 * *c1));
        if (!AllFinite({r1})) return r;
        r1Text = Chop(r1, 5, 1, locale);
        r.Edit24 = r1Text;
    } else {
        const auto t = read(timeMs);
        const auto r1 = read(r1KiloOhm);
        if (!t || !r1) return r;
        if (!(*t > 0)) return refuse("Time delay");
        if (!(*r1 > 0)) return refuse("R1");
        const float c1 = static_cast<float>(*t / (1.1 * *r1));
        if (!AllFinite({c1})) return r;
        r.Edit25 = Chop(c1, 4, 1, locale);
    }
    // The warning reads R1 as the box now shows it.
    const auto shownR1 = read(r1Text);
    r.showWarning = shownR1 && *shownR1 < 1;
    return r;
}

}  // namespace dovetone
