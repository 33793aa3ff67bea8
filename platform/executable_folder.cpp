/*
 * Reads the /proc/self/exe link for the program's path; an error gives an empty path, not an
 * exception.
 */
#include "platform/executable_folder.h"

#include <system_error>

namespace platform {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return program.parent_path();
}

}  // namespace platform
