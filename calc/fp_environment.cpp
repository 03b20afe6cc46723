#include "fp_environment.h"

namespace torvex {

// glibc's default environment on x86-64 is exactly the one wanted: x87 control word 0x037F
// (all masked, extended precision, nearest) and MXCSR 0x1F80.
void InitFloatingPoint() { std::fesetenv(FE_DFL_ENV); }

FloatingPointScope::FloatingPointScope() {
  std::fegetenv(&saved_);
  std::fesetenv(FE_DFL_ENV);
}

FloatingPointScope::~FloatingPointScope() { std::fesetenv(&saved_); }

}  // namespace torvex
