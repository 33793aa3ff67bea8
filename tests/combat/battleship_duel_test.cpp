// Two battleships fight it out with the seeded generator and the enemy's own
// actions: every enemy action is logged with the damage it did, and each hit
// is checked against the damage rules worked out here from the tables.

#include <cstdio>
#include <string>
#include <vector>

#include "combat/combat_log.h"
#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "combat/turn_engine.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"
#include "tests/combat/fight_player.h"

namespace {

constexpr int kGettysburg = 17;  // class 5, special 8 (Gun volley)
constexpr int kStonewall = 18;   // class 5, special 3 (Minigun)

void (*realEnemyAction)(std::int32_t) = nullptr;

struct EnemyActionEntry {
  int turn;
  std::int32_t ability;
  std::int32_t pointsBefore, pointsAfter;
  std::int32_t shieldsBefore, shieldsAfter;
  std::int32_t expectedHit;        // the damage a hit of this action must do; -1 for no gun attack
  std::vector<std::string> lines;  // the enemy's log lines the action wrote
};

std::vector<EnemyActionEntry>& Entries() {
  static std::vector<EnemyActionEntry> entries;
  return entries;
}

// A hit's damage from the tables: the attack's own share of the gun's damage,
// doubled by the Energy transmitter and by the Gun volley, half again while
// the enemy manoeuvres. The player has no defensive effect in this duel.
std::int32_t ExpectedEnemyGunHit(std::int32_t ability) {
  const std::int32_t g = GetGunDamage(EnemyShip[TShipRecord::ShipType], EnemyShip[TShipRecord::GunModel]);
  std::int32_t d = -1;
  switch (ability) {
    case abFireGuns: d = g; break;
    case abFocusBeam: d = g + g / 2; break;
    case abFocusBeamII: d = g * 3; break;
    case abScattergun: d = g / 2; break;
    case abExploit: d = g * 2; break;
    case abExploitII: d = g * 3; break;
    default: return -1;
  }
  if (SpecialActive(Side::Enemy, 2)) d *= 2;
  if (SpecialActive(Side::Enemy, 8)) d *= 2;
  if (EffectActive(Side::Enemy, abManouvers)) d += d / 2;
  return d;
}

int currentTurn = 0;

void LoggedEnemyAction(std::int32_t ability) {
  EnemyActionEntry entry{currentTurn,
                         ability,
                         EnemyShip[TShipRecord::ActionPoints],
                         0,
                         PlayerShip[TShipRecord::Shields],
                         0,
                         ExpectedEnemyGunHit(ability),
                         {}};
  const std::size_t logBefore = Record().log.size();
  realEnemyAction(ability);
  entry.pointsAfter = EnemyShip[TShipRecord::ActionPoints];
  entry.shieldsAfter = PlayerShip[TShipRecord::Shields];
  for (std::size_t i = logBefore; i < Record().log.size(); ++i)
    if (Record().log[i].colour == kCombatLogEnemy) entry.lines.push_back(Record().log[i].text);
  Entries().push_back(entry);
}

// The damage a log line reports ("... causes 450 pts. of damage."), or -1.
std::int32_t ReportedDamage(const std::string& line) {
  const std::size_t end = line.rfind(" pts. of damage");
  if (end == std::string::npos) return -1;
  const std::size_t begin = line.rfind(' ', end - 1);
  return std::stoi(line.substr(begin + 1, end - begin - 1));
}

class BattleshipDuel : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    Entries().clear();
    realEnemyAction = savedEnemyAction_;
    EnemyCombatAction = &LoggedEnemyAction;
  }
};

TEST_F(BattleshipDuel, EveryEnemyHitDoesTheDamageOfItsRules) {
  SetUpFightingPlayer(kStonewall);
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(kStonewall);
  StartFight(kGettysburg);
  RandSeed(60);

  std::string report;
  int turnsPlayed = 0, gunHits = 0, gunMisses = 0;
  for (currentTurn = 1; currentTurn <= 40 && ShipCombatOver == 0; ++currentTurn, ++turnsPlayed) {
    UsePlayerAbility(1);  // the player fires once a turn and ends it
    if (ShipCombatOver != 0) break;
    const std::int32_t shieldsAtStart = PlayerShip[TShipRecord::Shields];
    const std::size_t firstEntry = Entries().size(), firstLine = Record().log.size();
    StartEnemyTurn();
    // The enemy message timer moves a waiting turn on.
    for (int tick = 0; tick < 100 && IsEnemyTurn() && ShipCombatOver == 0; ++tick) ResumeEnemyTurn();
    ASSERT_FALSE(IsEnemyTurn() && ShipCombatOver == 0) << "the enemy's turn never ended";

    std::int32_t turnDamage = 0;
    report += "turn " + std::to_string(currentTurn) + ": player shields " + std::to_string(shieldsAtStart) + "\n";
    for (std::size_t i = firstEntry; i < Entries().size(); ++i) {
      const EnemyActionEntry& e = Entries()[i];
      const std::int32_t damage = e.shieldsBefore - e.shieldsAfter;
      const bool paid = e.pointsAfter < e.pointsBefore;
      report += "  ability " + std::to_string(e.ability) + " AP " + std::to_string(e.pointsBefore) + "->" +
                std::to_string(e.pointsAfter) + " damage " + std::to_string(damage) +
                (e.lines.empty() ? std::string() : " | " + e.lines.front()) + "\n";
      // What the enemy pays for is told in its colour in the log.
      if (paid) {
        EXPECT_FALSE(e.lines.empty()) << "ability " << e.ability << " in turn " << e.turn;
      }
      if (e.expectedHit < 0) {
        EXPECT_EQ(damage, 0) << "ability " << e.ability << " in turn " << e.turn;
        continue;
      }
      if (!paid) continue;
      ASSERT_FALSE(e.lines.empty());
      const std::int32_t reported = ReportedDamage(e.lines.back());
      if (reported < 0) {
        ++gunMisses;
        EXPECT_EQ(damage, 0) << e.lines.back();
      } else {
        ++gunHits;
        EXPECT_EQ(reported, e.expectedHit) << "ability " << e.ability << " in turn " << e.turn;
        EXPECT_EQ(damage, e.expectedHit) << "ability " << e.ability << " in turn " << e.turn;
      }
      turnDamage += damage;
    }
    // The end of the round adds only the enemy's missile, with its table's damage.
    for (std::size_t i = firstLine; i < Record().log.size(); ++i) {
      const std::string& line = Record().log[i].text;
      if (line.rfind("Missile hit - You are hit by a missile. ", 0) != 0) continue;
      const std::int32_t missile =
          GetMissileDamage(EnemyShip[TShipRecord::ShipType], EnemyShip[TShipRecord::MissileModel]);
      EXPECT_EQ(ReportedDamage(line), missile);
      report += "  missile hit " + std::to_string(missile) + "\n";
      turnDamage += missile;
    }
    EXPECT_EQ(shieldsAtStart - PlayerShip[TShipRecord::Shields], turnDamage) << "turn " << currentTurn;
  }
  std::printf("%s", report.c_str());
  // The duel was fought to its end, with hits and misses on the enemy's side.
  EXPECT_EQ(ShipCombatOver, 1) << report;
  EXPECT_GT(gunHits, 0) << report;
  EXPECT_GT(gunMisses, 0) << report;
  EXPECT_GT(turnsPlayed, 1);
}

}  // namespace
