// Every picture the game can ask for by name is made by the art manifests:
// the names the tables and the rules build, the names the code spells out
// whole, and the stories' pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "career/dress_uniform.h"
#include "combat/combat_screen_pictures.h"
#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/faction_logo.h"
#include "state/game_state.h"
#include "state/high_scores.h"
#include "state/ship_types.h"

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The lower-case names of every manifest.
std::set<std::string> ManifestNames() {
  std::set<std::string> names;
  for (const auto& file : fs::directory_iterator(fs::path(KV_ART_MANIFEST_DIR))) {
    if (file.path().extension() != ".txt") continue;
    std::ifstream in(file.path());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string name;
      if (fields >> name && name[0] != '#') names.insert(Lower(name));
    }
  }
  return names;
}

class PictureNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { names_ = ManifestNames(); }

  // Collects the names of one family and reports those not made, all at once.
  void Expect(const std::vector<std::string>& wanted, const char* family) {
    std::set<std::string> reported;
    std::string missing;
    for (const std::string& name : wanted)
      if (!names_.count(Lower(name)) && reported.insert(name).second) missing += " " + name;
    EXPECT_TRUE(missing.empty()) << family << " not in the manifests:" << missing;
    EXPECT_FALSE(wanted.empty()) << family;
  }

  static inline std::set<std::string> names_;
};

// The ability bar, the effect icons, the skill trees and their pop-ups: every
// ability in every state, also with each ship special and at the rank that
// upgrades the standard three.
TEST_F(PictureNames, AbilitiesAndPassiveSkillsInEveryState) {
  const TDataRow savedPlayer = Player;
  std::vector<std::string> wanted;
  for (int rank : {1, 8}) {
    Player[TPlayerRecord::Rank] = rank;
    for (int ability = 1; ability <= kLastAbility; ++ability)
      for (int special = 0; special <= kLastShipSpecial; ++special) {
        const std::string icon = AbilityIconWithSpecial(ability, special);
        if (icon.empty() || (special > 0 && icon == AbilityIconWithSpecial(ability, 0))) continue;
        for (const char* state : {"_on.jpg", "_off.jpg", "_over.jpg", "_ActiveMod.jpg"}) wanted.push_back(icon + state);
      }
  }
  Player = savedPlayer;
  for (int perk = 1; perk <= kLastPerk; ++perk)
    if (!GetPerkIcon(perk).empty())
      for (const char* state : {"_over.jpg", "_off.jpg"}) wanted.push_back(GetPerkIcon(perk) + state);
  Expect(wanted, "ability and skill icons");
}

// Places, cities and the things adrift on the system map.
TEST_F(PictureNames, PlacesAndSpaceObjects) {
  std::vector<std::string> wanted;
  for (int picture = 0; picture <= 200; ++picture) {
    const std::string stem = GetLocationPictureName(picture);
    for (const char* form : {".jpg", "r.jpg", "rg.jpg"}) wanted.push_back(stem + form);
  }
  for (int city = 0; city <= 30; ++city) wanted.push_back(GetCityPictureName(city) + ".jpg");
  for (int kind = 0; kind <= 20; ++kind) wanted.push_back(SpaceObjectIconFile(kind));
  Expect(wanted, "place pictures");
}

// The shield, action-point and experience gauges at every level.
TEST_F(PictureNames, GaugesAtEveryLevel) {
  std::vector<std::string> wanted;
  TDataRow ship{};
  ship[TShipRecord::ShipType] = 1;
  const std::int32_t base = GetShipBaseShields(1);
  for (std::int32_t shields = 0; shields <= base; ++shields) {
    ship[TShipRecord::Shields] = shields;
    wanted.push_back(ShieldPicture(ship));
  }
  for (int wide : {0, 1}) {
    ship[TShipRecord::WideApGauge] = wide;
    for (std::int32_t points = -1; points <= 10; ++points) {
      ship[TShipRecord::ActionPoints] = points;
      wanted.push_back(PlayerGaugePicture(ship));
    }
  }
  for (std::int32_t shields = -1; shields <= base + 1; ++shields)
    wanted.push_back(ShieldBarPicture(ShieldBarStep(shields, 1)));
  for (std::int32_t level = 1; level <= 20; ++level) {
    const std::int32_t next = GetExperienceForLevel(level);
    for (std::int32_t points : {-1, 0, 1, next / 19, next / 2, next - 1, next, next + 1})
      wanted.push_back(ExperienceBarPicture(ExperienceBarStep(points, level)));
  }
  for (bool side : {true, false})
    for (int state = 0; state <= 2; ++state) wanted.push_back(RadarPicture(side, state));
  Expect(wanted, "gauges");
}

// Faction logos, high-score insignia and every dress uniform with all its
// decorations, for each faction, rank and gender.
TEST_F(PictureNames, FactionsRanksAndUniforms) {
  std::vector<std::string> wanted;
  for (int faction = -1; faction <= 6; ++faction) {
    wanted.push_back(FactionLogoPicture(faction));
    wanted.push_back(HighscoreFactionPicture(faction));
    for (int rank = -1; rank <= 10; ++rank) wanted.push_back(HighscoreRankPicture(faction, rank));
  }
  TDataRow player{};
  for (int faction = 0; faction <= 5; ++faction)
    for (int rank = 0; rank <= 11; ++rank)
      for (int gender = 1; gender <= 2; ++gender) {
        player[TPlayerRecord::Faction] = faction;
        player[TPlayerRecord::Rank] = rank;
        player[TPlayerRecord::Gender] = gender;
        const DressUniform u = ComposeDressUniform(player);
        wanted.push_back(u.uniform);
        for (const UniformPiece* piece :
             {&u.shoulder, &u.collar, &u.wingsLeft, &u.silverStar, &u.goldStar, &u.honor, &u.awardPlace})
          if (!piece->picture.empty()) wanted.push_back(piece->picture);
        for (int n = 1; n <= kUniformRibbons; ++n)
          if (!u.ribbons[n].picture.empty()) wanted.push_back(u.ribbons[n].picture);
      }
  Expect(wanted, "faction and uniform pictures");
}

// Every picture name the game's code spells out whole. A literal joined to
// another part by "+", a choice between endings ("?" / ":"), a literal kept
// as a suffix and one that starts with "_" are pieces of names, built by the
// rules above.
TEST_F(PictureNames, NamesWrittenInTheCode) {
  const std::regex literal(R"re(([+:?]|suffix\s*=)?\s*"([A-Za-z0-9][A-Za-z0-9_+\-]*\.(jpg|bmp|png))"\s*(\+?))re");
  std::vector<std::string> wanted;
  for (const char* folder : {"career", "combat", "frontend", "missions", "navigation", "state", "trade", "ui"})
    for (const auto& file : fs::recursive_directory_iterator(fs::path(KV_SOURCE_DIR) / folder)) {
      const std::string ext = file.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(file.path());
      std::string line;
      while (std::getline(in, line)) {
        line = line.substr(0, line.find("//"));  // comments only describe names
        if (line.find(".jpg") == std::string::npos && line.find(".bmp") == std::string::npos &&
            line.find(".png") == std::string::npos)
          continue;
        for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
          if ((*m)[1].length() == 0 && (*m)[4].length() == 0) wanted.push_back((*m)[2]);
      }
    }
  Expect(wanted, "names in the code");
}

// The pictures the stories show, as their sources name them.
TEST_F(PictureNames, StoryPictures) {
  std::vector<std::string> wanted;
  const std::regex line(R"(^\s*picture:\s*(\S+)\s*$)");
  for (const auto& file : fs::directory_iterator(fs::path(KV_SOURCE_DIR) / "data" / "stories")) {
    if (file.path().extension() != ".story") continue;
    std::ifstream in(file.path());
    std::string text;
    std::smatch m;
    while (std::getline(in, text))
      if (std::regex_match(text, m, line)) wanted.push_back(m[1].str() + ".jpg");
  }
  Expect(wanted, "story pictures");
}

}  // namespace
