/*
 * Runs what a visitor or owner can do at a pirate hideout: show its screen, order paid actions,
 * buy it, settle or abandon its debts, hide, explore, raid, leave and rename it. Most entry points
 * first ask HideoutPlace for the ship's system and location and do nothing when that fails.
 * Ownership and debt live in the location's row, while an ordered action lives only as a news
 * item, which RunningHideoutAction finds again by system and type. Refusals come before any
 * credits are taken, and a passed day is followed by a GameEnded check before the travel screen is
 * redrawn.
 */
#include "trade/pirate_outposts.h"

#include "navigation/due_stories.h"
#include "navigation/news_list.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/compiler_quirks.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/text_codec.h"

namespace {

// Counted in Windows-1252, where an accented letter takes one byte although it takes two in UTF-8.
constexpr std::size_t kNameBytes = 255;

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }
bool Owns(int perk) { return Perks[perk] > 0; }

void RefreshHideoutScreen() { CallScreen(Screens().UpdatePirateHideoutScreen); }

std::int32_t SecurityLevel(std::int32_t system) { return StarSystems[system][TStarSystemRecord::SecurityLevel]; }

// One paid action. The title follows the system's name in the news headline, and the price is a
// function of the system's security level, null in the placeholder row.
struct ActionRow {
  std::int32_t newsType;
  const char* name;
  const char* title;
  const char* caption;
  std::int32_t (*price)(std::int32_t);
};

// The rows are found by position, so their order must follow the numbers haPiracy to
// haSuppressing.
const ActionRow& Action(std::int32_t action) {
  static const ActionRow rows[] = {
      {0, "", "", "", nullptr},
      {ntPirateAttack, "Piracy", "Pirates attack", "Increases goods prices", &GetPiracyPrice},
      {ntRumour, "Blackmailing", "Rumors", "Increases \"popularity\"", &GetBlackmailPrice},
      {ntSmuggling, "Smuggling", "Increased smuggling", "Increases stock", &GetSmugglingPrice},
      {ntPirateRaids, "Suppressing", "Pirates suppress", "Engage enemy forces", &GetSuppressionPrice},
  };
  // A number outside 1..4 lands on row 0, with news type 0, empty texts and no price function.
  // Action 5, for instance, costs 0 and counts as not running, and ordering it does nothing.
  return rows[action >= 1 && action <= kHideoutActionCount ? action : 0];
}

// How long an ordered action runs.
std::int32_t ActionDays(std::int32_t action) {
  // The same roll gives piracy twice the length of the other actions: a roll of 30 means 2 * 30 +
  // 360 = 420 days against 30 + 180 = 210.
  if (action == haPiracy) return 2 * Random(90) + 360;
  return Random(90) + 180;
}

// Action 2 gives PirateHideout_Action2.jpg while it runs and PirateHideout_Action2g.jpg otherwise.
std::string ColumnPicture(std::int32_t action, bool running) {
  return "PirateHideout_Action" + std::to_string(action) + (running ? "" : "g") + ".jpg";
}

}  // namespace

// Both outputs are written before the checks, so after false they may hold numbers that are no
// valid indices. The range test must stay ahead of the Locations lookup it protects.
bool HideoutPlace(std::int32_t& system, std::int32_t& location) {
  system = PlayerShip[TShipRecord::System];
  location = PlayerShip[TShipRecord::Location];
  if (!IsSystem(system) || location < 1 || location > kSlotCount) return false;
  return Locations[system][location][TLocationRecord::Kind] == lkPirateHideout;
}

std::int32_t HideoutActionNewsType(std::int32_t action) { return Action(action).newsType; }

std::int32_t HideoutActionPrice(std::int32_t action, std::int32_t securityLevel) {
  const ActionRow& row = Action(action);
  return row.price ? row.price(securityLevel) : 0;
}

std::string HideoutActionCaption(std::int32_t action) { return Action(action).caption; }
std::string HideoutActionName(std::int32_t action) { return Action(action).name; }

// Looks only at system and type, not at who started the item, so a matching news item from
// elsewhere also counts as the action running.
std::int32_t RunningHideoutAction(std::int32_t action, std::int32_t system) {
  const std::int32_t type = HideoutActionNewsType(action);
  if (type == 0) return 0;
  for (int row = 1; row <= kNewsCount; ++row) {
    const TDataRow& item = NewsItems[row];
    if (item[TNewsRecord::Active] > 0 && item[TNewsRecord::DaysLeft] > 0 && item[TNewsRecord::System2] == system &&
        item[TNewsRecord::NewsType] == type)
      return row;
  }
  return 0;
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    HideoutScreenView
    GetHideoutScreenView() {
  HideoutScreenView view;
  std::int32_t s = 0, l = 0;
  // Away from a hideout the view goes back with valid false and its texts empty.
  if (!HideoutPlace(s, l)) return view;
  const TDataRow& place = Locations[s][l];
  const std::int32_t level = SecurityLevel(s);
  view.valid = true;
  view.owned = place[TLocationRecord::OwnedByPlayer] == 1;
  view.name = LocationTexts[s][l][3];
  view.site = SystemName(s);
  view.costs = FormatThousands(GetHideoutWeeklyCost(level)) + "$ / week";
  // The balance keeps its sign here; a debt is a negative balance.
  view.debts = FormatThousands(place[TLocationRecord::Balance]) + "$";
  for (std::int32_t a = 1; a <= kHideoutActionCount; ++a) {
    // Slot 0 of the arrays stays empty so that the action number can serve as the index.
    const auto i = static_cast<std::size_t>(a);
    const std::int32_t running = RunningHideoutAction(a, s);
    view.actionPicture[i] = ColumnPicture(a, running != 0);
    view.actionPrice[i] = running != 0 ? "(" + CountOf(NewsItems[running][TNewsRecord::DaysLeft], "turn", "turns") + ")"
                                       : "$ " + FormatThousands(HideoutActionPrice(a, level));
  }
  if (view.owned) {
    view.offerHeading = "Welcome!";
    view.offerLines = {"You are the owner of this outpost.",
                       "In order to keep it running make sure you pay your debts!", "", ""};
  } else {
    view.offerHeading = "Great offer!";
    view.offerLines = {"Your very own hideout && home for", "$ " + FormatThousands(GetHideoutPrice(level)),
                       "...because your home is your castle...\"", "(TM)"};
  }
  return view;
}
KV_STRING_COPY_WARNINGS_ON

void OrderHideoutAction(std::int32_t action) {
  // The refusals run in a fixed order: already running, not owned, nothing to suppress, debts, too
  // few credits. The player hears only the first that applies, and nothing has changed by then.
  std::int32_t s = 0, l = 0;
  if (!HideoutPlace(s, l) || HideoutActionNewsType(action) == 0) return;
  TDataRow& place = Locations[s][l];
  TDataRow& system = StarSystems[s];
  if (RunningHideoutAction(action, s) != 0) {
    Notice("N/A", "The chosen pirate hideout action is already active.");
    return;
  }
  if (place[TLocationRecord::OwnedByPlayer] != 1) {
    Notice("N/A", "You have to own this outpost to use these options.");
    return;
  }
  if (action == haSuppressing && system[TStarSystemRecord::InvasionActive] == 0) {
    Notice("N/A", "There are no enemy forces in this system that the pirates could suppress.");
    return;
  }
  if (place[TLocationRecord::Balance] < 0) {
    Notice("N/A", "You first have to pay the debts of this outpost.");
    return;
  }
  const std::int32_t price = HideoutActionPrice(action, SecurityLevel(s));
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < price) {
    Notice("Not enough money!", action == haPiracy ? "Unfortunately you do not have enough money to use this option."
                                                   : "Unfortunately you do not have enough money to buy the company.");
    return;
  }
  // Credits equal to the price are enough and leave 0.
  credits -= price;
  std::int32_t row = 0;
  // A suppression order finds no enemy once the invasion is over.
  if (action != haSuppressing || system[TStarSystemRecord::InvasionActive] > 0) {
    row = StartNewsItem(HideoutActionNewsType(action), ActionDays(action));
    TDataRow& item = NewsItems[row];
    item[TNewsRecord::System] = s;
    // RunningHideoutAction searches by System2. Without this line the action would not be found
    // again, so it could be ordered twice and the screen would go on showing its price.
    item[TNewsRecord::System2] = s;
    NewsHeadlines[static_cast<std::size_t>(row)] = SystemName(s) + " : " + Action(action).title;
    if (action == haSuppressing) {
      const std::int32_t faction = Player[TPlayerRecord::Faction];
      // The pirates back the player's faction only when it is a party to the invasion. With
      // attacker 3 and owner 4, a player of faction 3 gives 3, while a player of faction 2 gives
      // 1.
      const bool playersSide =
          faction == system[TStarSystemRecord::InvasionAttacker] || faction == system[TStarSystemRecord::Owner];
      item[TNewsRecord::SupportedFaction] = playersSide ? faction : 1;
    }
  }
  // Only piracy costs a day. It passes before the redraws below, so they show the state after it,
  // and a game that ends on that day skips them.
  if (action == haPiracy) {
    CallRule(Rules().AdvanceDay);
    if (GameEnded) return;
    UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
  }
  RefreshHideoutScreen();
  CallScreen(Screens().UpdateNewsAndLog);
  if (row != 0) CallScreen(Screens().ShowNewsItem, row);
}

void BuyHideout() {
  std::int32_t s = 0, l = 0;
  if (!HideoutPlace(s, l)) return;
  TDataRow& place = Locations[s][l];
  if (place[TLocationRecord::OwnedByPlayer] == 1) {
    Notice("N/A", "You already own this outpost.");
    return;
  }
  if (!Owns(pkPirateHideout)) {
    Notice("N/A", "You need to have the ability \"Pirate hideout\" in order to take over a pirate hideout.");
    return;
  }
  const std::int32_t price = GetHideoutPrice(SecurityLevel(s));
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < price) {
    Notice("Not enough money!", "Unfortunately you do not have enough money to buy the company.");
    return;
  }
  Notice("Buy outpost", "Congratulations! You are the owner of this pirate outpost.");
  credits -= price;
  place[TLocationRecord::OwnedByPlayer] = 1;
  // Abandoning an outpost leaves its balance as it was, so the reset keeps old debts from passing
  // to the new purchase.
  place[TLocationRecord::Balance] = 0;
  RefreshHideoutScreen();
}

void PayHideoutDebts() {
  std::int32_t s = 0, l = 0;
  if (!HideoutPlace(s, l)) return;
  TDataRow& place = Locations[s][l];
  if (place[TLocationRecord::OwnedByPlayer] != 1) {
    Notice("N/A", "You have to own this outpost to use these options.");
    return;
  }
  std::int32_t& balance = place[TLocationRecord::Balance];
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  // Widened to 64 bits because the lowest 32-bit balance has no positive counterpart in 32 bits.
  const std::int64_t debt = -static_cast<std::int64_t>(balance);
  if (balance < 0) {
    // There is no part payment. With a balance of -500, 300 credits lead to the question about
    // abandoning, while 500 credits pay everything and leave 0.
    if (credits < debt || credits < 1) {
      // Cleared first, so that an answer left from an earlier question cannot be taken for a yes.
      YesNoQuestionResult = daNone;
      CallScreen(Screens().ShowMessage4, std::string("Not enough money"),
                 std::string("You do not have enough money to pay everything. Do you want to abandon the outpost?"));
      if (YesNoQuestionResult == daYes) {
        // Only the ownership flag goes; the balance and the name stay in the location.
        place[TLocationRecord::OwnedByPlayer] = 0;
        Notice("Abandon", "You abandon the outpost. Soon someone else takes your place.");
      }
    } else {
      // The debt is no larger than the credits here, so the result lies between 0 and the old
      // credits and fits 32 bits.
      credits = static_cast<std::int32_t>(credits - debt);
      balance = 0;
      Notice(LocationTexts[s][l][3], "You pay the debts.");
    }
  }
  RefreshHideoutScreen();
}

void HideAtHideout() {
  std::int32_t s = 0, l = 0;
  if (!HideoutPlace(s, l)) return;
  // The owner is read once, before any day passes, so the flag cleared at the end belongs to the
  // same faction even if the system changes hands during the wait.
  const std::int32_t owner = StarSystems[s][TStarSystemRecord::Owner];
  if (!IsFaction(owner)) return;
  // The flag is kept per faction, not per system. The number read here also fixes the length of
  // the wait, whatever the passing days do to the counter.
  const std::int32_t days = FactionRelations[owner][TFactionRecord::CriminalDays];
  if (days <= 0) {
    Notice("N/A",
           "You are not criminal flagged in this system at this time. If you have been caught committing a crime you "
           "can use this option to wait until your criminal flag has been lifted.");
    return;
  }
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Hide"),
             "Do you really wish to hide " + CountOf(days, "day", "days") + " until the criminal flag wears off?");
  if (YesNoQuestionResult != daYes) return;
  // A day that ends the game ends the waiting too.
  for (std::int32_t day = 0; day < days && !GameEnded; ++day) CallRule(Rules().AdvanceDay);
  // Set outright instead of relying on the days to count it down; this also happens when the game
  // ended during the wait.
  FactionRelations[owner][TFactionRecord::CriminalDays] = 0;
  if (!GameEnded) UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}

void ExploreHideout() {
  std::int32_t s = 0, l = 0;
  if (!HideoutPlace(s, l)) return;
  // A story that played is the whole result; the notice is only for a search that found none.
  if (PlayExploreStories(s, l)) return;
  Notice("N/A", "You do not want to attract any more attention. Explore a different place or return at a later time.");
}

// Does not check the place itself. True means that the raid rule was called, not that the raid was
// won.
bool AttackPirateOutpost() {
  if (!Owns(pkPirateBuster)) {
    Notice("N/A", "You need to have the ability \"Pirate buster\" in order to attack a pirate outpost.");
    return false;
  }
  CallRule(Rules().RaidPirateBase);
  return true;
}

void LeaveHideout() {
  // A game that ended here (in a story's fight) lets no further day pass.
  if (GameEnded) return;
  // The day may end the game, hence the second check before the travel screen is drawn.
  CallRule(Rules().AdvanceDay);
  if (!GameEnded) UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}

std::string RenameHideout(std::string_view typed) {
  std::int32_t s = 0, l = 0;
  // The trip through Windows-1252 leaves only characters of that code page, and the cut comes
  // after it, so 300 typed characters are stored as 255.
  std::string name = TruncateCp1252(Cp1252ToUtf8(Utf8ToCp1252(typed)), kNameBytes);
  if (!HideoutPlace(s, l)) return {};
  // Gives back the unchanged name, so the caller can show the result whether or not the rename
  // took place.
  if (Locations[s][l][TLocationRecord::OwnedByPlayer] != 1) return LocationTexts[s][l][3];
  LocationTexts[s][l][3] = name;
  return name;
}
