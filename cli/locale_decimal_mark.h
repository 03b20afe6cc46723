// The decimal mark of the user's locale, the default for both number conversions.
#pragma once

namespace torvex::cli {

// Adopts the user's locale (LC_ALL, LC_NUMERIC, LANG) and returns the first character of its
// decimal symbol; "." when the locale gives none.
char DecimalMarkOfUserLocale();

}  // namespace torvex::cli
