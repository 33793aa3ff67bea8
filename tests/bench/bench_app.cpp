#include "tests/bench/bench_app.h"

#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include "frontend/program_block.h"
#include "ui/picture_store.h"

namespace bench {

namespace {
std::unique_ptr<QApplication> application;
std::vector<std::filesystem::path> folders;
}  // namespace

QApplication& BenchApplication() {
  if (!application) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kestrovan_bench";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  return *application;
}

std::filesystem::path UniqueTempFolder(const std::string& stem) {
  std::string pattern = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  folders.emplace_back(pattern);
  return folders.back();
}

void ReleaseBenchResources() {
  DestroyForms();
  ui::PictureStore::Instance().Clear();
  application.reset();
  std::error_code ec;
  for (const auto& folder : folders) std::filesystem::remove_all(folder, ec);
  folders.clear();
}

}  // namespace bench
