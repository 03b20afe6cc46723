// Start-up benchmark: time to first paint and peak memory of `torvex` against a bare Qt window,
// both on the offscreen platform, over several runs each.
//
//   startup_bench [RUNS [PROGRAM BASELINE]]
//
// RUNS is at least 10 (20 when not given); PROGRAM and BASELINE default to the built `torvex`
// and bare window.
//
// Each run starts the program as a child process with the first-paint probe plugin loaded from
// outside; the time is from just before fork() to the probe's report, the peak memory is the
// child's maximum resident set size as wait4() gives it. Runs alternate between the programs so
// that background load hits both alike.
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
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (runs < 10) {
    std::fprintf(stderr, "usage: %s [RUNS [PROGRAM BASELINE]], RUNS at least 10\n", argv[0]);
    return 2;
  }
  const bool ownPrograms = argc == 4;
  if (argc != 1 && argc != 2 && !ownPrograms) {
    std::fprintf(stderr, "usage: %s [RUNS [PROGRAM BASELINE]]\n", argv[0]);
    return 2;
  }
  const char* programs[2] = {ownPrograms ? argv[2] : TORVEX_PROGRAM, ownPrograms ? argv[3] : BARE_WINDOW_PROGRAM};
  const char* names[2] = {"torvex", "bare window"};
  std::vector<Sample> samples[2];
  // One unmeasured start each fills the page cache and the font cache.
  for (const char* program : programs) {
    Sample ignored;
    if (!RunOnce(program, ignored)) {
      std::fprintf(stderr, "%s did not report a first paint\n", program);
      return 1;
    }
  }
  for (int run = 0; run < runs; ++run) {
    for (int p = 0; p < 2; ++p) {
      Sample sample;
      if (!RunOnce(programs[p], sample)) {
        std::fprintf(stderr, "%s did not report a first paint\n", programs[p]);
        return 1;
      }
      samples[p].push_back(sample);
    }
  }
  Summary summary[2];
  std::printf("%d runs each, offscreen platform\n", runs);
  std::printf("%-12s %14s %10s %10s %16s\n", "program", "median (ms)", "min (ms)", "max (ms)", "peak RSS (KiB)");
  for (int p = 0; p < 2; ++p) {
    summary[p] = Summarise(samples[p]);
    std::printf("%-12s %14.1f %10.1f %10.1f %16ld\n", names[p], summary[p].medianMs, summary[p].minMs,
                summary[p].maxMs, summary[p].medianKb);
  }
  std::printf("ratio torvex / bare: time %.2f (target <= 1.25), peak memory %.2f (target <= 1.30)\n",
              summary[0].medianMs / summary[1].medianMs,
              static_cast<double>(summary[0].medianKb) / static_cast<double>(summary[1].medianKb));
  return 0;
}
