/*
 * Derives the player's age, portrait picture, next-level experience and rank texts from fixed
 * tables and the global game state. GetPortraitFile builds on GetCharacterAge, so the drug, the
 * cheat and the profession also decide which picture appears. Both rank functions go through
 * FindRank and differ only in the field they read. The functions only read the game state, so they
 * need no order of calls.
 */
#include "state/character_tables.h"

#include <algorithm>
#include <array>
#include <limits>

#include "state/game_state.h"

namespace {

constexpr int kStartAge = 21;
constexpr int kProfessionFleetTrader = 1;
constexpr int kProfessionFreeTrader = 2;
constexpr int kProfessionFleetOfficer = 3;
constexpr int kFleetCareerExtraYears = 14;  // fleet careers start at 35

// Years the anti-ageing drug has taken off, by the doses taken.
std::int32_t YearsTakenByDrug(std::int32_t doses) {
  // Entry 0 only fills the place before the first dose, so the dose count can serve as the index.
  constexpr std::array<std::int32_t, 6> kYears{0, 10, 15, 20, 22, 24};
  if (doses >= 1 && doses <= 5) return kYears[static_cast<std::size_t>(doses)];
  // Each dose from the sixth on takes off one more year: 6 doses give 27 and 7 give 28. Counts
  // below 1 or above 9'998 take off nothing.
  if (doses >= 6 && doses <= 9'998) return doses + 21;
  return 0;
}

// Portrait age bands: from this age on.
struct AgeBand {
  std::int32_t fromAge;
  const char* name;
};
// Must stay in ascending order, since GetPortraitFile keeps the last band whose age is reached.
constexpr std::array<AgeBand, 5> kAgeBands{{
    {0, "20y"},
    {35, "35y"},
    {50, "50y"},
    {70, "70y"},
    {120, "150y"},
}};

// Base experience of levels 1..7; the points needed are half of it.
constexpr std::array<std::int64_t, 8> kLowLevelBase{0, 8'000, 15'000, 25'000, 35'000, 55'000, 75'000, 110'000};

struct RankName {
  const char* title;
  const char* abbreviation;
};
using RankLadder = std::array<RankName, kLastRank>;

// The values index kLadders, so both must keep the same order.
enum Ladder { kTrade, kPirate, kFleet, kGermanStyle, kJapaneseStyle };

// clang-format off
constexpr std::array<RankLadder, 5> kLadders{{
  {{{"Trader", "Trd."}, {"Merchant", "Merch."}, {"Wholesaler", "Wh.s."}, {"Councillor", "Counc."},
    {"Patrician", "Patr."}, {"Tycoon", "Tyc."}, {"Great Tycoon", "Gr.Tyc."}, {"Trade Admiral", "Adm."}}},
  {{{"Adventurer", "Adv."}, {"Rogue", "Rog."}, {"Capo", "Capo"}, {"Evil pirate", "Evl.P."},
    {"Dread pirate", "Drd.P."}, {"Pirate captain", "Cpt."}, {"Crime boss", "Boss"}, {"Pirate Admiral", "Adm."}}},
  {{{"Ensign", "Ens."}, {"2nd Lieutenant", "2nd Lt."}, {"1st Lieutenant", "1st Lt."},
    {"Lieutenant Commander", "Lt. Com."}, {"Commander", "Com."}, {"Captain", "Cpt."}, {"Commodore", "Cmd."},
    {"Admiral", "Adm."}}},
  {{{"Fähnrich", "Fhnr."}, {"Leutnant", "Lt."}, {"Oberleutnant", "OLt."}, {"Kapitänleutnant", "KptLt."},
    {"Fregattenkapitän", "FKpt."}, {"Kapitän", "Kpt."}, {"Konteradmiral", "KAdm."}, {"Admiral", "Adm."}}},
  {{{"Sho-i", "Sho-i"}, {"Chu-i", "Chu-i"}, {"Tai-i", "Tai-i"}, {"Sho-sa", "Sho-sa"}, {"Chu-sa", "Chu-sa"},
    {"Tai-sa", "Tai-sa"}, {"Tai-sho", "Tai-sho"}, {"Gensu-i", "Gensu-i"}}},
}};
// clang-format on

// The rank name for a faction and rank, or nullptr when there is none.
const RankName* FindRank(int faction, int rank) {
  if (rank < 1 || rank > kLastRank) return nullptr;
  Ladder ladder;
  switch (faction) {
    case faPirates:
    // The same rank reads differently by profession here: rank 2 is Merchant for a free trader and
    // Rogue for anyone else.
    case faOwnEmpire: ladder = Player[TPlayerRecord::Profession] == kProfessionFreeTrader ? kTrade : kPirate; break;
    case faFederation:
    case faOuterRim: ladder = kFleet; break;
    case faCoalition: ladder = kGermanStyle; break;
    case faSyndicate: ladder = kJapaneseStyle; break;
    default: return nullptr;
  }
  return &kLadders[ladder][static_cast<std::size_t>(rank - 1)];
}

}  // namespace

std::int32_t GetCharacterAge() {
  // Day 7'200 with one dose gives 20 + 21 - 10 = 31.
  std::int32_t age = GameDay / 360 + kStartAge - YearsTakenByDrug(Player[TPlayerRecord::AgeDrugDoses]);
  // Comes before the career years are added, so a fleet officer under the cheat stays at 35, not
  // 21.
  if (NoAgingCheat) age = kStartAge;
  const std::int32_t profession = Player[TPlayerRecord::Profession];
  if (profession == kProfessionFleetTrader || profession == kProfessionFleetOfficer) age += kFleetCareerExtraYears;
  return age;
}

std::string GetPortraitFile() {
  const std::int32_t portrait = Player[TPlayerRecord::Portrait];
  const std::int32_t age = GetCharacterAge();
  if (age < 0 || portrait < 0 || portrait >= kPortraitCount) return "";
  // Age 52 passes the bands from 0, 35 and 50, so portrait 3 gives hero4_50y.jpg.
  const char* band = kAgeBands[0].name;
  for (const AgeBand& b : kAgeBands)
    if (age >= b.fromAge) band = b.name;
  return "hero" + std::to_string(portrait + 1) + "_" + band + ".jpg";
}

std::int32_t GetExperienceForLevel(int level) {
  if (level < 1) return 0;
  std::int64_t base;
  if (level <= 7) {
    base = kLowLevelBase[static_cast<std::size_t>(level)];
  } else {
    // Far beyond the last level the figure no longer fits anyway.
    const std::int64_t l = std::min(level, 10'000);
    // Level 8 has a base of 150'000 and so needs 75'000 points. From level 15 on the factor l - 14
    // joins in: level 16 gives 2'550'000 * 2 / 2 = 2'550'000.
    base = l * 300'000 - 2'250'000;
    if (l >= 15) base *= l - 14;
  }
  // The base is 64-bit, so it is capped here before the narrowing cast.
  return static_cast<std::int32_t>(std::min<std::int64_t>(base / 2, std::numeric_limits<std::int32_t>::max()));
}

std::string GetRankTitle(int faction, int rank, const std::string& current) {
  const RankName* name = FindRank(faction, rank);
  return name != nullptr ? name->title : current;
}

std::string GetRankAbbreviation(int faction, int rank, const std::string& current) {
  const RankName* name = FindRank(faction, rank);
  return name != nullptr ? name->abbreviation : current;
}
