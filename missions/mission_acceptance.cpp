// Accepting an offer and cancelling the running mission.

#include "missions/mission_acceptance.h"

#include <string>

#include "missions/mission_progress.h"
#include "missions/mission_services.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"

namespace {

using namespace TMissionRecord;

void Message1(const std::string& topic, const std::string& text) {
  CallScreen(Screens().ShowMessage1, topic, text, std::string("GeneralMissionPic.jpg"));
}

bool AskYes(const std::string& topic, const std::string& text) {
  // Reset so that only an answer given to this very question can count as yes.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, topic, text);
  return YesNoQuestionResult == daYes;
}

// Active is left out on purpose: AcceptMissionOffer sets it itself in the running mission and
// clears it in the offer. A field not listed here keeps the value of the previous mission.
constexpr int kCopiedFields[] = {MissionType,    Reward,       TargetLocation, TargetSystem,   Objective,
                                 FactionOrUnits, NavLocation1, NavSystem1,     NavLocation2,   NavSystem2,
                                 NavLocation3,   NavSystem3,   CampaignSystem, BriefingVariant};

}  // namespace

// All refusals come before the first write, so a false result leaves both the offer and the
// running mission as they were.
bool AcceptMissionOffer(std::int32_t slot) {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  // The offer table may be indexed only if this holds; the test below relies on || stopping at
  // !inBoard.
  const bool inBoard = IsSystem(system) && slot >= 1 && slot <= kOfferCount;
  if (!inBoard || MissionOffers[system][slot][Active] < 1) {
    Message1("No mission selected!",
             "You have selected no mission. Please select one of the available missions and try again.");
    return false;
  }
  // A reference, so clearing Active further down takes the offer off the board itself.
  TDataRow& offer = MissionOffers[system][slot];
  if (CurrentMission[Active] > 0) {
    Message1("You are busy!",
             "You can only accept one mission at a time. Please first finish your current mission before accepting "
             "new ones.");
    return false;
  }
  // Slot 2 is exempt from this lock, so its offer can be accepted while the others are held back.
  if (slot != 2 && TutorialLocks(TutorialLock::OtherMission)) {
    CallScreen(Screens().ShowMessage3, std::string(kTutorialNoticeTopic), TutorialLockText(TutorialLock::OtherMission));
    return false;
  }
  // The question is asked for these two types only; for others && stops before AskYes.
  if ((offer[MissionType] == mtAmbush || offer[MissionType] == mtAssault) &&
      !AskYes("Danger!",
              "During this mission you will have to attack a much bigger ship. This would be a tough fight! Do you "
              "still wish to accept this mission?"))
    return false;

  CurrentMission[Active] = 1;
  for (const int field : kCopiedFields) CurrentMission[field] = offer[field];
  // An analysis starts from nothing: the done mark is cleared at visible locations in every
  // system, while hidden ones keep theirs.
  if (CurrentMission[MissionType] == mtAnalysis) {
    for (int s = 1; s <= kSystemCount; ++s)
      for (int l = 1; l <= kSlotCount; ++l)
        if (Locations[s][l][TLocationRecord::Visible] > 0) Locations[s][l][TLocationRecord::AnalysisDone] = 0;
  }
  // The old step is left before the next is entered, and only if the tutorial is waiting for
  // exactly this action.
  if (TutorialActive == 1 && TutorialStep == tsAcceptMission) {
    CallScreen(Screens().TutorialLeaveStep, tsAcceptMission);
    CallScreen(Screens().TutorialEnterStep, tsOpenMissionStatus);
  }
  Message1("Mission accepted!", "You have accepted the selected mission.");
  // Cleared only after its fields were copied, and before the refresh, so the list is rebuilt
  // without the accepted offer.
  offer[Active] = 0;
  RefreshMissionOffers();
  ShowCurrentMissionBriefing();
  return true;
}

// The tutorial lock is tested before the question, so a locked player is not asked at all. Nothing
// changes until the answer is yes.
bool CancelCurrentMission() {
  if (TutorialLocks(TutorialLock::CancelMission)) {
    CallScreen(Screens().ShowMessage3, std::string(kTutorialNoticeTopic),
               TutorialLockText(TutorialLock::CancelMission));
    return false;
  }
  if (!AskYes("Cancel mission?", "Do you really want to cancel the current mission?")) return false;
  CurrentMission[Active] = 0;
  HideMissionWindow();
  // The cursor no longer marks the target of a mission given up.
  CallScreen(Screens().PlaceMissionCursor);
  return true;
}
