// The current decimal mark: the one piece of mutable state the program keeps outside its
// controls. It follows the user's locale and is passed into every number conversion.
#pragma once

namespace torvex {

char CurrentDecimalMark();

// Reads the mark from the program's locale (the user's, unless a test has set a default);
// called at start-up and whenever a locale change is announced.
void ReadDecimalMarkFromLocale();

}  // namespace torvex
