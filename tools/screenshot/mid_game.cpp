#include "tools/screenshot/mid_game.h"

#include <cstdio>

#include "career/career_rule_calls.h"
#include "missions/missions_rule_calls.h"
#include "navigation/navigation_rule_calls.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/ship_types.h"
#include "trade/trade_rule_calls.h"

void NewSampleWorld(std::uint32_t seed) {
  InstallNavigationRuleCalls();
  InstallTradeRuleCalls();
  InstallMissionsRuleCalls();
  InstallCareerRuleCalls();
  RandSeed(seed);
  ClearGameState();
  NewCharacterChoices choices;
  choices.faction = 1;
  choices.name = "Mara Voss";
  choices.portrait = 2;
  choices.gender = 2;
  choices.profession = 2;
  choices.shipType = 3;
  const NewWorldResult world = CreateNewWorld(choices);
  if (!world) std::fprintf(stderr, "sample world: %s\n", world.message.c_str());
}

// Laid out afresh for every screen: a screen drawn before may have cleared or
// changed the game, and each screen is drawn (and read) from the same state
// whatever was drawn before it.
void SetUpMidGame() { LayOutMidGame(); }

void LayOutMidGame() {
  NewSampleWorld(20261219);

  GameDay = 725;
  Player[TPlayerRecord::Credits] = 184'350;
  Player[TPlayerRecord::ExperienceLevel] = 3;
  Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(3) * 3 / 5;
  Player[TPlayerRecord::Rank] = 3;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(PlayerShip[TShipRecord::ShipType]) * 7 / 10;
  const int system = PlayerShip[TShipRecord::System];
  SelectedLocation = 3;
  // A lifepod drifts nearby.
  TDataRow& pod = SpaceObjects[system][1];
  pod[TSpaceObjectRecord::Active] = 1;
  pod[TSpaceObjectRecord::Kind] = sokLifepod;
  pod[TSpaceObjectRecord::DaysLeft] = 9;
  // A delivery to the system's third location.
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetSystem] = system;
  CurrentMission[TMissionRecord::TargetLocation] = 4;
  // The news of the warm-up, dated into the present.
  for (int slot = 1; slot <= kNewsCount; ++slot)
    if (NewsItems[slot][TNewsRecord::Active] > 0) NewsItems[slot][TNewsRecord::DayCreated] += 724 - slot;
}
