// The floating-point environment the calculations run in: round to nearest, 64-bit
// significand, every exception masked. Faults are found by checked operations, never by traps.
#pragma once

#include <cstdint>

namespace torvex {

// Puts the floating-point unit into the calculation environment with no status flag set.
// Called at start-up and after a caught floating-point fault.
void InitFloatingPoint();

// Runs a scope in the calculation environment and gives the caller's environment back on
// every way out: the x87 control word, the x87 exception flags and MXCSR, exactly as found.
class FloatingPointScope {
 public:
  FloatingPointScope();
  ~FloatingPointScope();
  FloatingPointScope(const FloatingPointScope&) = delete;
  FloatingPointScope& operator=(const FloatingPointScope&) = delete;

 private:
  std::uint16_t savedControlWord_;
  std::uint16_t savedExceptionFlags_;
  std::uint32_t savedMxcsr_;
};

}  // namespace torvex
