/*
 * Passes tasks to the installed poster or, while there is none, keeps them in a mutex-guarded
 * queue until RunPostedUiTasks empties it.
 */
#include "platform/ui_thread.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {

std::atomic<UiTaskPoster> installedPoster{nullptr};
std::mutex queueMutex;
std::deque<UiTask> queue;

}  // namespace

void SetUiTaskPoster(UiTaskPoster poster) { installedPoster = poster; }

void PostToUiThread(UiTask task) {
  if (UiTaskPoster poster = installedPoster) {
    poster(std::move(task));
    return;
  }
  std::lock_guard lock(queueMutex);
  queue.push_back(std::move(task));
}

std::size_t RunPostedUiTasks() {
  std::deque<UiTask> ready;
  {
    std::lock_guard lock(queueMutex);
    // Swapping under the lock lets the tasks run unlocked, so they may post again.
    ready.swap(queue);
  }
  for (UiTask& task : ready) task();
  return ready.size();
}
