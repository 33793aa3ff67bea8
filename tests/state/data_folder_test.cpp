#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "state/data_folder.h"

namespace {

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
  SetDataFolder("/games/assets");
  EXPECT_EQ(DataFile("hero1_20y.jpg"), std::filesystem::path("/games/assets/hero1_20y.jpg"));
  for (const char* bad : {"", "..", "../secret.jpg", "a/b.jpg", "a\\b.jpg", "x..jpg", "/etc/passwd"})
    EXPECT_TRUE(DataFile(bad).empty()) << bad;
}

TEST(DataFolder, FindsTheAssetsBesideOrAboveTheExecutable) {
  const auto root = std::filesystem::temp_directory_path() / "kv_data_folder_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "bin");
  EXPECT_NE(ResolveDataFolder(root / "bin"), root / "assets");
  std::filesystem::create_directories(root / "assets");
  EXPECT_EQ(ResolveDataFolder(root / "bin"), std::filesystem::weakly_canonical(root / "assets"));
  std::filesystem::create_directories(root / "bin" / "assets");
  EXPECT_EQ(ResolveDataFolder(root / "bin"), std::filesystem::weakly_canonical(root / "bin" / "assets"));
  std::filesystem::remove_all(root);
}

TEST(DataFolder, AnInstalledGameFindsItsDataFromItsOwnFolderWhereverThePrefixLies) {
  // A folder of this run's own: other runs of the tests may share the temporary folder.
  const auto temp = std::filesystem::temp_directory_path() / ("kv_prefixes_" + std::to_string(::getpid()));
  std::filesystem::remove_all(temp);
  for (const char* prefix : {"usr", "moved/opt/game"}) {
    const auto root = temp / prefix;
    std::filesystem::create_directories(root / "games");
    EXPECT_TRUE(ResolveDataFolder(root / "games").empty()) << prefix << ": no data folder yet";
    const auto data = root / "games" / std::filesystem::path(std::string(InstalledDataFolderFromProgram()));
    std::filesystem::create_directories(data);
    EXPECT_EQ(ResolveDataFolder(root / "games"), std::filesystem::weakly_canonical(data)) << prefix;
    EXPECT_EQ(ResolveDataFolder(root / "games"), std::filesystem::weakly_canonical(root / "share/games/kestrovan5"))
        << prefix;
  }
  std::filesystem::remove_all(temp);
  // An unknown program folder finds nothing, not the working directory's.
  EXPECT_TRUE(ResolveDataFolder({}).empty());
}

}  // namespace
