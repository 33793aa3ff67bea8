/*
 * Checks which global tables a reset of the game state empties and which it leaves alone. The
 * first test fills the tables with junk, calls ClearGameState and reads them back, so a zero found
 * there is the work of the clear and not of program start. The second does the reverse for values
 * that outlive a game, such as scores and settings. The others count the screen callbacks made by
 * the clear and check lookups from equipment, crew and day. The tables are shared by the tests, so
 * the first one also wipes the junk the clear does not reach.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/screen_calls.h"

namespace {

// Fills every table with junk so the clear has something to undo.
void FillEverything() {
  for (auto& system : Locations)
    for (auto& row : system) row.fill(7);
  for (auto& row : StarSystems) row.fill(7);
  for (auto& system : SpaceObjects)
    for (auto& row : system) row.fill(7);
  for (auto* table : {&GoodStock, &GoodPrices, &LocationPriceDrift})
    for (auto& system : *table)
      for (auto& row : system) row.fill(7);
  CargoHold.fill(7);
  // One junk row stands for the whole table here; it must lie inside the range that AllZero walks
  // later, or the check would prove nothing.
  SystemGoodPrices[3].fill(7);
  SystemPriceDrift[24].fill(7);
  GoodBasePrices.fill(7);
  NewsItems[20].fill(7);
  NewsHeadlines[20] = "Headline";
  RadarContacts[10].fill(7);
  Player.fill(7);
  PlayerName = "Ada";
  OwnedAbilities.fill(1);
  Perks.fill(1);
  AbilityBar.fill(7);
  AbilityCooldowns.fill(7);
  EnemyAbilityList.fill(7);
  EnemyAbilityCooldowns.fill(7);
  PlayerMissileVolley.fill(7);
  EnemyMissileVolley.fill(7);
  for (auto& row : PlayerEffects) row.fill(7);
  for (auto& row : EnemyEffects) row.fill(7);
  PlayerShip.fill(7);
  EnemyShip.fill(7);
  for (auto& row : FactionRelations) row.fill(7);
  FactionTexts[5][5] = "PirateEmpireLogo";
  CurrentMission.fill(7);
  MissionOffers[24][6].fill(7);
  StoryNumbers[24][10][10][11].fill(7);
  StoryTexts.SetText(24, 10, 10, 11, 10, "The end");
  StoryState[0][0].fill(7);
  LocationTexts[24][10][4] = "Spice";
  LocationTexts[0][0][10] = "The last text a game stores";
  SystemTexts[1][2] = "A system.";
  GoodNames[18] = "*Stolen data";
  // Each value differs from what the clear must leave (day 1, zeros and false), so an untouched
  // variable would show.
  GameDay = 999;
  ViewedSystem = 4;
  SelectedLocation = -2;
  SelectedGood = 3;
  TradeQuantityStep = 25;
  GameEnded = true;
}

// Tells whether rows 0 to last are zero in fields 0 to kLastStoredField, both ends included.
// Passing a count therefore covers row 0 as well as rows 1 to count.
template <class Rows>
bool AllZero(const Rows& rows, int last) {
  for (int i = 0; i <= last; ++i)
    for (int f = 0; f <= kLastStoredField; ++f)
      if (rows[i][f] != 0) return false;
  return true;
}

TEST(ClearGameState, EmptiesEveryStoredRangeAndStartsAtDayOne) {
  FillEverything();
  ClearGameState();

  for (int s = 0; s <= kSystemCount; ++s) {
    EXPECT_TRUE(AllZero(Locations[s], kSlotCount)) << s;
    EXPECT_TRUE(AllZero(GoodStock[s], kSlotCount)) << s;
    EXPECT_TRUE(AllZero(GoodPrices[s], kSlotCount)) << s;
    EXPECT_TRUE(AllZero(LocationPriceDrift[s], kSlotCount)) << s;
    EXPECT_TRUE(AllZero(SpaceObjects[s], kSpaceObjectCount)) << s;
    EXPECT_TRUE(AllZero(MissionOffers[s], kOfferCount)) << s;
    EXPECT_TRUE(AllZero(StoryState[s], kSlotCount)) << s;
  }
  EXPECT_TRUE(AllZero(StarSystems, kSystemCount));
  EXPECT_TRUE(AllZero(SystemGoodPrices, kSystemCount));
  EXPECT_TRUE(AllZero(SystemPriceDrift, kSystemCount));
  EXPECT_TRUE(AllZero(NewsItems, kNewsCount));
  EXPECT_TRUE(AllZero(RadarContacts, kRadarContactCount));
  // Faction rows count from 0, so the last is kFactionCount - 1; in the tables above the count is
  // itself a row to check.
  EXPECT_TRUE(AllZero(FactionRelations, kFactionCount - 1));
  EXPECT_TRUE(AllZero(PlayerEffects, 8));
  EXPECT_TRUE(AllZero(EnemyEffects, 8));
  for (const TDataRow* row : {&CargoHold, &GoodBasePrices, &Player, &OwnedAbilities, &Perks, &PlayerShip, &EnemyShip,
                              &PlayerMissileVolley, &EnemyMissileVolley, &CurrentMission})
    for (int f = 0; f <= kLastStoredField; ++f) EXPECT_EQ((*row)[f], 0);
  // The ability rows are checked only up to the bar's last slot, not to kLastStoredField like the
  // rows above.
  for (int slot = 0; slot <= kBarSlotCount; ++slot) {
    EXPECT_EQ(AbilityBar[slot], 0);
    EXPECT_EQ(AbilityCooldowns[slot], 0);
    EXPECT_EQ(EnemyAbilityList[slot], 0);
    EXPECT_EQ(EnemyAbilityCooldowns[slot], 0);
  }
  EXPECT_EQ(StoryNumbers[24][10][10][11][5], 0);
  EXPECT_EQ(StoryTexts.Text(24, 10, 10, 11, 10), "");
  EXPECT_EQ(NewsHeadlines[20], "");
  EXPECT_EQ(LocationTexts[24][10][4], "");
  EXPECT_EQ(LocationTexts[0][0][10], "");
  EXPECT_EQ(SystemTexts[1][2], "");
  EXPECT_EQ(GoodNames[18], "");
  EXPECT_EQ(FactionTexts[5][5], "");
  EXPECT_EQ(PlayerName, "");

  EXPECT_EQ(GameDay, 1);
  EXPECT_EQ(ViewedSystem, 0);
  EXPECT_EQ(SelectedLocation, 0);
  EXPECT_EQ(SelectedGood, 0);
  EXPECT_EQ(TradeQuantityStep, 0);
  EXPECT_FALSE(GameEnded);

  // The fill reached past the ranges a game stores, which the clear leaves
  // alone: wiped here, so that no test after this one meets it.
  ClearRows(Locations);
  ClearRows(StarSystems);
  ClearRows(SpaceObjects);
  for (auto* table : {&GoodStock, &GoodPrices, &LocationPriceDrift}) ClearRows(*table);
}

TEST(ClearGameState, KeepsHighScoresSettingsAndTheBattleTables) {
  // Recognisable values come first, since a default would look the same whether kept or cleared.
  HighScores[1][THighScoreRecord::Score] = 123456;
  HighScoreNames[1] = "Captain Vell";
  MusicOn = 1;
  WarPopupsOff = 1;
  StartCount = 17;
  SaveSlotFlags[2] = 1;
  SaveSlotNames[2] = "Slot";
  ScenarioName = "TheDravenmor";
  TutorialStep = 12;
  SystemPricesKnown[3] = 1;
  LocationPricesKnown[2] = 1;
  PlayerBattleFleet[1][1] = 5;
  BoardingAreas[2] = 9;
  CombatSituation[TCombatSituation::Kind] = csMines;

  ClearGameState();

  EXPECT_EQ(HighScores[1][THighScoreRecord::Score], 123456);
  EXPECT_EQ(HighScoreNames[1], "Captain Vell");
  EXPECT_EQ(MusicOn, 1);
  EXPECT_EQ(WarPopupsOff, 1);
  EXPECT_EQ(StartCount, 17);
  EXPECT_EQ(SaveSlotFlags[2], 1);
  EXPECT_EQ(SaveSlotNames[2], "Slot");
  EXPECT_EQ(ScenarioName, "TheDravenmor");
  EXPECT_EQ(TutorialStep, 12);
  EXPECT_EQ(SystemPricesKnown[3], 1);
  EXPECT_EQ(LocationPricesKnown[2], 1);
  EXPECT_EQ(PlayerBattleFleet[1][1], 5);
  EXPECT_EQ(BoardingAreas[2], 9);
  EXPECT_EQ(CombatSituation[TCombatSituation::Kind], csMines);
}

int hiddenScreens = 0;

TEST(ClearGameState, HidesTheScreensThatShowGameState) {
  // The callbacks are shared, so a copy is put back before the check and later tests do not run
  // with the counters.
  ScreenCalls saved = Screens();
  hiddenScreens = 0;
  // Each callback adds its own power of ten: one call of each gives 111, while a missing trade
  // window would give 101.
  Screens().HideNavigationPanels = [] { hiddenScreens += 1; };
  Screens().HideTradeWindow = [] { hiddenScreens += 10; };
  Screens().HideMissionWindow = [] { hiddenScreens += 100; };
  ClearGameState();
  Screens() = saved;
  EXPECT_EQ(hiddenScreens, 111);
}

TEST(GameState, EquipmentAndCrewMapOntoTheirShipFields) {
  EXPECT_EQ(EquipmentField(ecGuns), TShipRecord::GunModel);
  EXPECT_EQ(EquipmentField(ecMissiles), 51);
  EXPECT_EQ(EquipmentField(ecEngine), 74);
  EXPECT_EQ(EquipmentField(ecCargoSystem), 76);
  EXPECT_EQ(EquipmentField(ecTargeting), 72);
  EXPECT_EQ(EquipmentField(ecEcm), 70);
  // An equipment number with no ship field gives 0 rather than an error.
  EXPECT_EQ(EquipmentField(7), 0);
  EXPECT_EQ(CrewField(crCrewmen), TShipRecord::Crewmen);
  EXPECT_EQ(CrewField(crDroids), TShipRecord::Droids);
  EXPECT_EQ(StarDate(1), 2450);
  // Fits years of 360 days counted from 2450: 720 / 360 = 2, while day 1 is still in year 2450.
  EXPECT_EQ(StarDate(720), 2452);
}

}  // namespace
