// Exact decimals: read and written with no rounding, compared by value, and the decimal of
// what the program writes for a number.
#include <gtest/gtest.h>

#include <compare>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "exact_decimal.h"

namespace torvex {
namespace {

struct DecimalCase {
  std::string text;
  std::optional<ExactDecimal> value;
  std::string shown;  // DecimalText of the value with "."
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class ExactDecimals : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ExactDecimals, ReadAndWrittenExactly) {
  const std::optional<ExactDecimal> value = ParseExactDecimal(GetParam().text);
  EXPECT_EQ(value, GetParam().value);
  if (value) {
    EXPECT_EQ(DecimalText(*value, '.'), GetParam().shown);
    EXPECT_EQ(ParseExactDecimal(GetParam().shown), value) << "what is written must read back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExactDecimals,
    ::testing::Values(DecimalCase{"5", ExactDecimal{5, 0}, "5"},
                      DecimalCase{"-0.25", ExactDecimal{-25, -2}, "-0.25"},
                      DecimalCase{"+.5", ExactDecimal{5, -1}, "0.5"},
                      DecimalCase{"2.", ExactDecimal{2, 0}, "2"},
                      DecimalCase{"0.100", ExactDecimal{1, -1}, "0.1"},
                      DecimalCase{"1500", ExactDecimal{15, 2}, "1500"},
                      DecimalCase{"000.0010", ExactDecimal{1, -3}, "0.001"},
                      DecimalCase{"0", ExactDecimal{0, 0}, "0"},
                      DecimalCase{"1e-3", ExactDecimal{1, -3}, "0.001"},
                      DecimalCase{"2.5E+2", ExactDecimal{25, 1}, "250"},
                      DecimalCase{"1e-7", ExactDecimal{1, -7}, "0.0000001"},
                      DecimalCase{"1.5e-8", ExactDecimal{15, -9}, "1.5e-8"},
                      DecimalCase{"1e-320", ExactDecimal{1, -320}, "1e-320"},
                      DecimalCase{"123456789012345678", ExactDecimal{123456789012345678, 0}, "123456789012345678"},
                      DecimalCase{"1.2345e19", ExactDecimal{12345, 15}, "12345000000000000000"},
                      DecimalCase{"2e20", ExactDecimal{2, 20}, "2e+20"},
                      // Trailing zeros are no significant digits: every text written reads back.
                      DecimalCase{"10000000000000000000", ExactDecimal{1, 19}, "10000000000000000000"},
                      DecimalCase{"-22.e0000000000000017", ExactDecimal{-22, 17}, "-2200000000000000000"},
                      DecimalCase{"1000000000000000000.000", ExactDecimal{1, 18}, "1000000000000000000"},
                      DecimalCase{"3000e99997", ExactDecimal{3, 100000}, "3e+100000"},
                      DecimalCase{"30000e99997", std::nullopt, ""},
                      DecimalCase{"0.0001e-99996", ExactDecimal{1, -100000}, "1e-100000"},
                      DecimalCase{"1234567890123456789", std::nullopt, ""},
                      DecimalCase{"", std::nullopt, ""},
                      DecimalCase{".", std::nullopt, ""},
                      DecimalCase{"-", std::nullopt, ""},
                      DecimalCase{"1e", std::nullopt, ""},
                      DecimalCase{"1e+", std::nullopt, ""},
                      DecimalCase{"1e999999", std::nullopt, ""},
                      DecimalCase{"0,5", std::nullopt, ""},
                      DecimalCase{" 1", std::nullopt, ""},
                      DecimalCase{"1 ", std::nullopt, ""},
                      DecimalCase{"0x10", std::nullopt, ""},
                      DecimalCase{"1.2.3", std::nullopt, ""}));

struct OrderCase {
  ExactDecimal a;
  ExactDecimal b;
  std::strong_ordering order;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.a.mantissa << "e" << c.a.exponent << " vs " << c.b.mantissa << "e" << c.b.exponent;
}

class ComparedDecimals : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ComparedDecimals, CompareByValueWhateverTheirExponents) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(CompareValues(c.a, c.b), c.order);
  EXPECT_EQ(CompareValues(c.b, c.a), 0 <=> c.order) << "the order must turn round with the operands";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ComparedDecimals,
    ::testing::Values(OrderCase{{25, -1}, {250, -2}, std::strong_ordering::equal},
                      OrderCase{{0, 0}, {0, 7}, std::strong_ordering::equal},
                      OrderCase{{2, 0}, {25, -1}, std::strong_ordering::less},
                      OrderCase{{-2, 0}, {-25, -1}, std::strong_ordering::greater},
                      OrderCase{{-1, 5}, {1, -5}, std::strong_ordering::less},
                      OrderCase{{0, 0}, {1, -100000}, std::strong_ordering::less},
                      OrderCase{{0, 0}, {-1, 100000}, std::strong_ordering::greater},
                      OrderCase{{9, 0}, {1, 1}, std::strong_ordering::less},
                      OrderCase{{99, -1}, {1, 1}, std::strong_ordering::less},
                      // Same leading power, told apart only by the last of 19 digits.
                      OrderCase{{1'000'000'000'000'000'001, -18}, {1, 0}, std::strong_ordering::greater},
                      OrderCase{{std::numeric_limits<std::int64_t>::min(), 0}, {std::numeric_limits<std::int64_t>::max(), 0},
                                std::strong_ordering::less},
                      OrderCase{{std::numeric_limits<std::int64_t>::min(), 0}, {-9, 18}, std::strong_ordering::less}));

struct WrittenCase {
  long double value;
  std::optional<ExactDecimal> decimal;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }

class WrittenDecimals : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenDecimals, HoldWhatTheProgramWrites) {
  EXPECT_EQ(WrittenDecimal(GetParam().value), GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, WrittenDecimals,
    ::testing::Values(WrittenCase{50, ExactDecimal{5, 1}},
                      WrittenCase{0.1, ExactDecimal{1, -1}},  // the double nearest 0.1, written in 15 digits
                      WrittenCase{100.0 / 3, ExactDecimal{333333333333333, -13}},
                      WrittenCase{-1.5e-5, ExactDecimal{-15, -6}},  // written "-1.5E-5"
                      WrittenCase{2e20, ExactDecimal{2, 20}},
                      WrittenCase{0, ExactDecimal{0, 0}},
                      WrittenCase{std::numeric_limits<double>::infinity(), std::nullopt},
                      WrittenCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

}  // namespace
}  // namespace torvex
