#pragma once
// What the tutorial refuses while it runs, in one table: the steps at which
// each action is locked and the notice (topic "Tutorial") that says so. The
// rules that refuse an action test here; what the caller has chosen (the
// profession, the good, the offer) the caller tests itself. The steps' screens,
// texts and changes are the tutorial's own (frontend/tutorial_steps.h).

#include <cstdint>
#include <string>

#include "state/character_creation.h"
#include "state/game_state.h"
#include "state/tutorial_step.h"

enum class TutorialLock {
  OtherProfession,      // the profession screen's Continue with another profession than the bounty hunter
  MissionsBeforeTrade,  // the navigation screen's Mission icon at step 4
  OtherGood,            // "Buy" and "Buy all" at step 5 with another good than Supplies
  CloseTradeWindow,     // the trade window's "Close" below step 8 (-11 included)
  Flight,               // a flight to a location below step 6 (-11 included)
  OtherMission,         // "Accept mission" at steps 10 and 11 with another offer than the second
  CancelMission,        // the mission window's "Cancel mission", at any step
  Landing,              // landing below step 20 (-11 included)
};

inline constexpr const char* kTutorialNoticeTopic = "Tutorial";

// The tutorial runs at a step that locks the action.
inline bool TutorialLocks(TutorialLock lock) {
  if (TutorialActive == 0) return false;
  const std::int32_t step = TutorialStep;
  switch (lock) {
    case TutorialLock::OtherProfession: return true;
    case TutorialLock::MissionsBeforeTrade: return step == tsOpenTrade;
    case TutorialLock::OtherGood: return step == tsBuySupplies;
    case TutorialLock::CloseTradeWindow: return step < tsCloseTrade;
    case TutorialLock::Flight: return step < tsFlyToMarket;
    case TutorialLock::OtherMission: return step == tsPickMission || step == tsAcceptMission;
    case TutorialLock::CancelMission: return true;
    case TutorialLock::Landing: return step < tsFlyToPlanet;
  }
  return false;
}

// The notice's text.
inline std::string TutorialLockText(TutorialLock lock) {
  switch (lock) {
    case TutorialLock::OtherProfession: return kTutorialProfessionText;
    case TutorialLock::MissionsBeforeTrade:
      return "Sorry, please click the TRADE button. The blinking tutorial arrow is pointing to it. It\xC2\xB4s just "
             "one button left of this one.";
    case TutorialLock::OtherGood:
      return "For the purpose of this tutorial please select the \"SUPPLIES\" and later buy at least one unit of this "
             "kind of good.";
    case TutorialLock::CloseTradeWindow: return "Please do not close this window yet - we still need it!";
    case TutorialLock::Flight:
      return "Sorry, but please follow the tutorial instructions in the green window or alternatively close the "
             "tutorial.";
    case TutorialLock::OtherMission:
      return "For the purpose of this tutorial please select the second mission (counted from the left part of the "
             "screen). To select a mission just double-click on the mission symbol.";
    case TutorialLock::CancelMission: return "For the purpose of this tutorial please do not cancel this mission.";
    case TutorialLock::Landing:
      return "For the purpose of this tutorial this option has been locked. Please follow the instructions or cancel "
             "the tutorial.";
  }
  return {};
}
