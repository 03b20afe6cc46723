// torvex-calc: the calculator's designs from a shell or a script.
#include <cstdio>
#include <span>
#include <string_view>
#include <variant>

#include "command_line.h"
#include "exit_status.h"
#include "fp_environment.h"
#include "locale_decimal_mark.h"
#include "single_design.h"
#include "sweep.h"
#include "usage.h"

namespace {

void WriteText(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int Run(const torvex::cli::CommandLine& line) {
  using namespace torvex::cli;
  switch (line.action) {
    case Action::Help: WriteText(UsageText()); return kExitOk;
    case Action::Version: WriteText(VersionText()); return kExitOk;
    case Action::SingleDesign:
    case Action::Sweep: break;
  }
  const char decimalMark = line.decimalMark ? *line.decimalMark : DecimalMarkOfUserLocale();
  if (line.action == Action::Sweep) return RunSweep(line.csvFile, decimalMark, stdout, stderr);
  return RunSingleDesign(line.topology, line.texts, decimalMark, stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  torvex::InitFloatingPoint();
  std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);

  const auto parsed = torvex::cli::ParseCommandLine(std::span<const char* const>(argv + 1, argc - 1));
  if (const auto* usage = std::get_if<torvex::cli::UsageError>(&parsed)) {
    torvex::cli::PrintUsageError(stderr, usage->message);
    return torvex::cli::kExitUsage;
  }
  const int status = Run(std::get<torvex::cli::CommandLine>(parsed));
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::perror("torvex-calc: cannot write the output");
    return torvex::cli::kExitIoError;
  }
  return status;
}
