/*
 * Presents the kept training history as three charts, a table of weak topics and a list of mock
 * exams, with ways on to study, exam review and CSV export. build makes the controls once; load
 * asks BuildProgressModel for model_, and the fill methods then turn that model into chart series,
 * rows and list entries, so they must run after it. Row and list entries carry the group key or
 * exam id that the buttons later read back. Chart fonts are set after the fills and again on each
 * resize, because the fills create new axes.
 */
#include "screens/frmProgress.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextStream>
#include <QValueAxis>

#include "choice/MockExam.h"
#include "data/QuestionBank.h"
#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"
#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "screens/frmExamReview.h"
#include "screens/frmStudy.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{9600, 7200};
// Two columns 4620 wide with 120 at the edges and between them: 120 + 4620 + 120 = 4860, and 4860
// + 4620 ends at 9480 of 9600. The upper row ends at 3900 and the lower at 6620, above the buttons
// at 6700.
constexpr QRect kTrend{120, 960, 4620, 2940};
constexpr QRect kExams{4860, 960, 4620, 2940};
constexpr QRect kSections{120, 3960, 4620, 2660};
constexpr int kButtonTop = 6700, kButtonHeight = 420;

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kTitle = QStringLiteral("My progress");

// Chart text in points at design size, scaled with the screen.
constexpr double kChartTitlePoints = 10, kChartLabelPoints = 8;

// A line per section in colours told apart at a glance, in the trainer's palette.
const Colour kSectionColours[] = {0x800000, 0x008000, 0x0000C0, 0x808000,
                                  0x800080, 0x008080, 0x404040, 0x0080FF};

// History times are seconds since the epoch, while Qt's date axis counts in milliseconds; one day,
// 86400, becomes 86400000. Axis ranges and plotted points must both go through this or they will
// not meet.
qint64 Ms(HistoryTime t) {
    return t * 1000;
}

// The view takes ownership of the chart, and the parent owns the view.
QChartView* NewChartView(QWidget* parent, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setBackgroundRoundness(0);
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    // Keeps the charts out of the tab order, which build sets for the table, list and buttons.
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

QValueAxis* PercentAxis() {
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    // Six ticks over 0 to 100 put a label at every 20.
    y->setTickCount(6);
    // The format is in printf style, so the doubled sign prints one: 40 is shown as "40 %".
    y->setLabelFormat(QStringLiteral("%d %%"));
    return y;
}

QDateTimeAxis* DateAxis(HistoryTime from, HistoryTime to) {
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("d MMM yy"));
    // Five ticks cut the range into four equal spans; the 175 days of the trend chart give one
    // about every 44 days.
    x->setTickCount(5);
    x->setRange(QDateTime::fromMSecsSinceEpoch(Ms(from), Qt::UTC),
                QDateTime::fromMSecsSinceEpoch(Ms(to), Qt::UTC));
    return x;
}

// A group as a line of the weakest topics: its syllabus reference and the
// first line of its study text.
QString TopicTitle(const QuestionBank& bank, int groupKey) {
    const GroupRecord* g = bank.group(groupKey);
    // A key the bank does not know still gets a readable title, so the row is not lost.
    if (g == nullptr) return QStringLiteral("Topic %1").arg(groupKey);
    QString first;
    // Takes the first line that is neither blank nor starts with @@, and turns its bars into
    // spaces. With classification "3.1" and the lines "@@x", "" and "Tyres|brakes" the title is
    // "3.1 Tyres brakes". If no line qualifies, the final trim leaves the classification alone.
    for (const QString& line : g->StudyText.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QStringLiteral("@@"))) continue;
        first = line.trimmed();
        first.replace(QLatin1Char('|'), QLatin1Char(' '));
        break;
    }
    return (g->Classification + QLatin1Char(' ') + first).trimmed();
}

}  // namespace

frmProgress::frmProgress(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ScreenGrey);
    build();
}

void frmProgress::build() {
    const TrainerState& s = app().state();
    AddHeadingFurniture(*this, s, app().programFolder(),
                        {{0, 90, 9600, 45}, {0, 830, 9600, 45}, {8760, 160, 390, 650}})
        .picture->setStretch(true);
    lblTitle_ = add(new QLabel(QStringLiteral("    ") + kTitle, this), "lblTitle",
                    {480, 240, 2800, 430},
                    TrainerFont(QStringLiteral("Times New Roman"), 15.75, true), kTitle);
    lblSummary_ = add(new QLabel(this), "lblSummary", {3400, 220, 5200, 560},
                      TrainerFont(kSans, 9.75, true));
    lblSummary_->setWordWrap(true);

    chtTrend_ = add(NewChartView(this, QStringLiteral("Right first time per week")), "chtTrend",
                    kTrend);
    chtExams_ = add(NewChartView(this, QStringLiteral("Mock exams")), "chtExams", kExams);
    chtSections_ =
        add(NewChartView(this, QStringLiteral("Last mock exam by section")), "chtSections",
            kSections);

    // The period is only wording here. load sets no span in its request, so a change to the span
    // must be matched in this text.
    const QString weakCaption = QStringLiteral("Weakest topics of the last 90 days");
    lblWeak_ = add(new QLabel(weakCaption, this), "lblWeak", {4860, 3960, 4620, 300},
                   TrainerFont(kSans, 9.75, true), weakCaption);
    tblweak_ = add(new QTableWidget(0, 3, this), "tblweak", {4860, 4260, 4620, 2360},
                   TrainerFont(kSans, 8.25), weakCaption);
    tblweak_->setHorizontalHeaderLabels(
        {QStringLiteral("Topic"), QStringLiteral("Right first time"), QStringLiteral("Answers")});
    // The topic column takes the width left over by the two number columns, which fit their
    // contents.
    tblweak_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblweak_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tblweak_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    tblweak_->verticalHeader()->hide();
    tblweak_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblweak_->setSelectionMode(QAbstractItemView::SingleSelection);
    tblweak_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells.
    tblweak_->setTabKeyNavigation(false);
    // Activating a row, by mouse or keyboard, does the same as the Study button.
    connect(tblweak_, &QTableWidget::activated, this, BusyHandler([this] { openStudy(); }));

    const QFont buttonFont = TrainerFont(kSans, 8.25, true);
    const QString examsCaption = QStringLiteral("Kept mock exams");
    lstexams_ = add(new QComboBox(this), "lstexams", {120, kButtonTop + 20, 3600, 380},
                    TrainerFont(kSans, 8.25), examsCaption);
    auto button = [&](const char* name, const QString& caption, int left, int width) {
        ResponseButton* b = addCommand(name, caption, {left, kButtonTop, width, kButtonHeight},
                                       buttonFont);
        b->setActsOnClickAlways(true);
        return b;
    };
    cmdReview_ = button("cmdReview", QStringLiteral("Review exam"), 3840, 1380);
    cmdStudy_ = button("cmdStudy", QStringLiteral("Study topic"), 5340, 1380);
    cmdExport_ = button("cmdExport", QStringLiteral("Export CSV"), 6840, 1380);
    cmdBack_ = button("cmdBack", QStringLiteral("Back"), 8340, 1140);
    connect(cmdReview_, &ResponseButton::responded, this, BusyHandler([this] { reviewExam(); }));
    connect(cmdStudy_, &ResponseButton::responded, this, BusyHandler([this] { openStudy(); }));
    connect(cmdExport_, &ResponseButton::responded, this, [this] { chooseExportFile(); });
    connect(cmdBack_, &ResponseButton::responded, this,
            [this] { app().screens().unload(QString::fromLatin1(screen::Progress)); });
    // Each call links just one pair, so every control but the last has to open the call after the
    // one it ends; a new control must be put into the chain at both places.
    setTabOrder(tblweak_, lstexams_);
    setTabOrder(lstexams_, cmdReview_);
    setTabOrder(cmdReview_, cmdStudy_);
    setTabOrder(cmdStudy_, cmdExport_);
    setTabOrder(cmdExport_, cmdBack_);
}

// Gathers the sections, builds the model and refills every part of the screen from it. The fills
// clear what they find, so load can run more than once on the same controls.
void frmProgress::load() {
    const TrainerState& s = app().state();
    SetColours(lblTitle_, std::nullopt, HeadingColour(s));
    ProgressRequest request;
    request.now = app().historyNow();
    for (int i = 1; i <= 8; ++i)
        if (s.SylSecChosen(i) != 0) request.sections.push_back(i);
    // Nothing ticked: every section the syllabus names.
    if (request.sections.empty())
        for (int i = 1; i <= 8; ++i)
            if (!s.SylSecName(i).isEmpty()) request.sections.push_back(i);
    // Everything from here on reads model_, so it has to be built first.
    model_ = BuildProgressModel(app().history(), request);

    QString summary = QStringLiteral("%1 answers and %2 mock exams kept")
                          .arg(model_.responses)
                          .arg(model_.exams.size());
    // Null means that there is no exam to report, and the summary then ends after the counts.
    if (const ExamRecord* last = model_.lastExam())
        summary += QStringLiteral("; last exam: ") + ExamTargetText(last->correct, last->asked);
    lblSummary_->setText(summary);
    fillTrendChart();
    fillExamChart();
    fillSectionChart();
    fillWeakest();
    fillExams();
    // Has to follow the fills: the axes they create start with Qt's default fonts.
    scaleChartFonts();
    tblweak_->setFocus();
}

void frmProgress::fillTrendChart() {
    QChart* chart = chtTrend_->chart();
    chart->removeAllSeries();
    // The old axes have to go along with the series, or another load would set new ones beside
    // them.
    for (QAbstractAxis* a : chart->axes()) chart->removeAxis(a);
    const HistoryTime now = app().historyNow();
    // 25 weeks before the start of this week, so with the current week there are 26 week starts on
    // the axis. The product is 15120000 seconds and fits an int.
    const HistoryTime from = WeekStart(now) - 25 * 7 * 24 * 3600;
    auto* x = DateAxis(from, WeekStart(now));
    auto* y = PercentAxis();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (const SectionTrend& trend : model_.trends) {
        auto* line = new QLineSeries;
        line->setName(QStringLiteral("Section %1").arg(trend.section));
        // Section 1 takes the first colour and section 8 the last; the remainder keeps higher
        // numbers inside the table. Sections must start at 1, since 0 would give a negative index.
        line->setColor(ToQColor(kSectionColours[(trend.section - 1) % 8]));
        // A line through one point draws nothing, so the points are shown for sections with a
        // single week of answers.
        line->setPointsVisible(true);
        for (const WeekPoint& p : trend.weeks)
            line->append(static_cast<qreal>(Ms(p.weekStart)), p.percent());
        chart->addSeries(line);
        // A series can be attached to an axis only when both are already in the chart, hence
        // addAxis and addSeries first.
        line->attachAxis(x);
        line->attachAxis(y);
    }
}

void frmProgress::fillExamChart() {
    QChart* chart = chtExams_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes()) chart->removeAxis(a);
    const HistoryTime now = app().historyNow();
    // The axis covers at least 30 days and reaches back further when the oldest exam is older: an
    // exam 50 days ago stretches it to 50 days, one 10 days ago leaves it at 30. This relies on
    // model_.exams running from oldest to newest.
    HistoryTime from = now - 30 * 24 * 3600;
    if (!model_.exams.empty()) from = std::min(from, model_.exams.front().endedAt);
    auto* x = DateAxis(from, now);
    auto* y = PercentAxis();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* totals = new QLineSeries;
    totals->setName(QStringLiteral("Total"));
    totals->setColor(ToQColor(colours::DarkBlue));
    totals->setPointsVisible(true);
    // An exam with no questions asked has no percentage and is left out, which also avoids a
    // division by zero. The 100.0 keeps the sum in floating point, so 43 of 50 gives 86 and not 0.
    for (const ExamRecord& e : model_.exams)
        if (e.asked > 0)
            totals->append(static_cast<qreal>(Ms(e.endedAt)), 100.0 * e.correct / e.asked);
    auto* target = new QLineSeries;
    target->setName(QStringLiteral("Target %1 %").arg(kExamTargetPercent));
    QPen pen(ToQColor(colours::Red));
    pen.setStyle(Qt::DashLine);
    pen.setWidth(2);
    target->setPen(pen);
    // Two points at the same height, at both ends of the axis, draw the target as a level line
    // across the chart.
    target->append(static_cast<qreal>(Ms(from)), kExamTargetPercent);
    target->append(static_cast<qreal>(Ms(now)), kExamTargetPercent);
    for (QLineSeries* series : {target, totals}) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

void frmProgress::fillSectionChart() {
    QChart* chart = chtSections_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes()) chart->removeAxis(a);
    auto* right = new QBarSet(QStringLiteral("Right"));
    auto* quota = new QBarSet(QStringLiteral("Quota"));
    right->setColor(ToQColor(colours::DarkBlue));
    // The subtraction works on each byte without a borrow, C0 - 30 = 90, and gives the darker grey
    // 0x909090.
    quota->setColor(ToQColor(0xC0C0C0 - 0x303030));
    const RangeArray<int, 1, 8> quotas = ExamQuota();
    const ExamRecord* last = model_.lastExam();
    QStringList categories;
    int top = 0;
    // The quotas count from 1 and the exam's sections from 0, so section 1 is read at index 0.
    // Without an exam the right answers are 0 and the quotas are still drawn.
    for (int i = 1; i <= 8; ++i) {
        categories << QString::number(i);
        *right << (last ? last->sections[static_cast<std::size_t>(i - 1)].correct : 0);
        *quota << quotas(i);
        // Only the quotas set the scale, so it is the same with and without an exam.
        top = std::max(top, quotas(i));
    }
    auto* bars = new QBarSeries;
    bars->append(right);
    bars->append(quota);
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QStringLiteral("Section"));
    auto* y = new QValueAxis;
    // Whole questions on the scale: 0 to the next five above the largest quota.
    y->setRange(0, (top + 4) / 5 * 5);
    // One tick every five questions, with one more for zero. A largest quota of 12 gives (12 + 4)
    // / 5 = 3, so a range of 0 to 15 and 4 ticks; a quota of exactly 10 stays at 10 with 3 ticks.
    y->setTickCount((top + 4) / 5 + 1);
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    chart->setTitle(last ? QStringLiteral("Last mock exam: %1 of %2 right by section")
                               .arg(last->correct)
                               .arg(last->asked)
                         : QStringLiteral("Last mock exam by section: none taken yet"));
}

void frmProgress::fillWeakest() {
    // Drops the old rows with their items; the table owns the items set below.
    tblweak_->setRowCount(0);
    for (const WeakTopic& t : model_.weakest) {
        const int row = tblweak_->rowCount();
        tblweak_->insertRow(row);
        auto* topic = new QTableWidgetItem(app().hasBank()
                                               ? TopicTitle(app().bank(), t.groupKey)
                                               : QStringLiteral("Topic %1").arg(t.groupKey));
        // The key travels with the topic cell, and openStudy reads it back from column 0 of the
        // current row. Moving the topic to another column means changing both.
        topic->setData(Qt::UserRole, t.groupKey);
        // Shows the whole title when the column is too narrow for it.
        topic->setToolTip(topic->text());
        tblweak_->setItem(row, 0, topic);
        tblweak_->setItem(row, 1,
                          new QTableWidgetItem(QStringLiteral("%1 %").arg(qRound(t.percent()))));
        tblweak_->setItem(row, 2, new QTableWidgetItem(QString::number(t.asked)));
        for (int c = 1; c <= 2; ++c)
            tblweak_->item(row, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A row is selected at once, so the Study button has a topic from the start; with an empty
    // table the button is disabled instead.
    if (tblweak_->rowCount() > 0) tblweak_->selectRow(0);
    cmdStudy_->setEnabled(tblweak_->rowCount() > 0);
}

void frmProgress::fillExams() {
    lstexams_->clear();
    // Newest first: the one most likely wanted.
    for (auto it = model_.exams.rbegin(); it != model_.exams.rend(); ++it) {
        // Exam times are kept in UTC and shown in the user's local time.
        const QDateTime ended = QDateTime::fromSecsSinceEpoch(it->endedAt, Qt::UTC).toLocalTime();
        lstexams_->addItem(QStringLiteral("%1   %2 of %3 right")
                               .arg(ended.toString(QStringLiteral("d MMM yyyy hh:mm")))
                               .arg(it->correct)
                               .arg(it->asked),
                           it->id);
    }
    // With no exams kept, both the list and the Review button are disabled.
    const bool any = lstexams_->count() > 0;
    lstexams_->setEnabled(any);
    cmdReview_->setEnabled(any);
}

// Serves both the button and a row activated in the table, so it checks for itself: currentRow is
// -1 when there is no current row, and without a question bank there is no study text to open.
void frmProgress::openStudy() {
    const int row = tblweak_->currentRow();
    if (row < 0 || !app().hasBank()) return;
    ShowStudy(app(), tblweak_->item(row, 0)->data(Qt::UserRole).toInt());
}

void frmProgress::reviewExam() {
    if (lstexams_->currentIndex() < 0) return;
    // The id was stored as the entry's data by fillExams, so the order and wording of the list do
    // not matter here.
    const qint64 id = lstexams_->currentData().toLongLong();
    if (!ShowExamReview(app(), id))
        app().messages().ok(kTitle,
                            QStringLiteral("This exam was kept before its questions were, so it "
                                           "cannot be reviewed."),
                            MessageBoxes::Icon::Information);
}

// Writes the two files in turn, from a base path without extension, and stops at the first that
// fails after telling the user which one. A responses file already committed stays in place when
// the exams file fails.
bool frmProgress::exportCsv(const QString& base) {
    struct Part {
        QString path;
        // Both writers have this signature, so one loop with one error path serves them.
        bool (*write)(const HistoryStore&, QTextStream&);
    };
    const Part parts[] = {{base + QStringLiteral("-responses.csv"), &WriteResponsesCsv},
                          {base + QStringLiteral("-exams.csv"), &WriteExamsCsv}};
    for (const Part& part : parts) {
        // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
        // export leaves an earlier file of that name as it was.
        QSaveFile file(part.path);
        bool ok = file.open(QIODevice::WriteOnly | QIODevice::Text);
        if (ok) {
            QTextStream out(&file);
            ok = part.write(app().history(), out);
            // The stream buffers its text, so it has to be flushed into the file before the commit
            // or the end would be missing.
            out.flush();
            // Commit is reached only if the writer succeeded; otherwise the temporary file is
            // dropped when file goes out of scope.
            ok = ok && file.commit();
        }
        if (!ok) {
            app().messages().ok(kTitle,
                                QStringLiteral("The history could not be written to\n%1")
                                    .arg(QDir::toNativeSeparators(part.path)),
                                MessageBoxes::Icon::Warning);
            return false;
        }
    }
    return true;
}

void frmProgress::chooseExportFile() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export the history"),
        QDir::home().filePath(QStringLiteral("pelbry-history")),
        QStringLiteral("CSV files (*.csv)"));
    // An empty name means that the dialog was cancelled, so nothing is written or reported.
    if (chosen.isEmpty()) return;
    QString base = chosen;
    // The chosen name serves as a stem for two files: both "log" and "log.CSV" lead to
    // "log-responses.csv" and "log-exams.csv".
    if (base.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) base.chop(4);
    // Only success is reported here, since exportCsv shows its own message on failure.
    if (exportCsv(base))
        app().messages().ok(kTitle,
                            QStringLiteral("The history was written to\n%1\n%2")
                                .arg(QDir::toNativeSeparators(base + "-responses.csv"),
                                     QDir::toNativeSeparators(base + "-exams.csv")),
                            MessageBoxes::Icon::Information);
}

void frmProgress::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape does what Back does. It returns at once so that the event is not passed on
        // through a screen that has just been unloaded.
        app().screens().unload(QString::fromLatin1(screen::Progress));
        return;
    }
    TrainerScreen::keyPressEvent(event);
}

// The base class handles the new size first; the chart fonts and the row height are worked out
// afterwards.
void frmProgress::resizeEvent(QResizeEvent* event) {
    TrainerScreen::resizeEvent(event);
    scaleChartFonts();
    // The rows grow with the table's scaled text.
    tblweak_->verticalHeader()->setMinimumSectionSize(1);
    // A quarter more than the text height, in whole pixels: 16 gives 20 and 17 gives 21. The
    // minimum of 1 set just before keeps the style's own minimum from holding small rows up.
    tblweak_->verticalHeader()->setDefaultSectionSize(tblweak_->fontMetrics().height() * 5 / 4);
}

void frmProgress::scaleChartFonts() {
    // A point is 20 twips; the charts' text grows with the screen like the
    // controls' text does.
    const double px = 20 * pixelsPerTwip();
    QFont title = TrainerFont(QStringLiteral("Arial"), kChartTitlePoints, true);
    // A pixel size replaces the point size given to TrainerFont. At 0.05 pixels per twip the title
    // gets 10 pixels and the labels 8. At 0.03 they would come to 6 and 5, so the floors of 8 and
    // 7 apply, which also keep the size above zero as Qt requires.
    title.setPixelSize(std::max(8, qRound(kChartTitlePoints * px)));
    QFont label = TrainerFont(QStringLiteral("Arial"), kChartLabelPoints);
    label.setPixelSize(std::max(7, qRound(kChartLabelPoints * px)));
    for (QChartView* view : {chtTrend_, chtExams_, chtSections_}) {
        QChart* chart = view->chart();
        chart->setTitleFont(title);
        chart->legend()->setFont(label);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsFont(label);
            axis->setTitleFont(label);
        }
    }
}

void ShowProgress(TrainerApp& app) {
    Screens& screens = app.screens();
    const QString name = QString::fromLatin1(screen::Progress);
    // Unloaded first so that an open screen with old figures is not merely brought back; showing
    // it afresh reads the history as it now stands.
    screens.unload(name);
    screens.show(name);
}

}  // namespace pelbry
