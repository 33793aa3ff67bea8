#include "fight_fixture.h"

#include "tests/combat/fight_player.h"

FightRecord& Record() {
  static FightRecord record;
  return record;
}

namespace {

void RecordEnemyAction(std::int32_t ability) {
  Record().enemyActions.push_back(ability);
  if (ability == Record().pauseOn) EnemyShip[TShipRecord::ScriptWaiting] = 1;
}

}  // namespace

void FightTest::SetUp() {
  ClearGameState();
  savedScreens_ = Screens();
  savedRules_ = Rules();
  Screens() = ScreenCalls{};
  Rules() = RuleCalls{};
  Record() = FightRecord{};
  savedEnemyAction_ = EnemyCombatAction;
  EnemyCombatAction = &RecordEnemyAction;
  TutorialActive = 0;
  VeteranMode = 0;
  BlindCompatibilityMode = 0;
  AutoNextTurn = 0;
  for (EffectRows* table : {&PlayerEffects, &EnemyEffects})
    for (TDataRow& row : *table) row.fill(0);
  EnemyShip.fill(0);
  PlayerMissileVolley.fill(0);
  EnemyMissileVolley.fill(0);
  CombatSituation.fill(0);

  ScreenCalls& s = Screens();
  s.ShowCombatMessage = [](std::int32_t side, const std::string& topic, const std::string& text) {
    Record().messages.push_back({side, topic, text});
  };
  s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    Record().notices.push_back({0, topic, text});
  };
  s.AddCombatLogLine = [](const std::string& text, std::uint32_t colour) { Record().log.push_back({text, colour}); };
  s.ShowMessage1 = [](const std::string& topic, const std::string&, const std::string&) {
    Record().calls.push_back("Message1 " + topic);
  };
  s.ShowMessage6 = [](const std::string& picture, const std::string&) {
    Record().calls.push_back("Message6 " + picture);
  };
  s.ShowMessage7 = [](const std::string&, const std::string& text) { Record().calls.push_back("Message7 " + text); };
  s.ShowMessage8 = [](const std::string&, const std::string& topic, const std::string& headline, const std::string&) {
    Record().calls.push_back("Message8 " + topic + " " + headline);
  };
  s.CloseShipCombatScreen = [] { Record().calls.push_back("close"); };
  s.SetCombatEndTurnEnabled = [](bool enabled) { Record().calls.push_back(enabled ? "end turn on" : "end turn off"); };

  // The player: a fighter of rank 5 with a laser and nobody aboard.
  SetUpFightingPlayer(kStarwolf);
}

void FightTest::TearDown() {
  EnemyCombatAction = savedEnemyAction_;
  Screens() = savedScreens_;
  Rules() = savedRules_;
}

void FightTest::StartFight(int enemyType, int expertise) { ASSERT_EQ(StartScriptedFight(enemyType, expertise), 0u); }
