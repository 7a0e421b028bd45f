// SPDX-License-Identifier: MIT
// Starts one window program and measures it: the time from just before the fork to the first
// frame the program reports (see bench/FirstFrame.h), the CPU time the program had used by then,
// and its proportional set size once the frame is out and the program has had `--settle-ms` to
// finish what it does right after. Prints "start_ms=<ms> cpu_ms=<ms> pss_kb=<kB>" and ends the
// program.
//
//   quorvel-startup-launcher [--settle-ms N] [--timeout-ms N] PROGRAM [ARGS...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Options {
  milliseconds Settle{200};
  milliseconds Timeout{10000};
  std::vector<char*> Command;  ///< program and arguments, null-terminated
};

std::optional<Options> ParseOptions(int argc, char* argv[]) {
  Options options;
  int i = 1;
  for (; i + 1 < argc && std::string_view(argv[i]).starts_with("--"); i += 2) {
    const std::string_view name(argv[i]);
    const milliseconds value(std::atol(argv[i + 1]));
    if (name == "--settle-ms") {
      options.Settle = value;
    } else if (name == "--timeout-ms") {
      options.Timeout = value;
    } else {
      return std::nullopt;
    }
  }
  if (i >= argc) return std::nullopt;
  options.Command.assign(argv + i, argv + argc);
  options.Command.push_back(nullptr);
  return options;
}

/// Forks and execs the command with its standard output on a pipe; the read end is returned.
pid_t Start(const Options& options, int& readEnd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execv(options.Command[0], options.Command.data());
    _exit(127);
  }
  close(fds[1]);
  readEnd = fds[0];
  return pid;
}

struct FrameReport {
  long long MonotonicNs;  ///< when the frame was out, CLOCK_MONOTONIC
  long long CpuNs;        ///< the program's CPU time by then, all threads
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// The program's "first-frame" line, or nothing by the deadline.
std::optional<FrameReport> WaitForFirstFrame(int readEnd, Clock::time_point deadline) {
  static constexpr std::string_view kTag = "first-frame ";
  std::string output;
  char buffer[256];
  while (Clock::now() < deadline) {
    pollfd fd{readEnd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    const ssize_t got = read(readEnd, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;  // the program ended without a frame
    output.append(buffer, static_cast<size_t>(got));
    const size_t tag = output.find(kTag);
    if (tag != std::string::npos && output.find('\n', tag) != std::string::npos) {
      char* cpu = nullptr;
      const long long monotonic = std::strtoll(output.c_str() + tag + kTag.size(), &cpu, 10);
      return FrameReport{monotonic, std::strtoll(cpu, nullptr, 10)};
    }
  }
  return std::nullopt;
}

/// "Pss:" of /proc/PID/smaps_rollup in kB, or -1.
long PssKilobytes(pid_t pid) {
  static constexpr std::string_view kKey = "Pss:";
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with(kKey)) return std::atol(line.c_str() + kKey.size());
  }
  return -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int tries = 0; tries < 200; ++tries) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  int readEnd = -1;
  const Clock::time_point start = Clock::now();
  const long long startNs = MonotonicNs();
  const pid_t pid = Start(*options, readEnd);
  if (pid < 0) {
    std::perror("fork");
    return 1;
  }
  const std::optional<FrameReport> frame = WaitForFirstFrame(readEnd, start + options->Timeout);
  if (frame) std::this_thread::sleep_for(options->Settle);
  const long pss = frame ? PssKilobytes(pid) : -1;
  Stop(pid);
  close(readEnd);
  if (!frame) {
    std::fprintf(stderr, "%s: no first frame reported\n", options->Command[0]);
    return 1;
  }
  std::printf("start_ms=%.3f cpu_ms=%.3f pss_kb=%ld\n",
              static_cast<double>(frame->MonotonicNs - startNs) / 1e6,
              static_cast<double>(frame->CpuNs) / 1e6, pss);
  return 0;
}
