// Core suggestion by area product, each candidate recalculated and built out.
#include "suggest_cores.h"

#include "core_area.h"
#include "core_catalogue.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace torvex::winding {

namespace {

// The shortest plain decimal that reads back as the same double, so the other inputs stay as
// they were; the input rules take a '.' here.
std::string DecimalText(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  return std::string(buffer, end);
}

std::optional<DesignCalculated> RecalculatedFor(const DesignCalculated& design, const CoreParameters& core) {
  std::array<std::string, kInputCount> texts;
  for (int i = 0; i < kInputCount; ++i) texts[i] = DecimalText(design.inputs.*kInputs[i].field);
  texts[CoreAreaInput()] = CoreAreaText(core, '.');
  InputTexts views;
  for (int i = 0; i < kInputCount; ++i) views[i] = texts[i];
  DesignOutcome outcome = CalculateDesign(views, design.topology, '.');
  if (auto* calculated = std::get_if<DesignCalculated>(&outcome)) return std::move(*calculated);
  return std::nullopt;
}

}  // namespace

std::vector<CoreSuggestion> SuggestCores(const DesignCalculated& design, const Material& material,
                                         const BuildOutChoices& choices, std::span<const CatalogueCore> catalogue,
                                         int count) {
  std::vector<CoreSuggestion> suggestions;
  for (const CatalogueCore& core : catalogue) {
    if (static_cast<int>(suggestions.size()) >= count) break;
    const double areaProduct = AreaProduct(core.parameters);
    if (areaProduct < design.results.CoreConstant) continue;
    std::optional<DesignCalculated> recalculated = RecalculatedFor(design, core.parameters);
    if (!recalculated) continue;
    BuildOutOutcome buildOut = BuildOut(*recalculated, core.parameters, material, choices);
    suggestions.push_back({&core, areaProduct, std::move(*recalculated), std::move(buildOut)});
  }
  return suggestions;
}

}  // namespace torvex::winding
