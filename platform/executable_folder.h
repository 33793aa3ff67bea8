#pragma once

#include <filesystem>

namespace platform {

// The folder of the running program, known before the application object
// exists; an empty path when the system does not say.
std::filesystem::path ExecutableFolder();

}  // namespace platform
