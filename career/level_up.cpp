/*
 * Raises the player by one experience level when the points suffice and carries out all that
 * follows from it. CheckLevelUp drives the sequence: members get a ribbon or a promotion,
 * civilians a cash reward and, at some levels, a new standing. AwardRibbon and Promote fill the
 * shared PromotionScreenContent, which must be complete before the promotion screen is shown. The
 * skill choice comes after that, and RefreshAfterLevelUp runs last so that derived values take the
 * chosen skill into account.
 */
#include "career/level_up.h"

#include <string>

#include "career/campaign_ribbons.h"
#include "career/dress_uniform.h"
#include "career/promotion_award.h"
#include "navigation/prices.h"
#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/equipment_tables.h"
#include "state/faction_logo.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

constexpr int kTopLevel = 20;

bool IsMember(std::int32_t faction) { return faction >= 1 && faction <= 4; }

// These seven levels and the eleven in kRibbonLevels do not overlap and together cover 2..19, so a
// member gets exactly one of ribbon or promotion at each. A level in both lists would let Promote
// overwrite the ribbon's texts on the shared screen.
bool IsRankLevel(int level) {
  return level == 4 || level == 7 || level == 10 || level == 13 || level == 15 || level == 17 || level == 19;
}
// Level 20 pays and reads like a new standing, but it is no rank level, so Promote does not run
// there.
bool IsStandingLevel(int level) { return IsRankLevel(level) || level == kTopLevel; }
bool IsAbilityLevel(int level) { return IsRankLevel(level) || level == kTopLevel; }

// The cash of a civilian's new level, before the money perks.
std::int32_t CivilianReward(int level) {
  // The factor is multiplied by the level: level 9 pays 9 * 5000 = 45,000, level 10 pays 10 *
  // 10,000 = 100,000, and level 20 pays 20 * 200,000 = 4,000,000.
  const bool standing = IsStandingLevel(level);
  std::int32_t factor;
  if (level <= 10) {
    factor = standing ? 10000 : 5000;
  } else if (level <= 14) {
    factor = standing ? 25000 : 10000;
  } else if (level <= 18) {
    factor = standing ? 100000 : 50000;
  } else {
    factor = standing ? 200000 : 100000;
  }
  return level * factor;
}

void PayCivilianReward(int level) {
  CallScreen(Screens().PlayAwardJingle);
  std::string notice;
  // Must be tested first, because level 20 also counts as a standing level and would get the
  // weaker text.
  if (level == kTopLevel) {
    notice =
        "You have reached the peak of your career. Everyone in the galaxy knows you and your name will be known "
        "forever.";
  } else if (IsStandingLevel(level)) {
    notice = "You have gathered enough experience to advance to a higher civilian standing.";
  } else {
    notice = "You have gathered enough experience to advance to a new experience level and get a cash reward.";
  }
  CallScreen(Screens().ShowMessage3, std::string("Congratulations!"), notice);
  // The message quotes the text AddCredits returns and not the figure passed in, so the credits
  // have to be added before the message is built.
  const std::string amount = AddCredits(CivilianReward(level));
  const std::string ending = IsStandingLevel(level)
                                 ? " for gaining a new experience level. Well done!"
                                 : " for gaining a new experience level. Not long now until you move up to a higher "
                                   "civilian standing.";
  CallScreen(Screens().ShowMessage6, FactionLogoPicture(Player[TPlayerRecord::Faction]),
             "You receive a reward of $ " + amount + ending);
}

void AwardRibbon(std::int32_t faction, int level) {
  const CampaignRibbon ribbon = GetCampaignRibbon(faction, level);
  // Rank levels and level 20 have no ribbon and end here, before the jingle and before the count
  // changes.
  if (ribbon.number == 0) return;
  CallScreen(Screens().PlayAwardJingle);
  // The record keeps a count and not which ribbons were earned; ComposeDressUniform shows ribbons
  // 1 up to that count.
  ++Player[TPlayerRecord::CampaignRibbons];
  PromotionAward& screen = PromotionScreenContent;
  screen.heading = "For your great efforts the " + FactionTexts[faction][2] + " high command awards you:";
  screen.award = ribbon.name;
  screen.awardLine2 = ribbon.line2;
  screen.citation = ribbon.quotation;
  screen.background = AwardBackground(faction);
  screen.picture = UniformFactionWord(faction) + "-Ribbon" + std::to_string(ribbon.number) + ".jpg";
}

const char* CivilianStanding(int level) {
  // Profession 2 changes the wording at levels 17 and 19 only.
  const bool trader = Player[TPlayerRecord::Profession] == 2;
  switch (level) {
    case 4: return "\"You have made the first step in gaining a better reputation as an adventurer.\"";
    case 7: return "\"Your reputation has increased a lot during your adventuring.\"";
    case 10: return "\"Your reputation has reached a considerable amount.\"";
    case 13: return "\"You are quiet known for your adventures and deeds.\"";
    case 15: return "\"You earned the respect and reputation of a known freelance captain.\"";
    case 17:
      return trader ? "\"You are a known investor and businessman in the whole galaxy.\""
                    : "\"You are known and feared in the whole galaxy.\"";
    // Serves level 19, the one rank level without a case of its own.
    default:
      return trader ? "\"The history books will remember you as a legendary patrician and financial genius\""
                    : "\"You are a legendary crime overlord and history books will mention you as the scourge of "
                      "the galaxy for the next thousand years.\"";
  }
}

// The promotion screen's shoulder insignia of a new rank 2..8.
std::string ShoulderInsignia(std::int32_t faction, std::int32_t rank) {
  // The faction must be 1..4; index 0 is a filler. Ranks 5 to 8 share one picture. Faction 2 at
  // rank 3 gives "uni-outerrim-1stLt-shoulder.jpg", faction 4 at rank 6
  // "Uni-synd-Comm-shoulder.jpg". The two tables differ in capitals, which matters wherever file
  // names are case-sensitive.
  static const char* kLower[5] = {"", "fed", "outerrim", "coal", "synd"};
  static const char* kCommand[5] = {"", "Uni-Fed", "Uni-outerrim", "Uni-Coal", "Uni-synd"};
  const char* insignia = rank <= 2 ? "2ndLt" : rank == 3 ? "1stLt" : "Lt";
  if (rank >= 5) return std::string(kCommand[faction]) + "-Comm-shoulder.jpg";
  return std::string("uni-") + kLower[faction] + "-" + insignia + "-shoulder.jpg";
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    void
    Promote(std::int32_t faction, int level) {
  CallScreen(Screens().PlayPromotionJingle);
  ++Player[TPlayerRecord::Rank];
  // Read after the increment, so title, abbreviation and insignia belong to the new rank.
  const std::int32_t rank = Player[TPlayerRecord::Rank];
  PromotionAward& screen = PromotionScreenContent;
  screen.heading = IsMember(faction)
                       ? "For your honorable service the " + FactionTexts[faction][2] + " high command promotes you to:"
                       : std::string("You are now known as:");
  screen.award = GetRankTitle(faction, rank, screen.award);
  screen.awardLine2 = "(" + GetRankAbbreviation(faction, rank) + ")";
  screen.citation = "Congratulations!";
  if (IsMember(faction)) {
    screen.background = AwardBackground(faction);
    screen.picture = ShoulderInsignia(faction, rank);
  } else {
    screen.background = kCivilianAwardBackground;
    // Both flags outlive this call in the shared content; CheckLevelUp resets them at the next
    // level-up, or a later member's screen would lose its picture.
    screen.backgroundStretched = true;
    screen.pictureShown = false;
    // Replaces the "Congratulations!" set above, which therefore stays for members alone.
    screen.citation = CivilianStanding(level);
  }
}
KV_STRING_COPY_WARNINGS_ON

struct PrivatePlanet {
  int system, slot;
};
// Indexed by faction, with entry 0 as a filler: faction 3 gets slot 3 of system 6.
constexpr PrivatePlanet kPrivatePlanets[5] = {{0, 0}, {8, 4}, {14, 5}, {6, 3}, {20, 2}};

void GrantPrivatePlanet(std::int32_t faction) {
  CallScreen(Screens().PlayPromotionJingle);
  const PrivatePlanet planet = kPrivatePlanets[faction];
  // The promise is recorded whoever owns the planet now; the present owner decides only which text
  // is shown.
  Player[TPlayerRecord::PlanetPromised] = 1;
  const TDataRow& location = Locations[planet.system][planet.slot];
  const std::string& name = LocationTexts[planet.system][planet.slot][1];
  const std::string& system = SystemTexts[planet.system][1];
  const std::string text =
      location[TLocationRecord::Owner] == faction
          ? "Congratulations! For your good services you have been granted the private ownership of the planet " +
                name + " in the " + system + " system. This is the highest reward you ever dreamed of achieving."
          : "You have been promised the private ownership of the planet " + name + " in the " + system +
                " system. Right now your faction is not in control of this planet. If the opportunity should arise, "
                "conquer it and at the time you retire its yours alone!";
  CallScreen(Screens().ShowMessage1, std::string("Your own planet!"), text,
             GetLocationPictureName(location[TLocationRecord::Picture]) + "r.jpg");
}

// A newly chosen passive skill acts at once: cargo space, prices, stock,
// revealed hideouts and the mission boards are worked out again.
void RefreshAfterLevelUp() {
  PlayerShip[TShipRecord::CargoCapacity] =
      GetCargoCapacity(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::CargoSystemModel]);
  UpdateTradePanel();
  if (Perks[pkSyndicate] > 0) {
    // Systems and slots count from 1. Later level-ups run through this again and write the same
    // values, so repeating it does no harm.
    for (int system = 1; system <= 24; ++system) {
      for (int slot = 1; slot <= 10; ++slot) {
        TDataRow& location = Locations[system][slot];
        if (location[TLocationRecord::Kind] != -3) continue;
        location[TLocationRecord::Visible] = 1;
        location[TLocationRecord::HideoutRevealed] = 1;
      }
    }
  }
  RecomputePrices();
  RecomputeStock();
  CallRule(Rules().RefreshMissionOffers);
}

}  // namespace

void ChooseNewSkill(const std::string& notice) {
  CallScreen(Screens().ShowMessage3, std::string("New ability"), notice);
  CallScreen(Screens().ShowSkillTreeScreen, false);
}

// One call raises at most one level. The points are set to zero and not reduced by the threshold,
// so a surplus is not carried over to the next level.
void CheckLevelUp() {
  const std::int32_t current = Player[TPlayerRecord::ExperienceLevel];
  // The level is tested first, so at level 20 the call ends without asking for a further
  // threshold.
  if (current >= kTopLevel || Player[TPlayerRecord::ExperiencePoints] < GetExperienceForLevel(current)) return;
  const int level = current + 1;
  Player[TPlayerRecord::ExperienceLevel] = level;
  Player[TPlayerRecord::ExperiencePoints] = 0;
  ++Player[TPlayerRecord::LifePoints];

  const std::int32_t faction = Player[TPlayerRecord::Faction];
  const bool member = IsMember(faction);
  if (member) {
    CallScreen(Screens().ShowMessage3, std::string("Congratulations!"), std::string("You have been promoted!"));
  } else {
    PayCivilianReward(level);
  }

  // Resets what a civilian promotion may have left behind; it has to happen before Promote, which
  // sets the flags again for civilians.
  PromotionScreenContent.pictureShown = true;
  PromotionScreenContent.backgroundStretched = false;
  if (member) AwardRibbon(faction, level);
  if (IsRankLevel(level)) Promote(faction, level);
  if (member && level == kTopLevel) GrantPrivatePlanet(faction);

  // Members see the screen at every level up to 19, civilians only when their standing changes. At
  // level 20 neither AwardRibbon nor Promote has filled it, so it would show the texts of an
  // earlier award.
  if (level < kTopLevel && (member || IsRankLevel(level))) {
    CallRule(Rules().UpdatePromotionUniformPictures);
    CallScreen(Screens().ShowPromotionScreen);
  }
  // Applies to civilians as well, and to level 20, where no rank is gained.
  if (IsAbilityLevel(level)) ChooseNewSkill("For every new rank you receive you may choose one new ability.");
  if (level == 19) {
    CallScreen(Screens().ShowMessage1, std::string("Skill upgrade!"),
               std::string("Looking back at how you started you feel your skills have significantly improved over "
                           "time. Your standard \"fire gun\", \"fire missile\" and \"fire ECM\" abilities have been "
                           "upgraded."),
               GetPortraitFile());
  }
  RefreshAfterLevelUp();
}
