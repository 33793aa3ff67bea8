// What the navigation screen shows, worked out without widgets.
#include <gtest/gtest.h>

#include <string>

#include "navigation/travel_commands.h"
#include "navigation/travel_screen_rules.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

class TravelScreenRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    // At 100 percent scaling changes nothing, so the cursor tests can expect plain map pixels.
    UIScale = 100;
    PlayerShip[TShipRecord::System] = 5;
    // The ship's system and the viewed one start out equal; tests that need to tell them apart
    // change one of them.
    ViewedSystem = 5;
  }
};

TEST_F(TravelScreenRules, PictureStemsFollowTheirTablesAndFallBackToTheSun) {
  // Picture numbers with a name of their own run up to 48, and the city names cover only 9 to 17.
  // The rows take both edges of each range, and zero, negative and huge numbers, which must give
  // the fallback and not index a table.
  const struct {
    int number;
    const char* location;
    const char* city;
  } cases[] = {{1, "Sun", "Sun"},
               {2, "Earth", "Sun"},
               {7, "wormhole", "Sun"},
               {9, "earth3", "city_earth"},
               {17, "red6", "city_tir"},
               {18, "dark6", "Sun"},
               {36, "dark6", "Sun"},
               {31, "desert3", "Sun"},
               {34, "desert3", "Sun"},
               {48, "red2", "Sun"},
               {49, "Sun", "Sun"},
               {0, "Sun", "Sun"},
               {-3, "Sun", "Sun"},
               {12, "desert1", "city7"},
               {2147483647, "Sun", "Sun"},
               {8, "earth4", "Sun"},
               {10, "earth2", "city_sirius"},
               {11, "jungle1", "city_hope"},
               {13, "dark5", "city_howlingwind"},
               {14, "red3", "city_tortuga"},
               {15, "dark3", "city_moscowprime"},
               {16, "dark1", "city_newcairo"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetLocationPictureName(c.number), c.location) << c.number;
    EXPECT_EQ(GetCityPictureName(c.number), c.city) << c.number;
  }
}

// The place the ship is at, in any slot 1 to 10, decides what a wanted player
// is refused: trade is refused there but at a pirate hideout, where the
// sensors are. Outside the slots the ship is at no place.
TEST_F(TravelScreenRules, TheShipsPlaceInEverySlotDecidesTheRefusals) {
  // Slots 0 and 11 lie just outside the valid range, so owner -1 there means that no place was
  // read at all.
  const struct {
    int slot, kind;
    int owner;  // the place's owner as read; -1 for no place
    bool hideout;
  } cases[] = {{1, lkAgricultural, faCoalition, false}, {10, lkAgricultural, faCoalition, false},
               {1, lkPirateHideout, faCoalition, true}, {10, lkPirateHideout, faCoalition, true},
               {0, lkAgricultural, -1, false},          {11, lkAgricultural, -1, false}};
  // The owner of every place filled below wants the player, so slot and kind alone decide the
  // outcome.
  FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", kind " << c.kind);
    // The slots just outside the range are filled too, where the table has them: a lookup that
    // wrongly read one would return faCoalition instead of -1. The size check keeps these writes
    // inside the table.
    for (int l = 0; l <= kSlotCount + 1 && l < static_cast<int>(Locations[5].size()); ++l) {
      Locations[5][l][TLocationRecord::Visible] = 1;
      Locations[5][l][TLocationRecord::Kind] = c.kind;
      Locations[5][l][TLocationRecord::Owner] = faCoalition;
    }
    PlayerShip[TShipRecord::Location] = c.slot;
    EXPECT_EQ(ShipLocationOwner(), c.owner);
    EXPECT_EQ(ShipAtPirateHideout(), c.hideout);
    // Trade is refused only where there is an owner to be wanted by and the place is no hideout.
    // At no place there is nobody to refuse it.
    EXPECT_EQ(TradeRefusal().Given(), c.owner >= 0 && !c.hideout);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // sentence is left open.
    EXPECT_EQ(SensorsRefusal().text.rfind("The use of ship sensors", 0) == 0, c.hideout);
  }
}

TEST_F(TravelScreenRules, SpaceObjectsShowTheirKindsIconAndName) {
  // A kind without an entry, such as 0 or 6, still gets the lifepod icon but the name "?". The map
  // names the player's own fleet, unlike the target description, which shows "?" for it.
  const struct {
    int kind;
    const char* icon;
    const char* name;
  } cases[] = {{sokLifepod, "lifepod.jpg", "Lifepod"},
               {sokTreasure, "treasure.jpg", "Treasure"},
               {sokGhostShip, "ghostship.jpg", "Ghost ship"},
               {sokArtifact, "alienartifact.jpg", "Artifact"},
               {sokOwnFleet, "ghostship.jpg", "Your fleet"},
               {sokEnemySecretData, "secretdata.jpg", "Secret data"},
               {sokOwnSecretData, "secretdata.jpg", "Secret data"},
               {0, "lifepod.jpg", "?"},
               {6, "lifepod.jpg", "?"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SpaceObjectIconFile(c.kind), c.icon) << c.kind;
    EXPECT_EQ(SpaceObjectMapName(c.kind), c.name) << c.kind;
  }
}

TEST_F(TravelScreenRules, StarDates) {
  // A year has 360 days and day 0 opens 2450, so day 725 is two years and 5 days: 2452.5. The day
  // is not padded with zeros. Negative days need division that rounds down: -1 is year -1 plus 359
  // days, where plain C++ division would give year 0 and day -1.
  const struct {
    int day;
    const char* shown;
  } cases[] = {{725, "2452.5"},
               {1, "2450.1"},
               {0, "2450.0"},
               {359, "2450.359"},
               {360, "2451.0"},
               // warm-up news lies before day 1: the year before, never a negative day
               {-1, "2449.359"},
               {-360, "2449.0"},
               {-361, "2448.359"}};
  for (const auto& c : cases) EXPECT_EQ(StarDateText(c.day), c.shown) << c.day;
}

TEST_F(TravelScreenRules, CreditsShowWithThousandsSeparators) {
  EXPECT_EQ(CreditsText(0), "$ 0");
  EXPECT_EQ(CreditsText(1234567), "$ 1,234,567");
  // The minus sign stands after the currency sign and takes no part in the grouping.
  EXPECT_EQ(CreditsText(-2500), "$ -2,500");
}

TEST_F(TravelScreenRules, ShieldBarSteps) {
  const int type = 1;
  // Taken from the ship table, so that the expected steps follow if the ship's values change.
  const int base = GetShipBaseShields(type);
  // With a base above 25 a single shield point works out at 1 * 25 / base = 0, so the row
  // expecting step 1 proves that any shield left shows at least one step.
  ASSERT_GT(base, 25);
  // The steps run from 0 to 25, in integer division: half of a base of 100 gives 50 * 25 / 100 =
  // 12. Negative shields show as empty and surplus as full. The largest int would overflow if
  // multiplied by 25 as an int, so it has to be capped or widened first.
  const struct {
    int shields;
    int step;
  } cases[] = {{0, 0},   {1, 1},          {base / 2, base / 2 * 25 / base}, {base, 25}, {base * 3, 25},
               {-40, 0}, {2147483647, 25}};
  for (const auto& c : cases) EXPECT_EQ(ShieldBarStep(c.shields, type), c.step) << c.shields;
  EXPECT_EQ(ShieldBarPicture(7), "Travelscreen_ShieldBar_7.jpg");
}

TEST_F(TravelScreenRules, AShipTypeOrLevelThatGivesZeroNeverDivides) {
  // These two guard the test itself: if type 0 or level 0 ever got a real value, the lines below
  // would no longer reach the zero divisor.
  ASSERT_EQ(GetShipBaseShields(0), 0);
  ASSERT_EQ(GetExperienceForLevel(0), 0);
  EXPECT_EQ(ShieldBarStep(1, 0), 25);  // shields over a divisor of 1: the full bar
  EXPECT_EQ(ShieldBarStep(0, 0), 0);
  EXPECT_EQ(ExperienceBarStep(0, 0), 0);
  // One point over a divisor of 1 gives 1 * 19 / 1 = 19, the last step.
  EXPECT_EQ(ExperienceBarStep(1, 0), 19);
  // Two points give 38, past 19. The experience bar then goes empty, where the shield bar would
  // stay full.
  EXPECT_EQ(ExperienceBarStep(2, 0), 0);  // beyond the bar
  PlayerShip[TShipRecord::ShipType] = 0;
  PlayerShip[TShipRecord::Shields] = 3;
  // The spoken percentage is not capped as the bar is: 3 * 100 / 1 = 300.
  EXPECT_EQ(ScreenReaderShieldsText(), "Your shields: 300%");
  Player[TPlayerRecord::ExperienceLevel] = 0;
  Player[TPlayerRecord::ExperiencePoints] = 2;
  EXPECT_EQ(ScreenReaderExperienceText(), "Experience 0% until level up.");  // past the level: nothing left
}

TEST_F(TravelScreenRules, ExperienceBarSteps) {
  const int need = GetExperienceForLevel(3);
  // Needed for the row one point short of the level: with a need above 19, (need - 1) * 19 / need
  // rounds down to exactly 18. For a need of 100 that is 99 * 19 / 100 = 18.
  ASSERT_GT(need, 19);
  // Level 20 is the last: its bar stays empty, however full.
  const int need19 = GetExperienceForLevel(19), need20 = GetExperienceForLevel(20);
  // A little over the level still has to empty the bar: with a need of 100 the fifth row has 111
  // points, and 111 * 19 / 100 = 21 is past the last step. Levels beyond 20 are treated like 20.
  const struct {
    int points, level, step;
  } cases[] = {{0, 3, 0},
               {need / 2, 3, need / 2 * 19 / need},
               {need - 1, 3, 18},
               {need, 3, 19},
               {need + need / 10 + 1, 3, 0},
               {-500, 3, 0},
               {100, 20, 0},
               {need19, 19, 19},
               {need20, 20, 0},
               {100, 25, 0}};
  for (const auto& c : cases) EXPECT_EQ(ExperienceBarStep(c.points, c.level), c.step) << c.points << "/" << c.level;
  EXPECT_EQ(ExperienceBarPicture(19), "TravelScreen_ExpBar_19.jpg");
}

TEST_F(TravelScreenRules, CursorsSitOnTheirPlaces) {
  // The cursor's corner is the map point less about half the cursor, and the offset differs by a
  // pixel between the two cursors and between places and space objects. The selection ring at
  // place 3 is 300 - 13 and 200 - 14; on a space object it is 100 - 14 and 50 - 13.
  Locations[5][3][TLocationRecord::MapX] = 300;
  Locations[5][3][TLocationRecord::MapY] = 200;
  SpaceObjects[5][2][TSpaceObjectRecord::MapX] = 100;
  SpaceObjects[5][2][TSpaceObjectRecord::MapY] = 50;
  SpaceObjects[5][2][TSpaceObjectRecord::Active] = 1;

  SelectedLocation = 0;
  EXPECT_FALSE(SelectionCursorPlace().shown);
  // Positive numbers select a place slot, negative ones a space object slot, so -2 is object 2.
  // Zero selects nothing.
  SelectedLocation = 3;
  EXPECT_EQ(SelectionCursorPlace(), (CursorPlace{true, 287, 186}));
  SelectedLocation = -2;
  EXPECT_EQ(SelectionCursorPlace(), (CursorPlace{true, 86, 37}));
  SelectedLocation = -7;  // no such space-object slot
  EXPECT_FALSE(SelectionCursorPlace().shown);
  SelectedLocation = -2;
  SpaceObjects[5][2][TSpaceObjectRecord::Active] = 0;  // the fleet there left
  EXPECT_FALSE(SelectionCursorPlace().shown) << "no ring on the spot it left";

  PlayerShip[TShipRecord::Location] = 3;
  EXPECT_EQ(CurrentLocationCursorPlace(), (CursorPlace{true, 287, 187}));
  // Object 2 is inactive by now, yet the ship's own cursor still shows there: unlike the selection
  // ring, it does not depend on the object being active.
  PlayerShip[TShipRecord::Location] = -2;
  EXPECT_EQ(CurrentLocationCursorPlace(), (CursorPlace{true, 87, 36}));
}

TEST_F(TravelScreenRules, TheMissionCursorShowsOnlyInTheTargetSystemAwayFromTheTarget) {
  Locations[5][4][TLocationRecord::MapX] = 120;
  Locations[5][4][TLocationRecord::MapY] = 80;
  // All conditions hold at first; each later step breaks one and puts it back before the next, so
  // a hidden cursor has a single cause.
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetLocation] = 4;
  CurrentMission[TMissionRecord::TargetSystem] = 5;
  PlayerShip[TShipRecord::Location] = 1;
  ViewedSystem = 9;  // the target is placed in the ship's system whatever the map shows
  // The map point less its offset: 120 - 13 = 107 and 80 - 15 = 65.
  EXPECT_EQ(MissionCursorPlace(), (CursorPlace{true, 107, 65}));

  PlayerShip[TShipRecord::Location] = 4;
  EXPECT_FALSE(MissionCursorPlace().shown) << "at the target";
  PlayerShip[TShipRecord::Location] = 1;
  PlayerShip[TShipRecord::System] = 6;
  EXPECT_FALSE(MissionCursorPlace().shown) << "in another system";
  PlayerShip[TShipRecord::System] = 5;
  CurrentMission[TMissionRecord::Active] = 0;
  EXPECT_FALSE(MissionCursorPlace().shown) << "no mission";
  CurrentMission[TMissionRecord::Active] = 1;
  // The ship is at place 1, so this is not the case of being at the target; target 0 by itself
  // hides the cursor.
  CurrentMission[TMissionRecord::TargetLocation] = 0;
  EXPECT_FALSE(MissionCursorPlace().shown) << "a mission without a place";
}

TEST_F(TravelScreenRules, TheTargetOfNothingSelectedIsSlotOne) {
  // Picture 2 has the stem "Earth", and the target panel's file is that stem with "r.jpg" added.
  Locations[5][1][TLocationRecord::Picture] = 2;
  Locations[5][1][TLocationRecord::Owner] = 1;
  Locations[5][1][TLocationRecord::Kind] = lkMining;
  // In the location texts index 1 is the name and index 2 the description.
  LocationTexts[5][1][1] = "Rockfall";
  LocationTexts[5][1][2] = "A mining colony.";
  FactionTexts[1][2] = "Federation";
  SelectedLocation = 0;
  const TargetDescription d = DescribeSelectedTarget();
  // Describing the target also writes the selection: 0 becomes 1, so code that runs afterwards
  // sees place 1 selected.
  EXPECT_EQ(SelectedLocation, 1);
  EXPECT_EQ(d.name, "Rockfall");
  EXPECT_EQ(d.picture, "Earthr.jpg");
  EXPECT_EQ(d.description, "A mining colony.");
  EXPECT_EQ(d.faction, "Faction: Federation");
  EXPECT_EQ(d.shipClass, "Class: Mining");
}

TEST_F(TravelScreenRules, LocationClassesByKind) {
  // The last two rows show that both the unclassified kind and a number without a class give "?"
  // and not an empty line.
  const struct {
    int kind;
    const char* line;
  } cases[] = {{lkAgricultural, "Class: Agricultural"},
               {lkLuxury, "Class: Luxury"},
               {lkIndustrial, "Class: Industrial"},
               {lkLocalCapital, "Class: Local capital"},
               {lkCapital, "Class: Capital"},
               {lkPirateHideout, "Class: Pirate hideout"},
               {lkSun, "Class: Sun"},
               {lkWormhole, "Class: Wormhole"},
               {lkUnclassified, "Class: ?"},
               {9, "Class: ?"}};
  // A place that is really selected, so the selection stays put while only the kind changes from
  // row to row.
  SelectedLocation = 2;
  for (const auto& c : cases) {
    Locations[5][2][TLocationRecord::Kind] = c.kind;
    EXPECT_EQ(DescribeSelectedTarget().shipClass, c.line) << c.kind;
  }
}

TEST_F(TravelScreenRules, SpaceObjectTargets) {
  const struct {
    int kind;
    const char* name;
    const char* picture;
  } cases[] = {{sokLifepod, "Lifepod", "Lifepodr.jpg"},
               {sokTreasure, "Treasure", "treasurer.jpg"},
               {sokGhostShip, "Ghost ship", "ghostshipr.jpg"},
               {sokArtifact, "Artifact", "alienartifactr.jpg"},
               {sokOwnFleet, "?", "ghostshipr.jpg"},
               {sokEnemySecretData, "Secret data", "GeneralMissionPic.jpg"},
               {sokOwnSecretData, "Secret data", "GeneralMissionPic.jpg"}};
  // Stands for space object slot 3, the one the loop rewrites.
  SelectedLocation = -3;
  ViewedSystem = 8;  // space objects are those of the ship's system
  for (const auto& c : cases) {
    SpaceObjects[5][3][TSpaceObjectRecord::Kind] = c.kind;
    const TargetDescription d = DescribeSelectedTarget();
    EXPECT_EQ(d.name, c.name) << c.kind;
    EXPECT_EQ(d.picture, c.picture) << c.kind;
    // Faction and class are fixed for space objects, whatever their kind.
    EXPECT_EQ(d.faction, "Faction: -");
    EXPECT_EQ(d.shipClass, "Class: Unknown object");
  }
  // Set again because the loop ended on another kind.
  SpaceObjects[5][3][TSpaceObjectRecord::Kind] = sokOwnFleet;
  EXPECT_EQ(DescribeSelectedTarget().description, "This is an unknown object.");
  // Only a selection of 0 is moved to slot 1; a negative one is left as it is.
  EXPECT_EQ(SelectedLocation, -3);
}

TEST_F(TravelScreenRules, ASelectionOutsideTheTablesDescribesNothingAndReadsNothingOutside) {
  // 11 and -5 are just past the slots on either side, the larger numbers far outside. A bad place
  // gives an empty name, a bad space object "?".
  for (int selected : {11, 12, 1000, -5, -1000}) {
    SelectedLocation = selected;
    const TargetDescription d = DescribeSelectedTarget();
    EXPECT_TRUE(selected < 0 ? d.name == "?" : d.name.empty()) << selected;
  }
  // Now the slot is valid and the system is not, which must end in an empty description as well.
  ViewedSystem = 0;
  SelectedLocation = 1;
  EXPECT_TRUE(DescribeSelectedTarget().name.empty());
}

TEST_F(TravelScreenRules, NewsLinesAndTheShipsLog) {
  NewsItems[1][TNewsRecord::Active] = 1;
  NewsItems[1][TNewsRecord::DayCreated] = 725;
  NewsHeadlines[1] = "Famine on Rockfall";
  // The headline is filled in on purpose: the blank line must come from the item being inactive,
  // not from missing text.
  NewsItems[2][TNewsRecord::Active] = 0;
  NewsHeadlines[2] = "an item no longer listed";
  EXPECT_EQ(NewsLineText(1), "2452.5 - Famine on Rockfall");
  // A line with nothing to show is one space, not an empty string, and a number outside the list
  // gives the same.
  EXPECT_EQ(NewsLineText(2), " ");
  EXPECT_EQ(NewsLineText(0), " ");
  EXPECT_EQ(NewsLineText(21), " ");
  // One day into the second year: 361 = 360 + 1, shown as 2451.1.
  GameDay = 361;
  // The two escaped bytes are the UTF-8 form of the acute accent, spelled out so that the source
  // file's encoding does not matter. The "s" after them is no hex digit, so the escape ends where
  // it should.
  EXPECT_EQ(ShipsLogText(), "Ship\xC2\xB4s log - Star date: 2451.1");
}

TEST_F(TravelScreenRules, NewsTopicsByType) {
  // The rows sit on the edges of the ranges: 1 to 4 and 10 to 11 are trade, 5 to 9 and 13 to 15
  // war, 12 alone rumors. What falls outside, 0 included, gets the general topic.
  const struct {
    int type;
    const char* topic;
  } cases[] = {{1, "Trade news!"},  {4, "Trade news!"}, {5, "War news!"},  {9, "War news!"},  {10, "Trade news!"},
               {11, "Trade news!"}, {12, "Rumors!"},    {13, "War news!"}, {15, "War news!"}, {16, "News!"},
               {19, "News!"},       {20, "News!"},      {0, "News!"}};
  for (const auto& c : cases) EXPECT_EQ(NewsTopic(c.type), c.topic) << c.type;
}

TEST_F(TravelScreenRules, ScreenReaderTexts) {
  const int type = 1;
  PlayerShip[TShipRecord::ShipType] = type;
  // Half of an odd base rounds down, so the percentage may be below 50: with 75 it is 37 * 100 /
  // 75 = 49. The expected text therefore repeats the calculation instead of naming a number.
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(type) / 2;
  Player[TPlayerRecord::Faction] = 1;
  Player[TPlayerRecord::Rank] = 2;
  Player[TPlayerRecord::ExperienceLevel] = 2;
  Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(2) / 4;
  PlayerName = "Mara Voss";
  EXPECT_EQ(ScreenReaderShipText(), "Your ship: " + GetShipName(type) + " (Click for ship status screen)");
  EXPECT_EQ(ScreenReaderNameText(),
            "Your name is: " + GetRankAbbreviation(1, 2) + " Mara Voss (Click for personal status)");
  EXPECT_EQ(ScreenReaderShieldsText(),
            "Your shields: " + std::to_string(GetShipBaseShields(type) / 2 * 100 / GetShipBaseShields(type)) + "%");
  EXPECT_EQ(ScreenReaderExperienceText(), "Experience 75% until level up.");  // a quarter earned, three left
}

TEST_F(TravelScreenRules, ScaleUIIsIntegerPercent) {
  EXPECT_EQ(ScaleUI(300), 300);
  UIScale = 150;
  // 17 * 150 / 100 is 25.5, and the fraction is dropped, not rounded.
  EXPECT_EQ(ScaleUI(17), 25);
  // UIScale is a global that outlives the test, so it is put back for whatever runs next.
  UIScale = 100;
}

}  // namespace
