#include "state/data_folder.h"

#include <system_error>

#ifndef KV_INSTALLED_DATA_DIR
#define KV_INSTALLED_DATA_DIR "/usr/local/share/kestrovan5"
#endif

namespace {
std::filesystem::path dataFolder;
}

std::filesystem::path ResolveDataFolder(const std::filesystem::path& executableDir) {
  const std::filesystem::path candidates[] = {executableDir / "assets", executableDir / ".." / "assets",
                                              std::filesystem::path(KV_INSTALLED_DATA_DIR)};
  for (const auto& candidate : candidates) {
    // An unknown program folder never means the working directory.
    if (executableDir.empty() && candidate.is_relative()) continue;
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
