// Lookup of the compiled-in ferrites.
#include "material.h"

#include <algorithm>
#include <cctype>

#include "formula_templates.h"

namespace torvex::winding {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const Material* FindMaterial(std::string_view name) {
  const std::string_view wanted = Trimmed(name);
  for (const Material& material : Materials()) {
    if (SameIgnoringCase(material.name, wanted)) return &material;
  }
  return nullptr;
}

constexpr std::string_view kSaturationFormula =
    "{Saturation25} + ({Saturation100} − {Saturation25}) × ({HotSpot} − 25) ÷ (100 − 25)";

std::optional<double> SaturationAt(const Material& material, double celsius) {
  constexpr double kCool = 25;
  constexpr double kHot = 100;
  if (!material.saturation25 || !material.saturation100) return std::nullopt;
  if (!(celsius >= kCool && celsius <= kHot)) return std::nullopt;
  const double cool = *material.saturation25;
  const double hot = *material.saturation100;
  return cool + (hot - cool) * (celsius - kCool) / (kHot - kCool);
}

}  // namespace torvex::winding
