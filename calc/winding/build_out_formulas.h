// The figures of a build-out as a report shows them: each with its formula in symbols and in the
// numbers of the design, the core, the material and the choices.
#pragma once

#include <vector>

#include "build_out.h"
#include "shown_formula.h"

namespace torvex::winding {

// The formulas of the build-out result of BuildOut(design, core, material, choices), in this
// order:
//   skin depth δ and copper's resistivity at the hot spot ρhot;
//   for the primary, then each secondary: its whole turns, rms current, the copper the current
//   density asks for, the strands of the chosen wire, their copper, resistance at 20 °C and at
//   the hot spot, copper loss (hot) and the window its enamelled wire takes;
//   the flux with whole turns (swing, peak, peak on Amin), Bsat at the hot spot where the
//   material has figures, the flyback's air gap with whole turns;
//   the loss amplitude, the loss coefficient K of an improved-Steinmetz fit, the loss density
//   Pv and core loss Pfe where the fit gives an estimate;
//   the window taken by all windings and their copper fill, all copper losses, the total loss.
// Captions are Chinese with the figure's symbol ("次级1匝数 Ns1"); a winding's figures carry its
// tag in their symbols: p for the primary, s1, s2, ... for the secondaries ("R20,p", "Ns1").
// Numbers are written as in ExpandFormula with decimalMark, the result as FormatNumber writes
// the figure of the result; units are V, A, mm, mm², mm³, Ω, Ω·m, W, W/m³ and T, none for a
// count or a ratio. Where a step rounds a count up, the formula shows ⌈⌉.
std::vector<ShownFormula> ShownBuildOutFormulas(const DesignCalculated& design, const CoreParameters& core,
                                                const Material& material, const BuildOutChoices& choices,
                                                const BuildOutResult& result, char decimalMark);

}  // namespace torvex::winding
