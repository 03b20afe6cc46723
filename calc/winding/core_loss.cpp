// Core-loss density from a ferrite's Steinmetz fit.
#include "core_loss.h"

#include <cmath>
#include <numbers>

#include "formula_templates.h"

namespace torvex::winding {

// For a sinusoid of amplitude B the improved generalised Steinmetz equation reduces to
// Pv = k f^alpha B^beta with k = k_i (2 pi)^(alpha-1) 2^(beta-alpha) Int_0^2pi |cos t|^alpha dt;
// Venkatachalam, Sullivan, Abdallah and Tacca, "Accurate prediction of ferrite core loss with
// nonsinusoidal waveforms using only Steinmetz parameters", IEEE COMPEL 2002.
// The integral is 2 sqrt(pi) Gamma((alpha+1)/2) / Gamma(alpha/2 + 1).
constexpr std::string_view kClassicalKFormula =
    "{IgseCoefficient} × (2 × {Pi})^({Alpha} − 1) × 2^({Beta} − {Alpha}) × 2 × √{Pi} × Γ(({Alpha} + 1) ÷ 2) ÷ "
    "Γ({Alpha} ÷ 2 + 1)";

double ClassicalK(const Material& m) {
  if (m.coefficient == LossCoefficient::Classical) return m.k;
  const double cosineIntegral =
      2 * std::sqrt(std::numbers::pi) * std::tgamma((m.alpha + 1) / 2) / std::tgamma(m.alpha / 2 + 1);
  return m.k * std::pow(2 * std::numbers::pi, m.alpha - 1) * std::pow(2.0, m.beta - m.alpha) * cosineIntegral;
}

constexpr std::string_view kLossDensityFormula =
    "{LossCoefficient} × ({FreqKHz} × 1000)^{Alpha} × {LossAmplitude}^{Beta}";

LossDensity SinusoidalLossDensity(const Material& material, double frequencyHz, double amplitude) {
  if (material.minFrequency == 0 && material.maxFrequency == 0) return {LossFitStatus::NoFittedRange, 0};
  if (frequencyHz < material.minFrequency || frequencyHz > material.maxFrequency) {
    return {LossFitStatus::FrequencyOutside, 0};
  }
  const double pv = ClassicalK(material) * std::pow(frequencyHz, material.alpha) * std::pow(amplitude, material.beta);
  if (pv < material.minLossDensity || pv > material.maxLossDensity) return {LossFitStatus::LossDensityOutside, pv};
  return {LossFitStatus::Estimated, pv};
}

}  // namespace torvex::winding
