/*
 * Carries out the whole start-up inside load(): files are read into the trainer state, the title
 * is drawn from that state, held for a pause and wiped, and another screen takes over. The order
 * is fixed, since the title, the question counts and the choice of the next screen all use what
 * readFiles() has stored. If readFiles() fails, fatal() has already told the user and asked the
 * program to end, and load() goes no further. paintEvent() separately reports the first painting
 * after the title is drawn.
 */
#include "frmHello2.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include "check/BankCheck.h"
#include "data/ConfigFiles.h"
#include "platform/Colour.h"
#include "platform/ScreenNames.h"
#include "platform/TrainerApp.h"
#include "state/ProgressStore.h"
#include "state/StartUp.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"

namespace pelbry {

namespace {

// The 640 x 480 display the title was laid out for; the grey surround reaches
// beyond it, and the margins of a wider display are grey as well.
constexpr QSize kDesign{9600, 7200};
// drawTitle() and wipeTitle() both start here; if they differed, the white letters would miss the
// drawn ones.
constexpr int kTitleX = 500, kTitleY = 1580;

// The hourglass for as long as start-up runs.
class BusyCursor {
public:
    BusyCursor() {
        // Override cursors belong to QApplication, so under a plain QCoreApplication, or with no
        // application object, nothing is set. The destructor makes the same test, which keeps each
        // restore paired with a set.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time for a single set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

frmHello2::frmHello2(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::White);
    setMarginColour(colours::ScreenGrey);
    setWindowTitle(QStringLiteral("Pelbry"));
    auto grey = [this](const char* name, QRect twips) {
        auto* label = add(new QLabel(this), name, twips);
        SetColours(label, colours::ScreenGrey);
        return label;
    };
    // The four panels leave a white band from x 200 to 8000 and y 1480 to 2420. lblEast is the
    // strip on the left and lblWest the one on the right. The two coloured lines run along the
    // band's edges, the upper one ending at 1580, where the title starts.
    grey("lblNorth", {0, 0, 12000, 1480});
    grey("lblSouth", {0, 2420, 12000, 6580});
    grey("lblEast", {0, 1480, 200, 940});
    grey("lblWest", {8000, 1480, 4000, 940});
    lblLnAbv_ = add(new QLabel(this), "lblLnAbv", {200, 1480, 7800, 100});
    lblLnBlw_ = add(new QLabel(this), "lblLnBlw", {200, 2330, 7800, 90});
}

void frmHello2::fatal(const QString& file, const QString& message) {
    app().messages().ok(
        QStringLiteral("Pelbry cannot start"),
        QStringLiteral("Pelbry cannot start because of the file %1.\n\n%2").arg(file, message),
        MessageBoxes::Icon::Critical);
    app().end(1);
}

// Reads names, syllabus settings, bank and progress in that order, because the bank is loaded with
// the state filled so far and the progress is checked against the bank. It returns false as soon
// as one fails, after fatal() has named the file.
bool frmHello2::readFiles() {
    TrainerState& state = app().state();
    const auto failed = [this](const FileError& e) {
        fatal(QFileInfo(e.file).fileName(), e.message());
        return false;
    };
    if (auto e = ReadNames(app().programFile(QStringLiteral("Namesetc.rae")), state))
        return failed(*e);
    if (auto e = ReadSylStuff(app().programFile(QStringLiteral("SylStuff.rae")), state))
        return failed(*e);
    // The whole bank is read once here, and the stored progress is checked
    // against it, so every later lookup is quick and every stored question
    // is known to exist.
    Result<QuestionBank> bank = QuestionBank::load(app().programFolder(), state);
    if (!bank) return failed(bank.error());
    // A broken bank would surface later as a question that cannot be
    // answered or as stored progress refused: stop before either.
    const std::vector<BankProblem> broken = CheckBankStructure(bank.value(), state);
    // Only the first problem is shown in full: with four, the box gives its message and adds "3
    // more problems".
    if (!broken.empty()) {
        QString message = broken.front().message();
        if (broken.size() > 1)
            message += QStringLiteral("\n\n%1 more problems; pelbry-bankcheck lists them all.")
                           .arg(broken.size() - 1);
        fatal(broken.front().file, message);
        return false;
    }
    // The local bank is moved from here, so later code must use app().bank(), as LoadProgress()
    // does just below.
    app().setBank(std::move(bank.value()));

    state.ProgressFileName = QStringLiteral("Hangover.rae");
    Result<ProgressLoad> progress =
        LoadProgress(app().progressPath(), app().shippedProgressPath(), app().bank(), state);
    if (!progress) return failed(progress.error());
    if (progress->damagedFileUnkept) app().protectDamagedProgress();
    // A message from a load that succeeded is a warning only, and start-up continues after it.
    if (!progress->message.isEmpty())
        app().messages().ok(QStringLiteral("Pelbry"), progress->message,
                            MessageBoxes::Icon::Warning);
    return true;
}

void frmHello2::drawTitle() {
    TrainerState& state = app().state();
    SetColours(lblLnAbv_, state.LineAboveColour);
    SetColours(lblLnBlw_, state.LineBelowColour);
    RetainedDrawing& s = surface();
    s.setFont(state.TitleFontName, state.TitleFontSize, state.TitleFontBold != 0);
    titleColour_ = TitleColour(state);
    s.setColour(titleColour_);
    DrawShadowFrame(s, state, 200, 1480, 7780, 920, 1);
    s.setCurrentX(kTitleX);
    s.setCurrentY(kTitleY);
    s.print(state.TitleText);
    // Set once the drawing is complete, so that paintEvent() does not report a paint that came
    // before the title.
    titleDrawn_ = true;
}

// Prints the title again in white on the white band, one letter at a time with a short pause
// between. Each letter covers its original only because the font from drawTitle() is still set and
// printing goes on from where the last letter ended.
void frmHello2::wipeTitle() {
    RetainedDrawing& s = surface();
    s.setCurrentX(kTitleX);
    s.setCurrentY(kTitleY);
    s.setColour(colours::White);
    for (const QChar c : app().state().TitleText) {
        s.print(QString(c));
        app().Pause(1);
    }
}

void frmHello2::handOver() {
    TrainerState& state = app().state();
    Screens& screens = app().screens();
    switch (StartUpDestinationOf(state)) {
        case StartUpDestination::Results:
            // The results offer to continue the unfinished exercise.
            if (screens.show(QString::fromLatin1(screen::Results)) != nullptr) return;
            app().EnterSelection();
            return;
        case StartUpDestination::Selection:
            app().EnterSelection();
            break;
        case StartUpDestination::FirstRun:
            DrawFirstRunValues(state, app().random());
            break;
    }
    screens.show(QString::fromLatin1(screen::Selection));
}

// The window is shown before the files are read, so it is up while they load. fillCounts() needs
// the bank that readFiles() handed over, and runs while the title is on display. startedUp_ stays
// false when reading fails.
void frmHello2::load() {
    BusyCursor busy;
    showScreen();
    surface().clear();
    if (!readFiles()) return;
    drawTitle();
    app().bank().fillCounts(app().state());
    app().Pause(5000);
    wipeTitle();
    handOver();
    startedUp_ = true;
}

void frmHello2::paintEvent(QPaintEvent* event) {
    TrainerScreen::paintEvent(event);
    if (titleDrawn_ && onTitleShown_) {
        // The callback is taken out of the member before it is called, so a further paint during
        // the call cannot run it twice. The explicit nullptr is needed because a moved-from
        // std::function may still hold something.
        auto shown = std::move(onTitleShown_);
        onTitleShown_ = nullptr;
        shown();
    }
}

}  // namespace pelbry
