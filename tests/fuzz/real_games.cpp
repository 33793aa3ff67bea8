/*
 * Plays one career from a fixed random seed and encodes it three times on the way: as made, after
 * 360 days, and after holdings have been written straight into its tables and seven more days have
 * passed. All of this works on the global game state, so the steps build on one another and the
 * last stage is left behind as the running game. Two further routines convert between full-size
 * save records and the short form without padding. The last routine takes the ship through the
 * holdings of whatever game is running, calls their screen routines and puts the ship back.
 */
#include "tests/fuzz/real_games.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "career/career_rule_calls.h"
#include "combat/combat_rule_calls.h"
#include "missions/missions_rule_calls.h"
#include "navigation/navigation_rule_calls.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "trade/companies.h"
#include "trade/company_view.h"
#include "trade/own_system_view.h"
#include "trade/own_systems.h"
#include "trade/pirate_outposts.h"
#include "trade/trade_rule_calls.h"

namespace {

std::filesystem::path AssetFolder() {
  // The environment variable wins over the path compiled in. One that is set but empty is still
  // returned, since getenv gives null only for an unset variable.
  if (const char* folder = std::getenv("KV_ASSET_DIR")) return folder;
  return KV_FUZZ_ASSET_DIR;
}

}  // namespace

RealGames MakeRealGames() {
  SetDataFolder(AssetFolder());
  // Both call tables are emptied before the five installers run, so nothing wired by an earlier
  // user stays in them. Emptying Rules() after the installers would throw away what they had put
  // there.
  Screens() = ScreenCalls{};
  Rules() = RuleCalls{};
  InstallNavigationRuleCalls();
  InstallTradeRuleCalls();
  InstallCombatRuleCalls();
  InstallMissionsRuleCalls();
  InstallCareerRuleCalls();
  // The fixed seed makes the draws repeat, so two runs with the same assets start from the same
  // saves.
  RandSeed(20261219);
  ClearGameState();
  NewCharacterChoices choices;
  choices.faction = 2;
  choices.name = "Mara Quell";
  choices.portrait = 4;
  choices.gender = 2;
  choices.profession = 3;
  choices.shipType = 9;
  const NewWorldResult world = CreateNewWorld(choices);
  if (!world) {
    std::fprintf(stderr, "No new world for the fuzz target (asset folder %s): %s\n", AssetFolder().c_str(),
                 world.message.c_str());
    std::abort();
  }
  RealGames games;
  games.newWorld = EncodeSavedGame(*CaptureSavedGame());
  for (int day = 0; day < 360; ++day) Rules().AdvanceDay();
  games.aYearOn = EncodeSavedGame(*CaptureSavedGame());
  GiveRichHoldings();
  // A week played on, so each holding has run once from the loaded state.
  for (int day = 0; day < 7; ++day) Rules().AdvanceDay();
  games.aRichGame = EncodeSavedGame(*CaptureSavedGame());
  return games;
}

void GiveRichHoldings() {
  using namespace TStarSystemRecord;
  const std::int32_t home = PlayerShip[TShipRecord::System];
  // The own faction: the ship's system and the two after it, each with its
  // economy running and a fleet.
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  FactionRelations[faOwnEmpire][TFactionRecord::Active] = 1;
  FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem] = home;
  for (std::int32_t k = 0; k < 3; ++k) {
    // Systems are numbered from 1, so the sum is shifted to 0, wrapped and shifted back. With home
    // at kSystemCount, k = 1 gives system 1 and k = 2 gives system 2.
    const std::int32_t s = (home - 1 + k) % kSystemCount + 1;
    TDataRow& row = StarSystems[s];
    row[Owner] = faOwnEmpire;
    row[Population] = 1'000'000 + 250'000 * k;
    // The loyalties come to 15, 45 and 75.
    row[Loyalty] = 15 + 30 * k;  // the first near a rebellion
    row[InfrastructureLevel] = row[ProductionLevel] = row[TaxRate] = 1 + k;
    row[DefenceOrdered] = 3;
    row[DefenceLevel] = 1;
    row[DefenceUpgradeDays] = 5;
    // Only the ship's own system starts in debt, which gives the debt payment something to act on.
    row[Treasury] = k == 0 ? -400'000 : 2'000'000;
    // The counters start at 0, 2 and 4, so the three systems are at different points of their
    // week.
    row[TreasuryDayCounter] = 2 * k;
    row[OwnFleetSize] = 1 + k;
    for (int l = 1; l <= kSlotCount; ++l)
      if (Locations[s][l][TLocationRecord::Visible] > 0) Locations[s][l][TLocationRecord::Owner] = faOwnEmpire;
  }
  // A company on the first place of each group, and an outpost at the first
  // pirate hideout, anywhere in the galaxy; a story where the ship is. The
  // farm buys its supply in its system, the mine galaxy-wide, the factory is
  // about to go bankrupt.
  bool farm = false, mine = false, factory = false, outpost = false;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      TDataRow& place = Locations[s][l];
      const std::int32_t kind = place[TLocationRecord::Kind];
      // (A hideout is there before the player has found it.)
      if (place[TLocationRecord::Visible] <= 0 && kind != lkPirateHideout) continue;
      // Points at the flag of this kind's group, or is null for a kind that gets no holding. The
      // flag makes the scan take just the first match, by system number and then by slot.
      bool* taken = kind == lkAgricultural    ? &farm
                    : kind == lkMining        ? &mine
                    : kind == lkIndustrial    ? &factory
                    : kind == lkPirateHideout ? &outpost
                                              : nullptr;
      if (!taken || *taken) continue;
      *taken = true;
      place[TLocationRecord::OwnedByPlayer] = 1;
      place[TLocationRecord::Balance] = kind == lkPirateHideout ? -30'000
                                        : kind == lkIndustrial  ? -50'000'000
                                                                : 150'000;
      LocationTexts[s][l][3] = LocationTexts[s][l][1] + " Holdings";
      if (kind == lkPirateHideout) continue;
      LocationTexts[s][l][4] = "crops";
      place[TLocationRecord::CompanyLevel] = kind == lkMining ? 3 : 1;
      place[TLocationRecord::WeekDayCounter] = static_cast<std::int32_t>(l % 7);
      place[TLocationRecord::CompanySupplyStock] = kind == lkIndustrial ? 200 : 0;
      place[TLocationRecord::CompanyProductStock] = 50;
      place[TLocationRecord::CompanyAutoBuyLocal] = kind == lkAgricultural ? 1 : 0;
      place[TLocationRecord::CompanyAutoBuyGalaxy] = kind == lkMining ? 1 : 0;
      place[TLocationRecord::CompanyAutoSell] = 1;
    }
  TDataRow& story = StoryState[home][2];
  story[TStoryStateRecord::StoryLine] = 1;
  story[TStoryStateRecord::LastStep] = 1;
  story[TStoryStateRecord::NextStep] = 2;
  // The first offer of the ship's system, taken.
  for (const TDataRow& offer : MissionOffers[static_cast<std::size_t>(home)])
    if (offer[TMissionRecord::Active] > 0) {
      CurrentMission = offer;
      break;
    }
  Player[TPlayerRecord::Credits] = 3'000'000;
}

std::vector<char> RecordsWithoutPadding(std::span<const char> file) {
  std::vector<char> records;
  // A tail shorter than a whole record is dropped.
  for (std::size_t at = 0; at + kSaveRecordSize <= file.size(); at += kSaveRecordSize) {
    // The cast keeps lengths above 127 positive: as a signed char, 200 would read as -56. A record
    // of length 5 adds six bytes, its length byte included.
    const std::size_t n = static_cast<unsigned char>(file[at]);
    records.insert(records.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                   file.begin() + static_cast<std::ptrdiff_t>(at + 1 + n));
  }
  return records;
}

// The span returned points into `file` and covers this call's records only; a longer earlier call
// may have left more bytes behind it. It holds until `file` is resized.
std::span<const char> Expand(std::span<const std::uint8_t> records, std::vector<char>& file) {
  std::size_t size = 0;
  for (std::size_t at = 0; at < records.size();) {
    // A last record that claims more than is left is cut, and the cut length is what gets stored:
    // a length byte of 10 with 3 bytes after it becomes a record of 3.
    const std::size_t n = std::min<std::size_t>(records[at], records.size() - at - 1);
    if (file.size() < size + kSaveRecordSize) file.resize(size + kSaveRecordSize);
    // Taken after the resize, which may move the buffer.
    char* record = file.data() + size;
    record[0] = static_cast<char>(n);
    std::memcpy(record + 1, records.data() + at + 1, n);
    // The buffer is reused, so without this the padding would still hold text of an earlier input.
    std::memset(record + 1 + n, 0, kSaveRecordSize - 1 - n);
    size += kSaveRecordSize;
    at += 1 + n;
  }
  return {file.data(), size};
}

void UseEveryHolding() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const std::int32_t location = PlayerShip[TShipRecord::Location];
  for (int s = 1; s <= kSystemCount; ++s) {
    if (StarSystems[s][TStarSystemRecord::Owner] == faOwnEmpire) {
      // The company and hideout calls below take no place as an argument, so the ship is moved to
      // each holding before they are called.
      PlayerShip[TShipRecord::System] = s;
      (void)GetOwnSystemView(s);
      SwitchTaxRate(s);
      SwitchInfrastructure(s);
      SwitchProduction(s);
      SwitchDefence(s);
      PayPublicDebts(s);
      (void)GetOwnSystemView(s);
    }
    for (int l = 1; l <= kSlotCount; ++l) {
      if (Locations[s][l][TLocationRecord::OwnedByPlayer] <= 0) continue;
      PlayerShip[TShipRecord::System] = s;
      PlayerShip[TShipRecord::Location] = l;
      if (Locations[s][l][TLocationRecord::Kind] == lkPirateHideout) {
        (void)GetHideoutScreenView();
        PayHideoutDebts();
        for (std::int32_t action = 1; action <= kHideoutActionCount; ++action) OrderHideoutAction(action);
        (void)GetHideoutScreenView();
        continue;
      }
      (void)GetCompanyScreenView();
      // The levels are tried in rising order, so an upgrade that succeeds is the starting point of
      // the next attempt.
      for (std::int32_t level = 2; level <= 5; ++level) {
        (void)GetCompanyUpgradeInfo(level);
        UpgradeCompany(level);
      }
      UnloadCompanySupply();
      LoadCompanyProducts();
      PayCompanyDebts();
      WithdrawCompanyBalance();
      for (std::int32_t box = 1; box <= 3; ++box) ToggleCompanyOrder(box);
      (void)GetCompanyScreenView();
    }
  }
  PlayerShip[TShipRecord::System] = system;
  PlayerShip[TShipRecord::Location] = location;
}
