// The picture manifest of the rule tables names every picture their lookups
// can lead the screens to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "state/character_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// Both the manifest names and the names looked up pass through here, so upper and lower case make
// no difference. The lambda takes unsigned char because std::tolower is undefined for a negative
// char.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

class RuleTablesManifest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the tests share one filled names_ and need no
  // order among themselves.
  static void SetUpTestSuite() {
    const auto path = std::filesystem::path(KV_ART_MANIFEST_DIR) / "rule_tables.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      // Comments and blank lines are counted before they are skipped, so a reported number is the
      // line's place in the file.
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string name, kind;
      int width = 0, height = 0;
      // A missing or non-numeric field stops the extraction: the size stays 0 or kind stays empty,
      // and the checks below report the line.
      fields >> name >> width >> height >> kind;
      EXPECT_TRUE(width > 0 && height > 0) << "line " << number << ": " << line;
      EXPECT_TRUE(kind == "ship" || kind == "icon" || kind == "portrait" || kind == "logo" || kind == "picture")
          << "line " << number << ": " << line;
      // Names that differ just in case count as repeats, because the set holds them in lower case.
      EXPECT_TRUE(names_.insert(Lower(name)).second) << "line " << number << " repeats " << name;
    }
  }

  static void ExpectListed(const std::string& name) {
    EXPECT_TRUE(names_.count(Lower(name)) == 1) << name << " is not in the manifest";
  }

  static inline std::set<std::string> names_;
};

TEST_F(RuleTablesManifest, ShipPicturesInEveryLivery) {
  for (int type = -1; type <= kShipTypeCount; ++type) {
    // Type 0 has no livery pictures to check; its top wire picture is looked up after the loop.
    if (type == 0) continue;
    const bool fixed = GetShipProperty(type, spFixedUnit) == 1;
    for (int faction = faPirates; faction <= faSyndicate; ++faction) {
      const std::string base = GetShipPictureName(type, faction);
      ExpectListed(base + "_scene.jpg");
      ExpectListed(base + "_Scene.jpg");
      ExpectListed(base + "_r_n.jpg");
      ExpectListed(base + "_r_s.jpg");
      ExpectListed(base + "_r_f1.jpg");
      // A fixed unit needs no small scene, no "_l_" pictures and no "_r_f" picture past the first,
      // nor the side wire below.
      if (fixed) continue;
      ExpectListed(base + "_scene_sm.jpg");
      ExpectListed(base + "_l_n.jpg");
      ExpectListed(base + "_l_s.jpg");
      for (int k = 1; k <= 8; ++k) {
        ExpectListed(base + "_l_f" + std::to_string(k) + ".jpg");
        ExpectListed(base + "_r_f" + std::to_string(k) + ".jpg");
      }
    }
    ExpectListed(GetShipPictureBase(type) + "_topwire.jpg");
    if (!fixed) ExpectListed(GetShipPictureBase(type) + "_sidewire.jpg");
  }
  ExpectListed(GetShipPictureBase(0) + "_topwire.jpg");
}

TEST_F(RuleTablesManifest, ShipSpecialAndEquipmentIcons) {
  for (int special = 0; special <= kLastShipSpecial; ++special) {
    if (special == 6) continue;
    for (const char* suffix : {"_on.jpg", "_off.jpg", "_over.jpg", "_ActiveMod.jpg"})
      ExpectListed(GetShipSpecialIcon(special) + suffix);
  }
  // The icon lookups share one signature, so a single loop can walk the classes, each up to its
  // own last model.
  struct Class {
    int lastModel;
    std::string (*icon)(int, int);
  };
  const Class classes[] = {{kLastGunModel, GetGunIcon},       {kLastMissileModel, GetMissileIcon},
                           {kLastEngineModel, GetEngineIcon}, {kLastTargetingModel, GetTargetingIcon},
                           {kLastEcmModel, GetEcmIcon},       {kLastCargoSystemModel, GetCargoSystemIcon}};
  for (const auto& c : classes)
    for (int model = 0; model <= c.lastModel; ++model) {
      ExpectListed(c.icon(0, model) + ".jpg");
      ExpectListed(c.icon(0, model) + "_g.jpg");
    }
  for (int model = 0; model <= kLastMissileModel; ++model) {
    ExpectListed(GetMissileIcon(0, model) + "_Side_l.jpg");
    ExpectListed(GetMissileIcon(0, model) + "_Side_r.jpg");
  }
}

TEST_F(RuleTablesManifest, EveryPortraitAtEveryAge) {
  // GetPortraitFile takes no arguments, so the test sets the global player and day, and puts them
  // back at the end for the tests that follow.
  const TDataRow savedPlayer = Player;
  const std::int32_t savedDay = GameDay;
  Player.fill(0);
  Player[TPlayerRecord::Profession] = 6;
  int portraits = 0;
  for (int portrait = 0; portrait < kPortraitCount; ++portrait)
    for (int age : {21, 35, 50, 70, 120}) {
      Player[TPlayerRecord::Portrait] = portrait;
      // A career starts at 21 on day 0 and a year has 360 days: age 35 is day 5040, age 120 day
      // 35640.
      GameDay = (age - 21) * 360;
      ExpectListed(GetPortraitFile());
      ++portraits;
    }
  // Seven portraits at five ages; a change of kPortraitCount fails here until the number is
  // revised.
  EXPECT_EQ(portraits, 35);
  Player = savedPlayer;
  GameDay = savedDay;
}

}  // namespace
