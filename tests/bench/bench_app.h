#pragma once
// The one Qt application of the benchmark program, on the offscreen platform,
// and what the benchmarks leave behind: it all goes before main returns, so
// that nothing of Qt is torn down by static destructors after the application.

#include <filesystem>
#include <string>

#include <QApplication>

namespace bench {

QApplication& BenchApplication();

// A fresh folder of its own under the temporary folder, so that two runs can
// go side by side; removed when the program ends.
std::filesystem::path UniqueTempFolder(const std::string& stem);

// Destroys the screens, the application and the temporary folders.
void ReleaseBenchResources();

}  // namespace bench
