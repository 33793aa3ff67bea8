// The screenshot tool's samples of personal status, the skill tree, promotions and retirement.

#include "career/career_services.h"
#include "career/medals.h"
#include "career/promotion_award.h"
#include "career/retirement.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/retirement_screens.h"
#include "career/screens/skill_tree_screen.h"
#include "career/skill_trees.h"
#include "frontend/dialogs.h"
#include "state/character_tables.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/mid_game.h"
#include "tools/screenshot/sample_kit.h"
#include "tools/screenshot/veteran_officer.h"

namespace {

// The promotion screen of a Federation officer promoted to `rank`, the new
// shoulder insignia shown as the award, the uniform composed from the player.
void ShowFederationPromotion(PromotionScreen& f, std::int32_t rank, const char* insignia) {
  // Callers run SetUpMidGame and set ribbons, wings and medals before coming here, because the
  // uniform is composed at the end from whatever the player record holds by then.
  Player[TPlayerRecord::Faction] = 1;
  Player[TPlayerRecord::Rank] = rank;
  PromotionAward& a = PromotionScreenContent;
  // PromotionScreenContent is shared by the promotion samples, so it is reset before it is filled.
  // Otherwise the stretched background and hidden picture of the civilian sample could carry over
  // into this one.
  a = PromotionAward{};
  a.heading = "For your honorable service the " + FactionTexts[1][2] + " high command promotes you to:";
  // The 1 here, in the abbreviation, in FactionTexts and in AwardBackground is the faction set
  // above; they have to change together.
  a.award = GetRankTitle(1, rank);
  a.awardLine2 = "(" + GetRankAbbreviation(1, rank) + ")";
  a.citation = "Congratulations!";
  a.background = AwardBackground(1);
  a.picture = insignia;
  // ShowAward takes no arguments, so the award has to be complete in PromotionScreenContent before
  // the call.
  f.ShowAward();
  f.UniformPanel.Compose();
}

}  // namespace

// Each entry joins a sample's name to a set-up function for its screen. The set-ups work on
// globals such as Player, SkillTreeViewOnly and PromotionScreenContent, so each one starts from
// SetUpMidGame or SetUpVeteranOfficer, makes its own changes, and only then builds or fills the
// screen. A new sample should keep that order and put back any mode it switches on.
std::vector<ScreenSample> CareerSamples() {
  return {
      // A fleet officer's tree at a new rank, the pop-up open on a skill that
      // may be taken; the same tree viewed, and with the screen reader's labels.
      SampleAs<SkillTreeScreen>("SkillTreeScreen", skillTreeScreen,
                                [](SkillTreeScreen&) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Profession] = 3;
                                  // The numbers pick nodes of tree 3, the same number as the
                                  // profession set above. The skills are learnt before
                                  // BuildSkillTree so that the tree is built with them in place.
                                  for (int node : {1, 2, 3, 6, 7}) LearnSkill(GetSkillTree(3)[node]);
                                  SkillTreeViewOnly = 0;
                                  BuildSkillTree();
                                  // The pop-up belongs on the finished tree, so it is opened after
                                  // the build.
                                  ShowSkillChoice(12);
                                }),
      SampleAs<SkillTreeScreen>("SkillTreeScreen_View", skillTreeScreen,
                                [](SkillTreeScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Profession] = 6;
                                  for (int node : {1, 2, 4, 9, 10, 13}) LearnSkill(GetSkillTree(6)[node]);
                                  // The flag is global and is wanted only while this tree is
                                  // built. It goes back to 0 straight afterwards, so that later
                                  // samples do not inherit the view mode.
                                  SkillTreeViewOnly = 1;
                                  BuildSkillTree();
                                  SkillTreeViewOnly = 0;
                                  // The handler is called directly, in place of a real pointer
                                  // event.
                                  f.CloseMouseMove();
                                }),
      SampleAs<SkillTreeScreen>("SkillTreeScreen_ScreenReader", skillTreeScreen,
                                [](SkillTreeScreen&) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Profession] = 5;
                                  // Both modes have to be on before BuildSkillTree runs. No skills
                                  // are learnt here, so the tree shows only what SetUpMidGame has
                                  // given the player.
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
                                  // The decorations go in before ShowFederationPromotion, which
                                  // composes the uniform as its last act; set afterwards they
                                  // would be missing from the picture.
                                  Player[TPlayerRecord::CampaignRibbons] = 6;
                                  Player[TPlayerRecord::PilotWings] = 2;
                                  Player[TPlayerRecord::SilverStar] = 1;
                                  // The helper shows the insignia file it is given and does not
                                  // derive it from the rank, so the two arguments have to be kept
                                  // in step by hand.
                                  ShowFederationPromotion(f, 3, "uni-fed-1stLt-shoulder.jpg");
                                  f.ContinueMouseMove();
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
                                  // This sample awards a medal instead of a rank, so it fills the
                                  // award itself. The 3 comes back in GoldStarFor and FactionTexts
                                  // and must stay the same in all three places.
                                  Player[TPlayerRecord::Faction] = 3;
                                  Player[TPlayerRecord::Rank] = 7;
                                  Player[TPlayerRecord::CampaignRibbons] = 13;
                                  Player[TPlayerRecord::SilverStar] = 1;
                                  Player[TPlayerRecord::GoldStar] = 1;
                                  // Name, background and picture all come from this one value, so
                                  // they belong to the same medal.
                                  const MedalAward gold = GoldStarFor(3);
                                  PromotionAward& a = PromotionScreenContent;
                                  a = PromotionAward{};
                                  a.heading =
                                      "For uncommon valor the " + FactionTexts[3][2] + " high command awards you:";
                                  a.award = gold.name;
                                  // In the rank samples this second line holds the abbreviation in
                                  // brackets; a medal has none.
                                  a.awardLine2 = "medal";
                                  a.citation = "\"For uncommon valor in conquering a whole sector.\"";
                                  a.background = gold.background;
                                  a.picture = gold.picture;
                                  f.ShowAward();
                                  f.UniformPanel.Compose();
                                }),
      SampleAs<PromotionScreen>("PromotionScreen_Civilian", promotionScreen,
                                [](PromotionScreen& f) {
                                  SetUpMidGame();
                                  Player[TPlayerRecord::Faction] = 0;
                                  Player[TPlayerRecord::Gender] = 2;
                                  Player[TPlayerRecord::Rank] = 4;
                                  // Both stars are cleared outright, so the uniform does not
                                  // depend on what SetUpMidGame gives the player.
                                  Player[TPlayerRecord::SilverStar] = Player[TPlayerRecord::GoldStar] = 0;
                                  PromotionAward& a = PromotionScreenContent;
                                  a = PromotionAward{};
                                  a.heading = "You are now known as:";
                                  // The 0 and 4 repeat the faction and rank set above, here and in
                                  // the abbreviation.
                                  a.award = GetRankTitle(0, 4);
                                  a.awardLine2 = "(" + GetRankAbbreviation(0, 4) + ")";
                                  a.citation = "\"Your reputation has reached a considerable amount.\"";
                                  a.background = kCivilianAwardBackground;
                                  // Only this sample sets these two flags. The others start from a
                                  // fresh PromotionAward, which takes them back.
                                  a.backgroundStretched = true;
                                  a.pictureShown = false;
                                  f.ShowAward();
                                  f.UniformPanel.Compose();
                                }),
      // The personal status of a veteran Federation captain, Back under the pointer.
      SampleAs<PersonalStatusScreen>("PersonalStatusScreen", personalStatusScreen,
                                     [](PersonalStatusScreen& f) {
                                       SetUpVeteranOfficer();
                                       // The screen is filled from the player only after the
                                       // veteran is in place, and the hover is laid on the filled
                                       // screen.
                                       UpdatePersonalStatusScreen();
                                       f.Buttons.Hover(3);
                                     }),
      // The tutorial's panel on the personal status: the skills step.
      SampleAs<PersonalStatusScreen>("PersonalStatusScreen_Tutorial", personalStatusScreen,
                                     [](PersonalStatusScreen& f) {
                                       SetUpVeteranOfficer();
                                       UpdatePersonalStatusScreen();
                                       // The tutorial step is set last, on a screen that already
                                       // shows the veteran's data.
                                       AtTutorialStep(f, personalStatusScreen, tsOpenSkillTree);
                                     }),
      // The retirement's rank and medals step of that captain.
      SampleAs<RetirementScoreScreen>("RetirementScoreScreen", retirementScoreScreen,
                                      [](RetirementScoreScreen& f) {
                                        SetUpVeteranOfficer();
                                        std::int64_t score = 172'400;
                                        const RetirementStepView step = RetirementPromotionStep(score);
                                        // Only the heading, text and score line are taken from the
                                        // step here; the uniform pictures have a refresh of their
                                        // own, which needs the player set up first.
                                        UpdateRetirementUniformPictures();
                                        f.Heading.SetCaption(step.topic2);
                                        f.RetirementText.SetCaption(step.text);
                                        f.ScoreText.SetCaption(step.scoreLine);
                                      }),
      // The last step of the retirement of a galactic emperor, its score line beyond 32 bits.
      Sample<EventNotice>("EventNotice_Retirement",
                          [](EventNotice& f) {
                            SetUpVeteranOfficer();
                            // The faction and the won war replace the veteran's own values before
                            // RetirementCivilWarStep is asked for its texts.
                            Player[TPlayerRecord::Faction] = 5;
                            Player[TPlayerRecord::CivilWarWon] = 1;
                            // The start is only 1,040,253,261 below the 32-bit limit of
                            // 2,147,483,647, so the score needs a 64-bit type to have room for
                            // more.
                            std::int64_t score = 1'107'230'386;
                            const RetirementStepView step = RetirementCivilWarStep(score);
                            f.Picture.LoadPicture(step.picture);
                            f.Topic.SetCaption(step.topic);
                            f.Subheading.SetCaption(step.topic2);
                            f.LabelText.SetCaption(step.text);
                            // The line and the score text get an explicit Show, unlike the picture
                            // and the other captions, which are only filled.
                            f.RetirementScreen_Line.Show();
                            f.RetirementScreen_ScoreText.SetCaption(step.scoreLine);
                            f.RetirementScreen_ScoreText.Show();
                          }),
      // The ladder with the captain's career as a tycoon.
      SampleAs<RetirementLadder>("RetirementLadder", retirementLadder,
                                 [](RetirementLadder& f) {
                                   SetUpVeteranOfficer();
                                   // The score of 912,000 decides step, title and text together.
                                   // The first two go to the ladder through ShowRetirementOutcome,
                                   // while the text is set on the screen directly.
                                   const RetirementOutcome outcome = RetirementOutcomeFor(912'000);
                                   ShowRetirementOutcome(outcome.step, outcome.title);
                                   f.OutcomeText.SetCaption(outcome.text);
                                 }),
  };
}
