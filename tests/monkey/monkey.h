#pragma once
// The monkey: random clicks, double-clicks, drags, wheel turns and keys on
// whatever form takes input, every modal form answered by the same random
// hand (and ended when it stays up too long), from a fixed seed. Every event
// is written to the event log; a run with the same seed and count replays it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace monkey {

struct Options {
  std::uint64_t seed = 43;
  int events = 10000;
  // Seconds without progress after which the run is a hang: the event log is
  // printed and the program aborts.
  int stallSeconds = 60;
  // Where each event is written as it happens (empty: kept in memory only).
  std::string logFile;
  // The controls never pressed, as "FormName.ControlName" (the ones that end
  // the program: once it has ended, no form of the process runs modally again).
  std::vector<std::string> untouchable;
  // Which start this is, for the replay line: "start" or "mid".
  std::string start;
};

struct Result {
  int eventsRun = 0;
  std::vector<std::string> failures;  // escaped exceptions, forced ends that failed, hangs
  std::vector<std::string> log;       // every event, in order
};

// Runs the message loop: `start` is posted first (it shows the first form,
// modally, and may show it again while events remain); the monkey's events
// follow on whatever is on top. Once the events are done every modal loop is
// ended and the loop returns.
Result Run(const Options& options, const std::function<void()>& start);

// True once the events are done (a start that shows its form again stops).
bool Done();

// The last lines of the log, with the line to replay the run.
std::string Tail(const Result& result, const Options& options, std::size_t lines = 120);

// The options from the environment: KV_MONKEY_EVENTS, KV_MONKEY_SEED,
// KV_MONKEY_LOG, KV_MONKEY_STALL, over the given defaults (the count is
// the count of one start).
Options FromEnvironment(Options defaults);

}  // namespace monkey
