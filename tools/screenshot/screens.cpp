#include "tools/screenshot/screens.h"

#include <stdexcept>

#include "career/career_services.h"
#include "career/medals.h"
#include "career/promotion_award.h"
#include "career/retirement.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/retirement_screens.h"
#include "career/screens/skill_tree_screen.h"
#include "career/skill_trees.h"
#include "combat/combat_log.h"
#include "combat/combat_narration.h"
#include "combat/combat_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/fleet_battle.h"
#include "combat/screens/boarding_screen.h"
#include "combat/screens/combat_log_window.h"
#include "combat/screens/fleet_battle_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/screens/simulator_duel_screen.h"
#include "combat/screens/simulator_setup_screen.h"
#include "combat/simulator_duel.h"
#include "frontend/backdrop.h"
#include "frontend/cheat_screen.h"
#include "frontend/credits_screen.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/game_options_screen.h"
#include "frontend/high_score_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/start_menu.h"
#include "frontend/tutorial.h"
#include "missions/mission_services.h"
#include "missions/screens/campaign_screen.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "missions/screens/story_screen.h"
#include "navigation/flight.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "navigation/screens/target_window.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/high_scores.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/records.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/holdings.h"
#include "tools/screenshot/mid_game.h"
#include "tools/screenshot/veteran_officer.h"
#include "trade/equipment_offers.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/company_screen.h"
#include "trade/screens/crew_hiring_screen.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/fleet_command_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/pirate_hideout_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/screens/system_management_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/tutorial_panels.h"

namespace {

template <class T, class Fill>
ScreenSample Sample(const char* name, Fill fill) {
  return {name, [fill] {
            auto form = std::make_unique<T>();
            fill(*form);
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

// A screen drawn as the game's own instance of its form: the instance
// variable points at it while it lives and is cleared when it goes, so the
// samples drawn after it never reach a form that is gone.
template <class T>
class Instance : public T {
 public:
  explicit Instance(T*& slot) : slot_(slot) { slot_ = this; }
  ~Instance() override {
    if (slot_ == this) slot_ = nullptr;
  }

 private:
  T*& slot_;
};

template <class T, class Fill>
ScreenSample SampleAs(const char* name, T*& slot, Fill fill) {
  return {name, [&slot, fill] {
            auto form = std::make_unique<Instance<T>>(slot);
            fill(*form);
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

// A Federation officer near the end of a long career, in a game under way.
void SetUpVeteranOfficer() {
  SetUpMidGame();
  GiveTheVeteranOfficersCareer();
}

// A Federation farm world's market in the middle of a run: a corvette with
// a mixed cargo, some contraband aboard, the medicals selected.
void FillFarmWorldMarket() {
  ClearGameState();
  const char* names[] = {"",           "Supplies",    "Medicals",   "Weapons",     "Synthetics",
                         "Robotics",   "Engines",     "Delicacies", "Rare pets",   "Jewelry",
                         "Super Ore",  "Diamonds",    "Antimatter", "*Rum",        "*Tobacco",
                         "*Dreamdisc", "*Literature", "*Religious", "*Stolen data"};
  const int prices[] = {0,   92,  341,  655, 118,  402, 871, 266,  640,  588,
                        104, 312, 1240, 512, 1085, 466, 530, 1170, 12450};
  const int stock[] = {0, 1840, 212, 47, 960, 120, 18, 655, 30, 44, 2210, 85, 6, 0, 12, 0, 0, 3, 0};
  for (int g = 1; g <= kGoodCount; ++g) {
    GoodNames[g] = names[g];
    GoodPrices[1][2][g] = prices[g];
    GoodStock[1][2][g] = stock[g];
  }
  StarSystems[1][TStarSystemRecord::Exists] = 1;
  Locations[1][2][TLocationRecord::Visible] = 1;
  Locations[1][2][TLocationRecord::Kind] = lkAgricultural;
  LocationPricesKnown.fill(1);
  PlayerShip[TShipRecord::System] = 1;
  PlayerShip[TShipRecord::Location] = 2;
  PlayerShip[TShipRecord::CargoCapacity] = 120;
  CargoHold[1] = 40;
  CargoHold[2] = 25;
  CargoHold[9] = 6;
  CargoHold[14] = 10;
  SelectedLocation = 2;
  SelectedGood = 2;
  TradeQuantityStep = 25;
}

// A fight in its third round: a Federation frigate against a pirate cruiser,
// the player's missiles and the enemy's in flight, effects on both sides and
// the enemy's reinforcements on the way.
void FillSampleFight() {
  GameDay = 725;
  Player[TPlayerRecord::Faction] = 1;
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(6) * 2 / 3;
  PlayerShip[TShipRecord::ActionPoints] = 3;
  PlayerShip[TShipRecord::GunModel] = 2;
  PlayerShip[TShipRecord::MissileModel] = 1;
  PlayerShip[TShipRecord::Reinforcements] = 6;
  EnemyShip[TShipRecord::ShipType] = 12;
  EnemyShip[TShipRecord::Faction] = 0;
  EnemyShip[TShipRecord::Shields] = GetShipBaseShields(12) / 4;
  EnemyShip[TShipRecord::GunModel] = 4;
  EnemyShip[TShipRecord::MissileModel] = 3;
  EnemyShip[TShipRecord::Reinforcements] = 3;
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 2;
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  const auto effect = [](EffectRows& effects, int slot, int ability) {
    effects[static_cast<std::size_t>(slot)][TEffectSlot::Active] = 1;
    effects[static_cast<std::size_t>(slot)][TEffectSlot::Ability] = ability;
    effects[static_cast<std::size_t>(slot)][TEffectSlot::TurnsLeft] = 3;
  };
  effect(PlayerEffects, 1, abTargetLock);
  effect(PlayerEffects, 2, abFocusedShield);
  effect(PlayerEffects, 3, abMark);
  effect(EnemyEffects, 1, abEvading);
  const int bar[] = {0,          abFireGuns,      abFireMissiles, abEcm, abShipSpecial, abFocusBeam,    abTargetLock,
                     abRecharge, abFocusedShield, abMark,         abEmp, abFlee,        abCloseDistance};
  for (int slot = 1; slot <= 12; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
  AbilityBar[13] = abShieldBoost;
  AbilityBarPage = 0;
  CombatSituation[TCombatSituation::Active] = 1;
  CombatSituation[TCombatSituation::Kind] = csAsteroids;
  CombatLogLinkOn = 1;
  CombatTurn = 2;
}

// A duel of the simulator some ticks in: an Avenger against a trader's Ralthi.
void FillSampleDuel(SimulatorDuelScreen& f) {
  ClearGameState();
  PlayerShip[TShipRecord::ShipType] = 2;
  EnemyShip[TShipRecord::ShipType] = 1;
  EnemyShip[TShipRecord::Expertise] = 1;
  const int bar[] = {0, abFireGuns, abFireMissiles, abEcm, abFocusBeam, abTargetLock, abDiscipline};
  for (int slot = 1; slot <= 6; ++slot) {
    AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
    OwnedAbilities[static_cast<std::size_t>(bar[slot])] = 1;
  }
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(2) * 2 / 3;
  InstallSimulatorDuelScreen();
  SetupSimulatorDuel();
  f.LayoutSimulatorScreen();
  EnemyShip[TShipRecord::Shields] = GetShipBaseShields(1) / 2;
  EnemyShip[TShipRecord::Reinforcements] = 12;
  AbilityCooldowns[2] = 3;
  PlayerEffects[1][TEffectSlot::Active] = 1;
  PlayerEffects[1][TEffectSlot::Ability] = abReinforcements;
  PlayerEffects[1][TEffectSlot::TurnsLeft] = 10000;
  EnemyEffects[1][TEffectSlot::Active] = 1;
  EnemyEffects[1][TEffectSlot::Ability] = abEvading;
  EnemyEffects[1][TEffectSlot::TurnsLeft] = 3;
  ShowSimulatorMessage(Side::Player, 3, "Reinforcements", "10 damage caused!");
  ShowSimulatorMessage(Side::Enemy, 1, "Evading", "Active!");
  f.UpdateSimulatorScreen();
}

// A corvette's crew fighting its way through the corridors of a pirate cruiser.
void FillBoarding() {
  PlayerShip[TShipRecord::Crewmen] = 9;
  PlayerShip[TShipRecord::Officers] = 2;
  PlayerShip[TShipRecord::Pirates] = 3;
  PlayerShip[TShipRecord::Marines] = 6;
  PlayerShip[TShipRecord::Droids] = 4;
  EnemyShip[TShipRecord::ShipType] = 13;
  EnemyShip[TShipRecord::AreaDefenders] = 7;
  EnemyShip[TShipRecord::AreaDefenders + 1] = 5;
  EnemyShip[TShipRecord::AreaDefenders + 2] = 2;
  EnemyShip[TShipRecord::BoardingArea] = 2;
  BoardingAreas[1] = 3;
  BoardingAreas[2] = 1;
  BoardingAreas[3] = 2;
  BoardingAreas[4] = 2;
  BoardingPhase = 1;
}

// The combat screen as a starter shows it: the set-up's reset and pictures,
// then the full refresh of the rules, and a message of each side.
class SampleFightScreen : public ShipCombatScreen {
 public:
  SampleFightScreen() {
    shipCombatScreen = this;
    InstallShipCombatScreenCalls();
    FillSampleFight();
    ResetCombatScreen();
    LoadCombatShipPictures(GetCombatShipPictures(true), GetCombatShipPictures(false));
    UpdateCombatScreen();
    ShowCombatMessage(0, "Firing missile !!", "You fire a missile at the enemy ship.");
    ShowCombatMessage(1, "Scattergun !!",
                      "The enemy reconfigures his guns and fires a sprayed volley causing 31 pts. of damage.");
  }
  ~SampleFightScreen() override { shipCombatScreen = nullptr; }
};

// A fleet battle in a career's middle: a strong escort against a fleet with
// its starbase, one ship of each side selected.
class SampleFleetBattle : public FleetBattleScreen {
 public:
  SampleFleetBattle(bool blind, std::int32_t ownSelected) {
    fleetBattleScreen = this;
    InstallFleetBattleScreenCalls();
    SetUpMidGame();
    BlindCompatibilityMode = blind ? 1 : 0;
    RandSeed(28);
    SetupFleetBattle(3, StarSystems[PlayerShip[TShipRecord::System]][TStarSystemRecord::Owner] == 2 ? 3 : 2, 5, 1);
    SelectedEnemyFleetSlot = 2;
    SelectedOwnFleetSlot = ownSelected;
    EnemyBattleFleet[2][TBattleFleetSlot::Shields] /= 3;
    RedrawFleetBattle();
    BlindCompatibilityMode = 0;
  }
  ~SampleFleetBattle() override { fleetBattleScreen = nullptr; }
};

// The fight with its combat log open beside it.
class FightWithLog : public SampleFightScreen {
 public:
  FightWithLog() {
    combatLogWindow = &log;
    InstallCombatLogScreenCalls();
    log.Memo1.Clear();
    StartCombatLog(GetShipName(EnemyShip[TShipRecord::ShipType]));
    for (const char* line : {" ", "******", "Turn No. 2"}) log.AddLine(line, kCombatLogWhite);
    log.AddLine("Your shields: 2000", kCombatLogPlayer);
    log.AddLine("Enemy shields: 1250", kCombatLogEnemy);
    log.AddLine("******", kCombatLogWhite);
    log.AddLine("Fire guns - Your guns hit the enemy ship for 420 points of damage.", kCombatLogPlayer);
    log.AddLine("Target lock - Your targeting computer locks on the enemy ship.", kCombatLogPlayer);
    log.AddLine("Fire guns - The enemy guns miss your ship.", kCombatLogEnemy);
    log.AddLine("Evading - The enemy pilot throws the cruiser into a hard roll.", kCombatLogEnemy);
    log.AddLine("Fire missiles - A volley of Arrow missiles leaves the launch tubes.", kCombatLogPlayer);
    Label3Click();
  }
  ~FightWithLog() override { combatLogWindow = nullptr; }
  CombatLogWindow log;
};

// The tutorial's panel, strip and arrow as the navigation screen carries them.
class TutorialSample : public ui::Form, public ui::TutorialMessagePanels {
 public:
  TutorialSample() : ui::Form("TutorialPanels", 800, 600, {.caption = "Tutorial"}), ui::TutorialMessagePanels(this) {
    Screen.LoadPicture("TravelScreen_Interface1.jpg");
    TutorialMessage_Text1.SetCaption(
        "This is the main screen of the game. From here you reach every other screen. Your first task is a "
        "trade: buy goods cheaply here and sell them at a profit elsewhere in this system.");
    TutorialMessage_Text2.SetCaption("Click on the \"TRADE\" icon displayed in the control panel at the bottom.");
    ShowTutorialMessage(8, 22);
    TutorialClick_Panel.PointAt(362, 551);
    TutorialMessage_Panel_Minimized.SetLeft(560);
    TutorialMessage_Panel_Minimized.Show();
  }
  ui::Image Screen{this, "Screen", 0, 0, 800, 600};
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};
};

// A screen as the tutorial's enter routine of `step` shows it: its panel, texts
// and arrows. The screen stands as the game's instance of its form meanwhile.
template <class T>
void AtTutorialStep(T& form, T*& slot, std::int32_t step) {
  T* const saved = slot;
  slot = &form;
  TutorialEnterStep(step);
  slot = saved;
  TutorialStep = 0;
}

// A Federation corvette pilot at the start of a career, the board of the
// start system filled; the running mission, when asked, is the board's first
// offer of a type up to Strike.
// Six ships in the ship's system two years into a career: traders, a
// patrol, a war-relevant warship and two pirates, one of them famous. A world
// of its own, whichever samples were drawn before.
void SensorContactsSample() {
  NewSampleWorld(20261220);
  GameDay = 725;
  struct Ship {
    int type, kind, faction, subKind;
  };
  const Ship ships[] = {{4, ckTrader, 1, 1},  {9, ckMilitary, 1, 1},  {5, ckTrader, 2, 3},
                        {12, ckPirate, 0, 1}, {14, ckMilitary, 2, 3}, {10, ckPirate, 0, 2}};
  for (TDataRow& contact : RadarContacts) contact.fill(0);
  Player[TPlayerRecord::Faction] = 1;  // a Federation officer, at war with the Outer Rim
  FactionRelations[1][TFactionRecord::AtWarWith(2)] = 1;
  int c = 0;
  for (const Ship& ship : ships) {
    TDataRow& contact = RadarContacts[static_cast<std::size_t>(++c)];
    contact[TRadarContact::Active] = 1;
    contact[TRadarContact::ShipType] = ship.type;
    contact[TRadarContact::ContactKind] = ship.kind;
    contact[TRadarContact::Faction] = ship.faction;
    contact[TRadarContact::SubKind] = ship.subKind;
    contact[TRadarContact::DaysLeft] = 4;
  }
}

void ShowSensorContacts(SensorScreen& f) {
  f.Label1.Tag = 0;
  for (int n = 1; n <= kRadarContactCount; ++n)
    if (RadarContacts[static_cast<std::size_t>(n)][TRadarContact::Active] > 0) f.SelectRadarBlip(n);
  f.UpdateRadarBlips();
}

// The Outer Rim invading the player's system past half-time, the defenders
// on the retreat; the player has already fought for the Federation.
void CampaignSample(bool involved) {
  NewSampleWorld(20261221);
  GameDay = 725;
  Player[TPlayerRecord::Faction] = 1;
  TDataRow& s = StarSystems[PlayerShip[TShipRecord::System]];
  s[TStarSystemRecord::Owner] = Player[TPlayerRecord::Faction];
  s[TStarSystemRecord::InvasionActive] = 1;
  s[TStarSystemRecord::InvasionAttacker] = 2;
  s[TStarSystemRecord::InvasionDay] = 38;
  s[TStarSystemRecord::InvasionLength] = 60;
  s[TStarSystemRecord::AttackerScore] = involved ? 6400 : 5000;
  s[TStarSystemRecord::DefenderScore] = involved ? 9100 : 5200;
  s[TStarSystemRecord::CampaignContributions] = involved ? 6 : 0;
  s[TStarSystemRecord::LastContributionKind] = 1;
}

void MissionBoardSample() {
  ClearGameState();
  NewCharacterChoices choices;
  choices.name = "Mira Coren";
  for (int t = 1; t <= kShipTypeCount; ++t)
    if (GetShipClass(t) == 2) {
      choices.shipType = t;
      break;
    }
  CreateNewWorld(choices);
  for (int day = 0; day < 6; ++day) RefreshMissionOffers();
}

void RunningMissionSample() {
  MissionBoardSample();
  const std::int32_t system = PlayerShip[TShipRecord::System];
  for (int slot = 1; slot <= kOfferCount; ++slot) {
    const TDataRow& offer = MissionOffers[system][slot];
    if (offer[TMissionRecord::Active] > 0 && offer[TMissionRecord::MissionType] <= mtStrike) {
      CurrentMission = offer;
      break;
    }
  }
}

// The galaxy two years into a career of a trader who has since joined the
// Federation: the Outer Rim at war with it, the Syndicate invading New
// Germany, the prices of half the systems known and the medicals chosen.
void FillGalaxyAtWar() {
  SetUpMidGame();
  Player[TPlayerRecord::Faction] = faFederation;
  FactionRelations[faOuterRim][TFactionRecord::AtWarWith(faFederation)] = 1;
  FactionRelations[faFederation][TFactionRecord::AtWarWith(faOuterRim)] = 1;
  StarSystems[6][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[6][TStarSystemRecord::InvasionAttacker] = faSyndicate;
  for (int s = 1; s <= kSystemCount; ++s) SystemPricesKnown[static_cast<std::size_t>(s)] = s % 2 == 1 || s == 20;
  CargoHold[2] = 8;
  CargoHold[9] = 2;
  CargoHold[14] = 4;
  SelectedGood = 2;
}

// The galaxy map with its two windows, as the player leaves it after a look
// around: opened from the navigation screen, Tortuga chosen, Prices and Info
// opened. The windows are moved beside the map when the sample shows the
// whole main window.
class SampleGalaxyMap : public GalaxyMap {
 public:
  explicit SampleGalaxyMap(bool overNavigation = false) {
    galaxyMap = this;
    galaxyPricesWindow = &prices;
    galaxySystemWindow = &system;
    targetWindow = &target;
    if (overNavigation) {
      navigationScreen = &navigation;
      navigation.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
    }
    InstallGalaxyMapScreenCalls();
    FillGalaxyAtWar();
    if (overNavigation) {
      navigation.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
      navigation.Show();
    }
    OpenOn(PlayerShip[TShipRecord::System], true);
    SELECTORClick(20);
    Interface3Click();
    Interface4Click();
    if (overNavigation) {
      prices.SetPosition(4, 150);
      system.SetPosition(770, 120);
    }
  }
  ~SampleGalaxyMap() override {
    galaxyMap = nullptr;
    galaxyPricesWindow = nullptr;
    galaxySystemWindow = nullptr;
    targetWindow = nullptr;
    navigationScreen = nullptr;
  }
  NavigationScreen navigation;
  TargetWindow target;
  GalaxyPricesWindow prices;
  GalaxySystemWindow system;
};

// One of the map's windows on its own, filled as the map fills it.
template <class Window, Window*& Instance>
class SampleGalaxyWindow : public Window {
 public:
  SampleGalaxyWindow() {
    Instance = this;
    FillGalaxyAtWar();
    ViewedSystem = 12;
    GalaxyPricesWindowTag() = 13;
    UpdateGalaxySystemInfo();
    UpdateGalaxyPrices();
  }
  ~SampleGalaxyWindow() override { Instance = nullptr; }

 private:
  int& GalaxyPricesWindowTag() {
    static int none = 0;
    return galaxyPricesWindow ? galaxyPricesWindow->Tag : none;
  }
};

// The promotion screen of a Federation officer promoted to `rank`, the new
// shoulder insignia shown as the award, the uniform composed from the player.
void ShowFederationPromotion(PromotionScreen& f, std::int32_t rank, const char* insignia) {
  Player[TPlayerRecord::Faction] = 1;
  Player[TPlayerRecord::Rank] = rank;
  PromotionAward& a = PromotionScreenContent;
  a = PromotionAward{};
  a.heading = "For your honorable service the " + FactionTexts[1][2] + " high command promotes you to:";
  a.award = GetRankTitle(1, rank);
  a.awardLine2 = "(" + GetRankAbbreviation(1, rank) + ")";
  a.citation = "Congratulations!";
  a.background = AwardBackground(1);
  a.picture = insignia;
  f.ShowAward();
  f.Panel5.Compose();
}

}  // namespace

// One row per screen; a new screen adds its row here.
const std::vector<ScreenSample>& ScreenSamples() {
  static const std::vector<ScreenSample> samples = {
      Sample<BackdropForm>("BackdropForm", [](BackdropForm&) {}),
      Sample<TutorialSample>("TutorialPanels", [](TutorialSample&) {}),
      // The tutorial on a few of its screens, each at one of its steps.
      Sample<FactionScreen>("FactionScreen_Tutorial",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              AtTutorialStep(f, factionScreen, tsChooseFaction);
                            }),
      Sample<NameScreen>("NameScreen_Tutorial",
                         [](NameScreen& f) {
                           static NewCharacterChoices choices;
                           f.Prepare(choices);
                           AtTutorialStep(f, nameScreen, tsChooseName);
                         }),
      Sample<ProfessionScreen>("ProfessionScreen_Tutorial",
                               [](ProfessionScreen& f) {
                                 static NewCharacterChoices choices;
                                 f.Prepare(choices);
                                 f.PickProfession(4);
                                 AtTutorialStep(f, professionScreen, tsChooseProfession);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial",
                               [](NavigationScreen& f) {
                                 f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsFlyToPlanet);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial_Sensor",
                               [](NavigationScreen& f) {
                                 f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsOpenGalaxyMap);
                               }),
      // The second arrow, pointing right at the options icon and at the panel's "Cancel tutorial".
      Sample<NavigationScreen>("NavigationScreen_Tutorial_Options",
                               [](NavigationScreen& f) {
                                 f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsOpenOptions);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial_Portrait",
                               [](NavigationScreen& f) {
                                 f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsOpenPersonalStatus);
                               }),
      Sample<NavigationScreen>("NavigationScreen_Tutorial_End",
                               [](NavigationScreen& f) {
                                 f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                 SetUpMidGame();
                                 f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 AtTutorialStep(f, navigationScreen, tsCancelTutorial);
                               }),
      Sample<MissionsScreen>("MissionsScreen_Tutorial",
                             [](MissionsScreen& f) {
                               MissionBoardSample();
                               MissionsScreenSelection = 2;
                               AtTutorialStep(f, missionsScreen, tsPickMission);
                               f.ShowOfferBriefing(2);
                             }),
      Sample<SampleFightScreen>(
          "ShipCombatScreen_Tutorial",
          [](SampleFightScreen& f) { AtTutorialStep<ShipCombatScreen>(f, shipCombatScreen, tsFireMissiles); }),
      Sample<SampleFightScreen>(
          "ShipCombatScreen_Tutorial_Taunt",
          [](SampleFightScreen& f) { AtTutorialStep<ShipCombatScreen>(f, shipCombatScreen, tsTaunt); }),
      Sample<SampleFightScreen>(
          "ShipCombatScreen_Tutorial_EndTurn",
          [](SampleFightScreen& f) { AtTutorialStep<ShipCombatScreen>(f, shipCombatScreen, tsEndFirstTurn); }),
      Sample<PlanetScreen>("PlanetScreen_Tutorial",
                           [](PlanetScreen& f) {
                             SetUpMidGame();
                             PlayerShip[TShipRecord::Location] = 2;
                             f.UpdatePlanetScreen();
                             AtTutorialStep(f, planetScreen, tsLeavePlanet);
                           }),
      Sample<StartMenu>("StartMenu",
                        [](StartMenu& f) {
                          f.Interface1.LoadPicture("Start_Interface1.jpg");
                          f.Interface2.LoadPicture("Start_Interface2.jpg");
                          f.Interface3.LoadPicture("Start_Interface3.jpg");
                          f.ShowTutorialHint(false);
                        }),
      // The first starts: the hint to the tutorial beside the buttons, over
      // what lies beneath the menu.
      ScreenSample{"StartMenu_TutorialHint",
                   [] {
                     auto menu = std::make_unique<StartMenu>();
                     menu->Interface1.LoadPicture("Start_Interface1.jpg");
                     menu->Interface2.LoadPicture("Start_Interface2.jpg");
                     menu->Interface3.LoadPicture("Start_Interface3.jpg");
                     menu->Show();
                     menu->ShowTutorialHint(true);
                     return std::unique_ptr<ui::Form>(std::move(menu));
                   },
                   true},
      Sample<PictureMessage>("PictureMessage",
                             [](PictureMessage& d) {
                               d.Topic.SetCaption("Lifepod:");
                               d.LabelText.SetCaption(
                                   "You open the lifepod. The crew is dead, but you are able to download information "
                                   "about hidden locations [Hint: See travel map for newly spawned locations].");
                               d.Image1.LoadPicture("lifepodr.jpg");
                             }),
      Sample<PictureQuestion>(
          "PictureQuestion",
          [](PictureQuestion& d) {
            d.Topic.SetCaption("Prisoners");
            d.LabelText.SetCaption(
                "The crew of the captured vessel waits in the cargo hold. What shall be done with them?");
            d.Label1.SetCaption("Ransom");
            d.Label2.SetCaption("Capture");
          }),
      Sample<NoticeDialog>("NoticeDialog",
                           [](NoticeDialog& d) {
                             d.Topic.SetCaption("Not enough credits");
                             d.LabelText.SetCaption("You can´t afford this upgrade.");
                           }),
      // The longest notice of a day.
      Sample<NoticeDialog>(
          "NoticeDialog_Loan",
          [](NoticeDialog& d) {
            d.Topic.SetCaption("Loan");
            d.LabelText.SetCaption(
                "You have not paid back your debt in time. The loan is automatically renewed with a doubled interest "
                "rate!");
          }),
      Sample<NoticeDialog>(
          "NoticeDialog_file_error",
          [](NoticeDialog& d) {
            d.Topic.SetCaption("File error");
            d.LabelText.SetCaption(
                "\"/home/mira/Documents/Kestrovan5/GeneralData.int\" could not be read: it is too large "
                "(1099511627776 bytes; at most 2076). Settings and high scores are the defaults for now, and the file "
                "is "
                "left as it is.");
          }),
      Sample<YesNoQuestion>("YesNoQuestion",
                            [](YesNoQuestion& d) {
                              d.Topic.SetCaption("Quit game?");
                              d.LabelText.SetCaption(
                                  "Do you really want to quit the game? Unsaved progress will be lost.");
                            }),
      Sample<EncounterAlert>("EncounterAlert",
                             [](EncounterAlert& d) {
                               d.Topic.SetCaption("Hostile encounter!");
                               d.Label1.SetCaption("\"Marauder\" class");
                               d.Image1.LoadPicture("Message_SampleShip.jpg");
                               d.LabelText.SetCaption(
                                   "A pirate vessel drops out of hyperspace and locks its weapons on your ship.");
                             }),
      Sample<ExperienceNotice>("ExperienceNotice",
                               [](ExperienceNotice& d) {
                                 d.Image1.LoadPicture("Message_SampleReward.jpg");
                                 d.LabelText.SetCaption("You received 250 experience points.");
                               }),
      Sample<RewardNotice>("RewardNotice",
                           [](RewardNotice& d) {
                             d.Image1.LoadPicture("Message_SampleReward.jpg");
                             d.LabelText.SetCaption("You received 12,500 credits.");
                           }),
      // The day tick's tycoon bonus, the longest text this dialog gets from a day.
      Sample<RewardNotice>(
          "RewardNotice_Tycoon",
          [](RewardNotice& d) {
            d.Image1.LoadPicture("treasurer.jpg");
            d.LabelText.SetCaption(
                "Your different investments (\"Advanced Tycoon ability\") increase your wealth by 10%. You receive $ "
                "1,234,567.");
          }),
      Sample<EventNotice>("EventNotice",
                          [](EventNotice& d) {
                            d.Topic.SetCaption("Galactic news");
                            d.Topic2.SetCaption("Star date 2453");
                            d.Interface3.LoadPicture("news.jpg");
                            d.LabelText.SetCaption(
                                "The Syndicate declared war on the Federation. Traders are advised to avoid the "
                                "border systems until the fleets withdraw.");
                          }),
      Sample<MissionsScreen>("MissionsScreen",
                             [](MissionsScreen& f) {
                               MissionBoardSample();
                               MissionsScreenSelection = 2;
                               f.ShowMissionOffers();
                               f.ShowOfferBriefing(2);
                             }),
      Sample<MissionWindow>("MissionWindow",
                            [](MissionWindow& w) {
                              RunningMissionSample();
                              w.WriteBriefing();
                            }),
      // A paid story step, the first answer lit under the mouse.
      Sample<StoryScreen>(
          "StoryScreen",
          [](StoryScreen& f) {
            f.Fill("story_courier.jpg", "The Stranded Courier",
                   "Behind the grain silos of the spaceport you find a battered courier ship with its drive coil burnt "
                   "out. Its young pilot is close to tears: without a new coil his cargo of supplies will rot on the "
                   "landing field, and the part costs more than he has.",
                   "Buy him a drive coil ($ 1,500)", "Wish him luck");
            f.Interface2MouseMove();
          }),
      // The picture dialog as a notice: a combat situation's announcement,
      // with one of the longest narrations (opener 15, the first sentence of
      // the space/time disturbance).
      Sample<StoryScreen>("StoryScreen_Situation",
                          [](StoryScreen& f) {
                            const ScriptedDraws draws{1, 14, 0};
                            f.Fill("CombatEventIcon_SpaceTimeDisturbance.jpg", "Special event!",
                                   DescribeCombatSituation(csSpaceTimeDisturbance, 4), "Continue", "N/A");
                          }),
      // A corvette of the Federation on its way, fourteen days out, then nine.
      Sample<FlightScreen>("FlightScreen",
                           [](FlightScreen& f) {
                             Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
                             Flight().countCaption = FlightCountText(14);
                             f.ShowCountdown();
                           }),
      Sample<FlightScreen>("FlightScreen_NineDays",
                           [](FlightScreen& f) {
                             Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
                             Flight().countCaption = FlightCountText(9);
                             f.ShowCountdown();
                           }),
      Sample<MarriageProposal>("MarriageProposal",
                               [](MarriageProposal& d) {
                                 d.Image1.LoadPicture("Message_SamplePortrait.jpg");
                                 d.Label1.SetCaption("A proposal");
                                 d.Label2.SetCaption(
                                     "After all these years among the stars, will you settle down and marry?");
                                 d.Button1.SetCaption("Yes");
                                 d.Button2.SetCaption("Not yet");
                               }),
      Sample<SampleFightScreen>("ShipCombatScreen", [](SampleFightScreen&) {}),
      // The same fight in the compatibility mode for the visually impaired.
      Sample<SampleFightScreen>("ShipCombatScreen_blind",
                                [](SampleFightScreen& f) {
                                  BlindCompatibilityMode = 1;
                                  f.UpdateCombatScreenReaderLabels();
                                  BlindCompatibilityMode = 0;
                                }),
      // The information pop-up of an ability after a right click, its Close under the pointer.
      Sample<SampleFightScreen>("ShipCombatScreen_popup",
                                [](SampleFightScreen& f) {
                                  f.ShowSkillPopup(abFireMissiles);
                                  f.SetHighlight(2);
                                }),
      ScreenSample{"ShipCombatScreen_with_log",
                   [] { return std::unique_ptr<ui::Form>(std::make_unique<FightWithLog>()); }, true},
      // The settings with music, sound, veteran mode and the log link on, the
      // pointer over "Longer delays".
      SampleAs<GameOptionsScreen>("GameOptionsScreen", gameOptionsScreen,
                                  [](GameOptionsScreen& f) {
                                    MusicOn = 1;
                                    SoundEffectsOn = 1;
                                    VeteranMode = 1;
                                    CombatLogLinkOn = 1;
                                    f.UpdateGameOptionsScreen();
                                    f.Buttons.Hover(4);
                                  }),
      SampleAs<CreditsScreen>("CreditsScreen", creditsScreen, [](CreditsScreen&) {}),
      // The cheats with the no-aging toggle on and the pointer over a fast start.
      SampleAs<CheatScreen>("CheatScreen", cheatScreen,
                            [](CheatScreen& f) {
                              NoAgingCheat = true;
                              f.UpdateNoAgingButton();
                              f.Buttons.Hover(4);
                              f.Edit1.SetText("The old miner");
                            }),
      // The simulator's set-up in the player's pass, a ship and an expertise chosen.
      SampleAs<SimulatorSetupScreen>("SimulatorSetupScreen", simulatorSetupScreen,
                                     [](SimulatorSetupScreen& f) {
                                       SimulatorSetupPass = 1;
                                       f.BeginPass("Player setup:");
                                       f.ShipButtonClick(2);
                                       f.ExpertiseButtonClick(3);
                                     }),
      // A duel under way: the player's reinforcements striking, the enemy's arriving.
      SampleAs<SimulatorDuelScreen>("SimulatorDuelScreen", simulatorDuelScreen,
                                    [](SimulatorDuelScreen& f) { FillSampleDuel(f); }),
      ScreenSample{"FleetBattleScreen",
                   [] { return std::unique_ptr<ui::Form>(std::make_unique<SampleFleetBattle>(false, 0)); }},
      ScreenSample{"FleetBattleScreen_blind",
                   [] { return std::unique_ptr<ui::Form>(std::make_unique<SampleFleetBattle>(true, 2)); }},
      Sample<CombatLogWindow>("CombatLogWindow",
                              [](CombatLogWindow& f) {
                                combatLogWindow = &f;
                                InstallCombatLogScreenCalls();
                                GameDay = 725;
                                StartCombatLog("Corsair");
                                f.AddLine("Fire guns - Your guns hit the enemy ship for 420 points of damage.",
                                          kCombatLogPlayer);
                                f.AddLine("Fire guns - The enemy guns miss your ship.", kCombatLogEnemy);
                                combatLogWindow = nullptr;
                              }),
      // The hub in the middle of a career: a new world two years on.
      SampleAs<NavigationScreen>("NavigationScreen", navigationScreen,
                                 [](NavigationScreen& f) {
                                   f.Interface1.LoadPicture(
                                       "TravelScreen_Interface1.jpg");  // as the launch sequence does
                                   SetUpMidGame();
                                   f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                 }),
      // A system with places at the foot of the map (Hyraxan: Tempest, Megan).
      SampleAs<NavigationScreen>("NavigationScreen_FootOfMap", navigationScreen,
                                 [](NavigationScreen& f) {
                                   f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                   SetUpMidGame();
                                   f.UpdateTravelScreen(1, 12);
                                 }),
      // The same screen in the compatibility mode for the visually impaired.
      SampleAs<NavigationScreen>("NavigationScreen_blind", navigationScreen,
                                 [](NavigationScreen& f) {
                                   f.Interface1.LoadPicture("TravelScreen_Interface1.jpg");
                                   SetUpMidGame();
                                   BlindCompatibilityMode = 1;
                                   f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
                                   BlindCompatibilityMode = 0;  // the labels stay shown; later samples see the mode off
                                 }),
      SampleAs<TargetWindow>("TargetWindow", targetWindow,
                             [](TargetWindow& f) {
                               SetUpMidGame();
                               SelectedLocation = 2;
                               NavigationScreen navigation;
                               navigationScreen = &navigation;
                               navigation.ShowTargetDescription();
                               f.TargetDescriptionPanel.Show();
                               navigationScreen = nullptr;
                             }),
      // The character screens of a new game: the Coalition picked, a name
      // typed, the bounty hunter with an ability described.
      Sample<FactionScreen>("FactionScreen",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              f.PickFaction(3);
                            }),
      Sample<FactionScreen>("FactionScreen_Syndicate",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              f.PickFaction(4);
                            }),
      Sample<FactionScreen>("FactionScreen_blind",
                            [](FactionScreen& f) {
                              static NewCharacterChoices choices;
                              f.Prepare(choices);
                              BlindCompatibilityMode = 1;
                              f.PickFaction(2);
                              BlindCompatibilityMode = 0;
                            }),
      Sample<NameScreen>("NameScreen",
                         [](NameScreen& f) {
                           static NewCharacterChoices choices;
                           f.Prepare(choices);
                           f.Edit1.SetText("Mira Vance");
                           f.SpeedButton2Click();
                         }),
      Sample<ProfessionScreen>("ProfessionScreen",
                               [](ProfessionScreen& f) {
                                 static NewCharacterChoices choices;
                                 choices.faction = 3;
                                 f.Prepare(choices);
                                 f.PickProfession(4);
                               }),
      Sample<ProfessionScreen>("ProfessionScreen_AbilityPopup",
                               [](ProfessionScreen& f) {
                                 static NewCharacterChoices choices;
                                 f.Prepare(choices);
                                 f.PickProfession(2);
                                 f.AbilityMouseDown(f.SCA2);
                               }),
      // A Shadowcat with its default fitting and some savings, before and
      // after "Upgrade" on the guns.
      Sample<EquipmentScreen>("EquipmentScreen",
                              [](EquipmentScreen& f) {
                                PlayerShip[TShipRecord::ShipType] = 6;
                                FitDefaultEquipment();
                                Player[TPlayerRecord::Credits] = 48'250;
                                f.SetupEquipmentScreen();
                                f.ShowFittedEquipment(ecGuns);
                              }),
      Sample<EquipmentScreen>("EquipmentScreen_Offers",
                              [](EquipmentScreen& f) {
                                PlayerShip[TShipRecord::ShipType] = 6;
                                FitDefaultEquipment();
                                Player[TPlayerRecord::Credits] = 48'250;
                                f.SetupEquipmentScreen();
                                f.ShowFittedEquipment(ecGuns);
                                f.UpgradeClick();
                                f.OfferMouseDown(3);
                              }),
      Sample<EquipmentScreen>("EquipmentScreen_blind",
                              [](EquipmentScreen& f) {
                                PlayerShip[TShipRecord::ShipType] = 6;
                                FitDefaultEquipment();
                                Player[TPlayerRecord::Credits] = 48'250;
                                BlindCompatibilityMode = 1;
                                f.SetupEquipmentScreen();
                                f.ShowFittedEquipment(ecGuns);
                                f.UpgradeClick();
                                BlindCompatibilityMode = 0;
                              }),
      // The bank two years into a career at rank 3: no loan yet, then a loan
      // taken with war bonds held whose effect is known.
      Sample<BankScreen>("BankScreen",
                         [](BankScreen& f) {
                           SetUpMidGame();
                           f.UpdateBankScreen();
                           f.Buttons.Hover(2);
                         }),
      Sample<BankScreen>("BankScreen_Loan",
                         [](BankScreen& f) {
                           SetUpMidGame();
                           Player[TPlayerRecord::LoanOwed] = 500'000;
                           Player[TPlayerRecord::LoanDaysLeft] = 431;
                           Player[TPlayerRecord::LoanEarlyDaysLeft] = 24;
                           Player[TPlayerRecord::WarBonds] = 472'800;
                           Player[TPlayerRecord::WarBondsEffect] = 2;
                           Player[TPlayerRecord::WarBondsLockDays] = 96;
                           f.UpdateBankScreen();
                           f.Buttons.Hover(1);
                         }),
      // The spaceport bar with "Order a drink" under the pointer.
      Sample<BarScreen>("BarScreen",
                        [](BarScreen& f) {
                          SetUpMidGame();
                          f.Buttons.Hover(1);
                        }),
      // The shipyard of a Syndicate world in the mid-game, its corvette
      // picked, with the player's Avenger to trade in.
      Sample<ShipyardScreen>("ShipyardScreen",
                             [](ShipyardScreen& f) {
                               SetUpMidGame();
                               for (int s = 1; s <= kSystemCount; ++s)
                                 for (int l = 1; l <= kSlotCount; ++l)
                                   if (Locations[s][l][TLocationRecord::Owner] == faSyndicate &&
                                       Locations[s][l][TLocationRecord::Kind] > 0) {
                                     PlayerShip[TShipRecord::System] = s;
                                     PlayerShip[TShipRecord::Location] = l;
                                   }
                               f.FillShipyardSlots();
                               f.ShowShipForSale(6);
                               f.Buttons().Hover(1);
                             }),
      // The same yard with the labels of the compatibility mode for the blind.
      Sample<ShipyardScreen>("ShipyardScreen_ScreenReader",
                             [](ShipyardScreen& f) {
                               SetUpMidGame();
                               BlindCompatibilityMode = 1;
                               f.FillShipyardSlots();
                               f.ShowShipForSale(2);
                               BlindCompatibilityMode = 0;  // the labels stay shown; later samples see the mode off
                             }),
      // A boarding two years into a career: the airlock taken, the corridors
      // fought over, the cargo bay and the bridge still locked.
      Sample<BoardingScreen>("BoardingScreen",
                             [](BoardingScreen& f) {
                               SetUpMidGame();
                               FillBoarding();
                               f.RefreshCrewCombat();
                               f.Buttons.Hover(2);
                             }),
      // The same boarding in the compatibility mode for the visually impaired.
      Sample<BoardingScreen>("BoardingScreen_blind",
                             [](BoardingScreen& f) {
                               SetUpMidGame();
                               FillBoarding();
                               BlindCompatibilityMode = 1;
                               f.RefreshCrewCombat();
                               BlindCompatibilityMode = 0;
                             }),
      // Hiring at a planet two years into a career, with room for a few more.
      Sample<CrewHiringScreen>("CrewHiringScreen",
                               [](CrewHiringScreen& f) {
                                 SetUpMidGame();
                                 PlayerShip[TShipRecord::ShipType] = 6;
                                 FitDefaultEquipment();
                                 PlayerShip[TShipRecord::Crewmen] = 6;
                                 PlayerShip[TShipRecord::Officers] = 2;
                                 PlayerShip[TShipRecord::Marines] = 1;
                                 f.UpdateCrewHiringScreen();
                                 f.Buttons.Hover(1);
                               }),
      Sample<CrewHiringScreen>("CrewHiringScreen_blind",
                               [](CrewHiringScreen& f) {
                                 SetUpMidGame();
                                 PlayerShip[TShipRecord::ShipType] = 6;
                                 FitDefaultEquipment();
                                 PlayerShip[TShipRecord::Crewmen] = 6;
                                 BlindCompatibilityMode = 1;
                                 f.UpdateCrewHiringScreen();
                                 BlindCompatibilityMode = 0;
                               }),
      // The player's ship with a crew that makes "Pirates Ho!", and a pirate
      // corvette met in a fight.
      Sample<ShipStatusScreen>("ShipStatusScreen",
                               [](ShipStatusScreen& f) {
                                 SetUpMidGame();
                                 PlayerShip[TShipRecord::ShipType] = 6;
                                 FitDefaultEquipment();
                                 PlayerShip[TShipRecord::CargoCapacity] =
                                     GetCargoCapacity(6, PlayerShip[TShipRecord::CargoSystemModel]);
                                 PlayerShip[TShipRecord::Crewmen] = 9;
                                 PlayerShip[TShipRecord::Officers] = 1;
                                 PlayerShip[TShipRecord::Marines] = 0;
                                 f.ShowPlayerShipStatus();
                               }),
      Sample<ShipStatusScreen>("ShipStatusScreen_Tutorial",
                               [](ShipStatusScreen& f) {
                                 SetUpMidGame();
                                 f.ShowPlayerShipStatus();
                                 AtTutorialStep(f, shipStatusScreen, tsCloseShipStatus);
                               }),
      Sample<ShipStatusScreen>("ShipStatusScreen_Enemy",
                               [](ShipStatusScreen& f) {
                                 SetUpMidGame();
                                 EnemyShip = PlayerShip;
                                 EnemyShip[TShipRecord::ShipType] = 8;
                                 EnemyShip[TShipRecord::Faction] = faPirates;
                                 EnemyShip[TShipRecord::GunModel] = 3;
                                 EnemyShip[TShipRecord::MissileModel] = 2;
                                 EnemyShip[TShipRecord::EngineModel] = 2;
                                 EnemyShip[TShipRecord::CargoSystemModel] = 1;
                                 EnemyShip[TShipRecord::TargetingModel] = 1;
                                 EnemyShip[TShipRecord::EcmModel] = 1;
                                 EnemyShip[TShipRecord::CargoCapacity] = GetShipCargoCapacity(8, 1);
                                 EnemyShip[TShipRecord::Crewmen] = 2;
                                 EnemyShip[TShipRecord::Officers] = 0;
                                 EnemyShip[TShipRecord::Pirates] = 3;
                                 EnemyShip[TShipRecord::Marines] = 7;
                                 EnemyShip[TShipRecord::Droids] = 0;
                                 f.ShowEnemyShipStatus();
                                 f.BlinkHeader();
                               }),
      // A fleet officer's tree at a new rank, the pop-up open on a skill that
      // may be taken; the same tree viewed, and with the screen reader's labels.
      SampleAs<SkillTreeScreen>("SkillTreeScreen", skillTreeScreen,
                                [](SkillTreeScreen&) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Profession] = 3;
                                  for (int node : {1, 2, 3, 6, 7}) LearnSkill(GetSkillTree(3)[node]);
                                  SkillTreeViewOnly = 0;
                                  BuildSkillTree();
                                  ShowSkillChoice(12);
                                }),
      SampleAs<SkillTreeScreen>("SkillTreeScreen_View", skillTreeScreen,
                                [](SkillTreeScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Profession] = 6;
                                  for (int node : {1, 2, 4, 9, 10, 13}) LearnSkill(GetSkillTree(6)[node]);
                                  SkillTreeViewOnly = 1;
                                  BuildSkillTree();
                                  SkillTreeViewOnly = 0;
                                  f.Interface46MouseMove();
                                }),
      SampleAs<SkillTreeScreen>("SkillTreeScreen_ScreenReader", skillTreeScreen,
                                [](SkillTreeScreen&) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Profession] = 5;
                                  BlindCompatibilityMode = 1;
                                  SkillTreeViewOnly = 1;
                                  BuildSkillTree();
                                  SkillTreeViewOnly = 0;
                                  BlindCompatibilityMode = 0;  // the labels stay shown; later samples see the mode off
                                }),
      // A Federation lieutenant promoted, with six ribbons, two wings and the
      // silver medal; a Coalition admiral given the gold medal on the award
      // bar; a woman of no faction who has made her name.
      SampleAs<PromotionScreen>("PromotionScreen", promotionScreen,
                                [](PromotionScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::CampaignRibbons] = 6;
                                  Player[TPlayerRecord::PilotWings] = 2;
                                  Player[TPlayerRecord::SilverStar] = 1;
                                  ShowFederationPromotion(f, 3, "uni-fed-1stLt-shoulder.jpg");
                                  f.Interface11MouseMove();
                                }),
      // Promoted to Commodore with no medal yet: the medal place on the shoulder is bare.
      SampleAs<PromotionScreen>("PromotionScreen_Commodore", promotionScreen,
                                [](PromotionScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::CampaignRibbons] = 6;
                                  ShowFederationPromotion(f, 7, "Uni-Fed-Comm-shoulder.jpg");
                                }),
      SampleAs<PromotionScreen>("PromotionScreen_Admiral", promotionScreen,
                                [](PromotionScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Faction] = 3;
                                  Player[TPlayerRecord::Rank] = 7;
                                  Player[TPlayerRecord::CampaignRibbons] = 13;
                                  Player[TPlayerRecord::SilverStar] = 1;
                                  Player[TPlayerRecord::GoldStar] = 1;
                                  const MedalAward gold = GoldStarFor(3);
                                  PromotionAward& a = PromotionScreenContent;
                                  a = PromotionAward{};
                                  a.heading =
                                      "For uncommon valor the " + FactionTexts[3][2] + " high command awards you:";
                                  a.award = gold.name;
                                  a.awardLine2 = "medal";
                                  a.citation = "\"For uncommon valor in conquering a whole sector.\"";
                                  a.background = gold.background;
                                  a.picture = gold.picture;
                                  f.ShowAward();
                                  f.Panel5.Compose();
                                }),
      SampleAs<PromotionScreen>("PromotionScreen_Civilian", promotionScreen,
                                [](PromotionScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Faction] = 0;
                                  Player[TPlayerRecord::Gender] = 2;
                                  Player[TPlayerRecord::Rank] = 4;
                                  Player[TPlayerRecord::SilverStar] = Player[TPlayerRecord::GoldStar] = 0;
                                  PromotionAward& a = PromotionScreenContent;
                                  a = PromotionAward{};
                                  a.heading = "You are now known as:";
                                  a.award = GetRankTitle(0, 4);
                                  a.awardLine2 = "(" + GetRankAbbreviation(0, 4) + ")";
                                  a.citation = "\"Your reputation has reached a considerable amount.\"";
                                  a.background = kCivilianAwardBackground;
                                  a.backgroundStretched = true;
                                  a.pictureShown = false;
                                  f.ShowAward();
                                  f.Panel5.Compose();
                                }),
      Sample<SampleGalaxyMap>("GalaxyMap", [](SampleGalaxyMap&) {}),
      Sample<SampleGalaxyMap>("GalaxyMap_Tutorial",
                              [](SampleGalaxyMap& f) { AtTutorialStep<GalaxyMap>(f, galaxyMap, tsCloseGalaxyMap); }),
      ScreenSample{"GalaxyMap_over_navigation",
                   [] { return std::unique_ptr<ui::Form>(std::make_unique<SampleGalaxyMap>(true)); }, true},
      Sample<SampleGalaxyWindow<GalaxyPricesWindow, galaxyPricesWindow>>(
          "GalaxyPricesWindow", [](GalaxyPricesWindow& f) { f.TradePanel.Show(); }),
      Sample<SampleGalaxyWindow<GalaxySystemWindow, galaxySystemWindow>>(
          "GalaxySystemWindow", [](GalaxySystemWindow& f) { f.TargetDescriptionPanel.Show(); }),
      Sample<TradeWindow>("TradeWindow",
                          [](TradeWindow& f) {
                            FillFarmWorldMarket();
                            f.UpdateTradePanel();
                            f.Buttons.Hover(TradeWindow::kButtonBuy);
                          }),
      // The tutorial's arrow at "Sell all".
      Sample<TradeWindow>("TradeWindow_Tutorial",
                          [](TradeWindow& f) {
                            FillFarmWorldMarket();
                            f.UpdateTradePanel();
                            AtTutorialStep(f, tradeWindow, tsSellAll);
                          }),
      // A farm at level 3 with orders ticked; the pointer on the upgrade to
      // level 4; a mine in debt buying its supply galaxy-wide.
      Sample<CompanyScreen>("CompanyScreen",
                            [](CompanyScreen& f) {
                              SetUpCompanySample(false);
                              f.UpdateCompanyScreen();
                            }),
      Sample<CompanyScreen>("CompanyScreen_Upgrade",
                            [](CompanyScreen& f) {
                              SetUpCompanySample(false);
                              f.UpdateCompanyScreen();
                              f.Buttons.Hover(3);
                              f.ShowCompanyUpgradeInfo(4);
                            }),
      Sample<CompanyScreen>("CompanyScreen_Debts",
                            [](CompanyScreen& f) {
                              SetUpCompanySample(true);
                              f.UpdateCompanyScreen();
                              f.Buttons.Hover(CompanyScreen::kButtonPayDebts);
                            }),
      SampleAs<SensorScreen>("SensorScreen", sensorScreen,
                             [](SensorScreen& f) {
                               SensorContactsSample();
                               ShowSensorContacts(f);
                             }),
      SampleAs<SensorScreen>("SensorScreen_Tutorial", sensorScreen,
                             [](SensorScreen& f) {
                               SensorContactsSample();
                               ShowSensorContacts(f);
                               AtTutorialStep(f, sensorScreen, tsCloseSensors);
                             }),
      SampleAs<SensorScreen>("SensorScreen_blind", sensorScreen,
                             [](SensorScreen& f) {
                               SensorContactsSample();
                               BlindCompatibilityMode = 1;
                               ShowSensorContacts(f);
                               BlindCompatibilityMode = 0;
                             }),
      SampleAs<CampaignScreen>("CampaignScreen", campaignScreen,
                               [](CampaignScreen& f) {
                                 CampaignSample(true);
                                 f.RefreshCampaignScreen();
                               }),
      SampleAs<CampaignScreen>("CampaignScreen_NotInvolved", campaignScreen,
                               [](CampaignScreen& f) {
                                 CampaignSample(false);
                                 f.RefreshCampaignScreen();
                               }),
      // A pirate hideout on offer; an owned one in debt with smuggling under
      // way, the pointer on its explore button.
      Sample<PirateHideoutScreen>("PirateHideoutScreen",
                                  [](PirateHideoutScreen& f) {
                                    SetUpHideoutSample(false);
                                    f.UpdatePirateHideoutScreen();
                                  }),
      Sample<PirateHideoutScreen>("PirateHideoutScreen_Owned",
                                  [](PirateHideoutScreen& f) {
                                    SetUpHideoutSample(true);
                                    f.UpdatePirateHideoutScreen();
                                    f.Buttons.Hover(3);
                                  }),
      Sample<FleetCommandScreen>("FleetCommandScreen", [](FleetCommandScreen& f) { f.Buttons.Hover(1); }),
      // The own faction's capital with a defence upgrade under way, and a
      // system deep in public debts.
      Sample<SystemManagementScreen>("SystemManagementScreen",
                                     [](SystemManagementScreen& f) {
                                       SetUpOwnSystemSample(false);
                                       f.UpdatePlanetControlScreen();
                                       f.Buttons.Hover(SystemManagementScreen::kButtonDefence);
                                     }),
      Sample<SystemManagementScreen>("SystemManagementScreen_Debts",
                                     [](SystemManagementScreen& f) {
                                       SetUpOwnSystemSample(true);
                                       f.UpdatePlanetControlScreen();
                                     }),
      // The personal status of a veteran Federation captain, Back under the pointer.
      SampleAs<PersonalStatusScreen>("PersonalStatusScreen", personalStatusScreen,
                                     [](PersonalStatusScreen& f) {
                                       SetUpVeteranOfficer();
                                       UpdatePersonalStatusScreen();
                                       f.Buttons.Hover(3);
                                     }),
      // The tutorial's panel on the personal status: the skills step.
      SampleAs<PersonalStatusScreen>("PersonalStatusScreen_Tutorial", personalStatusScreen,
                                     [](PersonalStatusScreen& f) {
                                       SetUpVeteranOfficer();
                                       UpdatePersonalStatusScreen();
                                       AtTutorialStep(f, personalStatusScreen, tsOpenSkillTree);
                                     }),
      // The retirement's rank and medals step of that captain.
      SampleAs<RetirementScoreScreen>("RetirementScoreScreen", retirementScoreScreen,
                                      [](RetirementScoreScreen& f) {
                                        SetUpVeteranOfficer();
                                        std::int64_t score = 172'400;
                                        const RetirementStepView step = RetirementPromotionStep(score);
                                        UpdateRetirementUniformPictures();
                                        f.Topic2.SetCaption(step.topic2);
                                        f.LabelText.SetCaption(step.text);
                                        f.RetirementScreen_ScoreText.SetCaption(step.scoreLine);
                                      }),
      // The last step of the retirement of a galactic emperor, its score line beyond 32 bits.
      Sample<EventNotice>("EventNotice_Retirement",
                          [](EventNotice& f) {
                            SetUpVeteranOfficer();
                            Player[TPlayerRecord::Faction] = 5;
                            Player[TPlayerRecord::CivilWarWon] = 1;
                            std::int64_t score = 1'107'230'386;
                            const RetirementStepView step = RetirementCivilWarStep(score);
                            f.Interface3.LoadPicture(step.picture);
                            f.Topic.SetCaption(step.topic);
                            f.Topic2.SetCaption(step.topic2);
                            f.LabelText.SetCaption(step.text);
                            f.RetirementScreen_Line.Show();
                            f.RetirementScreen_ScoreText.SetCaption(step.scoreLine);
                            f.RetirementScreen_ScoreText.Show();
                          }),
      // The ladder with the captain's career as a tycoon.
      SampleAs<RetirementLadder>("RetirementLadder", retirementLadder,
                                 [](RetirementLadder& f) {
                                   SetUpVeteranOfficer();
                                   const RetirementOutcome outcome = RetirementOutcomeFor(912'000);
                                   ShowRetirementOutcome(outcome.step, outcome.title);
                                   f.Label1.SetCaption(outcome.text);
                                 }),
      // The table just after the captain's retirement entered it at place 2.
      SampleAs<HighScoreScreen>("HighScoreScreen", highScoreScreen,
                                [](HighScoreScreen& f) {
                                  SetUpVeteranOfficer();
                                  SetGeneralDataDefaults();  // the table a clean install starts with
                                  PlayerName = "Mara Voss";
                                  f.MarkNewestEntry(InsertHighscore(183'700));
                                  UpdateHighscoreScreen();
                                }),
      // Landed at the local capital of the mid-game's system, with "Explore
      // planet" under the pointer; then at a capital shown by its city.
      Sample<PlanetScreen>("PlanetScreen",
                           [](PlanetScreen& f) {
                             SetUpMidGame();
                             PlayerShip[TShipRecord::Location] = 2;
                             f.UpdatePlanetScreen();
                             f.Buttons.Hover(7);
                           }),
      Sample<PlanetScreen>("PlanetScreen_City",
                           [](PlanetScreen& f) {
                             SetUpMidGame();
                             for (int s = 1; s <= kSystemCount; ++s)
                               for (int l = 1; l <= kSlotCount; ++l)
                                 if (Locations[s][l][TLocationRecord::CityPicture] > 0) {
                                   PlayerShip[TShipRecord::System] = s;
                                   PlayerShip[TShipRecord::Location] = l;
                                 }
                             Locations[PlayerShip[TShipRecord::System]][PlayerShip[TShipRecord::Location]]
                                      [TLocationRecord::OwnedByPlayer] = 1;
                             f.UpdatePlanetScreen();
                           }),
      // The governor of the mid-game's system greeting an officer of his own
      // faction at war; then the governor of a system of the player's empire.
      Sample<GovernorScreen>("GovernorScreen",
                             [](GovernorScreen& f) {
                               SetUpMidGame();
                               PlayerShip[TShipRecord::Location] = 2;
                               const int s = PlayerShip[TShipRecord::System];
                               Player[TPlayerRecord::Faction] = StarSystems[s][TStarSystemRecord::Owner];
                               Locations[s][2][TLocationRecord::GovernorPopularity] = 57;
                               f.UpdateGovernorScreen();
                               f.Buttons.Hover(1);
                             }),
      Sample<GovernorScreen>("GovernorScreen_Empire",
                             [](GovernorScreen& f) {
                               SetUpMidGame();
                               PlayerShip[TShipRecord::Location] = 2;
                               const int s = PlayerShip[TShipRecord::System];
                               Player[TPlayerRecord::Faction] = faOwnEmpire;
                               StarSystems[s][TStarSystemRecord::Owner] = faOwnEmpire;
                               Locations[s][2][TLocationRecord::Owner] = faOwnEmpire;
                               Locations[s][2][TLocationRecord::GovernorPopularity] = 100;
                               FactionTexts[faOwnEmpire][2] = PlayerName + "s empire";
                               for (int g = 1; g <= 4; ++g)
                                 FactionRelations[faOwnEmpire][TFactionRecord::AtWarWith(g)] = 1;
                               f.UpdateGovernorScreen();
                               f.Buttons.Hover(2);
                             }),
  };
  return samples;
}

std::vector<std::string> ScreenSampleNames() {
  std::vector<std::string> names;
  for (const ScreenSample& sample : ScreenSamples()) names.push_back(sample.name);
  return names;
}

const ScreenSample& ScreenSampleNamed(const std::string& name) {
  for (const ScreenSample& sample : ScreenSamples())
    if (sample.name == name) return sample;
  throw std::invalid_argument("no screen sample " + name);
}
