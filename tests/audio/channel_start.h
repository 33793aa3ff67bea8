#pragma once
// A channel plays once its decoder thread has the first buffers decoded, a
// few milliseconds after StartOgg: tests run the posted notices until then.

#include <chrono>
#include <thread>

#include "audio/ogg_channels.h"
#include "platform/ui_thread.h"

// Runs the built-in queue's notices until the channel no longer waits to
// start (for at most 5 s); answers whether it stopped waiting. Where an
// application's event loop takes the notices instead (Qt's, once the game's
// application runs), `runEvents` runs that loop's too.
inline bool RunUntilStarted(int channel, void (*runEvents)() = nullptr) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    if (runEvents) runEvents();
    RunPostedUiTasks();
    if (!OggChannelWaitsToStart(channel)) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
