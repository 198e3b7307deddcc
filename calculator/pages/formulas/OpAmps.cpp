#include "OpAmps.h"

#include <algorithm>
#include <cmath>

#include "Chop.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

QString OpAmpInputCaption(OpAmpType type) {
    return QStringLiteral("Enter input voltage") +
           (type == OpAmpType::Differential ? QStringLiteral("s ") : QStringLiteral(" ")) +
           QStringLiteral(" [") + unit::kMilliVolt + u']';
}

OpAmpTypeView ChooseOpAmpType(int listIndex) {
    // The list, the type and the picture share one order.
    static const char* const kPictures[] = {"OpAmpInverting", "OpAmpNonInverting",
                                            "OpAmpDifferential"};
    const int index = std::clamp(listIndex, 0, 2);
    OpAmpTypeView view;
    view.type = static_cast<OpAmpType>(index);
    view.differential = view.type == OpAmpType::Differential;
    view.Label2 = view.differential ? QStringLiteral("V1") : QStringLiteral("V in");
    view.picture = QLatin1String(kPictures[index]);
    view.caption = OpAmpInputCaption(view.type);
    return view;
}

OpAmpResult OpAmpChoiceCaptions() {
    return {QStringLiteral("Rb ="), QStringLiteral("Rc ="), QStringLiteral("V out ="),
            QStringLiteral("V gain ="), QStringLiteral("dB gain =")};
}

Outcome<OpAmpResult> CalculateOpAmp(OpAmpType type, const QString& vIn, const QString& v2,
                                    const QString& ra, const QString& rf,
                                    const QLocale& locale) {
    using Refused = Outcome<OpAmpResult>;
    const auto a = ReadNumber(ra, locale);
    const auto f = ReadNumber(rf, locale);
    const auto v1 = ReadNumber(vIn, locale);
    const auto second = ReadNumber(v2, locale);
    if (!a || !f || !v1 || !second) return std::nullopt;
    if (!(*a > 0)) return Refused::Refused(QStringLiteral("Ra must be positive"));
    // Rf = 0 is a follower for the non-inverting stage, and no output at all
    // (a gain without decibels) for the inverting one.
    if (*f < 0) return Refused::Refused(QStringLiteral("Rf must not be negative"));
    double out = 0;
    double gain = 1;
    double db = 1;
    switch (type) {
        case OpAmpType::Inverting:
            if (*f == 0) return Refused::Refused(QStringLiteral("Rf must be positive"));
            if (*v1 == 0) return Refused::Refused(QStringLiteral("V in must not be zero"));
            out = *v1 * *f / *a;
            gain = out / *v1;
            db = 20 * std::log10(gain);
            out = -out;
            break;
        case OpAmpType::NonInverting:
            if (*v1 == 0) return Refused::Refused(QStringLiteral("V in must not be zero"));
            out = *v1 * (*a + *f) / *a;
            gain = out / *v1;
            db = 20 * std::log10(gain);
            break;
        case OpAmpType::Differential:
            out = (*second - *v1) * *f / *a;
            break;
    }
    if (!AllFinite({out, gain, db})) return std::nullopt;
    const OpAmpResult captions = OpAmpChoiceCaptions();
    const QString gap(u' ');
    return OpAmpResult{captions.Label5 + gap + ra, captions.Label6 + gap + rf,
                       captions.Label7 + gap + FixedText(out, 2) + gap + unit::kMilliVolt,
                       captions.Label8 + gap + FixedText(gain, 2),
                       captions.Label9 + gap + FixedText(db, 2) + gap + unit::kDecibel};
}

}  // namespace dovetone
