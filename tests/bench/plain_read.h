#pragma once
// The floor of every read of a file the game makes: the file opened, its size
// asked, its bytes read whole into memory the program already has, the file
// closed. The buffer is the caller's, kept from one read to the next, so that
// the floor is the moving of the bytes alone: no page of it is new.

#include <filesystem>
#include <vector>

namespace bench {

// The bytes read, or -1 when the file cannot be read. The buffer grows to the
// file's size when it is smaller.
long PlainReadOfFile(const std::filesystem::path& file, std::vector<char>& buffer);

}  // namespace bench
