#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <string>

#include "TestBank.h"
#include "choice/RunBookkeeping.h"
#include "choice/ScoreColumn.h"
#include "choice/StartExercise.h"
#include "state/ProgressFile.h"
#include "state/ProgressStore.h"
#include "state/ResetProgress.h"
#include "state/StartUp.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// Random play on the fixture bank the way the screens drive the state:
// exercises of any length and sections, numerical order, wrong tries, repeat
// passes, reviews and the way back, view mode, the settings and the reset,
// each session ended by the exit dialog at a random moment and followed by a
// start-up. Every file saved must read back and pass the start-up check, or a
// user would lose the progress at the next start.
class Player {
public:
    Player(const LoadedFixture& fixture, const QString& path, std::uint64_t seed)
        : f_(fixture), path_(path), random_(seed), dice_(seed ^ 0x9e3779b97f4a7c15ULL) {}

    // One session: start-up, play until the exit, save. Returns false (and
    // fails the test) when the saved file would be refused at the next start.
    bool Session(int session) {
        s_ = f_.state;
        Result<ProgressLoad> load = LoadProgress(path_, path_, f_.bank, s_);
        EXPECT_TRUE(load.ok());
        if (!load.ok()) return false;
        EXPECT_NE(load->outcome, ProgressLoad::Outcome::Damaged)
            << "session " << session << ": " << load->message.toStdString() << "\n" << trail_;
        if (load->outcome == ProgressLoad::Outcome::Damaged) return false;
        trail_.clear();

        answered_ = false;
        switch (StartUpDestinationOf(s_)) {
            case StartUpDestination::Results: note("continue"); Continue(); break;
            case StartUpDestination::Selection: ClearExerciseForSelection(s_); break;
            case StartUpDestination::FirstRun:
                DrawFirstRunValues(s_, random_);
                ClearExerciseForSelection(s_);
                break;
        }
        for (int step = 0; step < 80 && !Step(); ++step) {
        }
        note("exit");
        return Exit(session);
    }

private:
    int roll(int n) { return static_cast<int>(dice_() % static_cast<std::uint64_t>(n)); }
    void note(const std::string& what) { trail_ += what + ' '; }

    void Show() {
        LoadGroupIntoSlot60(s_, f_.bank, s_.Stack(60));
        s_.LayoutCode(60) = 11;
        s_.FigureId(60) = 0;
        s_.RightPos(60) = static_cast<int16>(1 + roll(4));
        s_.StemText(60) = QStringLiteral("stem %1").arg(s_.Stack(60));
        for (int o = 1; o <= 4; ++o) s_.ShownOptions(o, 60) = QStringLiteral("option %1").arg(o);
        s_.CommentText(60) = QString();
    }

    // The question screen's load for a pass or review that begins.
    void Begin() {
        LoadRunState(s_);
        answered_ = false;
        if (s_.Mode == mode::FirstRound) {
            if (FirstQuestion(s_, random_)) Show();
        } else if (s_.Mode == mode::Repeat) {
            s_.RightPos(60) = s_.RepeatList(1).RightPos;
        }
    }

    void Continue() {
        LoadRunState(s_);  // 11 becomes 1
        answered_ = false;
    }

    // The right answer after some wrong tries, as AcceptRightAnswer does it.
    void Answer() {
        s_.Tries = static_cast<int16>(1 + roll(3) / 2 + (roll(5) == 0 ? 2 : 0));
        note("answer" + std::to_string(s_.Tries));
        JudgeRightAnswer(s_);
        RaiseScoreColumn(s_);
        CompleteRightAnswer(s_, random_);
        answered_ = true;
    }

    // Returns true when the user exits.
    bool Step() {
        if (roll(12) == 0) return true;
        switch (s_.Mode) {
            case mode::AtSelection: return AtSelection();
            case mode::FirstRound:
            case mode::Repeat:
                if (!answered_) {
                    Answer();
                } else if (s_.Mode == mode::FirstRound || s_.Mode == mode::Repeat) {
                    note("next");
                    NextQuestion(s_, f_.bank, random_);
                    answered_ = false;
                    if (s_.Mode == mode::FirstRound) Show();
                }
                return false;
            case mode::Review:
                if (s_.QstNmbr > 1 && roll(3) == 0) {
                    note("back");
                    ReviewBack(s_);
                } else {
                    note("next");
                    NextQuestion(s_, f_.bank, random_);
                }
                return false;
            default: return AtResults();
        }
    }

    bool AtSelection() {
        const int choice = roll(10);
        if (choice == 0) {
            note("settings");
            s_.Mode = mode::Nothing;
            return true;  // left from the settings by the exit dialog
        }
        if (choice == 1) {
            note("view");
            s_.Mode = mode::ViewQuestion;
            return true;
        }
        if (choice == 2) {
            note("reset");
            EXPECT_FALSE(ResetProgress(s_, path_));
            s_.Mode = mode::AtSelection;
            return false;
        }
        ExerciseRequest r;
        s_.NumericalOrder = roll(5) == 0 ? True : False;
        if (s_.NumericalOrder) {
            // The selection screen offers numerical order for one section
            // only, clears the current place and sets 30 questions; a first
            // number may be keyed.
            const int section = 1 + roll(9);
            r.ticked(section) = true;
            r.length = 30;
            s_.Stack(60) = 0;
            if (roll(2) == 0) r.firstNumber = section * 1000 + 1 + roll(s_.TotItmSylSec(section));
        } else {
            do {
                for (int i = 1; i <= 9; ++i) r.ticked(i) = roll(3) == 0;
            } while (std::none_of(r.ticked.begin(), r.ticked.end(), [](bool t) { return t; }));
            r.length = static_cast<int16>(5 * (1 + roll(6)));
        }
        note("start" + std::to_string(r.length) + (s_.NumericalOrder ? "n" : ""));
        if (StartExercise(s_, r)) return false;
        Begin();
        return false;
    }

    // A finished pass or review: the results screen's buttons.
    bool AtResults() {
        const bool numbered = s_.NumericalOrder != 0;
        const int choice = roll(3);
        if (choice == 0 && !numbered && s_.RepeatCount > 0 &&
            (s_.Mode == mode::FirstRoundFinished || s_.Mode == mode::RepeatFinished)) {
            note("repeat");
            s_.Mode = mode::Repeat;
            Begin();
        } else if (choice == 1 && !numbered && s_.RepeatCount == 0) {
            note("review");
            s_.Mode = mode::Review;
            Begin();
        } else {
            note("selection");
            ClearExerciseForSelection(s_);
        }
        return false;
    }

    bool Exit(int session) {
        EXPECT_FALSE(SaveProgress(path_, s_));
        TrainerState back = f_.state;
        const auto error = ReadProgress(path_, back);
        EXPECT_FALSE(error) << "session " << session << ": " << error->message().toStdString();
        if (error) return false;
        if (back.Mode == 0) return true;
        const QStringList problems = CheckProgress(back, f_.bank);
        EXPECT_TRUE(problems.isEmpty()) << "session " << session << ", after: " << trail_ << "\n"
                                        << problems.join(u'\n').toStdString();
        return problems.isEmpty();
    }

    const LoadedFixture& f_;
    QString path_;
    SeededRandom random_;
    std::mt19937_64 dice_;
    TrainerState s_;
    bool answered_ = false;
    std::string trail_;
};

TEST(ProgressProperty, RandomPlayAndRestartsAlwaysSaveAFileThatLoads) {
    const LoadedFixture f = LoadFixture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hangover.rae"));
    WriteFile(path, "0\r\n");
    constexpr int kSessions = 400;
    Player player(f, path, 20261215);
    for (int session = 1; session <= kSessions; ++session)
        ASSERT_TRUE(player.Session(session)) << "session " << session;
}

}  // namespace
