#include "state/testing/fresh_state.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/general_data.h"
#include "state/random.h"

namespace kv::testing {

namespace {

// What a test may change and the next one read, as the program started.
// The story steps and texts start empty and are emptied in place, so that
// the pages of the large step table that nothing writes stay untouched.
struct FreshState {
  LocationRows locations = Locations;
  SystemRows starSystems = StarSystems;
  SpaceObjectRows spaceObjects = SpaceObjects;
  LocationRows goodStock = GoodStock;
  LocationRows goodPrices = GoodPrices;
  LocationRows locationPriceDrift = LocationPriceDrift;
  TDataRow cargoHold = CargoHold;
  SystemRows systemGoodPrices = SystemGoodPrices;
  SystemRows systemPriceDrift = SystemPriceDrift;
  TDataRow goodBasePrices = GoodBasePrices;
  std::array<TDataRow, 22> newsItems = NewsItems;
  std::array<TDataRow, 12> radarContacts = RadarContacts;
  TDataRow player = Player;
  TDataRow perks = Perks;
  TDataRow ownedAbilities = OwnedAbilities;
  AbilityList abilityBar = AbilityBar;
  TDataRow playerShip = PlayerShip;
  std::array<TDataRow, 7> factionRelations = FactionRelations;
  MissionOfferRows missionOffers = MissionOffers;
  TDataRow currentMission = CurrentMission;
  LocationRows storyState = StoryState;
  std::array<TDataRow, 7> highScores = HighScores;
  LocationTextTable locationTexts = LocationTexts;
  SystemTextTable systemTexts = SystemTexts;
  std::array<std::string, 102> goodNames = GoodNames;
  std::array<std::string, 22> newsHeadlines = NewsHeadlines;
  std::array<std::array<std::string, 12>, 7> factionTexts = FactionTexts;
  std::string playerName = PlayerName;
  std::string scenarioName = ScenarioName;
  std::array<std::string, 7> highScoreNames = HighScoreNames;
  std::array<std::string, 6> saveSlotNames = SaveSlotNames;
  TDataRow enemyShip = EnemyShip;
  EffectRows playerEffects = PlayerEffects;
  EffectRows enemyEffects = EnemyEffects;
  TDataRow playerMissileVolley = PlayerMissileVolley;
  TDataRow enemyMissileVolley = EnemyMissileVolley;
  AbilityList abilityCooldowns = AbilityCooldowns;
  AbilityList enemyAbilityList = EnemyAbilityList;
  AbilityList enemyAbilityCooldowns = EnemyAbilityCooldowns;
  std::array<TDataRow, 12> playerBattleFleet = PlayerBattleFleet;
  std::array<TDataRow, 12> enemyBattleFleet = EnemyBattleFleet;
  TDataRow boardingAreas = BoardingAreas;
  TDataRow combatSituation = CombatSituation;
  std::int32_t shipSpecialKind = ShipSpecialKind;
  std::int32_t abilityDragSource = AbilityDragSource;
  std::int32_t abilityDropTarget = AbilityDropTarget;
  std::int32_t abilityBarPage = AbilityBarPage;
  std::array<std::int32_t, 26> systemPricesKnown = SystemPricesKnown;
  std::array<std::int32_t, 12> locationPricesKnown = LocationPricesKnown;
  std::int32_t gameDay = GameDay;
  std::int32_t viewedSystem = ViewedSystem;
  std::int32_t selectedLocation = SelectedLocation;
  std::int32_t selectedGood = SelectedGood;
  std::int32_t tradeQuantityStep = TradeQuantityStep;
  bool gameEnded = GameEnded;
  bool noAgingCheat = NoAgingCheat;
  std::uint8_t storyBackToSpace = StoryBackToSpace;
  bool newWorldWarmUp = NewWorldWarmUp;
  std::int32_t startCount = StartCount;
  std::array<std::int32_t, 6> saveSlotFlags = SaveSlotFlags;
  std::uint8_t musicOn = MusicOn;
  std::uint8_t soundEffectsOn = SoundEffectsOn;
  std::uint8_t autoNextTurn = AutoNextTurn;
  std::uint8_t veteranMode = VeteranMode;
  std::uint8_t combatLogLinkOn = CombatLogLinkOn;
  std::uint8_t fullscreenMode = FullscreenMode;
  std::uint8_t warPopupsOff = WarPopupsOff;
  std::uint8_t blindCompatibilityMode = BlindCompatibilityMode;
  std::int32_t uiScale = UIScale;
  std::int32_t tutorialStep = TutorialStep;
  std::uint8_t tutorialActive = TutorialActive;
  std::int32_t fMessage2Result = FMessage2Result;
  std::int32_t fMessage4Result = FMessage4Result;
  std::int32_t fMessage10Result = FMessage10Result;
  std::int32_t storyChoice = StoryChoice;
  CombatTimerIntervals combatTimers = CombatTimers;
  random_detail::Generator generator = random_detail::generator;

  void Restore() const {
    Locations = locations;
    StarSystems = starSystems;
    SpaceObjects = spaceObjects;
    GoodStock = goodStock;
    GoodPrices = goodPrices;
    LocationPriceDrift = locationPriceDrift;
    CargoHold = cargoHold;
    SystemGoodPrices = systemGoodPrices;
    SystemPriceDrift = systemPriceDrift;
    GoodBasePrices = goodBasePrices;
    NewsItems = newsItems;
    RadarContacts = radarContacts;
    Player = player;
    Perks = perks;
    OwnedAbilities = ownedAbilities;
    AbilityBar = abilityBar;
    PlayerShip = playerShip;
    FactionRelations = factionRelations;
    MissionOffers = missionOffers;
    CurrentMission = currentMission;
    StoryState = storyState;
    for (auto& system : StoryNumbers)
      for (auto& location : system)
        for (auto& story : location)
          for (TDataRow& step : story)
            for (std::int32_t field : step)
              if (field != 0) {
                step.fill(0);
                break;
              }
    StoryTexts.Clear(StoryTextStore::kSystems - 1, StoryTextStore::kLocations - 1, StoryTextStore::kStories - 1,
                     StoryTextStore::kSteps - 1, StoryTextStore::kTexts - 1);
    HighScores = highScores;
    LocationTexts = locationTexts;
    SystemTexts = systemTexts;
    GoodNames = goodNames;
    NewsHeadlines = newsHeadlines;
    FactionTexts = factionTexts;
    PlayerName = playerName;
    ScenarioName = scenarioName;
    HighScoreNames = highScoreNames;
    SaveSlotNames = saveSlotNames;
    EnemyShip = enemyShip;
    PlayerEffects = playerEffects;
    EnemyEffects = enemyEffects;
    PlayerMissileVolley = playerMissileVolley;
    EnemyMissileVolley = enemyMissileVolley;
    AbilityCooldowns = abilityCooldowns;
    EnemyAbilityList = enemyAbilityList;
    EnemyAbilityCooldowns = enemyAbilityCooldowns;
    PlayerBattleFleet = playerBattleFleet;
    EnemyBattleFleet = enemyBattleFleet;
    BoardingAreas = boardingAreas;
    CombatSituation = combatSituation;
    ShipSpecialKind = shipSpecialKind;
    AbilityDragSource = abilityDragSource;
    AbilityDropTarget = abilityDropTarget;
    AbilityBarPage = abilityBarPage;
    SystemPricesKnown = systemPricesKnown;
    LocationPricesKnown = locationPricesKnown;
    GameDay = gameDay;
    ViewedSystem = viewedSystem;
    SelectedLocation = selectedLocation;
    SelectedGood = selectedGood;
    TradeQuantityStep = tradeQuantityStep;
    GameEnded = gameEnded;
    NoAgingCheat = noAgingCheat;
    StoryBackToSpace = storyBackToSpace;
    NewWorldWarmUp = newWorldWarmUp;
    StartCount = startCount;
    SaveSlotFlags = saveSlotFlags;
    MusicOn = musicOn;
    SoundEffectsOn = soundEffectsOn;
    AutoNextTurn = autoNextTurn;
    VeteranMode = veteranMode;
    CombatLogLinkOn = combatLogLinkOn;
    FullscreenMode = fullscreenMode;
    WarPopupsOff = warPopupsOff;
    BlindCompatibilityMode = blindCompatibilityMode;
    UIScale = uiScale;
    TutorialStep = tutorialStep;
    TutorialActive = tutorialActive;
    FMessage2Result = fMessage2Result;
    FMessage4Result = fMessage4Result;
    FMessage10Result = fMessage10Result;
    StoryChoice = storyChoice;
    CombatTimers = combatTimers;
    random_detail::generator = generator;
  }
};

std::unique_ptr<FreshState> fresh;

class FreshStateListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { RestoreFreshState(); }
};

}  // namespace

void InstallFreshState() {
  if (fresh) return;
  fresh = std::make_unique<FreshState>();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
}

void RestoreFreshState() {
  if (!fresh) throw std::logic_error("RestoreFreshState before InstallFreshState");
  fresh->Restore();
}

}  // namespace kv::testing
