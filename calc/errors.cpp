// Messages of the conversion error and the error display's full-stop rule.
#include "errors.h"

namespace torvex {

namespace {

std::string NotAFloatingPointValue(std::string_view text) {
  constexpr std::string_view kSuffix = "' is not a valid floating point value";
  std::string message;
  message.reserve(1 + text.size() + kSuffix.size());
  message += '\'';
  message += text;
  message += kSuffix;
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view rejectedText)
    : Exception(NotAFloatingPointValue(rejectedText)) {}

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace torvex
