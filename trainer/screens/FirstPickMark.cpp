/*
 * Paints a red cross and, space permitting, the words to its right. Everything is worked out in
 * paintEvent from the widget's current size and font, so there is no layout to keep in step with
 * either.
 */
#include "screens/FirstPickMark.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/Accessibility.h"
#include "platform/Colour.h"
#include "text/Colours.h"

namespace pelbry {

namespace {
const QString kWords = QStringLiteral("your first answer");
}

FirstPickMark::FirstPickMark(QWidget* parent) : QWidget(parent) {
    // Clicks on the mark go to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(QStringLiteral("Your first answer, wrong"));
}

QString FirstPickName(int i) {
    return AnswerName(i) + QStringLiteral(", your first answer, wrong");
}

void FirstPickMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red = ToQColor(colours::Red);
    // The cross is as tall as the mark allows, up to a line and a half of its text.
    const double side = std::min({double(height()), double(width()),
                                  1.6 * QFontMetricsF(font()).height()});
    // With a side of 20 the strokes run from 3.6 to 16.4 with a pen 2.6 wide, so the round caps
    // stay inside the square.
    const double inset = 0.18 * side;
    QPen pen(red);
    pen.setWidthF(std::max(2.0, 0.13 * side));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
    p.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));

    // The words only where they fit whole beside the cross.
    const QRectF words(side + 0.15 * side, 0, width() - 1.15 * side, height());
    const QFontMetricsF metrics(font());
    const QRectF needed =
        metrics.boundingRect(words, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, kWords);
    // Wrapping cannot break a long word, so the width is tested as well as the height. A mark 100
    // wide with a side of 20 leaves the words 77.
    if (words.width() <= 0 || needed.width() > words.width() || needed.height() > words.height())
        return;
    p.setPen(red);
    p.drawText(words, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, kWords);
}

}  // namespace pelbry
