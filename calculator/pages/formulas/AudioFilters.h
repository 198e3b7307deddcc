#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "Outcome.h"

namespace dovetone {

enum class AudioFilterType { HighPass, LowPass, BandPass };

// The result labels of the audio filter page: R1 to R3 (`Label23` to
// `Label25`), C1 to C3 (`Label26` to `Label28`) and the Q (`Label35`). A label
// left empty here (nullopt) keeps its text.
struct AudioFilterLabels {
    std::optional<QString> Label23;
    std::optional<QString> Label24;
    std::optional<QString> Label25;
    std::optional<QString> Label26;
    std::optional<QString> Label27;
    std::optional<QString> Label28;
    std::optional<QString> Label35;
};

// A filter type chosen: the frequency caption `Label29`, whether the
// bandwidth group shows, and the labels reset to their bare captions.
struct AudioFilterChoice {
    QString Label29;
    bool showBandwidth = false;
    AudioFilterLabels labels;
};
AudioFilterChoice ChooseAudioFilter(AudioFilterType type);

// "Calculate": a multiple-feedback second-order filter from the cut-off (or
// centre) frequency in kHz, the capacitor C2 in nF, the voltage gain and, for
// band pass, the bandwidth in Hz. Nothing for an unreadable box; a frequency,
// capacitance, gain or bandwidth that is not positive, or a band-pass gain of
// 2 Q^2 or more (R2 would be negative), is refused with its reason.
Outcome<AudioFilterLabels> CalculateAudioFilter(AudioFilterType type, const QString& frequencyKHz,
                                                const QString& capacitorNanoFarad,
                                                const QString& gain, const QString& bandwidthHz,
                                                const QLocale& locale);

}  // namespace dovetone
