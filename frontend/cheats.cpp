/*
 * Carries out the cheats directly on the global Player and PlayerShip records, then calls the
 * game's own rules and screens for what follows from the change. The fast starts read their
 * figures from one table, and the ship they give depends on the livery found for the player.
 */
#include "frontend/cheats.h"

#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

struct FastStart {
  std::int32_t credits;
  std::int32_t levelFloor;
  std::int32_t rank;
  std::int32_t shipOfFaction1;
  std::int32_t shipOfFactions2To4;
};
// Entry 0 is an empty filler, so that rows 1 to 3 index the table directly.
constexpr FastStart kFastStarts[4] = {{}, {100'000, 7, 3, 7, 6}, {500'000, 13, 5, 13, 13}, {1'000'000, 15, 6, 16, 16}};

// Factions 0 and 5 take the livery of the owner of the system the ship is in, or 0 when the ship
// is in no valid system.
std::int32_t LiveryFaction() {
  std::int32_t faction = Player[TPlayerRecord::Faction];
  if (faction == 0 || faction == 5) {
    const std::int32_t system = PlayerShip[TShipRecord::System];
    faction = IsSystem(system) ? StarSystems[static_cast<std::size_t>(system)][TStarSystemRecord::Owner] : 0;
  }
  return faction;
}

void FillCrewToMinimum(std::int32_t shipType) {
  const std::int32_t least = GetShipProperty(shipType, spMinCrew);
  // Officers and pirates count as crew too, but only crewmen are added: with a minimum of 20 and
  // 12 + 2 + 1 aboard, 5 join. The sum is 64-bit so that it cannot overflow.
  const std::int64_t aboard = std::int64_t{PlayerShip[TShipRecord::Crewmen]} + PlayerShip[TShipRecord::Officers] +
                              PlayerShip[TShipRecord::Pirates];
  if (aboard < least) AddSaturated(PlayerShip[TShipRecord::Crewmen], least - aboard);
}

}  // namespace

void CheatMoney() {
  AddSaturated(Player[TPlayerRecord::Credits], 1'000'000);
  UpdateMoneyAndShields();
}

void CheatNextPromotion() {
  // The points are set to the threshold, not raised by it, so that the level-up check finds just
  // enough.
  Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(Player[TPlayerRecord::ExperienceLevel]);
  CallRule(Rules().CheckLevelUp);
}

std::int32_t FastStartShipType(int row, std::int32_t livery) {
  if (row < 1 || row > 3) return 0;
  const FastStart& start = kFastStarts[row];
  return livery == 1 ? start.shipOfFaction1 : start.shipOfFactions2To4;
}

void CheatFastStart(int row) {
  if (row < 1 || row > 3) return;
  const FastStart& start = kFastStarts[row];
  Player[TPlayerRecord::Credits] = start.credits;
  // Taken before the rank is overwritten below, or the difference would be lost. Going from rank 3
  // to 5 shows the skill tree twice; a negative difference shows it not at all.
  const std::int32_t newRanks = start.rank - Player[TPlayerRecord::Rank];
  if (Player[TPlayerRecord::ExperienceLevel] < start.levelFloor) {
    Player[TPlayerRecord::ExperienceLevel] = start.levelFloor;
    Player[TPlayerRecord::Rank] = start.rank;
  }
  Player[TPlayerRecord::ExperiencePoints] = 0;
  for (std::int32_t k = 0; k < newRanks; ++k) CallScreen(Screens().ShowSkillTreeScreen, false);

  const std::int32_t livery = LiveryFaction();
  const std::int32_t shipType = FastStartShipType(row, livery);
  PlayerShip[TShipRecord::Faction] = livery;
  PlayerShip[TShipRecord::ShipType] = shipType;
  PlayerShip[TShipRecord::Shields] = GetShipProperty(shipType, spBaseShields);
  UpdateMoneyAndShields();
  // The rule gets no arguments, so the new ship type must already be stored in PlayerShip.
  CallRule(Rules().FitDefaultEquipment);

  for (auto& system : MissionOffers)
    for (int slot = 1; slot <= 6; ++slot) system[static_cast<std::size_t>(slot)][TMissionRecord::Active] = 0;
  CallRule(Rules().RefreshMissionOffers);
  FillCrewToMinimum(shipType);
  CallScreen(Screens().ShowMessage3, std::string("Done"),
             std::string("You receive a new ship, a higher rank, some credits and new abilities."));
}
