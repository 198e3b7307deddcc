/*
 * Sets each listed widget's tooltip or empties it, passing over null widgets.
 */
#include "platform/Tips.h"

#include <QWidget>

namespace pelbry {

void SetTips(bool showDetails, const TipList& tips) {
    for (const auto& [widget, tip] : tips)
        if (widget != nullptr) widget->setToolTip(showDetails ? tip : QString());
}

}  // namespace pelbry
