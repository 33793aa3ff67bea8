/*
 * Gives the combat tests a clean fight and a memory of what it does to the outside. SetUp saves
 * the global call tables, replaces them with hooks that write into Record() and Shown(), and
 * resets the combat state; TearDown puts the saved tables back. The update hooks copy the state at
 * the moment they are called, so comparing Shown() with FightAsItIs() reveals a change that was
 * never displayed. Sounds and flashes are recorded only after a test has called
 * RecordSoundsAndFlashes.
 */
#include "fight_fixture.h"

#include <iterator>
#include <utility>

#include "combat/combat_screen_pictures.h"
#include "tests/combat/fight_player.h"

// One record shared by the hooks, which capture nothing and so need a global way to it. Being a
// static it outlives a test, and SetUp therefore assigns a fresh one.
FightRecord& Record() {
  static FightRecord record;
  return record;
}

ShownFight& Shown() {
  static ShownFight shown;
  return shown;
}

namespace {

// A 0 closes each side's list, so the same effect on the other side gives a different result:
// ability 7 on the player alone is {7, 0, 0}, on the enemy alone {0, 7, 0}. Slots count from 1,
// and row 0 is left out.
std::vector<std::int32_t> EffectsInPlay() {
  std::vector<std::int32_t> abilities;
  for (const EffectRows* table : {&PlayerEffects, &EnemyEffects}) {
    for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
      const TDataRow& effect = (*table)[static_cast<std::size_t>(slot)];
      if (effect[TEffectSlot::Active] != 0) abilities.push_back(effect[TEffectSlot::Ability]);
    }
    abilities.push_back(0);
  }
  return abilities;
}

std::vector<std::string> AbilityBarPictures() {
  std::vector<std::string> pictures;
  for (int button = 1; button <= 12; ++button) pictures.push_back(AbilityButtonPicture(button));
  return pictures;
}

std::vector<std::int32_t> Shields() { return {PlayerShip[TShipRecord::Shields], EnemyShip[TShipRecord::Shields]}; }

// Two numbers for each side, the player's first. The turns are given as 0 unless the volley is in
// flight, so a leftover countdown makes no difference: two turns to go for the player and nothing
// from the enemy is {1, 2, 0, 0}.
std::vector<std::int32_t> Volleys() {
  std::vector<std::int32_t> volleys;
  for (const TDataRow* volley : {&PlayerMissileVolley, &EnemyMissileVolley}) {
    const bool inFlight = (*volley)[TMissileVolley::InFlight] != 0;
    volleys.push_back(inFlight ? 1 : 0);
    volleys.push_back(inFlight ? (*volley)[TMissileVolley::TurnsToImpact] : 0);
  }
  return volleys;
}

}  // namespace

ShownFight FightAsItIs() {
  // Filled by position, so the order here must follow the order of the fields in ShownFight.
  return {EffectsInPlay(), AbilityBarPictures(), Shields(), Volleys(), PlayerShip[TShipRecord::ActionPoints]};
}

// Fails when the fight has changed something without calling the matching update hook afterwards.
// The checks do not stop at the first difference, so one run names every display that is out of
// date.
void ExpectTheScreenShowsTheFight() {
  const ShownFight now = FightAsItIs();
  EXPECT_EQ(Shown().effects, now.effects) << "the modifiers shown";
  EXPECT_EQ(Shown().bar, now.bar) << "the ability bar shown";
  EXPECT_EQ(Shown().shields, now.shields) << "the shields shown";
  EXPECT_EQ(Shown().volleys, now.volleys) << "the missiles shown";
  // During the enemy's turn the player's points hold its marker, which the gauge never shows.
  if (!IsEnemyTurn()) {
    EXPECT_EQ(Shown().points, now.points) << "the action points shown";
  }
}

namespace {

// Takes the place of the enemy's real action, so an ability is noted but has no effect. For the
// ability in pauseOn it also sets ScriptWaiting, which lets a test halt the enemy's script at that
// point.
void RecordEnemyAction(std::int32_t ability) {
  Record().enemyActions.push_back(ability);
  if (ability == Record().pauseOn) EnemyShip[TShipRecord::ScriptWaiting] = 1;
}

}  // namespace

void FightTest::SetUp() {
  ClearGameState();
  // The tables have to be saved before they are replaced below, or TearDown would restore the
  // hooks of the test.
  savedScreens_ = Screens();
  savedRules_ = Rules();
  // Starting from empty tables keeps a hook of an earlier test from staying in place where this
  // one sets none.
  Screens() = ScreenCalls{};
  Rules() = RuleCalls{};
  Record() = FightRecord{};
  Shown() = ShownFight{};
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
  s.UpdateActiveModifiers = [] { Shown().effects = EffectsInPlay(); };
  s.UpdateCombatAbilityBar = [] { Shown().bar = AbilityBarPictures(); };
  s.UpdateShieldPictures = [] { Shown().shields = Shields(); };
  s.UpdateMissileVolleys = [] { Shown().volleys = Volleys(); };
  s.UpdateActionPointDisplay = [] { Shown().points = PlayerShip[TShipRecord::ActionPoints]; };
  s.SetCombatEndTurnEnabled = [](bool enabled) { Record().calls.push_back(enabled ? "end turn on" : "end turn off"); };

  // The player: a fighter of rank 5 with a laser and nobody aboard.
  SetUpFightingPlayer(kStarwolf);
}

namespace {

// The fight's sounds by their short names.
constexpr std::pair<void (*ScreenCalls::*)(), const char*> kSounds[] = {
    {&ScreenCalls::PlayGunSound, "gun"},
    {&ScreenCalls::PlayMissileSound, "missile"},
    {&ScreenCalls::PlayMissileExplosionSound, "missile explosion"},
    {&ScreenCalls::PlayShipExplosionSound, "ship explosion"},
    {&ScreenCalls::PlayEcmSound, "ecm"},
    {&ScreenCalls::PlayEcmSuccessSound, "ecm success"},
    {&ScreenCalls::PlayEmpSound, "emp"},
    {&ScreenCalls::PlayEmpMissedSound, "emp missed"},
    {&ScreenCalls::PlayAbilitySound, "ability"},
    {&ScreenCalls::PlayFlySound, "fly"},
    {&ScreenCalls::PlayAlertSound, "alert"},
    {&ScreenCalls::PlayEncounterSound, "encounter"},
};

// The hooks are plain function pointers without arguments, so the index of the sound has to be
// part of the function's type: every N makes a function that records its own name.
template <std::size_t N>
void Heard() {
  Record().sounds.push_back(kSounds[N].second);
}

// The fold runs once for each index and sets the hook in row N to Heard<N>. A sound added to the
// table is thus hooked without a change here.
template <std::size_t... N>
void HookSounds(std::index_sequence<N...>) {
  ((Screens().*kSounds[N].first = &Heard<N>), ...);
}

}  // namespace

// Called by a test itself, usually after its set-up, so that sounds of the start stay out of the
// lists.
void RecordSoundsAndFlashes() {
  HookSounds(std::make_index_sequence<std::size(kSounds)>{});
  ScreenCalls& s = Screens();
  s.ShowCombatGunFire = [](std::int32_t side) { Record().flashes.push_back("fire " + std::to_string(side)); };
  s.ShowCombatHitFlash = [](std::int32_t side) { Record().flashes.push_back("hit " + std::to_string(side)); };
}

void FightTest::TearDown() {
  EnemyCombatAction = savedEnemyAction_;
  Screens() = savedScreens_;
  Rules() = savedRules_;
}

// A failed ASSERT_EQ returns from this function and not from the test that called it.
void FightTest::StartFight(int enemyType, int expertise) { ASSERT_EQ(StartScriptedFight(enemyType, expertise), 0u); }
