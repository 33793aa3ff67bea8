#pragma once
// The one Qt application of the benchmark program, on the offscreen platform,
// and what the benchmarks leave behind: it all goes before main returns, so
// that nothing of Qt is torn down by static destructors after the application.

#include <chrono>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QWidget>

namespace bench {

QApplication& BenchApplication();

// A fresh folder of its own under the temporary folder, so that two runs can
// go side by side; removed when the program ends.
std::filesystem::path UniqueTempFolder(const std::string& stem);

// Runs the application's event loop, as the program's own would run, until
// the widget (or a widget inside it) has been painted and that frame's paint
// has returned to the loop: a showing up to the frame the player sees. False
// when no such frame came within the time given.
bool DeliverEventsUntilPainted(const QWidget& widget, std::chrono::milliseconds timeout = std::chrono::seconds(2));

// Delivers what is waiting (deferred deletions too), so that a timed part
// starts with nothing left over from the untimed one before it.
void DeliverWaitingEvents();

// Destroys the screens, the application and the temporary folders.
void ReleaseBenchResources();

}  // namespace bench
