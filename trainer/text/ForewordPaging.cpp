#include "text/ForewordPaging.h"

namespace pelbry {

bool IsLastForewordPage(const TrainerState& state, int page) {
    if (page >= kForewordPages) return true;
    const QString& next = state.Foreword(page + 1).BodyText;
    return next.isEmpty() || next == QStringLiteral("0");
}

}  // namespace pelbry
