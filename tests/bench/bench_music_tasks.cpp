// The music's work on the user-interface thread while it plays: the music
// timer's ticks (a piece stopped, the next opened and started) and every
// notice the sound device hands to the event loop, timed one by one over a
// few seconds of play through the real mixer (the device opened before, as
// by the run's first sound). The figure is the longest of them, against a
// budget of 1 ms: a longer one delays the next frame.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include "audio/music.h"
#include "audio/ogg_channels.h"
#include "audio/sound_system.h"
#include "platform/qt_ui_thread.h"
#include "platform/ui_thread.h"
#include "state/game_state.h"
#include "tests/bench/bench_app.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_screens.h"

namespace {

using Clock = std::chrono::steady_clock;

const bench::MoreFigurePairs musicFigures{{
    {"longest user-interface task of the music (budget)", "BM_MusicUiTasks#longest_task_ms", "", 1.0},
    {"  its processor time alone (budget)", "BM_MusicUiTasks#longest_cpu_ms", "", 1.0},
}};

double longestTaskMs = 0, longestTickMs = 0, longestNoticeMs = 0, longestCpuMs = 0;
int tasksRun = 0;

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A task timed on the clock and on the thread's own processor time (which a
// spell of another program on this processor does not lengthen).
struct TaskTimer {
  Clock::time_point start = Clock::now();
  double cpuStart = ThreadCpuMs();
  void Note(double& longestOfItsKind) const {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    longestTaskMs = std::max(longestTaskMs, ms);
    longestOfItsKind = std::max(longestOfItsKind, ms);
    longestCpuMs = std::max(longestCpuMs, ThreadCpuMs() - cpuStart);
    ++tasksRun;
  }
};

// Queues the device's notices on the event loop as the game does, each one
// timed as it runs.
void PostTimed(UiTask task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  QMetaObject::invokeMethod(
      app,
      [task = std::move(task)] {
        const TaskTimer timer;
        task();
        timer.Note(longestNoticeMs);
      },
      Qt::QueuedConnection);
}

void PlayFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The music timer's first ticks: the intro, then the background piece on
// channel 2 cutting it and a second copy on channel 3, played in between.
// Each iteration plays them anew; the figure is the median of the
// iterations' longest tasks, the counters also give the longest of all.
void BM_MusicUiTasks(benchmark::State& state) {
  bench::UseBuildArt();
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  SetUiTaskPoster(&PostTimed);
  MusicOn = 1;
  // The sound device opens once, at the first sound of the run: not timed here.
  OpenOggChannel(1, "Reward2.ogg");
  FreeOggChannel(1);
  std::vector<double> longest;
  double longestEver = 0;
  for (auto _ : state) {
    longestTaskMs = 0;
    MusicIntroPlayed = 0;
    MusicChannel = 0;
    for (int tick = 0; tick < 3; ++tick) {
      const TaskTimer timer;
      MusicTick();
      timer.Note(longestTickMs);
      PlayFor(tick == 0 ? 1500 : 2000);
    }
    StopMusic();
    state.SetIterationTime(longestTaskMs / 1e3);
    longest.push_back(longestTaskMs);
    longestEver = std::max(longestEver, longestTaskMs);
  }
  std::sort(longest.begin(), longest.end());
  state.counters["longest_task_ms"] = longest.empty() ? 0 : longest[longest.size() / 2];
  state.counters["longest_ever_ms"] = longestEver;
  state.counters["longest_cpu_ms"] = longestCpuMs;
  state.counters["longest_tick_ms"] = longestTickMs;
  state.counters["longest_notice_ms"] = longestNoticeMs;
  state.counters["tasks"] = tasksRun;
  ShutdownSound();
  InstallQtUiTaskPoster();
}
BENCHMARK(BM_MusicUiTasks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
