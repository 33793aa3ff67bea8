// The step of the running mission at the place the ship has reached: the
// mission fight, the nav points, the spy-equipment notice, the manhunt hint,
// the analysis, and the completion every finished mission shares.

#include "missions/mission_progress.h"

#include "combat/combat_services.h"
#include "missions/mission_services.h"
#include "missions/mission_types.h"
#include "navigation/war.h"
#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

namespace {

using namespace TMissionRecord;

constexpr const char* kMissionPicture = "GeneralMissionPic.jpg";

// Set while a mission's own fight runs: a ship lost in it fails the mission
// before the new chance is given, so the player reads the failure first.
bool missionFightRunning = false;
// Set while a mission's fleet battle runs: a flagship lost there loses the
// battle whatever became of the ship it fought.
bool missionBattleRunning = false;

void Message1(const std::string& topic, const std::string& text) {
  CallScreen(Screens().ShowMessage1, topic, text, std::string(kMissionPicture));
}

// Marks the time a mission's own fight or battle runs.
struct FightRunning {
  explicit FightRunning(bool& flag = missionFightRunning) : flag_(flag) { flag_ = true; }
  ~FightRunning() { flag_ = false; }
  FightRunning(const FightRunning&) = delete;
  FightRunning& operator=(const FightRunning&) = delete;

 private:
  bool& flag_;
};

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

bool AtTarget() {
  return PlayerShip[TShipRecord::System] == CurrentMission[TargetSystem] &&
         PlayerShip[TShipRecord::Location] == CurrentMission[TargetLocation];
}

// The completion text of a type that CheckMissionProgress completes; r is the
// reward as the player reads it.
std::string CompletionText(std::int32_t type, const std::string& r) {
  switch (type) {
    case mtPatrol:
    case mtCombatPatrol: return "You have completed your patrol and receive a reward of $" + r;
    case mtEscort: return "You have completed your escort and receive a reward of $" + r;
    case mtRecon: return "You have completed your recon patrol and receive a reward of $" + r;
    case mtSpecialForces:
      return "You have transported the Special Forces team to it´s target location and receive a reward of $" + r;
    case mtReportForDuty:
      return "You have reported to the battlegroup commander and can receive new missions to influence the outcome "
             "of the battle.";
    case mtInfiltrate:
      return "You have been able to infiltrate the system and gather the secret data. You receive a reward of $" + r;
    case mtMarineLanding:
      return "You drop the Marines and leave fast as they begin their landing operations. You have completed your "
             "mission and receive a reward of $" +
             r;
    case mtEvacuation:
      return "You drop the civilian shuttles at their destination. They are safe now. You have completed your mission "
             "and receive a reward of $" +
             r;
    case mtAnalysis:
      return "You have collected all the requested economical data! You have completed your mission and receive a "
             "reward of $" +
             r;
    default: return "You have completed your mission and receive a reward of $" + r;
  }
}

void CompleteByType() {
  const std::int32_t type = CurrentMission[MissionType];
  CompleteMission(CompletionText(type, FormatThousands(CurrentMission[Reward])), GetMissionExperience(type));
}

// Types 1, 4, 9 and 12: the hostile ship of the mission, fought where it waits.
void MissionFight(std::int32_t type) {
  const std::int32_t shipType = CurrentMission[Objective];
  const std::int32_t faction = CurrentMission[FactionOrUnits];
  // A loaded mission whose hostile ship is unknown has nothing to fight.
  if (GetShipName(shipType).empty() || !IsFaction(faction)) return;
  ShipFightRequest request;
  request.shipType = shipType;
  request.faction = faction;
  request.expertise = 2;
  request.level = Random(3);
  request.announceSituation = false;
  // The fight sets itself up; the encounter is told as it starts.
  CallScreen(Screens().PlayEncounterSound);
  CallScreen(Screens().ShowMessage1, std::string("Mission encounter!"),
             "You have encountered a hostile " + GetShipName(shipType) + ". It is your mission to engage!",
             GetShipPictureName(shipType, faction) + "_Scene.jpg");
  if (type == mtSearchAndDestroy && TutorialActive != 0 && TutorialStep <= tsFlyToSun)
    CallScreen(Screens().TutorialEnterStep, tsFireMissiles);

  {
    const FightRunning running;
    CallRule(Rules().RunShipFight, request);
  }
  // A game quit or lost in the fight goes no further.
  if (GameEnded) return;

  if (type == mtSearchAndDestroy && TutorialActive != 0 && TutorialStep <= tsFlyToPlanet)
    CallScreen(Screens().TutorialEnterStep, tsFlyToPlanet);
  if (EnemyShip[TShipRecord::Alive] > 0) {
    // Escaped, fled or lost: the failure, unless the lost ship has told it already.
    if (CurrentMission[Active] > 0) MissionFailed();
    return;
  }
  CompleteByType();
}

// The enemy strength of a mission's fleet battle, and how it is told.
struct FleetEncounter {
  std::int32_t enemyStrength;
  std::string text;
};

FleetEncounter FleetEncounterOf(std::int32_t type) {
  const std::string joined =
      "As you come closer to your mission destination you are joined by a small fleet of allied ships. ";
  const std::string defenders =
      "There are some defenders scrambling from the orbit to prevent the bombardment. Take them out!";
  switch (type) {
    case mtBlitzkrieg:
      return {
          1, "As you come closer to the enemy homeworld you are joined by a small fleet of allied ships. " + defenders};
    case mtSuppression:
      return {1, joined + "Soon you detect a couple of rebels in captured vessels on an attack course. Take them out!"};
    case mtBombingRun: return {2, joined + defenders};
    case mtBattle:
    case mtSiege: return {2, joined + "Your sensors have already detected the hostile fleet. Take them out!"};
    default:  // Flanking and Raiding
      return {0, joined + "Soon you detect an enemy freighter convoy trying to escape. Take them out!"};
  }
}

// Types 20 to 26: a fleet battle at the target, won or lost with the mission.
void MissionFleetBattle(std::int32_t type) {
  const std::int32_t faction = CurrentMission[FactionOrUnits];
  // A loaded mission without a known enemy, or a game without its battles,
  // has nothing to fight.
  if (!IsFaction(faction) || Rules().FightFleetBattle == nullptr) return;
  const FleetEncounter encounter = FleetEncounterOf(type);
  CallScreen(Screens().PlayEncounterSound);
  CallScreen(Screens().ShowMessage1, std::string("Enemy fleet ahead!"), encounter.text, std::string("Battlefleet.jpg"));
  bool won = false;
  {
    // A flagship lost in the battle fails the mission before the new chance.
    const FightRunning running(missionBattleRunning);
    won = Rules().FightFleetBattle(0, faction, encounter.enemyStrength, 0);
  }
  // A game quit or lost in the battle goes no further.
  if (GameEnded) return;
  if (!won) {
    if (CurrentMission[Active] > 0) MissionFailed();
    return;
  }
  CompleteByType();
}

struct NavTexts {
  const char* first;
  const char* second;  // nullptr for the two-stage types
};

NavTexts NavTextsOf(std::int32_t type) {
  switch (type) {
    case mtEscort:
      return {"You have safely escorted the transporter to the first Nav point. Now head to the next nav point at ",
              "You have safely escorted the transporter to the second Nav point. Now head to the last nav point at "};
    case mtRecon:
      return {"You have collected the recon data at this first Nav point. Now head to the next nav point at ",
              "You have collected the recon data at the second Nav point on your patrol. Now head to the last nav "
              "point at "};
    case mtMarineLanding:
      return {
          "You pick up the Marine landing vehicles. They are eager for combat and you can hear them cheer in the "
          "cargo space. Now head to the next nav point at ",
          nullptr};
    case mtEvacuation:
      return {
          "You pick up some shuttles with civilians. Let´s get them out of here fast! Head to the next nav point "
          "at ",
          nullptr};
    default:
      return {"You have reached the first Nav point on your patrol. Now head to the next nav point at ",
              "You have reached the second Nav point on your patrol. Now head to the last nav point at "};
  }
}

// Moves the target on to nav point `next` (2 or 3) and tells it.
void AdvanceNavPoint(std::int32_t next, const char* text) {
  const std::int32_t location = next == 2 ? CurrentMission[NavLocation2] : CurrentMission[NavLocation3];
  const std::int32_t system = next == 2 ? CurrentMission[NavSystem2] : CurrentMission[NavSystem3];
  CurrentMission[Objective] = next;
  CurrentMission[TargetLocation] = location;
  CurrentMission[TargetSystem] = system;
  Message1("Navpoint # " + std::to_string(next - 1), text + LocationName(system, location));
  // The mission window, when shown, is hidden and shown again with the new target.
  if (Screens().IsMissionWindowShown != nullptr && Screens().IsMissionWindowShown()) {
    CallScreen(Screens().OpenMissionScreen);
    CallScreen(Screens().OpenMissionScreen);
  }
}

void NavPointStep(std::int32_t type, int stages) {
  const NavTexts texts = NavTextsOf(type);
  switch (CurrentMission[Objective]) {
    case 1: AdvanceNavPoint(2, texts.first); break;
    case 2:
      if (stages == 3)
        AdvanceNavPoint(3, texts.second);
      else
        CompleteByType();
      break;
    case 3:
      if (stages == 3) CompleteByType();
      break;
    default: break;
  }
}

void SpyEquipmentNotice(std::int32_t type) {
  Notice(type == mtInfiltrate ? "Infiltrate mission..." : "Recon mission...",
         "You have reached the correct position, however you need to have the ship upgrade: \"Spy equipment\". You "
         "can upgrade your ship at every friendly port.");
}

void ManhuntHint(std::int32_t type) {
  if (type == mtBounty) UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
  CallScreen(Screens().PlayEncounterSound);
  if (type == mtBounty)
    Notice("Bounty mission...",
           "This is the position where the criminal you are looking for has been seen the last time. Look for him on "
           "your radar here and in neighboring systems...");
  else
    Notice("Abduction mission...",
           "This is the position where your target has been seen the last time. Look for him on your radar here and in "
           "neighboring systems...");
}

void AnalysisStep() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const std::int32_t slot = PlayerShip[TShipRecord::Location];
  if (IsSystem(system) && slot >= 1 && slot <= kSlotCount) {
    TDataRow& location = Locations[system][slot];
    if (location[TLocationRecord::Visible] > 0 && location[TLocationRecord::Kind] > 0 &&
        location[TLocationRecord::AnalysisDone] == 0) {
      location[TLocationRecord::AnalysisDone] = 1;
      CurrentMission[Objective] -= 1;
      ShowCurrentMissionBriefing();
      Notice("Analysis mission...", "You download the current economical data of this planet to your computer. Only " +
                                        std::to_string(CurrentMission[Objective]) + " planets left!");
    }
  }
  if (CurrentMission[Objective] <= 0) CompleteByType();
}

void MissionStep() {
  const std::int32_t type = CurrentMission[MissionType];
  if (type == mtAnalysis) {
    AnalysisStep();
    return;
  }
  if (!AtTarget()) return;
  switch (type) {
    case mtSearchAndDestroy:
    case mtAmbush:
    case mtStrike:
    case mtAssault: MissionFight(type); break;
    case mtPatrol:
    case mtCombatPatrol:
    case mtEscort: NavPointStep(type, 3); break;
    case mtRecon:
      if (HasSpySensors())
        NavPointStep(type, 3);
      else
        SpyEquipmentNotice(type);
      break;
    case mtMarineLanding:
    case mtEvacuation: NavPointStep(type, 2); break;
    case mtSpecialForces:
    case mtReportForDuty: CompleteByType(); break;
    case mtInfiltrate:
      if (HasSpySensors())
        CompleteByType();
      else
        SpyEquipmentNotice(type);
      break;
    case mtBounty:
    case mtAbduction: ManhuntHint(type); break;
    case mtBlitzkrieg:
    case mtFlanking:
    case mtSuppression:
    case mtBombingRun:
    case mtBattle:
    case mtSiege:
    case mtRaiding: MissionFleetBattle(type); break;
    // Deliveries finish at the trade window, and the flagship is never offered.
    default: break;
  }
}

void PlaceMissionCursor() { CallScreen(Screens().PlaceMissionCursor); }

}  // namespace

void CompleteMission(const std::string& text, std::int32_t experience, RewardPaid paid, MoneyRefresh refresh) {
  CurrentMission[Active] = 0;
  if (CurrentMission[CampaignSystem] > 0) AddCampaignContribution();
  AddSaturated(Player[TPlayerRecord::MissionsCompleted], 1);
  if (paid == RewardPaid::WithPerkBonus) {
    AddCredits(CurrentMission[Reward]);
  } else {
    // Paid as AddCredits pays, without its bonus: the navigation screen shows the new credits.
    AddSaturated(Player[TPlayerRecord::Credits], CurrentMission[Reward]);
    UpdateTravelScreen(0, PlayerShip[TShipRecord::System]);
  }
  HideMissionWindow();
  Message1("Mission completed!", text);
  AddExperience(experience);
  if (refresh == MoneyRefresh::BeforeExperienceNotice) UpdateMoneyAndShields();
  ShowExperienceNotice();
}

void MissionFailed() {
  HideMissionWindow();
  CurrentMission[Active] = 0;
  Message1("Mission failed...!", "You were not able to complete this mission successfully.");
}

void FailMissionOfLostFight() {
  if (CurrentMission[Active] <= 0) return;
  if (missionBattleRunning || (missionFightRunning && EnemyShip[TShipRecord::Alive] > 0)) MissionFailed();
}

void CheckMissionProgress() {
  if (!GameEnded && CurrentMission[Active] > 0 && PlayerShip[TShipRecord::Alive] > 0) MissionStep();
  PlaceMissionCursor();
}

void ShowCurrentMissionBriefing() {
  CallScreen(Screens().ShowCurrentMissionBriefing);
  PlaceMissionCursor();
}
