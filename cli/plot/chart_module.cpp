// Finding and calling the chart module.
#include "plot/chart_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace torvex::cli {
namespace {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

std::optional<ChartFailure> WriteChartWithModule(const plot::Chart& chart, const std::string& path, int width,
                                                 int height) {
  const std::filesystem::path folder = ProgramFolder();
  const std::array<std::filesystem::path, 2> places = {folder / plot::kChartModuleName,
                                                       folder / TORVEX_CHART_MODULE_DIR / plot::kChartModuleName};
  void* module = nullptr;
  std::string tried;
  for (const std::filesystem::path& place : places) {
    // The module stays loaded until the program ends: its Qt objects live that long.
    module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    tried += (tried.empty() ? "" : "; ") + std::string(dlerror());
  }
  if (!module) return ChartFailure{"--plot needs the chart module " + std::string(plot::kChartModuleName) + ": " + tried, true};
  const auto write = reinterpret_cast<plot::WriteChartFunction>(dlsym(module, plot::kWriteChartSymbol));
  if (!write) return ChartFailure{std::string(plot::kChartModuleName) + " has no " + plot::kWriteChartSymbol, true};
  std::array<char, 1024> message{};
  if (write(&chart, path.c_str(), width, height, message.data(), message.size()) != 0) {
    return ChartFailure{message.data(), false};
  }
  return std::nullopt;
}

}  // namespace torvex::cli
