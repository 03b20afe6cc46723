// The standard wire sizes, built once from the compiled-in table.
#include "wire.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include "formula_templates.h"

namespace torvex::winding {

constexpr std::string_view kStrandAreaFormula = "{Pi} ÷ 4 × {StrandDiameter}²";

double CopperArea(const Wire& wire) {
  return std::numbers::pi / 4 * wire.copperDiameter * wire.copperDiameter;
}

namespace {

std::vector<Wire> SizesOf(WireStandard standard) {
  std::vector<Wire> sizes;
  for (const Wire& row : WireRows()) {
    if (row.standard == standard) sizes.push_back(row);
  }
  std::ranges::sort(sizes, {}, &Wire::copperDiameter);
  return sizes;
}

constexpr std::array<std::pair<WireStandard, std::string_view>, 2> kNames{{
    {WireStandard::IecGrade1, "iec1"},
    {WireStandard::IecGrade2, "iec2"},
}};

}  // namespace

std::span<const Wire> WireSizes(WireStandard standard) {
  // Built on first use and never changed afterwards; the table itself is constant.
  static const std::array<std::vector<Wire>, 2> kSizes{SizesOf(WireStandard::IecGrade1),
                                                       SizesOf(WireStandard::IecGrade2)};
  return kSizes[static_cast<std::size_t>(standard)];
}

std::string_view WireStandardName(WireStandard standard) {
  return kNames[static_cast<std::size_t>(standard)].second;
}

std::optional<WireStandard> WireStandardFromName(std::string_view name) {
  for (const auto& [standard, text] : kNames) {
    if (text == name) return standard;
  }
  return std::nullopt;
}

}  // namespace torvex::winding
