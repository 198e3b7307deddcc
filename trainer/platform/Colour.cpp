/*
 * Unpacks the trainer's packed colour values into Qt's and writes them into a widget's own
 * palette.
 */
#include "platform/Colour.h"

#include <QPalette>
#include <QWidget>

namespace pelbry {

QColor ToQColor(Colour bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetColours(QWidget* widget, std::optional<Colour> back, std::optional<Colour> fore) {
    QPalette palette = widget->palette();
    if (back) {
        const QColor c = ToQColor(*back);
        // Which role supplies the face depends on the kind of widget, so the colour goes into all
        // three.
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, c);
        widget->setAutoFillBackground(true);
    }
    if (fore) {
        const QColor c = ToQColor(*fore);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, c);
    }
    widget->setPalette(palette);
}

}  // namespace pelbry
