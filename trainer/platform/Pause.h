#pragma once

#include "platform/Clock.h"

namespace pelbry {

// Waits until units x 0.1 ms have passed on the clock. The screens stay
// painted (what was drawn before the pause shows during it) while every key,
// mouse and close request that arrives meanwhile is thrown away, as the
// trainer's busy wait never let them through. The wait sleeps in short
// slices, so it costs no processor time, and a steady clock does not care
// about midnight.
void Pause(Clock& clock, int units);

}  // namespace pelbry
