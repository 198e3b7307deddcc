#include "choice/MissedExercise.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace pelbry {

TrainerState BeginMissedExercise(TrainerState& state, std::vector<int16> due, int16 length) {
    TrainerState before = state;
    state.Mode = mode::FirstRound;
    state.TotQuEx = static_cast<int16>(std::min<std::size_t>(static_cast<std::size_t>(length),
                                                             due.size()));
    state.NumericalOrder = False;
    state.Stack.fill(0);
    state.MissedRun = true;
    state.MissedDue = std::move(due);
    return before;
}

bool TakeMissedQuestion(TrainerState& state) {
    // The places up to the last question this run will reach.
    const int reach = std::min(100, 60 + state.TotQuEx - state.QstNmbr);
    auto onStack = [&](int16 itemN) {
        for (int k = 1; k <= reach; ++k)
            if (state.Stack(k) == itemN) return true;
        return false;
    };
    std::vector<int16>& due = state.MissedDue;
    const auto next = std::find_if_not(due.begin(), due.end(), onStack);
    if (next == due.end()) {
        due.clear();
        return false;
    }
    state.Stack(60) = *next;
    due.erase(due.begin(), next + 1);
    return true;
}

void EndMissedExercise(TrainerState& state, TrainerState before) {
    state = std::move(before);
}

MissedChoice MissedChoiceOf(int due, std::optional<qint64> nextDueDay, bool sectionsChosen) {
    const QString caption = QStringLiteral(" Questions I missed");
    if (!sectionsChosen) return {false, caption, QString()};
    if (due == 1) return {true, caption, QStringLiteral("1 missed question due")};
    if (due > 1) return {true, caption, QStringLiteral("%1 missed questions due").arg(due)};
    // Dates in English, like every other text of the trainer.
    return {false, QStringLiteral(" No questions due"),
            nextDueDay ? QStringLiteral("Next due on ") +
                             QLocale::c().toString(QDate::fromJulianDay(*nextDueDay),
                                                   QStringLiteral("ddd d MMM"))
                       : QString()};
}

}  // namespace pelbry
