// The campaign screen's commands.

#include "missions/campaign_commands.h"

#include <string>

#include "navigation/war.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

}  // namespace

void AskForCampaignMission() {
  if (CurrentMission[TMissionRecord::Active] > 0) Notice("N/A", "You can only accept one mission at a time!");
  CallScreen(Screens().OpenMissionScreen);
}

StarbaseStrike StrikeStarbase(const CampaignLevels& levels) {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  if (!IsSystem(system)) return StarbaseStrike::Declined;
  // A reference into the global table, so the score and day written after the battle land in the
  // system's own record.
  TDataRow& s = StarSystems[system];
  const std::int32_t owner = s[TStarSystemRecord::Owner];
  if (owner == Player[TPlayerRecord::Faction]) {
    Notice("N/A!", "Your faction defends the starbase. You cannot attack it.");
    return StarbaseStrike::Declined;
  }
  // Size class 4 and below is refused; 5 is the first that may strike.
  if (GetShipProperty(PlayerShip[TShipRecord::ShipType], spSizeClass) <= 4) {
    Notice("Battleship required!", "To attack the enemy starbase you need to have a battleship!");
    return StarbaseStrike::Declined;
  }
  if (Perks[pkFleetControl] <= 0) {
    Notice("N/A",
           "You need to have the \"fleet control\" skill in order to command a fleet and strike a starbase "
           "directly.");
    return StarbaseStrike::Declined;
  }
  const std::int32_t a = s[TStarSystemRecord::AttackerScore];
  const std::int32_t d = s[TStarSystemRecord::DefenderScore];
  // This only picks the wording of the question. With an attacker score of 90 the limit is 90 - 30
  // = 60, so a defender at 59 counts as weakened and one at 60 does not, and the invasion must
  // also be past day 100.
  const bool weakened = s[TStarSystemRecord::InvasionDay] > 100 && d < a - a / 3;
  // Cleared first so that a yes left over from an earlier question cannot start the battle.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Attack starbase?"),
             std::string(weakened ? "Do you really wish to directly attack the enemy starbase?"
                                  : "Do you really wish to directly attack the enemy starbase? The enemy is still "
                                    "very strong!"));
  if (YesNoQuestionResult != daYes) return StarbaseStrike::Declined;

  const bool won = AskRule(Rules().FightFleetBattle, false, levels.attacker, owner, levels.defender, 1);
  // A battle that ended the game decides no campaign.
  if (GameEnded) return StarbaseStrike::Fought;
  // The loser's score drops to zero and the day jumps to 1000 before DailyCampaignResolution runs,
  // because the resolution has to find both values in place. Swapping these steps would make it
  // work on the old scores.
  s[won ? TStarSystemRecord::DefenderScore : TStarSystemRecord::AttackerScore] = 0;
  s[TStarSystemRecord::InvasionDay] = 1000;
  DailyCampaignResolution();
  if (won) UpdateTravelScreen(1, system);
  return StarbaseStrike::Fought;
}
