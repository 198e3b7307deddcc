#pragma once

#include <QString>
#include <array>

namespace dovetone {

// Resistor values of a 50 Ω pad for 1 to 25 dB, as the page shows them.
// They come from a printed table, not from the matched-pad formulas.
struct AttenuatorRow {
    const char* piR1;
    const char* piR2;
    const char* tR1;
    const char* tR2;
};
extern const std::array<AttenuatorRow, 25> kAttenuatorTable;

inline constexpr int kMinAttenuation = 1;
inline constexpr int kMaxAttenuation = 25;

enum class AttenuatorType { Pi, T };

// The lookup: the spin box's text corrected when it lies above 25 (`spinText`
// then holds "25", otherwise it is empty and the box keeps its text), and the
// labels `Label91` (R1) and `Label106` (R2). An unreadable text counts as 1
// dB; a value below 1 uses the 1 dB row, the nearest the table has.
struct AttenuatorResult {
    QString spinText;
    QString Label91;
    QString Label106;
};
AttenuatorResult LookUpAttenuator(AttenuatorType type, const QString& spinText);

}  // namespace dovetone
