// Raising of floating-point faults, kept out of line so the checked operations stay small.
#include "checked_math.h"

#include "errors.h"

namespace torvex {

void RaiseOverflow() { throw EOverflow(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseInvalidOp() { throw EInvalidOp(); }

}  // namespace torvex
