// The build sheet's curve: designs along one input, each through BuildDesign.
#include "design_curve.h"

#include <cmath>

#include "build_columns.h"
#include "number_text.h"

namespace torvex {
namespace {

const winding::BuildOutResult* BuiltOf(const BuiltDesignOutcome& design) {
  const auto* built = std::get_if<BuiltDesign>(&design);
  return built ? &built->build : nullptr;
}

const DesignCalculated* CalculatedOf(const BuiltDesignOutcome& design) {
  if (const auto* built = std::get_if<BuiltDesign>(&design)) return &built->design;
  if (const auto* none = std::get_if<NoCoreChosen>(&design)) return &none->design;
  return nullptr;
}

}  // namespace

std::vector<CurveFigure> CurveFigures(Topology topology, bool withBuildOut) {
  std::vector<CurveFigure> figures;
  const TopologyDescription& description = DescriptionOf(topology);
  for (const ResultSlot& slot : description.resultSlots) {
    if (slot.kind != SlotKind::Result) continue;
    for (const ResultColumn& column : kResultColumns) {
      if (column.field == slot.result) {
        figures.push_back({std::string(column.name), std::string(slot.caption), std::string(column.unit)});
      }
    }
  }
  if (withBuildOut) {
    for (const winding::BuildColumn& column : winding::kBuildColumns) {
      figures.push_back({std::string(column.name), std::string(column.caption), std::string(column.unit)});
    }
  }
  return figures;
}

std::optional<double> FigureValue(const CurveFigure& figure, const BuiltDesignOutcome& design) {
  for (int index = 0; index < kResultCount; ++index) {
    if (kResultColumns[index].name != figure.name) continue;
    const DesignCalculated* calculated = CalculatedOf(design);
    if (!calculated || !DescriptionOf(calculated->topology).computes[index]) return std::nullopt;
    return calculated->results.*kResultColumns[index].field;
  }
  for (const winding::BuildColumn& column : winding::kBuildColumns) {
    if (column.name != figure.name) continue;
    const winding::BuildOutResult* built = BuiltOf(design);
    return built ? column.value(*built) : std::nullopt;
  }
  return std::nullopt;
}

std::vector<CurveDesign> SweepCurve(const DesignFile& base, const CurveRequest& request, char decimalMark) {
  std::vector<CurveDesign> designs;
  const int steps = std::max(request.steps, 2);
  designs.reserve(static_cast<std::size_t>(steps));
  DesignFile file = base;
  for (int step = 0; step < steps; ++step) {
    const double t = static_cast<double>(step) / (steps - 1);
    const double x = request.logarithmic ? request.from * std::pow(request.to / request.from, t)
                                         : request.from + (request.to - request.from) * t;
    CurveDesign design;
    design.xText = FormatNumber(x, decimalMark);
    file.inputs[request.input] = design.xText;
    // The text is the design: x is what the box's text reads back as.
    design.x = static_cast<double>(ParseNumber(design.xText, decimalMark));
    const BuiltDesignOutcome outcome = BuildDesign(file, decimalMark);
    for (const CurveFigure& figure : request.figures) design.values.push_back(FigureValue(figure, outcome));
    if (const winding::BuildOutResult* built = BuiltOf(outcome)) {
      for (const winding::BuildWarning& warning : built->warnings) {
        if (warning.kind == winding::WarningKind::Saturation) design.saturation = true;
        if (warning.kind == winding::WarningKind::DoesNotFit) design.doesNotFit = true;
      }
    }
    designs.push_back(std::move(design));
  }
  return designs;
}

}  // namespace torvex
