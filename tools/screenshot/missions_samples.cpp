// The screenshot tool's samples of the mission board, the running mission, the stories and the campaign.

#include "combat/combat_narration.h"
#include "missions/mission_services.h"
#include "missions/screens/campaign_screen.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "missions/screens/story_screen.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/mid_game.h"
#include "tools/screenshot/sample_kit.h"

namespace {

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

// A Federation corvette pilot at the start of a career, the board of the
// start system filled; the running mission, when asked, is the board's first
// offer of a type up to Strike. A world of its own, whichever samples were
// drawn before.
void MissionBoardSample() {
  ClearGameState();
  RandSeed(20261222);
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

}  // namespace

std::vector<ScreenSample> MissionsSamples() {
  return {
      Sample<MissionsScreen>("MissionsScreen_Tutorial",
                             [](MissionsScreen& f) {
                               MissionBoardSample();
                               MissionsScreenSelection = 2;
                               AtTutorialStep(f, missionsScreen, tsPickMission);
                               f.ShowOfferBriefing(2);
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
            f.FirstAnswerMouseMove();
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
  };
}
