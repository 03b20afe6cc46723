// torvex-calc: the calculator's designs from a shell or a script.
#include <cfloat>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "command_line.h"
#include "echoed_text.h"
#include "errors.h"
#include "exit_status.h"
#include "fp_environment.h"
#include "generated_sweep.h"
#include "locale_decimal_mark.h"
#include "number_text.h"
#include "single_design.h"
#include "sweep.h"
#include "usage.h"

namespace {

using namespace torvex::cli;

void WriteText(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The limit of --max-flux, read like an input text; nullopt when it is no positive number.
std::optional<double> MaxFluxOf(std::string_view text, char decimalMark) {
  try {
    const long double value = torvex::ParseNumber(text, decimalMark);
    if (!(value > 0) || value > DBL_MAX) return std::nullopt;
    return static_cast<double>(value);
  } catch (const torvex::EConvertError&) {
    return std::nullopt;
  }
}

int Run(const CommandLine& line) {
  switch (line.action) {
    case Action::Help: WriteText(UsageText()); return kExitOk;
    case Action::Version: WriteText(VersionText()); return kExitOk;
    case Action::SingleDesign:
    case Action::Sweep:
    case Action::GeneratedSweep: break;
  }
  RunSettings settings;
  settings.decimalMark = line.decimalMark ? *line.decimalMark : DecimalMarkOfUserLocale();
  settings.format = line.format;
  settings.checks.check = line.check;
  if (line.maxFluxText) {
    settings.checks.maxFlux = MaxFluxOf(*line.maxFluxText, settings.decimalMark);
    if (!settings.checks.maxFlux) {
      PrintUsageError(stderr, "--max-flux takes a positive number of tesla, not '" +
                                  EchoedText(*line.maxFluxText) + "'");
      return kExitUsage;
    }
  }
  switch (line.action) {
    case Action::Sweep: return RunSweep(line.csvFile, settings, stdout, stderr);
    case Action::GeneratedSweep: return RunGeneratedSweep(line.sweeps, line.topology, line.texts, settings, stdout);
    default: return RunSingleDesign(line.topology, line.texts, settings, stdout, stderr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  torvex::InitFloatingPoint();
  std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);

  const auto parsed = ParseCommandLine(std::span<const char* const>(argv + 1, argc - 1));
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    PrintUsageError(stderr, usage->message);
    return kExitUsage;
  }
  const int status = Run(std::get<CommandLine>(parsed));
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::perror("torvex-calc: cannot write the output");
    return kExitIoError;
  }
  return status;
}
