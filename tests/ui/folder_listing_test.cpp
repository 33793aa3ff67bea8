/*
 * Checks a listing that is read from a folder once and then finds files in any letter case, giving
 * back the spelling on disk or an empty string. The tests work in a temporary folder that SetUp
 * makes afresh and TearDown removes. One test looks up names chosen to be near misses, and the
 * other checks when a listing stops being current for its folder.
 */
#include "ui/folder_listing.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class FolderListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("kv_folder_listing_" + std::to_string(::getpid()));
    // A run that ended before TearDown may have left files under the same id, and they would upset
    // the counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // listing is read.
  void Touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
  fs::path folder_;
};

TEST_F(FolderListingTest, FindsEachFileInAnyLetterCase) {
  // The count below needs a case-sensitive file system, where b.jpg and B.jpg are two files.
  for (const char* name : {"Fed-Ribbon12.jpg", "Fed-ribbon1.jpg", "uni-fed-Lt-shoulder.jpg", "b.jpg", "B.jpg"})
    Touch(name);
  fs::create_directory(folder_ / "Dir.jpg");
  fs::create_symlink(folder_ / "b.jpg", folder_ / "link.jpg");
  fs::create_symlink(folder_ / "gone.jpg", folder_ / "dangling.jpg");
  const ui::FolderListing listing = ui::FolderListing::Read(folder_);
  // Five written files and link.jpg, whose target exists, make 6.
  EXPECT_EQ(listing.Count(), 6u) << "the folder and the broken link are not files";
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"fed-RIBBON1.JPG", "Fed-ribbon1.jpg"},
      {"Fed-Ribbon1.jpg", "Fed-ribbon1.jpg"},  // not its longer neighbour
      {"FED-RIBBON12.JPG", "Fed-Ribbon12.jpg"},
      {"Uni-Fed-Lt-shoulder.jpg", "uni-fed-Lt-shoulder.jpg"},
      {"b.JPG", "B.jpg"},  // of two spellings, the first in byte order
      {"LINK.jpg", "link.jpg"},
      {"dir.jpg", ""},
      {"dangling.jpg", ""},
      {"Fed-Ribbon", ""},
      {"Fed-Ribbon12.jpg.bak", ""},
      {"", ""},
      {"zzz.jpg", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(listing.Find(c.asked), c.found) << c.asked;
}

TEST_F(FolderListingTest, IsCurrentUntilTheFolderChanges) {
  Touch("a.jpg");
  const ui::FolderListing listing = ui::FolderListing::Read(folder_);
  EXPECT_TRUE(listing.Current(folder_));
  // A listing is current only for the folder it was read from, even if nothing has changed there.
  EXPECT_FALSE(listing.Current(folder_ / "other"));
  // The folder's time moves on by whole seconds: its clock ticks more coarsely
  // than a test writes.
  Touch("Added.jpg");
  fs::last_write_time(folder_, fs::last_write_time(folder_) + std::chrono::seconds(2));
  EXPECT_FALSE(listing.Current(folder_));
  EXPECT_EQ(ui::FolderListing::Read(folder_).Find("added.jpg"), "Added.jpg");

  const ui::FolderListing missing = ui::FolderListing::Read(folder_ / "missing");
  EXPECT_EQ(missing.Count(), 0u);
  EXPECT_FALSE(missing.Current(folder_ / "missing")) << "a folder not read is read again when asked";
  // A listing that was never read is empty and can still be searched.
  EXPECT_EQ(ui::FolderListing().Find("a.jpg"), "");
}

}  // namespace
