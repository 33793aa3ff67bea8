// The simulator's duel without its screen: the set-up of both ships, the tick
// with scripted draws, the strikes and their shields, and the end of a duel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "combat/simulator_duel.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

struct Notice {
  std::string topic, text, picture;
};
std::vector<Notice> notices;
int closes = 0;

// The draws of a rogue's choice while its shields stand above a third: the
// Mark rule, Target lock and the four rules of its counters. Zero makes each
// of them fail.
std::vector<std::int32_t> RogueChoice() { return std::vector<std::int32_t>(6, 0); }

std::vector<std::int32_t> Then(std::vector<std::int32_t> draws, std::initializer_list<std::int32_t> more) {
  draws.insert(draws.end(), more);
  return draws;
}

void Activate(EffectRows& effects, int slot, int ability, int turns = 10000) {
  effects[static_cast<std::size_t>(slot)][TEffectSlot::Active] = 1;
  effects[static_cast<std::size_t>(slot)][TEffectSlot::Ability] = ability;
  effects[static_cast<std::size_t>(slot)][TEffectSlot::TurnsLeft] = turns;
}

class SimulatorDuel : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    notices.clear();
    closes = 0;
    Screens().ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
      notices.push_back({topic, text, picture});
    };
    SimulatorScreen().CloseScreen = [] { ++closes; };
    PlayerShip[TShipRecord::ShipType] = 2;
    PlayerShip[TShipRecord::Shields] = GetShipBaseShields(2);
    PlayerShip[TShipRecord::Alive] = 1;
    EnemyShip[TShipRecord::ShipType] = 1;
    EnemyShip[TShipRecord::Expertise] = 3;
    // The duel's own system belongs to another power than the player's.
    PlayerShip[TShipRecord::System] = 3;
    StarSystems[3][TStarSystemRecord::Owner] = 2;
    Player[TPlayerRecord::Faction] = 1;
    SetupSimulatorDuel();
  }
  void TearDown() override {
    Screens() = ScreenCalls{};
    SimulatorScreen() = SimulatorDisplay{};
  }
  // The ranges of the tick's draws.
  static std::vector<std::int32_t> Tick(std::vector<std::int32_t> draws) {
    ScriptedDraws script(std::move(draws));
    SimulatorCombatTick();
    EXPECT_EQ(script.Remaining(), 0u) << "the tick drew fewer numbers than scripted";
    return script.Ranges();
  }
  static const SimulatorMessage& Message(Side side, int panel) {
    return SimulatorMessagesOf(side)[static_cast<std::size_t>(panel)];
  }
};

TEST_F(SimulatorDuel, SetUpArmsTheEnemyByExpertise) {
  struct Case {
    std::int32_t expertise;
    std::vector<std::int32_t> positions4To12;
    std::int32_t reinforcements;
  };
  const Case cases[] = {
      {1,
       {abTaunt, abFlee, abFocusedShield, abReflectionShield, abEvading, abShieldBoost, abChanneling, abMark,
        abSosBuoy},
       100},
      {2,
       {abTaunt, abFocusBeam, abScattergun, abMark, abTargetLock, abDiscipline, abManouvers, abDoubleSpeed, abCalmness},
       -1},
      {3,
       {abEvilTaunt, abCloak, abExploit, abEmp, abExploitII, abEmpResistance, abTractorBeam, abRadioJammer,
        abTargetLock},
       -1},
  };
  for (const Case& c : cases) {
    ClearGameState();
    EnemyShip[TShipRecord::ShipType] = 1;
    EnemyShip[TShipRecord::Expertise] = c.expertise;
    EnemyShip[TShipRecord::MissileModel] = 4;
    SetupSimulatorDuel();
    SCOPED_TRACE(c.expertise);
    EXPECT_EQ(EnemyAbilityList[1], abFireGuns);
    EXPECT_EQ(EnemyAbilityList[2], abFireMissiles);
    EXPECT_EQ(EnemyAbilityList[3], abEcm);
    for (int p = 4; p <= 12; ++p)
      EXPECT_EQ(EnemyAbilityList[static_cast<std::size_t>(p)], c.positions4To12[static_cast<std::size_t>(p - 4)]);
    EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], c.reinforcements);
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], GetShipBaseShields(1));
    EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
    EXPECT_EQ(EnemyShip[TShipRecord::MissileModel], 0);
  }
}

// The enemy's choice rolls out of a hundred for each choice its expertise
// may make; a choice it cannot make (an ability cooling down, too few combo
// points, shields above a third) rolls nothing. A quiet tick draws nothing
// else.
TEST_F(SimulatorDuel, EachExpertiseRollsForItsOwnChoices) {
  struct Case {
    const char* name;
    std::int32_t expertise;
    std::int32_t comboPoints, shields;  // shields 0: the base
    std::int32_t focusBeamCooldown;
    std::size_t rolls;
  };
  const Case cases[] = {
      {"a trader", 1, 0, 0, 0, 7},
      {"a trader, low and with combo points", 1, 3, 20, 0, 9},
      {"a soldier", 2, 0, 0, 0, 9},
      {"a soldier with his focus beam cooling down", 2, 0, 0, 2, 8},
      {"a soldier with his focus beam in its last tick of cooling", 2, 0, 0, 1, 8},
      {"a soldier with combo points", 2, 3, 0, 0, 10},
      {"a soldier, low", 2, 0, 20, 0, 10},
      {"a rogue", 3, 0, 0, 0, 6},
      {"a rogue, low and with combo points", 3, 3, 20, 0, 7},
      // The edges: three combo points and shields below a third of the base (33 of 100).
      {"a trader, low with two combo points", 1, 2, 20, 0, 8},
      {"a trader with combo points, not low", 1, 3, 0, 0, 7},
      {"a trader with combo points at a third", 1, 3, 33, 0, 7},
      {"a trader with combo points just below a third", 1, 3, 32, 0, 9},
      {"a soldier with two combo points", 2, 2, 0, 0, 9},
      {"a soldier at a third", 2, 0, 33, 0, 9},
      {"a soldier just below a third", 2, 0, 32, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EnemyShip[TShipRecord::Expertise] = c.expertise;
    SetupSimulatorDuel();
    EnemyShip[TShipRecord::Reinforcements] = 0;
    EnemyShip[TShipRecord::ComboPoints] = c.comboPoints;
    if (c.shields > 0) EnemyShip[TShipRecord::Shields] = c.shields;
    EnemyAbilityCooldowns[5] = c.focusBeamCooldown;  // the soldier's focus beam
    ScriptedDraws draws{};
    SimulatorCombatTick();
    EXPECT_EQ(draws.Ranges(), std::vector<std::int32_t>(c.rolls, 100));
  }
}

// A duel starts clean whatever the last one left: no cooldowns, effects,
// volleys, combo points or messages, and the enemy's ship as the simulator
// fields it.
TEST_F(SimulatorDuel, SetUpClearsWhatTheLastDuelLeft) {
  AbilityCooldowns.fill(4);
  EnemyAbilityCooldowns.fill(4);
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    Activate(PlayerEffects, slot, abDiscipline);
    Activate(EnemyEffects, slot, abDiscipline);
  }
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerShip[TShipRecord::ComboPoints] = 3;
  for (const Side side : {Side::Player, Side::Enemy})
    for (int panel = 1; panel <= kSimulatorMessagePanels; ++panel) ShowSimulatorMessage(side, panel, "Old", "news");
  EnemyShip[TShipRecord::ComboPoints] = 4;
  EnemyShip[TShipRecord::Alive] = 0;
  EnemyShip[TShipRecord::Shields] = 3;
  for (int field : {TShipRecord::Location, TShipRecord::System, TShipRecord::CargoCapacity, 41, 50,
                    TShipRecord::MissileModel, TShipRecord::GunModel, TShipRecord::EcmModel,
                    TShipRecord::TargetingModel, TShipRecord::EngineModel, TShipRecord::CargoSystemModel})
    EnemyShip[static_cast<std::size_t>(field)] = 7;
  SetupSimulatorDuel();
  for (int p = 0; p <= kBarSlotCount; ++p) {
    EXPECT_EQ(AbilityCooldowns[static_cast<std::size_t>(p)], 0) << p;
    EXPECT_EQ(EnemyAbilityCooldowns[static_cast<std::size_t>(p)], 0) << p;
  }
  EXPECT_EQ(FreePlayerEffectSlot(), 1);
  EXPECT_EQ(FreeEnemyEffectSlot(), 1);
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    EXPECT_EQ(PlayerEffects[static_cast<std::size_t>(slot)][TEffectSlot::Active], 0) << slot;
    EXPECT_EQ(EnemyEffects[static_cast<std::size_t>(slot)][TEffectSlot::Active], 0) << slot;
  }
  EXPECT_EQ(PlayerMissileVolley[TMissileVolley::InFlight], 0);
  EXPECT_EQ(EnemyMissileVolley[TMissileVolley::InFlight], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::ComboPoints], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], -1);
  for (const Side side : {Side::Player, Side::Enemy})
    for (int panel = 1; panel <= kSimulatorMessagePanels; ++panel) {
      EXPECT_EQ(Message(side, panel).ticks, 0) << panel;
      EXPECT_EQ(Message(side, panel).topic, "") << panel;
    }
  EXPECT_EQ(EnemyShip[TShipRecord::ComboPoints], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], GetShipBaseShields(1));
  EXPECT_EQ(EnemyShip[TShipRecord::Location], 2);
  EXPECT_EQ(EnemyShip[TShipRecord::System], 2);
  EXPECT_EQ(EnemyShip[TShipRecord::CargoCapacity], 50);
  EXPECT_EQ(EnemyShip[41], 0);
  EXPECT_EQ(EnemyShip[50], 3);
  for (int field : {TShipRecord::MissileModel, TShipRecord::GunModel, TShipRecord::EcmModel,
                    TShipRecord::TargetingModel, TShipRecord::EngineModel, TShipRecord::CargoSystemModel})
    EXPECT_EQ(EnemyShip[static_cast<std::size_t>(field)], 0) << field;
}

TEST_F(SimulatorDuel, PlayerGetsReinforcementsOnlyInHisFactionsSystem) {
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], -1);
  StarSystems[3][TStarSystemRecord::Owner] = 1;
  SetupSimulatorDuel();
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 100);
  // Every system of the galaxy counts; a place outside it is nobody's.
  for (const auto& [system, reinforcements] :
       {std::pair{1, 100}, {kSystemCount, 100}, {kSystemCount + 1, -1}, {-1, -1}}) {
    SCOPED_TRACE(system);
    for (int s = 0; s <= kSystemCount; ++s) StarSystems[static_cast<std::size_t>(s)][TStarSystemRecord::Owner] = 1;
    PlayerShip[TShipRecord::System] = system;
    SetupSimulatorDuel();
    EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], reinforcements);
  }
}

TEST_F(SimulatorDuel, QuietTickOnlyCountsDown) {
  PlayerShip[TShipRecord::Reinforcements] = 5;
  ShowSimulatorMessage(Side::Enemy, 2, "Enemy missile hits!", "3 damage caused!");
  static int messageRedraws;
  messageRedraws = 0;
  SimulatorScreen().UpdateMessages = [] { ++messageRedraws; };
  const TDataRow before = EnemyShip;
  Tick(RogueChoice());
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 4);
  // None coming (-1) becomes 0 and stays so: that ship never gets any.
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], 0);
  EXPECT_EQ(Message(Side::Enemy, 2).ticks, 3);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], before[TShipRecord::Shields]);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(2));
  for (int t = 0; t < 3; ++t) Tick(RogueChoice());
  EXPECT_EQ(Message(Side::Enemy, 2).ticks, 0) << "a panel goes after four ticks";
  EXPECT_EQ(messageRedraws, 4) << "the panels redrawn at each tick while one shows";
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], 0);
  EXPECT_EQ(FreeEnemyEffectSlot(), 1) << "no effect was started";
}

TEST_F(SimulatorDuel, ReinforcementsArriveWhenASlotIsFree) {
  PlayerShip[TShipRecord::Reinforcements] = 1;
  EnemyShip[TShipRecord::Reinforcements] = 2;
  Activate(EnemyEffects, 1, abSosBuoy);  // the buoy brings them a tick sooner
  for (int slot = 1; slot <= 8; ++slot) Activate(PlayerEffects, slot, abDiscipline);
  Tick(RogueChoice());
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 1) << "all eight slots in use: tried again next tick";
  EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], 0);
  EXPECT_EQ(EnemyEffects[2][TEffectSlot::Ability], abReinforcements);
  EXPECT_EQ(EnemyEffects[2][TEffectSlot::TurnsLeft], 10000);
  EXPECT_EQ(Message(Side::Enemy, 4).topic, "Reinforcements");
  EXPECT_EQ(Message(Side::Enemy, 4).text, "arriving!");

  PlayerEffects[5][TEffectSlot::Active] = 0;
  // The enemy's reinforcements strike first (60 %: 59 hits), 5 + 4 points.
  Tick(Then(RogueChoice(), {59, 4}));
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(2) - 9);
  EXPECT_EQ(Message(Side::Enemy, 3).topic, "Reinforcements!");
  EXPECT_EQ(Message(Side::Enemy, 3).text, "10 damage caused!");
  EXPECT_EQ(PlayerEffects[5][TEffectSlot::Ability], abReinforcements);
  EXPECT_EQ(Message(Side::Player, 4).text, "arriving!");
}

// One reinforcement strike of the player's on the enemy, with what the enemy holds.
struct StrikeCase {
  const char* name;
  std::vector<int> enemyHolds;
  std::vector<std::int32_t> strikeDraws;   // after the 60 % draw
  std::vector<std::int32_t> strikeRanges;  // of those draws
  std::int32_t enemyLoses;
  std::int32_t playerLoses;
  const char* text;
  std::vector<int> enemyHoldsAfter;
};

TEST_F(SimulatorDuel, StrikesThroughTheDefendersShields) {
  const StrikeCase cases[] = {
      {"plain", {}, {4}, {5}, 5 + 4, 0, "10 damage caused!", {}},
      {"target lock adds half", {abTargetLock}, {0}, {7}, 7, 0, "15 damage caused!", {abTargetLock}},
      {"focused shield halves", {abFocusedShield}, {0}, {2}, 2, 0, "5 damage caused!", {}},
      {"focused shield II thirds, and goes", {abFocusedShieldII}, {0}, {1}, 1, 0, "3 damage caused!", {}},
      {"both grades", {abFocusedShield, abFocusedShieldII}, {0}, {0}, 0, 0, "1 damage caused!", {}},
      {"a flight interrupted", {abFlee}, {0, 20}, {5, 100}, 5, 0, "10 damage caused!", {}},
      {"a flight goes on", {abFlee}, {0, 21}, {5, 100}, 5, 0, "10 damage caused!", {abFlee}},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    int slot = 1;
    for (int ability : c.enemyHolds) Activate(EnemyEffects, slot++, ability);
    Activate(PlayerEffects, 1, abReinforcements);
    std::vector<std::int32_t> draws = RogueChoice();
    draws.push_back(0);  // the 60 % draw: a strike
    draws.insert(draws.end(), c.strikeDraws.begin(), c.strikeDraws.end());
    const std::vector<std::int32_t> ranges = Tick(draws);
    ASSERT_GE(ranges.size(), c.strikeRanges.size() + 1);
    std::vector<std::int32_t> strikeRanges{100};
    strikeRanges.insert(strikeRanges.end(), c.strikeRanges.begin(), c.strikeRanges.end());
    EXPECT_EQ(std::vector<std::int32_t>(ranges.end() - static_cast<std::ptrdiff_t>(strikeRanges.size()), ranges.end()),
              strikeRanges);
    EXPECT_EQ(GetShipBaseShields(1) - EnemyShip[TShipRecord::Shields], c.enemyLoses);
    EXPECT_EQ(GetShipBaseShields(2) - PlayerShip[TShipRecord::Shields], c.playerLoses);
    EXPECT_EQ(Message(Side::Player, 3).topic, "Reinforcements");
    EXPECT_EQ(Message(Side::Player, 3).text, c.text);
    // The grade of focused shield that took the blow says so on the enemy's fourth panel.
    const bool second = std::find(c.enemyHolds.begin(), c.enemyHolds.end(), abFocusedShieldII) != c.enemyHolds.end();
    const bool first = std::find(c.enemyHolds.begin(), c.enemyHolds.end(), abFocusedShield) != c.enemyHolds.end();
    if (first || second) {
      EXPECT_EQ(Message(Side::Enemy, 4).topic, second ? "Focused shield II" : "Focused shield");
      EXPECT_EQ(Message(Side::Enemy, 4).text, "Damage reduced!");
      EXPECT_EQ(Message(Side::Enemy, 4).ticks, 4);
    }
    std::vector<int> held;
    for (int s = 1; s <= 8; ++s)
      if (EnemyEffects[static_cast<std::size_t>(s)][TEffectSlot::Active] != 0)
        held.push_back(EnemyEffects[static_cast<std::size_t>(s)][TEffectSlot::Ability]);
    EXPECT_EQ(held, c.enemyHoldsAfter);
  }
}

TEST_F(SimulatorDuel, ReflectionShieldReturnsATwelfth) {
  Activate(PlayerEffects, 1, abReflectionShield);
  EnemyShip[TShipRecord::Reinforcements] = 0;
  Activate(EnemyEffects, 1, abReinforcements);
  Activate(EnemyEffects, 2, abTargetLock);  // held by the attacker: no bonus for it
  // An enemy strike of 10 against a reflection shield: 10 div 12 is 0, so
  // the player takes all of it; with target lock on the player it is 12.
  Activate(PlayerEffects, 2, abTargetLock);
  Tick(Then(RogueChoice(), {0, 4}));
  EXPECT_EQ(Message(Side::Player, 3).topic, "Reflection shield");
  EXPECT_EQ(Message(Side::Player, 3).text, "Damage reflected!");
  EXPECT_EQ(GetShipBaseShields(1) - EnemyShip[TShipRecord::Shields], 1);  // 12 div 12
  EXPECT_EQ(Message(Side::Enemy, 3).text, "11 damage caused!");
  EXPECT_EQ(GetShipBaseShields(2) - PlayerShip[TShipRecord::Shields], 5 + 4);
  EXPECT_EQ(PlayerEffects[1][TEffectSlot::Active], 0) << "the reflection is used up";
}

// A landing missile against a reflection shield: a twelfth of the damage goes
// back to the attacker, the rest strikes as usual.
TEST_F(SimulatorDuel, ReflectionShieldReturnsATwelfthOfAMissile) {
  for (const int type : {2, 9, 16}) {
    SCOPED_TRACE(type);
    SetUp();
    PlayerShip[TShipRecord::ShipType] = type;
    PlayerShip[TShipRecord::Shields] = 10'000;
    const std::int32_t c = GetMissileDamage(type, 0);
    ASSERT_NE(c / 12, c / 10) << c;
    Activate(EnemyEffects, 1, abReflectionShield);
    PlayerMissileVolley[TMissileVolley::InFlight] = 1;
    PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 1;
    Tick(Then(RogueChoice(), {0}));
    EXPECT_EQ(10'000 - PlayerShip[TShipRecord::Shields], c / 12);
    EXPECT_EQ(Message(Side::Player, 2).text, std::to_string(c - c / 12) + " damage caused!");
    EXPECT_EQ(Message(Side::Enemy, 3).topic, "Reflection shield");
  }
}

// Each strike is told on its attacker's panel by its kind and side, with the
// sound of its kind: a missile when its countdown runs out, drones of EMP II
// on a draw below 20, reinforcements below 60. The defender loses half the
// damage and a draw of up to half more.
// An enemy of no expertise the simulator knows keeps only the three basic
// abilities, and no squadron of its own.
// A message goes up on its panel at once, for four ticks; a panel the screen
// does not have shows nothing.
TEST_F(SimulatorDuel, AMessageShowsAtOnceOnItsPanel) {
  static int redraws;
  redraws = 0;
  SimulatorScreen().UpdateMessages = [] { ++redraws; };
  ShowSimulatorMessage(Side::Player, 4, "Reinforcements", "arriving!");
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Message(Side::Player, 4).topic, "Reinforcements");
  EXPECT_EQ(Message(Side::Player, 4).text, "arriving!");
  EXPECT_EQ(Message(Side::Player, 4).ticks, 4);
  EXPECT_EQ(Message(Side::Enemy, 4).ticks, 0);
  for (const int panel : {0, kSimulatorMessagePanels + 1, -1}) {
    SCOPED_TRACE(panel);
    ShowSimulatorMessage(Side::Enemy, panel, "Nowhere", "shown");
    EXPECT_EQ(redraws, 1);
  }
  for (int panel = 1; panel <= kSimulatorMessagePanels; ++panel)
    EXPECT_NE(Message(Side::Enemy, panel).topic, "Nowhere");
}

// The screen is told what each step changed: the set-up resets the
// controls, shows the ability bar and loads the ships' pictures; a tick
// redraws the bar, the reinforcements and the missiles; a strike the
// shields, the struck side's flash and the message; the duel's end stops
// the timer and closes the screen instead of drawing the missiles.
TEST_F(SimulatorDuel, TheScreenIsToldWhatEachStepChanged) {
  static std::vector<std::string> shown;
  SimulatorDisplay& display = SimulatorScreen();
  display.ResetControls = [] { shown.push_back("controls"); };
  display.LoadShipPictures = [] { shown.push_back("pictures"); };
  display.UpdateShields = [] { shown.push_back("shields"); };
  display.FlashShield = [](Side side) { shown.push_back(side == Side::Player ? "flash player" : "flash enemy"); };
  display.UpdateAbilityButtons = [] { shown.push_back("abilities"); };
  display.UpdateMissiles = [] { shown.push_back("missiles"); };
  display.UpdateActiveModifiers = [] { shown.push_back("modifiers"); };
  display.UpdateReinforcements = [] { shown.push_back("reinforcements"); };
  display.UpdateMessages = [] { shown.push_back("messages"); };
  display.StopTimer = [] { shown.push_back("timer stopped"); };
  display.CloseScreen = [] { shown.push_back("closed"); };
  using Calls = std::vector<std::string>;
  shown.clear();
  SetupSimulatorDuel();
  EXPECT_EQ(shown, (Calls{"controls", "abilities", "pictures"}));

  shown.clear();
  Tick(RogueChoice());
  EXPECT_EQ(shown, (Calls{"abilities", "reinforcements", "missiles"}));

  // The player's reinforcements strike (60 %: 0 hits) for 5 + 4.
  Activate(PlayerEffects, 1, abReinforcements);
  shown.clear();
  Tick(Then(RogueChoice(), {0, 4}));
  EXPECT_EQ(shown, (Calls{"abilities", "shields", "flash enemy", "messages", "reinforcements", "missiles"}));

  // The enemy's shields gone: the message panel counts down, and the duel ends.
  PlayerEffects[1][TEffectSlot::Active] = 0;
  EnemyShip[TShipRecord::Shields] = 0;
  shown.clear();
  Tick(Then(RogueChoice(), {0}));  // the enemy's shields are below a third
  EXPECT_EQ(shown, (Calls{"abilities", "messages", "reinforcements", "timer stopped", "closed"}));
}

TEST_F(SimulatorDuel, AnEnemyOfNoKnownExpertiseKeepsTheBasics) {
  for (const std::int32_t expertise : {0, 4, -1}) {
    SCOPED_TRACE(expertise);
    EnemyAbilityList.fill(0);
    EnemyShip[TShipRecord::Expertise] = expertise;
    SetupSimulatorDuel();
    EXPECT_EQ(std::vector<std::int32_t>(EnemyAbilityList.begin(), EnemyAbilityList.begin() + 14),
              (std::vector<std::int32_t>{0, abFireGuns, abFireMissiles, abEcm, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], -1);
  }
}

TEST_F(SimulatorDuel, EachStrikeIsToldByItsKindAndSide) {
  static int explosions, guns;
  struct Case {
    const char* name;
    Side attacker;
    int ability;                      // the attacker's effect, 0 a missile landing
    int turnsToImpact;                // of the missile
    std::vector<std::int32_t> draws;  // after the enemy's choice
    int panel;                        // 0 nothing strikes
    const char* topic;
    std::int32_t damage;  // 0 the missile's
    std::int32_t extra;   // the draw of up to half more
  };
  const Case cases[] = {
      {"your missile", Side::Player, 0, 1, {1}, 2, "Your missile hits!", 0, 1},
      {"the enemy's missile", Side::Enemy, 0, 1, {1}, 2, "Enemy missile hits!", 0, 1},
      {"a missile still on its way", Side::Player, 0, 2, {}, 0, "", 0, 0},
      {"your drones", Side::Player, abEmpII, 0, {19, 1}, 3, "Drones", 5, 1},
      {"the enemy's drones", Side::Enemy, abEmpII, 0, {19, 0}, 3, "Drones!", 5, 0},
      {"the drones miss", Side::Player, abEmpII, 0, {20}, 0, "", 0, 0},
      {"your reinforcements", Side::Player, abReinforcements, 0, {59, 3}, 3, "Reinforcements", 10, 3},
      {"the enemy's reinforcements", Side::Enemy, abReinforcements, 0, {59, 2}, 3, "Reinforcements!", 10, 2},
      {"the reinforcements miss", Side::Enemy, abReinforcements, 0, {60}, 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    explosions = guns = 0;
    Screens().PlayMissileExplosionSound = [] { ++explosions; };
    Screens().PlayGunSound = [] { ++guns; };
    PlayerShip[TShipRecord::Shields] = 10'000;
    EnemyShip[TShipRecord::Shields] = 10'000;
    const Side defender = c.attacker == Side::Player ? Side::Enemy : Side::Player;
    TDataRow& volley = c.attacker == Side::Player ? PlayerMissileVolley : EnemyMissileVolley;
    if (c.ability == 0) {
      volley[TMissileVolley::InFlight] = 1;
      volley[TMissileVolley::TurnsToImpact] = c.turnsToImpact;
    } else {
      Activate(c.attacker == Side::Player ? PlayerEffects : EnemyEffects, 1, c.ability);
    }
    const std::int32_t damage =
        c.damage > 0
            ? c.damage
            : GetMissileDamage((c.attacker == Side::Player ? PlayerShip : EnemyShip)[TShipRecord::ShipType], 0);
    ASSERT_GE(damage, 4);
    std::vector<std::int32_t> draws = RogueChoice();
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Tick(draws);
    const std::int32_t lost = 10'000 - (defender == Side::Player ? PlayerShip : EnemyShip)[TShipRecord::Shields];
    const std::int32_t attackerLost =
        10'000 - (c.attacker == Side::Player ? PlayerShip : EnemyShip)[TShipRecord::Shields];
    EXPECT_EQ(attackerLost, 0);
    if (c.panel == 0) {
      EXPECT_EQ(lost, 0);
      EXPECT_EQ(explosions + guns, 0);
      for (int panel = 1; panel <= kSimulatorMessagePanels; ++panel) EXPECT_EQ(Message(c.attacker, panel).ticks, 0);
      if (c.ability == 0) {
        EXPECT_EQ(volley[TMissileVolley::InFlight], 1);
        EXPECT_EQ(volley[TMissileVolley::TurnsToImpact], c.turnsToImpact - 1);
      }
      continue;
    }
    EXPECT_EQ(lost, damage / 2 + c.extra);
    EXPECT_EQ(Message(c.attacker, c.panel).topic, c.topic);
    EXPECT_EQ(Message(c.attacker, c.panel).text, std::to_string(damage) + " damage caused!");
    EXPECT_EQ(Message(c.attacker, c.panel).ticks, 4);
    EXPECT_EQ(Message(defender, c.panel).ticks, 0) << "the defender's panel says nothing";
    EXPECT_EQ(explosions, c.ability == 0 ? 1 : 0);
    EXPECT_EQ(guns, c.ability == 0 ? 0 : 1);
    if (c.ability == 0) {
      EXPECT_EQ(volley[TMissileVolley::InFlight], 0);
    }
  }
}

// The ability buttons are 1 to 12; any other number is refused without
// reading past the bar, and a bar entry that is no ability (a damaged save)
// without reading past the owned abilities.
TEST_F(SimulatorDuel, AbilityClicksOutsideTheBarAreRefused) {
  for (const std::int32_t button : {-1, 0, 13, 20, 21, 1'000'000}) {
    SCOPED_TRACE(button);
    SimulatorAbilityClick(button);
  }
  AbilityBar[1] = -5;
  AbilityBar[2] = 1'000'000;
  SimulatorAbilityClick(1);
  SimulatorAbilityClick(2);
  AbilityBar[1] = AbilityBar[2] = 0;
}

TEST(SimulatorNinePercent, GoesOnOnlyAboveNinety) {
  struct Case {
    std::int32_t draw;
    bool on;
  } cases[] = {{0, false}, {89, false}, {90, false}, {91, true}, {99, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    const ScriptedDraws draws{c.draw};
    EXPECT_EQ(SimulatorNinePercentDraw(), c.on);
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100}));
  }
}

TEST_F(SimulatorDuel, EnemyFallsFirstWhenBothShieldsFail) {
  // A point of shields left holds on either side.
  PlayerShip[TShipRecord::Shields] = 1;
  EnemyShip[TShipRecord::Shields] = 1;
  Tick(Then(RogueChoice(), {0}));
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(closes, 0);
  PlayerShip[TShipRecord::Shields] = 0;
  EnemyShip[TShipRecord::Shields] = 0;
  Tick(Then(RogueChoice(), {0}));  // step 4: the enemy's shields are below a third
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].topic, "The enemy ship explodes!");
  EXPECT_EQ(notices[0].picture, "explosion.jpg");
  EXPECT_EQ(closes, 1);
}

TEST_F(SimulatorDuel, DuelRunsToItsEndByReinforcements) {
  // The player's reinforcements, armed for 100 ticks in the own faction's
  // system, arrive and strike until the enemy ship is gone.
  StarSystems[3][TStarSystemRecord::Owner] = 1;
  SetupSimulatorDuel();
  RandSeed(11);
  int ticks = 0;
  while (EnemyShip[TShipRecord::Alive] == 1 && PlayerShip[TShipRecord::Alive] == 1 && ticks < 1000) {
    SimulatorCombatTick();
    ++ticks;
    if (ticks == 100) {
      EXPECT_EQ(PlayerEffects[1][TEffectSlot::Ability], abReinforcements);
      EXPECT_EQ(EnemyShip[TShipRecord::Shields], GetShipBaseShields(1)) << "nothing strikes before";
    }
  }
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(2));
  EXPECT_GT(ticks, 100);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, "The shields of the enemy ships collapse and the vessel explodes!");
  EXPECT_EQ(closes, 1);
}

TEST_F(SimulatorDuel, PlayerShipLost) {
  PlayerShip[TShipRecord::Shields] = -3;
  Tick(RogueChoice());
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].topic, "Your ship explodes!");
}

// Each tick takes a turn off every effect in play on both sides, ending
// those at their last; the cooldowns run down by one, by two for the side
// under Double speed, never below 0.
TEST_F(SimulatorDuel, EffectsAndCooldownsRunDownEachTick) {
  static int modifierRedraws;
  modifierRedraws = 0;
  SimulatorScreen().UpdateActiveModifiers = [] { ++modifierRedraws; };
  Activate(PlayerEffects, 1, abDiscipline, 1);
  Activate(PlayerEffects, 2, abTaunt, 2);
  Activate(EnemyEffects, 3, abDoubleSpeed, 3);
  Activate(EnemyEffects, 4, abMark, 1);
  PlayerEffects[5][TEffectSlot::Ability] = abEvading;
  PlayerEffects[5][TEffectSlot::TurnsLeft] = 1;  // not in play
  for (const auto& [position, left] : {std::pair{1, 1}, {2, 2}, {3, 3}, {19, 5}}) {
    AbilityCooldowns[static_cast<std::size_t>(position)] = left;
    EnemyAbilityCooldowns[static_cast<std::size_t>(position)] = left;
  }
  AbilityCooldowns[20] = 4;  // beyond the list: left alone
  Tick(RogueChoice());
  EXPECT_EQ(PlayerEffects[1][TEffectSlot::Active], 0);
  EXPECT_EQ(PlayerEffects[2][TEffectSlot::Active], 1);
  EXPECT_EQ(PlayerEffects[2][TEffectSlot::TurnsLeft], 1);
  EXPECT_EQ(EnemyEffects[3][TEffectSlot::Active], 1);
  EXPECT_EQ(EnemyEffects[3][TEffectSlot::TurnsLeft], 2);
  EXPECT_EQ(EnemyEffects[4][TEffectSlot::Active], 0);
  EXPECT_EQ(PlayerEffects[5][TEffectSlot::TurnsLeft], 1);
  EXPECT_EQ(modifierRedraws, 2) << "one redraw for each effect that ended";
  const std::vector<std::int32_t> player{AbilityCooldowns[1], AbilityCooldowns[2], AbilityCooldowns[3],
                                         AbilityCooldowns[19], AbilityCooldowns[20]};
  const std::vector<std::int32_t> enemy{EnemyAbilityCooldowns[1], EnemyAbilityCooldowns[2], EnemyAbilityCooldowns[3],
                                        EnemyAbilityCooldowns[19]};
  EXPECT_EQ(player, (std::vector<std::int32_t>{0, 1, 2, 4, 4}));
  EXPECT_EQ(enemy, (std::vector<std::int32_t>{0, 0, 1, 3}));
}

TEST_F(SimulatorDuel, CooldownsRunDownTwiceAsFastWithDoubleSpeed) {
  AbilityCooldowns[4] = 3;
  EnemyAbilityCooldowns[5] = 1;
  Activate(PlayerEffects, 1, abDoubleSpeed, 5);
  Tick(RogueChoice());
  EXPECT_EQ(AbilityCooldowns[4], 1);
  EXPECT_EQ(EnemyAbilityCooldowns[5], 0);
  EXPECT_EQ(PlayerEffects[1][TEffectSlot::TurnsLeft], 4);
}

}  // namespace
