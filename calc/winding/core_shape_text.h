// A core shape typed as text, "ETD:29.8,16,9.8,22,7.8,11.5": the family, a colon, and the letter
// dimensions in mm in the family's order. The command line and the build sheet read it alike.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core.h"

namespace torvex::winding {

struct ShapeTextFault {
  enum class Kind {
    NoFamily,    // no "FAMILY:" before the letters
    NotALength,  // detail: the text that is no positive length
    Shape,       // detail: CoreFromShape's complaint about the letters
  };
  Kind kind;
  std::string detail;

  friend bool operator==(const ShapeTextFault&, const ShapeTextFault&) = default;
};

// Positive finite numbers separated by ',' and written with '.' ("76,72,5470"), or the first
// text that is none.
std::variant<std::vector<double>, std::string> PositiveFigures(std::string_view list);

// The core the text describes. Letters are written with '.', since ',' separates them.
std::variant<CoreParameters, ShapeTextFault> CoreFromShapeText(std::string_view text);

// A core given by its datasheet's figures, "Ae,le,Ve,WINDING_AREA,MEAN_TURN[,Amin]" in mm², mm,
// mm³, mm², mm and mm², written with '.'; Amin is Ae unless given, and never above it.
struct DataTextFault {
  enum class Kind {
    NotAFigure,            // detail: the text that is no positive number
    FigureCount,           // detail: how many figures there were
    MinimumAboveEffective  // Amin above Ae
  };
  Kind kind;
  std::string detail;

  friend bool operator==(const DataTextFault&, const DataTextFault&) = default;
};
std::variant<CoreParameters, DataTextFault> CoreFromDataText(std::string_view text);

}  // namespace torvex::winding
