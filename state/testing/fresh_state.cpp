/*
 * Copies the game's global state once and assigns it back before each test through a googletest
 * listener. One tuple of references names the globals and serves both directions, copying out and
 * writing back. StoryNumbers and StoryTexts are not part of the copy; they are emptied instead.
 * InstallFreshState has to come before any restore.
 */
#include "state/testing/fresh_state.h"

#include <memory>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/general_data.h"
#include "state/random.h"

namespace kv::testing {

namespace {

// What a test may change and the next one read, as the program started: one
// list, kept at the start and put back before each test.
auto KeptState() {
  // The tuple holds references, so assigning to it writes the globals themselves. State that is
  // neither listed here nor emptied in Restore carries over from one test to the next.
  return std::tie(
      Locations, StarSystems, SpaceObjects, GoodStock, GoodPrices, LocationPriceDrift, CargoHold, SystemGoodPrices,
      SystemPriceDrift, GoodBasePrices, NewsItems, RadarContacts, Player, Perks, OwnedAbilities, AbilityBar, PlayerShip,
      FactionRelations, MissionOffers, CurrentMission, StoryState, HighScores, LocationTexts, SystemTexts, GoodNames,
      NewsHeadlines, FactionTexts, PlayerName, ScenarioName, HighScoreNames, SaveSlotNames, EnemyShip, PlayerEffects,
      EnemyEffects, PlayerMissileVolley, EnemyMissileVolley, AbilityCooldowns, EnemyAbilityList, EnemyAbilityCooldowns,
      PlayerBattleFleet, EnemyBattleFleet, BoardingAreas, CombatSituation, ShipSpecialKind, AbilityDragSource,
      AbilityDropTarget, AbilityBarPage, SystemPricesKnown, LocationPricesKnown, GameDay, ViewedSystem,
      SelectedLocation, SelectedGood, TradeQuantityStep, GameEnded, NoAgingCheat, StoryBackToSpace, NewWorldWarmUp,
      StartCount, SaveSlotFlags, MusicOn, SoundEffectsOn, AutoNextTurn, VeteranMode, CombatLogLinkOn, FullscreenMode,
      WarPopupsOff, BlindCompatibilityMode, UIScale, TutorialStep, TutorialActive, PictureQuestionResult,
      YesNoQuestionResult, MarriageProposalResult, StoryChoice, CombatTimers, random_detail::generator);
}

// Deducing T without the reference makes the result own its values, so later changes to the
// globals do not reach it.
template <class... T>
std::tuple<T...> CopyOf(const std::tuple<T&...>& state) {
  return std::make_from_tuple<std::tuple<T...>>(state);
}

struct FreshState {
  // The copy is taken when the object is constructed; the call inside decltype is never executed.
  decltype(CopyOf(KeptState())) kept = CopyOf(KeptState());

  void Restore() const {
    // This copies rather than moves, so the same snapshot serves every test.
    KeptState() = kept;
    // The story steps and texts start empty and are emptied in place, so that
    // the pages of the large step table that nothing writes stay untouched.
    for (auto& system : StoryNumbers)
      for (auto& location : system)
        for (auto& story : location)
          for (TDataRow& step : story)
            for (std::int32_t field : step)
              if (field != 0) {
                step.fill(0);
                break;
              }
    // Clear takes inclusive last indices, hence the size minus one in each dimension.
    StoryTexts.Clear(StoryTextStore::kSystems - 1, StoryTextStore::kLocations - 1, StoryTextStore::kStories - 1,
                     StoryTextStore::kSteps - 1, StoryTextStore::kTexts - 1);
  }
};

std::unique_ptr<FreshState> fresh;

// Googletest reports the start of a test before it constructs the fixture, so a fixture's
// constructor and SetUp already work on the restored state.
class FreshStateListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { RestoreFreshState(); }
};

}  // namespace

void InstallFreshState() {
  // A second call keeps the first snapshot and adds no second listener.
  if (fresh) return;
  fresh = std::make_unique<FreshState>();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
}

void RestoreFreshState() {
  if (!fresh) throw std::logic_error("RestoreFreshState before InstallFreshState");
  fresh->Restore();
}

}  // namespace kv::testing
