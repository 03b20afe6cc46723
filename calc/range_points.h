// The points of a range the user gives by its two ends and a number of points: exact decimals
// with few digits, so that the text of a point is short and reads back as the point itself.
#pragma once

#include <vector>

#include "exact_decimal.h"

namespace torvex {

// A linear range: `from`, then the multiples of one step strictly between the ends, then `to`,
// in the order from `from` to `to` (a range may run downwards). The step is the smallest of
// ... 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10 ... that gives at most maxPoints points; a step
// whose multiples would need more than 18 significant digits is passed over. So 50 to 150 in
// at most 50 points is 50, 52.5, 55, ..., 147.5, 150 (41 points), and 32.5 to 130 in at most
// 50 is 32.5, 34, 36, ..., 128, 130: the ends stay as given even off the step. With maxPoints
// of 2 or less, or when no step fits, the range is its two ends; when they are equal, that one
// value.
std::vector<ExactDecimal> LinearRangePoints(ExactDecimal from, ExactDecimal to, int maxPoints);

// A logarithmic range, both ends above zero: `from`, points evenly spaced in the logarithm,
// then `to`, points in all (at least 2). Each point between the ends is rounded to 3
// significant digits, or to the fewest more, up to 15, that keep every point apart from its
// neighbours and the ends; where even 15 do not, the points that fall on a neighbour are left
// out. Ends of zero or below, or equal ends, give just the ends as they are.
std::vector<ExactDecimal> LogarithmicRangePoints(ExactDecimal from, ExactDecimal to, int points);

}  // namespace torvex
