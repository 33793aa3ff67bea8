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
  std::error_code ec;
  const auto installed = executableDir / KV_DATA_FOLDER_FROM_PROGRAM;
  if (std::filesystem::is_directory(installed, ec)) return std::filesystem::weakly_canonical(installed, ec);
  // A build folder's data is read only by a program of that build: an
  // "assets" folder anywhere else (beside /usr/games, say) is not the game's.
  for (const auto& build : {executableDir, executableDir / ".."}) {
    if (std::filesystem::is_regular_file(build / "CMakeCache.txt", ec) &&
        std::filesystem::is_directory(build / "assets", ec))
      return std::filesystem::weakly_canonical(build / "assets", ec);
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
