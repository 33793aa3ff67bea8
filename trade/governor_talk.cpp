/*
 * Runs one conversation with the governor and the events that can grow out of it. TalkToGovernor
 * finds the office, sets the cooldown, draws a band and calls its handler if popularity, marriage
 * and faction allow it; otherwise the talk ends as small talk. The handlers change the shared
 * Player, PlayerShip and Locations rows directly and mark in the result whether the office must
 * close. A plot can lead on to FoundPlayerEmpire or ChangeSystemSides, which post the news, hand
 * over the system, call off an invasion and let a day pass.
 */
#include "trade/governor_talk.h"

#include <string>

#include "navigation/day_tick.h"
#include "navigation/news_list.h"
#include "navigation/news_texts.h"
#include "navigation/space_objects.h"
#include "navigation/travel_screen_rules.h"
#include "navigation/war.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "trade/governor.h"
#include "trade/governor_talk_texts.h"
#include "trade/own_systems.h"
#include "trade/planet.h"

namespace {

constexpr std::int32_t kStaffKnowsFrom = 71;  // popularity above 70
// Has two uses: below it a talk can raise popularity by a point, and from it on the governor
// speaks of the treasure fleet and offers droids. Talking alone therefore lifts popularity no
// higher than 60.
constexpr std::int32_t kFriendlyFrom = 60;
constexpr std::int32_t kMarriageFrom = 71;
constexpr std::int32_t kPlotFrom = 90;
constexpr std::int32_t kFlirtDays = 4;
constexpr std::int32_t kNewEmpireWeeks = 10;

// The people of the talk: the office's system s, its owner S, the office's
// owner L and its popularity P, the player's faction f.
struct Office {
  std::int32_t s = 0;
  // Points into Locations once FindOffice has set it. L() and P() dereference it without a test,
  // so they must not be called before that.
  TDataRow* row = nullptr;
  // S() and L() read the tables at each call, so after SetOwner they return the new owner. Copy
  // the value first where the former owner is needed.
  std::int32_t S() const { return StarSystems[s][TStarSystemRecord::Owner]; }
  std::int32_t L() const { return (*row)[TLocationRecord::Owner]; }
  std::int32_t& P() const { return (*row)[TLocationRecord::GovernorPopularity]; }
};

std::int32_t f() { return Player[TPlayerRecord::Faction]; }

// Stricter than the office lookup in governor.cpp: a ship outside the location slots is refused
// and not moved to the seat. Both owners must be factions because the talk uses them as indexes
// and for names. The row is set before that test, as L() reads through it.
bool FindOffice(Office& office) {
  office.s = PlayerShip[TShipRecord::System];
  const std::int32_t l = PlayerShip[TShipRecord::Location];
  if (!IsSystem(office.s) || l < 1 || l > kSlotCount) return false;
  office.row = &Locations[office.s][l];
  return IsFaction(office.S()) && IsFaction(office.L());
}

void PictureDialog(const std::string& picture, const char* heading, const std::string& text, const char* choice1,
                   const char* choice2) {
  // Cleared so that a dialog closed without a choice does not repeat the answer to an earlier one;
  // the handlers treat a value other than 1 as a refusal.
  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, picture, std::string(heading), text, std::string(choice1),
             std::string(choice2));
}

void Message1(const char* topic, const std::string& text, const std::string& picture) {
  CallScreen(Screens().ShowMessage1, std::string(topic), text, picture);
}

std::int32_t Message2(const std::string& text, const std::string& picture, const std::string& answer1,
                      const std::string& answer2) {
  // Cleared for the same reason as StoryChoice. Plot compares the returned value with 1 for the
  // first answer and 2 for the second.
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Treason"), text, picture, answer1, answer2);
  return PictureQuestionResult;
}

void PassDays(std::int32_t days) {
  for (std::int32_t day = 0; day < days; ++day) AdvanceDay();
}

// Later tests overwrite earlier ones, so marriage beats being wanted, which beats high popularity.
// A wanted player at popularity 80 hears the wanted opening, unless married into this system.
std::string Opening(const Office& office) {
  std::string text = OrdinaryOpening(Random(20), FactionName(office.S()), PlayerName);
  if (office.P() >= kStaffKnowsFrom) text = StaffOpening(Random(10));
  if (FactionRelations[office.L()][TFactionRecord::CriminalDays] > 0) text = WantedOpening(Random(5));
  if (Player[TPlayerRecord::SpouseSystem] == office.s)
    text = Player[TPlayerRecord::Gender] == 2 ? HusbandOpening(Random(5), PlayerName) : InLawOpening(Random(5));
  return text;
}

std::string DaughterPicture(std::int32_t faction, bool big) {
  const char* stem = faction == faFederation  ? "FedGirl"
                     : faction == faOuterRim  ? "OuterrimGirl"
                     : faction == faCoalition ? "Coalgirl"
                                              : "SyndGirl";
  return std::string(stem) + (big ? "_big.jpg" : ".jpg");
}

// The wedding picture by the system's owner; the Syndicate's also for the
// player's own empire where `withEmpire`.
std::string WeddingPicture(std::int32_t faction, bool withEmpire) {
  switch (faction) {
    case faFederation: return "Federation_Wedding.jpg";
    case faOuterRim: return "Outerrim_Wedding.jpg";
    case faCoalition: return "Coalition_Wedding.jpg";
    case faSyndicate: return "Syndicate_Wedding.jpg";
    case faOwnEmpire: return withEmpire ? "Syndicate_Wedding.jpg" : "";
    default: return "";
  }
}

// Records the marriage before the wedding days pass, so those days already run with the new spouse
// and popularity 100. The cooldown that TalkToGovernor set at the start of this talk is cleared
// again here.
void Marry(const Office& office, bool governorFaction) {
  CallScreen(Screens().PlayMarriageSound);
  Message1("Wedding", WeddingText(Random(5)), WeddingPicture(office.S(), !governorFaction));
  Player[TPlayerRecord::SpouseSystem] = office.s;
  Player[TPlayerRecord::SpouseFaction] = office.S();
  office.P() = 100;
  (*office.row)[TLocationRecord::GovernorTalkCooldown] = 0;
  // Stored when the player marries the governor and not the daughter. OfficePortrait prefers this
  // value, so the portrait stays the same even if the system's owner changes later.
  if (governorFaction) (*office.row)[TLocationRecord::GovernorFaction] = office.S();
  CallScreen(Screens().UpdateGovernorScreen);
  PassDays(kWeddingDays);
}

void SmallTalk(const std::string& opening) {
  // Drawn before the ending in a separate statement, which fixes the order of the two draws.
  const std::string subject = SmallTalkSubject(Random(10));
  PictureDialog(OfficePortrait(), "Conversations...", opening + " " + subject + " " + SmallTalkEnding(Random(10)),
                "Continue", "N/A");
}

void TellTreasureFleet(const Office& office, const std::string& opening) {
  const std::string system = SystemName(Player[TPlayerRecord::TreasureFleetSystem]);
  // In a Federation office the text names the system; elsewhere a fixed rumour is told without it.
  // TalkToGovernor has checked that the fleet's system is at least 1 before the name is looked up.
  const std::string text =
      office.L() == faFederation ? TreasureFleetText(Random(7), system) : std::string(kTreasureFleetRumour);
  PictureDialog(OfficePortrait(), "Treasure fleet", opening + " " + text, "Continue", "N/A");
}

// The governor proposes to a female player. False: it turned into small talk.
bool GovernorProposes(TalkResult& result, const Office& office, const std::string& opening) {
  // Draws 50 to 99 end the attempt, which is half of them. It returns before a dialog is shown, so
  // the caller can still switch to small talk.
  if (Random(100) > 49) return false;
  CallScreen(Screens().PlayMarriageAvailableSound);
  PictureDialog(GovernorPortrait(office.S()), "A proposal...", opening + " " + ProposalText(Random(5)), "Yes", "No");
  if (StoryChoice == 1) {
    Marry(office, true);
    result.closeOffice = true;
  } else {
    PassDays(1);
  }
  return true;
}

void MeetTheDaughter(TalkResult& result, const Office& office, const std::string& opening) {
  const std::int32_t override = (*office.row)[TLocationRecord::GovernorFaction];
  PictureDialog(GovernorPortrait(override > 0 ? override : office.L()), "Introducing...",
                opening + " " + kDaughterIntroduction, "Continue", "N/A");
  PictureDialog(DaughterPicture(office.S(), false), "At dinner", DinnerText(Random(5)), "Flirt", "Leave");
  if (StoryChoice != 1) return;
  // Half of the flirts are interrupted. Unlike the governor's proposal, this still counts as the
  // marriage band, because the dinner has already been shown.
  if (Random(100) > 49) {
    PictureDialog(DaughterPicture(office.S(), false), "Flirting", FlirtInterruptedText(Random(5)), "Continue", "N/A");
    return;
  }
  CallScreen(Screens().PlayMarriageAvailableSound);
  MarriageProposalResult = daNone;
  CallScreen(Screens().ShowMessage10, DaughterPicture(office.S(), true), std::string("Marriage proposal"),
             std::string(MarriageWishText(Random(5))), std::string("Yes"), std::string("Not yet"));
  if (MarriageProposalResult == daYes) {
    Marry(office, false);
    result.closeOffice = true;
  } else {
    // Putting her off costs four days but leaves SpouseSystem at 0, so the proposal can come up
    // again in a later talk.
    PassDays(kFlirtDays);
  }
}

void OfferDroids(const std::string& opening) {
  // Two to six droids. The price in the question is the one tested and debited below, so the
  // number must not be drawn again.
  const std::int32_t n = Random(5) + 2;
  const std::int32_t price = n * kDroidPrice;
  PictureDialog(OfficePortrait(), "Battle droids",
                opening + " " + DroidOfferText(Random(5)) + " (Buy " + std::to_string(n) + " battle droids for " +
                    FormatThousands(price) + " credits?).",
                "Buy", "Reject");
  if (StoryChoice != 1) return;
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < price) {
    CallScreen(Screens().ShowMessage3, std::string("Not enough money!"),
               std::string("Unfortunately you do not have enough money."));
    return;
  }
  AddSaturated(credits, -price);
  AddSaturated(PlayerShip[TShipRecord::Droids], n);
  Message1("Droids!", "You add " + std::to_string(n) + " battle droids to you crew.", "Crew_Droid.jpg");
}

void OfferToJoin(const Office& office, const std::string& opening) {
  const std::int32_t L = office.L();
  PictureDialog(OfficePortrait(), "Join faction?",
                opening + " You talk about your future and he makes you an interesting offer." +
                    " If you swear an oath to serve the " + FactionName(L) +
                    ", you could join the fleet as an officer with a rank equivalent to your previous experience. Do "
                    "you accept his offer?",
                "Yes", "No");
  if (StoryChoice != 1) return;
  // Rank is left as it is; just the title changes, as it is looked up under the new faction. The
  // screen is redrawn afterwards because the greeting depends on the player's faction.
  Player[TPlayerRecord::Faction] = L;
  CallScreen(Screens().ShowMessage3, std::string("Joined faction!"),
             "You have joined the " + FactionName(L) + ". You are granted the rank of " +
                 GetRankTitle(L, Player[TPlayerRecord::Rank]) + ".");
  CallScreen(Screens().UpdateGovernorScreen);
}

// The faction a plotting system is offered to join instead of its owner.
std::int32_t PlotCandidate(std::int32_t S) {
  // The result is never S. With S = 1 and both draws giving 1, the third test sets 1 again and the
  // last one sets 2; with S = 3 and two draws of 3, the third test sets 1 and the last one leaves
  // it.
  std::int32_t c = f() != 0 ? f() : Random(4) + 1;
  if (c == S) c = Random(4) + 1;
  if (c == S) c = 1;
  if (c == S) c = 2;
  return c;
}

void Plot(TalkResult& result, const Office& office) {
  const std::string picture = OfficePortrait();
  PictureDialog(picture, "Treason", PlotText(Random(5), FactionShortName(office.L())), "Agree", "Disagree");
  if (StoryChoice != 1) {
    Message1("Treason", kPlotDeclined, picture);
    return;
  }
  // These defaults stand for joining the player's own empire, so its leader skips the choice
  // between joining and founding and goes straight to the last question.
  std::int32_t answer = 1;
  std::int32_t c = faOwnEmpire;
  if (f() != faOwnEmpire) {
    c = PlotCandidate(office.S());
    answer = Message2(kPlotWhatNext, picture, "Join " + FactionShortName(c), "Start new faction");
  }
  if (answer == 2) {
    if (Message2(kPlotLeadNewFaction, picture, "Yes", "No") != 1) {
      Message1("Treason", kPlotDisappointed, picture);
      return;
    }
    FoundPlayerEmpire(office.s);
    result.closeOffice = true;
    return;
  }
  // Closing the choice without an answer ends the plot here without a further message.
  if (answer != 1) return;
  const std::string text = f() == faOwnEmpire
                               ? "He seems to be excited by the prospect of becoming one of your subjects. \"Well, "
                                 "would you be willing to accept our allegiance?\""
                               : "He seems to weigh up your argument. \"Well, would you be willing to negotiate on "
                                 "our behalf?\"";
  if (Message2(text, picture, "Yes", "No") != 1) {
    Message1("Treason", kPlotDisappointed, picture);
    return;
  }
  // Changes the system's side but not the player's faction, which is whatever it was before the
  // plot.
  ChangeSystemSides(office.s, c);
  result.closeOffice = true;
}

// Returns the item's index because the callers write its headline themselves, before TellNews
// shows it. The former owner has to be read before SetOwner runs.
int PushSideNews(std::int32_t type, std::int32_t s, std::int32_t joined, std::int32_t former) {
  const int n = StartNewsItem(type, Random(90) + 180);
  TDataRow& item = NewsItems[n];
  item[TNewsRecord::System] = s;
  item[TNewsRecord::JoinedFaction] = joined;
  item[TNewsRecord::FormerOwner] = former;
  return n;
}

// The news list redrawn and the new item told while the navigation screen is shown.
void TellNews(int n) {
  UpdateTravelScreen(0, PlayerShip[TShipRecord::System]);
  if (!NavigationScreenShown()) return;
  const NewsDialogText news = NewsItemDialog(n);
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), news.topic, news.headline, news.article);
}

// The system and its slots change together; otherwise S() and L() of an office there would name
// different owners.
void SetOwner(std::int32_t s, std::int32_t owner) {
  StarSystems[s][TStarSystemRecord::Owner] = owner;
  for (int l = 1; l <= kSlotCount; ++l) Locations[s][l][TLocationRecord::Owner] = owner;
}

// The last step of both side changes. The icons are redrawn at the end so that they show the
// objects as the day and the spawning have left them.
void AfterTheChange() {
  CallScreen(Screens().UpdatePlanetScreen);
  AdvanceDay();
  AgeAndSpawnSpaceObjects();
  CallScreen(Screens().UpdateSpaceObjectIcons);
}

}  // namespace

// Upper bounds are inclusive and tested in rising order, so each band starts where the one before
// it ends: 30 is still the treasure fleet, 31 to 40 nothing, 41 the start of marriage. Values
// above 120 are small talk.
TalkBand TalkBandOf(std::int32_t w) {
  if (w <= 30) return TalkBand::TreasureFleet;
  if (w <= 40) return TalkBand::Nothing;
  if (w <= 60) return TalkBand::Marriage;
  if (w <= 80) return TalkBand::BattleDroids;
  if (w <= 100) return TalkBand::JoinFaction;
  if (w <= 120) return TalkBand::Plot;
  return TalkBand::SmallTalk;
}

TalkResult TalkToGovernor() {
  TalkResult result;
  Office office;
  if (!FindOffice(office)) {
    result.refused = true;
    return result;
  }
  const std::string opening = Opening(office);
  std::int32_t& cooldown = (*office.row)[TLocationRecord::GovernorTalkCooldown];
  if (cooldown > 0) {
    Message1("Again?", AgainText(Random(10)), OfficePortrait());
    result.refused = true;
    return result;
  }
  // Starts at 3 to 6 and is set before the band is handled, since Marry resets it to 0 and a later
  // write would undo that.
  cooldown = Random(4) + 3;
  if (office.P() < kFriendlyFrom) AddSaturated(office.P(), Random(2));
  CallScreen(Screens().UpdateGovernorScreen);
  // Copied after the possible point of popularity, so a governor raised from 59 to 60 already
  // counts as friendly in this talk.
  const std::int32_t P = office.P();
  const std::int32_t S = office.S();
  TalkBand band = TalkBandOf(Random(kTalkDraw));
  switch (band) {
    case TalkBand::TreasureFleet:
      if (P >= kFriendlyFrom && Player[TPlayerRecord::TreasureFleetSystem] >= 1)
        TellTreasureFleet(office, opening);
      else
        band = TalkBand::SmallTalk;
      break;
    // Shows no dialog of its own and does not fall back to small talk; the caller learns of it
    // through the outcome.
    case TalkBand::Nothing: break;
    case TalkBand::Marriage:
      // The player must be unmarried and serve the system's owner. SpouseSystem 0 means no spouse,
      // so a second marriage cannot overwrite the first.
      if (P >= kMarriageFrom && Player[TPlayerRecord::SpouseSystem] == 0 && S == f()) {
        if (Player[TPlayerRecord::Gender] != 2)
          MeetTheDaughter(result, office, opening);
        else if (!GovernorProposes(result, office, opening))
          band = TalkBand::SmallTalk;
      } else {
        band = TalkBand::SmallTalk;
      }
      break;
    case TalkBand::BattleDroids:
      if (P >= kFriendlyFrom)
        OfferDroids(opening);
      else
        band = TalkBand::SmallTalk;
      break;
    case TalkBand::JoinFaction:
      // The leader of the player's own empire is not asked to serve another.
      if (S != f() && f() != faOwnEmpire)
        OfferToJoin(office, opening);
      else
        band = TalkBand::SmallTalk;
      break;
    case TalkBand::Plot:
      // Security level 6 marks a capital, which does not plot, and a system whose office the own
      // empire holds has no reason to leave it.
      if (P >= kPlotFrom && office.L() != faOwnEmpire && StarSystems[office.s][TStarSystemRecord::SecurityLevel] < 6 &&
          Player[TPlayerRecord::CivilWarWon] == 0)
        Plot(result, office);
      else
        band = TalkBand::SmallTalk;
      break;
    case TalkBand::SmallTalk: break;
  }
  // Bands whose conditions failed were changed to small talk above, so it is shown in one place
  // and the outcome reports what took place, not what was drawn.
  if (band == TalkBand::SmallTalk) SmallTalk(opening);
  result.outcome = band;
  return result;
}

void FoundPlayerEmpire(std::int32_t s) {
  if (!IsSystem(s)) return;
  const std::int32_t former = StarSystems[s][TStarSystemRecord::Owner];
  // Posted while the old owner is still in the tables. The ownership changes further down, after
  // the news has been told.
  const int n = PushSideNews(ntSystemJoinsEmpire, s, faOwnEmpire, former);
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  TDataRow& empire = FactionRelations[faOwnEmpire];
  empire[TFactionRecord::Active] = 1;
  FactionTexts[faOwnEmpire][1] = PlayerName + "s empire";
  FactionTexts[faOwnEmpire][2] = PlayerName + "s empire";
  FactionTexts[faOwnEmpire][5] = "PirateEmpireLogo";
  // War is entered in both rows because WarList reads just the row of the faction asked about; one
  // side alone would leave the other's governors unaware of it.
  for (int g = faFederation; g <= faSyndicate; ++g) {
    empire[TFactionRecord::AtWarWith(g)] = 1;
    FactionRelations[g][TFactionRecord::AtWarWith(faOwnEmpire)] = 1;
    empire[TFactionRecord::RelationDays(g)] = 0;
    FactionRelations[g][TFactionRecord::RelationDays(faOwnEmpire)] = 0;
  }
  empire[TFactionRecord::CriminalDays] = 0;
  empire[TFactionRecord::EmpireLivery] = faOuterRim;
  empire[TFactionRecord::CapitalSystem] = s;
  NewsHeadlines[n] = PlayerName + ": Founding a new empire!";
  TellNews(n);
  SetOwner(s, faOwnEmpire);
  SetUpOwnEmpireSystem(s);
  // Comes after SetOwner, so the news of the failed invasion names the new empire as the defender.
  CallOffInvasion(s);
  // Runs the weekly update ten times in a row to give the new empire a start; the calendar moves
  // on by just the one day in AfterTheChange.
  for (std::int32_t week = 0; week < kNewEmpireWeeks; ++week) RunWeeklyOwnedSystemsUpdate();
  AfterTheChange();
}

void ChangeSystemSides(std::int32_t s, std::int32_t j) {
  if (!IsSystem(s) || !IsFaction(j)) return;
  const int n = PushSideNews(ntSystemDefects, s, j, StarSystems[s][TStarSystemRecord::Owner]);
  NewsHeadlines[n] = SystemName(s) + ": Joins the " + FactionShortName(j);
  TellNews(n);
  SetOwner(s, j);
  // Lies below kFriendlyFrom, so at the seat the treasure fleet, droids, marriage and plots stay
  // closed until popularity has been rebuilt.
  Locations[s][kGovernorSeat][TLocationRecord::GovernorPopularity] = 40;
  CallOffInvasion(s);
  AfterTheChange();
}

// Expects a valid system number, which both callers here have checked. Without an active invasion
// it leaves at once and posts no news.
void CallOffInvasion(std::int32_t s) {
  TDataRow& row = StarSystems[s];
  if (row[TStarSystemRecord::InvasionActive] <= 0) return;
  row[TStarSystemRecord::InvasionActive] = 0;
  CallScreen(Screens().UpdateOptionButtons);
  const int m = StartNewsItem(ntInvasionRepelled, Random(30) + 20);
  TDataRow& item = NewsItems[m];
  // Clearing the active flag leaves the attacker in the row, so it can still be read here for the
  // news item.
  const std::int32_t attacker = row[TStarSystemRecord::InvasionAttacker];
  const std::int32_t owner = row[TStarSystemRecord::Owner];
  item[TNewsRecord::Subject] = attacker;
  item[TNewsRecord::Subject2] = owner;
  item[TNewsRecord::System] = s;
  NewsHeadlines[m] = SystemName(s) + " - Invasion failed!";
  // Holds back just the pop-up; the news item and its headline are already in the list by now.
  if (!NavigationScreenShown() || WarPopupsOff != 0) return;
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("War news!"), NewsHeadlines[m],
             NewsInvasionRepelledText(FactionShortName(attacker), FactionShortName(owner), SystemName(s), m));
}
