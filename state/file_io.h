#pragma once
// Reading a whole file, and writing one so that the old file is replaced only
// when the new one is complete.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The file's bytes; nothing when it cannot be opened or read, with the reason
// in `error` when given.
std::optional<std::vector<char>> ReadWholeFile(const std::filesystem::path& file, std::string* error = nullptr);

// Writes the bytes to a new file beside the target, then renames it over the
// target. Returns the problem when that failed; the old file is then untouched.
std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, const std::vector<char>& bytes);
