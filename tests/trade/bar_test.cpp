// A drink at the spaceport bar: the cool-down, the bounty hint that comes
// before any event, and the event draw with its bands falling through to
// small talk, all with the draws scripted.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "tests/trade/trade_fixture.h"
#include "trade/bar.h"

namespace {

using namespace trade_test;

struct Picture {
  std::string picture, heading, text, choice1, choice2;
};
std::vector<Picture> pictureDialogs;
int storyAnswer = 0;

constexpr int kAgeSeventy = (70 - 21) * 360;

class Bar : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    pictureDialogs.clear();
    storyAnswer = 0;
    Screens().ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                                     const std::string& c1, const std::string& c2) {
      pictureDialogs.push_back({picture, heading, text, c1, c2});
      StoryChoice = storyAnswer;
    };
    // The hideout at slot 4 is not known yet.
    Locations[kHome][kHideout][TLocationRecord::Visible] = 0;
    Player[TPlayerRecord::Portrait] = 0;
    GameDay = 1000;
  }
  static std::int32_t& Cooldown() { return Locations[kHome][kFarm][TLocationRecord::BarCooldown]; }
  static void Occupy(int slot, int kind) {
    SpaceObjects[kHome][slot][TSpaceObjectRecord::Active] = 1;
    SpaceObjects[kHome][slot][TSpaceObjectRecord::Kind] = kind;
  }
  static std::string FirstTopic() {
    if (!pictureDialogs.empty()) return pictureDialogs.front().heading;
    return Dialogs().empty() ? "" : Dialogs().front().topic;
  }
};

TEST_F(Bar, TheCoolDownRefusesFromOneDayAndIsSetByADraw) {
  Cooldown() = 1;
  {
    ScriptedDraws none{};
    EXPECT_EQ(OrderDrink(), BarEvent::Refused);
    EXPECT_TRUE(none.Ranges().empty()) << "a refused drink draws nothing";
  }
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "N/A");
  EXPECT_EQ(Dialogs()[0].text,
            "You have just spent a whole day in the bar. If you go back now, everyone will think you are a drunkard!");
  EXPECT_EQ(GameDay, 1000);

  for (int before : {0, -3}) {
    Cooldown() = before;
    ScriptedDraws draws{2, 65, 0};  // cool-down 4, small talk, text 0
    EXPECT_EQ(OrderDrink(), BarEvent::SmallTalk);
    EXPECT_EQ(draws.Ranges()[0], 3);
    EXPECT_EQ(draws.Ranges()[1], 70);
    EXPECT_EQ(Cooldown(), 3) << "set to 4, then the day passed";
  }
}

// A drink is had only at a place of the ship's system: in open space (place
// 0) or off the map nothing is drawn, shown or spent, and the first and last
// places serve like any other.
TEST_F(Bar, ADrinkIsHadOnlyAtAPlaceOfTheShipsSystem) {
  struct Case {
    std::int32_t system, location;
    bool served;
  };
  for (const Case& c :
       {Case{kHome, 0, false}, Case{kHome, -1, false}, Case{kHome, kSlotCount + 1, false}, Case{0, kFarm, false},
        Case{kSystemCount + 1, kFarm, false}, Case{kHome, 1, true}, Case{kHome, kSlotCount, true}}) {
    SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.location));
    SetUp();
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = c.location;
    ScriptedDraws draws{2, 65, 0};  // cool-down 4, small talk, text 0
    const BarEvent event = OrderDrink();
    if (!c.served) {
      EXPECT_EQ(event, BarEvent::Refused);
      EXPECT_TRUE(draws.Ranges().empty());
      EXPECT_TRUE(Dialogs().empty());
      EXPECT_EQ(GameDay, 1000);
      EXPECT_EQ(Locations[kHome][0][TLocationRecord::BarCooldown], 0);
    } else {
      EXPECT_EQ(event, BarEvent::SmallTalk);
      EXPECT_EQ(Locations[kHome][c.location][TLocationRecord::BarCooldown], 3);
      EXPECT_EQ(GameDay, 1001);
    }
  }
}

TEST_F(Bar, EachEventBandAndWhenItFallsThroughToSmallTalk) {
  struct Case {
    const char* name;
    std::int32_t e;
    void (*setup)();
    BarEvent event;
    const char* topic;
    bool dayPasses;
  };
  const Case cases[] = {
      {"hideout unknown", 0, [] {}, BarEvent::PirateHideouts, "Hideout", true},
      {"hideout unknown", 30, [] {}, BarEvent::PirateHideouts, "Hideout", true},
      {"hideouts all known", 30, [] { Locations[kHome][kHideout][TLocationRecord::Visible] = 1; }, BarEvent::SmallTalk,
       "Smalltalk", true},
      {"hideout revealed before", 12, [] { Locations[kHome][kHideout][TLocationRecord::HideoutRevealed] = 1; },
       BarEvent::SmallTalk, "Smalltalk", true},
      {"too young for the drug", 31, [] { GameDay = kAgeSeventy - 361; }, BarEvent::SmallTalk, "Smalltalk", true},
      {"seventy", 40, [] { GameDay = kAgeSeventy; }, BarEvent::AgeDrug, "Age drug", true},
      {"no treasure fleet", 41, [] {}, BarEvent::SmallTalk, "Smalltalk", true},
      {"treasure fleet, though seventy", 41,
       [] {
         Player[TPlayerRecord::TreasureFleetSystem] = 7;
         GameDay = kAgeSeventy;
       },
       BarEvent::TreasureFleet, "Treasure fleet", true},
      {"treasure fleet", 45, [] { Player[TPlayerRecord::TreasureFleetSystem] = 7; }, BarEvent::TreasureFleet,
       "Treasure fleet", true},
      {"treasure", 46, [] {}, BarEvent::HiddenTreasure, "Treasure", false},
      {"treasure", 50, [] {}, BarEvent::HiddenTreasure, "Treasure", false},
      {"data store", 51, [] {}, BarEvent::HiddenDataStore, "Secret data", false},
      {"data store", 60, [] {}, BarEvent::HiddenDataStore, "Secret data", false},
      {"small talk", 61, [] {}, BarEvent::SmallTalk, "Smalltalk", true},
      {"small talk", 69, [] {}, BarEvent::SmallTalk, "Smalltalk", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.e));
    SetUp();
    c.setup();
    const std::int32_t day = GameDay;
    // cool-down, event, then one draw that every event takes first (the text
    // by Random(10) or Random(2), or the spawn's kind draw), then the spawn's last.
    ScriptedDraws draws{0, c.e, 1, 0};
    EXPECT_EQ(OrderDrink(), c.event);
    EXPECT_EQ(FirstTopic(), c.topic);
    EXPECT_EQ(GameDay, day + (c.dayPasses ? 1 : 0));
  }
}

// A text's number outside the table is held to its ends, never read past them.
// Each of the drink's draws comes from its whole range: the cool-down of 2 to
// 4 days, the event, then the event's own text.
TEST_F(Bar, EachDrawComesFromItsWholeRange) {
  struct Case {
    std::int32_t e;
    void (*setup)();
    std::vector<std::int32_t> ranges;
  };
  const Case cases[] = {
      {65, [] {}, {3, kBarEventDraw, 10}},                                                  // small talk
      {0, [] {}, {3, kBarEventDraw, 10}},                                                   // a hideout's rumour
      {45, [] { Player[TPlayerRecord::TreasureFleetSystem] = 7; }, {3, kBarEventDraw, 2}},  // the treasure fleet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.e);
    SetUp();
    c.setup();
    ScriptedDraws draws{2, c.e, c.ranges.back() - 1};
    OrderDrink();
    EXPECT_EQ(Cooldown(), 3) << "the longest cool-down, its first day gone with the drink's";
    ASSERT_GE(draws.Ranges().size(), c.ranges.size());
    EXPECT_EQ(std::vector<std::int32_t>(draws.Ranges().begin(), draws.Ranges().begin() + 3), c.ranges);
  }
}

TEST_F(Bar, TextsOutsideTheTablesTakeTheirEnds) {
  // Each of the ten draws tells its own text.
  std::set<std::string> talk, rumours;
  for (int n = 0; n <= 9; ++n) {
    talk.insert(SmallTalkText(n));
    rumours.insert(HideoutRumour(n).text);
  }
  EXPECT_EQ(talk.size(), 10U);
  EXPECT_EQ(rumours.size(), 10U);
  EXPECT_STREQ(SmallTalkText(-3), SmallTalkText(0));
  EXPECT_STREQ(SmallTalkText(10), SmallTalkText(9));
  EXPECT_STRNE(SmallTalkText(8), SmallTalkText(9));
  EXPECT_STREQ(HideoutRumour(10).text, HideoutRumour(9).text);
  EXPECT_STREQ(HideoutRumour(-1).text, HideoutRumour(0).text);
}

TEST_F(Bar, TheHideoutsOfTheSystemBecomeVisibleForGood) {
  Place(6, lkPirateHideout, faPirates);
  Locations[kHome][6][TLocationRecord::Visible] = 0;
  ScriptedDraws draws{1, 10, 4};  // text 4: the pirate on leave
  EXPECT_EQ(OrderDrink(), BarEvent::PirateHideouts);
  for (int slot : {kHideout, 6}) {
    EXPECT_EQ(Locations[kHome][slot][TLocationRecord::Visible], 1);
    EXPECT_EQ(Locations[kHome][slot][TLocationRecord::HideoutRevealed], 1);
  }
  EXPECT_EQ(Player[TPlayerRecord::HideoutsLearned], 1);
  ASSERT_EQ(pictureDialogs.size(), 1U);
  EXPECT_EQ(pictureDialogs[0].picture, "Crew_Rogue.jpg");
  EXPECT_EQ(pictureDialogs[0].choice1, "Continue");
  EXPECT_EQ(pictureDialogs[0].choice2, "N/A");
  EXPECT_EQ(pictureDialogs[0].text, HideoutRumour(4).text);
}

TEST_F(Bar, ABountyHintComesBeforeEveryEventUntilTenHints) {
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::MissionType] = mtBounty;
  CurrentMission[TMissionRecord::TargetSystem] = kHome;
  CurrentMission[TMissionRecord::NavSystem1] = 8;
  for (std::int32_t e : {0, 46, 69}) {
    Cooldown() = 0;
    Screen().dialogs.clear();
    ScriptedDraws draws{0, e};
    const std::int32_t day = GameDay;
    EXPECT_EQ(OrderDrink(), BarEvent::BountyHint);
    EXPECT_EQ(GameDay, day + 1) << "asking around takes the day";
    ASSERT_FALSE(Dialogs().empty());
    EXPECT_EQ(Dialogs()[0].topic, "Wanted!");
    EXPECT_EQ(Dialogs()[0].picture, "Barr.jpg");
    EXPECT_NE(Dialogs()[0].text.find("nobody seems to want to help you"), std::string::npos);
  }
  EXPECT_EQ(CurrentMission[TMissionRecord::NavSystem1], 8) << "no hints without the intelligence skill";

  Perks[pkIntelligence] = 1;
  CurrentMission[TMissionRecord::MissionType] = mtAbduction;
  for (int drink = 0; drink < 2; ++drink) {
    Cooldown() = 0;
    ScriptedDraws draws{0, 65, 0};
    EXPECT_EQ(OrderDrink(), BarEvent::BountyHint);
  }
  EXPECT_EQ(CurrentMission[TMissionRecord::NavSystem1], 10);
  Cooldown() = 0;
  ScriptedDraws draws{0, 65, 0};
  EXPECT_EQ(OrderDrink(), BarEvent::SmallTalk) << "at ten hints the bar is the bar again";

  CurrentMission[TMissionRecord::NavSystem1] = 0;
  CurrentMission[TMissionRecord::TargetSystem] = kHome + 1;
  Cooldown() = 0;
  ScriptedDraws elsewhere{0, 65, 0};
  EXPECT_EQ(OrderDrink(), BarEvent::SmallTalk) << "the target is in another system";
}

// The hint is asked for only while a hunt for a target in this system runs
// and fewer than ten hints were had; any other mission's drink is the bar's.
TEST_F(Bar, ABountyHintOnlyWhileAHuntHereRuns) {
  struct Case {
    const char* name;
    std::int32_t active, type, target, hints;
    bool hint;
  };
  const Case cases[] = {
      {"bounty", 1, mtBounty, kHome, 0, true},           {"abduction, nine hints", 1, mtAbduction, kHome, 9, true},
      {"finished bounty", 0, mtBounty, kHome, 0, false}, {"damaged record", -1, mtBounty, kHome, 0, false},
      {"transport", 1, mtTransport, kHome, 0, false},    {"ten hints", 1, mtBounty, kHome, 10, false},
      {"elsewhere", 1, mtBounty, kHome + 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    CurrentMission[TMissionRecord::Active] = c.active;
    CurrentMission[TMissionRecord::MissionType] = c.type;
    CurrentMission[TMissionRecord::TargetSystem] = c.target;
    CurrentMission[TMissionRecord::NavSystem1] = c.hints;
    ScriptedDraws draws{0, 65, 0};
    EXPECT_EQ(OrderDrink(), c.hint ? BarEvent::BountyHint : BarEvent::SmallTalk);
    EXPECT_EQ(FirstTopic(), c.hint ? "Wanted!" : "Smalltalk");
  }
}

TEST_F(Bar, TheAgeDrugIsBoughtWithExactlyItsPriceAndTheDayPassesEvenWhenRejected) {
  GameDay = kAgeSeventy;
  Player[TPlayerRecord::Credits] = kAgeDrugPrice;
  storyAnswer = 1;
  {
    ScriptedDraws draws{0, 35};
    EXPECT_EQ(OrderDrink(), BarEvent::AgeDrug);
  }
  EXPECT_EQ(GameDay, kAgeSeventy + 1);
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Player[TPlayerRecord::AgeDrugDoses], 1);
  // The day passes (the trade panel and the map drawn anew), then the map again for the new age.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"trade panel", "redraw 1 1", "redraw 1 1"}));
  ASSERT_EQ(pictureDialogs.size(), 1U);
  EXPECT_EQ(pictureDialogs[0].picture, "agedrug.jpg");
  EXPECT_NE(pictureDialogs[0].text.find("For $1,000,000 he offers you"), std::string::npos);
  ASSERT_FALSE(Dialogs().empty());
  EXPECT_EQ(Dialogs().back().topic, "Younger!");
  EXPECT_EQ(Dialogs().back().text, "You buy and take the age drugs, which significantly reduce your age. You are now " +
                                       std::to_string(GetCharacterAge()) + " years old.");
  EXPECT_EQ(Dialogs().back().picture, GetPortraitFile());

  // An offer closed without an answer buys nothing, whatever was answered before
  // (ten years on, old enough again after the dose).
  GameDay = kAgeSeventy + 3600;
  Cooldown() = 0;
  Player[TPlayerRecord::Credits] = kAgeDrugPrice;
  Screens().ShowPictureDialog = [](const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {};
  StoryChoice = 1;
  {
    ScriptedDraws draws{0, 35};
    EXPECT_EQ(OrderDrink(), BarEvent::AgeDrug);
  }
  EXPECT_EQ(Credits(), kAgeDrugPrice);
  EXPECT_EQ(Player[TPlayerRecord::AgeDrugDoses], 1);
  SetUp();
  Player[TPlayerRecord::AgeDrugDoses] = 1;

  // Not enough money, and a rejection: nothing bought, a day gone each time.
  GameDay = kAgeSeventy + 3600;
  Player[TPlayerRecord::Credits] = kAgeDrugPrice - 1;
  for (int answer : {1, 2}) {
    storyAnswer = answer;
    Cooldown() = 0;
    Screen().dialogs.clear();
    const std::int32_t day = GameDay;
    ScriptedDraws draws{0, 35};
    EXPECT_EQ(OrderDrink(), BarEvent::AgeDrug);
    EXPECT_EQ(GameDay, day + 1);
    EXPECT_EQ(Player[TPlayerRecord::AgeDrugDoses], 1);
    EXPECT_EQ(Credits(), kAgeDrugPrice - 1);
  }
}

TEST_F(Bar, AFindTakesAFreeSlotAndClearsSlotOneOrFourOnlyWhenNoneIsFree) {
  // A free slot: the player's fleet in slot 1 and the artifact in slot 4 stay.
  Occupy(1, sokOwnFleet);
  Occupy(2, sokLifepod);
  Occupy(4, sokArtifact);
  {
    ScriptedDraws draws{0, 48, 50, 99};  // the one free slot, its kind and special draws
    EXPECT_EQ(OrderDrink(), BarEvent::HiddenTreasure);
  }
  EXPECT_EQ(SpaceObjects[kHome][1][TSpaceObjectRecord::Kind], sokOwnFleet);
  EXPECT_EQ(SpaceObjects[kHome][3][TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(SpaceObjects[kHome][3][TSpaceObjectRecord::Kind], sokTreasure);
  EXPECT_EQ(SpaceObjects[kHome][4][TSpaceObjectRecord::Kind], sokArtifact);

  // All four taken: the data store replaces the object in slot 4.
  Cooldown() = 0;
  {
    ScriptedDraws draws{0, 55, 50, 99};
    EXPECT_EQ(OrderDrink(), BarEvent::HiddenDataStore);
  }
  EXPECT_EQ(SpaceObjects[kHome][4][TSpaceObjectRecord::Active], 1);
  EXPECT_EQ(SpaceObjects[kHome][4][TSpaceObjectRecord::Kind], sokEnemySecretData);
  EXPECT_EQ(SpaceObjects[kHome][1][TSpaceObjectRecord::Kind], sokOwnFleet);

  // All four taken: the treasure replaces the object in slot 1.
  Cooldown() = 0;
  {
    ScriptedDraws draws{0, 46, 50, 99};
    EXPECT_EQ(OrderDrink(), BarEvent::HiddenTreasure);
  }
  EXPECT_EQ(SpaceObjects[kHome][1][TSpaceObjectRecord::Kind], sokTreasure);
  EXPECT_EQ(SpaceObjects[kHome][2][TSpaceObjectRecord::Kind], sokLifepod);
  EXPECT_EQ(Dialogs().back().topic, "Treasure");
  EXPECT_EQ(Dialogs().back().text,
            "Talking to some drunkard you learn the location of a hidden treasure in this system.");
}

// The placing answers the slot it used: the free one, else the one it cleared;
// none outside the systems.
TEST_F(Bar, APlacedFindAnswersItsSlot) {
  Occupy(1, sokOwnFleet);
  Occupy(2, sokLifepod);
  Occupy(4, sokArtifact);
  {
    ScriptedDraws draws{50, 99};  // the spawn's kind and special draws
    EXPECT_EQ(PlaceBarSpaceObject(kHome, 1, sokTreasure), 3);
  }
  {
    ScriptedDraws draws{50, 99};
    EXPECT_EQ(PlaceBarSpaceObject(kHome, 4, sokEnemySecretData), 4);
  }
  EXPECT_EQ(SpaceObjects[kHome][4][TSpaceObjectRecord::Kind], sokEnemySecretData);
  {
    ScriptedDraws draws{90, 99};  // the spawn draws an artifact; the find is the treasure all the same
    EXPECT_EQ(PlaceBarSpaceObject(kHome, 1, sokTreasure), 1);
  }
  EXPECT_EQ(SpaceObjects[kHome][1][TSpaceObjectRecord::Kind], sokTreasure);
  EXPECT_EQ(PlaceBarSpaceObject(0, 1, sokTreasure), 0);
}

TEST_F(Bar, TheTreasureFleetRumourNamesTheSystem) {
  SystemTexts[7][1] = "Vessaly";
  Player[TPlayerRecord::TreasureFleetSystem] = 7;
  for (int version : {0, 1}) {
    Cooldown() = 0;
    pictureDialogs.clear();
    ScriptedDraws draws{0, 43, version};
    EXPECT_EQ(OrderDrink(), BarEvent::TreasureFleet);
    ASSERT_EQ(pictureDialogs.size(), 1U);
    EXPECT_EQ(pictureDialogs[0].picture, version == 0 ? "Trader.jpg" : "Crew_Crewman.jpg");
    EXPECT_NE(pictureDialogs[0].text.find("the Vessaly system"), std::string::npos);
  }
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], 7) << "the rumour only tells";
}

}  // namespace
