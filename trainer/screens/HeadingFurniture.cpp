/*
 * Creates the heading's labels and picture box as children of the form and returns plain pointers
 * to them; the struct owns nothing.
 */
#include "screens/HeadingFurniture.h"

#include <QDir>
#include <QLabel>

#include "platform/Colour.h"
#include "platform/DesignForm.h"
#include "platform/PictureBox.h"
#include "state/TrainerState.h"

namespace pelbry {

HeadingFurniture AddHeadingFurniture(DesignForm& form, const TrainerState& state,
                                     const QString& programFolder, const HeadingPlaces& places) {
    HeadingFurniture h;
    h.lineAbove = form.add(new QLabel(&form), "lblLnAbv", places.lineAbove);
    h.lineBelow = form.add(new QLabel(&form), "lblLnBlw", places.lineBelow);
    SetColours(h.lineAbove, state.LineAboveColour);
    SetColours(h.lineBelow, state.LineBelowColour);
    h.picture = form.add(new PictureBox(&form), "imgProg", places.picture);
    // filePath joins a relative name to the program folder but returns an absolute one unchanged,
    // so the state may hold either.
    h.picture->setPictureFile(QDir(programFolder).filePath(state.ProgramPictureFile));
    return h;
}

}  // namespace pelbry
