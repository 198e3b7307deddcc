#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

namespace dovetone {

class ArtworkView;
class NumericEdit;
class ReasonLine;

// "Resonance": the missing one of frequency, inductance and capacitance, and
// reactance, Q and bandwidth when the coil's resistance is known.
class ResonancePage : public QWidget {
    Q_OBJECT
public:
    explicit ResonancePage(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Button17Click();
    void ShowGraph1Click();
    void ResEnter();
    void showGraph(bool shown);
    void placeAxisLabel();

    QWidget* pictures_;
    ArtworkView* circuit_;
    ArtworkView* graph_;
    QLabel* axis_;
    NumericEdit* frequency_;
    QRadioButton* megahertz_;
    NumericEdit* inductance_;
    NumericEdit* capacitance_;
    NumericEdit* resistance_;
    QLabel* reactance_;
    QLabel* q_;
    QLabel* bandwidth_;
    ReasonLine* reason_;
};

}  // namespace dovetone
