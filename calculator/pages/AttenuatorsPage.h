#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace dovetone {

class ArtworkView;
class AttenuationSpin;
class Form2;

// "Attenuators": the resistors of a 50 Ω Pi or T pad, from a fixed table.
class AttenuatorsPage : public QWidget {
    Q_OBJECT
public:
    explicit AttenuatorsPage(QWidget* parent = nullptr);

private:
    void ComboBox3Change();
    void Button16Click();
    void SpeedButton3Click();

    ArtworkView* picture_;
    QComboBox* type_;
    AttenuationSpin* attenuation_;
    QLabel* r1_;
    QLabel* r2_;
    Form2* help_;
};

}  // namespace dovetone
