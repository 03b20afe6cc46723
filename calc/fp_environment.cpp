// The environment is saved and restored register by register: the whole-environment calls
// (fnstenv/fldenv) cost more than a short conversion itself, and are only needed on the rare
// path where flags the caller had clear must be cleared while others stay set.
#include "fp_environment.h"

#include <cfenv>

namespace torvex {
namespace {

// All exceptions masked, 64-bit significand, round to nearest: glibc's default on x86-64.
constexpr std::uint16_t kCalculationControlWord = 0x037F;
constexpr std::uint16_t kExceptionFlags = 0x3F;

std::uint16_t X87ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

void SetX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

std::uint16_t X87ExceptionFlags() {
  std::uint16_t word;
  asm volatile("fnstsw %0" : "=am"(word) : : "memory");
  return word & kExceptionFlags;
}

std::uint32_t Mxcsr() {
  std::uint32_t word;
  asm volatile("stmxcsr %0" : "=m"(word) : : "memory");
  return word;
}

void SetMxcsr(std::uint32_t word) { asm volatile("ldmxcsr %0" : : "m"(word) : "memory"); }

void RestoreX87ExceptionFlags(std::uint16_t flags) {
  if (flags == 0) {
    asm volatile("fnclex" : : : "memory");
    return;
  }
  std::fenv_t environment;
  std::fegetenv(&environment);
  environment.__status_word = static_cast<unsigned short>((environment.__status_word & ~kExceptionFlags) | flags);
  std::fesetenv(&environment);
}

}  // namespace

void InitFloatingPoint() { std::fesetenv(FE_DFL_ENV); }

FloatingPointScope::FloatingPointScope()
    : savedControlWord_(X87ControlWord()), savedExceptionFlags_(X87ExceptionFlags()), savedMxcsr_(Mxcsr()) {
  if (savedControlWord_ != kCalculationControlWord) SetX87ControlWord(kCalculationControlWord);
}

FloatingPointScope::~FloatingPointScope() {
  if (X87ExceptionFlags() != savedExceptionFlags_) RestoreX87ExceptionFlags(savedExceptionFlags_);
  if (X87ControlWord() != savedControlWord_) SetX87ControlWord(savedControlWord_);
  if (Mxcsr() != savedMxcsr_) SetMxcsr(savedMxcsr_);
}

}  // namespace torvex
