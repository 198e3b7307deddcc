#include "SinglePrecision.h"

#include <cfloat>
#include <cmath>

namespace dovetone {

double CeilOfSingle(double value) {
    constexpr double kSingleNoise = FLT_EPSILON;
    const double nearest = std::round(value);
    if (std::fabs(value - nearest) <= kSingleNoise * std::fabs(value)) return nearest;
    return std::ceil(value);
}

}  // namespace dovetone
