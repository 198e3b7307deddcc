#pragma once

#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace pelbry {

// The explanatory tooltips of a screen: each screen lists its control and tip
// pairs once and hands them here with ShowDetails; the tips are set when it
// is true and cleared when it is false.
using TipList = std::vector<std::pair<QWidget*, QString>>;
void SetTips(bool showDetails, const TipList& tips);

}  // namespace pelbry
