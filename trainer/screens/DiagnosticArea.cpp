/*
 * Makes the controls through the screen's own add calls and hands back the pointers; the text area
 * is returned with its colours and font already set, so a caller can print on it at once.
 */
#include "screens/DiagnosticArea.h"

#include "platform/Fonts.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerScreen.h"

namespace pelbry {

TextSurfaceWidget* AddDiagnosticArea(TrainerScreen& screen, const QRect& place, Colour background,
                                     Colour text) {
    // No font is given to the widget itself: the words are drawn on its surface, which gets its
    // own font below.
    auto* area = screen.add(new TextSurfaceWidget(&screen), "pic", place, std::nullopt,
                            QStringLiteral("Selection process"));
    RetainedDrawing& drawing = area->surface();
    drawing.setBackground(background);
    drawing.setFont(QStringLiteral("Courier New"), 10, true);
    drawing.setColour(text);
    return area;
}

ResponseButton* AddContinueButton(TrainerScreen& screen, const QRect& place) {
    return screen.addCommand("cmdContinue", QStringLiteral("Continue"), place,
                             TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true));
}

}  // namespace pelbry
