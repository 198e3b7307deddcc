#pragma once

#include "state/TrainerState.h"

namespace pelbry {

// The foreword has up to six pages; it ends early at a page whose next
// page has an empty body or the body "0".
constexpr int kForewordPages = 6;
bool IsLastForewordPage(const TrainerState& state, int page);

}  // namespace pelbry
