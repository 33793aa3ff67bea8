#pragma once
// The whole game state: global tables that live as long as the process.
// Every screen and rule reads and writes them directly.

#include <array>
#include <cstdint>
#include <string>

#include "state/data_row.h"
#include "state/records.h"
#include "state/story_texts.h"

// Index ranges in use.
inline constexpr int kSystemCount = 24;  // star systems 1..24
inline constexpr int kSlotCount = 10;    // location slots 1..10 of a system
inline constexpr int kGoodCount = 18;    // goods 1..18; 13..18 contraband
inline constexpr int kFirstContraband = 13;
inline constexpr int kFactionCount = 6;  // factions 0..5
inline constexpr int kNewsCount = 20;    // news slots 1..20, 1 the newest
inline constexpr int kRadarContactCount = 10;
inline constexpr int kSpaceObjectCount = 4;  // space-object slots 1..4
inline constexpr int kOfferCount = 6;        // mission-board slots 1..6
inline constexpr int kStoryCount = 10;       // stories 0..10 per location in the scenario file
inline constexpr int kStoryStepCount = 11;   // steps 0..11
inline constexpr int kStoryTextCount = 10;   // texts 0..10 per step
inline constexpr int kHighScoreCount = 5;
inline constexpr int kSaveSlotCount = 4;
inline constexpr int kBarSlotCount = 19;  // ability-bar slots 1..19

// Index checks for values that come from the tables, files or the player.
constexpr bool IsSystem(int system) { return system >= 1 && system <= kSystemCount; }
constexpr bool IsFaction(int faction) { return faction >= 0 && faction < kFactionCount; }

// Table shapes, as declared (capacity); the ranges above are what carries data.
using SystemRows = std::array<TDataRow, 26>;
using LocationRows = std::array<std::array<TDataRow, 12>, 26>;
using SpaceObjectRows = std::array<std::array<TDataRow, 6>, 26>;
using MissionOfferRows = std::array<std::array<TDataRow, 8>, 26>;
using StoryStepRows = std::array<std::array<std::array<std::array<TDataRow, 13>, 12>, 12>, 26>;
using AbilityList = std::array<std::int32_t, 21>;
using EffectRows = std::array<TDataRow, 10>;

using LocationTextTable = std::array<std::array<std::array<std::string, 12>, 12>, 26>;
using SystemTextTable = std::array<std::array<std::string, 12>, 26>;

// Integer tables.
extern LocationRows Locations;
extern SystemRows StarSystems;
extern SpaceObjectRows SpaceObjects;
extern LocationRows GoodStock;           // [system][slot][good]
extern LocationRows GoodPrices;          // [system][slot][good]
extern LocationRows LocationPriceDrift;  // [system][slot][good]
extern TDataRow CargoHold;               // [good]
extern SystemRows SystemGoodPrices;      // [system][good]
extern SystemRows SystemPriceDrift;      // [system][good]
extern TDataRow GoodBasePrices;          // [good]
extern std::array<TDataRow, 22> NewsItems;
extern std::array<TDataRow, 12> RadarContacts;
extern TDataRow Player;
extern TDataRow Perks;           // [passive skill] > 0: owned
extern TDataRow OwnedAbilities;  // [ability] 1: owned
extern AbilityList AbilityBar;   // [bar slot] ability number
extern TDataRow PlayerShip;
extern std::array<TDataRow, 7> FactionRelations;
extern MissionOfferRows MissionOffers;
extern TDataRow CurrentMission;
extern LocationRows StoryState;
extern StoryStepRows StoryNumbers;  // its pages of zeros are never written: see ClearGameState
extern std::array<TDataRow, 7> HighScores;

// Text tables.
extern LocationTextTable LocationTexts;  // [1] name, [2] description, [3] company or outpost name, [4] product
extern SystemTextTable SystemTexts;      // [1] name, [2] description
extern std::array<std::string, 102> GoodNames;
extern std::array<std::string, 22> NewsHeadlines;
extern std::array<std::array<std::string, 12>, 7> FactionTexts;  // [1] name, [2] short name, [5] logo
extern std::string PlayerName;
extern std::string ScenarioName;
extern StoryTextStore StoryTexts;  // only the texts that hold something; see story_texts.h
extern std::array<std::string, 7> HighScoreNames;
extern std::array<std::string, 6> SaveSlotNames;

// Combat and battle working tables.
extern TDataRow EnemyShip;
extern EffectRows PlayerEffects;
extern EffectRows EnemyEffects;
extern TDataRow PlayerMissileVolley;
extern TDataRow EnemyMissileVolley;
extern AbilityList AbilityCooldowns;
extern AbilityList EnemyAbilityList;
extern AbilityList EnemyAbilityCooldowns;
extern std::array<TDataRow, 12> PlayerBattleFleet;
extern std::array<TDataRow, 12> EnemyBattleFleet;
extern TDataRow BoardingAreas;    // [1]..[4]
extern TDataRow CombatSituation;  // TCombatSituation fields
extern std::int32_t ShipSpecialKind;
extern std::int32_t AbilityDragSource;
extern std::int32_t AbilityDropTarget;
extern std::int32_t AbilityBarPage;  // 0: bar slots 5..11 shown, 1: slots 13..19

// Knowledge tables: re-rolled every day, neither saved nor cleared.
extern std::array<std::int32_t, 26> SystemPricesKnown;
extern std::array<std::int32_t, 12> LocationPricesKnown;

// Shared scalars.
extern std::int32_t GameDay;
extern std::int32_t ViewedSystem;
extern std::int32_t SelectedLocation;  // slot; negative: space-object slot; 0 none
extern std::int32_t SelectedGood;
extern std::int32_t TradeQuantityStep;
extern bool GameEnded;
extern bool NoAgingCheat;
// Set by a story step that sends the player back to space; the landing clears
// it before its story search and opens no location screen while it is set.
extern std::uint8_t StoryBackToSpace;
// True while the new world lets its warm-up days pass: the day tick then shows
// no dialog and plays no sound. Set and cleared by the new world;
// ClearGameState clears it too.
extern bool NewWorldWarmUp;
extern std::int32_t StartCount;
extern std::array<std::int32_t, 6> SaveSlotFlags;

// Settings kept in the general data.
extern std::uint8_t MusicOn;
extern std::uint8_t SoundEffectsOn;
extern std::uint8_t AutoNextTurn;
extern std::uint8_t VeteranMode;
extern std::uint8_t CombatLogLinkOn;
extern std::uint8_t FullscreenMode;
extern std::uint8_t WarPopupsOff;
extern std::uint8_t BlindCompatibilityMode;  // not saved
extern std::int32_t UIScale;                 // percent

extern std::int32_t TutorialStep;
extern std::uint8_t TutorialActive;

// Answers of the two-answer dialogs and of the story screen: 0 before asking,
// 1 the first answer, 2 the second; a yes/no question's first answer is Yes.
enum DialogAnswer : std::int32_t { daNone = 0, daFirst = 1, daSecond = 2, daYes = daFirst, daNo = daSecond };
extern std::int32_t PictureQuestionResult;
extern std::int32_t YesNoQuestionResult;
extern std::int32_t MarriageProposalResult;
extern std::int32_t StoryChoice;

// Names by number, checked: an unknown system, slot or faction has no name.
const std::string& SystemName(int system);
const std::string& LocationName(int system, int slot);
const std::string& FactionName(int faction);
const std::string& FactionShortName(int faction);

// Empties the game state before a new game or a load. High scores, settings,
// the start count, save-slot data, the scenario name, the tutorial state, the
// knowledge tables and the battle tables stay as they are.
void ClearGameState();

// The star date shown for a game day.
constexpr std::int32_t StarDate(std::int32_t day) { return day / 360 + 2450; }
