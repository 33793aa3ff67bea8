// The art's symbols: every icon, logo and hot spot of the manifests shows a
// symbol chosen for what it names; a logo keeps its symbol and colour through
// its states; markers show size, kind and side; insignia stay inside their
// tiles; the system map's small objects fill their tile.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <QColor>

#include "tests/art/art_fixture.h"
#include "tools/art/art.h"

namespace {

using art_testing::Art;
using art_testing::Difference;
using art_testing::DrawNamed;

art::Entry Named(const std::string& file, const std::string& kind, int w = 64, int h = 64) {
  art::Entry e;
  e.file = file;
  e.kind = kind;
  e.width = w;
  e.height = h;
  return e;
}

art::SymbolChoice SymbolOf(const std::string& file, const std::string& kind = "icon") {
  return art::ChosenSymbol(Named(file, kind));
}

int Brightness(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}); }

// The middle of a logo, where its symbol lies (inside the ring).
QImage Centre(const QImage& image) {
  const int side = std::min(image.width(), image.height()) / 2;
  return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

// The hue (0..359) of the lit pixels of a picture.
int LitHue(const QImage& image) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QRgb p = image.pixel(x, y); Brightness(p) > 80) r += qRed(p), g += qGreen(p), b += qBlue(p);
  const double most = std::max({r, g, b, 1.0});
  return QColor(static_cast<int>(255 * r / most), static_cast<int>(255 * g / most), static_cast<int>(255 * b / most))
      .hue();
}

int HueDistance(int a, int b) {
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

int LitPixels(const QImage& image) {
  int lit = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) lit += Brightness(image.pixel(x, y)) > 60;
  return lit;
}

TEST_F(Art, EveryIconLogoAndHotSpotOfTheManifestsHasASymbolOfItsOwn) {
  int pictures = 0;
  for (const art::Entry& e : art_testing::GameManifestEntries()) {
    const bool hotSpot = e.file.rfind("equipment_", 0) == 0 && e.kind.rfind("button", 0) == 0;
    if (e.kind != "icon" && e.kind != "logo" && !hotSpot) continue;
    ++pictures;
    const art::SymbolChoice c = art::ChosenSymbol(e);
    EXPECT_FALSE(c.symbol.empty()) << e.file << " (" << e.source << ") has no symbol";
    EXPECT_TRUE(c.own) << e.file << " (" << e.source << ") falls back to " << c.symbol;
  }
  EXPECT_GT(pictures, 850);
  // A name no word speaks for is reported, so the check above can fail.
  EXPECT_FALSE(SymbolOf("Skill_Frobnicate_on.jpg").own);
  EXPECT_FALSE(SymbolOf("UnknownLogo.jpg", "logo").own);
}

TEST_F(Art, NamesChooseTheSymbolOfWhatTheyName) {
  struct Case {
    const char* file;
    const char* kind;
    const char* symbol;
  } cases[] = {
      // Words that hold other words: the tutorial's arrow is no missile, an
      // empty slot no EMP, a mining company no mine, a target-lock computer
      // no target-lock ability.
      {"Tutorial_Arrow.jpg", "icon", "arrow"},
      {"Equipment_ArrowMissile.jpg", "icon", "missile"},
      {"equipment_empty_slot.jpg", "icon", "empty slot"},
      {"Skill_EMP_on.jpg", "icon", "lightning"},
      {"Company_Mining_Level3.jpg", "icon", "pickaxe"},
      {"Equipment_Mine2.jpg", "icon", "mine"},
      {"Company_Agriculture_Level2g.jpg", "icon", "wheat"},
      {"Company_Industry_Level5.jpg", "icon", "factory"},
      {"Equipment_Quicklock.jpg", "icon", "reticle"},
      {"Equipment_Supersafe.jpg", "icon", "jammer"},
      {"Skill_Lock_on.jpg", "icon", "glyph ⚙"},
      // The hideout's four actions: piracy, blackmail, smuggling, suppressing.
      {"PirateHideout_Action1.jpg", "icon", "skull"},
      {"PirateHideout_Action2g.jpg", "icon", "envelope"},
      {"PirateHideout_Action3.jpg", "icon", "crates"},
      {"PirateHideout_Action4.jpg", "icon", "sabres"},
      {"GalaxyMapBlip_OuterR.jpg", "icon", "blip"},
      {"Battleicon.jpg", "icon", "burst"},
      {"Message_SampleReward.jpg", "icon", "coin"},
      {"left_reinforcements_2.jpg", "icon", "reinforcement radar"},
      {"Skill_Reinforcements_on.jpg", "icon", "glyph ⚑"},
      {"CombatEventIcon_Closequarters.jpg", "icon", "sabres"},
      // Markers, insignia, hot spots and logos.
      {"ship_red_small_right_on.bmp", "icon", "ship marker small"},
      {"ship_blue_med_left_off.bmp", "icon", "ship marker medium"},
      {"blue_ship_big_left.bmp", "icon", "ship marker large"},
      {"station_blue_off.bmp", "icon", "station marker"},
      {"red_station_off.bmp", "icon", "station marker"},
      {"starsystem_red.bmp", "icon", "star system marker"},
      {"Fed_Rank7.jpg", "icon", "rank insignia 7"},
      {"Uni-Fed-Adm-collar.jpg", "icon", "rank insignia 7"},
      {"uni-fed-2ndLt-shoulder.jpg", "icon", "rank insignia 1"},
      {"Uni-Synd-Lt-collar.jpg", "icon", "rank insignia 3"},
      {"equipment_gun_mouseover.jpg", "button_highlighted", "barrels"},
      {"equipment_cargo_normal.jpg", "button", "crates"},
      {"equipment_ECM_selected.jpg", "button_highlighted", "jammer"},
      {"TraderLogoON.jpg", "logo", "crates"},
      {"MercenaryLogoMouseOver.jpg", "logo", "chevrons"},
      {"OuterRimLogo.jpg", "logo", "ringed planet"},
      {"SyndicateLogo.jpg", "logo", "diamond"},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolOf(c.file, c.kind).symbol, c.symbol) << c.file;
  // A plain button keeps its plate.
  EXPECT_EQ(SymbolOf("EquipmentScreen_09.jpg", "button").symbol, "");
}

TEST_F(Art, ALogosStatesKeepItsSymbolAndColour) {
  // Every logo with a hovered picture: the profession logos and the
  // missions' logos.
  std::vector<std::pair<std::string, std::string>> bases;  // stem, kind
  for (const art::Entry& e : art_testing::GameManifestEntries()) {
    const std::string tail = "MouseOver.jpg";
    if (e.file.size() > tail.size() && e.file.compare(e.file.size() - tail.size(), tail.size(), tail) == 0)
      bases.push_back({e.file.substr(0, e.file.size() - tail.size()), e.kind});
  }
  ASSERT_GE(bases.size(), 6u + 22u);
  std::vector<QImage> normals;
  for (const auto& [stem, kind] : bases) {
    const art::SymbolChoice normal = SymbolOf(stem + ".jpg", kind);
    EXPECT_TRUE(normal.own) << stem;
    QImage pictures[3];
    const char* states[] = {".jpg", "MouseOver.jpg", "ON.jpg"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(SymbolOf(stem + states[i], kind).symbol, normal.symbol) << stem << states[i];
      pictures[i] = Centre(DrawNamed(stem + states[i], 104, 104, kind));
    }
    for (int i = 1; i < 3; ++i)
      EXPECT_LE(HueDistance(LitHue(pictures[0]), LitHue(pictures[i])), 20) << stem << states[i] << " changes colour";
    if (kind == "logo") normals.push_back(pictures[0]);
  }
  // The six professions' logos tell each other apart.
  ASSERT_EQ(normals.size(), 6u);
  for (std::size_t i = 0; i < normals.size(); ++i)
    for (std::size_t j = i + 1; j < normals.size(); ++j)
      EXPECT_GT(Difference(normals[i], normals[j]), 4.0) << i << " " << j;
  // The hovered and the selected Trader logo are the Trader's star, not
  // another logo's symbol: closer to the Trader's resting logo than to any
  // other profession's.
  const QImage trader = Centre(DrawNamed("TraderLogo.jpg", 104, 104, "logo"));
  for (const char* state : {"TraderLogoMouseOver.jpg", "TraderLogoON.jpg"}) {
    const double own = Difference(trader, Centre(DrawNamed(state, 104, 104, "logo")));
    for (const char* other : {"CombatTraderLogo.jpg", "MercenaryLogo.jpg", "SmugglerLogo.jpg", "PirateLogo.jpg"})
      EXPECT_LT(own, Difference(Centre(DrawNamed(other, 104, 104, "logo")), trader))
          << state << " looks like " << other;
  }
}

TEST_F(Art, FactionLogosDifferFromEachOther) {
  const char* logos[] = {"CivilianLogo.jpg",  "FederationLogo.jpg", "OuterRimLogo.jpg",
                         "CoalitionLogo.jpg", "SyndicateLogo.jpg",  "PirateEmpireLogo.jpg"};
  std::set<std::string> symbols;
  std::vector<QImage> pictures;
  for (const char* logo : logos) {
    symbols.insert(SymbolOf(logo, "logo").symbol);
    pictures.push_back(DrawNamed(logo, 65, 59, "logo"));
  }
  EXPECT_EQ(symbols.size(), std::size(logos));
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(Difference(pictures[i], pictures[j]), 3.0) << logos[i] << " and " << logos[j];
}

TEST_F(Art, HotSpotsShowTheirClassInEveryState) {
  const char* classes[] = {"gun", "missile", "engine", "cargo", "targeting", "ECM"};
  const char* states[] = {"normal", "mouseover", "selected"};
  const QImage plate = DrawNamed("EquipmentScreen_09.jpg", 80, 62, "button");
  std::set<std::string> symbols;
  for (const char* c : classes) {
    const std::string stem = std::string("equipment_") + c + "_";
    QImage pictures[3];
    for (int i = 0; i < 3; ++i) {
      const std::string kind = i == 0 ? "button" : "button_highlighted";
      EXPECT_EQ(SymbolOf(stem + states[i] + ".jpg", kind).symbol, SymbolOf(stem + "normal.jpg", "button").symbol)
          << stem << states[i];
      pictures[i] = DrawNamed(stem + states[i] + ".jpg", 80, 62, kind);
      EXPECT_GT(Difference(pictures[i], plate), 3.0) << stem << states[i] << " is a plain plate";
    }
    // The pointer over a spot and the selected spot look different.
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        EXPECT_GT(Difference(pictures[i], pictures[j]), 3.0) << stem << states[i] << states[j];
    symbols.insert(SymbolOf(stem + "normal.jpg", "button").symbol);
  }
  EXPECT_EQ(symbols.size(), std::size(classes));
}

TEST_F(Art, MarkersShowSizeKindAndSideInTheSidesColours) {
  // The side: blue pixels outnumber red ones on a blue marker and the
  // other way round; the corners are the flat background the screens make
  // see-through.
  for (const art::Entry& e : art_testing::GameManifestEntries()) {
    if (e.file.size() < 4 || e.file.compare(e.file.size() - 4, 4, ".bmp") != 0) continue;
    EXPECT_FALSE(art::ChosenSymbol(e).symbol.empty()) << e.file;
    const QImage image = art::Draw(e);
    int blue = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        blue += qBlue(p) > qRed(p) + 60;
        red += qRed(p) > qBlue(p) + 60;
      }
    const bool isBlue = e.file.find("blue") != std::string::npos;
    EXPECT_GT(isBlue ? blue : red, 4 * (isBlue ? red : blue) + 20) << e.file;
    const QRgb corner = image.pixel(0, image.height() - 1);
    for (const QPoint at : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(image.width() - 1, image.height() - 1)})
      EXPECT_EQ(image.pixel(at), corner) << e.file;
  }
  // The size: a larger class covers more of the tile.
  auto lit = [](const char* file, int size) { return LitPixels(DrawNamed(file, size, size, "icon")); };
  EXPECT_LT(lit("ship_blue_small_left_off.bmp", 40), lit("ship_blue_med_left_off.bmp", 40));
  EXPECT_LT(lit("ship_blue_med_left_off.bmp", 40), lit("ship_blue_large_left_off.bmp", 40));
  EXPECT_LT(lit("ship_red_small_right_off.bmp", 40), lit("ship_red_med_right_off.bmp", 40));
  EXPECT_LT(lit("red_ship_small_left.bmp", 32), lit("red_ship_big_left.bmp", 32));
  // The facing: a ship facing left is the mirror image of one facing right.
  const QImage left = DrawNamed("blue_ship_big_left.bmp", 32, 32, "icon");
  const QImage right = DrawNamed("blue_ship_big_right.bmp", 32, 32, "icon");
  EXPECT_GT(Difference(left, right), 3.0);
  EXPECT_LT(Difference(left.mirrored(true, false), right), 0.5);
  // A station, a star system and a ship are different things; the selected
  // marker stands out.
  EXPECT_GT(Difference(DrawNamed("station_red_off.bmp", 40, 40, "icon"),
                       DrawNamed("ship_red_med_right_off.bmp", 40, 40, "icon")),
            3.0);
  EXPECT_GT(
      Difference(DrawNamed("starsystem_red.bmp", 32, 32, "icon"), DrawNamed("red_station_off.bmp", 32, 32, "icon")),
      3.0);
  EXPECT_GT(
      Difference(DrawNamed("station_blue_on.bmp", 40, 40, "icon"), DrawNamed("station_blue_off.bmp", 40, 40, "icon")),
      3.0);
}

TEST_F(Art, RankInsigniaStayInsideTheirTiles) {
  // No silver or gold on the outermost pixels of any insignia's tile.
  auto metal = [](QRgb p) {
    return (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) || (qRed(p) > 225 && qGreen(p) > 180 && qBlue(p) < 150);
  };
  int insignia = 0;
  for (const art::Entry& e : art_testing::GameManifestEntries()) {
    if (e.kind != "icon" || art::ChosenSymbol(e).symbol.rfind("rank insignia", 0) != 0) continue;
    ++insignia;
    const QImage image = art::Draw(e);
    const int w = image.width(), h = image.height();
    for (int x = 0; x < w; ++x)
      for (int y : {0, h - 1}) EXPECT_FALSE(metal(image.pixel(x, y))) << e.file << " at " << x << "," << y;
    for (int y = 0; y < h; ++y)
      for (int x : {0, w - 1}) EXPECT_FALSE(metal(image.pixel(x, y))) << e.file << " at " << x << "," << y;
  }
  EXPECT_GT(insignia, 100);
  // Every step of the ladder looks different, on the high-score tile and on
  // the small collar.
  std::vector<QImage> places, collars;
  for (int rank = 0; rank <= 8; ++rank)
    places.push_back(DrawNamed("OR_Rank" + std::to_string(rank) + ".jpg", 65, 59, "icon"));
  for (const char* rank : {"ensign", "2ndLt", "1stLt", "Lt", "Comm", "Capt", "Adm"})
    collars.push_back(DrawNamed(std::string("Uni-Coal-") + rank + "-collar.jpg", 20, 20, "icon"));
  for (const auto* set : {&places, &collars})
    for (std::size_t i = 0; i < set->size(); ++i)
      for (std::size_t j = i + 1; j < set->size(); ++j)
        EXPECT_GT(Difference((*set)[i], (*set)[j]), 1.0) << i << " " << j;
}

TEST_F(Art, SystemMapObjectsFillTheirTileWithoutAFrame) {
  const char* objects[] = {"Sun.jpg",      "asteroids.jpg", "PirateBase.jpg",    "lifepod.jpg",
                           "treasure.jpg", "ghostship.jpg", "alienartifact.jpg", "secretdata.jpg"};
  std::vector<QImage> pictures;
  for (const char* file : objects) {
    const QImage image = DrawNamed(file, 33, 33, "picture");
    EXPECT_GT(LitPixels(image), 33 * 33 / 8) << file << " is too small to read on the map";
    int edge = 0;
    for (int i = 0; i < 33; ++i)
      edge = std::max({edge, Brightness(image.pixel(i, 0)), Brightness(image.pixel(i, 32)),
                       Brightness(image.pixel(0, i)), Brightness(image.pixel(32, i))});
    EXPECT_LT(edge, 60) << file << " is framed";
    pictures.push_back(image);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(Difference(pictures[i], pictures[j]), 4.0) << objects[i] << " and " << objects[j];
}

}  // namespace
