// One input of a design varied over a range, and chosen figures of every design along it: what
// the build sheet's curve draws. The designs go through the build sheet's own path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "built_design.h"
#include "exact_decimal.h"

namespace torvex {

// A figure a curve can follow: a named result, or a build-out figure when a core is chosen.
struct CurveFigure {
  std::string name;     // as reports and CSV headers name it: "Turns", "TotalLoss"
  std::string caption;  // UTF-8, as the window writes the caption, unit included
  std::string unit;     // decides the y axis; empty for a ratio
};

// The results the topology computes, with its captions, then, with a build-out, its figures.
std::vector<CurveFigure> CurveFigures(Topology topology, bool withBuildOut);

// The figure's value in a design, or nullopt where the design has none: a complaint, a failure,
// a result the topology does not compute, a build-out figure without a build-out.
std::optional<double> FigureValue(const CurveFigure& figure, const BuiltDesignOutcome& design);

struct CurveRequest {
  int input = 0;  // the index in kInputs of the input varied
  ExactDecimal from;
  ExactDecimal to;
  // The most designs along a linear range, on its decimal step (see LinearRangePoints); the
  // designs of a logarithmic one (see LogarithmicRangePoints). Both ends are always designs.
  int points = 2;
  bool logarithmic = false;  // evenly spaced in the logarithm: needs from and to above zero
  std::vector<CurveFigure> figures;
};

struct CurveDesign {
  double x = 0;       // what xText reads back as
  std::string xText;  // the point of the range written exactly, the input's text in this design
  std::vector<std::optional<double>> values;  // one per figure of the request
  bool saturation = false;
  bool doesNotFit = false;
};

// The designs of the range, from `from` to `to`; the base's other texts and choices stay. Each
// point reaches its box as DecimalText writes it with decimalMark, a short text that is exactly
// the point, so that what is drawn is what the main window calculates from that text. The ends
// must be numbers a box takes, as WrittenDecimal gives them.
std::vector<CurveDesign> SweepCurve(const DesignFile& base, const CurveRequest& request, char decimalMark);

}  // namespace torvex
