#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace torvex::cli::testing {
namespace {

std::vector<char*> Argv(const std::vector<std::string>& args, std::vector<std::string>& storage) {
  storage.clear();
  storage.push_back(TORVEX_CALC_PROGRAM);
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : storage) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

// In the child, after fork: only async-signal-safe calls plus setenv/putenv on our own copy.
[[noreturn]] void ExecCalc(std::vector<char*>& argv, const std::vector<std::string>& environment) {
  signal(SIGPIPE, SIG_DFL);  // the test ignores it; the program must not inherit that
  setenv("LC_ALL", "C", 1);
  for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  execv(argv[0], argv.data());
  _exit(127);
}

std::string TempFile(const std::string& contents) {
  char path[] = "/tmp/torvex-cli-test-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

int ExitStatusOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun RunCalc(const std::vector<std::string>& args, std::string_view input,
                   const std::vector<std::string>& environment) {
  const std::string inPath = TempFile(std::string(input));
  const std::string outPath = TempFile("");
  const std::string errPath = TempFile("");
  std::vector<std::string> storage;
  std::vector<char*> argv = Argv(args, storage);

  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_TRUNC);
    const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    ExecCalc(argv, environment);
  }
  ProgramRun run;
  run.exitStatus = ExitStatusOf(pid);
  run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

RunningCalc::RunningCalc(const std::vector<std::string>& args, bool nonBlockingInput) {
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  if (nonBlockingInput && fcntl(toChild[0], F_SETFL, fcntl(toChild[0], F_GETFL) | O_NONBLOCK) != 0) {
    throw std::runtime_error("fcntl failed");
  }
  signal(SIGPIPE, SIG_IGN);  // a program that died early must fail the test, not kill it
  std::vector<std::string> storage;
  std::vector<char*> argv = Argv(args, storage);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    close(toChild[1]);
    close(fromChild[0]);
    ExecCalc(argv, {});
  }
  close(toChild[0]);
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
}

RunningCalc::~RunningCalc() {
  CloseInput();
  if (output_ >= 0) close(output_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    Wait();
  }
}

void RunningCalc::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(input_, text.data(), text.size());
    if (written <= 0) throw std::runtime_error("write to torvex-calc failed");
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string RunningCalc::ReadLine(int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) return {};
    pending_.append(buffer, static_cast<std::size_t>(count));
  }
}

void RunningCalc::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

int RunningCalc::Wait() {
  if (pid_ <= 0) return -1;
  const int status = ExitStatusOf(pid_);
  pid_ = -1;
  return status;
}

}  // namespace torvex::cli::testing
