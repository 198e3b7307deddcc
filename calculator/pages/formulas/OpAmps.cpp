#include "OpAmps.h"

#include <algorithm>
#include <cmath>

#include "Chop.h"
#include "NumberInput.h"

namespace dovetone {

QString OpAmpInputCaption(OpAmpType type) {
    return QStringLiteral("Enter input voltage") +
           (type == OpAmpType::Differential ? QStringLiteral("s ") : QStringLiteral(" ")) +
           QStringLiteral(" [mVolts]");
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

OpAmpResult CalculateOpAmp(OpAmpType type, const QString& vIn, const QString& v2, const QString& ra,
                           const QString& rf, const QLocale& locale) {
    const OpAmpResult bare{QStringLiteral("Rb = "), QStringLiteral("Rc = "),
                           QStringLiteral("V out = "), QStringLiteral("V gain = "),
                           QStringLiteral("dB gain = ")};
    const auto a = ReadNumber(ra, locale);
    const auto f = ReadNumber(rf, locale);
    const auto v1 = ReadNumber(vIn, locale);
    const auto second = ReadNumber(v2, locale);
    if (!a || !f || !v1 || !second || *a == 0) return bare;
    double out = 0;
    double gain = 1;
    double db = 1;
    switch (type) {
        case OpAmpType::Inverting:
            if (*v1 == 0) return bare;
            out = *v1 * *f / *a;
            gain = out / *v1;
            db = 20 * std::log10(gain);
            out = -out;
            break;
        case OpAmpType::NonInverting:
            if (*v1 == 0) return bare;
            out = *v1 * (*a + *f) / *a;
            gain = out / *v1;
            db = 20 * std::log10(gain);
            break;
        case OpAmpType::Differential:
            out = (*second - *v1) * *f / *a;
            break;
    }
    if (!AllFinite({out, gain, db})) return bare;
    return {bare.Label5 + ra, bare.Label6 + rf,
            bare.Label7 + FixedText(out, 2) + QStringLiteral(" mVolts"),
            bare.Label8 + FixedText(gain, 2),
            bare.Label9 + FixedText(db, 2) + QStringLiteral(" dB")};
}

}  // namespace dovetone
