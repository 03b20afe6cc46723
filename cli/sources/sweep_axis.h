// One --sweep: the name it varies and the values it takes, the values worked out one at a
// time from their position so that no axis is ever held as a list of generated values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exact_decimal.h"

namespace torvex::cli {

// More designs than this in one generated sweep is taken for a mistake.
inline constexpr std::uint64_t kMaxSweepDesigns = 1'000'000'000;

// What an axis varies: one of the ten inputs, or, by a name of its own, the topology, the core
// of the build-out or the voltage of its first output.
enum class SweepKind { Input, Topology, Core, OutputVolts };

inline constexpr std::string_view kTopologySweepName = "topology";
inline constexpr std::string_view kCoreSweepName = "core";
inline constexpr std::string_view kOutputVoltsSweepName = "output-volts";

struct SweepAxis {
  std::string name;  // as written before "=": an input's option name or one of the names above
  SweepKind kind = SweepKind::Input;
  std::optional<int> input;  // the index in kInputs of the input varied, for SweepKind::Input
  // A list (V1,V2,...): its values in order. For a topology or a core they are the names as
  // given; for a number, decimals.
  std::vector<std::string> names;
  std::vector<ExactDecimal> values;
  // A range (FROM:TO:STEP), over the exponent of its finest part: value i is
  // (first + i * step) x 10^exponent for i below count.
  bool isRange = false;
  std::int64_t first = 0;
  std::int64_t step = 0;
  int exponent = 0;
  std::uint64_t count = 0;
};

// Reads "NAME=FROM:TO:STEP" or "NAME=V1,V2,...". Numbers are exact decimals written with "."
// (see ParseExactDecimal), whatever the decimal mark, since "," separates list values. TO is
// included when it lies on the grid; FROM = TO gives one value. For "topology" and "core" only a
// list of names is taken, each one the topology table or the core catalogue knows. On failure, the message says what is wrong with the axis text, quoting
// at most its NAME (with control bytes escaped).
std::variant<SweepAxis, std::string> ParseSweepAxis(std::string_view axisText);

std::uint64_t ValueCount(const SweepAxis& axis);

// Every NAME a --sweep takes: "topology", the inputs' option names, "core", "output-volts".
std::vector<std::string> SweepNames();

// Lists names (a topology or a core) rather than numbers.
inline bool IsNamed(const SweepAxis& axis) { return axis.kind == SweepKind::Topology || axis.kind == SweepKind::Core; }

// The text of value index (< ValueCount): a name as given, or a decimal written with
// decimalMark as a box would hold it (see DecimalText).
std::string ValueText(const SweepAxis& axis, std::uint64_t index, char decimalMark);

// The product of the axes' counts, or 0 when it exceeds kMaxSweepDesigns.
std::uint64_t DesignCount(std::span<const SweepAxis> axes);

}  // namespace torvex::cli
