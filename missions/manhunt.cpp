// The wanted ship of a Bounty or an Abduction mission, destroyed or boarded.

#include "missions/manhunt.h"

#include <string>

#include "missions/mission_progress.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

namespace {

using namespace TMissionRecord;

bool IsMissionTarget(std::int32_t contact, std::int32_t type) {
  return CurrentMission[Active] > 0 && CurrentMission[MissionType] == type && contact >= 1 &&
         contact <= kRadarContactCount &&
         RadarContacts[static_cast<std::size_t>(contact)][TRadarContact::MissionTarget] != 0;
}

std::string RewardText() {
  return "You have completed your mission and receive a reward of $" + FormatThousands(CurrentMission[Reward]);
}

}  // namespace

void MissionShipDestroyed(std::int32_t contact) {
  if (IsMissionTarget(contact, mtBounty)) {
    // The kill on the sensor screen refreshes the money display once more
    // before the experience notice, as a completing single sale does.
    CompleteMission(RewardText(), 2'400, RewardPaid::WithPerkBonus, MoneyRefresh::BeforeExperienceNotice);
  } else if (IsMissionTarget(contact, mtAbduction)) {
    HideMissionWindow();
    CurrentMission[Active] = 0;
    CallScreen(Screens().ShowMessage1, std::string("Mission failed!"),
               std::string("You have failed your mission! You were supposed to abduct him alive - not to blow up his "
                           "ship!"),
               std::string("GeneralMissionPic.jpg"));
  }
}

void MissionShipBoarded(std::int32_t contact) {
  if (IsMissionTarget(contact, mtAbduction)) CompleteMission(RewardText(), 5'000, RewardPaid::WithoutPerkBonus);
}
