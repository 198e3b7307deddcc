/*
 * Shows the study text of a question group in a window with a Return button. ShowStudy is the way
 * in: it finds the group, drops any study screen still loaded, shows a new one and hands it the
 * text, which showText lays out and draws. Loading only prepares an empty white area, so the text
 * has to come after it. Return merely hides the window, while closing it also closes the question
 * screen beneath.
 */
#include "screens/frmStudy.h"

#include <QLabel>

#include "data/QuestionBank.h"
#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"
#include "text/StudyText.h"

namespace pelbry {

namespace {

// In twips, as on the other screens: 605 by 455 pixels at 15 twips to the pixel.
constexpr QSize kDesign{9075, 6825};
constexpr QPoint kPlace{390, 330};

}  // namespace

frmStudy::frmStudy(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::Window, kPlace) {
    setBackground(colours::ScreenGrey);
    setBorder(colours::DarkBlue, 30);
    const TrainerState& s = app.state();
    AddHeadingFurniture(*this, s, app.programFolder(),
                        {{60, 110, 790, 45}, {60, 1150, 790, 45}, {30, 1450, 900, 1500}});
    label1_ =
        add(new QLabel(QStringLiteral("           Study"), this), "Label1", {60, 210, 790, 850},
            TrainerFont(QStringLiteral("Times New Roman"), 15.75, true), QStringLiteral("Study"));
    label1_->setWordWrap(true);
    picStudy1_ = add(new TextSurfaceWidget(this), "picStudy1", {960, 170, 7900, 6360}, std::nullopt,
                     QStringLiteral("Study text"));
    const QString caption = QStringLiteral("Return                ");
    cmdReturn_ = addCommand("cmdReturn", caption, {60, 6000, 850, 450},
                            TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    connect(cmdReturn_, &ResponseButton::responded, this, BusyHandler([this] { hide(); }));
    // Escape is tied to the Return button, so both leave by the same handler.
    bindKey(Qt::Key_Escape, cmdReturn_);
}

void frmStudy::load() {
    const TrainerState& s = app().state();
    SetColours(label1_, colours::White, HeadingColour(s));
    surface().clear();
    DrawShadowFrame(surface(), s, 60, 210, 790, 850, 4);
    SetTips(s.ShowDetails != 0,
            {{cmdReturn_, QStringLiteral("  Exit Study and return to the question.      ")}});
    RetainedDrawing& pic = picStudy1_->surface();
    pic.setBackground(colours::White);
    pic.clear();
}

// The study screen has no way out of the program of its own: closing it
// returns to the screen it was opened from, which is then closed as well,
// since the user asked to leave.
bool frmStudy::closeByWindow() {
    hide();
    Screens& screens = app().screens();
    // The first visible screen in this order is asked to close and its answer is passed on, so at
    // most one is closed. With neither visible the answer is true.
    for (const char* under : {screen::PrevQu, screen::Question})
        if (screens.isVisible(QString::fromLatin1(under)))
            return screens.loaded(QString::fromLatin1(under))->closeByWindow();
    return true;
}

void frmStudy::showText(const QString& studyText) {
    RetainedDrawing& pic = picStudy1_->surface();
    // Clearing first lets the method be called again without the new text landing on the old. Font
    // and colour are set before the drawing that follows.
    pic.clear();
    pic.setFont(QStringLiteral("Times New Roman"), 14.25, false);
    pic.setColour(colours::DarkBlue);
    DrawStudyText(pic, LayOutStudyText(studyText), StudyForm::Screen);
}

bool ShowStudy(TrainerApp& app, int groupKey) {
    // The group is looked up before any screen is touched, so an unknown key leaves the display as
    // it was.
    const GroupRecord* group = app.bank().group(groupKey);
    if (group == nullptr) return false;
    Screens& screens = app.screens();
    const QString name = QString::fromLatin1(screen::Study);
    // Return only hides the study screen, so an earlier one may still be loaded here.
    screens.unload(name);
    auto* study = dynamic_cast<frmStudy*>(screens.show(name));
    if (study == nullptr) return false;
    study->showText(group->StudyText);
    return true;
}

}  // namespace pelbry
