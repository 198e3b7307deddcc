#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace dovetone {

class ArtworkView;
class NumericEdit;
class ReasonLine;

// "Satellites": period, velocity, visibility and ranges of a circular orbit,
// then the Doppler shift of a downlink beacon.
class SatellitesPage : public QWidget {
    Q_OBJECT
public:
    explicit SatellitesPage(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button7Click();
    void Button21Click();
    void placeGlobeLabels();

    QWidget* globe_;
    ArtworkView* picture_;
    QLabel* slant_;
    QLabel* range_;
    NumericEdit* height_;
    QLabel* period_;
    QLabel* velocity_;
    QLabel* visibility_;
    NumericEdit* beacon_;
    QPushButton* doppler_;
    QLabel* shift_;
    ReasonLine* reason_;
    // The orbital velocity (km/s) of the latest satellite calculation.
    float orbitalVelocity_ = 0.0f;
};

}  // namespace dovetone
