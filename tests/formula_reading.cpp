// A small recursive-descent reader of the formula texts, in plain double arithmetic.
#include "formula_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace torvex::testing {

namespace {

constexpr std::array<std::string_view, 12> kOperators{"+", "−", "×", "÷", "(", ")", "√", "Γ", "⌈", "⌉", "²", "^"};

enum class TokenKind { Operator, Number, Name };

struct Token {
  TokenKind kind;
  std::string text;
  double value = 0;  // of a number
};

std::size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >> 5 == 0x6) return 2;
  if (lead >> 4 == 0xE) return 3;
  return 4;
}

std::string_view OperatorAt(std::string_view text, std::size_t at) {
  for (std::string_view op : kOperators) {
    if (text.substr(at, op.size()) == op) return op;
  }
  return {};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as FormatNumber writes it, read back with from_chars, which knows no locale.
Token NumberAt(std::string_view text, std::size_t& at, char decimalMark) {
  std::string plain;
  const auto take = [&](char c) {
    plain += c == decimalMark ? '.' : c;
    ++at;
  };
  if (text[at] == '-') take('-');
  while (at < text.size() && IsDigit(text[at])) take(text[at]);
  if (at + 1 < text.size() && text[at] == decimalMark && IsDigit(text[at + 1])) {
    take(text[at]);
    while (at < text.size() && IsDigit(text[at])) take(text[at]);
  }
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    take(text[at]);
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) take(text[at]);
    if (at >= text.size() || !IsDigit(text[at])) throw std::invalid_argument("exponent without digits");
    while (at < text.size() && IsDigit(text[at])) take(text[at]);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size()) throw std::invalid_argument("bad number " + plain);
  return {TokenKind::Number, plain, value};
}

std::vector<Token> Tokens(std::string_view text, char decimalMark) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    if (const std::string_view op = OperatorAt(text, at); !op.empty()) {
      tokens.push_back({TokenKind::Operator, std::string(op)});
      at += op.size();
      continue;
    }
    if (IsDigit(text[at]) || (text[at] == '-' && at + 1 < text.size() && IsDigit(text[at + 1]))) {
      tokens.push_back(NumberAt(text, at, decimalMark));
      continue;
    }
    // A name runs to the next blank or operator.
    std::string name;
    while (at < text.size() && text[at] != ' ' && OperatorAt(text, at).empty()) {
      const std::size_t length = CodePointLength(static_cast<unsigned char>(text[at]));
      name += text.substr(at, length);
      at += length;
    }
    tokens.push_back({TokenKind::Name, name});
  }
  return tokens;
}

class Evaluator {
 public:
  explicit Evaluator(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  double Whole() {
    const double value = Sum();
    if (next_ != tokens_.size()) throw std::invalid_argument("text left over at " + tokens_[next_].text);
    return value;
  }

 private:
  bool Accept(std::string_view op) {
    if (next_ < tokens_.size() && tokens_[next_].kind == TokenKind::Operator && tokens_[next_].text == op) {
      ++next_;
      return true;
    }
    return false;
  }

  void Expect(std::string_view op) {
    if (!Accept(op)) throw std::invalid_argument("expected " + std::string(op));
  }

  double Sum() {
    double value = Product();
    while (true) {
      if (Accept("+")) {
        value += Product();
      } else if (Accept("−")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Raised();
    while (true) {
      if (Accept("×")) {
        value *= Raised();
      } else if (Accept("÷")) {
        value /= Raised();
      } else {
        return value;
      }
    }
  }

  // A square or power applies to the root or gamma before it: Γ(x)² is (Γ(x))².
  double Raised() {
    double value = Prefixed();
    while (true) {
      if (Accept("²")) {
        value *= value;
      } else if (Accept("^")) {
        value = std::pow(value, Prefixed());
      } else {
        return value;
      }
    }
  }

  double Prefixed() {
    if (Accept("√")) return std::sqrt(Prefixed());
    if (Accept("Γ")) return std::tgamma(Prefixed());
    return Operand();
  }

  double Operand() {
    if (Accept("(")) {
      const double value = Sum();
      Expect(")");
      return value;
    }
    if (Accept("⌈")) {
      const double value = Sum();
      Expect("⌉");
      const double whole = std::round(value);
      return std::abs(value - whole) <= 1e-12 * std::abs(value) ? whole : std::ceil(value);
    }
    if (next_ < tokens_.size() && tokens_[next_].kind == TokenKind::Number) return tokens_[next_++].value;
    throw std::invalid_argument(next_ < tokens_.size() ? "no operand: " + tokens_[next_].text : "text ends early");
  }

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

}  // namespace

double EvaluateShown(std::string_view text, char decimalMark) { return Evaluator(Tokens(text, decimalMark)).Whole(); }

std::string ShapeOf(std::string_view text, char decimalMark) {
  const std::vector<Token> tokens = Tokens(text, decimalMark);
  std::string shape;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const bool bracketedNegative = tokens[i].text == "(" && i + 2 < tokens.size() &&
                                   tokens[i + 1].kind == TokenKind::Number && tokens[i + 1].text[0] == '-' &&
                                   tokens[i + 2].text == ")";
    if (!shape.empty()) shape += ' ';
    if (bracketedNegative) {
      shape += 'x';
      i += 2;
    } else {
      shape += tokens[i].kind == TokenKind::Operator ? tokens[i].text : "x";
    }
  }
  return shape;
}

bool AgreesWithShown(double evaluated, std::string_view result, char decimalMark) {
  std::vector<Token> tokens = Tokens(result, decimalMark);
  if (tokens.size() != 1 || tokens[0].kind != TokenKind::Number) return false;
  const double shown = tokens[0].value;
  return std::abs(evaluated - shown) <= 1e-12 * std::max(std::abs(evaluated), std::abs(shown));
}

}  // namespace torvex::testing
