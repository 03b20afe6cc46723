// Runs the real torvex-calc executable, in the "C" locale unless a test says otherwise.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace torvex::cli::testing {

struct ProgramRun {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Each environment entry is "NAME=value" and is set on top of LC_ALL=C.
ProgramRun RunCalc(const std::vector<std::string>& args, std::string_view input = {},
                   const std::vector<std::string>& environment = {});

// torvex-calc with pipes on both ends, for watching output appear while input is still open.
class RunningCalc {
 public:
  // nonBlockingInput: the program's standard input is a non-blocking pipe, as some parent
  // programs hand it over.
  explicit RunningCalc(const std::vector<std::string>& args, bool nonBlockingInput = false);
  ~RunningCalc();
  RunningCalc(const RunningCalc&) = delete;
  RunningCalc& operator=(const RunningCalc&) = delete;

  void Write(std::string_view text);
  // The next line of standard output without its LF; empty when none arrived in
  // timeoutSeconds (a generous bound against hanging, not a measurement).
  std::string ReadLine(int timeoutSeconds);
  void CloseInput();
  int Wait();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;
};

}  // namespace torvex::cli::testing
