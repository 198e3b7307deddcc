#pragma once

#include <QWidget>

#include "pages/formulas/OpAmps.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace dovetone {

class ArtworkView;
class NumericEdit;

// " Op Amps ": output voltage and gain of an inverting, non-inverting or
// differential stage.
class OpAmpsPage : public QWidget {
    Q_OBJECT
public:
    explicit OpAmpsPage(QWidget* parent = nullptr);

private:
    OpAmpType Type() const;
    void AmpChange();
    void ShowType();  // pictures, captions and boxes of the chosen type
    void ShowResults(const OpAmpResult& results);
    void Button1Click();

    ArtworkView* picture_;
    QComboBox* ComboBox1;
    QGroupBox* GroupBox2;
    QLabel* Label2;
    QLabel* Label3;
    NumericEdit* Edit1;
    NumericEdit* Edit2;
    NumericEdit* Edit3;
    NumericEdit* Edit4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
};

}  // namespace dovetone
