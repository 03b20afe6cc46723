// The chart's Chinese words. The build cuts the program's font from the texts of this file, so
// its characters are drawn from the program's own glyphs.
#include "chart_texts.h"

namespace torvex::plot {

std::string WarningLabel(WarningKind kind) {
  switch (kind) {
    case WarningKind::Saturation:
      return "饱和";
    case WarningKind::DoesNotFit:
      return "绕不下";
    case WarningKind::Other:
      break;
  }
  return "警告";
}

std::string UnfinishedDesignsNote(std::size_t count) {
  if (count == 0) return {};
  return std::to_string(count) + " 个设计无结果";
}

std::string CurrentDesignLabel() { return "当前设计"; }

}  // namespace torvex::plot
