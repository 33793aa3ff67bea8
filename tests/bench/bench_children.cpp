#include "tests/bench/bench_children.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace bench {

std::string BaselineProgram(const char* name) { return (std::filesystem::path(KV_BENCH_BASELINE_DIR) / name).string(); }

std::string GameProgram() { return BaselineProgram("kv_bench_game"); }

double RunToExit(const std::string& path, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment) {
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // This process's environment, each variable given replacing its namesake.
  std::vector<std::string> variables = environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const auto named = [&](const std::string& given) {
      const std::size_t equals = given.find('=');
      return variable.substr(0, variable.find('=')) == std::string_view(given).substr(0, equals);
    };
    if (std::none_of(environment.begin(), environment.end(), named)) variables.emplace_back(variable);
  }
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace bench
