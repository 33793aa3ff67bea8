#include "state/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

std::optional<std::vector<char>> ReadWholeFile(const std::filesystem::path& file, std::string* error) {
  const auto fail = [&](int code) -> std::optional<std::vector<char>> {
    if (error) *error = std::strerror(code);
    return std::nullopt;
  };
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!stream) return fail(errno);
  if (std::fseek(stream.get(), 0, SEEK_END) != 0) return fail(errno);
  const long length = std::ftell(stream.get());
  if (length < 0 || std::fseek(stream.get(), 0, SEEK_SET) != 0) return fail(errno);
  std::vector<char> bytes(static_cast<std::size_t>(length));
  if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) return fail(EIO);
  return bytes;
}

std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, const std::vector<char>& bytes) {
  const std::filesystem::path temp = target.string() + ".new";
  std::error_code ec;
  {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(temp.c_str(), "wb"), &std::fclose);
    if (!out) return "cannot create " + temp.string();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() &&
                         std::fflush(out.get()) == 0;
    if (std::fclose(out.release()) != 0 || !written) {
      std::filesystem::remove(temp, ec);
      return "cannot write " + temp.string();
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return "cannot replace " + target.string();
  }
  return std::nullopt;
}
