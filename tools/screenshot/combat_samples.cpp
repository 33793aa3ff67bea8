// The screenshot tool's samples of the ship fight, the fleet battle, boarding, the combat log and the simulator.

#include "combat/combat_log.h"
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
#include "state/ability_tables.h"
#include "state/random.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/mid_game.h"
#include "tools/screenshot/sample_kit.h"

namespace {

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
    log.LogMemo.Clear();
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
    CombatLogLinkClick();
  }
  ~FightWithLog() override { combatLogWindow = nullptr; }
  CombatLogWindow log;
};

}  // namespace

std::vector<ScreenSample> CombatSamples() {
  return {
      Sample<SampleFightScreen>(
          "ShipCombatScreen_Tutorial",
          [](SampleFightScreen& f) { AtTutorialStep<ShipCombatScreen>(f, shipCombatScreen, tsFireMissiles); }),
      Sample<SampleFightScreen>(
          "ShipCombatScreen_Tutorial_Taunt",
          [](SampleFightScreen& f) { AtTutorialStep<ShipCombatScreen>(f, shipCombatScreen, tsTaunt); }),
      Sample<SampleFightScreen>(
          "ShipCombatScreen_Tutorial_EndTurn",
          [](SampleFightScreen& f) { AtTutorialStep<ShipCombatScreen>(f, shipCombatScreen, tsEndFirstTurn); }),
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
                                  f.SetHighlight(kCombatHoverPopupClose);
                                }),
      ScreenSample{"ShipCombatScreen_with_log",
                   [] { return std::unique_ptr<ui::Form>(std::make_unique<FightWithLog>()); }, true},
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
      // A boarding two years into a career: the airlock taken, the corridors
      // fought over, the cargo bay and the bridge still locked.
      Sample<BoardingScreen>("BoardingScreen",
                             [](BoardingScreen& f) {
                               SetUpMidGame();
                               FillBoarding();
                               f.RefreshCrewCombat();
                               f.Buttons.Hover(kCrewHoverAttack);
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
  };
}
