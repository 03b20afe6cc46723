// Calling the chart module.
#include "chart_module.h"

#include <array>

#include "chart_module_entry.h"
#include "program_module.h"

namespace torvex::plot {

std::optional<ChartFailure> WriteChartWithModule(const Chart& chart, const std::string& path, int width, int height) {
  const ModuleEntry entry = FindModuleEntry(kChartModuleName, kWriteChartSymbol);
  if (!entry.address) return ChartFailure{"charts need the chart module " + std::string(kChartModuleName) + ": " + entry.problem, true};
  const auto write = reinterpret_cast<WriteChartFunction>(entry.address);
  std::array<char, 1024> message{};
  if (write(&chart, path.c_str(), width, height, message.data(), message.size()) != 0) {
    return ChartFailure{message.data(), false};
  }
  return std::nullopt;
}

}  // namespace torvex::plot
