// The crew fight aboard a boarded ship, without widgets: rounds played with
// scripted draws, the dialogs' answers scripted, the screen's redraws recorded.

#include <array>
#include <deque>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "combat/combat_services.h"
#include "combat/crew_combat.h"
#include "fight_fixture.h"
#include "state/awards.h"

namespace {

std::deque<std::int32_t> answers;  // the next pictureQuestion/yesNoQuestion answers
std::vector<std::int32_t> boardedContacts;

class CrewCombat : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    answers.clear();
    boardedContacts.clear();
    CrewCombatOver = 0;
    ScreenCalls& s = Screens();
    s.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                        const std::string& answer1, const std::string& answer2) {
      Record().calls.push_back("Message2 " + topic + " | " + text + " | " + picture + " | " + answer1 + "/" + answer2);
      PictureQuestionResult = Answer();
    };
    s.ShowMessage4 = [](const std::string& topic, const std::string&) {
      Record().calls.push_back("Message4 " + topic);
      YesNoQuestionResult = Answer();
    };
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
      Record().notices.push_back({0, topic, text});
      Record().calls.push_back("Message3 " + topic);
    };
    s.PlayCrewCombatMusic = [] { Record().calls.push_back("music"); };
    s.StopCrewCombatMusic = [] { Record().calls.push_back("music stops"); };
    s.PlayRewardSound = [] { Record().calls.push_back("reward sound"); };
    s.PlayRewardJingle = [] { Record().calls.push_back("jingle"); };
    s.RefreshCrewCombat = [] { Record().calls.push_back("refresh"); };
    s.CloseBoardingScreen = [] { Record().calls.push_back("close boarding"); };
    Rules().MissionShipBoarded = [](std::int32_t contact) { boardedContacts.push_back(contact); };
    Rules().CountDestroyedShip = [](std::int32_t type) { Record().calls.push_back("count " + std::to_string(type)); };

    StartFight(kPatton);
    PlayerShip[TShipRecord::CargoCapacity] = 100;
    EnemyShip[TShipRecord::CargoCapacity] = 40;
    Player[TPlayerRecord::Credits] = 1'000;
  }

  static std::int32_t Answer() {
    if (answers.empty()) return 0;
    const std::int32_t answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // The last area of the fight being fought, its defenders given.
  static void FightingIn(std::int32_t area, std::int32_t crew, std::int32_t marines, std::int32_t droids) {
    for (int a = 1; a <= 4; ++a) BoardingAreas[a] = a < area ? 3 : 1;
    EnemyShip[TShipRecord::BoardingArea] = area;
    EnemyShip[TShipRecord::AreaDefenders] = crew;
    EnemyShip[TShipRecord::AreaDefenders + 1] = marines;
    EnemyShip[TShipRecord::AreaDefenders + 2] = droids;
    BoardingPhase = 1;
    FallenCrew.fill(0);
  }

  // The player's boarding party.
  static void Party(std::int32_t crewmen, std::int32_t officers, std::int32_t pirates, std::int32_t marines,
                    std::int32_t droids) {
    PlayerShip[TShipRecord::Crewmen] = crewmen;
    PlayerShip[TShipRecord::Officers] = officers;
    PlayerShip[TShipRecord::Pirates] = pirates;
    PlayerShip[TShipRecord::Marines] = marines;
    PlayerShip[TShipRecord::Droids] = droids;
  }

  // One shot of the defenders' fire (strength 50, 38 after the quarter) at the
  // party {crewmen, officers, pirates, marines, droids} after an attack of that
  // kind: the draws after the strength up to the hit and their ranges, and the
  // FallenCrew counter the hit counts in.
  static void AimedShotHits(std::int32_t attackKind, std::array<std::int32_t, 5> party, bool veteran,
                            const std::vector<std::int32_t>& aim, const std::vector<std::int32_t>& ranges, int hit) {
    FightingIn(2, 10, 0, 0);
    PlayerShip[TShipRecord::ShipType] = kPatton;
    PlayerShip[TShipRecord::BoardingAttackKind] = attackKind;
    Party(party[0], party[1], party[2], party[3], party[4]);
    VeteranMode = veteran ? 1 : 0;
    std::vector<std::int32_t> values{0};
    values.insert(values.end(), aim.begin(), aim.end());
    values.push_back(0);  // the hit, below one member's weight: the whole strength
    {
      ScriptedDraws draws(values);
      EnemyCrewFire();
      EXPECT_EQ(draws.Remaining(), 0u);
      ASSERT_GT(draws.Ranges().size(), ranges.size());
      EXPECT_EQ(std::vector<std::int32_t>(draws.Ranges().begin() + 1, draws.Ranges().begin() + 1 + ranges.size()),
                ranges);
    }
    VeteranMode = 0;
    for (int kind = 0; kind < static_cast<int>(FallenCrew.size()); ++kind)
      EXPECT_EQ(FallenCrew[static_cast<std::size_t>(kind)] > 0, kind == hit) << kind;
  }

  static void MakeContact(int slot, int kind, int subKind) {
    RadarContacts[slot][TRadarContact::Active] = 1;
    RadarContacts[slot][TRadarContact::ContactKind] = kind;
    RadarContacts[slot][TRadarContact::SubKind] = subKind;
  }

  // Five crewmen take the bridge's last defender in one standard attack: the
  // defenders' shot kills one of them, the attack the defender; then the
  // loot of 15 units at $100 (twice) and no droid find.
  // The draws after those, the contact's rewards', are the next ones.
  static void WinAtTheBridge(std::initializer_list<std::int32_t> after = {}) {
    FightingIn(4, 1, 0, 0);
    PlayerShip[TShipRecord::Crewmen] = 5;
    std::vector<std::int32_t> values{0,  0,  0,  // fire: strength 5 (4 after the quarter), at the crewmen, the whole 4
                                     0,  0,  0,  // attack: strength 20 (25), at the crew group, all of it
                                     10, 30,     // 30 units, halved off a trader; $100 a unit
                                     50};        // no droids in the hold
    values.insert(values.end(), after);
    ScriptedDraws draws(values);
    OrderCrewAttack(CrewAttack::Standard);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
};

TEST_F(CrewCombat, TakingTheBridgeCapturesTheShipWithLootTowAndTheFamousPiratesReward) {
  MakeContact(3, ckPirate, 2);
  FightContact = 3;
  static int silver = 0;
  silver = 0;
  Rules().AwardSilverStar = [] { ++silver; };
  PlayerShip[TShipRecord::TowedShipType] = kShadowcat;
  PlayerShip[TShipRecord::TowedShipFaction] = faPirates;
  answers = {1, 2};  // keep the ship, but not in place of the Shadowcat
  WinAtTheBridge();

  const std::int32_t bounty = GetShipBounty(kPatton);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 4);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], 2 * bounty);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000 + 3'000 + 2 * bounty);
  EXPECT_EQ(silver, 1);  // a bigger ship of another faction
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], kShadowcat);
  EXPECT_EQ(CrewCombatOver, 1);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(boardedContacts, (std::vector<std::int32_t>{3}));
  // NOLINTBEGIN(bugprone-suspicious-missing-comma): two texts over several lines each
  const std::vector<std::string> calls{
      "music",
      "refresh",
      "music stops",
      "reward sound",
      "Message3 Area secure!",
      "music stops",
      "jingle",
      "Message3 Bridge!",
      "count 9",
      "Message6 FederationLogo.jpg",
      "Message2 Keep enemy ship? | Do you wish to order your crew to tow the captured ship until you arrive at the "
      "next friendly space port (you will be significantly slowed down; you can only tow one ship at a time). | "
      "Coalition_Patton_scene.jpg | Yes/No",
      "Message2 Replace? | You are already towing a Shadowcat class ship. You can only tow one ship at a time. Do you "
      "wish to leave this ship behind and tow the new Patton class ship? | Pirate_Shadowcat_scene.jpg | Yes/No",
      "Message3 Plundering",
      "Message7 Congratulations! You loot 15E of cargo. You can sell it for $3,000.",
      "close boarding",
      "close",
      "Message1 Reward",
      "refresh"};
  // NOLINTEND(bugprone-suspicious-missing-comma)
  EXPECT_EQ(Record().calls, calls);
}

// A tow question closed without an answer takes neither choice, whatever the
// question before it was answered: the ship in tow stays.
TEST_F(CrewCombat, ATowQuestionClosedUnansweredKeepsTheShipInTow) {
  Screens().ShowMessage2 = [](const std::string& topic, const std::string&, const std::string&, const std::string&,
                              const std::string&) {
    Record().calls.push_back("Message2 " + topic);
    if (topic == "Keep enemy ship?") PictureQuestionResult = daFirst;
  };
  PlayerShip[TShipRecord::TowedShipType] = kShadowcat;
  PlayerShip[TShipRecord::TowedShipFaction] = faPirates;
  WinAtTheBridge();
  EXPECT_TRUE(Record().Called("Message2 Replace?"));
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], kShadowcat);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipFaction], faPirates);
}

// The bridge taken wins a silver star for a bigger ship of another faction
// outside any situation, for a player of a faction; the flagship wins the
// gold star once.
TEST_F(CrewCombat, TheBridgeTakenWinsTheMedalsOfAWonFight) {
  static int silver, gold;
  Rules().AwardSilverStar = [] { ++silver; };
  Rules().AwardGoldStar = [] { ++gold; };
  struct Case {
    const char* name;
    int enemyType;
    void (*setUp)();
    int silver, gold;
  };
  const Case cases[] = {
      {"a bigger ship", kPatton, [] {}, 1, 0},
      {"a ship of the same size", kStarwolf, [] {}, 0, 0},
      {"during a situation", kPatton, [] { SetSituation(csAsteroids); }, 0, 0},
      {"a ship of the player's faction", kPatton, [] { EnemyShip[TShipRecord::Faction] = faFederation; }, 0, 0},
      {"a player of no faction", kPatton, [] { Player[TPlayerRecord::Faction] = 0; }, 0, 0},
      {"the flagship", kStarbaseType, [] {}, 1, 1},
      {"the flagship again", kStarbaseType, [] { Player[TPlayerRecord::GoldStar] = 1; }, 1, 0},
      {"the flagship by a player of no faction", kStarbaseType, [] { Player[TPlayerRecord::Faction] = 0; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyShip[TShipRecord::ShipType] = c.enemyType;
    EnemyShip[TShipRecord::Faction] = faCoalition;
    EnemyShip[TShipRecord::CargoCapacity] = 40;
    Player[TPlayerRecord::Faction] = faFederation;
    Player[TPlayerRecord::GoldStar] = 0;
    CombatSituation.fill(0);
    c.setUp();
    silver = gold = 0;
    answers = {daSecond};  // no tow
    FightingIn(4, 1, 0, 0);
    PlayerShip[TShipRecord::Crewmen] = 5;
    RandSeed(17);  // the loot's draws
    {
      const ScriptedDraws fight{0, 0, 0, 0, 0, 0};  // as WinAtTheBridge's
      OrderCrewAttack(CrewAttack::Standard);
    }
    EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
    EXPECT_EQ(silver, c.silver);
    EXPECT_EQ(gold, c.gold);
  }
}

// The money panel shows the bridge's experience as it comes in, again once
// the level-up check has paid what it pays, and the loot.
TEST_F(CrewCombat, TheBridgeRefreshesTheMoneyPanelOnceTheLevelUpHasPaid) {
  static std::vector<std::string> panel;
  panel.clear();
  Screens().UpdateMoneyAndShields = [] {
    panel.push_back(std::to_string(Player[TPlayerRecord::Credits]) + " " +
                    std::to_string(Player[TPlayerRecord::ExperiencePoints]));
  };
  Rules().CheckLevelUp = [] { Player[TPlayerRecord::Credits] += 500; };
  answers = {daSecond};  // no tow
  WinAtTheBridge();
  const std::string experience = " " + std::to_string(2 * GetShipBounty(kPatton));
  EXPECT_EQ(panel, (std::vector<std::string>{"1000" + experience, "1500" + experience, "4500" + experience}));
}

// A selection the sensor screen kept from an earlier contact pays nothing in a
// fight that was not started on it; a yes to the tow takes the ship along.
TEST_F(CrewCombat, AStaleContactPaysNoRewardAtTheBridge) {
  MakeContact(3, ckPirate, 2);
  FightContact = 0;
  answers = {1};
  WinAtTheBridge();
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000 + 3'000);
  EXPECT_FALSE(Record().Called("Message1 Reward"));
  EXPECT_EQ(boardedContacts, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipType], kPatton);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipFaction], faCoalition);

  // Nor does the fight's own contact once it has left the radar.
  TearDown();
  SetUp();
  MakeContact(3, ckPirate, 2);
  RadarContacts[3][TRadarContact::Active] = 0;
  FightContact = 3;
  answers = {2};
  WinAtTheBridge();
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000 + 3'000);
  EXPECT_FALSE(Record().Called("Message1 Reward"));
}

// The abducted man's ship, captured for the mission, leaves the radar: its
// ransom is not pressed on top of the mission's reward. Any other VIP's ship,
// or one whose abduction the boarding did not end, stays and is ransomed.
TEST_F(CrewCombat, AnAbductionTargetTakenAtTheBridgeLeavesTheRadar) {
  struct Case {
    const char* name;
    std::int32_t active, type;
    bool ended;  // the mission's own check found its target
    bool leaves;
    std::int32_t contact = 3;  // the radar slot of the fought ship
  };
  const Case cases[] = {
      {"the abduction's target", 1, mtAbduction, true, true},
      {"the abduction's target in the first radar slot", 1, mtAbduction, true, true, 1},
      {"an abduction going on", 1, mtAbduction, false, false},
      {"another mission ended by the boarding", 1, mtBounty, true, false},
      {"an abduction no longer running", 0, mtAbduction, false, false},
  };
  static bool ends = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeContact(c.contact, ckTrader, 2);
    FightContact = c.contact;
    CurrentMission[TMissionRecord::Active] = c.active;
    CurrentMission[TMissionRecord::MissionType] = c.type;
    ends = c.ended;
    Rules().MissionShipBoarded = [](std::int32_t contact) {
      boardedContacts.push_back(contact);
      if (ends) CurrentMission[TMissionRecord::Active] = 0;
    };
    answers = {daSecond};  // the ship is not towed
    if (c.leaves)
      WinAtTheBridge();
    else
      WinAtTheBridge({7});  // the ransom's draw
    EXPECT_EQ(boardedContacts, (std::vector<std::int32_t>{c.contact}));
    EXPECT_EQ(RadarContacts[static_cast<std::size_t>(c.contact)][TRadarContact::Active], c.leaves ? 0 : 1);
    EXPECT_EQ(Record().Called("Message1 VIP"), !c.leaves);
    // A trader's whole 30 units, and the ransom of a VIP left aboard.
    EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000 + 6'000 + (c.leaves ? 0 : 7 + 3 * GetShipBounty(kPatton)));
  }
}

// A VIP taken at the bridge: a civilian's ransom is pressed at once; a
// military one is ransomed for three bounties, or handed over to tip a
// running invasion in the system by a tenth of the other side's score, the
// wrong way when he is of the player's own faction.
TEST_F(CrewCombat, AVipTakenAtTheBridgeIsRansomedOrHandedOver) {
  const std::int32_t bounty = GetShipBounty(kPatton);
  struct Case {
    const char* name;
    int kind, faction;
    std::int32_t answer;  // to the military VIP's question
    bool invasion;
    std::int32_t credits, attackerScore, defenderScore;
    const char* notice;  // the last notice
  };
  const Case cases[] = {
      {"a civilian", ckTrader, faCoalition, 0, true, 1'000 + 6'000 + 7 + 3 * bounty, 400, 1'000, "Plundering"},
      {"ransomed", ckMilitary, faCoalition, daFirst, true, 1'000 + 3'000 + 3 * bounty, 400, 1'000, "Ransom!"},
      {"handed over", ckMilitary, faCoalition, daSecond, true, 1'000 + 3'000, 400 + 100, 1'000, "Capture!"},
      {"one of our own handed over", ckMilitary, faFederation, daSecond, true, 1'000 + 3'000, 400, 1'000 + 40,
       "Traitor!"},
      {"handed over with no war here", ckMilitary, faCoalition, daSecond, false, 1'000 + 3'000, 400, 1'000,
       "Plundering"},
      {"no answer", ckMilitary, faCoalition, daNone, true, 1'000 + 3'000, 400, 1'000, "Plundering"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeContact(3, c.kind, 2);
    RadarContacts[3][TRadarContact::Faction] = c.faction;
    FightContact = 3;
    TDataRow& system = StarSystems[1];
    system[TStarSystemRecord::InvasionActive] = c.invasion ? 1 : 0;
    system[TStarSystemRecord::InvasionAttacker] = faFederation;
    system[TStarSystemRecord::AttackerScore] = 400;
    system[TStarSystemRecord::DefenderScore] = 1'000;
    answers = {daSecond, c.answer};  // the ship is not towed
    if (c.kind == ckTrader)
      WinAtTheBridge({7});
    else
      WinAtTheBridge();
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits);
    EXPECT_EQ(system[TStarSystemRecord::AttackerScore], c.attackerScore);
    EXPECT_EQ(system[TStarSystemRecord::DefenderScore], c.defenderScore);
    ASSERT_FALSE(Record().notices.empty());
    EXPECT_EQ(Record().notices.back().topic, c.notice);
    EXPECT_EQ(Record().Called("Message1 VIP"), c.kind == ckTrader);
  }
  // The military VIP's question names his ransom.
  EXPECT_TRUE(Record().Called("Message2 VIP | You have captured a military VIP! You can either press a ransom of $ " +
                              FormatThousands(3 * bounty) +
                              " for him or turn him over to the government for interrogation? | Crew_Officer.jpg | "
                              "Ransom/Capture"));

  // A question closed without an answer takes neither choice, whatever the
  // tow's question before it was answered.
  TearDown();
  SetUp();
  Screens().ShowMessage2 = [](const std::string& topic, const std::string&, const std::string&, const std::string&,
                              const std::string&) {
    if (topic != "VIP") PictureQuestionResult = Answer();
  };
  MakeContact(3, ckMilitary, 2);
  RadarContacts[3][TRadarContact::Faction] = faCoalition;
  FightContact = 3;
  StarSystems[1][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[1][TStarSystemRecord::InvasionAttacker] = faFederation;
  StarSystems[1][TStarSystemRecord::AttackerScore] = 400;
  StarSystems[1][TStarSystemRecord::DefenderScore] = 1'000;
  answers = {daSecond};
  WinAtTheBridge();
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000 + 3'000);
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::AttackerScore], 400);
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::DefenderScore], 1'000);
  EXPECT_EQ(Record().notices.back().topic, "Plundering");
}

TEST_F(CrewCombat, LosingTheLastManLosesTheShip) {
  FightingIn(2, 0, 20, 0);
  PlayerShip[TShipRecord::Crewmen] = 1;
  PlayerShip[TShipRecord::BoardingAttackKind] = 1;
  PlayerShip[TShipRecord::CargoSystemModel] = 4;  // the hospital saves nobody from a lost boarding
  ScriptedDraws draws{0,                          // fire: strength 300, 225 after the quarter
                      0,                          // at the crewmen,
                      500,                        // not redirected (no marines aboard)
                      50};                        // 50 points: the only crewman falls
  OrderCrewAttack(CrewAttack::Standard);
  EXPECT_EQ(draws.Remaining(), 0u);  // the attack of nobody draws nothing
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
  EXPECT_EQ(FallenCrew[kFallenCrewmen], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], -1);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_EQ(CrewCombatOver, 1);
  const std::vector<std::string> calls{
      "music", "refresh",        "Message3 Defeat!", "music stops", "Message1 Your ship explodes!",
      "close", "close boarding", "refresh"};
  EXPECT_EQ(Record().calls, calls);
  EXPECT_FALSE(Record().Called("Message3 Ship hospital!"));
}

// Plundering the cargo bay: the kill, the experience, the loot (twice the
// money) within the free room, never below it; then back to the ship.
TEST_F(CrewCombat, PlunderingTheCargoBayLootsWhatFitsAndNeverCostsMoney) {
  struct Case {
    std::int32_t capacity, aboard;
    std::int32_t credits;
    const char* text;
  };
  const Case cases[] = {
      {100, 60, 1'000 + 8'000,
       "Congratulations! You loot 40E of cargo (20E have to be left behind due to limited cargo space). You can "
       "sell it for $8,000."},
      {10, 25, 1'000,  // a hold already over its size: nothing, and no money lost
       "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy "
       "ship."},
  };
  // The money panel, refreshed as the experience comes in, again once the
  // level-up check has paid what it pays, and as the loot comes in.
  Screens().UpdateMoneyAndShields = [] {
    Record().calls.push_back("money " + std::to_string(Player[TPlayerRecord::Credits]) + " " +
                             std::to_string(Player[TPlayerRecord::ExperiencePoints]));
  };
  Rules().CheckLevelUp = [] { Player[TPlayerRecord::Credits] += 500; };
  const std::string experience = std::to_string(GetShipBounty(kPatton));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    Record().calls.clear();
    Player[TPlayerRecord::Credits] = 1'000;
    Player[TPlayerRecord::ExperiencePoints] = 0;
    EnemyShip[TShipRecord::Alive] = 1;
    ShipCombatOver = 0;
    EnemyShip[TShipRecord::CargoCapacity] = 240;
    PlayerShip[TShipRecord::CargoCapacity] = c.capacity;
    CargoHold[1] = c.aboard;
    FightingIn(3, 0, 0, 0);
    answers = {1};
    ScriptedDraws draws{0, 30, 99};  // 120 units, 60 off a trader; $100 a unit; no droids
    ResolveCrewCombatRound();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits + 500);
    EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetShipBounty(kPatton));
    EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
    EXPECT_EQ(ShipCombatOver, 1);
    EXPECT_EQ(CargoHold[1], c.aboard);
    const std::vector<std::string> calls{"music stops",
                                         "reward sound",
                                         "Message3 Area secure!",
                                         "jingle",
                                         "Message4 Cargobay!",
                                         "count 9",
                                         "money 1000 " + experience,
                                         "money 1500 " + experience,
                                         "Message6 FederationLogo.jpg",
                                         "Message3 Plundering",
                                         "money " + std::to_string(c.credits + 500) + " " + experience,
                                         std::string("Message7 ") + c.text,
                                         "close boarding",
                                         "close"};
    EXPECT_EQ(Record().calls, calls);
  }
}

// Declining to plunder secures the bay and leaves the bridge to fight for;
// the kill is counted only there.
TEST_F(CrewCombat, DecliningToPlunderKeepsTheBridgeOpen) {
  FightingIn(3, 0, 0, 0);
  BoardingAreas[4] = 2;
  FallenCrew[kFallenMarines] = 3;
  answers = {2};
  ScriptedDraws none{};
  ResolveCrewCombatRound();
  EXPECT_TRUE(none.Ranges().empty());
  EXPECT_EQ(BoardingAreas[3], 3);
  EXPECT_EQ(BoardingAreas[4], 1);
  EXPECT_EQ(BoardingPhase, 2);
  EXPECT_EQ(FallenCrew[kFallenMarines], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_FALSE(Record().Called("count 9"));
  EXPECT_EQ(CrewCombatOver, 0);
}

// Each area is defended by a quarter of each reserve and up to another
// quarter: crewmen (at least one while any are left), or the pirates once no
// crewman is; the marines and the droids. The airlock's defenders are drawn
// as the boarding opens, the next area's when the party moves in.
TEST_F(CrewCombat, EachAreaIsDefendedByAQuarterOfTheReservesAndUpToAnother) {
  struct Case {
    std::int32_t crewmen, pirates, marines, droids;
    std::vector<std::int32_t> draws;
    std::vector<std::int32_t> ranges;
    std::int32_t crewGroup, marineGroup, droidGroup;
  };
  const Case cases[] = {
      {20, 6, 12, 8, {2, 1, 0}, {5, 3, 2}, 7, 4, 2},
      {20, 6, 12, 8, {4, 2, 1}, {5, 3, 2}, 9, 5, 3},
      {3, 6, 0, 0, {0, 0, 0}, {0, 0, 0}, 1, 0, 0},
      {0, 8, 4, 0, {1, 0, 0}, {2, 1, 0}, 3, 1, 0},
      {0, 3, 0, 40, {0, 0, 9}, {0, 0, 10}, 0, 0, 19},
      {1, 4, 0, 0, {0, 0, 0}, {0, 0, 0}, 1, 0, 0},  // the last crewman defends, the pirates wait
      {0, 1, 0, 0, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},  // a lone pirate's quarter is nobody
      {0, 0, 4, 8, {0, 1}, {1, 2}, 0, 1, 3},        // neither crewmen nor pirates: no crew group is drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.crewmen) + " " + std::to_string(c.pirates) + " " + std::to_string(c.marines) + " " +
                 std::to_string(c.droids));
    EnemyShip[TShipRecord::Crewmen] = c.crewmen;
    EnemyShip[TShipRecord::Pirates] = c.pirates;
    EnemyShip[TShipRecord::Marines] = c.marines;
    EnemyShip[TShipRecord::Droids] = c.droids;
    EnemyShip[TShipRecord::AreaDefenders] = 0;
    {
      ScriptedDraws draws(c.draws);
      OpenCrewCombat();
      EXPECT_EQ(draws.Ranges(), c.ranges);
    }
    EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 1);
    EXPECT_EQ(BoardingPhase, 1);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], c.crewGroup);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 1], c.marineGroup);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 2], c.droidGroup);
    // What is left of the reserves defends the areas further in.
    const bool crewDefend = c.crewmen > 0;
    EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], c.crewmen - (crewDefend ? c.crewGroup : 0));
    EXPECT_EQ(EnemyShip[TShipRecord::Pirates], c.pirates - (crewDefend ? 0 : c.crewGroup));
    EXPECT_EQ(EnemyShip[TShipRecord::Marines], c.marines - c.marineGroup);
    EXPECT_EQ(EnemyShip[TShipRecord::Droids], c.droids - c.droidGroup);
  }
  EXPECT_TRUE(Record().notices.empty()) << "the airlock's defenders meet the party without a notice";

  // The corridors, once chosen: their own draw from what is left, and the notice.
  BoardingPhase = 2;
  BoardingAreas[1] = 3;
  BoardingAreas[2] = 1;
  EnemyShip[TShipRecord::Crewmen] = 8;
  EnemyShip[TShipRecord::Marines] = 4;
  EnemyShip[TShipRecord::Droids] = 0;
  answers = {daYes};
  {
    ScriptedDraws draws{1, 0, 0};
    SelectBoardingArea(2);
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{2, 1, 0}));
  }
  EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 2);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 3);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 1], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], 5);
  EXPECT_EQ(BoardingPhase, 1);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Under attack!");
}

// The bridge is defended by everyone left aboard: the crewmen with the
// pirates, the marines and the droids, with no draw.
TEST_F(CrewCombat, EveryoneLeftAboardDefendsTheBridge) {
  struct Case {
    std::int32_t crewmen, pirates, marines, droids;
    std::int32_t crew;  // the bridge's crew group
  } cases[] = {
      {3, 2, 4, 1, 5}, {0, 0, 0, 0, 0}, {7, 0, 0, 5, 7}, {0, 6, 2, 0, 6}, {2'147'483'000, 1'000, 1, 1, 2'147'483'647}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.crewmen) + " " + std::to_string(c.pirates));
    Record().notices.clear();
    FightingIn(3, 9, 9, 9);  // what the cargo bay had left
    BoardingPhase = 2;
    BoardingAreas[4] = 1;
    EnemyShip[TShipRecord::Crewmen] = c.crewmen;
    EnemyShip[TShipRecord::Pirates] = c.pirates;
    EnemyShip[TShipRecord::Marines] = c.marines;
    EnemyShip[TShipRecord::Droids] = c.droids;
    answers = {daYes};
    {
      ScriptedDraws none{};
      SelectBoardingArea(4);
      EXPECT_TRUE(none.Ranges().empty());
    }
    EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 4);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], c.crew);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 1], c.marines);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 2], c.droids);
    EXPECT_EQ(BoardingPhase, 1);
    ASSERT_EQ(Record().notices.size(), 1u);
    EXPECT_EQ(Record().notices[0].topic, "Under attack!");
  }
}

// An area is held while any defender of any kind is left in it.
TEST_F(CrewCombat, AnyDefenderLeftHoldsTheArea) {
  for (const auto& [crew, marines, droids] : {std::tuple{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
    SCOPED_TRACE(std::to_string(crew) + " " + std::to_string(marines) + " " + std::to_string(droids));
    FightingIn(1, crew, marines, droids);
    Party(5, 0, 0, 0, 0);
    BoardingAreas[2] = BoardingAreas[3] = BoardingAreas[4] = 2;
    ResolveCrewCombatRound();
    EXPECT_EQ(BoardingAreas[1], 1);
    EXPECT_EQ(BoardingPhase, 1);
    EXPECT_TRUE(Record().notices.empty());
  }
}

TEST_F(CrewCombat, SecuringAnAreaOpensTheNextOnes) {
  FightingIn(1, 0, 0, 0);
  BoardingAreas[2] = BoardingAreas[3] = BoardingAreas[4] = 2;
  ResolveCrewCombatRound();
  EXPECT_EQ((std::vector<std::int32_t>{BoardingAreas[1], BoardingAreas[2], BoardingAreas[3], BoardingAreas[4]}),
            (std::vector<std::int32_t>{3, 1, 2, 2}));
  EXPECT_EQ(BoardingPhase, 2);
  EnemyShip[TShipRecord::BoardingArea] = 2;
  ResolveCrewCombatRound();
  EXPECT_EQ((std::vector<std::int32_t>{BoardingAreas[1], BoardingAreas[2], BoardingAreas[3], BoardingAreas[4]}),
            (std::vector<std::int32_t>{3, 3, 1, 1}));
}

// Each area secured opens the next ones and starts the count of the fallen
// anew; the cargo bay only when the party stays aboard.
TEST_F(CrewCombat, EachAreaSecuredOpensTheNextAndCountsTheFallenAnew) {
  struct Case {
    std::int32_t area;
    std::vector<std::int32_t> areasAfter;
  } cases[] = {{1, {3, 1, 2, 2}}, {2, {3, 3, 1, 1}}, {3, {3, 3, 3, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    Record().notices.clear();
    Record().calls.clear();
    FightingIn(c.area, 0, 0, 0);
    if (c.area == 1) BoardingAreas[2] = BoardingAreas[3] = BoardingAreas[4] = 2;
    if (c.area == 2) BoardingAreas[3] = BoardingAreas[4] = 2;
    if (c.area == 3) BoardingAreas[4] = 1;
    Party(4, 0, 0, 0, 0);
    FallenCrew = {2, 1, 0, 0, 3};
    answers = {2};  // no plunder: the party stays aboard
    ResolveCrewCombatRound();
    EXPECT_EQ((std::vector<std::int32_t>{BoardingAreas[1], BoardingAreas[2], BoardingAreas[3], BoardingAreas[4]}),
              c.areasAfter);
    EXPECT_EQ(FallenCrew, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(BoardingPhase, 2);
    EXPECT_EQ(CrewCombatOver, 0);
    std::vector<std::string> topics;
    for (const auto& notice : Record().notices) topics.push_back(notice.topic);
    EXPECT_EQ(topics, (std::vector<std::string>{"Area secure!"}));
    EXPECT_EQ(Record().Called("Message4 Cargobay!"), c.area == 3);
  }
}

// A boarding opens at the airlock, the other areas locked, with no one fallen
// yet, whatever the last boarding left.
TEST_F(CrewCombat, ABoardingOpensAtTheAirlockWithTheRestLocked) {
  BoardingAreas[1] = BoardingAreas[2] = BoardingAreas[3] = BoardingAreas[4] = 3;
  FallenCrew = {1, 2, 3, 4, 5};
  CrewCombatOver = 1;
  BoardingPhase = 2;
  EnemyShip[TShipRecord::BoardingArea] = 4;
  EnemyShip[TShipRecord::Crewmen] = 8;
  {
    ScriptedDraws draws{1};
    OpenCrewCombat();
  }
  EXPECT_EQ((std::vector<std::int32_t>{BoardingAreas[1], BoardingAreas[2], BoardingAreas[3], BoardingAreas[4]}),
            (std::vector<std::int32_t>{1, 2, 2, 2}));
  EXPECT_EQ(FallenCrew, (std::array<std::int32_t, 5>{}));
  EXPECT_EQ(CrewCombatOver, 0);
  EXPECT_EQ(BoardingPhase, 1);
  EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 3);
  EXPECT_TRUE(Record().Called("refresh"));
}

// Which of the player's kinds the defenders hit, by the kind of the player's
// previous attack.
TEST_F(CrewCombat, TheDefendersFireByTheKindOfThePreviousAttack) {
  struct Case {
    const char* name;
    std::int32_t kind;
    std::int32_t crewmen, officers, marines, droids;
    std::vector<std::int32_t> draws;
    std::int32_t crewmenAfter, officersAfter, marinesAfter, droidsAfter;
  };
  const Case cases[] = {
      // Strength 50 (38): the marines shield the others, 38 points kill two of three.
      {"marines shield", 1, 5, 0, 3, 0, {0, 0, 500, 0}, 5, 0, 1, 0},
      // The one draw in a hundred that is drawn again, here at the crewmen.
      {"drawn again", 1, 5, 0, 3, 0, {0, 0, 5, 40, 0}, 1, 0, 3, 0},
      // Droids alone are aimed at with no redirection draw.
      {"droids alone", 1, 0, 0, 0, 3, {0, 7, 0}, 0, 0, 0, 2},
      // After a commando strike (50 halved: 25, then 19) two shots a round: at
      // the pirates (nobody), then at 200, which hits nobody while crewmen are
      // left; the next round at the crewmen, who weigh 30 now: one falls.
      {"two shots", 2, 5, 0, 0, 5, {0, 40, 200, 0, 0}, 4, 0, 0, 5},
      // A single officer left in the rear spares the droids as well; the next
      // round's first shot takes him.
      {"one officer", 2, 0, 1, 0, 5, {0, 40, 200, 62, 0}, 0, 0, 0, 5},
      // A second shot below 181 goes where it was drawn: here at the marines, one of whom falls.
      {"the second shot at the marines", 2, 5, 0, 3, 5, {0, 40, 100, 0}, 5, 0, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightingIn(2, 10, 0, 0);
    PlayerShip[TShipRecord::BoardingAttackKind] = c.kind;
    Party(c.crewmen, c.officers, 0, c.marines, c.droids);
    ScriptedDraws draws{std::vector<std::int32_t>(c.draws)};
    EnemyCrewFire();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], c.crewmenAfter);
    EXPECT_EQ(PlayerShip[TShipRecord::Officers], c.officersAfter);
    EXPECT_EQ(PlayerShip[TShipRecord::Marines], c.marinesAfter);
    EXPECT_EQ(PlayerShip[TShipRecord::Droids], c.droidsAfter);
    EXPECT_EQ(FallenCrew[kFallenCrewmen], c.crewmen - c.crewmenAfter);
    EXPECT_EQ(FallenCrew[kFallenOfficers], c.officers - c.officersAfter);
    EXPECT_EQ(FallenCrew[kFallenMarines], c.marines - c.marinesAfter);
    EXPECT_EQ(FallenCrew[kFallenDroids], c.droids - c.droidsAfter);
  }
}

// Before any attack of the player's, the defenders' draw out of 205 picks
// the kind they fire at: up to 80 the crewmen, to 160 the pirates, to 180 the
// marines, to 200 the officers (whom the marines shield, after one draw out
// of 250 of 10 or more), above that the droids.
TEST_F(CrewCombat, TheDefendersAimByTheirDraw) {
  struct Case {
    std::int32_t r;
    std::int32_t marines;
    std::vector<std::int32_t> more;  // the draws after the aim
    int hit;                         // the FallenCrew counter that counts the shot
  };
  const Case cases[] = {
      {0, 3, {}, kFallenCrewmen},      {80, 3, {}, kFallenCrewmen},      {81, 3, {}, kFallenPirates},
      {160, 3, {}, kFallenPirates},    {161, 3, {}, kFallenMarines},     {180, 3, {}, kFallenMarines},
      {181, 0, {10}, kFallenOfficers}, {200, 0, {10}, kFallenOfficers},  {181, 3, {10}, kFallenMarines},
      {200, 3, {10}, kFallenMarines},  {181, 3, {9, 0}, kFallenCrewmen}, {201, 3, {}, kFallenDroids},
      {204, 3, {}, kFallenDroids},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + " with " + std::to_string(c.marines) + " marines");
    FightingIn(2, 10, 0, 0);
    PlayerShip[TShipRecord::BoardingAttackKind] = 0;
    Party(5, 2, 2, c.marines, 2);
    std::vector<std::int32_t> values{0, c.r};  // strength 50 (38 after the quarter), then the aim
    values.insert(values.end(), c.more.begin(), c.more.end());
    {
      ScriptedDraws draws(values);
      EnemyCrewFire();
      EXPECT_EQ(draws.Remaining(), 0u);
      ASSERT_GE(draws.Ranges().size(), 2u);
      EXPECT_EQ(draws.Ranges()[1], 205);
      if (!c.more.empty()) {
        EXPECT_EQ(draws.Ranges()[2], 250);
      }
    }
    for (int kind = 0; kind < static_cast<int>(FallenCrew.size()); ++kind)
      EXPECT_EQ(FallenCrew[static_cast<std::size_t>(kind)] > 0, kind == c.hit) << kind;
  }
}

// After a standard attack the marines shield the others: a draw out of 1000
// (500 in veteran mode) of 10 or more turns the shot onto them, below 10 it is
// drawn again; with nobody but droids aboard it goes at the droids undrawn.
// Officers alone aboard take a shot drawn at them without a redirection.
TEST_F(CrewCombat, TheDefendersAimAfterAStandardAttackAndAtOfficersAlone) {
  struct Case {
    const char* name;
    std::int32_t kind;
    std::int32_t crewmen, officers, pirates, marines, droids;
    bool veteran;
    std::vector<std::int32_t> draws;   // after the defenders' strength
    std::vector<std::int32_t> ranges;  // of those draws and the hit's
    int hit;
  };
  const Case cases[] = {
      {"onto the marines", 1, 18, 1, 1, 3, 0, false, {100, 10}, {205, 1'000, 19}, kFallenMarines},
      {"onto the marines, veteran", 1, 18, 1, 1, 3, 0, true, {100, 10}, {205, 500, 19}, kFallenMarines},
      {"drawn again", 1, 18, 1, 1, 3, 0, false, {100, 9, 120}, {205, 1'000, 205, 19}, kFallenPirates},
      {"no marines: where it was drawn", 1, 18, 1, 1, 0, 0, false, {100, 10}, {205, 1'000, 19}, kFallenPirates},
      {"droids alone", 1, 0, 0, 0, 0, 3, false, {0}, {205, 19}, kFallenDroids},
      {"officers alone", 0, 0, 3, 0, 0, 0, false, {190}, {205, 19}, kFallenOfficers},
      {"officers alone, at the rim", 0, 0, 3, 0, 0, 0, false, {181}, {205, 19}, kFallenOfficers},
      {"officers and a droid", 0, 0, 3, 0, 0, 1, false, {190, 10}, {205, 250, 19}, kFallenOfficers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AimedShotHits(c.kind, {c.crewmen, c.officers, c.pirates, c.marines, c.droids}, c.veteran, c.draws, c.ranges, c.hit);
  }
}

// While the crewmen, officers and pirates aboard are no more than a fifth
// above the ship's least crew, a shot at the crewmen is turned away from them:
// redrawn on a draw of 10 or less out of 100 (50 in veteran mode), else onto
// the marines when there are any; with only crewmen left it stays on them.
TEST_F(CrewCombat, ASmallCrewKeepsItsCrewmenOutOfHarm) {
  struct Case {
    const char* name;
    std::int32_t crewmen, officers, pirates, marines, droids;
    bool veteran;
    std::vector<std::int32_t> draws;   // after the defenders' strength
    std::vector<std::int32_t> ranges;  // of those draws and the hit's
    int hit;                           // the FallenCrew counter that counts the shot
  };
  // The Patton's least crew is 16: up to 19 aboard is a small crew.
  const Case cases[] = {
      {"crewmen alone", 5, 0, 0, 0, 0, false, {40}, {205, 19}, kFallenCrewmen},
      {"marines aboard", 5, 0, 0, 3, 0, false, {40, 10}, {205, 100, 19}, kFallenMarines},
      {"marines aboard, redrawn", 5, 0, 0, 3, 0, false, {40, 9, 20}, {205, 100, 205, 19}, kFallenCrewmen},
      {"marines aboard, veteran", 5, 0, 0, 3, 0, true, {40, 10}, {205, 50, 19}, kFallenMarines},
      {"one pirate aboard, redrawn", 5, 0, 1, 0, 0, false, {40, 9, 100}, {205, 100, 205, 19}, kFallenPirates},
      {"one pirate aboard", 5, 0, 1, 0, 0, false, {40, 10}, {205, 100, 19}, kFallenCrewmen},
      {"an officer aboard, redrawn", 5, 1, 0, 0, 0, false, {40, 9, 190}, {205, 100, 205, 19}, kFallenOfficers},
      {"droids aboard, redrawn", 5, 0, 0, 0, 2, false, {40, 9, 202}, {205, 100, 205, 19}, kFallenDroids},
      {"nineteen aboard", 17, 1, 1, 3, 0, false, {40, 10}, {205, 100, 19}, kFallenMarines},
      {"twenty aboard", 18, 1, 1, 3, 0, false, {40}, {205, 19}, kFallenCrewmen},
      {"a shot at the pirates", 5, 0, 1, 3, 0, false, {81}, {205, 19}, kFallenPirates},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AimedShotHits(0, {c.crewmen, c.officers, c.pirates, c.marines, c.droids}, c.veteran, c.draws, c.ranges, c.hit);
  }
}

// A shot of the defenders that uses its whole strength fells a kind's
// members by their weight: crewmen and officers 10, pirates 20, marines 30,
// droids 50, a part of one weight counting as one more. After a commando or
// EMP strike the crewmen and officers in the rear weigh 30 and the pirates 60.
TEST_F(CrewCombat, TheDefendersShotFellsByTheWeightOfTheKind) {
  struct Case {
    const char* kind;
    bool rear;
    int field;
    std::int32_t aim;       // the draw out of 205
    std::int32_t strength;  // of the shot
    std::int32_t fallen;
  };
  const Case cases[] = {
      {"crewmen", false, TShipRecord::Crewmen, 0, 40, 4},     {"crewmen", false, TShipRecord::Crewmen, 0, 41, 5},
      {"officers", false, TShipRecord::Officers, 190, 40, 4}, {"officers", false, TShipRecord::Officers, 190, 41, 5},
      {"pirates", false, TShipRecord::Pirates, 100, 40, 2},   {"pirates", false, TShipRecord::Pirates, 100, 41, 3},
      {"marines", false, TShipRecord::Marines, 170, 60, 2},   {"marines", false, TShipRecord::Marines, 170, 61, 3},
      {"droids", false, TShipRecord::Droids, 202, 50, 1},     {"droids", false, TShipRecord::Droids, 202, 51, 2},
      {"crewmen", true, TShipRecord::Crewmen, 30, 60, 2},     {"crewmen", true, TShipRecord::Crewmen, 0, 61, 3},
      {"officers", true, TShipRecord::Officers, 61, 60, 2},   {"officers", true, TShipRecord::Officers, 65, 61, 3},
      {"pirates", true, TShipRecord::Pirates, 31, 60, 1},     {"pirates", true, TShipRecord::Pirates, 60, 61, 2},
      {"marines", true, TShipRecord::Marines, 66, 60, 2},     {"marines", true, TShipRecord::Marines, 180, 61, 3},
      {"droids", true, TShipRecord::Droids, 181, 50, 1},      {"droids", true, TShipRecord::Droids, 204, 51, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.rear ? " in the rear" : "") + " under " + std::to_string(c.strength));
    // Ten defenders roll 50 + d, twenty in the rear half of 100 + d; less a quarter.
    const std::int32_t defenders = c.rear ? 20 : 10;
    std::int32_t d = 0;
    while (d < 100) {
      const std::int32_t rolled = c.rear ? (100 + d) / 2 : 50 + d;
      if (rolled - rolled / 4 == c.strength) break;
      ++d;
    }
    ASSERT_LT(d, c.rear ? 100 : 50);
    FightingIn(2, defenders, 0, 0);
    PlayerShip[TShipRecord::BoardingAttackKind] = c.rear ? 2 : 0;
    Party(0, 0, 0, 0, 0);
    PlayerShip[c.field] = 10;
    {
      ScriptedDraws draws{d, c.aim, 0};  // the hit draws below the weight: the whole strength
      EnemyCrewFire();
      EXPECT_EQ(draws.Remaining(), 0u);
      EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{c.rear ? 100 : 50, 205, c.strength / 2}));
    }
    EXPECT_EQ(PlayerShip[c.field], 10 - c.fallen);
  }
}

// The defenders' fire stops with the party's last man down: after a commando
// strike the round's second shot is not fired at nobody, whatever strength is
// left. Twenty defenders roll 88 (d 76), halved in the rear and less a
// quarter: 66, of which a hit of 30 takes the one crewman.
TEST_F(CrewCombat, TheFireStopsWithTheLastManDown) {
  FightingIn(2, 20, 0, 0);
  PlayerShip[TShipRecord::BoardingAttackKind] = 2;
  Party(1, 0, 0, 0, 0);
  {
    ScriptedDraws draws{76, 0, 30};  // the roll, at the crewmen, a hit of 30
    EnemyCrewFire();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100, 205, 33}));
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
  EXPECT_EQ(FallenCrew[kFallenCrewmen], 1);
}

TEST_F(CrewCombat, TheHospitalReturnsHalfOfTheFallen) {
  PlayerShip[TShipRecord::CargoSystemModel] = 4;
  PlayerShip[TShipRecord::Crewmen] = 1;
  FallenCrew = {5, 3, 0, 1, 0};
  ShipHospitalRecovery();
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 0);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().text,
            "After the combat 3 men could be saved from death and are able to return to service.");
  PlayerShip[TShipRecord::CargoSystemModel] = 3;
  ShipHospitalRecovery();
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);

  // Each kind gets its own fallen back: crewmen, marines, pirates, officers, droids.
  PlayerShip[TShipRecord::CargoSystemModel] = 4;
  Party(0, 0, 0, 0, 0);
  FallenCrew = {5, 3, 7, 9, 11};
  ShipHospitalRecovery();
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Pirates], 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 4);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 5);
  EXPECT_EQ(Record().notices.back().text,
            "After the combat 15 men could be saved from death and are able to return to service.");
}

// The EMP strike hits only the droid defenders and captures some of those
// that stood.
TEST_F(CrewCombat, TheEmpStrikeCapturesDroidsThatStood) {
  FightingIn(2, 6, 0, 4);
  PlayerShip[TShipRecord::Marines] = 10;
  ScriptedDraws draws{0,   // strength 150: power 25, 31 with the quarter
                      0,   // the whole 31: one droid stunned
                      0};  // one captured
  CrewEmpStrike();
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(PlayerShip[TShipRecord::BoardingAttackKind], 2);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 2], 3);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 6);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 1);
  EXPECT_TRUE(Record().Called("Message1 Droids captured!"));

  // A hundred marines strike with 312: against more than ten droids the
  // strike is held to half their strength (275 against eleven, which stuns
  // six of them); against ten the whole 312 goes (seven stunned, three
  // stand); on a lone droid it stuns more than there is, and none is left,
  // not fewer.
  struct Strike {
    std::int32_t droids;
    std::vector<std::int32_t> ranges;  // the strength, the hit, the capture
    std::int32_t left;
  } strikes[] = {{11, {1'500, 137, 6}, 5}, {10, {1'500, 156, 7}, 3}, {1, {1'500, 156, 1}, 0}};
  for (const Strike& c : strikes) {
    SCOPED_TRACE(c.droids);
    FightingIn(2, 6, 0, c.droids);
    Party(0, 0, 0, 100, 0);
    {
      ScriptedDraws strike{0, 0, 0};
      CrewEmpStrike();
      EXPECT_EQ(strike.Remaining(), 0u);
      EXPECT_EQ(strike.Ranges(), c.ranges);
    }
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 2], c.left);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 6);
    EXPECT_EQ(PlayerShip[TShipRecord::Droids], 1);
  }
}

TEST_F(CrewCombat, CommandsAreRefusedOutOfTurnOrWithoutSense) {
  FightingIn(2, 5, 0, 0);
  PlayerShip[TShipRecord::Droids] = 4;
  ScriptedDraws none{};
  OrderCrewAttack(CrewAttack::Standard);  // droids only
  OrderCrewAttack(CrewAttack::Emp);       // no droid defenders
  PlayerShip[TShipRecord::Droids] = 0;
  PlayerShip[TShipRecord::Crewmen] = 4;
  OrderCrewAttack(CrewAttack::Commando);  // neither marines nor droids
  BoardingPhase = 2;
  OrderCrewAttack(CrewAttack::Standard);
  SelectBoardingArea(1);  // secured
  BoardingAreas[3] = 2;
  SelectBoardingArea(3);  // locked
  BoardingAreas[4] = 1;
  answers = {2};
  SelectBoardingArea(4);  // not confirmed
  EXPECT_TRUE(none.Ranges().empty());
  std::vector<std::string> topics;
  for (const auto& notice : Record().notices) topics.push_back(notice.topic);
  EXPECT_EQ(topics, (std::vector<std::string>{"N/A!", "N/A!", "N/A!", "Sorry!", "Secured!", "N/A"}));
  EXPECT_EQ(BoardingPhase, 2);
  EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 4);

  answers = {1};
  EnemyShip[TShipRecord::Crewmen] = 3;
  EnemyShip[TShipRecord::Pirates] = 2;
  EnemyShip[TShipRecord::Marines] = 4;
  SelectBoardingArea(4);  // the bridge: everyone left defends, no draw
  EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 4);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 5);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 1], 4);
  EXPECT_EQ(BoardingPhase, 1);
  EXPECT_EQ(Record().notices.back().topic, "Under attack!");
  SelectBoardingArea(3);
  EXPECT_EQ(Record().notices.back().text,
            "You are already under attack. First you have to overcome the enemy in this area of the ship.");
}

// The rolled strength of each attack shows in the draws: Random(h) for the
// roll of h = S div 2, then Random(S' div 2) for the first shot, where S' is
// the roll with its quarter added. A first shot of 0 spends the whole S'.
TEST_F(CrewCombat, EachKindCountsForItsWeightInTheAttackStrength) {
  struct Case {
    const char* name;
    bool standard;
    std::int32_t crewmen, officers, pirates, marines, droids;
    std::int32_t half, shotRange;
  };
  const Case cases[] = {
      {"crewmen", true, 4, 0, 0, 0, 0, 20, 12},           // 40: 20 + 5
      {"pirates", true, 0, 0, 4, 0, 0, 40, 25},           // 80: 40 + 10
      {"marines", true, 0, 0, 0, 4, 0, 60, 37},           // 120: 60 + 15
      {"officers", true, 4, 4, 0, 0, 0, 44, 27},          // 80 + 4 x 2: 44 + 11
      {"ten officers", true, 0, 10, 0, 0, 0, 60, 37},     // 100 + 10 x 2: 60 + 15
      {"twelve officers", true, 0, 12, 0, 0, 0, 75, 46},  // 120 + 10 x 3: only ten add their share
      {"droids stay back", true, 4, 0, 0, 0, 3, 20, 12},
      {"commando marines", false, 0, 0, 0, 4, 0, 60, 37},
      {"commando droids", false, 0, 0, 0, 0, 2, 50, 31},             // 100: 50 + 12
      {"commando spares the others", false, 4, 0, 4, 2, 0, 30, 18},  // 60: 30 + 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightingIn(2, 10, 0, 0);
    Party(c.crewmen, c.officers, c.pirates, c.marines, c.droids);
    ScriptedDraws draws{0, 0, 0};  // the lowest roll, at the crew group, the whole strength
    if (c.standard)
      CrewStandardAttack();
    else
      CrewCommandoStrike();
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{c.half, 205, c.shotRange}));
    const std::int32_t spent = c.half + c.half / 4;
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], std::max(0, (100 - spent) / 10));
  }
}

// A shot of the player's attack goes at the group its draw out of 205 picks:
// the standard attack's at the crewmen up to 160, the marines up to 195, the
// droids above; the commando strike's up to 30 and 120.
TEST_F(CrewCombat, EachShotOfAnAttackGoesAtTheGroupItsDrawPicks) {
  struct Case {
    bool standard;
    std::int32_t r;
    std::int32_t crew, marines, droids;  // the defenders left
  };
  // The standard attack of four crewmen: 25 points; the commando strike of four marines: 75.
  const Case cases[] = {
      {true, 0, 7, 4, 2},    {true, 160, 7, 4, 2},   {true, 161, 10, 3, 2},  {true, 195, 10, 3, 2},
      {true, 196, 10, 4, 1}, {true, 204, 10, 4, 1},  {false, 0, 2, 4, 2},    {false, 30, 2, 4, 2},
      {false, 31, 10, 1, 2}, {false, 120, 10, 1, 2}, {false, 121, 10, 4, 0}, {false, 204, 10, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard ? "standard " : "commando ") + std::to_string(c.r));
    FightingIn(2, 10, 4, 2);
    if (c.standard)
      Party(4, 0, 0, 0, 0);
    else
      Party(0, 0, 0, 4, 0);
    {
      ScriptedDraws draws{0, c.r, 0};  // the lowest roll, the group, the whole strength
      if (c.standard)
        CrewStandardAttack();
      else
        CrewCommandoStrike();
      EXPECT_EQ(draws.Ranges(),
                c.standard ? (std::vector<std::int32_t>{20, 205, 12}) : (std::vector<std::int32_t>{60, 205, 37}));
    }
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], c.crew);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 1], c.marines);
    EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 2], c.droids);
    EXPECT_EQ(PlayerShip[TShipRecord::BoardingAttackKind], c.standard ? 1 : 2);
  }
}

// While any group of the defenders is larger than ten, the attack is held to
// half their strength; and while any kind of the party is, the defenders'
// fire to half the party's. Eighty crewmen attack with 500; forty defenders
// fire 150.
TEST_F(CrewCombat, AnyGroupAboveTenHoldsTheFireToHalfItsSideStrength) {
  struct Case {
    const char* name;
    bool attack;                            // the party's, or the defenders' fire
    std::array<std::int32_t, 3> defenders;  // crew, marines, droids
    std::array<std::int32_t, 2> party;      // crewmen, droids
    std::vector<std::int32_t> ranges;       // the roll, the group, the hit
    std::int32_t crewLeft;                  // of the side fired at
  };
  const Case cases[] = {
      {"eleven defenders", true, {11, 0, 0}, {80, 0}, {400, 205, 27}, 5},
      {"ten defenders", true, {10, 0, 0}, {80, 0}, {400, 205, 250}, 0},
      {"eleven marines among them", true, {10, 11, 0}, {80, 0}, {400, 205, 107}, 0},
      {"eleven droids among them", true, {10, 0, 11}, {80, 0}, {400, 205, 162}, 0},
      {"ten of each", true, {10, 10, 10}, {80, 0}, {400, 205, 250}, 0},
      {"eleven crewmen fired at", false, {40, 0, 0}, {11, 0}, {200, 205, 27}, 5},
      {"ten crewmen fired at", false, {40, 0, 0}, {10, 0}, {200, 205, 75}, 0},
      {"ten crewmen and eleven droids fired at", false, {40, 0, 0}, {10, 11}, {200, 205, 75}, 0},
      // A hundred defenders fire 375, held to the 280 of a crewman and eleven droids.
      {"a crewman and eleven droids under heavy fire", false, {100, 0, 0}, {1, 11}, {500, 205, 140}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightingIn(2, c.defenders[0], c.defenders[1], c.defenders[2]);
    PlayerShip[TShipRecord::BoardingAttackKind] = 0;
    Party(c.party[0], 0, 0, 0, c.party[1]);
    {
      ScriptedDraws draws{0, 0, 0};  // the lowest roll, at the crew, the whole strength
      if (c.attack)
        CrewStandardAttack();
      else
        EnemyCrewFire();
      EXPECT_EQ(draws.Remaining(), 0u);
      EXPECT_EQ(draws.Ranges(), c.ranges);
    }
    EXPECT_EQ(c.attack ? EnemyShip[TShipRecord::AreaDefenders] : PlayerShip[TShipRecord::Crewmen], c.crewLeft);
  }
}

// Marines weigh 30 on both sides: a hit of 30 points takes one of them.
TEST_F(CrewCombat, AMarineWeighsThirtyWhicheverSideHeFightsOn) {
  // The commando strike of four marines: 75 points, 30 at the defending
  // marines, the 45 left at the defending crewmen.
  FightingIn(2, 10, 4, 0);
  PlayerShip[TShipRecord::Marines] = 4;
  {
    ScriptedDraws draws{0, 31, 30, 0, 0};
    CrewCommandoStrike();
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders + 1], 3);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 5);

  // The fire of fourteen crewmen and four marines: h = (140 + 120) div 2.
  FightingIn(2, 14, 4, 0);
  PlayerShip[TShipRecord::BoardingAttackKind] = 1;
  PlayerShip[TShipRecord::Marines] = 5;
  {
    ScriptedDraws draws{0, 0, 500, 0};  // 130 - 32 = 98 at the marines, all of it
    EnemyCrewFire();
    EXPECT_EQ(draws.Ranges().front(), 130);
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 1);  // (150 - 98) div 30
  EXPECT_EQ(FallenCrew[kFallenMarines], 4);

  // A smaller fire of 53 points: (150 - 53) div 30 marines stand.
  FightingIn(2, 14, 0, 0);
  PlayerShip[TShipRecord::Marines] = 5;
  {
    ScriptedDraws draws{0, 0, 500, 0};
    EnemyCrewFire();
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 3);
}

// Each attack is refused only where it makes no sense: the standard attack
// with droids alone, the commando strike without marines or droids, the EMP
// strike with no droids among the defenders.
TEST_F(CrewCombat, EachAttackIsRefusedOnlyWhereItMakesNoSense) {
  struct Case {
    CrewAttack attack;
    std::int32_t crewmen, officers, pirates, marines, droids;
    std::int32_t defendingDroids;
    bool refused;
  };
  const Case cases[] = {
      {CrewAttack::Standard, 0, 0, 0, 0, 1, 0, true},  {CrewAttack::Standard, 1, 0, 0, 0, 1, 0, false},
      {CrewAttack::Standard, 0, 1, 0, 0, 1, 0, false}, {CrewAttack::Standard, 0, 0, 1, 0, 1, 0, false},
      {CrewAttack::Standard, 0, 0, 0, 1, 1, 0, false}, {CrewAttack::Standard, 0, 0, 0, 0, 0, 0, false},
      {CrewAttack::Standard, 2, 0, 0, 0, 0, 0, false}, {CrewAttack::Commando, 0, 0, 0, 0, 3, 0, false},
      {CrewAttack::Commando, 0, 0, 0, 2, 0, 0, false}, {CrewAttack::Commando, 4, 1, 1, 0, 0, 0, true},
      {CrewAttack::Emp, 4, 0, 0, 0, 0, 0, true},       {CrewAttack::Emp, 4, 0, 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.attack)) + ": " + std::to_string(c.crewmen) + " " +
                 std::to_string(c.officers) + " " + std::to_string(c.pirates) + " " + std::to_string(c.marines) + " " +
                 std::to_string(c.droids) + " against " + std::to_string(c.defendingDroids));
    Record().calls.clear();
    Record().notices.clear();
    FightingIn(2, 5, 0, c.defendingDroids);
    PlayerShip[TShipRecord::BoardingAttackKind] = 0;
    Party(c.crewmen, c.officers, c.pirates, c.marines, c.droids);
    OrderCrewAttack(c.attack);
    EXPECT_EQ(Record().Called("music"), !c.refused);
    EXPECT_EQ(PlayerShip[TShipRecord::BoardingAttackKind] != 0, !c.refused);
    EXPECT_EQ(!Record().notices.empty() && Record().notices.front().topic == "N/A!", c.refused);
  }
}

// The cargo bay holds new droids on a draw of 20 or less out of a hundred.
TEST_F(CrewCombat, TheDroidFindComesOnATwentiethOrLess) {
  struct Case {
    std::int32_t draw;
    bool found;
  };
  for (const Case& c : {Case{0, true}, Case{20, true}, Case{21, false}, Case{30, false}}) {
    SCOPED_TRACE(c.draw);
    Record().calls.clear();
    PlayerShip[TShipRecord::Droids] = 0;
    EnemyShip[TShipRecord::Alive] = 1;
    FightingIn(3, 0, 0, 0);
    answers = {1};
    ScriptedDraws draws{0, 30, c.draw, 0, 0};  // the loot; the find; one droid of rank 5 (Random(5), Random(0))
    ResolveCrewCombatRound();
    EXPECT_EQ(draws.Remaining(), c.found ? 0u : 2u);
    ASSERT_GE(draws.Ranges().size(), 3u);
    EXPECT_EQ(draws.Ranges()[2], 100);  // 21 finds in 100
    EXPECT_EQ(PlayerShip[TShipRecord::Droids], c.found ? 1 : 0);
    EXPECT_EQ(Record().Called("Message1 Droids captured!"), c.found);
  }
  // The find: Random(rank) + 1 droids and up to half as many more.
  for (const auto& [rankDraw, more, found] : {std::tuple{4, 0, 5}, {4, 1, 6}, {2, 0, 3}, {3, 1, 5}}) {
    SCOPED_TRACE(std::to_string(rankDraw) + " " + std::to_string(more));
    PlayerShip[TShipRecord::Droids] = 2;
    EnemyShip[TShipRecord::Alive] = 1;
    FightingIn(3, 0, 0, 0);
    answers = {1};
    ScriptedDraws draws{0, 30, 0, rankDraw, more};
    ResolveCrewCombatRound();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(draws.Ranges()[3], 5);
    EXPECT_EQ(draws.Ranges()[4], (rankDraw + 1) / 2);
    EXPECT_EQ(PlayerShip[TShipRecord::Droids], 2 + found);
  }
}

// Military supplies taken at the bridge shift a running invasion twice, a
// twentieth of the other side's score each time.
TEST_F(CrewCombat, MilitarySuppliesShiftTheInvasionByTwoTwentieths) {
  struct Case {
    const char* name;
    std::int32_t contactFaction, attacker;
    std::int32_t attackerScore, defenderScore;
    std::vector<std::string> topics;
  };
  const Case cases[] = {
      {"enemy supplies, the player attacks",
       faCoalition,
       faFederation,
       400,
       1'000,
       {"Area secure!", "Bridge!", "Plundering", "Military supplies!", "War supported!"}},
      {"enemy supplies, the player defends",
       faCoalition,
       faCoalition,
       2'000,
       300,
       {"Area secure!", "Bridge!", "Plundering", "Military supplies!", "War supported!"}},
      {"own supplies, the player attacks",
       faFederation,
       faFederation,
       2'000,
       300,
       {"Area secure!", "Bridge!", "Plundering", "Traitor!", "Traitor!"}},
  };
  const std::int32_t expected[][2] = {{400 + 50 + 50, 1'000}, {2'000, 300 + 100 + 100}, {2'000, 300 + 100 + 100}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Record().calls.clear();
    Record().notices.clear();
    EnemyShip[TShipRecord::Alive] = 1;
    ShipCombatOver = 0;
    PlayerShip[TShipRecord::BoardingAttackKind] = 0;
    MakeContact(3, ckTrader, 5);
    RadarContacts[3][TRadarContact::Faction] = c.contactFaction;
    FightContact = 3;
    TDataRow& system = StarSystems[1];
    system[TStarSystemRecord::InvasionActive] = 1;
    system[TStarSystemRecord::InvasionAttacker] = c.attacker;
    system[TStarSystemRecord::AttackerScore] = c.attackerScore;
    system[TStarSystemRecord::DefenderScore] = c.defenderScore;
    WinAtTheBridge();
    EXPECT_EQ(system[TStarSystemRecord::AttackerScore], expected[i][0]);
    EXPECT_EQ(system[TStarSystemRecord::DefenderScore], expected[i][1]);
    std::vector<std::string> topics;
    for (const auto& notice : Record().notices) topics.push_back(notice.topic);
    EXPECT_EQ(topics, c.topics);
  }
}

// Each attack's help says whom it sends; nothing else changes.
TEST_F(CrewCombat, EachAttacksHelpSaysWhomItSends) {
  struct Case {
    CrewAttack attack;
    const char* topic;
    const char* opening;
  } cases[] = {
      {CrewAttack::Standard, "Standard attack", "The standard attack will send your whole crew"},
      {CrewAttack::Commando, "Commando assault", "A commando assault will send your space marines and battle droids"},
      {CrewAttack::Emp, "EMP strike", "Capturing battle droids is the key to crew combat"},
  };
  FightingIn(2, 5, 0, 0);
  Party(3, 0, 0, 2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    Record().notices.clear();
    ScriptedDraws none{};
    ExplainCrewAttack(c.attack);
    EXPECT_TRUE(none.Ranges().empty());
    ASSERT_EQ(Record().notices.size(), 1u);
    EXPECT_EQ(Record().notices[0].topic, c.topic);
    EXPECT_EQ(Record().notices[0].text.rfind(c.opening, 0), 0u) << Record().notices[0].text;
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 5);
  EXPECT_EQ(BoardingPhase, 1);
}

// Only areas 1 to 4 in their selectable state can be chosen: an area in no
// state the wireframe knows, or a number outside it, asks nothing and moves
// nobody.
TEST_F(CrewCombat, AnAreaOutsideTheWireframesStatesIsNotChosen) {
  for (const auto& [area, state] : {std::pair{3, 0}, {3, 4}, {3, -1}, {0, 1}, {5, 1}, {-2, 1}}) {
    SCOPED_TRACE(std::to_string(area) + " in state " + std::to_string(state));
    Record().calls.clear();
    Record().notices.clear();
    FightingIn(2, 0, 0, 0);
    BoardingPhase = 2;
    if (area >= 1 && area <= 4) BoardingAreas[area] = state;
    answers = {daYes};
    ScriptedDraws none{};
    SelectBoardingArea(area);
    EXPECT_TRUE(none.Ranges().empty());
    EXPECT_TRUE(Record().calls.empty());
    EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 2);
    EXPECT_EQ(BoardingPhase, 2);
  }
}

// A retreat not confirmed leaves the party fighting.
TEST_F(CrewCombat, ARetreatNotConfirmedGoesOnFighting) {
  FightingIn(2, 5, 0, 0);
  PlayerShip[TShipRecord::CargoSystemModel] = 4;
  FallenCrew = {4, 0, 0, 0, 0};
  answers = {2};
  RetreatFromBoarding();
  EXPECT_EQ(Record().calls, (std::vector<std::string>{"Message4 Really retreat?"}));
  EXPECT_EQ(CrewCombatOver, 0);
  EXPECT_EQ(ShipCombatOver, 0);
  EXPECT_EQ(FallenCrew[kFallenCrewmen], 4);
  EXPECT_EQ(BoardingPhase, 1);
}

// Going back to the ship brings half of the area's fallen home from the
// ship hospital.
TEST_F(CrewCombat, TheRetreatBringsTheHospitalsSavedHome) {
  FightingIn(2, 5, 0, 0);
  PlayerShip[TShipRecord::CargoSystemModel] = 4;
  PlayerShip[TShipRecord::Crewmen] = 2;
  FallenCrew = {4, 3, 0, 0, 0};
  answers = {1};
  RetreatFromBoarding();
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 4);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 1);
  EXPECT_EQ(CrewCombatOver, 1);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().topic, "Ship hospital!");
}

}  // namespace
