#pragma once

#include <QString>
#include <optional>

#include "pages/formulas/TwoWayResult.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QWidget;

namespace dovetone {

// The small pieces every page is laid out from, so that captions, object
// names and accessible names are given the same way on all of them.

// A caption or result label; the object name only where the page names it.
QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& objectName = {});

// A push button ("Calculate", "=", "Clear") with its caption as accessible name.
QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent);

// A framed group of controls with a caption.
QGroupBox* MakeGroup(const QString& caption, QWidget* parent, const QString& objectName = {});

// The width of a number box on every page: room for eight digits.
inline constexpr int kNumberBoxWidth = 72;

// One row of a grid of number boxes: the caption, the box and its unit (the
// unit may be empty). The box is sized like all number boxes and takes the
// caption as its accessible name; returns the caption's label.
QLabel* AddBoxRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* box,
                  const QString& unit = {}, const QString& captionName = {});

// A lowered panel that shows a result, as the converters have.
QLabel* MakeResultPanel(const QString& objectName, QWidget* parent);

// A message of a page's calculation, shown modally over the page.
void ShowPageMessage(QWidget* page, const QString& text);

// Widens a message box to show its whole title.
void KeepTitleWhole(QMessageBox& box);

// Puts a two-box converter's result into the box it names, or shows its
// message; nothing happens when the converter had nothing to say.
void ApplyTwoWay(const std::optional<TwoWayResult>& result, QLineEdit* first, QLineEdit* second,
                 QWidget* page);

}  // namespace dovetone
