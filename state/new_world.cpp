/*
 * Builds a career in one fixed sequence over the shared global state: player, kit, ship and
 * factions first, then the scenario's stories, the galaxy and its markets, and last the simulated
 * days. Later steps read what earlier ones wrote; the hideouts, for instance, depend on a perk
 * from the starting kit. Rules from elsewhere in the game are reached through CallRule and
 * AskRule. Random draws come from the one shared generator, so moving or adding a draw changes the
 * world a given seed produces.
 */
#include "state/new_world.h"

#include <array>
#include <initializer_list>

#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/scenario_file.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/starting_kit.h"

namespace {

// Free traders, smugglers and pirates serve no power.
constexpr bool ServesNoPower(int profession) { return profession == 2 || profession == 5 || profession == 6; }

// Ship types that always wear pirate livery.
constexpr bool PirateLiveryType(int type) { return type == 24 || type == 26; }

struct FactionRow {
  int active;
  const char* name;
  const char* shortName;
  const char* logo;
};
// The index is the faction number, so the order of the rows is fixed. Rows 0 and 5 start inactive.
constexpr std::array<FactionRow, kFactionCount> kFactionRows{{
    {0, "Pirate", "Pirate", "CivilianLogo"},
    {1, "Federation", "Federation", "FederationLogo"},
    {1, "Outer Rim Alliance", "Outer Rim", "OuterRimLogo"},
    {1, "Trading Coalition", "Coalition", "CoalitionLogo"},
    {1, "Syndicate Of Arms", "Syndicate", "SyndicateLogo"},
    {0, "Pirate Empire", "Pirate Empire", "PirateEmpireLogo"},
}};

struct GoodRow {
  const char* name;
  int basePrice;
};
// Goods count from 1; the empty row 0 keeps the index equal to the good's number.
constexpr std::array<GoodRow, kGoodCount + 1> kGoods{{
    {"", 0},
    {"Supplies", 100},
    {"Medicals", 300},
    {"Weapons", 600},
    {"Synthetics", 100},
    {"Robotics", 400},
    {"Engines", 800},
    {"Delicacies", 300},
    {"Rare pets", 600},
    {"Jewelry", 600},
    {"Super Ore", 100},
    {"Diamonds", 300},
    {"Antimatter", 600},
    {"*Rum", 500},
    {"*Tobacco", 1000},
    {"*Dreamdisc", 500},
    {"*Literature", 500},
    {"*Religious", 1000},
    {"*Stolen data", 1000},
}};

constexpr int kStoryDrawAttempts = 25;
constexpr int kTreasureFleetDays = 60;

NewWorldResult Refused(std::string message) { return {false, std::move(message)}; }

void SetPlayerStartValues(const NewCharacterChoices& choices) {
  for (int g = 1; g <= kLastStoredField; ++g) CargoHold[g] = 0;
  GameDay = 1;
  NoAgingCheat = false;

  using namespace TPlayerRecord;
  Player[Profession] = choices.profession;
  Player[Faction] = choices.faction;
  Player[Portrait] = choices.portrait;
  Player[Gender] = choices.gender;
  PlayerName = choices.name;
  Player[Credits] = 10000;
  Player[ExperienceLevel] = 1;
  Player[ExperiencePoints] = 0;
  Player[PilotWings] = 1;
  Player[CampaignRibbons] = 3;
  Player[SilverStar] = 0;
  Player[GoldStar] = 0;
  Player[MedalOfHonor] = 0;
  Player[Rank] = 1;
  Player[LifePoints] = 3;
  Player[TycoonDayCounter] = 199;
  Player[HideoutsLearned] = 1;
  Player[MissionsCompleted] = 0;
}

// The three abilities set first are owned whatever the profession, but only those from the kit are
// also put on the bar here. A profession without a kit keeps just the three. Both kit lists end at
// the first number 0, so an entry after a gap is not read.
void GiveStartingKit(int profession) {
  for (int ability : {abFireGuns, abFireMissiles, abEcm}) OwnedAbilities[ability] = 1;
  const StartingKit* kit = GetStartingKit(profession);
  if (!kit) return;
  for (const StartingSkill& ability : kit->abilities) {
    if (ability.number == 0) break;
    OwnedAbilities[ability.number] = 1;
    AskRule(Rules().AddAbilityToBar, std::int32_t{0}, ability.number);
  }
  for (const StartingSkill& perk : kit->perks) {
    if (perk.number == 0) break;
    Perks[perk.number] = 1;
  }
}

void HandOverShip(const NewCharacterChoices& choices) {
  using namespace TShipRecord;
  const int type = choices.shipType;
  const int livery = PirateLiveryType(type) ? faPirates : choices.faction;
  PlayerShip[Alive] = 1;
  PlayerShip[ShipType] = type;
  PlayerShip[ComboPoints] = 0;
  PlayerShip[Reinforcements] = -1;
  PlayerShip[Faction] = livery;
  PlayerShip[TowedShipFaction] = livery;
  // Taken from the chosen faction, not from the player record or the livery: a pirate who chose
  // faction 3 still starts in system 16.
  PlayerShip[System] = StartSystemOfFaction(choices.faction);
  PlayerShip[Location] = kStartSlot;
  if (ServesNoPower(choices.profession)) Player[TPlayerRecord::Faction] = faPirates;

  PlayerShip[Shields] = GetShipBaseShields(type);
  // Old models are cleared before the default fitting, and the capacity comes after it because it
  // depends on the cargo system model the fitting leaves.
  for (int c = ecGuns; c <= ecEcm; ++c) PlayerShip[EquipmentField(c)] = 0;
  CallRule(Rules().FitDefaultEquipment);
  PlayerShip[CargoCapacity] = GetCargoCapacity(type, PlayerShip[CargoSystemModel]);

  // Marines and droids do not count towards the minimum. With a minimum of 10 and 4 crewmen, 2
  // officers and no pirates, 4 crewmen are added, making 8.
  const std::int32_t crew = PlayerShip[Crewmen] + PlayerShip[Officers] + PlayerShip[Pirates];
  const std::int32_t minimum = GetShipProperty(type, spMinCrew);
  if (minimum > crew) PlayerShip[Crewmen] += minimum - crew;
}

void DefineFactions() {
  for (int f = 0; f < kFactionCount; ++f) {
    const FactionRow& row = kFactionRows[f];
    if (f > 0) FactionRelations[f][TFactionRecord::Active] = row.active;
    FactionTexts[f][1] = row.name;
    FactionTexts[f][2] = row.shortName;
    FactionTexts[f][5] = row.logo;
  }
}

// Each location draws stories until it hits one the scenario holds there, at
// most 25 times; the stories of our scenario file are numbered 1..10.
void DrawStories() {
  for (int s = 0; s <= kSystemCount; ++s)
    for (int l = 0; l <= kSlotCount; ++l) {
      int story = 0;
      bool present = false;
      for (int draw = 0; draw < kStoryDrawAttempts && !present; ++draw) {
        story = Random(kLastStory) + kFirstStory;
        present = StoryPresent(s, l, story);
      }
      TDataRow& state = StoryState[s][l];
      // After 25 misses the last number drawn is dropped: story and next step both become 0, while
      // a hit starts at step 1.
      state[TStoryStateRecord::StoryLine] = present ? story : 0;
      state[TStoryStateRecord::LastStep] = 0;
      state[TStoryStateRecord::NextStep] = present ? 1 : 0;
      state[TStoryStateRecord::LastChoice] = 0;
    }
}

template <class Visit>
void ForEachLocation(Visit visit) {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) visit(s, l, Locations[s][l]);
}

// Expects the galaxy to be laid out, since the location passes go by kind and visibility. The base
// prices are filled in before the markets that copy them.
void SettleLocations() {
  const bool syndicate = Perks[pkSyndicate] > 0;
  ForEachLocation([&](int s, int l, TDataRow& location) {
    if (location[TLocationRecord::Kind] != lkPirateHideout) return;
    location[TLocationRecord::Visible] = syndicate ? 1 : 0;
    location[TLocationRecord::HideoutRevealed] = syndicate ? 1 : 0;
    LocationTexts[s][l][3] = LocationTexts[s][l][1];
  });
  ForEachLocation([](int, int, TDataRow& location) {
    if (location[TLocationRecord::Visible] == 0 || location[TLocationRecord::Kind] <= 0) return;
    location[TLocationRecord::GovernorTalkCooldown] = 0;
    location[TLocationRecord::GovernorPopularity] = 40;
  });
  for (int g = 1; g <= kGoodCount; ++g) {
    GoodNames[g] = kGoods[g].name;
    GoodBasePrices[g] = kGoods[g].basePrice;
  }
  ForEachLocation([](int s, int l, TDataRow& location) {
    if (location[TLocationRecord::Visible] == 0 || location[TLocationRecord::Kind] <= 0) return;
    for (int g = 1; g <= kLastStoredField; ++g) {
      GoodPrices[s][l][g] = GoodBasePrices[g];
      GoodStock[s][l][g] = 50;
    }
  });
}

// While the warm-up runs, the day tick sees NewWorldWarmUp and shows no dialog
// and plays no sound; the flag is cleared again also when a day throws.
class WarmUp {
 public:
  WarmUp() { NewWorldWarmUp = true; }
  ~WarmUp() { NewWorldWarmUp = false; }
  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;
};

void RunWarmUp() {
  // The guard needs its name: an unnamed one would be destroyed at the end of its own statement,
  // and the days would run with the flag off.
  const WarmUp quiet;
  for (int day = 0; day < kWarmUpDays; ++day) CallRule(Rules().AdvanceDay);
}

void StartTreasureFleet() {
  // Random(100) gives 0 to 99, so 51 of the 100 values, 0 to 50, let the fleet start.
  if (Random(100) > 50) return;
  int system = 0;
  if (StarSystems[22][TStarSystemRecord::Owner] == faFederation)
    system = 22;
  else if (StarSystems[11][TStarSystemRecord::Owner] == faFederation)
    system = 11;
  if (system == 0) return;
  Player[TPlayerRecord::TreasureFleetSystem] = system;
  Player[TPlayerRecord::TreasureFleetTimer] = kTreasureFleetDays;
}

// The calendar goes back to day 1; the news of the warm-up goes back with it.
void ResetCalendar() {
  // Read before GameDay is reset. With GameDay at 101 the shift is 100, so news from day 95 gets
  // day -5 and news from day 101 gets day 1.
  const std::int32_t shift = GameDay - 1;
  for (int i = 1; i <= kNewsCount; ++i)
    if (NewsItems[i][TNewsRecord::Active] > 0) NewsItems[i][TNewsRecord::DayCreated] -= shift;
  GameDay = 1;
}

}  // namespace

// Entry 0 of the table is a filler. CreateNewWorld takes a result of 0 as the sign of a faction
// that cannot start.
std::int32_t StartSystemOfFaction(std::int32_t faction) {
  constexpr std::array<std::int32_t, 5> kStartSystems{0, 1, 12, 16, 13};
  return faction >= 1 && faction <= 4 ? kStartSystems[faction] : 0;
}

NewWorldResult CreateNewWorld(const NewCharacterChoices& choices) {
  if (StartSystemOfFaction(choices.faction) == 0)
    return Refused("The starting faction " + std::to_string(choices.faction) + " does not exist.");
  if (choices.profession < 1 || choices.profession > 6)
    return Refused("The profession " + std::to_string(choices.profession) + " does not exist.");
  if (choices.shipType < 1 || choices.shipType > kShipTypeCount)
    return Refused("The ship type " + std::to_string(choices.shipType) + " does not exist.");
  if (choices.portrait < 0 || choices.portrait > 6)
    return Refused("The portrait " + std::to_string(choices.portrait) + " does not exist.");

  SetPlayerStartValues(choices);
  GiveStartingKit(choices.profession);
  HandOverShip(choices);
  DefineFactions();

  // The name is set first because ReadScenarioFile takes no argument, and DrawStories comes after
  // the read because it asks which stories the scenario holds. By now player, ship and factions
  // are already written, so a refusal here leaves a half-built state that needs emptying before
  // another attempt.
  ScenarioName = kScenario;
  if (const ScenarioReadResult read = ReadScenarioFile(); !read) return Refused(read.message);
  DrawStories();

  BuildGalaxy();
  SettleLocations();
  RunWarmUp();
  AskRule(Rules().SpawnSpaceObject, std::int32_t{0}, PlayerShip[TShipRecord::System]);
  StartTreasureFleet();

  ViewedSystem = PlayerShip[TShipRecord::System];
  SelectedLocation = PlayerShip[TShipRecord::Location];
  ResetCalendar();
  return {true, {}};
}
