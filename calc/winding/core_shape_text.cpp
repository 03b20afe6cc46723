// Reading a typed core shape.
#include "core_shape_text.h"

#include <cfloat>
#include <vector>

#include "core_shape.h"
#include "errors.h"
#include "number_text.h"

namespace torvex::winding {

std::variant<CoreParameters, ShapeTextFault> CoreFromShapeText(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return ShapeTextFault{ShapeTextFault::Kind::NoFamily, {}};
  std::vector<double> letters;
  for (std::string_view rest = text.substr(colon + 1);;) {
    const std::size_t comma = rest.find(',');
    const std::string_view letterText = rest.substr(0, comma);
    try {
      const long double letter = ParseNumber(letterText, '.');
      if (!(letter > 0) || letter > DBL_MAX) throw EConvertError(letterText);
      letters.push_back(static_cast<double>(letter));
    } catch (const EConvertError&) {
      return ShapeTextFault{ShapeTextFault::Kind::NotALength, std::string(letterText)};
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  auto shape = CoreFromShape(text.substr(0, colon), letters);
  if (auto* complaint = std::get_if<ShapeComplaint>(&shape)) {
    return ShapeTextFault{ShapeTextFault::Kind::Shape, std::move(complaint->message)};
  }
  return std::get<CoreParameters>(shape);
}

}  // namespace torvex::winding
