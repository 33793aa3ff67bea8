#pragma once
// The folder that holds the game's pictures, music, sounds and scenario file.
// It is resolved once at start from the executable's place; the program never
// looks into its working directory.

#include <filesystem>
#include <string_view>

// The first folder that exists of: <exe dir>/assets, <exe dir>/../assets (the
// build's folders) and the installed data folder, which lies at
// InstalledDataFolderFromProgram() from the program's folder. Empty when none
// exists, or when the program's folder is not known.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& executableDir);
std::string_view InstalledDataFolderFromProgram();

void SetDataFolder(std::filesystem::path folder);
const std::filesystem::path& DataFolder();

// A file of the data folder by its plain name. Names holding a path separator or
// ".." are refused (an empty path comes back), so saved texts can never point
// outside the folder.
std::filesystem::path DataFile(std::string_view name);
bool IsPlainFileName(std::string_view name);
