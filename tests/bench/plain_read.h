#pragma once
// The floor of every read of a file the game makes: the file opened, its size
// asked, its bytes read into a buffer made for them, the file closed.

#include <filesystem>

namespace bench {

// The bytes read, or -1 when the file cannot be read.
long PlainReadOfFile(const std::filesystem::path& file);

}  // namespace bench
