/*
 * Starts other programs with posix_spawn and times them by the steady clock. Both timed runs go
 * through Spawn and then ExitedWell, which reaps the child; one stops the clock after that wait,
 * the other at the first byte the child writes to a pipe. Failures come back as -1.
 */
#include "tests/bench/bench_children.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace bench {

std::string BaselineProgram(const char* name) { return (std::filesystem::path(KV_BENCH_BASELINE_DIR) / name).string(); }

std::string GameProgram() { return BaselineProgram("kv_bench_game"); }

namespace {

// Spawns the program with this process's environment, each variable given
// replacing its namesake; 0 when it could not run.
pid_t Spawn(const std::string& path, const std::vector<std::string>& args,
            const std::vector<std::string>& environment) {
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  // These pointers lead into the strings of words, so words must stay unchanged until the spawn;
  // the list ends with a null.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // This process's environment, each variable given replacing its namesake.
  std::vector<std::string> variables = environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const auto named = [&](const std::string& given) {
      const std::size_t equals = given.find('=');
      // Compares what stands before the first '=': a given "A=1" drops the inherited "A=0" but
      // keeps "AB=0".
      return variable.substr(0, variable.find('=')) == std::string_view(given).substr(0, equals);
    };
    if (std::none_of(environment.begin(), environment.end(), named)) variables.emplace_back(variable);
  }
  std::vector<char*> envp;
  envp.reserve(variables.size() + 1);
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return 0;
  return child;
}

bool ExitedWell(pid_t child) {
  int status = 0;
  // A child ended by a signal fails WIFEXITED, so a crash counts as a failure.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double RunToExit(const std::string& path, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = Spawn(path, args, environment);
  if (child == 0 || !ExitedWell(child)) return -1;
  return MsSince(start);
}

double RunToFirstFrame(const std::string& path, const std::vector<std::string>& args,
                       const std::vector<std::string>& environment) {
  // The child writes on its end of the pipe; this end is the benchmark's alone.
  int ends[2];
  if (pipe(ends) != 0) return -1;
  // Only the read end closes on exec; the write end stays open in the child under the number
  // passed in its environment.
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> variables = environment;
  variables.push_back("KV_BENCH_FRAME_FD=" + std::to_string(ends[1]));
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = Spawn(path, args, variables);
  // Must come before the read: with a write end still open here, a child that ended silently would
  // leave the read waiting forever.
  close(ends[1]);
  if (child == 0) {
    close(ends[0]);
    return -1;
  }
  char byte = 0;
  const bool told = read(ends[0], &byte, 1) == 1;  // none when the child ends without the word
  const double ms = MsSince(start);
  close(ends[0]);
  // The wait stands first so that a child that sent nothing is reaped too.
  if (!ExitedWell(child) || !told) return -1;
  return ms;
}

}  // namespace bench
