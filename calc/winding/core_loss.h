// The core loss a ferrite's fit estimates for a sinusoidal flux, and whether the fit may be asked.
#pragma once

#include "material.h"

namespace torvex::winding {

enum class LossFitStatus {
  Estimated,
  NoFittedRange,        // the fit comes without a frequency range
  FrequencyOutside,     // below minFrequency or above maxFrequency
  LossDensityOutside,   // the estimate falls outside the losses the fit was made from
};

struct LossDensity {
  LossFitStatus status = LossFitStatus::Estimated;
  double value = 0;  // W/m³ at 25 °C; computed for LossDensityOutside too, zero otherwise
};

// k of Pv = k f^alpha B^beta for a sinusoid (W/m³ with f in Hz and B in T): the fit's own for a
// classical fit, converted from k_i for the improved generalised equation.
double ClassicalK(const Material& material);

// Pv of a sinusoidal flux of the given amplitude (T) and frequency (Hz), from the 25 °C fit. Refuses
// to extrapolate: outside the fitted frequencies or loss densities the status says which.
LossDensity SinusoidalLossDensity(const Material& material, double frequencyHz, double amplitude);

}  // namespace torvex::winding
