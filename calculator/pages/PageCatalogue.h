#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace dovetone {

// The eighteen pages in tab order: the page control's object name, the tab's
// caption (blanks included) and how to build the page.
struct PageEntry {
    QString objectName;
    QString caption;
    std::function<QWidget*()> make;
};
const std::vector<PageEntry>& PageCatalogue();

}  // namespace dovetone
