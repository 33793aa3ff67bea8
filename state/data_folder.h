#pragma once
// The folder that holds the game's pictures, music, sounds and scenario file.
// It is resolved once at start from the executable's place; the program never
// looks into its working directory.

#include <filesystem>
#include <string_view>

// The installed data folder, which lies at InstalledDataFolderFromProgram()
// from the program's folder, when it exists. Else, for a program run from a
// build folder, the build's own: the "assets" folder beside the program or
// beside its folder, in a folder that holds the build's CMakeCache.txt. Empty
// when none of them exists, or when the program's folder is not known.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& executableDir);
std::string_view InstalledDataFolderFromProgram();

void SetDataFolder(std::filesystem::path folder);
const std::filesystem::path& DataFolder();

// A file of the data folder by its plain name. Names holding a path separator or
// ".." are refused (an empty path comes back), so saved texts can never point
// outside the folder.
std::filesystem::path DataFile(std::string_view name);
bool IsPlainFileName(std::string_view name);
