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
#include <tuple>

#include "state/ability_tables.h"
#include "state/ship_types.h"
#include "tests/art/art_fixture.h"
#include "tools/art/art.h"
#include "tools/art/art_scene_kit.h"

namespace {

using art_testing::Art;
using art_testing::Difference;
using art_testing::DrawNamed;

// The same over a part of both pictures.
double Difference(const QImage& a, const QImage& b, const QRect& part) {
  return Difference(a.copy(part), b.copy(part));
}

int Brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

// The share of a picture's pixels darker than deep space's brightest.
double DarkShare(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += Brightness(image.pixel(x, y)) < 60;
  return dark / double(image.width() * image.height());
}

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
  // The face: the stars behind a portrait change with its name, the face only
  // with the person and their age.
  const QRect face(183 / 2 - 36, 173 * 42 / 100 - 40, 72, 80);
  for (int hero = 1; hero <= 7; ++hero) {
    const std::string stem = "hero" + std::to_string(hero) + "_";
    young.push_back(DrawNamed(stem + "20y.jpg", 183, 173, "portrait"));
    const QImage grown = DrawNamed(stem + "35y.jpg", 183, 173, "portrait");
    EXPECT_GT(Difference(young.back(), grown, face), 3.0) << stem << " looks the same at 20 and 35";
    EXPECT_GT(Difference(grown, DrawNamed(stem + "50y.jpg", 183, 173, "portrait"), face), 1.0) << stem;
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
  const QImage pictures[] = {DrawNamed("lifepod.jpg", 33, 33, "cutout"),
                             DrawNamed("treasure.jpg", 33, 33, "cutout"),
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
    EXPECT_LT(off * 10, 2 * (w + h)) << off << " of the edge's pixels are not the key in picture "
                                     << &picture - pictures;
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
  const char* items[] = {"Equipment_Laser",    "Equipment_TurboLaser", "Equipment_Fusion",
                         "Equipment_Zeus",     "Equipment_Mine",       "Equipment_Mine2",
                         "Equipment_Cloaking", "Skill_AECMmissiles",   "Skill_FastECM"};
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
  icons.reserve(stems.size());
  for (const std::string& stem : stems) icons.push_back({stem, DrawNamed(stem + "_on.jpg", 64, 64, "icon")});
  for (std::size_t i = 0; i < icons.size(); ++i)
    for (std::size_t j = i + 1; j < icons.size(); ++j)
      EXPECT_GT(Difference(icons[i].second, icons[j].second), 2.0) << icons[i].first << " and " << icons[j].first;
}

TEST_F(Art, ShipsLaidIntoAScenesBringNothingOfTheirPictureWithThem) {
  // A ship laid askew onto black: everything away from the hull stays black,
  // so no square of the ship's own picture (its space, its planet) shows.
  for (const char* suffix : {"_scene.jpg", "_l_n.jpg", "_adrift_damaged.jpg"}) {
    QImage canvas(240, 160, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QRectF box(30, 30, 180, 100);
    {
      QPainter p(&canvas);
      art::kit::LayShip(p, 6, "federation", suffix, box, -8);
    }
    QTransform turn;
    turn.translate(box.center().x(), box.center().y());
    turn.rotate(-8);
    turn.translate(-box.center().x(), -box.center().y());
    for (const QPointF& corner : {box.topLeft() + QPointF(6, 6), box.topRight() + QPointF(-6, 6),
                                  box.bottomLeft() + QPointF(6, -6), box.bottomRight() + QPointF(-6, -6)}) {
      const QPoint at = turn.map(corner).toPoint();
      EXPECT_EQ(canvas.pixel(at) & 0xFFFFFF, 0u) << suffix << " at " << at.x() << "," << at.y();
    }
    EXPECT_LT(1 - DarkShare(canvas), 0.3) << suffix;
    EXPECT_GT(1 - DarkShare(canvas), 0.03) << suffix << ": no ship";
  }
}

TEST_F(Art, ScenesShowSubjectsOfTheirOwn) {
  // Each story, company, wedding, news, bar and event picture shows its own
  // subject: it is neither plain space nor another picture of the list.
  struct Case {
    const char* file;
    int w, h;
  } cases[] = {{"victory.jpg", 248, 206},
               {"GeneralMissionPic.jpg", 290, 180},
               {"news.jpg", 248, 206},
               {"Gameris.jpg", 210, 198},
               {"Battlefleet.jpg", 210, 198},
               {"explosion.jpg", 210, 198},
               {"Barr.jpg", 210, 198},
               {"story_cards.jpg", 210, 198},
               {"agedrug.jpg", 210, 198},
               {"story_courier.jpg", 210, 198},
               {"story_dockyard.jpg", 210, 198},
               {"alienartifactr.jpg", 290, 180},
               {"lifepodr.jpg", 290, 180},
               {"ghostshipr.jpg", 290, 180},
               {"company_agriculture.jpg", 210, 198},
               {"company_mining.jpg", 210, 198},
               {"company_industrial.jpg", 210, 198},
               {"Federation_Wedding.jpg", 210, 198},
               {"Outerrim_Wedding.jpg", 210, 198},
               {"Coalition_Wedding.jpg", 210, 198},
               {"Syndicate_Wedding.jpg", 210, 198}};
  std::vector<QImage> pictures;
  for (const Case& c : cases) {
    pictures.push_back(DrawNamed(c.file, c.w, c.h, "picture"));
    EXPECT_GT(Difference(pictures.back(), DrawNamed(c.file, c.w, c.h, "backdrop")), 6.0) << c.file << " is plain space";
  }
  for (std::size_t i = 0; i < std::size(cases); ++i)
    for (std::size_t j = i + 1; j < std::size(cases); ++j)
      if (cases[i].w == cases[j].w && cases[i].h == cases[j].h) {
        EXPECT_GT(Difference(pictures[i], pictures[j]), 6.0)
            << cases[i].file << " and " << cases[j].file << " look alike";
      }
}

TEST_F(Art, BoardingRoomsAreRoomsOfTheirOwn) {
  const char* rooms[] = {"airlock", "corridor", "cargo", "bridge"};
  QImage byColour[3][4];
  const char* colours[] = {"red", "grey", "blue"};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) {
      const std::string file = std::string("crewcombat_") + colours[c] + "_" + rooms[r] + "_normal.jpg";
      byColour[c][r] = DrawNamed(file, 120, 90, "picture");
      // A lit interior, not the dark of space.
      EXPECT_LT(DarkShare(byColour[c][r]), 0.6) << file;
    }
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) {
      for (int q = r + 1; q < 4; ++q)
        EXPECT_GT(Difference(byColour[c][r], byColour[c][q]), 8.0)
            << colours[c] << " " << rooms[r] << " and " << rooms[q];
      for (int d = c + 1; d < 3; ++d)
        EXPECT_GT(Difference(byColour[c][r], byColour[d][r]), 3.0)
            << rooms[r] << " in " << colours[c] << " and " << colours[d];
    }
}

TEST_F(Art, SimulatorMissilesAndGunFireShowWhatTheyName) {
  for (const char* side : {"Federation", "Viraviv"}) {
    const std::string stem = side;
    // Gun fire: the muzzle flash at the gun, the shots flying off, on black.
    for (const auto& [suffix, w, flashLeft] :
         {std::tuple{"_Firing_R.jpg", 66, true}, std::tuple{"_Firing_L.jpg", 63, false}}) {
      const QImage fire = DrawNamed(stem + suffix, w, 30, "picture");
      int brightest = 0, at = 0;
      for (int x = 0; x < w; ++x)
        if (const int b = Brightness(fire.pixel(x, 15)); b > brightest) brightest = b, at = x;
      EXPECT_GT(brightest, 600) << stem << suffix;
      EXPECT_TRUE(flashLeft ? at < w / 4 : at > w * 3 / 4) << stem << suffix << ": flash at " << at;
      int far = 0;  // the shots in the far half
      for (int y = 0; y < 30; ++y)
        for (int x = flashLeft ? w / 2 : 0; x < (flashLeft ? w : w / 2); ++x)
          far = std::max(far, Brightness(fire.pixel(x, y)));
      EXPECT_GT(far, 300) << stem << suffix << ": no shots";
      for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, 29), QPoint(w - 1, 29)})
        EXPECT_EQ(fire.pixel(corner), QColor(2, 3, 8).rgb()) << stem << suffix;
    }
    // The missile: a body across the middle, nose towards the enemy.
    const QImage right = DrawNamed(stem + "_Missile_R.jpg", 120, 60, "picture");
    const QImage left = DrawNamed(stem + "_Missile_L.jpg", 120, 60, "picture");
    int lit = 0;
    for (int x = 0; x < 120; ++x) lit += Brightness(right.pixel(x, 30)) > 150;
    EXPECT_GT(lit, 60) << stem << ": no missile";
    EXPECT_LT(Difference(right, left.mirrored(true, false)), 3.0) << stem << ": the two sides' missiles differ";
    EXPECT_GT(Difference(right, left), 6.0) << stem << ": both face one way";
  }
}

class Manifest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / ("kv_art_test_" + name);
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
  for (const char* line :
       {"a.jpg 10\n", "a.jpg 0 10 icon\n", "../a.jpg 10 10 icon\n", "a.jpg 10 10 sprite\n", "a.jpg 5000 10 icon\n"}) {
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
  for (const char* name :
       {"hero7_150y.jpg", "Skill_Fire_GunAdv_over.jpg", "CombatEventIcon_Traitor.jpg", "Shield_30.jpg",
        "Uni-Ind-blank-com-fem-10.jpg", "GameSettingsON+_14.jpg", "Mission_FlagshipON.jpg", "red_station_off.bmp",
        "crewcombat_blue_bridge_normal.jpg", "earth15r.jpg"})
    EXPECT_EQ(seen.count(art::Lower(name)), 1u) << name;
}

}  // namespace

namespace {

// The medal place of the two highest ranks is a piece of the commander's
// jacket: with no medal pinned on it the uniform shows through unbroken, with
// no dark plate on the shoulder.
TEST_F(Art, TheMedalPlaceIsThePieceOfJacketItCovers) {
  for (const std::string word : {"Fed", "Outerrim", "Coal", "Synd"}) {
    const QImage jacket = DrawNamed("Uni-" + word + "-blank-com.jpg", 300, 300, "portrait");
    const QImage place = DrawNamed("Uni-" + word + "-awardplace.jpg", 116, 49, "portrait");
    EXPECT_LT(Difference(place, jacket.copy(176, 8, 116, 49)), 1.0) << word;
  }
}

}  // namespace
