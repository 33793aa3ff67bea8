#pragma once
// Each figure of the benchmark program beside its baseline from the same run:
// this machine's absolute times vary from run to run, their ratios far less.

#include <string>
#include <vector>

namespace bench {

struct FigurePair {
  std::string what;
  std::string figure;    // benchmark name
  std::string baseline;  // benchmark name, or empty for a fixed budget
  double limit;          // the ratio asked (figure / baseline), or the budget in ms; 0 none
};

// The pairs the summary prints, in order.
const std::vector<FigurePair>& FigurePairs();
// The memory figures in MB (counters of their benchmarks), printed after them.
const std::vector<FigurePair>& MemoryFigurePairs();

// Pairs a benchmark file adds to the summary from its own file, printed after
// FigurePairs() in the order the files register them:
//   const bench::MoreFigurePairs figures{{{"what", "BM_Figure", "BM_Baseline", 1.5}}};
struct MoreFigurePairs {
  explicit MoreFigurePairs(std::vector<FigurePair> pairs);
};
const std::vector<FigurePair>& AddedFigurePairs();

}  // namespace bench
