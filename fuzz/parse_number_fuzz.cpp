// Fuzz target for ParseNumber: with either decimal mark it returns a finite value or raises
// EConvertError, nothing else, and gives the floating-point environment back untouched.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "errors.h"
#include "number_text.h"

namespace {

// The x87 control word, its exception flags and MXCSR; the saved instruction pointers and
// condition codes change with every operation and say nothing about the environment.
bool SameEnvironment(const std::fenv_t& a, const std::fenv_t& b) {
  constexpr unsigned kExceptionFlags = 0x3F;
  return a.__control_word == b.__control_word &&
         (a.__status_word & kExceptionFlags) == (b.__status_word & kExceptionFlags) && a.__mxcsr == b.__mxcsr;
}

void ParseWithMark(std::string_view text, char mark) {
  std::fenv_t before;
  std::fegetenv(&before);
  long double value = 0;
  try {
    value = torvex::ParseNumber(text, mark);
  } catch (const torvex::EConvertError&) {
  }
  // Taken before the value is looked at: classifying a subnormal sets flags of its own.
  std::fenv_t after;
  std::fegetenv(&after);
  if (!SameEnvironment(before, after)) std::abort();
  if (std::isnan(value) || std::isinf(value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Start from a non-default rounding mode with flags set, so a leak of either shows.
  std::fesetenv(FE_DFL_ENV);
  std::fesetround(FE_TOWARDZERO);
  std::feraiseexcept(FE_INEXACT);
  ParseWithMark(text, '.');
  ParseWithMark(text, ',');
  std::fesetenv(FE_DFL_ENV);
  return 0;
}
