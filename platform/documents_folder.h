#pragma once

#include <filesystem>

namespace platform {

// The user's documents folder (XDG), or an empty path when the desktop names none.
std::filesystem::path DocumentsFolder();

}  // namespace platform
