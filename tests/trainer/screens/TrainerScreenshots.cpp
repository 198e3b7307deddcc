// Test-only driver for scripts/screenshots-trainer.sh: runs the trainer's
// real start-up over the bank beside the built program, with a fresh user
// folder, and saves pictures of the display: the title while it shows, then
// each screen named on the command line. Also tells how long start-up took
// to show the title.
//
//     pelbry_screenshots <program folder> <output folder> <tag> [screen ...]
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "TrainerScreens.h"
#include "choice/ResultsText.h"
#include "data/FigureResourcePath.h"
#include "data/FigureSize.h"
#include "frmHello2.h"
#include "frmSel2.h"
#include "frmStudy.h"
#include "GeneratedHistory.h"
#include "frmExamReview.h"
#include "frmFind.h"
#include "frmProgress.h"
#include "frmexam.h"
#include "history/HistoryStore.h"
#include "platform/Clock.h"
#include "platform/DesignForm.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"
#include "platform/PrinterSurface.h"
#include "platform/ScreenNames.h"
#include "platform/Sound.h"
#include "platform/TrainerApp.h"
#include "state/Random.h"
#include "text/Colours.h"
#include "text/LayoutCode.h"
#include "text/NameSubstitution.h"

using namespace pelbry;

namespace {

// The system clock, with a call-out at the first wait (the title's pause).
// While instant, a wait passes at once: the diagnostic screens of the inside
// mode pause for seconds at every step.
class WatchedClock final : public Clock {
public:
    std::function<void()> onFirstSleep;
    bool instant = false;
    std::chrono::microseconds now() const override { return clock_.now() + skipped_; }
    double secondsSinceMidnight() const override { return clock_.secondsSinceMidnight(); }
    std::int64_t secondsSinceEpoch() const override { return clock_.secondsSinceEpoch(); }
    void sleep(std::chrono::microseconds d) override {
        if (onFirstSleep) std::exchange(onFirstSleep, nullptr)();
        if (instant)
            skipped_ += d;
        else
            clock_.sleep(d);
    }

private:
    SystemClock clock_;
    std::chrono::microseconds skipped_{0};
};

void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds since the process started, from the kernel's own count.
double MsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double started = fields[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    return (uptime.readAll().split(' ').first().toDouble() - started) * 1000;
}

bool EnsureGeneratedHistory(TrainerApp& trainer);

// Missed questions: the year of made-up history ("missed", many due), or a
// history of one question missed yesterday and right today ("missednone":
// nothing due, the next the day after tomorrow); sections 1, 3 and 5 ticked.
bool ShowMissedState(TrainerApp& trainer, const QString& which) {
    if (which == QLatin1String("missed")) {
        if (!EnsureGeneratedHistory(trainer)) return false;
    } else {
        HistoryStore& store = trainer.history();
        store.clear();
        const HistoryTime now = trainer.historyNow();
        for (const auto& [at, right] : {std::pair{now - 24 * 3600, false}, std::pair{now, true}}) {
            ResponseRecord r;
            r.itemN = 1001;
            r.groupKey = 1001;
            r.section = 1;
            r.answeredAt = at;
            r.right = r.rightFirstTime = right;
            if (!store.recordResponse(r)) return false;
        }
    }
    TrainerState& s = trainer.state();
    s.Mode = mode::AtSelection;
    for (int i = 1; i <= 9; ++i) s.SylSecChosen(i) = False;
    for (int i : {1, 3, 5}) s.SylSecChosen(i) = True;
    const QString name = QString::fromLatin1(screen::Selection);
    trainer.screens().unload(name);
    return trainer.screens().show(name) != nullptr;
}

// The selection screen in inside mode (one section, numerical order) or in
// view mode, reached as the settings reach them; or with missed questions.
bool ShowSelectionState(TrainerApp& trainer, const QString& which) {
    Screens& screens = trainer.screens();
    const QString name = QString::fromLatin1(screen::Selection);
    if (which.startsWith(QLatin1String("missed"))) return ShowMissedState(trainer, which);
    if (which == QLatin1String("view")) {
        trainer.state().Mode = mode::ViewQuestion;
        screens.unload(name);
        return screens.show(name) != nullptr;
    }
    if (which != QLatin1String("inside")) return false;
    screens.unload(name);
    auto* sel = dynamic_cast<frmSel2*>(screens.show(name));
    if (sel == nullptr) return false;
    trainer.state().InsideMode = -1;
    sel->findChild<QCheckBox*>(QStringLiteral("chkSS3"))->click();
    sel->showInsideControls(true);
    sel->findChild<QCheckBox*>(QStringLiteral("chkQuNumOrd"))->click();
    return true;
}

// A question of the bank that shows the look asked for: "alone" (no figure),
// "landscape" or "portrait" (a figure that can stand only that way),
// "three" (three options); 0 when the bank has none.
int QuestionOfLook(const QuestionBank& bank, const QString& look) {
    for (int section = 1; section <= 9; ++section) {
        for (const QuestionRecord& q : bank.questions(section)) {
            const bool three = q.Options(4).isEmpty();
            if (look == QLatin1String("three")) {
                if (three && q.FigureId == 0) return q.ItemN;
                continue;
            }
            if (three) continue;
            if (look == QLatin1String("alone")) {
                if (q.FigureId == 0) return q.ItemN;
                continue;
            }
            const auto path = FigureResourcePath(q.FigureId);
            const auto px = path ? FigureSize(*path) : std::nullopt;
            if (!px) continue;
            const int w = px->width() * 15, h = px->height() * 15;
            if (look == QLatin1String("landscape") && w >= 2900) return q.ItemN;
            if (look == QLatin1String("portrait") && w < 2900 && h > 2210) return q.ItemN;
        }
    }
    return 0;
}

QPushButton* Button(TrainerApp& trainer, const QString& name) {
    TrainerScreen* qu = trainer.screens().loaded(QString::fromLatin1(screen::Question));
    return qu == nullptr ? nullptr : qu->findChild<QPushButton*>(name);
}

// A question viewed by its number and printed with the Print button to
// <folder>/printed-<which>.pdf, then drawn to a PNG beside it by pdftoppm:
// "figure" (a landscape figure), "portrait" (a tall figure), "codes" (name
// codes in the stem and a phonetic or greetings code in option b).
bool PrintViewedQuestion(TrainerApp& trainer, const QString& which, const QDir& outDir) {
    TrainerState& s = trainer.state();
    int itemN = 0;
    if (which == QLatin1String("figure")) {
        itemN = QuestionOfLook(trainer.bank(), QStringLiteral("landscape"));
    } else if (which == QLatin1String("portrait")) {
        itemN = QuestionOfLook(trainer.bank(), QStringLiteral("portrait"));
    } else if (which == QLatin1String("codes")) {
        for (int section = 1; section <= 9 && itemN == 0; ++section)
            for (const QuestionRecord& q : trainer.bank().questions(section))
                if (q.Stem.contains(QLatin1String("@@")) &&
                    (q.Options(2).startsWith(QLatin1String("@@P")) ||
                     q.Options(2).startsWith(QLatin1String("@@L")))) {
                    itemN = q.ItemN;
                    break;
                }
    }
    if (itemN == 0) return false;
    const QString pdf =
        outDir.filePath(QStringLiteral("printed-") + which + QStringLiteral(".pdf"));
    trainer.setPageMaker([pdf] { return std::make_unique<PrinterSurface>(pdf); });
    s.Mode = mode::ViewQuestion;
    s.ViewItemN = static_cast<int16>(itemN);
    const QString name = QString::fromLatin1(screen::Question);
    trainer.screens().unload(name);
    if (trainer.screens().show(name) == nullptr) return false;
    QPushButton* print = Button(trainer, QStringLiteral("cmdPrint"));
    if (print == nullptr) return false;
    print->click();
    QString png = pdf;
    png.chop(4);
    return QProcess::execute(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                              QStringLiteral("-singlefile"), pdf, png}) == 0;
}

// Takes a picture of a modal window (a message box, the print preview) once
// it has settled, then closes it as its Cancel would, so that the modal
// loop that opened it returns.
void GrabModalSoon(const std::function<void()>& grab) {
    QTimer::singleShot(800, [grab] {
        grab();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

// The moments around printing and confirming, each caught while its window
// is up: "preview" (the print preview of a viewed question, as Print opens
// it), "noprinter" (the one message of a print with no printer), "reset" (the
// question before the reset).
bool ShowModalMoment(TrainerApp& trainer, const QString& which, const std::function<void()>& grab) {
    TrainerState& s = trainer.state();
    Screens& screens = trainer.screens();
    if (which == QLatin1String("reset")) {
        screens.unload(QString::fromLatin1(screen::Settings));
        TrainerScreen* settings = screens.show(QString::fromLatin1(screen::Settings));
        if (settings == nullptr) return false;
        Settle(400);
        GrabModalSoon(grab);
        settings->findChild<QCheckBox*>(QStringLiteral("chkReset"))->click();
        return true;
    }
    const int itemN = QuestionOfLook(trainer.bank(), QStringLiteral("landscape"));
    if (itemN == 0) return false;
    if (which == QLatin1String("noprinter"))
        trainer.setPageMaker([] { return std::make_unique<PrinterSurface>(QPrinterInfo()); });
    else
        trainer.setPageMaker(nullptr);  // the program's own: the preview
    s.Mode = mode::ViewQuestion;
    s.ViewItemN = static_cast<int16>(itemN);
    const QString name = QString::fromLatin1(screen::Question);
    screens.unload(name);
    if (screens.show(name) == nullptr) return false;
    QPushButton* print = Button(trainer, QStringLiteral("cmdPrint"));
    if (print == nullptr) return false;
    Settle(400);
    GrabModalSoon(grab);
    print->click();
    return true;
}

// The question screen showing a chosen question as the first of an exercise
// in numerical order, then answered wrongly ("wrong") or rightly ("right");
// or the first page of the review of a five-question exercise ("review"); or
// a question viewed by its number ("view"); or an exercise under way
// ("midway") and its fifth question as a later run continues it ("continued").
bool ShowQuestionState(TrainerApp& trainer, const QString& which) {
    TrainerState& s = trainer.state();
    const QString name = QString::fromLatin1(screen::Question);
    // "why": answered right and its explanation opened; "reviewwhy": the
    // review at a question whose first pick was wrong, explanation open.
    const bool why = which == QLatin1String("why");
    const bool answered =
        which == QLatin1String("wrong") || which == QLatin1String("right") || why;
    const bool review = which == QLatin1String("review") || which == QLatin1String("reviewwhy");
    if (which == QLatin1String("view")) {
        s.Mode = mode::ViewQuestion;
        s.ViewItemN =
            static_cast<int16>(QuestionOfLook(trainer.bank(), QStringLiteral("landscape")));
        trainer.screens().unload(name);
        return s.ViewItemN != 0 && trainer.screens().show(name) != nullptr;
    }
    if (which == QLatin1String("midway") || which == QLatin1String("continued")) {
        // Four questions into a ten-question exercise of every section, the
        // second needing two tries: the column orange on grey on orange.
        for (int i = 1; i <= 9; ++i) s.SylSecChosen(i) = i <= 8 ? True : False;
        s.MouseOnly = False;
        s.Tries = 0;
        s.NumericalOrder = False;
        s.TotQuEx = 10;
        s.Mode = mode::FirstRound;
        trainer.screens().unload(name);
        if (trainer.screens().show(name) == nullptr) return false;
        for (int q = 1; q <= 4; ++q) {
            const int right = s.RightPos(60) - 1;
            if (q == 2)
                Button(trainer, QStringLiteral("cmdResponse%1").arg(right == 0 ? 1 : 0))->click();
            Button(trainer, QStringLiteral("cmdResponse%1").arg(right))->click();
            if (q < 4 || which == QLatin1String("continued"))
                Button(trainer, QStringLiteral("cmdNextQu"))->click();
        }
        if (which == QLatin1String("midway")) return true;
        // As the next start-up continues it: stored, then loaded in Mode 11.
        s.Mode = mode::InterruptedFirstRound;
        trainer.screens().unload(name);
        return trainer.screens().show(name) != nullptr;
    }
    const int itemN =
        QuestionOfLook(trainer.bank(), answered || review ? QStringLiteral("alone") : which);
    if (itemN == 0) return false;
    for (int i = 1; i <= 9; ++i) s.SylSecChosen(i) = i == itemN / 1000 ? True : False;
    s.MouseOnly = False;
    s.Tries = 0;
    s.Mode = mode::FirstRound;
    s.TotQuEx = 5;
    s.NumericalOrder = True;
    s.Stack(60) = static_cast<int16>(itemN);
    trainer.screens().unload(name);
    if (trainer.screens().show(name) == nullptr) return false;
    const int right = s.RightPos(60) - 1;
    if (which == QLatin1String("wrong"))
        Button(trainer, QStringLiteral("cmdResponse%1").arg(right == 0 ? 1 : 0))->click();
    if (which == QLatin1String("right") || why)
        Button(trainer, QStringLiteral("cmdResponse%1").arg(right))->click();
    if (why) Button(trainer, QStringLiteral("cmdWhy"))->click();
    if (!review) return true;
    for (int q = 1; q <= 5; ++q) {
        const int rightHere = s.RightPos(60) - 1;
        if (q == 1 && which == QLatin1String("reviewwhy"))
            Button(trainer, QStringLiteral("cmdResponse%1").arg(rightHere == 0 ? 1 : 0))->click();
        Button(trainer, QStringLiteral("cmdResponse%1").arg(rightHere))->click();
        if (q < 5) Button(trainer, QStringLiteral("cmdNextQu"))->click();
    }
    StartReview(s);
    trainer.screens().unload(name);
    if (trainer.screens().show(name) == nullptr) return false;
    if (which == QLatin1String("reviewwhy")) Button(trainer, QStringLiteral("cmdWhy"))->click();
    return true;
}

// The browser over a grey screen, at question 3 of a first pass whose
// previous question has no figure ("plain"), a landscape figure or a portrait
// one, taken from the bank with names substituted.
bool ShowBrowser(TrainerApp& trainer, const QString& which, std::unique_ptr<DesignForm>& backdrop) {
    // "why": the plain one with a wrong first pick marked and its
    // explanation open.
    const std::map<QString, int> questions = {{QStringLiteral("plain"), 2003},
                                              {QStringLiteral("why"), 2003},
                                              {QStringLiteral("landscape"), 1026},
                                              {QStringLiteral("portrait"), 1079}};
    const auto found = questions.find(which);
    const QuestionRecord* read =
        found == questions.end() ? nullptr : trainer.bank().question(found->second);
    if (read == nullptr) return false;
    QuestionRecord q = *read;
    TrainerState& s = trainer.state();
    SubstNames(q, s, trainer.random());
    PictureBox figure;
    std::optional<PictureSize> size;
    if (q.FigureId != 0 && figure.setFigure(q.FigureId))
        size = PictureSize{figure.designSize().width(), figure.designSize().height()};
    s.Mode = mode::FirstRound;
    s.TotQuEx = 10;
    s.QstNmbr = 3;
    s.Stack(59) = q.ItemN;
    s.LayoutCode(59) = ComputeLayoutCode(q, size, trainer.random());
    s.FigureId(59) = q.FigureId;
    s.RightPos(59) = q.RightOption;
    s.LGp(1, 59) = q.GroupKey;
    s.StemText(59) = q.Stem;
    for (int o = 1; o <= 4; ++o) s.ShownOptions(o, 59) = q.Options(o);
    s.CommentText(59) = q.Comment;
    const bool why = which == QLatin1String("why");
    s.FirstPick(59) = static_cast<int16>(why ? q.RightOption % 3 + 1 : 0);
    if (!backdrop) {
        backdrop = std::make_unique<DesignForm>(QSize(9480, 7455));
        backdrop->setBackground(colours::ScreenGrey);
    }
    backdrop->showAs(DesignForm::Fit::FillScreen);
    const QString name = QString::fromLatin1(screen::PrevQu);
    trainer.screens().unload(name);
    TrainerScreen* browser = trainer.screens().show(name);
    if (browser == nullptr) return false;
    if (why) browser->findChild<QPushButton*>(QStringLiteral("cmdWhy"))->click();
    return true;
}

// The results screen after an exercise in one of its states: a first pass
// over several sections, a repeat pass, an unfinished exercise, full marks.
bool ShowResultsState(TrainerApp& trainer, const QString& which) {
    TrainerState& s = trainer.state();
    const int sections[] = {1, 2, 4, 7};
    const int asked[] = {8, 7, 9, 6};
    const int right[] = {8, 5, 6, 2};
    s.NumericalOrder = False;
    s.SylSecChosen.fill(False);
    s.CumAsked = 245;
    s.CumRightFirst = 187;
    s.Mode = mode::FirstRoundFinished;
    s.TotQuEx = 30;
    s.RepeatCount = 0;
    for (int k = 0; k < 4; ++k) {
        s.SylSecChosen(sections[k]) = True;
        s.SecAsked(sections[k]) = static_cast<int16>(asked[k]);
        s.SecRightFirst(sections[k]) =
            static_cast<int16>(which == QLatin1String("welldone") ? asked[k] : right[k]);
    }
    if (which == QLatin1String("sections")) {
        s.RepeatCount = 9;
    } else if (which == QLatin1String("repeat")) {
        s.Mode = mode::RepeatFinished;
        for (int k = 0; k < 4; ++k) s.SecRightFirst(sections[k]) = s.SecAsked(sections[k]);
    } else if (which == QLatin1String("interim")) {
        s.Mode = mode::InterruptedFirstRound;
        for (int k = 0; k < 4; ++k) {
            s.SecAsked(sections[k]) = static_cast<int16>(asked[k] - 2);
            s.SecRightFirst(sections[k]) = static_cast<int16>(std::min(right[k], asked[k] - 2));
        }
    } else if (which != QLatin1String("welldone")) {
        return false;
    }
    const QString name = QString::fromLatin1(screen::Results);
    trainer.screens().unload(name);
    return trainer.screens().show(name) != nullptr;
}

// An exercise with the selection process watched, one section ticked (the
// test section for "frmInsItmCh-long"), taken as far as the picture
// asked for: the selection diagnostic before the first question; item choice
// at the second question ("frmInsItmCh"), or at a second question of the
// test section after a history holding every question of it, so that the
// account runs long ("frmInsItmCh-long"); the stack screen after
// a first question answered at the second try ("frmInside") and the stack
// digits it leaves on the question screen ("frmQu-stackdigits"). A screen
// that hid itself when done is shown again with what it wrote.
bool ShowInsideState(TrainerApp& trainer, WatchedClock& clock, const QString& which) {
    TrainerState& s = trainer.state();
    Screens& screens = trainer.screens();
    for (const char* name : {screen::InsSel3, screen::InsItmCh, screen::Inside})
        screens.unload(QString::fromLatin1(name));
    screens.unload(QString::fromLatin1(screen::Selection));
    trainer.EnterSelection();
    auto* sel = dynamic_cast<frmSel2*>(screens.loaded(QString::fromLatin1(screen::Selection)));
    if (sel == nullptr) return false;
    s.MouseOnly = False;
    s.InsideMode = -1;
    sel->showInsideControls(true);
    const bool long_ = which == QLatin1String("frmInsItmCh-long");
    auto click = [&](const char* screenName, const QString& control) {
        TrainerScreen* on = screens.loaded(QString::fromLatin1(screenName));
        auto* b = on == nullptr ? nullptr : on->findChild<QAbstractButton*>(control);
        if (b != nullptr && b->isVisible() && b->isEnabled()) b->click();
        return b;
    };
    // The boxes as the pictures before may have left them: one ticked.
    const int section = long_ ? 9 : 1;
    for (int i : {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        auto* box = sel->findChild<QAbstractButton*>(QStringLiteral("chkSS%1").arg(i));
        if (box != nullptr && box->isVisible() && box->isChecked() != (i == section)) box->click();
    }
    click(screen::Selection, QStringLiteral("opt2"));
    if (QAbstractButton* seeInto = click(screen::Selection, QStringLiteral("chkSeeInto"));
        seeInto != nullptr && !seeInto->isChecked())
        seeInto->click();
    clock.instant = true;
    click(screen::Selection, QStringLiteral("cmdFirstQ"));
    const auto respond = [&](int i) {
        click(screen::Question, QStringLiteral("cmdResponse%1").arg(i));
    };
    const int right = s.RightPos(60) - 1;
    if (which == QLatin1String("frmInsItmCh") || long_) {
        if (long_) {
            const int count = s.TotItmSylSec(9);
            for (int k = 1; k <= count && k < 60; ++k)
                s.Stack(60 - k) = static_cast<int16>(9001 + (k + s.Stack(60)) % count);
        }
        respond(right);
        click(screen::Question, QStringLiteral("cmdNextQu"));
    } else if (which != QLatin1String(screen::InsSel3)) {
        respond(right == 0 ? 1 : 0);
        respond(right);
    }
    clock.instant = false;
    const QString shown = which == QLatin1String("frmQu-stackdigits")
                              ? QString::fromLatin1(screen::Question)
                          : long_ ? QString::fromLatin1(screen::InsItmCh)
                                  : which;
    if (screens.show(shown) == nullptr) return false;
    // The first drawing in the large fixed-pitch face takes a while to reach
    // the display.
    Settle(400);
    return true;
}

// The mock examination over the shipped bank: at its first question without
// a figure ("alone"), at the first question with one ("figure"), with its
// list dropped down after a few answers ("list"), or marked after every
// question was answered, most of them rightly ("results"); "portrait" is the
// first question with a portrait figure.
bool ShowExamState(TrainerApp& trainer, const QString& which) {
    const QString name = QString::fromLatin1(screen::Exam);
    trainer.screens().unload(name);
    auto* exam = dynamic_cast<frmexam*>(trainer.screens().showModal(name));
    if (exam == nullptr || exam->exam().Count() == 0) return false;
    auto* list = exam->findChild<QComboBox*>(QStringLiteral("lstqns"));
    auto choose = [exam](int option) {
        exam->findChild<QAbstractButton*>(QStringLiteral("optanswer%1").arg(option))->click();
    };
    auto goTo = [list](int position) { emit list->activated(position - 1); };
    const int count = exam->exam().Count();
    auto showsFigure = [exam] { return exam->exam().Item(exam->position())->picnum != 0; };
    if (which == QLatin1String("alone") || which == QLatin1String("figure")) {
        const bool figure = which == QLatin1String("figure");
        for (int p = 1; p <= count && showsFigure() != figure; ++p) goTo(p);
        return showsFigure() == figure;
    }
    if (which == QLatin1String("portrait")) {
        auto portrait = [exam] {
            return exam->exam().Item(exam->position())->qtype / 10 % 10 == 2;
        };
        for (int p = 1; p <= count && !portrait(); ++p) goTo(p);
        return portrait();
    }
    if (which == QLatin1String("list")) {
        for (int p = 1; p <= 12; ++p) {
            goTo(p);
            if (p % 3 != 0) choose(1 + p % 4);
        }
        goTo(5);
        list->showPopup();
        return true;
    }
    const bool review = which == QLatin1String("review") || which == QLatin1String("reviewwhy");
    if (which != QLatin1String("results") && !review) return false;
    for (int p = 1; p <= count; ++p) {
        goTo(p);
        const int right = exam->exam().Item(p)->correctanswer;
        // The review leaves a few unanswered, to be flagged.
        if (!review || p % 7 != 0) choose(p % 4 == 0 ? right % 4 + 1 : right);
    }
    if (review) {
        // Marked when the time is up: no question about the unanswered ones.
        while (!exam->marked()) exam->tick();
    } else {
        exam->findChild<QAbstractButton*>(QStringLiteral("cmdstop"))->click();
    }
    if (!exam->marked()) return false;
    if (!review) return true;
    // The review at the first question answered wrongly.
    exam->findChild<QAbstractButton*>(QStringLiteral("cmdreview"))->click();
    goTo(4);
    if (which == QLatin1String("reviewwhy"))
        exam->findChild<QAbstractButton*>(QStringLiteral("cmdWhy"))->click();
    return exam->reviewing();
}

// A year of made-up history, kept once per run.
bool EnsureGeneratedHistory(TrainerApp& trainer) {
    static bool generated = false;
    if (!generated) {
        HistoryShape shape;
        shape.end = trainer.historyNow();
        shape.responses = 30000;
        shape.exams = 24;
        shape.bank = &trainer.bank();
        if (!GenerateHistory(trainer.history(), shape)) return false;
        generated = true;
    }
    return true;
}

// The made-up history, then the progress screen with three sections
// ticked, or the review of the last kept exam.
bool ShowHistoryState(TrainerApp& trainer, const QString& name) {
    if (!EnsureGeneratedHistory(trainer)) return false;
    if (name == QLatin1String(screen::Progress)) {
        TrainerState& s = trainer.state();
        for (int i = 1; i <= 9; ++i) s.SylSecChosen(i) = False;
        for (int i : {1, 3, 5}) s.SylSecChosen(i) = True;
        ShowProgress(trainer);
        return trainer.screens().loaded(name) != nullptr;
    }
    const std::vector<ExamRecord> exams = trainer.history().exams();
    if (exams.empty() || !ShowExamReview(trainer, exams.back().id)) return false;
    auto* review = trainer.screens().loadedAs<frmExamReview>(name);
    for (int p = 1; p <= review->exam().Count(); ++p) {
        const ExamQn& qn = *review->exam().Item(p);
        if (qn.answergiven != 0 && qn.answergiven != qn.correctanswer) {
            emit review->findChild<QComboBox*>(QStringLiteral("lstqns"))->activated(p - 1);
            break;
        }
    }
    return true;
}

// A whole exercise played on the bank as a user plays it: sections 5 and 6
// ticked, 30 questions, a wrong first try now and then, a look back in the
// browser, the results, a repeat pass and its results, and the review. A
// picture is taken at the first new question of each layout and at each
// step on the way ("run-...").
void PlayExercise(TrainerApp& trainer, const std::function<void(const QString&)>& shoot) {
    TrainerState& s = trainer.state();
    Screens& screens = trainer.screens();
    s.MouseOnly = False;
    s.ViewQuestionMode = False;
    screens.unload(QString::fromLatin1(screen::Selection));
    trainer.EnterSelection();
    auto onScreen = [&](const char* screenName, const QString& control) {
        TrainerScreen* on = screens.loaded(QString::fromLatin1(screenName));
        return on == nullptr ? nullptr : on->findChild<QAbstractButton*>(control);
    };
    auto press = [&](const char* screenName, const QString& control) {
        QAbstractButton* b = onScreen(screenName, control);
        if (b != nullptr && b->isVisible() && b->isEnabled()) b->click();
        return b != nullptr;
    };
    // The boxes as the pictures before may have left them: only 5 and 6 ticked.
    for (int i : {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        QAbstractButton* box = onScreen(screen::Selection, QStringLiteral("chkSS%1").arg(i));
        if (box != nullptr && box->isVisible() && box->isChecked() != (i == 5 || i == 6))
            box->click();
    }
    press(screen::Selection, QStringLiteral("opt6"));
    press(screen::Selection, QStringLiteral("cmdFirstQ"));
    auto respond = [&](int i) { press(screen::Question, QStringLiteral("cmdResponse%1").arg(i)); };
    std::set<QString> seen;
    auto answerPass = [&](int length, const std::set<int>& wrongAt, bool shootLayouts) {
        for (int q = 1; q <= length; ++q) {
            const int code = s.Mode == mode::Repeat ? s.RepeatList(q).LayoutCode : s.LayoutCode(60);
            const QString look = code >= 100       ? QStringLiteral("three")
                                 : code % 100 > 20 ? QStringLiteral("portrait")
                                 : code % 100 > 10 ? QStringLiteral("landscape")
                                                   : QStringLiteral("alone");
            if (shootLayouts && seen.insert(look).second) shoot(QStringLiteral("run-new-") + look);
            const int right = s.RightPos(60) - 1;
            if (wrongAt.count(q) != 0) {
                respond(right == 0 ? 1 : 0);
                if (seen.insert(QStringLiteral("wrong")).second) shoot(QStringLiteral("run-wrong"));
            }
            respond(right);
            if (seen.insert(QStringLiteral("right")).second) shoot(QStringLiteral("run-right"));
            if (q == 12 && s.Mode == mode::FirstRound) {
                press(screen::Question, QStringLiteral("cmdMoveBack"));
                press(screen::PrevQu, QStringLiteral("cmdMoveBack"));
                shoot(QStringLiteral("run-browser"));
                press(screen::PrevQu, QStringLiteral("cmdReturn"));
            }
            if (q < length) press(screen::Question, QStringLiteral("cmdNextQu"));
        }
        shoot(s.Mode == mode::FirstRoundFinished ? QStringLiteral("run-end-of-pass")
                                                 : QStringLiteral("run-end-of-repeat"));
        press(screen::Question, QStringLiteral("cmdResults"));
    };
    answerPass(30, {3, 8, 14, 21}, true);
    shoot(QStringLiteral("run-results-first"));
    press(screen::Results, QStringLiteral("cmdRepeat"));
    shoot(QStringLiteral("run-repeat-question"));
    answerPass(s.RepeatCount, {2}, false);
    shoot(QStringLiteral("run-results-repeat"));
    press(screen::Results, QStringLiteral("cmdRepeat"));
    answerPass(s.RepeatCount, {}, false);
    shoot(QStringLiteral("run-results-second-repeat"));
    press(screen::Results, QStringLiteral("cmdReview"));
    shoot(QStringLiteral("run-review"));
    for (int q = 1; q < 30; ++q) press(screen::Question, QStringLiteral("cmdNextQu"));
    shoot(QStringLiteral("run-review-end"));
    press(screen::Question, QStringLiteral("cmdResults"));
    shoot(QStringLiteral("run-results-review"));
    trainer.EnterSelection();
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication qapp(argc, argv);
    const double appReadyMs = sinceMain.nsecsElapsed() / 1e6;
    QTextStream out(stdout);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4) {
        out << "usage: pelbry_screenshots <program folder> <output folder> <tag> [screen ...]\n";
        return 2;
    }
    const QString programFolder = args[1];
    const QDir outDir(args[2]);
    const QString tag = args[3];
    QDir().mkpath(outDir.path());
    InstallFontSubstitutions();

    QTemporaryDir userDir;
    WatchedClock clock;
    SeededRandom random(1);
    QtMessageBoxes messages;
    RecordingSound sound;
    TrainerApp trainer(programFolder, userDir.path(), {random, clock, messages, sound});
    RegisterTrainerScreens(trainer);

    auto grab = [&](const QString& name) {
        const QString file =
            outDir.filePath(tag + QLatin1Char('-') + name + QStringLiteral(".png"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
        out << "saved " << file << "\n";
    };
    double titleShownMs = -1, titleShownSinceStartMs = -1;
    trainer.screens().registerScreen(QString::fromLatin1(screen::Hello), [&](TrainerApp& a) {
        auto hello = std::make_unique<frmHello2>(a);
        hello->setOnTitleShown([&] {
            titleShownMs = sinceMain.nsecsElapsed() / 1e6;
            titleShownSinceStartMs = MsSinceProcessStart();
        });
        return hello;
    });
    clock.onFirstSleep = [&] { grab(QStringLiteral("frmHello2")); };

    trainer.screens().load(QString::fromLatin1(screen::Hello));
    if (trainer.hasEnded()) return trainer.exitCode();
    out << "title shown " << titleShownMs << " ms after main() (QApplication ready at "
        << appReadyMs << " ms), about " << titleShownSinceStartMs
        << " ms after the process started\n";

    std::unique_ptr<DesignForm> backdrop;
    for (int i = 4; i < args.size(); ++i) {
        const QString name = args[i];
        if (name == QLatin1String("run")) {
            PlayExercise(trainer, [&](const QString& picture) {
                Settle(400);
                grab(picture);
            });
            continue;
        }
        // "frmSel2-inside" and the like: a screen in one of its states.
        const QString screenName = name.section(QLatin1Char('-'), 0, 0);
        if (screenName == QLatin1String("modal")) {
            const bool shown =
                ShowModalMoment(trainer, name.section(QLatin1Char('-'), 1), [&] { grab(name); });
            if (!shown) out << "no state " << name << "\n";
            for (const char* under : {screen::Question, screen::Settings})
                trainer.screens().hide(QString::fromLatin1(under));
            continue;
        }
        // The focus frame, on a button and on a check box.
        if (name == QLatin1String("focus")) {
            TrainerScreen* sel = trainer.screens().show(QString::fromLatin1(screen::Selection));
            if (sel == nullptr) continue;
            sel->activateWindow();
            sel->findChild<QWidget*>(QStringLiteral("cmdForeword"))->setFocus(Qt::TabFocusReason);
            Settle(400);
            grab(QStringLiteral("focus-button"));
            sel->findChild<QWidget*>(QStringLiteral("chkSS2"))->setFocus(Qt::TabFocusReason);
            Settle(400);
            grab(QStringLiteral("focus-checkbox"));
            continue;
        }
        if (screenName == QLatin1String("printed")) {
            out << (PrintViewedQuestion(trainer, name.section(QLatin1Char('-'), 1), outDir)
                        ? "printed "
                        : "could not print ")
                << name << "\n";
            trainer.screens().hide(QString::fromLatin1(screen::Question));
            continue;
        }
        if (screenName.startsWith(QLatin1String("frmIns")) ||
            name == QLatin1String("frmQu-stackdigits")) {
            if (!ShowInsideState(trainer, clock, name)) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (name == QLatin1String(screen::Exit)) {
            trainer.state().ExitOrigin = 5;
            trainer.screens().showModal(name);
        } else if (name == QLatin1String(screen::Study)) {
            const auto& groups = trainer.bank().groups(1);
            if (groups.empty() || !ShowStudy(trainer, groups.front().LGp(1))) continue;
        } else if (screenName == QLatin1String(screen::PrevQu)) {
            if (!ShowBrowser(trainer, name.section(QLatin1Char('-'), 1), backdrop)) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (screenName == QLatin1String(screen::Results) && screenName != name) {
            if (!ShowResultsState(trainer, name.section(QLatin1Char('-'), 1))) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (name == QLatin1String(screen::Progress) ||
                   name == QLatin1String(screen::ExamReview)) {
            if (!ShowHistoryState(trainer, name)) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (name == QLatin1String(screen::Find)) {
            // The search with a query typed and its hits listed.
            ShowFind(trainer);
            auto* find = trainer.screens().loadedAs<frmFind>(name);
            if (find == nullptr) continue;
            find->box()->setText(QStringLiteral("antenna imped"));
        } else if (screenName == QLatin1String(screen::Exam)) {
            if (!ShowExamState(trainer, name.section(QLatin1Char('-'), 1))) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (screenName == QLatin1String(screen::Question)) {
            if (!ShowQuestionState(trainer, name.section(QLatin1Char('-'), 1))) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (screenName != name) {
            if (!ShowSelectionState(trainer, name.section(QLatin1Char('-'), 1))) {
                out << "no state " << name << "\n";
                continue;
            }
        } else if (!trainer.screens().show(name)) {
            out << "no screen " << name << " is registered\n";
            continue;
        }
        Settle(400);
        grab(name);
        if (screenName == QLatin1String(screen::Exam))
            trainer.screens().loaded(screenName)->findChild<QComboBox*>()->hidePopup();
        trainer.screens().hide(screenName);
        if (backdrop) backdrop->hide();
    }
    return 0;
}
