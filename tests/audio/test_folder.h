#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TestFolder {
 public:
  TestFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("kv-audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder the build writes the game's music and sounds into: KV_ASSET_DIR
// when the test runner sets it, else the folder of the build these tests belong to.
inline std::filesystem::path AssetFolder() {
  const char* folder = std::getenv("KV_ASSET_DIR");
  if (folder != nullptr && *folder != '\0') return folder;
#ifdef KV_TEST_ASSET_DIR
  return KV_TEST_ASSET_DIR;
#else
  return {};
#endif
}
