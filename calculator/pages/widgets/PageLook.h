#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace dovetone {

// How the pages with pictures and highlighted results look, the same on each.

// A result label in green bold.
QLabel* MakeResultLabel(const QString& objectName, const QString& text, QWidget* parent);

// A sunken, bordered panel holding a picture (or a picture with labels
// laid over it).
QWidget* MakePicturePanel(QWidget* content, QWidget* parent, const QString& objectName = {});

// The background of a box the user does not normally type into (button face)
// or of an ordinary box (window).
void SetButtonFaceBackground(QWidget* box, bool buttonFace);

}  // namespace dovetone
