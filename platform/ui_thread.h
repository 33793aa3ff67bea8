#pragma once
// Hands work from the sound device's thread to the user-interface thread, as a
// posted window message would. The program installs a poster that queues the
// task on the Qt event loop (qt_ui_thread.h); without one, tasks wait in a
// built-in queue that RunPostedUiTasks runs (tests pump it themselves).

#include <cstddef>
#include <functional>

using UiTask = std::function<void()>;
using UiTaskPoster = void (*)(UiTask task);

// nullptr: back to the built-in queue.
void SetUiTaskPoster(UiTaskPoster poster);

// Any thread. The task runs later on the user-interface thread.
void PostToUiThread(UiTask task);

// Runs the tasks of the built-in queue posted so far, in order; tasks they post
// wait for the next call. Returns how many ran.
std::size_t RunPostedUiTasks();
