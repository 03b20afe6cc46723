// Reading a typed core shape.
#include "core_shape_text.h"

#include <cfloat>

#include "core_shape.h"
#include "errors.h"
#include "number_text.h"

namespace torvex::winding {

std::variant<std::vector<double>, std::string> PositiveFigures(std::string_view list) {
  std::vector<double> figures;
  for (std::string_view rest = list;;) {
    const std::size_t comma = rest.find(',');
    const std::string_view text = rest.substr(0, comma);
    try {
      const long double figure = ParseNumber(text, '.');
      if (!(figure > 0) || figure > DBL_MAX) throw EConvertError(text);
      figures.push_back(static_cast<double>(figure));
    } catch (const EConvertError&) {
      return std::string(text);
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return figures;
}

std::variant<CoreParameters, ShapeTextFault> CoreFromShapeText(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return ShapeTextFault{ShapeTextFault::Kind::NoFamily, {}};
  auto letters = PositiveFigures(text.substr(colon + 1));
  if (auto* notALength = std::get_if<std::string>(&letters)) {
    return ShapeTextFault{ShapeTextFault::Kind::NotALength, std::move(*notALength)};
  }
  auto shape = CoreFromShape(text.substr(0, colon), std::get<std::vector<double>>(letters));
  if (auto* complaint = std::get_if<ShapeComplaint>(&shape)) {
    return ShapeTextFault{ShapeTextFault::Kind::Shape, std::move(complaint->message)};
  }
  return std::get<CoreParameters>(shape);
}

std::variant<CoreParameters, DataTextFault> CoreFromDataText(std::string_view text) {
  auto read = PositiveFigures(text);
  if (auto* notAFigure = std::get_if<std::string>(&read)) {
    return DataTextFault{DataTextFault::Kind::NotAFigure, std::move(*notAFigure)};
  }
  const std::vector<double>& figures = std::get<std::vector<double>>(read);
  if (figures.size() < 5 || figures.size() > 6) {
    return DataTextFault{DataTextFault::Kind::FigureCount, std::to_string(figures.size())};
  }
  CoreParameters core;
  core.EffectiveArea = figures[0];
  core.EffectiveLength = figures[1];
  core.EffectiveVolume = figures[2];
  core.WindingArea = figures[3];
  core.MeanTurnLength = figures[4];
  core.MinimumArea = figures.size() == 6 ? figures[5] : figures[0];
  if (core.MinimumArea > core.EffectiveArea) return DataTextFault{DataTextFault::Kind::MinimumAboveEffective, {}};
  return core;
}

}  // namespace torvex::winding
