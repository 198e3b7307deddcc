/*
 * Registers Qt family substitutions and builds fonts by the same names; Qt turns to a substitute
 * when the named family is not installed.
 */
#include "platform/Fonts.h"

#include <utility>

namespace pelbry {

void InstallFontSubstitutions() {
    static const std::pair<const char*, const char*> kFaces[] = {
        {"Times New Roman", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    for (const auto& [name, face] : kFaces)
        QFont::insertSubstitution(QString::fromLatin1(name), QString::fromLatin1(face));
}

QFont TrainerFont(const QString& name, double points, bool bold) {
    QFont font(name);
    // Qt accepts only point sizes above zero, so zero or a negative size becomes 8.25.
    font.setPointSizeF(points > 0 ? points : 8.25);
    font.setBold(bold);
    return font;
}

}  // namespace pelbry
