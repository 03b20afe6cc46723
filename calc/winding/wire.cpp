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

// In the order of the enumeration, which indexes it.
constexpr std::array<WireStandardDescription, 2> kStandards{{
    {WireStandard::IecGrade1, "iec1", "IEC 60317 1级漆膜"},
    {WireStandard::IecGrade2, "iec2", "IEC 60317 2级漆膜"},
}};

}  // namespace

std::span<const WireStandardDescription> WireStandards() { return kStandards; }

std::span<const Wire> WireSizes(WireStandard standard) {
  // Built on first use and never changed afterwards; the table itself is constant.
  static const std::array<std::vector<Wire>, 2> kSizes{SizesOf(WireStandard::IecGrade1),
                                                       SizesOf(WireStandard::IecGrade2)};
  return kSizes[static_cast<std::size_t>(standard)];
}

std::string_view WireStandardName(WireStandard standard) {
  return kStandards[static_cast<std::size_t>(standard)].name;
}

std::string_view WireStandardCaption(WireStandard standard) {
  return kStandards[static_cast<std::size_t>(standard)].caption;
}

std::optional<WireStandard> WireStandardFromName(std::string_view name) {
  for (const WireStandardDescription& description : kStandards) {
    if (description.name == name) return description.standard;
  }
  return std::nullopt;
}

}  // namespace torvex::winding
