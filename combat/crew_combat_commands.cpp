// The commands of the boarding screen: the three attacks, the choice of the
// next area on the wireframe and the retreat.

#include <string>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

using namespace TShipRecord;

// Turns the player's commands on the boarding screen into steps of the crew fight. An attack order
// is checked against the phase and the crew, then plays one round: the defenders fire, the crew
// attacks and the outcome is settled. BoardingPhase decides what is open: attacks need 1 and
// picking an area needs 2, while the retreat has no phase check. Every refusal or unanswered
// question returns before the fight's state changes.
void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// Why the attack makes no sense now, empty when it may go ahead.
std::string AttackRefusal(CrewAttack attack) {
  const TDataRow& ship = PlayerShip;
  switch (attack) {
    case CrewAttack::Standard:
      // Droids take no part in a standard attack, so it is refused when they alone remain. With no
      // crew at all the answer is empty, and the attack then does nothing because it needs crew on
      // both sides.
      if (ship[Crewmen] <= 0 && ship[Officers] <= 0 && ship[Marines] <= 0 && ship[Pirates] <= 0 && ship[Droids] > 0)
        return "With your whole crew except your droids killed this kind of attack does not make sense. To make use "
               "of your droids you have to choose \"Commando strike\" or \"EMP\".";
      return {};
    case CrewAttack::Commando:
      if (ship[Marines] <= 0 && ship[Droids] <= 0)
        return "For a commando strike you need to have either space marines or battle droids in your crew.";
      return {};
    case CrewAttack::Emp:
      // The third defender group is the droids, the only group an EMP strike shoots at.
      if (EnemyShip[AreaDefenders + 2] == 0)
        return "This attack makes no sense, because the enemy crew does not have any battle droids on the line. If "
               "they had, you could try to capture some droids...";
      return {};
  }
  return {};
}

// The table below is indexed by area number, so entries 0 and 1 are blank: area 0 is rejected
// early and the airlock is attacked without a question.
struct AreaQuestion {
  const char* topic;
  const char* text;
};

// The confirmation of an attack on the corridors, the cargo bay and the bridge.
const AreaQuestion kAreaQuestions[] = {
    {"", ""},
    {"", ""},
    {"Selected area: Corridors",
     "To advance to the more valuable areas of the ship you first have to secure the corridors of the enemy ship. Do "
     "you really want to attack this area of the enemy ship?"},
    {"Selected area: Cargo bay",
     "If you are able to seize the enemy cargo bay you can loot a lot cargo and return to your ship or still attack "
     "the enemy bridge. Do you really want to attack this area of the enemy ship?"},
    {"Selected area: Bridge",
     "The final battle. If you are able to control the bridge you will control the ship and all survivors will "
     "immediately surrender. Do you really want to attack this area of the enemy ship?"},
};

}  // namespace

void OrderCrewAttack(CrewAttack attack) {
  if (BoardingPhase != 1) {
    Notice("Sorry!",
           "Please first select a new area to attack by clicking on one of the icons in the wireframe in the left "
           "part of the screen.");
    return;
  }
  const std::string refusal = AttackRefusal(attack);
  if (!refusal.empty()) {
    Notice("N/A!", refusal);
    return;
  }
  CallScreen(Screens().PlayCrewCombatMusic);
  // The fire must come before the attack: it weighs the crew by BoardingAttackKind, which still
  // holds the previous attack's kind until the attack below overwrites it. Crew killed here no
  // longer add to the attack's strength.
  EnemyCrewFire();
  switch (attack) {
    case CrewAttack::Standard: CrewStandardAttack(); break;
    case CrewAttack::Commando: CrewCommandoStrike(); break;
    case CrewAttack::Emp: CrewEmpStrike(); break;
  }
  CallScreen(Screens().RefreshCrewCombat);
  ResolveCrewCombatRound();
  CallScreen(Screens().RefreshCrewCombat);
}

void SelectBoardingArea(int area) {
  // Keeps the number inside the range used to index BoardingAreas and kAreaQuestions.
  if (area < 1 || area > 4) return;
  if (BoardingPhase != 2) {
    Notice("Under attack!",
           "You are already under attack. First you have to overcome the enemy in this area of the ship.");
    return;
  }
  switch (BoardingAreas[area]) {
    case 3: Notice("Secured!", "You have already secured this part of the enemy ship. Try the red areas!"); return;
    case 2:
      Notice("N/A", "You cannot yet attack this part of the enemy ship. You first have to secure the red area.");
      return;
    case 1: break;
    default: return;
  }
  if (area != 1) {
    // Cleared first so that a yes left from an earlier question cannot count if this one closes
    // unanswered.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string(kAreaQuestions[area].topic), std::string(kAreaQuestions[area].text));
    if (YesNoQuestionResult != daYes) return;
  }
  // DeployAreaDefenders reads the area from this field, so it has to be set before the call.
  EnemyShip[BoardingArea] = area;
  DeployAreaDefenders();
}

void RetreatFromBoarding() {
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Really retreat?"),
             std::string("Do you really want to retreat to your ship?"));
  if (YesNoQuestionResult != daYes) return;
  // Must be set before the close, which the boarding screen otherwise refuses.
  CrewCombatOver = 1;
  CallScreen(Screens().CloseBoardingScreen);
  CallScreen(Screens().ShowMessage1, std::string("You escape!"), std::string("You are able to escape from the battle!"),
             GetShipPictureName(PlayerShip[ShipType], Player[TPlayerRecord::Faction]) + "_Scene.jpg");
  // Works on FallenCrew, which is cleared whenever an area is secured and the fight goes on. A
  // retreat made between two areas therefore brings nobody back; one made during a fight recovers
  // half of that area's dead.
  ShipHospitalRecovery();
  EndShipFightByEscape();
}

void ExplainCrewAttack(CrewAttack attack) {
  switch (attack) {
    case CrewAttack::Standard:
      Notice("Standard attack",
             "The standard attack will send your whole crew to return the enemy fire except your battle droids. This "
             "valuable equipment should normally be spared.");
      return;
    case CrewAttack::Commando:
      Notice("Commando assault",
             "A commando assault will send your space marines and battle droids to the lines. This spares your other "
             "troops especially officers, but puts your droids at risk.");
      return;
    case CrewAttack::Emp:
      Notice("EMP strike",
             "Capturing battle droids is the key to crew combat in the advanced game. To do this you can issue EMP "
             "weapons to your crew.");
      return;
  }
}
