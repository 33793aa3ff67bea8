/*
 * Carries out what the answer to a story step brings about. ApplyStoryOutcomes walks a fixed order
 * of outcome kinds and passes a matching slot to Apply, which calls the function for that kind.
 * These functions write straight into the global game state, such as credits, hold, crew and
 * locations, and tell the player through the installed screen calls. Death can set GameEnded,
 * which stops the walk before the next kind. ResetStory sends a story back to its first step, both
 * after a death and after a fight that the enemy survives.
 */
#include "missions/story_outcomes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "combat/combat_services.h"
#include "missions/mission_services.h"
#include "navigation/encounters.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/faction_logo.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

constexpr const char* kTreasurer = "treasurer.jpg";

// Goods are numbered from 1. The parameter comes from the step's data row, so it is checked here
// before it indexes the hold, the prices or the names.
bool IsGood(std::int32_t good) { return good >= 1 && good <= kGoodCount; }

// Narrows to 32 bits by stopping at the limits instead of wrapping: 3,000,000,000 becomes
// 2,147,483,647.
std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Refreshes the navigation screen for the ship's system.
void Redraw(std::int32_t map) { UpdateTravelScreen(map, PlayerShip[TShipRecord::System]); }

void Message1(const std::string& topic, const std::string& text, const std::string& picture) {
  CallScreen(Screens().ShowMessage1, topic, text, picture);
}
void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }
// Takes the picture first, whereas Message1 takes it last. All the arguments are strings, so
// swapped ones would still compile.
void Message7(const std::string& picture, const std::string& text) {
  CallScreen(Screens().ShowMessage7, picture, text);
}

// The money of a cash reward or loss: a share of the net worth for parameter
// 1..4 (another positive parameter takes the amount as the per cent), else the
// amount itself, at least 1. Reckoned in 64 bits, so a large fortune does not
// wrap round.
std::int32_t CashValue(const StoryOutcomeSlot& o) {
  if (o.parameter <= 0) return std::max(o.amount, 1);
  constexpr std::array<std::int32_t, 4> kPercent = {50, 10, 5, 1};
  // With a net worth of 250,000, parameter 2 gives 10 per cent, or 25,000; parameter 7 with amount
  // 15 gives 15 per cent, or 37,500. Both are then passed to the rounding rule.
  const std::int64_t percent = o.parameter <= 4 ? kPercent[o.parameter - 1] : o.amount;
  const std::int64_t worth = AskRule(Rules().GetNetWorth, std::int32_t{0});
  const std::int32_t share = Clamp32(worth * percent / 100);
  return AskRule(Rules().RoundToNiceAmount, share, share);
}

void Cash(const StoryOutcomeSlot& o) {
  const std::int32_t value = CashValue(o);
  // The minimum of 1 holds for plain amounts, not for shares: 1 per cent of a net worth of 90 is 0
  // in whole numbers. A value of zero or less pays nothing and shows no message.
  if (value <= 0) return;
  const std::string paid = AddCredits(value);
  Message7(kTreasurer, "You receive a cash reward of $" + paid);
}

void Experience(const StoryOutcomeSlot& o) {
  std::int32_t value = std::max(o.amount, 1);
  if (o.parameter > 0) {
    constexpr std::array<std::int32_t, 4> kPercent = {100, 50, 25, 10};
    const std::int64_t percent = o.parameter <= 4 ? kPercent[o.parameter - 1] : o.amount;
    // A positive parameter replaces the plain amount with a share of the experience figure for the
    // player's current level. If that figure is 8,000, parameter 3 gives 25 per cent, or 2,000.
    // The product is formed in 64 bits before it is narrowed.
    value = Clamp32(static_cast<std::int64_t>(GetExperienceForLevel(Player[TPlayerRecord::ExperienceLevel])) * percent /
                    100);
  }
  if (value <= 0) return;
  AddExperience(value);
  UpdateMoneyAndShields();
  CallScreen(Screens().ShowMessage6, FactionLogoPicture(Player[TPlayerRecord::Faction]),
             "You receive " + FormatThousands(value) +
                 " experience points. The more you have the more likely you will be promoted.");
}

void CargoGain(const StoryScene& scene, const StoryOutcomeSlot& o) {
  // The gain is cut to the free space: 30 units with room for 12 become 12. The inner max keeps
  // the upper bound from falling below 0, which std::clamp requires.
  const std::int32_t units = std::clamp(o.amount, 0, std::max(FreeHoldSpace(), 0));
  if (!IsGood(o.parameter)) return;
  AddSaturated(CargoHold[o.parameter], units);
  Redraw(0);
  const std::string& name = GoodNames[o.parameter];
  Message1(name, "You receive " + std::to_string(units) + " units of " + name + ".", scene.picture);
}

void CargoLoss(const StoryScene& scene, const StoryOutcomeSlot& o) {
  if (!IsGood(o.parameter)) return;
  // No more can be lost than is aboard: 20 units against 8 held take 8. With none held, the
  // outcome ends without a message.
  const std::int32_t units = std::min(o.amount, CargoHold[o.parameter]);
  if (units <= 0) return;
  CargoHold[o.parameter] -= units;
  Redraw(0);
  const std::string& name = GoodNames[o.parameter];
  Message1(name, "You lose " + std::to_string(units) + " units of " + name + ".", scene.picture);
}

void CargoLostAll(const StoryScene& scene) {
  std::int64_t units = 0;
  for (int g = 1; g <= kLastStoredField; ++g) {
    // Each field is added to the total before it is emptied, because the message reports the sum.
    // The sum is kept in 64 bits, as several 32-bit fields together may exceed one.
    units += CargoHold[g];
    CargoHold[g] = 0;
  }
  Redraw(0);
  Message1(StoryTitle(scene.place), "You lose all your cargo (" + std::to_string(units) + " units).", scene.picture);
}

bool HomeIsMarket(const StoryPlace& place) {
  // The first test is a range over the location kinds, so it depends on the order in which they
  // are numbered. A pirate hideout lies outside the range and is admitted separately.
  const std::int32_t kind = Locations[place.system][place.location][TLocationRecord::Kind];
  return (kind >= lkAgricultural && kind <= lkCapital) || kind == lkPirateHideout;
}

void CountTradedUnits(std::int64_t units) {
  std::int32_t& traded = Player[TPlayerRecord::CargoUnitsTraded];
  AddSaturated(traded, units);
  // Above 100 million the counter is pinned at 100,000,001: 99,999,990 plus 50 ends there, while
  // exactly 100,000,000 is kept. Later sales push it over again and it returns to the same value.
  if (traded > 100'000'000) traded = 100'000'001;
}

// The sales trade at the story's home location: its prices pay, its stock
// takes the goods.
void SellGood(const StoryScene& scene, const StoryOutcomeSlot& o) {
  const StoryPlace& home = scene.place;
  if (!HomeIsMarket(home) || !IsGood(o.parameter)) return;
  const std::int32_t units = std::min(o.amount, CargoHold[o.parameter]);
  if (units <= 0) return;
  // One factor is widened before the multiplication, so a large sale cannot overflow: 200 units at
  // 1,500 make 300,000. The units were already limited to what the hold contains.
  const std::int64_t money = static_cast<std::int64_t>(units) * GoodPrices[home.system][home.location][o.parameter];
  CargoHold[o.parameter] -= units;
  AddSaturated(GoodStock[home.system][home.location][o.parameter], units);
  AddSaturated(Player[TPlayerRecord::Credits], money);
  CountTradedUnits(units);
  Redraw(0);
  Message7(scene.picture, "You sell " + std::to_string(units) + " units of " + GoodNames[o.parameter] + " for $" +
                              FormatThousands(money) + ".");
}

void SellAllCargo(const StoryScene& scene) {
  const StoryPlace& home = scene.place;
  if (!HomeIsMarket(home)) return;
  std::int64_t money = 0;
  std::int64_t units = 0;
  for (int g = 1; g <= kLastStoredField; ++g) {
    // Money, stock and unit count all read the hold, so they must be updated before the field is
    // set to 0. An empty hold adds nothing to any of them, and the function then returns without a
    // message.
    money += static_cast<std::int64_t>(CargoHold[g]) * GoodPrices[home.system][home.location][g];
    AddSaturated(GoodStock[home.system][home.location][g], CargoHold[g]);
    units += CargoHold[g];
    CargoHold[g] = 0;
  }
  if (units <= 0) return;
  AddSaturated(Player[TPlayerRecord::Credits], money);
  CountTradedUnits(units);
  Redraw(0);
  Message7(scene.picture, "You sell all goods in your cargo bay (" + std::to_string(units) + " units)" + " for $" +
                              std::to_string(money) + ".");
}

// Encounter fills this by position, so the order of the fields matters. The wanted size is the
// ship class the draw looks for, and the last field is handed on to PickShipType.
struct Opponent {
  std::int32_t faction, expertise, level, sizeWanted, forceBigger;
};

void Encounter(const StoryScene& scene, const StoryOutcomeSlot& o) {
  // Only the five kinds of opponent exist; any other parameter meets nobody.
  if (o.parameter < 0 || o.parameter > 4) return;
  std::int32_t system = PlayerShip[TShipRecord::System];
  // The system number indexes StarSystems below, so a ship that is not in a valid system falls
  // back to the story's own.
  if (!IsSystem(system)) system = scene.place.system;
  const std::int32_t playerClass = GetShipClass(PlayerShip[TShipRecord::ShipType]);
  Opponent opponent{0, 3, 2, playerClass, 0};
  // Parameters 0 and 1 keep the default, an opponent of the player's own class. The others want
  // one class larger; 3 and 4 also raise the level to 4, and 4 takes its faction from the system's
  // owner.
  switch (o.parameter) {
    case 2: opponent = {0, 3, 2, playerClass + 1, 1}; break;
    case 3: opponent = {0, 3, 4, playerClass + 1, 1}; break;
    case 4: opponent = {StarSystems[system][TStarSystemRecord::Owner], 1, 4, playerClass + 1, 0}; break;
    default: break;
  }
  // The owner of a system need not be a faction, and the faction is used below for the draw, the
  // picture and the fight.
  if (!IsFaction(opponent.faction)) opponent.faction = 0;
  const std::int32_t security = StarSystems[system][TStarSystemRecord::SecurityLevel];
  std::int32_t type = 0;
  // Draws until a ship of the wanted class turns up. The limit ends the search when the system
  // offers none, and the last type drawn is then used even though its class differs.
  for (int draw = 0; draw < 10'001; ++draw) {
    type = PickShipType(security, system, playerClass, opponent.faction, opponent.forceBigger);
    if (GetShipClass(type) == opponent.sizeWanted) break;
  }
  // Type 0 means the draws ended without a ship, so a fixed one is chosen by the player's class.
  // Parameter 2 at class 4 gives type 10; parameter 4 at class 4 gives 14, or 15 for faction 5.
  if (type == 0) {
    if (o.parameter <= 3)
      type = playerClass < 3 ? 6 : (playerClass < 5 ? 10 : 15);
    else
      type = opponent.faction == 5 ? 15 : (playerClass < 4 ? 11 : 14);
  }

  CallScreen(Screens().PlayEncounterSound);
  Message1("Encounter!", "You have encountered a hostile " + GetShipName(type) + ". It is your duty to engage!",
           GetShipPictureName(type, opponent.faction) + "_Scene.jpg");
  ShipFightRequest request;
  request.shipType = type;
  request.faction = opponent.faction;
  request.expertise = opponent.expertise;
  request.level = opponent.level;
  request.announceSituation = false;
  // The fight's own protocol gives the new chance after a lost ship and ends
  // the game when none is left.
  CallRule(Rules().RunShipFight, request);
  // PlayOneStep stores the next step before it applies the outcomes, so this reset replaces it.
  // Unless the enemy was destroyed, the story starts again from step 1.
  if (EnemyShip[TShipRecord::Alive] != 0) ResetStory(scene.place);
}

void CrewLoss(const StoryOutcomeSlot& o) {
  constexpr std::array<const char*, 6> kWords = {"crewmen", "officers", "space marines",
                                                 "pirates", "droids",   "members of your crew"};
  if (o.parameter < 1 || o.parameter > 6) return;
  std::int32_t lost = 0;
  if (o.parameter <= 5) {
    std::int32_t& crew = PlayerShip[CrewField(o.parameter)];
    // A single kind of crew loses at most what is aboard, and a count below zero is treated as
    // none.
    lost = std::clamp(o.amount, 0, std::max(crew, 0));
    crew -= lost;
  } else {
    std::int32_t left = o.amount;
    // Parameter 6 takes crew one at a time from random kinds. Kind 0 and kinds with nobody aboard
    // use up a draw, and the limit of 100 ends the loop when the crew runs out. With an amount of
    // 3 and 2 people aboard, at most 2 are lost, so the message uses the counted loss.
    for (int draw = 0; draw < 100 && left > 0; ++draw) {
      const std::int32_t kind = Random(6);
      if (kind == 0) continue;
      std::int32_t& crew = PlayerShip[CrewField(kind)];
      if (crew <= 0) continue;
      crew -= 1;
      left -= 1;
      lost += 1;
    }
  }
  if (lost > 0) Notice("Crew decimated", "You lose " + std::to_string(lost) + " " + kWords[o.parameter - 1] + ".");
}

void Death(const StoryPlace& place) {
  PlayerShip[TShipRecord::Alive] = 0;
  ResetStory(place);
  CallRule(Rules().HandlePlayerKilled);
  // HandlePlayerKilled may bring the ship back to life, and play then goes on with the story
  // already reset. Otherwise GameEnded is set, which also keeps PlayStoryStep from advancing the
  // day.
  if (PlayerShip[TShipRecord::Alive] != 0) return;
  CallScreen(Screens().ClosePlanetScreen);
  GameEnded = true;
  CallScreen(Screens().CloseNavigationScreen);
}

void RevealHideout(const StoryPlace& place) {
  for (int l = 1; l <= kSlotCount; ++l) {
    TDataRow& location = Locations[place.system][l];
    // Locations that are already visible are left alone, so the revealed mark is set just for
    // hideouts uncovered here. The loop does not stop at the first one found.
    if (location[TLocationRecord::Visible] == 0 && location[TLocationRecord::Kind] == lkPirateHideout) {
      location[TLocationRecord::Visible] = 1;
      location[TLocationRecord::HideoutRevealed] = 1;
    }
  }
  Redraw(1);
  Notice("Pirate hideout", "You get to know the location of a hidden pirate hideout in this sector...");
}

void NewSkill() {
  Notice("New skill!", "You may choose one new ability from the skill tree.");
  CallScreen(Screens().ShowSkillTreeScreen, false);
}

// A newly learned ability or perk, told on the story screen itself.
void TellLearned(const StoryScene& scene, const std::string& name, const std::string& description) {
  // The dialog reuses StoryChoice. PlayOneStep copies the player's answer into a local before it
  // applies the outcomes, so overwriting it here does not change which answer counts.
  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, scene.picture, name,
             "You now have the " + name + " ability at your disposal. " + description + ".", std::string("Continue"),
             std::string("N/A"));
}

void NewAbility(const StoryScene& scene, const StoryOutcomeSlot& o) {
  const std::int32_t ability = o.amount;
  // The range is tested first because the number is used as an index in the last test. An ability
  // already owned is not added to the bar again and shows no dialog.
  if (ability < 1 || ability > kLastAbility || OwnedAbilities[ability] != 0) return;
  OwnedAbilities[ability] = 1;
  AskRule(Rules().AddAbilityToBar, std::int32_t{0}, ability);
  TellLearned(scene, GetAbilityName(ability), GetAbilityDescription(ability));
}

void NewPerk(const StoryScene& scene, const StoryOutcomeSlot& o) {
  const std::int32_t perk = o.amount;
  // Works like NewAbility, with the range tested before the lookup, but a perk is not put on the
  // ability bar.
  if (perk < 1 || perk > kLastPerk || Perks[perk] != 0) return;
  Perks[perk] = 1;
  TellLearned(scene, GetPerkName(perk), GetPerkDescription(perk));
}

void CashLoss(const StoryOutcomeSlot& o) {
  // The loss is capped at the credits held: 5,000 against a balance of 1,200 takes 1,200.
  std::int32_t value = std::min(CashValue(o), Player[TPlayerRecord::Credits]);
  value = std::max(value, 1);
  AddSaturated(Player[TPlayerRecord::Credits], -static_cast<std::int64_t>(value));
  Message7(kTreasurer, "Oh No! You lose $" + FormatThousands(value) + ".");
}

void GovernorPopularity(const StoryScene& scene) {
  const StoryPlace& home = scene.place;
  // Popularity is read from location 2 of the system, wherever in that system the story takes
  // place.
  std::int32_t& popularity = Locations[home.system][2][TLocationRecord::GovernorPopularity];
  AddSaturated(popularity, 5);
  // The gain comes first and the floor second: 40 rises to 45 and is then lifted to 70, while 80
  // becomes 85.
  popularity = std::max(popularity, 70);
  constexpr std::array<const char*, 6> kGovernors = {
      "", "fedgov.jpg", "orgov.jpg", "coalgov.jpg", "syndgov.jpg", "pirategov.jpg"};
  const std::int32_t owner = StarSystems[home.system][TStarSystemRecord::Owner];
  // The first table entry is padding, so that owners 1 to 5 can index it directly. The range test
  // keeps other owner values out of the table.
  const std::string picture = owner >= 1 && owner <= 5 ? kGovernors[owner] : "";
  Message1(StoryTitle(home),
           "Your popularity with the local governor of the " + SystemName(home.system) + " system increases.", picture);
}

void BackToSpace() {
  StoryBackToSpace = 1;
  Redraw(1);
  CallRule(Rules().CheckMissionProgress);
  // Nothing passed in tells which location screen the story was played from, so all three are
  // asked to close.
  CallScreen(Screens().ClosePlanetScreen);
  CallScreen(Screens().ClosePirateHideoutScreen);
  CallScreen(Screens().CloseSystemManagementScreen);
}

void BattleDroids(const StoryOutcomeSlot& o) {
  // An amount of zero or less still gives one droid.
  const std::int32_t droids = std::max(o.amount, 1);
  AddSaturated(PlayerShip[TShipRecord::Droids], droids);
  Notice("Battle droids", "You get " + std::to_string(droids) + " battle droids.");
}

// A kind needs both a case here and a place in kOrder below. With just one of the two it would
// have no effect.
void Apply(const StoryScene& scene, const StoryOutcomeSlot& o) {
  switch (o.kind) {
    case soCash: Cash(o); break;
    case soExperience: Experience(o); break;
    case soCargoGain: CargoGain(scene, o); break;
    case soCargoLoss: CargoLoss(scene, o); break;
    case soCargoLostAll: CargoLostAll(scene); break;
    case soSellGood: SellGood(scene, o); break;
    case soSellAllCargo: SellAllCargo(scene); break;
    case soEncounter: Encounter(scene, o); break;
    case soCrewLoss: CrewLoss(o); break;
    case soDeath: Death(scene.place); break;
    case soRevealHideout: RevealHideout(scene.place); break;
    case soNewSkill: NewSkill(); break;
    case soNewAbility: NewAbility(scene, o); break;
    case soNewPerk: NewPerk(scene, o); break;
    case soCashLoss: CashLoss(o); break;
    case soGovernorPopularity: GovernorPopularity(scene); break;
    case soBackToSpace: BackToSpace(); break;
    case soBattleDroids: BattleDroids(o); break;
    default: break;  // the lasting kinds act through the day tick
  }
}

}  // namespace

void ApplyStoryOutcomes(const StoryScene& scene, const StoryOutcomeSlot& a, const StoryOutcomeSlot& b) {
  // The order decides the result when two slots interact. If one slot gives 10 units of cargo and
  // the other sells all cargo, the goods are loaded first and then sold with the rest, whichever
  // slot holds which.
  constexpr std::array<std::int32_t, 18> kOrder = {
      soCash,      soExperience,         soCargoGain,   soCargoLoss,     soCargoLostAll, soSellGood,   soSellAllCargo,
      soEncounter, soCrewLoss,           soDeath,       soRevealHideout, soNewSkill,     soNewAbility, soNewPerk,
      soCashLoss,  soGovernorPopularity, soBackToSpace, soBattleDroids};
  for (const std::int32_t kind : kOrder) {
    // Tested before each kind, so a death that ends the game drops the kinds listed after it,
    // while those listed before it have already taken effect.
    if (GameEnded) return;
    // Slot b is looked at first, and a is tried just when b does not match. If both hold the same
    // kind, b alone is applied.
    if (b.kind == kind)
      Apply(scene, b);
    else if (a.kind == kind)
      Apply(scene, a);
  }
}

void ResetStory(const StoryPlace& place) {
  TDataRow& state = StoryState[place.system][place.location];
  state[TStoryStateRecord::LastStep] = 0;
  // Steps are numbered from 1, so this is the story's beginning. The zeros around it stand for no
  // step played and no answer given, since real answers are stored as 1 or 2.
  state[TStoryStateRecord::NextStep] = 1;
  state[TStoryStateRecord::LastChoice] = 0;
}
