/*
 * Shows the foreword one page at a time, with page_ holding the current page, counted from 1.
 * load() goes back to page 1, nextPage() and previousPage() change the number, and showPage() then
 * fills the heading and body from the trainer state. showPage() can disable Next and show the end
 * line but never reverses either, so its callers must do that beforehand. The Return button,
 * Escape and the closing of the window all end in returnToSelection().
 */
#include "screens/frmForeword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "screens/frmSel2.h"
#include "state/HeadingColour.h"
#include "text/CodedText.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"
#include "text/ForewordPaging.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{9600, 7200};

// A text box shows its lines from line feeds alone.
QString ForDisplay(QString text) {
    // Pairs must go first: if single carriage returns were replaced before them, "a\r\nb" would
    // become "a\n\nb" and show an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

frmForeword::frmForeword(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ScreenGrey);
    setBorder(colours::DarkBlue, 60);
    const TrainerState& s = app.state();
    AddHeadingFurniture(*this, s, app.programFolder(),
                        {{240, 110, 1215, 45}, {240, 1110, 1215, 45}, {390, 1450, 900, 1500}});
    const QFont headingFont = TrainerFont(QStringLiteral("Times New Roman"), 12, true);
    lblTitle_ = add(new QLabel(QStringLiteral(" Foreword"), this), "lblTitle",
                    {240, 250, 1215, 375}, headingFont, QStringLiteral("Foreword"));
    // The page label begins where the title label ends, 250 + 375 = 625, so the two read as one
    // block. load() draws a single frame round both, 750 high.
    lblPage_ = add(new QLabel(this), "lblPage", {240, 625, 1215, 375}, headingFont);
    txtFwHdg_ = add(new QLineEdit(this), "txtFwHdg", {1800, 280, 7500, 350});
    txtFwHdg_->setFrame(false);
    txtFwHdg_->setReadOnly(true);
    txtFwBody_ = add(new QPlainTextEdit(this), "txtFwBody", {1800, 680, 7455, 5995});
    txtFwBody_->setFrameShape(QFrame::NoFrame);
    txtFwBody_->setReadOnly(true);
    lblforewordEnd_ =
        add(new QLabel(QStringLiteral("_______________________________________________ "
                                      "End of Foreword"),
                       this),
            "lblforewordEnd", {1800, 6720, 7455, 300},
            TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true),
            QStringLiteral("End of Foreword"));

    const QFont buttonFont = TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // The buttons share one column and size and differ in their top alone; steps of 600 with a
    // height of 450 leave gaps of 150.
    auto button = [&](const QString& caption, const char* name, int top) {
        auto* b = addCommand(name, caption, {240, top, 1400, 450}, buttonFont);
        return b;
    };
    cmdNext_ = button(QStringLiteral("Next page   "), "cmdNext", 3900);
    cmdPrev_ = button(QStringLiteral("Previous page       "), "cmdPrev", 4500);
    cmdReturn_ = button(QStringLiteral(" Return            "), "cmdReturn", 5100);
    connect(cmdNext_, &ResponseButton::responded, this, &frmForeword::nextPage);
    connect(cmdPrev_, &ResponseButton::responded, this, &frmForeword::previousPage);
    connect(cmdReturn_, &ResponseButton::responded, this, &frmForeword::returnToSelection);
    bindKey(Qt::Key_Escape, cmdReturn_);
}

TrainerState& frmForeword::state() {
    return app().state();
}

void frmForeword::load() {
    const TrainerState& s = state();
    const Colour heading = HeadingColour(s);
    surface().clear();
    for (QLabel* label : {lblTitle_, lblPage_}) SetColours(label, colours::White, heading);
    SetColours(lblforewordEnd_, std::nullopt, heading);
    DrawShadowFrame(surface(), s, 240, 250, 1215, 750, 1);
    SetTips(s.ShowDetails != 0,
            {{cmdNext_, QStringLiteral("  Move to the next page of Foreword.      ")},
             {cmdPrev_, QStringLiteral("  Move back one page in Foreword.      ")},
             {cmdReturn_, QStringLiteral("  Exit from Foreword and ") +
                              QStringLiteral("return to the main program.      ")}});
    // Both buttons and the end line are reset before showPage() runs, since it may change them
    // again at once: in a foreword of one page it disables Next and shows the end line, leaving
    // only Return.
    page_ = 1;
    cmdPrev_->setEnabled(false);
    cmdNext_->setEnabled(true);
    lblforewordEnd_->hide();
    showPage();
}

// Each page brings its own fonts, so they are set anew with every text.
void frmForeword::showPage() {
    const ForewordPage& p = state().Foreword(page_);
    lblPage_->setText(QStringLiteral(" page ") + QString::number(page_));
    setDesignFont(txtFwHdg_, TrainerFont(p.HdgFont, p.HdgSize, p.HdgBold != 0));
    txtFwHdg_->setText(p.HdgText);
    setDesignFont(txtFwBody_, TrainerFont(p.BodyFont, p.BodySize, p.BodyBold != 0));
    // Character codes are expanded before the line ends are converted, so a carriage return that
    // comes out of a code is converted too.
    txtFwBody_->setPlainText(ForDisplay(ExpandCharacterCodes(p.BodyText)));
    if (IsLastForewordPage(state(), page_)) {
        lblforewordEnd_->show();
        cmdNext_->setEnabled(false);
    }
}

void frmForeword::nextPage() {
    // The test comes before the increment, so page_ never passes the last page even if this is
    // called while Next is disabled.
    if (IsLastForewordPage(state(), page_)) return;
    ++page_;
    cmdPrev_->setEnabled(true);
    showPage();
}

// From page 2 this disables Previous, steps to page 1, and enables Next again. The end line is
// hidden here because the page being left may have been the last.
void frmForeword::previousPage() {
    if (page_ <= 1) return;
    if (page_ == 2) cmdPrev_->setEnabled(false);
    --page_;
    cmdNext_->setEnabled(true);
    lblforewordEnd_->hide();
    showPage();
}

bool frmForeword::closeByWindow() {
    returnToSelection();
    return true;
}

// Hides the exit dialog along with the foreword, so neither stays over the selection screen.
void frmForeword::returnToSelection() {
    Screens& screens = app().screens();
    screens.hide(QString::fromLatin1(screen::Exit));
    screens.hide(QString::fromLatin1(screen::Foreword));
    screens.show(QString::fromLatin1(screen::Selection));
    // The inside controls are switched off after the show, when the selection screen should be
    // loaded; the pointer test covers the case that it is not.
    if (state().InsideMode < 0) {
        if (auto* sel = screens.loadedAs<frmSel2>(QString::fromLatin1(screen::Selection)))
            sel->showInsideControls(false);
    }
}

}  // namespace pelbry
