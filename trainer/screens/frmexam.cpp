/*
 * Runs a timed mock examination: questions are answered in any order, marked by section, then
 * stepped through in a review. load() draws the questions and starts the clock. Buttons, the
 * question list and keys change position_, after which ShowExamQuestion() redraws everything.
 * Answers go through the radio buttons into answerChosen(), whichever way they were given. Stop or
 * the end of the time leads to Mark(), which records the examination and opens the results panel,
 * from which the review starts. marked_ and reviewing_ hold the stage: both false while answering,
 * marked_ alone on the results panel, both true in the review.
 */
#include "screens/frmexam.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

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
#include "history/HistoryEntries.h"
#include "screens/ExamPictures.h"
#include "screens/TickMark.h"
#include "screens/WhyPanel.h"
#include "text/CodedText.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"
#include "text/LayoutCode.h"
#include "text/NameSubstitution.h"

namespace pelbry {

namespace {

// The canvas reaches down to option d; the hidden "?" button lies below it.
constexpr QSize kDesign{9600, 7700};

// The frame is 9600 - 285 = 9315 wide, so it runs from 120 to 9435 on the form's canvas.
constexpr QPoint kFrame{120, 120};
constexpr int kFrameHeight = 975;
constexpr int kFrameWidth = kDesign.width() - 285;
constexpr QSize kToolButton{1095, 615};

// The stem beside a figure ends where the full-width stem does: 4680 + 3900 = 8580 = 1080 + 7500.
// Its foot, 1200 + 3605 = 4805, stays just above option a at 4815.
constexpr int kStemLeft = 1080, kStemTop = 1200;
constexpr QSize kPortraitStem{3900, 3605};
constexpr int kOptionTops[] = {4815, 5520, 6240, 6915};
// The panel's last row, under the note, holds the result against the target
// and the way into the review.
constexpr QSize kResultsPanel{7215, 5055};
// Eight section rows fit above the rule: the last starts at 840 + 7 * 240 = 2520 and ends at 2760,
// and the rule is at 2800.
constexpr int kRowTop = 840, kRowStep = 240;
// The section names reach to just short of the questions column, so that the
// longest of them shows whole.
constexpr int kNameWidth = 3240;
// The column's figures, the rule under them and the total all take their place from these two, so
// they move together.
constexpr int kCorrectLeft = 5040, kCorrectWidth = 1200;

// The index is the answer number kept in answergiven: 0 for not answered, 1 to 4 for A to D. The
// option names below count from 0, so picOpB (index 1) belongs to optanswer2.
const char* const kAnswerNames[] = {"optanswer0", "optanswer1", "optanswer2", "optanswer3",
                                    "optanswer4"};
const char* const kOptionNames[] = {"picOpA", "picOpB", "picOpC", "picOpD"};

const QString kSerif = QStringLiteral("MS Serif");
constexpr double kTextPoints = 13.5;

// A point in the tool bar, on the form's canvas.
constexpr QRect InFrame(int x, int y, int w, int h) {
    return {kFrame.x() + x, kFrame.y() + y, w, h};
}

// The results panel is centred on the screen; its controls are placed by
// their positions in it.
constexpr QPoint kPanel{(kDesign.width() - kResultsPanel.width()) / 2,
                        (kDesign.height() - kResultsPanel.height()) / 2};
// With integer division the panel's corner is (1192, 1322), so InPanel(120, 480, ...) starts at
// (1312, 1802) on the form. The results are children of the form, not of the group box, hence form
// coordinates.
constexpr QRect InPanel(int x, int y, int w, int h) {
    return {kPanel.x() + x, kPanel.y() + y, w, h};
}

// A stem as one line of the question list: its character codes shown, its
// line ends and markup spaces as spaces.
QString ListLine(const QString& stem) {
    // The marker words go only at the start of a line and as whole words, so the same letters
    // inside a longer word stay. "tfpl First\nSecond|part" becomes "First Second part": \1 keeps
    // the line end, and simplified() folds it and the other white space into single spaces.
    static const QRegularExpression kParagraphMarks(QStringLiteral("(^|\\n)\\s*(oitf|tfpl)\\b"));
    QString text = ExpandCharacterCodes(stem);
    text.replace(kParagraphMarks, QStringLiteral("\\1"));
    text.replace(QLatin1Char('|'), QLatin1Char(' '));
    return text.simplified();
}

}  // namespace

// Only the controls are made here. The questions come later, from load() for a new examination or
// from setMarkedExam() for a kept one.
frmexam::frmexam(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ScreenGrey);
    build();
    buildResults();
}

// Defined here rather than in the header because why_ is a unique_ptr to a type the header only
// declares, and destroying it needs the complete type.
frmexam::~frmexam() = default;

// Makes the controls for answering and for the review. Those that depend on the question or the
// stage start hidden, and ShowExamQuestion(), startReview() or showResults() brings them out.
void frmexam::build() {
    auto* frame = new QGroupBox(this);
    Frame1_ = add(frame, "Frame1", {kFrame.x(), kFrame.y(), kFrameWidth, kFrameHeight});

    // The tool buttons show a picture and no caption, so the caption is given as the accessible
    // name instead.
    auto tool = [this](const char* name, const QString& caption, int left, ExamPicture picture) {
        auto* b = addCommand(name, QString(),
                             InFrame(left, 240, kToolButton.width(), kToolButton.height()),
                             TrainerFont(QStringLiteral("MS Sans Serif"), 8.25));
        b->setIcon(ExamIcon(picture));
        b->setAccessibleName(caption);
        b->setActsOnClickAlways(true);
        return b;
    };
    cmdback_ = tool("cmdback", QStringLiteral("Previous Question"), 120, ExamPicture::Back);
    cmdforward_ = tool("cmdforward", QStringLiteral("Next Question"), 1320, ExamPicture::Forward);
    cmdstop_ =
        tool("cmdstop", QStringLiteral("Stop the exam and mark answers"), 2520, ExamPicture::Stop);
    connect(cmdback_, &ResponseButton::responded, this, BusyHandler([this] { back(); }));
    connect(cmdforward_, &ResponseButton::responded, this, BusyHandler([this] { forward(); }));
    connect(cmdstop_, &ResponseButton::responded, this, [this] { stop(); });
    // Shares its place with Stop. The two are not shown together: Mark() and startReview() hide
    // Stop, and startReview() shows this one.
    cmdclosereview_ =
        tool("cmdclosereview", QStringLiteral("Close the review"), 2520, ExamPicture::Ok);
    cmdclosereview_->hide();
    connect(cmdclosereview_, &ResponseButton::responded, this, [this] { closeReview(); });

    const QString label1 = QStringLiteral("Select Question for Review.");
    Label1_ = add(new QLabel(label1, this), "Label1", InFrame(3840, 330, 2400, 195),
                  TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true), label1);
    lstqns_ = add(new QComboBox(this), "lstqns", InFrame(3840, 525, kFrameWidth - 4040, 330),
                  TrainerFont(QStringLiteral("MS Sans Serif"), 8.25));
    lstqns_->setMaxVisibleItems(20);
    if (auto* view = qobject_cast<QListView*>(lstqns_->view()))
        view->setTextElideMode(Qt::ElideRight);
    // activated fires only for a choice made by the user. The setCurrentIndex() call in
    // ShowExamQuestion() therefore doesn't come back through listChosen().
    connect(lstqns_, &QComboBox::activated, this,
            [this](int index) { Busy([this, index] { listChosen(index); }); });
    // The time is read at a glance: bold, the label reaching left of its
    // design left edge so that the whole text shows.
    lbltime_ =
        add(new QLabel(clock_.text(), this), "lbltime", InFrame(kFrameWidth - 3000, 240, 2880, 255),
            TrainerFont(QStringLiteral("MS Sans Serif"), 9, true));
    lbltime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblqn_ = add(new QLabel(this), "lblqn", {120, 1200, 900, 420},
                 TrainerFont(QStringLiteral("Arial"), 15.75, true));
    lblid_ = add(new QLabel(this), "lblid", {120, 1560, 900, 255},
                 TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // load() decides whether this label is shown.
    lblid_->hide();
    lblflag_ = add(new QLabel(QStringLiteral("Not answered"), this), "lblflag",
                   {120, 1680, 900, 600}, TrainerFont(QStringLiteral("Arial"), 9, true));
    lblflag_->setWordWrap(true);
    SetColours(lblflag_, std::nullopt, colours::Red);
    lblflag_->hide();

    // The three stem areas and the four options share one font and background. The spoken name
    // defaults to "Question", and the options pass their own.
    auto textArea = [this](const char* name, const QRect& place,
                           const QString& spokenName = QStringLiteral("Question")) {
        auto* area = add(new TextSurfaceWidget(this), name, place, std::nullopt, spokenName);
        area->surface().setFont(kSerif, kTextPoints, false);
        area->surface().setBackground(colours::ScreenGrey);
        area->hide();
        return area;
    };
    picStemAlone_ = textArea("picStemAlone", {kStemLeft, kStemTop, 7500, 3645});
    picStemLFig_ = textArea("picStemLFig", {kStemLeft, 3480, 7500, 1380});
    picStemPFig_ =
        textArea("picStemPFig", {4680, kStemTop, kPortraitStem.width(), kPortraitStem.height()});
    // The size is a placeholder; ShowExamQuestion() sets it to that of the loaded figure.
    picFig_ = add(new PictureBox(this), "picFig", {kStemLeft, kStemTop, 15, 15});
    picFig_->hide();

    // The group keeps just one of the five buttons checked, and each button's id is its answer
    // number.
    auto* answers = new QButtonGroup(this);
    const QFont answerFont = TrainerFont(QStringLiteral("MS Sans Serif"), 18);
    for (int i = 0; i <= 4; ++i) {
        const QString caption = i == 0 ? QStringLiteral("?") : QString(QChar(u'A' + i - 1));
        const QRect place =
            i == 0 ? QRect(360, 7560, 675, 495) : QRect(360, kOptionTops[i - 1], 675, 495);
        auto* b = add(new QRadioButton(caption, this), kAnswerNames[i], place, answerFont, caption);
        b->setAutoFillBackground(true);
        answers->addButton(b, i);
        // toggled also fires for the button that loses its check, so only the one switched on
        // counts. It fires for setChecked() calls too, which is how keys and clicks on an option's
        // text reach answerChosen().
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) answerChosen(i);
        });
        optanswer_[static_cast<std::size_t>(i)] = b;
    }
    // The "?" button stays in the group though hidden. Checking it for an unanswered question is
    // what clears A to D, since an exclusive group doesn't let its checked button simply be
    // unchecked.
    optanswer_[0]->hide();
    // Area i belongs to answer i + 1. The last area is lower than the others so that it ends at
    // 6915 + 640 = 7555, inside the canvas height of 7700.
    for (int i = 0; i < 4; ++i) {
        auto* area = textArea(kOptionNames[i],
                              {kStemLeft, kOptionTops[i], 7500, i == 3 ? 640 : 700}, AnswerName(i));
        area->installEventFilter(this);
        area->setCursor(Qt::PointingHandCursor);
        picOp_[static_cast<std::size_t>(i)] = area;
        // The button is renamed whenever its option's text changes, so a screen reader doesn't
        // hear the previous question's option.
        connect(area, &TextSurfaceWidget::spokenTextChanged, this, [this, i] { nameAnswer(i + 1); });
    }

    picTick_ = add(new TickMark(this), "picTick", {60, kOptionTops[0], 300, 300});
    picTick_->setPictureFile(app().programFile(QStringLiteral("Tick.bmp")));
    picTick_->hide();

    // The review explains a question under the "not answered" flag; the
    // panel opens over the top of the stem area.
    why_ = std::make_unique<WhyPanel>(*this, QRect(120, 2400, 900, 480),
                                      TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true),
                                      QRect(kStemLeft, kStemTop, 7500, 3580),
                                      WhyPanel::Fit::TextFromTop);
    why_->button()->setActsOnClickAlways(true);

    // Not started here: load() starts it once the first question is drawn, and Mark() and
    // setMarkedExam() stop it.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &frmexam::tick);
}

// Makes the results panel. Its controls lie over the group box as siblings, so hiding the box
// doesn't hide them; results_ lists them so that they can be shown, raised and hidden together.
void frmexam::buildResults() {
    fraresults_ = add(new QGroupBox(QStringLiteral("Test Results"), this), "fraresults",
                      {kPanel.x(), kPanel.y(), kResultsPanel.width(), kResultsPanel.height()},
                      TrainerFont(QStringLiteral("Arial"), 15.75, true));
    fraresults_->setAutoFillBackground(true);
    auto label = [this](const char* name, const QString& text, const QRect& place,
                        const QFont& font) {
        auto* l = add(new QLabel(text, this), name, place, font);
        results_.push_back(l);
        return l;
    };
    const QFont heading = TrainerFont(QStringLiteral("Arial"), 12, true);
    const QFont row = TrainerFont(QStringLiteral("Arial"), 8.25);
    // Each column's heading centred over its figures; the section names end
    // where the questions column begins.
    struct Column {
        const char* heading;
        const char* text;
        const char* rows;
        int left;
        int width;
        Qt::Alignment align;
    };
    const Column columns[] = {
        {"lblhsection", "SECTION", "lblsectionname", 120, kNameWidth, Qt::AlignRight},
        {"lblhquestions", "QUESTIONS", "lblnumqns", 3480, 1420, Qt::AlignHCenter},
        {"lblhcorrect", "CORRECT", "lblcorrect", kCorrectLeft, kCorrectWidth, Qt::AlignHCenter},
        {"lblhpercent", "%", "lblpercent", 6360, 720, Qt::AlignHCenter},
    };
    // The order must match columns[], because the loop pairs them by index: column 1, QUESTIONS,
    // fills lblnumqns_.
    std::array<std::array<QLabel*, 8>*, 4> rows = {&lblsectionname_, &lblnumqns_, &lblcorrect_,
                                                   &lblpercent_};
    for (std::size_t c = 0; c < 4; ++c) {
        const Column& col = columns[c];
        QLabel* h = label(col.heading, QString::fromLatin1(col.text),
                          InPanel(col.left, 480, col.width, 300), heading);
        SetColours(h, std::nullopt, colours::Blue);
        h->setAlignment(col.align | Qt::AlignVCenter);
        for (int i = 0; i < 8; ++i) {
            // Gives each label its own object name, such as "lblnumqns3" for the fourth row.
            const QByteArray name = QByteArray(col.rows) + QByteArray::number(i);
            QLabel* l = label(name.constData(), {},
                              InPanel(col.left, kRowTop + kRowStep * i, col.width, 240), row);
            l->setAlignment(col.align | Qt::AlignVCenter);
            (*rows[c])[static_cast<std::size_t>(i)] = l;
        }
    }
    // The rule is a label 15 high, filled black. It is centred under the CORRECT figures: 5040 +
    // 300 + 600 / 2 = 5640, which is also 5040 + 1200 / 2.
    QLabel* rule =
        label("lnrule", {}, InPanel(kCorrectLeft + 300, 2800, kCorrectWidth - 600, 15), row);
    SetColours(rule, colours::Black);
    lbltotal_ = label("lbltotal", {}, InPanel(kCorrectLeft, 2880, kCorrectWidth, 240), row);
    lbltotal_->setAlignment(Qt::AlignCenter);
    QLabel* total =
        label("lbltotalheading", QStringLiteral("TOTAL"), InPanel(360, 3000, 1200, 300), heading);
    SetColours(total, std::nullopt, colours::Blue);
    lbltotalpercent_ = label("lbltotalpercent", {}, InPanel(1680, 3000, 1200, 300), heading);
    QLabel* note = label("lblnote",
                         QStringLiteral("The actual pass rate varies between 45 and 65 percent. "
                                        "We recommend setting a personal target of 75%."),
                         InPanel(360, 3480, 5280, 720), row);
    note->setWordWrap(true);
    cmdok_ = addCommand("cmdok", QString(),
                        InPanel(5880, 3540, kToolButton.width(), kToolButton.height()),
                        TrainerFont(QStringLiteral("MS Sans Serif"), 8.25));
    cmdok_->setIcon(ExamIcon(ExamPicture::Ok));
    cmdok_->setAccessibleName(QStringLiteral("Confirm and close"));
    cmdok_->setActsOnClickAlways(true);
    // This is the class's own close(), which unloads the screen, and not QWidget::close().
    connect(cmdok_, &ResponseButton::responded, this, [this] { close(); });
    // label() adds what it makes to results_, but the two buttons come from addCommand() and must
    // be added by hand, or they would not appear with the panel.
    results_.push_back(cmdok_);
    lbltarget_ = label("lbltarget", {}, InPanel(360, 4380, 4800, 360), heading);
    SetColours(lbltarget_, std::nullopt, colours::Blue);
    cmdreview_ = addCommand("cmdreview", QStringLiteral("Review answers"),
                            InPanel(5280, 4320, 1695, 480),
                            TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    cmdreview_->setActsOnClickAlways(true);
    connect(cmdreview_, &ResponseButton::responded, this, BusyHandler([this] { startReview(); }));
    results_.push_back(cmdreview_);
    fraresults_->hide();
    for (QWidget* w : results_) w->hide();
}

void frmexam::applyTips() {
    SetTips(app().state().ShowDetails != 0,
            {{cmdback_, QStringLiteral("Previous Question")},
             {cmdforward_, QStringLiteral("Next Question")},
             {cmdstop_, QStringLiteral("Stop the exam and mark answers")},
             {optanswer_[0], QStringLiteral("Not sure - leave for later review")},
             {cmdok_, QStringLiteral("Confirm and close")}});
}

// --- Loading: the examination is drawn afresh each time the screen opens.

void frmexam::load() {
    // The tips follow the ShowDetails setting as it stands when the screen opens.
    applyTips();
    // The draw may fall short of the number wanted. The user is told before the first question
    // appears, and the rest of the class goes by exam_.Count(), not by a fixed number.
    ExamBuild build = BuildExam(app().state().TotItmSylSec, app().random());
    const QString shortfall = ShortfallMessage(build.shortfalls);
    if (!shortfall.isEmpty())
        app().messages().ok(QStringLiteral("Mock RAE Exam"), shortfall,
                            MessageBoxes::Icon::Information);
    exam_ = std::move(build.exam);
    lstqns_->clear();
    const QIcon noAnswer = ExamListImage(QStringLiteral("noanswer"));
    // Question i has list index i - 1. The entries start as "Q1", "Q2" and so on, because a
    // question's text isn't fixed until it is first shown; setListText() then adds it.
    for (int i = 1; i <= exam_.Count(); ++i) {
        const QString key = QStringLiteral("Q%1").arg(i);
        lstqns_->addItem(noAnswer, key, key);
    }
    // The label with the question's section, number and right letter appears only if the program
    // folder holds at least one *.frm file.
    lblid_->setVisible(
        !QDir(app().programFolder()).entryList({QStringLiteral("*.frm")}, QDir::Files).isEmpty());
    position_ = 1;
    if (exam_.Count() > 0) ShowExamQuestion();
    // The clock is set after the shortfall message and the first drawing, so neither takes time
    // from the examination.
    clock_ = ExamClock{};
    startedAt_ = app().historyNow();
    showClock();
    Timer1_->start();
    // Letters and Enter reach the screen before whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// --- Drawing a question

ExamQn& frmexam::current() {
    // There is no null check: callers must first make sure that position_ lies within 1 to
    // exam_.Count().
    return *exam_.Item(position_);
}

// Gathers the surfaces DrawQuestion() may write on, with options counted from 1 over picOp_, which
// counts from 0. The foot goes to noFoot_, which isn't on the screen.
QuestionAreas frmexam::areas() {
    QuestionAreas a{
        picStemAlone_->surface(), picStemLFig_->surface(), picStemPFig_->surface(), {}, noFoot_};
    for (int i = 1; i <= 4; ++i) a.options(i) = &picOp_[static_cast<std::size_t>(i - 1)]->surface();
    return a;
}

// Loads the figure into picFig_ and returns its design size. Id 0 and a figure that can't be
// loaded both give nullopt and an empty picture, so callers lay the question out as one without a
// figure. The picture left in picFig_ is that of the latest call, whichever question it was for.
std::optional<PictureSize> frmexam::loadFigure(int figureId) {
    if (figureId == 0 || !picFig_->setFigure(figureId)) {
        picFig_->clearPicture();
        return std::nullopt;
    }
    const QSize size = picFig_->designSize();
    return PictureSize{size.width(), size.height()};
}

// Redraws the whole screen for position_, so it must be called after each change of position. It
// also does the first-time fixing of a question and, in the review, adds the marks.
void frmexam::ShowExamQuestion() {
    why_->withdraw();
    if (exam_.Item(position_) == nullptr) return;
    TrainerState& s = app().state();
    cmdback_->setEnabled(position_ > 1);
    cmdforward_->setEnabled(position_ < exam_.Count());
    lblqn_->setText(QStringLiteral("Q%1").arg(position_));
    ExamQn& qn = current();
    // Question 12 of section 3 reads "S3Q12"; its right letter is added further down, once the
    // option order is known.
    lblid_->setText(QStringLiteral("S%1Q%2").arg(qn.qsection).arg(qn.qnumber));
    lstqns_->setCurrentIndex(position_ - 1);
    // setChecked() fires nothing if that button is already checked, as when two questions running
    // have the same answer, and once marked answerChosen() returns at once. The colours are
    // therefore also painted directly. position_ must already be the new one, because the signal
    // stores the answer under it.
    if (qn.answergiven >= 0 && qn.answergiven <= 4) {
        optanswer_[static_cast<std::size_t>(qn.answergiven)]->setChecked(true);
        paintAnswerButtons(qn.answergiven);
    }

    for (QWidget* w : {static_cast<QWidget*>(picFig_), static_cast<QWidget*>(picStemAlone_),
                       static_cast<QWidget*>(picStemLFig_), static_cast<QWidget*>(picStemPFig_)})
        w->hide();
    // The figure's shadow frame is drawn on the form's own surface, not on a control, so hiding
    // the picture doesn't remove it.
    surface().clear();

    // fixQuestion() leaves the question unfixed if the bank has no record for it, and the drawing
    // then ends here.
    if (!qn.shown()) fixQuestion(qn);
    if (!qn.shown()) return;
    const std::optional<PictureSize> figure = loadFigure(qn.picnum);

    QuestionAreas a = areas();
    // The placement decides which one of the three stem areas is shown. drawn_ is kept because
    // DrawPlainOptions() continues from it.
    drawn_ = DrawQuestion(a, qn.question, qn.qtype, figure, QuestionGeometry::MockExam());
    s.FinalLineMark = drawn_.finalLineMark();
    const StemPlacement& p = drawn_.placement;
    picStemAlone_->setVisible(p.area == StemArea::Alone);
    picStemLFig_->setVisible(p.area == StemArea::UnderFigure);
    picStemPFig_->setVisible(p.area == StemArea::BesideFigure);
    // The left edge comes from the placement rather than from the 4680 set in build(); only the
    // top and the size are fixed.
    if (p.area == StemArea::BesideFigure)
        setDesignRect(picStemPFig_,
                      {p.stemLeft, kStemTop, kPortraitStem.width(), kPortraitStem.height()});
    if (p.area != StemArea::Alone && figure) {
        // The figure takes the stem area's top left corner, its foot where it falls.
        setDesignRect(picFig_, {kStemLeft, kStemTop, figure->width, figure->height});
        picFig_->show();
        DrawShadowFrame(surface(), s, kStemLeft, kStemTop, figure->width, figure->height, 4);
    }

    Options shown;
    shown(1) = qn.answera;
    shown(2) = qn.answerb;
    shown(3) = qn.answerc;
    shown(4) = qn.answerd;
    DrawPlainOptions(a, drawn_, shown);
    for (TextSurfaceWidget* area : picOp_) area->show();

    // Only now is the stem certain to be fixed, so the list entry gets its text here.
    setListText(position_, qn);
    // Right answer 3 gives 'A' + 3 - 1 = 'C', turning "S3Q12" into "S3Q12C".
    if (qn.correctanswer >= 1 && qn.correctanswer <= 4)
        lblid_->setText(lblid_->text() + QChar(u'A' + qn.correctanswer - 1));
    if (reviewing_) showReviewMarks(qn);
}

// The first showing fixes the question: names, layout and option order.
void frmexam::fixQuestion(ExamQn& qn) {
    // Without a record, qn stays unfixed, which callers can tell from shown().
    const QuestionRecord* record = app().bank().question(qn.itemN());
    if (record == nullptr) return;
    TrainerState& s = app().state();
    // A copy, because the names are put into the text and the bank's own record must stay as it
    // is. The layout code is worked out before that, on the text still without the names. The
    // steps are handed the same random source, so their order also matters for what a given random
    // sequence yields.
    QuestionRecord q = *record;
    const std::optional<PictureSize> figure = loadFigure(q.FigureId);
    const int16 code = ComputeLayoutCode(q, figure, app().random());
    SubstNames(q, s, app().random(), CursorStart::MockExamination);
    s.RightOption = q.RightOption;
    FixExamQuestion(qn, q.Stem, q.Options, q.RightOption, code, q.FigureId, app().random());
}

// In the review an entry reads like "Q7 [wrong] The stem". The unanswered case is tested first, as
// 0 would otherwise count as wrong. position must be that of qn.
void frmexam::setListText(int position, const ExamQn& qn) {
    QString mark;
    if (reviewing_)
        mark = qn.answergiven == 0                      ? QStringLiteral("[not answered] ")
               : qn.answergiven == qn.correctanswer ? QStringLiteral("[right] ")
                                                        : QStringLiteral("[wrong] ");
    // The mark and the stem go in through one arg() call, so a "%" and digit within a stem is not
    // taken for a place to fill.
    lstqns_->setItemText(
        position - 1, QStringLiteral("Q%1 %2%3").arg(position).arg(mark, ListLine(qn.question)));
}

// With B given and C right, B turns red and is spoken as "your answer, wrong", while C gets the
// tick and "the right answer" but no colour. With C given and right, C takes the chosen colour and
// the tick. With nothing given no letter is coloured and the flag shows.
void frmexam::showReviewMarks(const ExamQn& qn) {
    for (int i = 1; i <= 4; ++i) {
        const auto n = static_cast<std::size_t>(i);
        verdict_[n] = i == qn.answergiven ? (i == qn.correctanswer ? QStringLiteral("your answer, right")
                                                                  : QStringLiteral("your answer, wrong"))
                      : i == qn.correctanswer ? QStringLiteral("the right answer")
                                              : QString();
        // Drawing the options may already have renamed the button with the previous question's
        // verdict, so it is named again with the new one.
        nameAnswer(i);
        // Read, not answered: the letters stay plain to read, but take no
        // click and no focus.
        QRadioButton* b = optanswer_[static_cast<std::size_t>(i)];
        b->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        b->setFocusPolicy(Qt::NoFocus);
        const bool given = i == qn.answergiven;
        SetColours(b, !given                        ? colours::ScreenGrey
                      : i == qn.correctanswer ? colours::ChosenAnswer
                                              : colours::Red);
    }
    // The range test also guards the index into kOptionTops. For C the tick goes to 6240 + 100 =
    // 6340.
    const bool right = qn.correctanswer >= 1 && qn.correctanswer <= 4;
    if (right) {
        const int top = kOptionTops[qn.correctanswer - 1];
        setDesignRect(picTick_, {60, top + 100, 280, 280});
    }
    picTick_->setVisible(right);
    lblflag_->setVisible(qn.answergiven == 0);
    // The explanation is asked for with the question as it was shown, its options in this
    // examination's order.
    ListEntry shown;
    shown.ItemN = static_cast<int16>(qn.itemN());
    shown.Stem = qn.question;
    shown.Options(1) = qn.answera;
    shown.Options(2) = qn.answerb;
    shown.Options(3) = qn.answerc;
    shown.Options(4) = qn.answerd;
    why_->offer(ExplanationFor(app(), shown), colours::ScreenGrey);
}

// Takes answer numbers 1 to 4 and builds, for instance, "Answer B: text, your answer, wrong".
// Outside the review the verdict is empty and the name ends with the text.
void frmexam::nameAnswer(int i) {
    const auto n = static_cast<std::size_t>(i);
    QString name = QStringLiteral("Answer %1: %2")
                       .arg(QChar(u'A' + i - 1))
                       .arg(picOp_[n - 1]->spokenText().simplified());
    if (!verdict_[n].isEmpty()) name += QStringLiteral(", ") + verdict_[n];
    optanswer_[n]->setAccessibleName(name);
}

// With chosen 0 no index matches, so all four letters go back to grey.
void frmexam::paintAnswerButtons(int chosen) {
    for (int i = 1; i <= 4; ++i)
        SetColours(optanswer_[static_cast<std::size_t>(i)],
                   i == chosen ? colours::ChosenAnswer : colours::ScreenGrey);
}

// --- Answering

void frmexam::answerChosen(int i) {
    // Showing a question in the review also checks buttons, and that must not alter a marked
    // answer. The count is tested because current() needs a question to refer to.
    if (marked_ || exam_.Count() == 0) return;
    ExamQn& qn = current();
    qn.answergiven = i;
    paintAnswerButtons(i);
    setListText(position_, qn);
    // Only the questions still unanswered keep their image. An answered one
    // gets a clear picture of the same size, so that its text stays in line
    // with the others.
    if (i > 0) {
        // A new QPixmap has undefined contents, so it must be filled before use.
        QPixmap clear(64, 64);
        clear.fill(Qt::transparent);
        lstqns_->setItemIcon(position_ - 1, QIcon(clear));
    }
}

// Returns true if the key was used. While answering, the arrows are left to the focused control
// and only A to D and Enter count. On the results panel no key is taken, so the panel's buttons
// get them.
bool frmexam::keyPressed(int key) {
    if (reviewing_) {
        switch (key) {
            case Qt::Key_Right:
            case Qt::Key_PageDown:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Busy([this] { forward(); });
                return true;
            case Qt::Key_Left:
            case Qt::Key_PageUp:
                Busy([this] { back(); });
                return true;
            case Qt::Key_Escape:
                closeReview();
                return true;
            case Qt::Key_W:  // before the question list's own search by letter
                return why_->toggle();
            default:
                return false;
        }
    }
    if (marked_) return false;
    switch (key) {
        case Qt::Key_A:
        case Qt::Key_B:
        case Qt::Key_C:
        case Qt::Key_D:
            // Key C gives index 3, and the check then reaches answerChosen() through toggled.
            // Pressing the letter already chosen changes nothing.
            optanswer_[static_cast<std::size_t>(key - Qt::Key_A + 1)]->setChecked(true);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Busy([this] { forward(); });
            return true;
        default:
            return false;
    }
}

// Sees events before the watched control does. Returning true keeps the event from it, so a letter
// that answers isn't also used by the question list to search.
bool frmexam::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // An open drop-down list keeps its own keys.
        if (lstqns_->view()->isVisible() && watched != this) return false;
        return keyPressed(key->key());
    }
    // A click on an option's text counts as one on its letter, until the examination is marked.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i)
            if (watched == picOp_[static_cast<std::size_t>(i)] && !marked_) {
                optanswer_[static_cast<std::size_t>(i + 1)]->setChecked(true);
                return true;
            }
    }
    return TrainerScreen::eventFilter(watched, event);
}

// Takes keys that arrive at the form itself, which the filter on its children doesn't cover, and
// those the children pass up.
void frmexam::keyPressEvent(QKeyEvent* event) {
    if (!keyPressed(event->key())) TrainerScreen::keyPressEvent(event);
}

void frmexam::resizeEvent(QResizeEvent* event) {
    TrainerScreen::resizeEvent(event);
    for (ResponseButton* b : {cmdback_, cmdforward_, cmdstop_, cmdok_, cmdclosereview_}) {
        // Icons take four fifths of the button's shorter side: a button of 50 by 28 pixels gets 28
        // * 4 / 5 = 22.
        const int side = std::min(b->width(), b->height()) * 4 / 5;
        b->setIconSize({side, side});
    }
    const int side = std::max(12, lstqns_->height() - 8);
    lstqns_->setIconSize({side, side});
    // The dropped-down list keeps to the width of the box, its long stems cut
    // short, rather than spreading over the tool bar.
    if (QWidget* popup = lstqns_->view()->window(); popup != window())
        popup->setMaximumWidth(lstqns_->width());
}

// --- Moving about

void frmexam::back() {
    // Nothing moves while the results panel is up, or the question would be drawn behind it.
    if (marked_ && !reviewing_) return;
    if (position_ > 1) --position_;
    ShowExamQuestion();
}

void frmexam::forward() {
    if (marked_ && !reviewing_) return;
    // On the last question Next or Enter just redraws it; neither ends the examination.
    if (position_ < exam_.Count()) ++position_;
    ShowExamQuestion();
}

void frmexam::listChosen(int index) {
    // The list index counts from 0 and the position from 1, so index 6 opens Q7.
    if ((marked_ && !reviewing_) || index < 0 || index >= exam_.Count()) return;
    position_ = index + 1;
    ShowExamQuestion();
}

// --- The clock and the marking

// A screen reader hears the time to the minute, not every second's change.
void frmexam::showClock() {
    lbltime_->setText(clock_.text());
    if (const QString spoken = clock_.spokenText(); spoken != lbltime_->accessibleName())
        lbltime_->setAccessibleName(spoken);
}

void frmexam::tick() {
    // A timeout that arrives after marking must not move the clock on or mark again.
    if (marked_) return;
    const bool timeUp = clock_.tick();
    showClock();
    if (timeUp) Mark();
}

// Asks only if a question is unanswered; otherwise it marks at once. An answer of No opens the
// first unanswered question, and the examination goes on.
void frmexam::stop(bool byWindow) {
    if (marked_) return;
    if (const std::optional<int> first = FirstUnanswered(exam_)) {
        QString question = QStringLiteral("Are you sure you want to Stop");
        // Closing the window was no press of Stop: the count says what the
        // marking would cost.
        if (byWindow) {
            const int left = UnansweredCount(exam_);
            question +=
                QStringLiteral("\r\n\r\n") +
                (left == 1 ? QStringLiteral("1 question is not answered yet.")
                           : QStringLiteral("%1 questions are not answered yet.").arg(left));
        }
        const bool yes = app().messages().yesNo(
            QStringLiteral("You have not answered all Questions"), question, true);
        // The clock runs on while the question is open and may have marked
        // the examination meanwhile; the panel then stays as it is.
        if (marked_) return;
        if (!yes) {
            position_ = *first;
            ShowExamQuestion();
            return;
        }
    }
    Mark();
}

// Must run once per examination, as each run records it; tick() and stop() test marked_ first.
// Setting marked_ at the start turns off answering while the rest is done.
void frmexam::Mark() {
    marked_ = true;
    Timer1_->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Frame1_, cmdback_, cmdforward_, cmdstop_, Label1_, lstqns_, lbltime_, picStemAlone_,
             picStemLFig_, picStemPFig_, picFig_, lblqn_, lblid_})
        w->hide();
    for (TextSurfaceWidget* area : picOp_) area->hide();
    for (QRadioButton* b : optanswer_) b->hide();
    surface().clear();

    // The questions never opened are fixed now, so that the kept
    // examination and its review show every question; their marks stand.
    for (int i = 1; i <= exam_.Count(); ++i)
        if (!exam_.Item(i)->shown()) fixQuestion(*exam_.Item(i));
    // Taken after the loop above, so that the record includes the questions fixed there.
    ExamRecord record = ExamRecordOf(exam_, startedAt_, app().historyNow());
    record.id = app().recordExam(record).value_or(0);
    record_ = std::move(record);
    showResults();
}

// Works the marks out afresh from exam_, so it serves both Mark() and the return from the review.
// Sections count from 1 and the label rows from 0.
void frmexam::showResults() {
    const ExamMarks marks = MarkExam(exam_);
    const TrainerState& s = app().state();
    for (int i = 1; i <= 8; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const ExamSectionMark& m = marks.sections(i);
        lblsectionname_[at]->setText(s.SylSecName(i));
        lblnumqns_[at]->setText(QString::number(m.asked));
        lblcorrect_[at]->setText(QString::number(m.correct));
        lblpercent_[at]->setText(ExamPercentText(m.correct, m.asked));
    }
    lbltotal_->setText(QString::number(marks.correct));
    lbltotalpercent_->setText(ExamTotalPercentText(marks));
    lbltarget_->setText(ExamTargetText(marks.correct, marks.asked));
    fraresults_->show();
    // The group box has a filled background and is a sibling of these controls, so they are raised
    // to lie above it.
    for (QWidget* w : results_) {
        w->show();
        w->raise();
    }
    cmdok_->setFocus();
}

// Closing the window stops the examination as Stop does, asking first while
// questions are unanswered; once marked it is the panel's OK.
bool frmexam::closeByWindow() {
    if (marked_)
        close();
    else
        stop(true);
    // The result is true even if the user answers No and the examination continues.
    return true;
}

void frmexam::startReview() {
    if (!marked_ || exam_.Count() == 0) return;
    // Must be set before the list is rewritten below, since setListText() adds the marks only in
    // the review.
    reviewing_ = true;
    fraresults_->hide();
    for (QWidget* w : results_) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1_, cmdback_, cmdforward_,
                                                      cmdclosereview_, Label1_, lstqns_, lbltime_,
                                                      lblqn_})
        w->show();
    cmdstop_->hide();
    // Starts at 1 so that the "?" button stays hidden.
    for (std::size_t i = 1; i < optanswer_.size(); ++i) optanswer_[i]->show();
    const ExamMarks marks = MarkExam(exam_);
    // The clock's label now holds the score, such as "52 of 80 right". The timer has stopped, so
    // showClock() doesn't overwrite it.
    lbltime_->setText(QStringLiteral("%1 of %2 right").arg(marks.correct).arg(marks.asked));
    for (int i = 1; i <= exam_.Count(); ++i) {
        setListText(i, *exam_.Item(i));
        lstqns_->setItemIcon(i - 1, QIcon());
    }
    position_ = 1;
    ShowExamQuestion();
    cmdforward_->setFocus();
}

// Returns to the results panel with marked_ still true, so the review can be opened again. The
// verdicts are cleared so that they aren't spoken with later option names.
void frmexam::closeReview() {
    reviewing_ = false;
    verdict_.fill(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{
             Frame1_, cmdback_, cmdforward_, cmdclosereview_, Label1_, lstqns_, lbltime_,
             picStemAlone_, picStemLFig_, picStemPFig_, picFig_, lblqn_, lblid_, lblflag_,
             picTick_})
        w->hide();
    why_->withdraw();
    for (TextSurfaceWidget* area : picOp_) area->hide();
    for (QRadioButton* b : optanswer_) b->hide();
    surface().clear();
    showResults();
}

// Takes the place of load() for an examination already marked: nothing is drawn or timed. marked_
// must be set before startReview(), which otherwise returns at once, and the list needs its
// entries first because setListText() only changes existing ones.
void frmexam::setMarkedExam(Exam exam, ExamRecord record) {
    Timer1_->stop();
    exam_ = std::move(exam);
    record_ = std::move(record);
    marked_ = true;
    lstqns_->clear();
    for (int i = 1; i <= exam_.Count(); ++i) lstqns_->addItem(QStringLiteral("Q%1").arg(i));
    // Letters and arrows reach the screen before whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    for (QRadioButton* b : optanswer_) b->show();
    optanswer_[0]->hide();
    startReview();
}

void frmexam::close() {
    fraresults_->hide();
    app().screens().unload(QString::fromLatin1(screen::Exam));
}

}  // namespace pelbry
