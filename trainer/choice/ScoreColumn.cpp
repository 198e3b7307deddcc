#include "choice/ScoreColumn.h"

#include <algorithm>

namespace pelbry {

namespace {

constexpr int kScale = 6250;
constexpr int kFoot = ScoreColumnFoot;

// The stripes start 20 below the bar's top and, once the bar is 40 high,
// stop 40 short of its foot.
BarPlace Stripes(const BarPlace& body, int p) {
    return {body.top + 20, p < 40 ? body.height : body.height - 40};
}

}  // namespace

int16 ColumnStep(const TrainerState& state) {
    const int n = state.Mode == mode::Repeat ? state.RepeatCount : state.TotQuEx;
    return static_cast<int16>(n > 0 ? kScale / n : 0);
}

ColumnFrame DrawColumnAt(const TrainerState& state, int p) {
    ColumnFrame f;
    f.rightFirst = state.Tries == 1;
    f.rise = p;
    if (f.rightFirst)
        f.body = {state.CftTop - p, state.NcftTop + p - state.CftTop};
    else
        f.body = {state.NcftTop - p, kFoot + p - state.NcftTop};
    f.stripes = Stripes(f.body, p);
    return f;
}

std::vector<int> ColumnRiseSequence(int columnStep, bool fast) {
    std::vector<int> rises;
    if (columnStep <= 0) return rises;
    const int c = fast ? 165 : 33;
    const int d = std::max(1, c * columnStep / 6251);  // never 0: the loop must move
    const int repeats = kScale / (c * columnStep + 1) + 1;
    int rise = 1;
    for (; rise <= columnStep; rise += d)
        for (int r = 0; r < repeats; ++r) rises.push_back(rise);
    for (int p = rise - d; p <= columnStep; ++p) rises.push_back(p);
    return rises;
}

ColumnRise RaiseScoreColumn(TrainerState& state) {
    ColumnRise out;
    if (state.QstNmbr == 1) {
        state.CftTop = state.NcftTop = ScoreColumnFoot;
        out.emptied = true;
    }
    for (const int p : ColumnRiseSequence(ColumnStep(state), state.ScoreColumnFast != 0))
        out.frames.push_back(DrawColumnAt(state, p));
    return out;
}

ColumnSizes ShowScoreColumn(const TrainerState& state) {
    ColumnSizes s;
    const int orange = state.CftTop + 40 < state.NcftTop ? state.NcftTop - state.CftTop - 40 : 0;
    s.orangeBody = {state.CftTop, orange};
    s.orangeStripes = {state.CftTop + 40, orange};
    s.greyBody = {state.NcftTop, kFoot - state.NcftTop};
    s.greyStripes = {state.NcftTop + 40, kFoot - state.NcftTop};
    return s;
}

QString ScoreColumnText(const TrainerState& state, bool currentAnswered) {
    const int right = state.RightFirstCount + (currentAnswered && state.Tries == 1 ? 1 : 0);
    const int answered = state.QstNmbr - (currentAnswered ? 0 : 1);
    return QStringLiteral("Score %1 of %2").arg(right).arg(std::max(answered, 0));
}

}  // namespace pelbry
