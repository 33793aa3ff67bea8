#include "state/data_folder.h"

#include <system_error>

// Where an installed game keeps its data, seen from the program's folder
// ("games/kestrovan" beside "share/games/kestrovan5"): the build sets it from
// its install folders, so a prefix moved as a whole keeps working.
#ifndef KV_DATA_FOLDER_FROM_PROGRAM
#define KV_DATA_FOLDER_FROM_PROGRAM "../share/games/kestrovan5"
#endif

namespace {
std::filesystem::path dataFolder;
}

std::string_view InstalledDataFolderFromProgram() { return KV_DATA_FOLDER_FROM_PROGRAM; }

std::filesystem::path ResolveDataFolder(const std::filesystem::path& executableDir) {
  // An unknown program folder never means the working directory.
  if (executableDir.empty()) return {};
  const std::filesystem::path candidates[] = {executableDir / "assets", executableDir / ".." / "assets",
                                              executableDir / KV_DATA_FOLDER_FROM_PROGRAM};
  for (const auto& candidate : candidates) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return std::filesystem::weakly_canonical(candidate, ec);
  }
  return {};
}

void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
const std::filesystem::path& DataFolder() { return dataFolder; }

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return name.find('\0') == std::string_view::npos;
}

std::filesystem::path DataFile(std::string_view name) {
  if (!IsPlainFileName(name)) return {};
  return dataFolder / std::filesystem::path(std::string(name));
}
