/*
 * Holds the trainer's running state and carries out what the screens share: finding files, keeping
 * the answer history, going back to the selection screen, saving and ending. The history, the
 * search and the explanations are made at first use and then kept. While a missed exercise runs,
 * beforeMissed_ holds the earlier state, which EnterSelection() puts back and saveProgress()
 * writes in place of the current one. Ending goes through end(), which unloads the screens before
 * it emits finished().
 */
#include "platform/TrainerApp.h"

#include <QApplication>
#include <QDir>

#include "choice/MissedExercise.h"
#include "history/HistoryEntries.h"
#include "history/HistoryStore.h"
#include "platform/Pause.h"
#include "platform/PrintPreview.h"
#include "platform/PrinterSurface.h"
#include "platform/ScreenNames.h"
#include "search/BankSearch.h"
#include "state/ProgressFile.h"
#include "state/ProgressStore.h"
#include "state/StartUp.h"

namespace pelbry {

namespace {
const QString kDefaultProgressFile = QStringLiteral("Hangover.rae");
const QString kHistoryFile = QStringLiteral("Pelbry-history.sqlite");
const QString kHistoryTitle = QStringLiteral("Pelbry history");
}

// Screens receives this object while the members declared after screens_, such as history_, are
// not yet built, so its constructor must not use them.
TrainerApp::TrainerApp(QString programFolder, QString userFolder, TrainerPlatform platform)
    : programFolder_(std::move(programFolder)),
      userFolder_(std::move(userFolder)),
      platform_(platform),
      screens_(*this) {}

// Defined here because the header only forward-declares HistoryStore and BankSearch, and
// unique_ptr needs the full types to delete them.
TrainerApp::~TrainerApp() = default;

QString TrainerApp::programFile(const QString& name) const {
    // QDir::filePath() returns an absolute name unchanged; a relative one is put under the folder.
    return QDir(programFolder_).filePath(name);
}

QString TrainerApp::progressPath() const {
    const QString name =
        state_.ProgressFileName.isEmpty() ? kDefaultProgressFile : state_.ProgressFileName;
    return QDir(userFolder_).filePath(name);
}

QString TrainerApp::shippedProgressPath() const {
    const QString name =
        state_.ProgressFileName.isEmpty() ? kDefaultProgressFile : state_.ProgressFileName;
    return programFile(name);
}

QString TrainerApp::historyPath() const {
    return QDir(userFolder_).filePath(kHistoryFile);
}

const BankSearch& TrainerApp::bankSearch() {
    if (search_) return *search_;
    // The empty search is kept like a full one, so the bank must be set before the first call.
    if (!hasBank()) {
        search_ = std::make_unique<BankSearch>(std::vector<SearchDocument>{});
        return *search_;
    }
    // Through the same files the Why? panel reads, each read once.
    std::map<int, QStringList> explained;
    for (int section = 1; section <= 8; ++section)
        for (const auto& [itemN, lines] : explanations(section).records()) explained[itemN] = lines;
    search_ = std::make_unique<BankSearch>(SearchDocuments(bank(), state_, explained));
    return *search_;
}

HistoryStore& TrainerApp::history() {
    if (history_) return *history_;
    // Stored before it is opened, because reportHistoryFailure() needs it; a history that fails to
    // open is also kept, so later calls do not open it again.
    history_ = std::make_unique<HistoryStore>(historyPath());
    switch (history_->open()) {
    case HistoryStore::Opening::Replaced:
        platform_.messages.ok(
            kHistoryTitle,
            QStringLiteral("The history of your answers could not be read, so a new one has "
                           "been started. The old file is kept as\n%1")
                .arg(QDir::toNativeSeparators(history_->keptAs())),
            MessageBoxes::Icon::Warning);
        break;
    case HistoryStore::Opening::Unavailable:
        reportHistoryFailure();
        break;
    default:
        break;
    }
    return *history_;
}

void TrainerApp::reportHistoryFailure() {
    // takeFirstFailure() lets the message through once; callers can therefore report after each
    // operation without repeating it.
    if (!history_ || !history_->takeFirstFailure()) return;
    platform_.messages.ok(kHistoryTitle,
                          QStringLiteral("The history of your answers cannot be kept, so this "
                                         "session's answers will not appear under My progress. "
                                         "Your exercise carries on.\n\n%1")
                              .arg(history_->problem()),
                          MessageBoxes::Icon::Warning);
}

HistoryTime TrainerApp::historyNow() const {
    return platform_.clock.secondsSinceEpoch();
}

void TrainerApp::beginHistoryExercise() {
    // Zero stands for no exercise, here when the history could not start one.
    historyExercise_ = history().startExercise(historyNow()).value_or(0);
    reportHistoryFailure();
}

void TrainerApp::continueHistoryExercise() {
    // An id from this session is kept: with 12 in hand a repeat pass stays at 12, while after
    // start-up the 0 is replaced by the last stored exercise.
    if (historyExercise_ == 0) historyExercise_ = history().lastExercise();
}

std::optional<QStringList> TrainerApp::explanationOf(int itemN) {
    const int section = SectionOf(itemN);
    // The section becomes an index into the ten elements of explanations_, so it is checked before
    // the lookup.
    if (section < 1 || section > 9) return std::nullopt;
    return explanations(section).of(itemN);
}

const Explanations& TrainerApp::explanations(int section) {
    std::optional<Explanations>& file = explanations_[static_cast<std::size_t>(section)];
    if (!file) {
        Result<Explanations> read = Explanations::load(programFile(ExplanationsFileName(section)));
        // A failed read is stored as an empty set, which counts as read, so the file is not tried
        // again.
        file = read ? std::move(read.value()) : Explanations{};
    }
    return *file;
}

void TrainerApp::recordResponse(bool right) {
    // When the state yields no response to record, the history is not even opened.
    std::optional<ResponseRecord> r = CurrentResponse(state_, right);
    if (!r) return;
    r->answeredAt = historyNow();
    r->exercise = historyExercise_;
    history().recordResponse(*r);
    reportHistoryFailure();
}

std::optional<qint64> TrainerApp::recordExam(const ExamRecord& exam) {
    const std::optional<qint64> id = history().recordExam(exam);
    reportHistoryFailure();
    return id;
}

std::unique_ptr<TextSurface> TrainerApp::newPrintedPage() const {
    if (pageMaker_) return pageMaker_();
    return std::make_unique<PrinterSurface>([](const RetainedDrawing& page) {
        PrintPreview preview(page, QApplication::activeWindow());
        return preview.exec();
    });
}

void TrainerApp::Pause(int units) {
    pelbry::Pause(platform_.clock, units);
}

bool TrainerApp::PlaySoundFile(const QString& path) {
    return platform_.sound.playFile(path);
}

void TrainerApp::EnterSelection() {
    screens_.unload(QString::fromLatin1(screen::Exit));
    // An abandoned exercise leaves nothing of itself open behind the
    // selection screen; the results stay loaded (hidden) for Score so far.
    for (const char* name : {screen::PrevQu, screen::Study, screen::Question, screen::Find})
        screens_.unload(QString::fromLatin1(name));
    // The earlier state goes back before the selection screen is shown, so a screen loaded now
    // sees the user's own progress.
    if (beforeMissed_) {
        EndMissedExercise(state_, std::move(*beforeMissed_));
        // A moved-from optional still has a value; without the reset missedExerciseRunning() would
        // stay true and the next save would write the emptied state.
        beforeMissed_.reset();
    }
    TrainerScreen* selection = screens_.show(QString::fromLatin1(screen::Selection));
    ClearExerciseForSelection(state_);
    // The counters are already cleared when the screen does its own part; the pointer is null when
    // no selection screen is registered.
    if (selection != nullptr) selection->enterSelection();
    screens_.hide(QString::fromLatin1(screen::Results));
}

bool TrainerApp::mayOverwriteProgress() {
    if (!damagedProgressUnkept_) return true;
    if (KeepDamagedCopy(progressPath()).isEmpty()) return false;
    // One copy is enough: later saves skip this step.
    damagedProgressUnkept_ = false;
    return true;
}

void TrainerApp::startMissedExercise(std::vector<int16> due, int16 length) {
    TrainerState before = BeginMissedExercise(state_, std::move(due), length);
    // Started again without the way back between, the state from before the
    // first start is still the one to keep.
    if (!beforeMissed_) beforeMissed_ = std::move(before);
}

std::optional<QString> TrainerApp::saveProgress() {
    // A missed exercise is not kept: the progress is what it was before it.
    TrainerState& stored = beforeMissed_ ? *beforeMissed_ : state_;
    // Saving puts Mode into its stored form, so the value is remembered and put back on failure,
    // when the program may carry on with this state.
    const int16 mode = stored.Mode;
    QDir().mkpath(userFolder_);
    if (auto error = SaveProgress(progressPath(), stored)) {
        stored.Mode = mode;
        return error->message();
    }
    return std::nullopt;
}

bool TrainerApp::SaveProgressAndQuit() {
    if (!mayOverwriteProgress()) {
        platform_.messages.ok(
            QStringLiteral("Pelbry"),
            QStringLiteral("Your progress of this session is not saved: no copy of the damaged "
                           "file %1 could be kept, and saving would replace it.")
                .arg(QDir::toNativeSeparators(progressPath())),
            MessageBoxes::Icon::Warning);
        end(0);
        // True means that the program has ended, not that the progress was stored.
        return true;
    }
    if (const std::optional<QString> error = saveProgress()) {
        platform_.messages.ok(
            QStringLiteral("Pelbry"),
            QStringLiteral("Your progress could not be saved, so the program stays open.\n\n%1")
                .arg(*error),
            MessageBoxes::Icon::Warning);
        return false;
    }
    end(0);
    return true;
}

void TrainerApp::SaveProgressAndEnd() {
    // The desktop's request can come after the user's own exit, which must not save a second time.
    if (hasEnded()) return;
    if (!startedUp_) {
        end(0);
        return;
    }
    if (!mayOverwriteProgress()) {
        qWarning("Pelbry: the damaged progress file could not be kept, so nothing is saved.");
        end(0);
        return;
    }
    // The save is atomic, so a failure leaves the last stored progress.
    if (const std::optional<QString> error = saveProgress()) {
        // Failures go to the log, since a message box would wait for an answer. Only a failed save
        // ends with code 1; the two cases above that skip saving end with 0.
        qWarning("Pelbry: the progress could not be saved: %s", qPrintable(*error));
        end(1);
        return;
    }
    end(0);
}

void TrainerApp::end(int exitCode) {
    // The first call decides the exit code; later ones do nothing, so finished() is emitted once.
    if (exitCode_) return;
    // Set before the screens are unloaded, so that a close event during unloading finds hasEnded()
    // true and does not take the screen's own way out.
    exitCode_ = exitCode;
    QStringList order;
    for (const char* name : screen::CloseOrder) order << QString::fromLatin1(name);
    screens_.unloadAll(order);
    emit finished(exitCode);
}

}  // namespace pelbry
