/*
 * Checks the choices made when a character is created: starting ship, faction, ability labels,
 * name and portrait. The lookups get everything they need as arguments, so no fixture or order of
 * calls is involved. Out-of-range input is answered with an empty text, a zero or an empty result,
 * depending on the lookup. The name tests follow typed text through the filter that limits it and
 * the step that replaces an untouched box.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/ability_tables.h"
#include "state/character_creation.h"
#include "state/text_codec.h"

namespace {

// An expected type of 0 with an empty text stands for a faction outside 1 to 4.
struct ShipCase {
  int profession, faction;
  const char* text;
  int shipType;
};

class StartingShipTest : public ::testing::TestWithParam<ShipCase> {};

TEST_P(StartingShipTest, DependsOnTheProfessionAndTheFaction) {
  const ShipCase& c = GetParam();
  const auto info = GetProfessionInfo(c.profession, c.faction);
  // Holds for factions 0 and 5 as well: an unknown faction leaves the ship blank but still yields
  // the profession's other data. An unknown profession yields nothing.
  ASSERT_TRUE(info);
  EXPECT_EQ(info->shipText, c.text);
  EXPECT_EQ(info->shipType, c.shipType);
}

// Every profession's ship in each of the four factions.
INSTANTIATE_TEST_SUITE_P(Table, StartingShipTest,
                         ::testing::Values(ShipCase{1, 1, "Shadowcat", 6}, ShipCase{1, 2, "Shadowcat", 6},
                                           ShipCase{1, 3, "Merchantman", 25}, ShipCase{1, 4, "Shadowcat", 6},
                                           ShipCase{2, 1, "Orion II shuttle", 5}, ShipCase{2, 2, "Starwolf fighter", 1},
                                           ShipCase{2, 3, "Orion II shuttle", 5}, ShipCase{2, 4, "Starwolf fighter", 1},
                                           ShipCase{3, 1, "Paladin", 7}, ShipCase{3, 2, "Thug", 20},
                                           ShipCase{3, 3, "Shadowcat", 6}, ShipCase{3, 4, "Ikazuchi", 22},
                                           ShipCase{4, 1, "Dart fighter", 21}, ShipCase{4, 2, "Stargun fighter", 2},
                                           ShipCase{4, 3, "Stargun fighter", 2}, ShipCase{4, 4, "Sabre fighter", 4},
                                           ShipCase{5, 1, "Starwolf fighter", 1}, ShipCase{5, 2, "Starwolf fighter", 1},
                                           ShipCase{5, 3, "Starwolf fighter", 1}, ShipCase{5, 4, "Starwolf fighter", 1},
                                           ShipCase{6, 1, "Black widow fighter", 24},
                                           ShipCase{6, 2, "Black widow fighter", 24},
                                           ShipCase{6, 3, "Black widow fighter", 24}, ShipCase{6, 4, "Orca", 26},
                                           // A faction outside 1..4 leaves the ship label as it was.
                                           ShipCase{3, 0, "", 0}, ShipCase{3, 5, "", 0}));

// Each of the four powers' buttons asks for that power; there is no other.
TEST(FactionChoice, EachPowersSelectTextNamesIt) {
  // Factions count from 1 and the array from 0, hence the index faction - 1.
  const char* const names[] = {"Federation", "Outer Rim", "Trading Coalition", "Syndicate"};
  for (int faction = 1; faction <= 4; ++faction)
    EXPECT_NE(FactionSelectText(faction).find(names[faction - 1]), std::string::npos) << faction;
  EXPECT_EQ(FactionSelectText(0), "");
  EXPECT_EQ(FactionSelectText(5), "");
}

// The sign of a label's number tells which table it refers to: positive for an ability, negative
// for a perk. Code that looks up a non-combat label has to negate the number first.
TEST(ProfessionInfo, LabelsCarryTheAbilityOrTheNegatedPassiveSkill) {
  const auto trader = GetProfessionInfo(2, 1);
  ASSERT_TRUE(trader);
  EXPECT_EQ(trader->combat[0].text, "Flee,");
  EXPECT_EQ(trader->combat[0].number, abFlee);
  EXPECT_EQ(trader->combat[0].left, 153);
  EXPECT_EQ(trader->nonCombat[1].text, "Criminalistics");
  EXPECT_EQ(trader->nonCombat[1].number, -pkCriminalistics);
  // Unused label slots stay in the array with an empty text, so a reader must test the text and
  // not count on all slots being filled.
  EXPECT_EQ(trader->nonCombat[2].text, "");
  const auto smuggler = GetProfessionInfo(5, 1);
  EXPECT_EQ(smuggler->combat[3].text, "");  // three combat abilities only
  EXPECT_EQ(smuggler->combat[3].number, 0);
  EXPECT_EQ(smuggler->nonCombat[2].number, -pkStreetRules);
  EXPECT_FALSE(GetProfessionInfo(0, 1));
  EXPECT_FALSE(GetProfessionInfo(7, 1));
}

// Faction 0 gives the picture without livery. Types 24 and 26 return that same picture for a real
// faction, while type 6 shows that other ships do change.
TEST(StartingShipScene, TheBlackWidowAndTheOrcaWearNoLivery) {
  EXPECT_EQ(StartingShipScenePicture(24, 3), StartingShipScenePicture(24, 0));
  EXPECT_EQ(StartingShipScenePicture(26, 4), StartingShipScenePicture(26, 0));
  EXPECT_NE(StartingShipScenePicture(6, 2), StartingShipScenePicture(6, 0));
}

// The limit counts code-page characters, not UTF-8 bytes: 254 letters plus one "é" are 255
// characters but 256 bytes, and are kept. In the dropped-character case the literal is split
// before "B", since B is a hex digit and would be read as part of the escape.
TEST(NameBox, KeepsAtMost255CharactersWindows1252CanHold) {
  struct Case {
    std::string typed, kept;
  };
  const Case cases[] = {
      {std::string(300, 'a'), std::string(255, 'a')},
      {"Zo\u00eb \u20ac", "Zo\u00eb \u20ac"},  // both in the code page
      {"A\u4e2d\xF0\x9F\x9A\x80"
       "B",
       "AB"},        // not in it: dropped
      {"\xC3", ""},  // a cut sequence
      {std::string(254, 'a') + "\u00e9\u00e9", std::string(254, 'a') + "\u00e9"},
  };
  for (const Case& c : cases) {
    const std::string kept = LimitNameText(c.typed);
    EXPECT_EQ(kept, c.kept);
    EXPECT_LE(Cp1252Length(kept), kNameMaxLength);
  }
  // The box's untouched design text becomes "Incognito". An emptied box stays empty, and the last
  // text, which ends in a space, is kept as something the player typed.
  EXPECT_EQ(NameFromNameBox(kNameDesignText), "Incognito");
  EXPECT_EQ(NameFromNameBox(""), "");
  EXPECT_EQ(NameFromNameBox("(Please enter your name here) "), "(Please enter your name here) ");
}

// Slots run from 0 to 6 while picture names count from 1, so slot 6 is "hero7". Stepping past
// either end wraps around, but asking for the picture of slot 7 gives an empty name instead of
// wrapping.
TEST(Portraits, WrapAndFemaleSlotsAreOneFourAndSix) {
  EXPECT_EQ(StepPortrait(0, -1), 6);
  EXPECT_EQ(StepPortrait(6, +1), 0);
  EXPECT_EQ(PortraitSlotPicture(6), "hero7_20y.jpg");
  EXPECT_EQ(PortraitSlotPicture(7), "");
  for (int slot = 0; slot <= 6; ++slot) EXPECT_EQ(PortraitGender(slot), slot == 1 || slot == 4 || slot == 6 ? 2 : 1);
}

}  // namespace
