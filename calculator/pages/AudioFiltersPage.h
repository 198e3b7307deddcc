#pragma once

#include <QWidget>

#include "pages/formulas/AudioFilters.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace dovetone {

class ArtworkView;
class NumericEdit;
class ReasonLine;

// "Audio Filters": a second-order multiple-feedback active filter, high
// pass, low pass or band pass.
class AudioFiltersPage : public QWidget {
    Q_OBJECT
public:
    explicit AudioFiltersPage(QWidget* parent = nullptr);

private:
    AudioFilterType Type() const;
    void AudioBoxChange();
    void Button4Click();
    void Show(const AudioFilterLabels& labels);

    ArtworkView* picture_;
    QComboBox* ComboBox2;
    QLabel* Label29;
    NumericEdit* Edit10;
    NumericEdit* Edit12;
    NumericEdit* Edit13;
    QGroupBox* GB7;
    NumericEdit* Edit11;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label25;
    QLabel* Label26;
    QLabel* Label27;
    QLabel* Label28;
    QLabel* Label35;
    ReasonLine* reason_;
};

}  // namespace dovetone
