// The game's art: ships differ by type and keep their shape across variants,
// heroes differ by person and age, icons by item and state; the manifests
// name every picture once.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <QGuiApplication>

#include "state/ability_tables.h"
#include "state/ship_types.h"
#include "tools/art/art.h"

namespace {

// Mean absolute difference of two pictures of one size, 0..255.
double Difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

QImage DrawNamed(const std::string& file, int w, int h, const std::string& kind, const std::string& caption = "") {
  art::Entry e;
  e.file = file;
  e.width = w;
  e.height = h;
  e.kind = kind;
  e.caption = caption;
  return art::Draw(e);
}

class Art : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 3;
    static char name[] = "art_tests", flag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, flag, platform, nullptr};
    if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
  }
  static inline QGuiApplication* app_ = nullptr;
};

TEST_F(Art, EveryShipTypeHasAHullOfItsOwn) {
  std::vector<std::pair<int, QImage>> shapes;
  for (int type = -1; type <= kShipTypeCount; ++type) {
    if (type == 0) continue;
    // The wire drawing has no scenery, so only the hull can tell them apart.
    shapes.push_back({type, DrawNamed(GetShipPictureBase(type) + "_topwire.jpg", 134, 91, "ship")});
  }
  for (std::size_t i = 0; i < shapes.size(); ++i)
    for (std::size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_GT(Difference(shapes[i].second, shapes[j].second), 1.0)
          << GetShipName(shapes[i].first) << " and " << GetShipName(shapes[j].first) << " look alike";
}

TEST_F(Art, VariantsOfAShipDifferFromItsNormalPicture) {
  // A fight's ship stands on one flat colour, so only the ship itself (its
  // shield, its shots) tells a variant from the normal picture.
  const QImage normal = art::ShipPicture(6, "Pirate", "_l_n.jpg", 300, 200);
  for (const char* variant : {"_l_s.jpg", "_l_f1.jpg", "_l_f3.jpg", "_l_f8.jpg"})
    EXPECT_GT(Difference(normal, art::ShipPicture(6, "Pirate", variant, 300, 200)), 0.3) << variant;
  // Two gun kinds fire differently.
  EXPECT_GT(Difference(art::ShipPicture(6, "Pirate", "_l_f1.jpg", 300, 200),
                       art::ShipPicture(6, "Pirate", "_l_f3.jpg", 300, 200)),
            0.3);
  // Another livery repaints the ship.
  const double livery = Difference(normal, art::ShipPicture(6, "Federation", "_l_n.jpg", 300, 200));
  EXPECT_GT(livery, 0.5);
}

TEST_F(Art, HeroesDifferByPersonAndAge) {
  std::vector<QImage> young;
  for (int hero = 1; hero <= 7; ++hero) {
    const std::string stem = "hero" + std::to_string(hero) + "_";
    young.push_back(DrawNamed(stem + "20y.jpg", 183, 173, "portrait"));
    const QImage old = DrawNamed(stem + "70y.jpg", 183, 173, "portrait");
    const QImage ancient = DrawNamed(stem + "150y.jpg", 183, 173, "portrait");
    EXPECT_GT(Difference(young.back(), old), 2.0) << stem << " does not age";
    EXPECT_GT(Difference(old, ancient), 1.0) << stem;
  }
  for (std::size_t i = 0; i < young.size(); ++i)
    for (std::size_t j = i + 1; j < young.size(); ++j)
      EXPECT_GT(Difference(young[i], young[j]), 4.0) << "hero" << i + 1 << " and hero" << j + 1;
}

TEST_F(Art, CaptionsAreNotPainted) {
  // A caption in the manifest is a note; the picture is the same without it.
  struct Case {
    const char* file;
    int w, h;
    const char* kind;
  } cases[] = {{"hero1_20y.jpg", 183, 173, "portrait"},
               {"Pirate_base_scene.jpg", 215, 201, "ship"},
               {"Pirate_Orion_l_n.jpg", 300, 200, "ship"},
               {"story_courier.jpg", 210, 198, "picture"},
               {"Equipment_Laser.jpg", 64, 64, "icon"}};
  for (const Case& c : cases)
    EXPECT_EQ(DrawNamed(c.file, c.w, c.h, c.kind, "Painted words"), DrawNamed(c.file, c.w, c.h, c.kind)) << c.file;
}

// What the game shows transparent keys out its bottom-left colour, the
// background reached from the edge: so the corners and nearly all the edge
// are that one colour (a shot or a flame may leave the picture; no star,
// rock or frame stands on the edge).
TEST_F(Art, PicturesShownTransparentStandOnOneColourToTheirEdge) {
  const QImage pictures[] = {DrawNamed("lifepod.jpg", 33, 33, "cutout"), DrawNamed("treasure.jpg", 33, 33, "cutout"),
                             DrawNamed("alienartifact.jpg", 33, 33, "cutout"),
                             DrawNamed("CombatEventPic_Asteroid1.jpg", 60, 60, "cutout"),
                             DrawNamed("Equipment_ArrowMissile_Side_l.jpg", 120, 60, "picture"),
                             art::ShipPicture(6, "Pirate", "_l_n.jpg", 300, 200),
                             art::ShipPicture(12, "Federation", "_r_f3.jpg", 300, 200)};
  for (const QImage& picture : pictures) {
    const QRgb key = picture.pixel(0, picture.height() - 1);
    const int w = picture.width(), h = picture.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1)})
      EXPECT_EQ(picture.pixel(corner), key) << &picture - pictures;
    int off = 0;
    for (int x = 0; x < w; ++x) off += (picture.pixel(x, 0) != key) + (picture.pixel(x, h - 1) != key);
    for (int y = 0; y < h; ++y) off += (picture.pixel(0, y) != key) + (picture.pixel(w - 1, y) != key);
    EXPECT_LT(off * 10, 2 * (w + h)) << off << " of the edge's pixels are not the key in picture " << &picture - pictures;
    // And something stands on it.
    EXPECT_NE(picture.pixel(picture.width() / 2, picture.height() / 2), key) << &picture - pictures;
  }
}

TEST_F(Art, IconStatesAndItemsLookDifferent) {
  const char* states[] = {"_on.jpg", "_over.jpg", "_ActiveMod.jpg", "_off.jpg"};
  for (const char* item : {"Skill_Minigun", "Skill_Engineboosters", "Skill_FastECM"}) {
    QImage pictures[4];
    for (int i = 0; i < 4; ++i) pictures[i] = DrawNamed(std::string(item) + states[i], 64, 64, "icon");
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        EXPECT_GT(Difference(pictures[i], pictures[j]), 2.0) << item << states[i] << " and " << states[j];
  }
  const char* items[] = {"Equipment_Laser", "Equipment_TurboLaser", "Equipment_Fusion", "Equipment_Zeus",
                         "Equipment_Mine", "Equipment_Mine2", "Equipment_Cloaking", "Skill_AECMmissiles", "Skill_FastECM"};
  for (std::size_t i = 0; i < std::size(items); ++i)
    for (std::size_t j = i + 1; j < std::size(items); ++j)
      EXPECT_GT(Difference(DrawNamed(std::string(items[i]) + ".jpg", 64, 64, "icon"),
                           DrawNamed(std::string(items[j]) + ".jpg", 64, 64, "icon")),
                2.0)
          << items[i] << " and " << items[j];
}

TEST_F(Art, EveryAbilityAndPassiveSkillHasASignOfItsOwn) {
  std::set<std::string> stems;
  for (int a = 1; a <= kLastAbility; ++a)
    if (!GetAbilityIcon(a).empty()) stems.insert(GetAbilityIcon(a));
  for (int k = 1; k <= kLastPerk; ++k)
    if (!GetPerkIcon(k).empty()) stems.insert(GetPerkIcon(k));
  ASSERT_GT(stems.size(), 40u);
  std::vector<std::pair<std::string, QImage>> icons;
  for (const std::string& stem : stems) icons.push_back({stem, DrawNamed(stem + "_on.jpg", 64, 64, "icon")});
  for (std::size_t i = 0; i < icons.size(); ++i)
    for (std::size_t j = i + 1; j < icons.size(); ++j)
      EXPECT_GT(Difference(icons[i].second, icons[j].second), 2.0) << icons[i].first << " and " << icons[j].first;
}

class Manifest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("kv_art_test_" + name);
    std::ofstream(path) << text;
    written_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const auto& p : written_) std::filesystem::remove(p);
  }
  std::vector<std::filesystem::path> written_;
};

TEST_F(Manifest, ANameListedTwiceIsRejectedWithBothPlaces) {
  const auto a = Write("a.txt", "# comment\nShip.jpg 10 10 ship   # note\nOther.jpg 5 5 icon Caption words\n");
  const auto b = Write("b.txt", "SHIP.jpg 10 10 ship\n");
  std::vector<art::Entry> entries;
  std::map<std::string, std::size_t> seen;
  std::string errors;
  EXPECT_TRUE(art::ReadManifest(a.string(), entries, seen, &errors)) << errors;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].caption, "Caption words");
  EXPECT_FALSE(art::ReadManifest(b.string(), entries, seen, &errors));
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_NE(errors.find("listed twice"), std::string::npos) << errors;
  EXPECT_NE(errors.find(a.string() + ":2"), std::string::npos) << errors;
}

TEST_F(Manifest, BadLinesAreRejected) {
  for (const char* line : {"a.jpg 10\n", "a.jpg 0 10 icon\n", "../a.jpg 10 10 icon\n", "a.jpg 10 10 sprite\n",
                           "a.jpg 5000 10 icon\n"}) {
    std::vector<art::Entry> entries;
    std::map<std::string, std::size_t> seen;
    std::string errors;
    EXPECT_FALSE(art::ReadManifest(Write("bad.txt", line).string(), entries, seen, &errors)) << line;
    EXPECT_TRUE(entries.empty()) << line;
  }
}

TEST_F(Manifest, TheGameManifestsNameEveryPictureOnce) {
  std::vector<art::Entry> entries;
  std::map<std::string, std::size_t> seen;
  std::string errors;
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(KV_ART_MANIFEST_DIR))
    if (f.path().extension() == ".txt") files.push_back(f.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) EXPECT_TRUE(art::ReadManifest(f.string(), entries, seen, &errors)) << errors;
  for (const char* name : {"hero7_150y.jpg", "Skill_Fire_GunAdv_over.jpg", "CombatEventIcon_Traitor.jpg", "Shield_30.jpg",
                           "Uni-Ind-blank-com-fem-10.jpg", "GameSettingsON+_14.jpg", "Mission_FlagshipON.jpg",
                           "red_station_off.bmp", "crewcombat_blue_bridge_normal.jpg", "earth15r.jpg"})
    EXPECT_EQ(seen.count(art::Lower(name)), 1u) << name;
}

}  // namespace
