#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "choice/SavedCurrentSlot.h"
#include "data/Explanations.h"
#include "data/QuestionBank.h"
#include "history/HistoryRecords.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "state/Random.h"
#include "state/TrainerState.h"
#include "text/TextSurface.h"

namespace pelbry {

class BankSearch;
class HistoryStore;

// The platform pieces the trainer runs on; the program gives real ones,
// tests give scripted ones. All outlive the TrainerApp.
struct TrainerPlatform {
    Random& random;
    Clock& clock;
    MessageBoxes& messages;
    Sound& sound;
};

// The trainer application: owns the one TrainerState, the question bank, the
// screens registry, and reaches the platform pieces and the folders. Screens
// get it by reference and find everything through it; there are no globals.
//
// programFolder holds the read-only data (bank, pictures, sounds and the
// shipped progress file); userFolder holds the user's own progress file.
class TrainerApp : public QObject {
    Q_OBJECT
public:
    TrainerApp(QString programFolder, QString userFolder, TrainerPlatform platform);
    ~TrainerApp() override;

    TrainerState& state() { return state_; }
    const TrainerState& state() const { return state_; }
    // The bank, once start-up has read it.
    bool hasBank() const { return bank_.has_value(); }
    const QuestionBank& bank() const { return *bank_; }
    void setBank(QuestionBank bank) { bank_ = std::move(bank); }
    // The search of the bank, built at its first use from the bank, the name
    // lists and the explanations beside the program.
    const BankSearch& bankSearch();

    // The lines explaining a question, from the file of its section beside
    // the program, read when that section is first asked about; nothing when
    // the question has none or the file is missing or spoilt there:
    // explanations are extra and never stop the trainer.
    std::optional<QStringList> explanationOf(int itemN);

    Random& random() { return platform_.random; }
    Clock& clock() { return platform_.clock; }
    MessageBoxes& messages() { return platform_.messages; }
    Sound& sound() { return platform_.sound; }
    Screens& screens() { return screens_; }

    // A fresh page to print on, shown in the print preview when finished,
    // unless another page maker has been set (tests print to a PDF file).
    using PageMaker = std::function<std::unique_ptr<TextSurface>()>;
    std::unique_ptr<TextSurface> newPrintedPage() const;
    void setPageMaker(PageMaker maker) { pageMaker_ = std::move(maker); }

    // Slot 60 as it was when a repeat pass began; kept here, not on the
    // results screen, because that screen is unloaded while the pass runs.
    std::optional<SavedCurrentSlot>& savedCurrentSlot() { return savedCurrentSlot_; }

    QString programFolder() const { return programFolder_; }
    // A file beside the program.
    QString programFile(const QString& name) const;
    // The user's progress file (ProgressFileName in the user folder) and the
    // copy shipped beside the program that a new user starts from.
    QString progressPath() const;
    QString shippedProgressPath() const;

    // --- The answer history, beside the progress file
    QString historyPath() const;
    // Opened at its first use (the selection screen's missed questions); a
    // damaged file put aside or a history that cannot be kept is told once.
    HistoryStore& history();
    HistoryTime historyNow() const;
    // The exercise the question screen's responses belong to: a new one, or
    // (an exercise continued at start-up, a repeat pass) the last one.
    void beginHistoryExercise();
    void continueHistoryExercise();
    // Keeps the try just made at the current question; a failure is told
    // once and the exercise goes on.
    void recordResponse(bool right);
    // Keeps a marked examination; its id, or nullopt when it could not be kept.
    std::optional<qint64> recordExam(const ExamRecord& exam);

    // --- "Questions I missed"
    // Sets up the exercise of up to `length` of the due questions (in their
    // order) and keeps the state as it was: EnterSelection puts it back, and
    // Exit stores it instead of the missed exercise.
    void startMissedExercise(std::vector<int16> due, int16 length);
    bool missedExerciseRunning() const { return beforeMissed_.has_value(); }

    // --- The trainer's shared routines
    // Waits units x 0.1 ms; screens stay painted, input is thrown away.
    void Pause(int units);
    // Starts playing a wave file; a missing file plays nothing.
    bool PlaySoundFile(const QString& path);
    // Back to the selection screen with the exercise counters cleared.
    void EnterSelection();
    // Stores the progress (Mode in its stored form) and ends the program.
    // When the file cannot be written the user is told, Mode is left as it
    // was and the program carries on, so that nothing is lost unknowingly;
    // returns false then.
    bool SaveProgressAndQuit();
    // The desktop is ending the program (logging out, a termination
    // signal): the progress is stored as Exit stores it and the program
    // ends, with no one left to answer a question. Before start-up has
    // read the progress there is nothing of the user's to store.
    void SaveProgressAndEnd();
    // Start-up has read the progress and handed over to the screens.
    void setStartedUp() { startedUp_ = true; }
    // Start-up found the progress file damaged and could keep no copy of it:
    // saving then first tries again to keep one, and without it ends
    // without saving rather than destroy the only copy.
    void protectDamagedProgress() { damagedProgressUnkept_ = true; }

    // Ends the program: every screen closes, finished(code) is emitted.
    void end(int exitCode);
    bool hasEnded() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(0); }

signals:
    void finished(int exitCode);

private:
    // False while the damaged progress file has no copy that saving could
    // spare: the save would destroy the only one. Tries to keep one first.
    bool mayOverwriteProgress();
    // The progress written as Exit writes it; the error when it could not be.
    std::optional<QString> saveProgress();
    void reportHistoryFailure();

    QString programFolder_;
    QString userFolder_;
    TrainerPlatform platform_;
    TrainerState state_;
    std::optional<QuestionBank> bank_;
    // One section's explanations, read from its file the first time asked
    // (an empty set when the file is missing or spoilt).
    const Explanations& explanations(int section);
    std::array<std::optional<Explanations>, 10> explanations_;  // by section, once read
    std::optional<SavedCurrentSlot> savedCurrentSlot_;
    Screens screens_;
    PageMaker pageMaker_;
    std::optional<int> exitCode_;
    bool startedUp_ = false;
    bool damagedProgressUnkept_ = false;
    std::unique_ptr<HistoryStore> history_;
    std::unique_ptr<BankSearch> search_;
    qint64 historyExercise_ = 0;
    std::optional<TrainerState> beforeMissed_;
};

}  // namespace pelbry
