#pragma once

#include <QLocale>
#include <QString>
#include <initializer_list>
#include <optional>

namespace dovetone {

// Reads the text of a numeric box: blanks around it, an optional sign,
// digits with at most one decimal point, written "." or "," in every locale
// (or as the locale's own separator where that is neither), and an optional
// exponent ("E5", "e-3"). Anything else, an empty box, or a number too large
// for a double gives nothing, which makes the page abandon its calculation.
std::optional<double> ReadNumber(const QString& text, const QLocale& locale);

// Reads a whole number (optional sign, digits, blanks around) that fits in
// 32 bits, as the attenuation spin box holds.
std::optional<int> ReadWholeNumber(const QString& text);

// True when the box holds any text at all, the test several pages use to
// decide which of their boxes to fill.
inline bool HoldsText(const QString& text) {
    return !text.isEmpty();
}

// Every result a page shows passes this test first: a value that is not
// finite (a division by zero, a root or logarithm out of range) abandons the
// calculation like unreadable input.
bool AllFinite(std::initializer_list<double> values);

}  // namespace dovetone
