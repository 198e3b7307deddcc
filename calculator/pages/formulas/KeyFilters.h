#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <optional>

namespace dovetone {

inline constexpr char16_t kBackspace = 8;

// The key filter of every numeric box: backspace, "-", the digits and both
// decimal points, "." and ",", pass whatever the locale (a dropped comma
// would turn "1,5" into 15); so does the locale's own decimal separator where
// it is neither. The filter does not look at the position of a sign or the
// number of points.
bool NumericKeyPasses(QChar key, const QLocale& locale);

// The attenuation spin box refuses "." and "-".
bool SpinKeyPasses(QChar key);

// A box bound to the empty-box rule shows "0" as soon as it is cleared.
QString EmptyBoxRule(const QString& text);

// The locator box: at lengths 2 and 3 (the digit places) only digits pass,
// elsewhere only letters, lower case raised to upper case. Backspace always
// passes; a full box (six characters) takes nothing more. Returns the
// character to insert, or nothing when the key is discarded.
std::optional<QChar> LocatorKeyFilter(QChar key, int lengthBefore);

}  // namespace dovetone
