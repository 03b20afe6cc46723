// Power ferrites: their core-loss fits and saturation, one row each, looked up by name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace torvex::winding {

// How the first coefficient of a fit is meant.
enum class LossCoefficient {
  Igse,       // k_i of the improved generalised Steinmetz equation
  Classical,  // k of Pv = k f^alpha B^beta for a sinusoid
};

struct Material {
  std::string_view name;   // as the maker writes it: "N87", "3C90", "77"
  std::string_view maker;
  LossCoefficient coefficient;
  double k;       // W/m³ with f in Hz and B in T, meant as coefficient says
  double alpha;   // frequency exponent
  double beta;    // flux exponent
  double minFrequency;  // Hz; the fit holds from here ...
  double maxFrequency;  // ... to here; both 0 where the fit gives no range
  double minLossDensity;  // W/m³, the lowest loss the fit was made from
  double maxLossDensity;  // W/m³, the highest
  double initialPermeability;
  // T at 25 and 100 °C; empty where no datasheet figure has been checked, never guessed.
  std::optional<double> saturation25;
  std::optional<double> saturation100;
  std::string_view saturationSource;  // the datasheet the two figures come from; empty with them
};

// The loss fits are MAGNet's; shown wherever a loss estimate is.
inline constexpr std::string_view kMaterialCredit =
    "Core-loss fits: MAGNet, Princeton University (github.com/PrincetonUniversity/magnet, "
    "commit 5267e01e42f7690e8a21b262b67c3cd75bdb6a4e), MIT licence; 25 °C, sinusoidal.";
inline constexpr std::string_view kMaterialCreditChinese =
    "磁芯损耗拟合: MAGNet, Princeton University (github.com/PrincetonUniversity/magnet, "
    "提交 5267e01e42f7690e8a21b262b67c3cd75bdb6a4e), MIT 许可; 25 °C, 正弦波。";

// The table of data/materials.tsv, compiled in, in the order of --list-materials.
std::span<const Material> Materials();

// Ignores case and surrounding blanks: "n87", " N87 " and "N87" are one material.
const Material* FindMaterial(std::string_view name);

// Saturation flux density in T at a temperature between 25 and 100 °C, straight between the two
// datasheet figures; std::nullopt outside them, where the datasheets say nothing, and for a
// material that ships without saturation figures.
std::optional<double> SaturationAt(const Material& material, double celsius);

}  // namespace torvex::winding
