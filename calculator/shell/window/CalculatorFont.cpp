#include "CalculatorFont.h"

#include <QApplication>
#include <QFont>

namespace dovetone {

void UseCalculatorFont() {
    const QString design = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitutions(design, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                        QStringLiteral("Helvetica")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("Times New Roman")});
    QFont font(design);
    // 8 points at the 96 dpi the window was drawn for; Qt scales it with the display.
    font.setPixelSize(11);
    QApplication::setFont(font);
}

}  // namespace dovetone
