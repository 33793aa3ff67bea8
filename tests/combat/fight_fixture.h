#pragma once
// A ship fight without widgets: the screen calls the fight makes are recorded,
// the player flies a plain fighter and the enemy is set up by the fight's own
// set-up with scripted draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_services.h"
#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "combat/turn_engine.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

struct FightRecord {
  struct Message {
    int side;
    std::string topic, text;
  };
  struct LogLine {
    std::string text;
    std::uint32_t colour;
  };
  std::vector<Message> messages;
  std::vector<Message> notices;  // side unused
  std::vector<LogLine> log;
  std::vector<std::string> calls;  // dialogs and screen steps in order
  std::vector<std::int32_t> enemyActions;
  std::vector<std::string> sounds;   // the fight's sounds in order, once RecordSoundsAndFlashes hooked them
  std::vector<std::string> flashes;  // "fire 0" for the player's guns firing, "hit 1" for the enemy struck, ...
  // The enemy's action that shows its message (and so pauses the script).
  std::int32_t pauseOn = -1;

  bool Logged(const std::string& text) const {
    for (const LogLine& line : log)
      if (line.text == text) return true;
    return false;
  }
  bool Called(const std::string& name) const {
    for (const std::string& call : calls)
      if (call == name) return true;
    return false;
  }
};

FightRecord& Record();

// What the fight's screen last drew of the fight: the effects in play (the
// modifier icons), the player's ability bar, both ships' shields, both
// missile volleys and the player's action points. Each part is taken when
// the screen is asked to redraw it.
struct ShownFight {
  std::vector<std::int32_t> effects;  // the player's abilities in play, 0, the enemy's
  std::vector<std::string> bar;       // the pictures of buttons 1 to 12
  std::vector<std::int32_t> shields;  // the player's, the enemy's
  std::vector<std::int32_t> volleys;  // in flight and turns to impact, the player's then the enemy's
  std::int32_t points = 0;
  bool operator==(const ShownFight&) const = default;
};
ShownFight& Shown();
// The fight as the screen would draw it now.
ShownFight FightAsItIs();
// Takes the whole fight as drawn (as a row of a table starts).
inline void ShowTheFight() { Shown() = FightAsItIs(); }
// The screen shows the fight as it is: nothing changed without its redraw.
void ExpectTheScreenShowsTheFight();

// The fight's sounds go to Record().sounds by short names: "gun", "missile",
// "missile explosion", "ship explosion", "ecm", "ecm success", "emp",
// "emp missed", "ability", "fly", "alert", "encounter"; the guns' fire and the
// hit flashes to Record().flashes, with the side (0 the player, 1 the enemy).
void RecordSoundsAndFlashes();

// Ship types of the table the tests fight with.
inline constexpr int kStarwolf = 1;   // class 1, no special, 100 shields
inline constexpr int kShadowcat = 6;  // class 2, special 7, 250 shields
inline constexpr int kPatton = 9;     // class 3, special 9, 650 shields, crew 16..40
inline constexpr int kNeptun = 13;    // class 4, special 12 (Anti-phase emitter)

// Makes the combat situation of that kind the active one.
inline void SetSituation(int kind) {
  CombatSituation[TCombatSituation::Active] = 1;
  CombatSituation[TCombatSituation::Kind] = kind;
}

class FightTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An enemy of the type, soldier, at the player's level 1, with no situation:
  // draws for its droids, its gun and the situation roll are scripted.
  void StartFight(int enemyType, int expertise = 2);

  ScreenCalls savedScreens_;
  RuleCalls savedRules_;
  void (*savedEnemyAction_)(std::int32_t) = nullptr;
};
