// Answers the next file dialog of the program from inside its own event loop, the way a user
// would: goes to a folder, picks a file type from the dialog's list with the arrow keys, types a
// name into its box and presses Enter.
#pragma once

#include <QString>

namespace torvex::testing {

// fileType: the index of the filter to pick (the arrow keys move down from the first).
void AnswerNextFileDialog(const QString& folder, int fileType, const QString& typedName);

}  // namespace torvex::testing
