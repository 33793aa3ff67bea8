/*
 * Holds the storage behind the game's global tables, and the routine that empties the current
 * game's share of them. The arrays have more room than the ranges in use, and clearing starts at
 * index 0, so the entry below the first numbered one is reset as well. ClearGameState works
 * through the tables up to their last used index, resets the scalars, and only then hides the
 * screens that show them. The name lookups check their numbers before indexing and hand back one
 * shared empty string for anything out of range.
 */
#include "state/game_state.h"

#include <algorithm>

#include "state/screen_calls.h"

LocationRows Locations{};
SystemRows StarSystems{};
SpaceObjectRows SpaceObjects{};
LocationRows GoodStock{};
LocationRows GoodPrices{};
LocationRows LocationPriceDrift{};
TDataRow CargoHold{};
SystemRows SystemGoodPrices{};
SystemRows SystemPriceDrift{};
TDataRow GoodBasePrices{};
std::array<TDataRow, 22> NewsItems{};
std::array<TDataRow, 12> RadarContacts{};
TDataRow Player{};
TDataRow Perks{};
TDataRow OwnedAbilities{};
AbilityList AbilityBar{};
TDataRow PlayerShip{};
std::array<TDataRow, 7> FactionRelations{};
MissionOfferRows MissionOffers{};
TDataRow CurrentMission{};
LocationRows StoryState{};
StoryStepRows StoryNumbers{};
std::array<TDataRow, 7> HighScores{};

LocationTextTable LocationTexts;
SystemTextTable SystemTexts;
std::array<std::string, 102> GoodNames;
std::array<std::string, 22> NewsHeadlines;
std::array<std::array<std::string, 12>, 7> FactionTexts;
std::string PlayerName;
std::string ScenarioName;
// With constinit the build fails if the store ever needs run-time construction, so it is usable
// before any dynamic initialization in the program has run.
constinit StoryTextStore StoryTexts;
std::array<std::string, 7> HighScoreNames;
std::array<std::string, 6> SaveSlotNames;

TDataRow EnemyShip{};
EffectRows PlayerEffects{};
EffectRows EnemyEffects{};
TDataRow PlayerMissileVolley{};
TDataRow EnemyMissileVolley{};
AbilityList AbilityCooldowns{};
AbilityList EnemyAbilityList{};
AbilityList EnemyAbilityCooldowns{};
std::array<TDataRow, 12> PlayerBattleFleet{};
std::array<TDataRow, 12> EnemyBattleFleet{};
TDataRow BoardingAreas{};
TDataRow CombatSituation{};
std::int32_t ShipSpecialKind = 0;
std::int32_t AbilityDragSource = 0;
std::int32_t AbilityDropTarget = 0;
std::int32_t AbilityBarPage = 0;

std::array<std::int32_t, 26> SystemPricesKnown{};
std::array<std::int32_t, 12> LocationPricesKnown{};

// Zero until a game is set up; ClearGameState starts the count at day 1.
std::int32_t GameDay = 0;
std::int32_t ViewedSystem = 0;
std::int32_t SelectedLocation = 0;
std::int32_t SelectedGood = 0;
std::int32_t TradeQuantityStep = 0;
bool GameEnded = false;
bool NoAgingCheat = false;
std::uint8_t StoryBackToSpace = 0;
bool NewWorldWarmUp = false;
std::int32_t StartCount = 0;
std::array<std::int32_t, 6> SaveSlotFlags{};

std::uint8_t MusicOn = 0;
std::uint8_t SoundEffectsOn = 0;
std::uint8_t AutoNextTurn = 0;
std::uint8_t VeteranMode = 0;
std::uint8_t CombatLogLinkOn = 0;
std::uint8_t FullscreenMode = 0;
std::uint8_t WarPopupsOff = 0;
std::uint8_t BlindCompatibilityMode = 0;
std::int32_t UIScale = 100;

std::int32_t TutorialStep = 0;
std::uint8_t TutorialActive = 0;

std::int32_t PictureQuestionResult = daNone;
std::int32_t YesNoQuestionResult = daNone;
std::int32_t MarriageProposalResult = daNone;
std::int32_t StoryChoice = 0;

namespace {
// The lookups below return references, so the empty result has to be an object that outlives the
// call; a temporary would leave the caller with a dangling reference.
const std::string kNoName;
}  // namespace

// The check runs before the indexing. System 24 is the last one with a name: 25 would still fit
// the array, but counts as unknown and gives the empty string.
const std::string& SystemName(int system) { return IsSystem(system) ? SystemTexts[system][1] : kNoName; }
// Slot is tested against the range in use, not the array's size. SelectedLocation can be 0 or
// negative, and passing such a value gives the empty name instead of reading in front of the
// array.
const std::string& LocationName(int system, int slot) {
  return IsSystem(system) && slot >= 1 && slot <= kSlotCount ? LocationTexts[system][slot][1] : kNoName;
}
// Faction 0 is a real faction here, unlike system 0 and slot 0; the accepted numbers are 0 to 5.
const std::string& FactionName(int faction) { return IsFaction(faction) ? FactionTexts[faction][1] : kNoName; }
const std::string& FactionShortName(int faction) { return IsFaction(faction) ? FactionTexts[faction][2] : kNoName; }

namespace {

// Clears rows 0..lastRow of a table of rows, or of nested tables of rows.
template <class Table>
void ClearFirst(Table& table, int lastRow) {
  // The bound is inclusive and must stay below the table's size: with kSystemCount, 24, this
  // clears 25 of the 26 rows.
  for (int i = 0; i <= lastRow; ++i) ClearRows(table[i]);
}

// Does the same over two levels, with both bounds inclusive. For Locations, with bounds 24 and 10,
// that is 25 x 11 = 275 rows.
template <class Table>
void ClearFirst2(Table& table, int last1, int last2) {
  for (int i = 0; i <= last1; ++i) ClearFirst(table[i], last2);
}

// Reads before it writes, which is the point of the function: a plain fill would touch the memory
// of every row. ClearGameState calls it for 25 x 11 x 11 x 12 = 36,300 story rows.
void ClearRowIfSet(TDataRow& row) {
  if (RowHoldsAny(row)) row.fill(0);
}

// Here last is an inclusive index too, at most 11. Callers pass 10, which covers texts 0 to 10.
void ClearTexts(std::array<std::string, 12>& texts, int last) {
  for (int i = 0; i <= last; ++i) texts[i].clear();
}

// Called with kBarSlotCount, 19, it resets entries 0 to 19 of the 21.
void ClearList(AbilityList& list, int last) {
  for (int i = 0; i <= last; ++i) list[i] = 0;
}

}  // namespace

// Leaves no playable game behind: ships, factions and markets are all zero afterwards, so the
// caller has to fill them from a new world or a save. Anything wanted from the old game must be
// read before this call.
void ClearGameState() {
  // 1. Locations and systems with their texts, goods' names.
  ClearFirst2(Locations, kSystemCount, kSlotCount);
  for (int s = 0; s <= kSystemCount; ++s)
    for (int l = 0; l <= kSlotCount; ++l) ClearTexts(LocationTexts[s][l], 10);
  ClearFirst(StarSystems, kSystemCount);
  for (int s = 0; s <= kSystemCount; ++s) ClearTexts(SystemTexts[s], 10);
  for (int g = 0; g <= kLastStoredField; ++g) GoodNames[g].clear();

  // 2. Markets, cargo and space objects.
  ClearFirst2(GoodStock, kSystemCount, kSlotCount);
  ClearFirst2(GoodPrices, kSystemCount, kSlotCount);
  ClearFirst2(LocationPriceDrift, kSystemCount, kSlotCount);
  CargoHold.fill(0);
  ClearFirst(SystemGoodPrices, kSystemCount);
  ClearFirst(SystemPriceDrift, kSystemCount);
  ClearFirst2(SpaceObjects, kSystemCount, kSpaceObjectCount);
  GoodBasePrices.fill(0);

  // 3. News and contacts.
  ClearFirst(NewsItems, kNewsCount);
  for (int i = 0; i <= kNewsCount; ++i) NewsHeadlines[i].clear();
  ClearFirst(RadarContacts, kRadarContactCount);

  // 4. The player.
  Player.fill(0);
  PlayerName.clear();
  OwnedAbilities.fill(0);
  Perks.fill(0);

  // 5. Ability bars and combat effects.
  ClearList(AbilityBar, kBarSlotCount);
  ClearList(AbilityCooldowns, kBarSlotCount);
  ClearList(EnemyAbilityList, kBarSlotCount);
  ClearList(EnemyAbilityCooldowns, kBarSlotCount);
  PlayerMissileVolley.fill(0);
  EnemyMissileVolley.fill(0);
  ClearFirst(PlayerEffects, 8);
  ClearFirst(EnemyEffects, 8);

  // 6. Ships and factions.
  PlayerShip.fill(0);
  EnemyShip.fill(0);
  // kFactionCount is a number of factions counted from 0, while the other limits are last indexes.
  // The inclusive bound is therefore one less, and the loop below uses < instead of <=.
  ClearFirst(FactionRelations, kFactionCount - 1);
  for (int f = 0; f < kFactionCount; ++f) ClearTexts(FactionTexts[f], 10);

  // 7. Missions and stories.
  CurrentMission.fill(0);
  ClearFirst2(MissionOffers, kSystemCount, kOfferCount);
  // Only the story steps that hold something are written: the pages of the
  // table that hold nothing but zeros cost no memory while they are never
  // written, and a scenario file fills few steps.
  for (int s = 0; s <= kSystemCount; ++s)
    for (int l = 0; l <= kSlotCount; ++l)
      for (int story = 0; story <= kStoryCount; ++story)
        for (int step = 0; step <= kStoryStepCount; ++step) ClearRowIfSet(StoryNumbers[s][l][story][step]);
  // Takes last indexes, like the loops above, and empties the texts belonging to the same story
  // steps.
  StoryTexts.Clear(kSystemCount, kSlotCount, kStoryCount, kStoryStepCount, kStoryTextCount);
  ClearFirst2(StoryState, kSystemCount, kSlotCount);

  // 8. Shared scalars.
  GameDay = 1;
  ViewedSystem = 0;
  SelectedLocation = 0;
  SelectedGood = 0;
  TradeQuantityStep = 0;
  GameEnded = false;
  NewWorldWarmUp = false;

  // 9. Screens that show game state.
  HideNavigationPanels();
  HideTradeWindow();
  HideMissionWindow();
}
