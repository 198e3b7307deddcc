#pragma once

namespace dovetone {

// The smallest whole number not below a single-precision quantity. A float
// holds a value only to within half a unit in its last place (about 6e-8 of
// it), so 100 nF held as 1.00000001e-7 F would otherwise round up to 101 nF:
// a value within one float step (1.2e-7 of it) of a whole number is taken as
// that whole number first. Anything further above is truly above and rounds
// up (a slant range of 30366.03 km is 30367).
double CeilOfSingle(double value);

}  // namespace dovetone
