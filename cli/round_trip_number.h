// The shortest decimal text of a double that reads back as exactly that double.
#pragma once

#include <string>

namespace torvex::cli {

// std::to_chars without a format: the fewest significant digits that round-trip, in plain or
// scientific notation, whichever is shorter ("0.1", "152.95653409090909", "5e-324",
// "1e+21"). Always "." as the decimal point: this is the text of data formats, not of the
// boxes. Subnormals and -0 ("-0") are written like any other value; infinities and NaN give
// "inf", "-inf" and "nan", which callers that need a number must not pass on.
std::string RoundTripText(double value);

}  // namespace torvex::cli
