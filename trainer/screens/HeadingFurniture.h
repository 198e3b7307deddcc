#pragma once

#include <QRect>
#include <QString>

class QLabel;

namespace pelbry {

class DesignForm;
class PictureBox;
struct TrainerState;

// The furniture every trainer screen's heading has: two thin lines in the
// configured colours and the small program picture from the program folder.
struct HeadingFurniture {
    QLabel* lineAbove = nullptr;
    QLabel* lineBelow = nullptr;
    PictureBox* picture = nullptr;
};

struct HeadingPlaces {
    QRect lineAbove;
    QRect lineBelow;
    QRect picture;
};

HeadingFurniture AddHeadingFurniture(DesignForm& form, const TrainerState& state,
                                     const QString& programFolder, const HeadingPlaces& places);

}  // namespace pelbry
