/*
 * Tests where the game looks for its data files and which file names it accepts. The lookup tests
 * build small folder trees below the temporary folder, pass a program folder to ResolveDataFolder
 * and compare the answer with the expected folder, an empty path meaning that none was found. Each
 * tree is named after the process and removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "state/data_folder.h"

namespace {

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
  SetDataFolder("/games/assets");
  EXPECT_EQ(DataFile("hero1_20y.jpg"), std::filesystem::path("/games/assets/hero1_20y.jpg"));
  // An empty path is the refusal. The check is stricter than leaving the folder requires: two dots
  // in a row are refused even inside a plain name such as x..jpg.
  for (const char* bad : {"", "..", "../secret.jpg", "a/b.jpg", "a\\b.jpg", "x..jpg", "/etc/passwd"})
    EXPECT_TRUE(DataFile(bad).empty()) << bad;
}

TEST(DataFolder, AnInstalledGameReadsItsInstalledDataAndABuildItsOwn) {
  // Folders made below a scratch root, the program in <root>/<program>; the
  // folder expected, or none.
  struct Case {
    const char* what;
    std::vector<const char*> folders;
    std::vector<const char*> files;
    const char* program;
    const char* found;
  };
  const Case cases[] = {
      {"a build: the program in frontend/, the data beside it",
       {"build/frontend", "build/assets"},
       {"build/CMakeCache.txt"},
       "build/frontend",
       "build/assets"},
      {"a build with its data beside the program", {"build/assets"}, {"build/CMakeCache.txt"}, "build", "build/assets"},
      {"assets beside and above an installed program are not the game's",
       {"usr/games/assets", "usr/assets"},
       {},
       "usr/games",
       nullptr},
      {"the installed data before stray assets folders",
       {"usr/games/assets", "usr/assets", "usr/share/games/kestrovan5"},
       {"usr/CMakeCache.txt"},
       "usr/games",
       "usr/share/games/kestrovan5"},
      {"the installed data before a build's",
       {"usr/games", "usr/assets", "usr/share/games/kestrovan5"},
       {"usr/games/CMakeCache.txt", "usr/CMakeCache.txt"},
       "usr/games",
       "usr/share/games/kestrovan5"},
  };
  const auto root = std::filesystem::temp_directory_path() / ("kv_data_lookup_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    // Start each case from nothing: usr/games/assets left by one case would be a stray candidate
    // in the next.
    std::filesystem::remove_all(root);
    // Folders come first because an ofstream creates a file but not the folder it belongs in.
    for (const char* folder : c.folders) std::filesystem::create_directories(root / folder);
    for (const char* file : c.files) std::ofstream(root / file) << "";
    const auto found = ResolveDataFolder(root / c.program);
    if (c.found)
      EXPECT_EQ(found, std::filesystem::weakly_canonical(root / c.found)) << c.what;
    else
      EXPECT_TRUE(found.empty()) << c.what << ": " << found;
  }
  std::filesystem::remove_all(root);
}

TEST(DataFolder, AnInstalledGameFindsItsDataFromItsOwnFolderWhereverThePrefixLies) {
  // A folder of this run's own: other runs of the tests may share the temporary folder.
  const auto temp = std::filesystem::temp_directory_path() / ("kv_prefixes_" + std::to_string(::getpid()));
  std::filesystem::remove_all(temp);
  for (const char* prefix : {"usr", "moved/opt/game"}) {
    const auto root = temp / prefix;
    // The program folder must exist before the data path is made, since that path climbs out of it
    // again to reach share.
    std::filesystem::create_directories(root / "games");
    EXPECT_TRUE(ResolveDataFolder(root / "games").empty()) << prefix << ": no data folder yet";
    // The installed location has to be relative: joining an absolute path with / would drop the
    // root, and the data would no longer move with the prefix.
    const auto data = root / "games" / std::filesystem::path(std::string(InstalledDataFolderFromProgram()));
    std::filesystem::create_directories(data);
    EXPECT_EQ(ResolveDataFolder(root / "games"), std::filesystem::weakly_canonical(data)) << prefix;
    // The same folder written out by hand, so that a wrong relative path cannot pass merely by
    // agreeing with itself.
    EXPECT_EQ(ResolveDataFolder(root / "games"), std::filesystem::weakly_canonical(root / "share/games/kestrovan5"))
        << prefix;
  }
  std::filesystem::remove_all(temp);
  // An unknown program folder finds nothing, not the working directory's.
  EXPECT_TRUE(ResolveDataFolder({}).empty());
}

}  // namespace
