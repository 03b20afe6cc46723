// Start-up benchmark: time to first paint and peak memory of `torvex` against two baselines, a
// bare Qt window (draws no text, loads no font) and a window of the same size with one Chinese
// label in the system font; all on the offscreen platform, over several runs each.
//
//   startup_bench [RUNS [PROGRAM BARE_BASELINE LABEL_BASELINE]]
//
// RUNS is at least 10 (20 when not given); the programs default to the built `torvex`, bare
// window and one-label window.
//
// Each run starts the program as a child process with the first-paint probe plugin loaded from
// outside; the time is from just before fork() to the probe's report, the peak memory is the
// child's maximum resident set size as wait4() gives it. Runs rotate through the programs so
// that background load hits them alike.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
  double milliseconds = 0;
  long peakKilobytes = 0;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool RunOnce(const char* program, Sample& sample) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  const long long start = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_PLUGIN_PATH", TORVEX_PROBE_PLUGIN_DIR, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "torvexfirstpaint", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(got));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  const long long painted = std::atoll(output.c_str());
  if (painted <= start) return false;
  sample.milliseconds = static_cast<double>(painted - start) / 1e6;
  sample.peakKilobytes = usage.ru_maxrss;
  return true;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Summary {
  double medianMs, minMs, maxMs;
  long medianKb;
};

Summary Summarise(const std::vector<Sample>& samples) {
  std::vector<double> times;
  std::vector<long> peaks;
  for (const Sample& s : samples) {
    times.push_back(s.milliseconds);
    peaks.push_back(s.peakKilobytes);
  }
  return {Median(times), *std::min_element(times.begin(), times.end()),
          *std::max_element(times.begin(), times.end()), Median(peaks)};
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kPrograms = 3;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  const bool ownPrograms = argc == 2 + kPrograms;
  if (runs < 10 || (argc > 2 && !ownPrograms)) {
    std::fprintf(stderr, "usage: %s [RUNS [PROGRAM BARE_BASELINE LABEL_BASELINE]], RUNS at least 10\n", argv[0]);
    return 2;
  }
  const char* programs[kPrograms] = {TORVEX_PROGRAM, BARE_WINDOW_PROGRAM, LABEL_WINDOW_PROGRAM};
  if (ownPrograms) std::copy(argv + 2, argv + 2 + kPrograms, programs);
  const char* names[kPrograms] = {"torvex", "bare window", "one label"};
  std::vector<Sample> samples[kPrograms];
  // One unmeasured start each fills the page cache and the font cache.
  for (const char* program : programs) {
    Sample ignored;
    if (!RunOnce(program, ignored)) {
      std::fprintf(stderr, "%s did not report a first paint\n", program);
      return 1;
    }
  }
  for (int run = 0; run < runs; ++run) {
    for (int p = 0; p < kPrograms; ++p) {
      Sample sample;
      if (!RunOnce(programs[p], sample)) {
        std::fprintf(stderr, "%s did not report a first paint\n", programs[p]);
        return 1;
      }
      samples[p].push_back(sample);
    }
  }
  Summary summary[kPrograms];
  std::printf("%d runs each, offscreen platform\n", runs);
  std::printf("%-12s %14s %10s %10s %16s\n", "program", "median (ms)", "min (ms)", "max (ms)", "peak RSS (KiB)");
  for (int p = 0; p < kPrograms; ++p) {
    summary[p] = Summarise(samples[p]);
    std::printf("%-12s %14.1f %10.1f %10.1f %16ld\n", names[p], summary[p].medianMs, summary[p].minMs,
                summary[p].maxMs, summary[p].medianKb);
  }
  const auto ratio = [&](int baseline, const char* targets) {
    std::printf("ratio torvex / %s: time %.2f, peak memory %.2f (targets %s)\n", names[baseline],
                summary[0].medianMs / summary[baseline].medianMs,
                static_cast<double>(summary[0].medianKb) / static_cast<double>(summary[baseline].medianKb),
                targets);
  };
  ratio(1, "<= 1.25 and <= 1.30");
  ratio(2, "<= 1.15 and <= 1.00");
  return 0;
}
