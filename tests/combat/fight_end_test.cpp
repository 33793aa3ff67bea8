#include "fight_fixture.h"
#include "navigation/news_list.h"

namespace {

using FightEnd = FightTest;

// The enemy's hold and the player's free room for the loot.
void Holds(std::int32_t enemyCargo, std::int32_t playerCapacity, std::int32_t aboard) {
  EnemyShip[TShipRecord::CargoCapacity] = enemyCargo;
  PlayerShip[TShipRecord::CargoCapacity] = playerCapacity;
  CargoHold[1] = aboard;
}

void MakeContact(int slot, int kind, int subKind) {
  RadarContacts[slot][TRadarContact::Active] = 1;
  RadarContacts[slot][TRadarContact::ContactKind] = kind;
  RadarContacts[slot][TRadarContact::SubKind] = subKind;
}

TEST_F(FightEnd, VictoryPaysExperienceAndLootLeavingWhatDoesNotFit) {
  MakeContact(3, ckTrader, 0);
  {
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kPatton, faOuterRim, 1, 1, 3);
  }
  static int silver = 0;
  silver = 0;
  Rules().AwardSilverStar = [] { ++silver; };
  Holds(100, 30, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  Player[TPlayerRecord::Credits] = 1000;
  ScriptedDraws draws{0, 30};  // 50 units of a trader's hold, $100 a unit
  CheckShipCombatEnd();
  EXPECT_EQ(draws.Remaining(), 0u);

  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetShipBounty(kPatton));
  EXPECT_EQ(Player[TPlayerRecord::Credits], 4000);
  EXPECT_EQ(silver, 1);  // a bigger ship of another faction, no situation
  const std::vector<std::string> calls{
      "Message1 Well done!", "Message6 FederationLogo.jpg",
      "Message7 Congratulations! You loot 30E of cargo (20E have to be left behind due to limited cargo space). "
      "You can sell it for $3,000.",
      "close"};
  EXPECT_EQ(Record().calls, calls);
  for (const TDataRow& row : PlayerEffects) EXPECT_EQ(row[TEffectSlot::Active], 0);
}

TEST_F(FightEnd, AFullOrOverfullHoldLootsNothing) {
  StartFight(kPatton);
  Holds(100, 10, 25);  // a smaller ship kept a bigger cargo
  EnemyShip[TShipRecord::Shields] = -5;
  Player[TPlayerRecord::Credits] = 1000;
  ScriptedDraws draws{49, 139};
  CheckShipCombatEnd();
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1000);
  EXPECT_EQ(Record().calls[2],
            "Message7 Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of "
            "the enemy ship.");
}

TEST_F(FightEnd, TreasureFleetRulesNeedAFightOnThatContact) {
  MakeContact(1, ckTrader, 4);
  // A fight that was not started on the contact: half the units, plain prices.
  StartFight(kPatton);
  Holds(100, 100, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  {
    ScriptedDraws draws{0, 30};
    CheckShipCombatEnd();
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 2500);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Active], 0);

  // The sensor screen's attack on it: twenty times the worth, and the news.
  Player[TPlayerRecord::Credits] = 0;
  {
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kPatton, faOuterRim, 1, 1, 1);
  }
  Holds(100, 100, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  {
    ScriptedDraws draws{0, 30, 5};
    CheckShipCombatEnd();
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 100000);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntTreasureFleetRaid);
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 25);
  EXPECT_TRUE(Record().Called("Message8 News! Treasure fleet attacked!"));
}

TEST_F(FightEnd, DefeatDestroysThePlayersShip) {
  StartFight(kPatton);
  PlayerShip[TShipRecord::Shields] = 0;
  CheckShipCombatEnd();
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(Record().calls, (std::vector<std::string>{"Message1 Your ship explodes!", "close"}));
  EXPECT_TRUE(Record().Logged(
      "Your ship is destroyed - The enemy fire has broken through your shields and your ship explodes."));
}

TEST_F(FightEnd, TheTutorialRefillsTheShieldsInstead) {
  StartFight(kPatton);
  TutorialActive = 1;
  TutorialStep = 15;
  GameDay = 10;
  PlayerShip[TShipRecord::Shields] = -20;
  CheckShipCombatEnd();
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100);
  EXPECT_EQ(ShipCombatOver, 0);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Tutorial");
}

// ---- The starters' protocol ----

TEST_F(FightEnd, AStarterShowsTheFightAndEndsTheGameWhenNoLifeIsLeft) {
  static bool navigationShown = true;
  navigationShown = true;
  Screens().IsNavigationScreenShown = [] { return navigationShown; };
  Screens().HideNavigationScreen = [] {
    navigationShown = false;
    Record().calls.push_back("hide navigation");
  };
  Screens().ShowNavigationScreen = [] {
    navigationShown = true;
    Record().calls.push_back("show navigation");
  };
  Screens().CloseNavigationScreen = [] { Record().calls.push_back("close navigation"); };
  Screens().ShowMessage5 = [](const std::string&, const std::string& topic, const std::string& line,
                              const std::string&) { Record().calls.push_back("alert " + topic + " " + line); };
  // The fight on the screen: the enemy's guns break through at once.
  Screens().ShowShipCombatScreen = [] {
    Record().calls.push_back("fight");
    PlayerShip[TShipRecord::Shields] = 0;
    CheckShipCombatEnd();
  };
  Screens().CloseShipCombatScreen = [] {};

  ShipFightRequest fight;
  fight.shipType = kShadowcat;
  fight.faction = faOuterRim;
  fight.expertise = 2;
  fight.enemySlot12Ability = abTractorBeam;
  fight.alertTopic = "Hostile encounter!";
  fight.alertShipName = "Outer Rim Shadowcat";
  {
    ScriptedDraws draws{0, 0, 99};
    RunShipFight(fight);
  }
  EXPECT_EQ(EnemyAbilityList[12], abTractorBeam);
  const std::vector<std::string> calls{"alert Hostile encounter! Outer Rim Shadowcat", "hide navigation", "fight",
                                       "Message1 Your ship explodes!", "show navigation", "close navigation"};
  EXPECT_EQ(Record().calls, calls);
  EXPECT_EQ(ReadShipFightOutcome(), ShipFightOutcome::PlayerDestroyed);
  EXPECT_TRUE(GameEnded);

  // A left game starts no further fight.
  Record().calls.clear();
  RunShipFight(fight);
  EXPECT_TRUE(Record().calls.empty());
}

TEST_F(FightEnd, ANewLifeKeepsTheGameGoing) {
  Rules().HandlePlayerKilled = [] { PlayerShip[TShipRecord::Alive] = 1; };
  Screens().ShowShipCombatScreen = [] {
    PlayerShip[TShipRecord::Shields] = 0;
    CheckShipCombatEnd();
  };
  ShipFightRequest fight;
  fight.shipType = kShadowcat;
  fight.expertise = 2;
  {
    ScriptedDraws draws{0, 0, 99};
    RunShipFight(fight);
  }
  EXPECT_FALSE(GameEnded);
  EXPECT_EQ(ReadShipFightOutcome(), ShipFightOutcome::BothInPlay);
}

}  // namespace
