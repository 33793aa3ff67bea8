// The benchmark program: every benchmark, then each figure beside its
// baseline. Also the child processes that the start-up benchmarks time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/bench/bench_app.h"
#include "tests/bench/bench_figures.h"

namespace {

// Prints as usual and keeps each benchmark's real time in milliseconds (the
// median where repetitions are asked for), and each of its counters under
// "name#counter" (a paired baseline timed in the same iterations).
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      std::string name = run.run_name.str();
      if (median || !times_.contains(name)) {
        times_[name] = ms;
        if (!run.report_label.empty()) labels_[name] = run.report_label;
        const std::string counterPrefix = name + "#";
        for (const auto& [counter, value] : run.counters) times_[counterPrefix + counter] = value;
      }
    }
  }

  void PrintSummary() const {
    std::vector<bench::FigurePair> pairs = bench::FigurePairs();
    pairs.insert(pairs.end(), bench::AddedFigurePairs().begin(), bench::AddedFigurePairs().end());
    PrintTable("Figure", "ms", pairs);
    PrintTable("Memory figure", "MB", bench::MemoryFigurePairs());
  }

 private:
  void PrintTable(const char* title, const char* unit, const std::vector<bench::FigurePair>& pairs) const {
    if (std::none_of(pairs.begin(), pairs.end(), [this](const bench::FigurePair& pair) { return Find(pair.figure); }))
      return;
    std::printf("\n%-48s %12s %12s %8s %8s\n", title, unit, "baseline", "ratio", "asked");
    for (const bench::FigurePair& pair : pairs) {
      std::string matched;
      const auto figure = Find(pair.figure, &matched);
      if (!figure) continue;
      // The slowest of several is named.
      const std::string which = pair.figure.find('*') == std::string::npos ? "" : "  (" + Named(matched) + ")";
      if (pair.baseline.empty() && pair.limit <= 0) {
        std::printf("%-48s %12.4f %12s %8s %7s%s\n", pair.what.c_str(), *figure, "", "", "-", which.c_str());
        continue;
      }
      if (pair.baseline.empty()) {
        std::printf("%-48s %12.4f %12s %8s %7s%s%s\n", pair.what.c_str(), *figure, "(budget)", "",
                    Format(pair.limit).c_str(), *figure <= pair.limit ? "" : "  MISSED", which.c_str());
        continue;
      }
      const auto baseline = Find(pair.baseline);
      if (!baseline || *baseline <= 0) continue;
      const double ratio = *figure / *baseline;
      std::printf("%-48s %12.4f %12.4f %7.2fx %7s%s%s\n", pair.what.c_str(), *figure, *baseline, ratio,
                  pair.limit > 0 ? (Format(pair.limit) + "x").c_str() : "-",
                  pair.limit > 0 && ratio > pair.limit ? "  MISSED" : "", which.c_str());
    }
  }

  static std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  // A benchmark's name with its label, if it has one.
  std::string Named(const std::string& key) const {
    const std::string name = key.substr(0, key.find('#'));
    const auto label = labels_.find(name);
    // Without the run's own settings ("/iterations:10/real_time").
    std::string shown = name;
    for (const char* setting : {"/iterations:", "/min_time:", "/repeats:", "/real_time", "/manual_time"})
      shown = shown.substr(0, shown.find(setting));
    return label == labels_.end() ? shown : shown + " " + label->second;
  }
  // A benchmark's run name may carry its arguments ("/iterations:1"); a name
  // ending in "*" stands for the slowest of the benchmarks it begins, and
  // "name#counter" for a counter of that benchmark.
  std::optional<double> Find(const std::string& prefix, std::string* matched = nullptr) const {
    const std::size_t hash = prefix.find('#');
    const std::string counter = hash == std::string::npos ? "" : prefix.substr(hash);
    const std::string wanted = prefix.substr(0, hash);
    std::optional<double> found;
    const bool slowest = wanted.ends_with('*');
    const std::string stem = slowest ? wanted.substr(0, wanted.size() - 1) : wanted;
    for (const auto& [key, ms] : times_) {
      const std::size_t keyHash = key.find('#');
      if (key.substr(keyHash == std::string::npos ? key.size() : keyHash) != counter) continue;
      const std::string name = key.substr(0, keyHash);
      const bool match = slowest ? name.starts_with(stem) : name == stem || name.starts_with(stem + "/");
      if (match && (!found || ms > *found)) {
        found = ms;
        if (matched) *matched = key;
      }
      if (match && !slowest) break;
    }
    return found;
  }
  std::map<std::string, double> times_;
  std::map<std::string, std::string> labels_;
};

}  // namespace

namespace bench {

namespace {
std::vector<FigurePair>& Added() {
  static std::vector<FigurePair> pairs;
  return pairs;
}
}  // namespace

MoreFigurePairs::MoreFigurePairs(std::vector<FigurePair> pairs) {
  Added().insert(Added().end(), pairs.begin(), pairs.end());
}

const std::vector<FigurePair>& AddedFigurePairs() { return Added(); }

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  bench::ReleaseBenchResources();
  benchmark::Shutdown();
  return 0;
}
