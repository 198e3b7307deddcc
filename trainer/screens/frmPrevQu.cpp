/*
 * Pages through the questions already presented and draws one at a time into a fixed set of areas.
 * The position lives in the shared TrainerState, not in this class: load opens it, back and
 * forward move it, and ShowPrevious reads it through BrowseAt. A page turn needs a fixed order,
 * which is to hide the old question, move the position, then draw, because drawing sets only what
 * the new question needs. Returning hands control and focus back to the question screen before
 * this one is unloaded.
 */
#include "screens/frmPrevQu.h"

#include <QFrame>
#include <QLabel>

#include "choice/PreviousQuestion.h"
#include "platform/Accessibility.h"
#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/FirstPickMark.h"
#include "screens/WhyPanel.h"
#include "screens/frmStudy.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"
#include "text/LayoutCode.h"
#include "text/QuestionDrawing.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{9360, 7050};
constexpr QPoint kPlace{270, 45};
constexpr QRect kNumberBox{120, 120, 1195, 1390};
constexpr int kAreaLeft = 1810;
constexpr int kAreaWidth = 7500;
constexpr int kFigureLeft = 1825;
constexpr int kStemTop = 120;
// Options stand 720 apart and are 700 high, which leaves a gap of 20 between neighbours.
constexpr int kOptionTops[] = {3805, 4525, 5245, 5965};
constexpr int kOptionHeight = 700;
// The last option is shorter because 5965 + 640 ends at 6605, just above the green line at 6625; a
// height of 700 would reach 6665 and cross it.
constexpr int kLastOptionHeight = 640;
// The left edge here is only a starting value; ShowPrevious shifts the rectangle to where the
// placement puts the stem.
constexpr QRect kStemBesideFigure{kAreaLeft, kStemTop, 4000, 3705};
constexpr int kFrameStyle = 2;

const QString kPrevious = QStringLiteral(" Previous");
const QString kEarlier = QStringLiteral(" Earlier");

}  // namespace

frmPrevQu::frmPrevQu(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::Window, kPlace) {
    setWindowFlag(Qt::Tool, true);  // a window over the question screen, not a program of its own
    setBackground(colours::BrowserBack);

    // The frame goes first so that everything else lies over it.
    shape1_ = add(new QFrame(this), "Shape1", {0, 0, kDesign.width(), kDesign.height()});
    // The frame spans the whole window, so it must not take mouse events meant for anything else.
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;")
                               .arg(ToQColor(colours::Green).name()));
    line1_ = add(new QLabel(this), "Line1", {1620, 120, 30, 6810});
    line2_ = add(new QLabel(this), "Line2", {kAreaLeft, 6625, kAreaWidth, 20});
    for (QLabel* line : {line1_, line2_}) SetColours(line, colours::Green);

    lblLnAbv_ = add(new QLabel(this), "lblLnAbv", {150, 165, 1135, 50});
    lblLnBlw_ = add(new QLabel(this), "lblLnBlw", {150, 950, 1135, 40});
    auto label = [this](const char* name, const QRect& r, double points, Qt::Alignment align) {
        auto* l = add(new QLabel(this), name, r,
                      TrainerFont(QStringLiteral("Times New Roman"), points, true));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    lblPQQstNmbr_ = label("lblPQQstNmbr", {150, 240, 1135, 435}, 18, Qt::AlignRight);
    lblPQItemN_ = label("lblPQItemN", {150, 675, 1135, 255}, 9.75, Qt::AlignRight);
    lblPrevious_ = label("lblPrevious", {150, 1010, 1135, 240}, 12, Qt::AlignLeft);
    lblQuestion_ = label("lblQuestion", {150, 1250, 1135, 240}, 12, Qt::AlignLeft);
    lblPrevious_->setText(kPrevious);
    lblQuestion_->setText(QStringLiteral(" question"));

    const QFont buttonFont = TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Counts the buttons as they are made, giving tops of 1830, 2430, 3030, 3630 and 4230. It ends
    // at 5, and the explanation button below continues from it, so a button added here moves that
    // one down too.
    int row = 0;
    auto button = [&](const char* name, const QString& caption) {
        return addCommand(name, caption, {120, 1830 + row++ * 600, 1195, 480}, buttonFont);
    };
    cmdReturn_ = button("cmdReturn", QStringLiteral(" Return      "));
    cmdMoveForward_ = button("cmdMoveForward", QStringLiteral(" Forward    "));
    cmdMoveBack_ = button("cmdMoveBack", QStringLiteral(" Back         "));
    cmdStudy_ = button("cmdStudy", QStringLiteral(" Study         "));
    cmdExit_ = button("cmdExit", QStringLiteral(" Exit            "));
    connect(cmdReturn_, &ResponseButton::responded, this,
            BusyHandler([this] { returnToQuestion(); }));
    connect(cmdMoveForward_, &ResponseButton::responded, this, BusyHandler([this] { forward(); }));
    connect(cmdMoveBack_, &ResponseButton::responded, this, BusyHandler([this] { back(); }));
    connect(cmdStudy_, &ResponseButton::responded, this, BusyHandler([this] { study(); }));
    connect(cmdExit_, &ResponseButton::responded, this, BusyHandler([this] { exit(); }));
    // Escape acts as Exit here, not as Return.
    bindKey(Qt::Key_Escape, cmdExit_);

    // No size yet: ShowPrevious sets the rectangle once a figure is loaded and its top is known.
    picPQFig_ = add(new PictureBox(this), "picPQFig", {kFigureLeft, 30, 0, 0});
    auto area = [&](const char* name, const QRect& r, const QString& spokenName) {
        auto* a = add(new TextSurfaceWidget(this), name, r, std::nullopt, spokenName);
        a->surface().setFont(QStringLiteral("MS Serif"), 13.5, false);
        return a;
    };
    const QString question = QStringLiteral("Question");
    // The three stem areas overlap and serve one purpose, so ShowPrevious hides them all and then
    // shows the single one that the layout calls for.
    picStemAlone_ = area("picStemAlone", {kAreaLeft, kStemTop, kAreaWidth, 3705}, question);
    picStemLFig_ = area("picStemLFig", {kAreaLeft, 2350, kAreaWidth, 1500}, question);
    picStemPFig_ = area("picStemPFig", kStemBesideFigure, question);
    const char* const options[] = {"picOpA", "picOpB", "picOpC", "picOpD"};
    // picOp_ counts from 1 while the names, the tops and AnswerName count from 0, hence the i - 1.
    for (int i = 1; i <= 4; ++i)
        picOp_(i) = area(
            options[i - 1],
            {kAreaLeft, kOptionTops[i - 1], kAreaWidth, i == 4 ? kLastOptionHeight : kOptionHeight},
            AnswerName(i - 1));
    picBLs_ = area("picBLs", {kAreaLeft, 6680, kAreaWidth, 330}, QStringLiteral("Comment"));
    picBLs_->surface().setFont(QStringLiteral("Courier New"), 9, false);
    picBLs_->surface().setColour(colours::DarkBlue);

    // A wrong first pick is marked by a cross left of the line beside its
    // option; the explanation opens over the top of the stem area.
    const char* const marks[] = {"picFirstPick1", "picFirstPick2", "picFirstPick3",
                                 "picFirstPick4"};
    for (int i = 1; i <= 4; ++i) {
        firstPick_(i) = add(new FirstPickMark(this), marks[i - 1],
                            {1340, kOptionTops[i - 1] + 60, 260, 260},
                            TrainerFont(QStringLiteral("Arial"), 9, true),
                            QStringLiteral("Your first answer, wrong"));
        firstPick_(i)->hide();
    }
    // With row at 5 the button's top is 1830 + 5 * 600 = 4830, the next place in the column.
    why_ = std::make_unique<WhyPanel>(*this, QRect(120, 1830 + row * 600, 1195, 480), buttonFont,
                                      QRect(kAreaLeft, kStemTop, kAreaWidth, 3670),
                                      WhyPanel::Fit::TextFromTop);
}

// Defined here because the header only declares WhyPanel, and unique_ptr needs the complete type
// to delete it.
frmPrevQu::~frmPrevQu() = default;

void frmPrevQu::load() {
    TrainerState& s = app().state();
    SetColours(lblLnAbv_, s.LineAboveColour);
    SetColours(lblLnBlw_, s.LineBelowColour);
    for (QLabel* l : {lblPrevious_, lblQuestion_, lblPQQstNmbr_, lblPQItemN_})
        SetColours(l, std::nullopt, HeadingColour(s));
    const bool details = s.ShowDetails != 0;
    SetTips(
        details,
        {{cmdReturn_, QStringLiteral("  Return to the current question.      ")},
         {cmdMoveForward_,
          QStringLiteral("  Move forward by one question in this exercise.      ")},
         {cmdMoveBack_, QStringLiteral("  Move back by one question in this exercise.      ")},
         {cmdStudy_, QStringLiteral("  Where to find this topic in the textbooks.      ")},
         {cmdExit_, QStringLiteral("  Exit from this program and return to the desktop;  ") +
                        QStringLiteral(" or abandon this exercise and start a new one.      ")}});
    // Must come before ShowPrevious, which reads the position from this same state.
    OpenBrowser(s);
    HideBrowserQuestion();
    ShowPrevious();
    cmdReturn_->setFocus();
}

// Takes the old question away before the position moves. The marks and the spoken names of all
// four options are reset, since ShowPrevious changes only the one that was picked first. The stem
// areas are left to ShowPrevious, which hides them itself.
void frmPrevQu::HideBrowserQuestion() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblPrevious_, lblQuestion_, lblPQQstNmbr_, lblPQItemN_, cmdReturn_, cmdMoveForward_,
             cmdMoveBack_, cmdStudy_, cmdExit_, picPQFig_, shape1_, line1_, line2_})
        w->hide();
    for (int i = 1; i <= 4; ++i) {
        firstPick_(i)->hide();
        picOp_(i)->setAccessibleName(AnswerName(i - 1));
    }
    why_->withdraw();
    // The shadow frames are painted on the screen's own surface, so hiding widgets does not remove
    // them; without this the frame of an old figure would stay behind.
    surface().clear();
}

// Works from the general to the particular: number box, labels and buttons come first, so there is
// a way on or back even when the position holds no question. Only then are the stem, options,
// figure and first pick drawn.
void frmPrevQu::ShowPrevious() {
    const TrainerState& s = app().state();
    const BrowsedQuestion b = BrowseAt(s);
    DrawShadowFrame(surface(), s, kNumberBox.x(), kNumberBox.y(), kNumberBox.width(),
                    kNumberBox.height(), kFrameStyle);
    lblPQQstNmbr_->setText(QString::number(b.number) + QLatin1Char(' '));
    lblPQItemN_->setText(b.question ? QString::number(b.question->ItemN) + QStringLiteral("  ")
                                    : QString());
    lblPrevious_->setText(b.previous ? kPrevious : kEarlier);
    cmdMoveBack_->setEnabled(b.backEnabled);
    cmdMoveForward_->setEnabled(b.forwardEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{
             shape1_, line1_, line2_, lblPrevious_, lblQuestion_, lblPQQstNmbr_, lblPQItemN_,
             cmdReturn_, cmdMoveForward_, cmdMoveBack_, cmdStudy_, cmdExit_})
        w->show();
    shape1_->lower();

    // Done before the early return, so that a position without a question does not keep the last
    // stem on view.
    for (TextSurfaceWidget* a : {picStemAlone_, picStemLFig_, picStemPFig_}) a->hide();
    if (!b.question) return;
    const ListEntry& q = *b.question;

    // Stays empty when the layout has no figure or setFigure returns false; the drawing then gets
    // no picture size and the picture is not shown.
    std::optional<PictureSize> figure;
    const bool hasFigure = LayoutTens(q.LayoutCode) == 1 || LayoutTens(q.LayoutCode) == 2;
    if (hasFigure && picPQFig_->setFigure(q.FigureId)) {
        const QSize size = picPQFig_->designSize();
        figure = PictureSize{size.width(), size.height()};
    }
    QuestionAreas areas{picStemAlone_->surface(),
                        picStemLFig_->surface(),
                        picStemPFig_->surface(),
                        {},
                        picBLs_->surface()};
    // These are pointers to surfaces that the option widgets own, and they must be set before the
    // drawing call.
    for (int i = 1; i <= 4; ++i) areas.options(i) = &picOp_(i)->surface();
    const DrawnQuestion drawn =
        DrawPreviousQuestion(areas, q.Stem, q.LayoutCode, figure, q.Options, q.RightPos, q.Comment);
    // Any value outside 1 to 4 marks nothing. A first pick of 3 shows the third cross and gives
    // the third option the spoken name for index 2.
    if (q.FirstPick >= 1 && q.FirstPick <= 4) {
        firstPick_(q.FirstPick)->show();
        picOp_(q.FirstPick)->setAccessibleName(FirstPickName(q.FirstPick - 1));
    }
    why_->offer(ExplanationFor(app(), q), colours::BrowserBack);
    // Where the stem went is known only after drawing, so the area to show is chosen from the
    // result.
    const StemPlacement& p = drawn.placement;
    switch (p.area) {
        case StemArea::Alone:
            picStemAlone_->show();
            break;
        case StemArea::UnderFigure:
            picStemLFig_->show();
            break;
        case StemArea::BesideFigure:
            // Shifting by the difference puts the left edge exactly on stemLeft: for 5000 the
            // shift is 5000 - 1810 = 3190.
            setDesignRect(picStemPFig_, kStemBesideFigure.translated(p.stemLeft - kAreaLeft, 0));
            picStemPFig_->show();
            break;
    }
    // The figure waits until now because its top comes from the placement as well.
    if (figure) {
        setDesignRect(picPQFig_, {kFigureLeft, p.figureTop, figure->width, figure->height});
        picPQFig_->show();
        DrawShadowFrame(surface(), s, kFigureLeft, p.figureTop, figure->width, figure->height,
                        kFrameStyle);
    }
}

// Focus is chosen after ShowPrevious has set the buttons' states: it stays on Back while there is
// further to go and otherwise moves to Forward, so it is not left on a disabled button.
void frmPrevQu::back() {
    HideBrowserQuestion();
    BrowseBack(app().state());
    ShowPrevious();
    (cmdMoveBack_->isEnabled() ? cmdMoveBack_ : cmdMoveForward_)->setFocus();
}

// The mirror of back, except that at the newest end the focus falls to Return.
void frmPrevQu::forward() {
    HideBrowserQuestion();
    BrowseForward(app().state());
    ShowPrevious();
    (cmdMoveForward_->isEnabled() ? cmdMoveForward_ : cmdReturn_)->setFocus();
}

// Reaches the question screen's controls by object name, so the names here must match the ones
// given there; a control that is not found is skipped. If that screen is not loaded, the browser
// is simply unloaded.
void frmPrevQu::returnToQuestion() {
    HideBrowserQuestion();
    Screens& screens = app().screens();
    if (TrainerScreen* qu = screens.loaded(QString::fromLatin1(screen::Question))) {
        auto control = [qu](const char* name) {
            return qu->findChild<QWidget*>(QString::fromLatin1(name));
        };
        for (const char* name : {"cmdStudy", "cmdMoveBack"})
            if (QWidget* w = control(name)) w->setEnabled(true);
        QWidget* focus = nullptr;
        // Results is tried before Next, and the first one found takes the focus. isVisibleTo asks
        // whether the control would show along with its screen, so the answer holds even while
        // that screen is hidden.
        for (const char* name : {"cmdResults", "cmdNextQu"}) {
            QWidget* w = control(name);
            if (w != nullptr && w->isVisibleTo(qu)) {
                focus = w;
                break;
            }
        }
        if (focus) focus->setEnabled(true);
        if (auto* repeat = qobject_cast<QLabel*>(control("lblRepeat")))
            repeat->setText(ReturnedMessage(app().state()));
        qu->showScreen();
        if (focus) focus->setFocus();
    }
    // Last, so that nothing here uses this screen after it has been unloaded.
    screens.unload(QString::fromLatin1(screen::PrevQu));
}

void frmPrevQu::study() {
    const BrowsedQuestion b = BrowseAt(app().state());
    if (b.question) ShowStudy(app(), b.question->GroupKey);
}

// Closing the window by its frame leads to the same exit screen as the Exit button, not back to
// the question.
bool frmPrevQu::closeByWindow() {
    exit();
    return true;
}

void frmPrevQu::exit() {
    TrainerState& s = app().state();
    // 1 when the question just before the current one is on view, 2 for an earlier one. It is set
    // before the exit screen opens, so the value is in place while that screen runs.
    s.ExitOrigin = BrowseAt(s).previous ? 1 : 2;
    app().screens().showModal(QString::fromLatin1(screen::Exit));
}

}  // namespace pelbry
