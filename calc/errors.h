// The error classes through which conversion failures and floating-point faults reach the
// error display, and the text rules of that display.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace torvex {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A text that ParseNumber does not accept; the message quotes the whole text.
class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string_view rejectedText);
};

class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// The text the error display shows for a message: a full stop is appended when the last byte
// sorts after "." (letters, digits, "?", any multi-byte character), so "value" becomes
// "value." while "done." or "(x)" stay as they are.
std::string ErrorDisplayText(std::string_view message);

}  // namespace torvex
