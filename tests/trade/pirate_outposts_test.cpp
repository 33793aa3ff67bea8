// Pirate outposts without widgets: buying, debts and abandoning, hiding until
// a criminal flag wears off, the raid, the codename, and the four paid
// actions with their refusals and their news items running out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "navigation/news_list.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/pirate_outposts.h"

namespace {

using namespace trade_test;

constexpr int kSecurity = 4;

std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}
int& Answer4() {
  static int answer = 2;
  return answer;
}

std::vector<std::string> Notices() {
  std::vector<std::string> topics;
  for (const Shown& dialog : Dialogs()) topics.push_back(dialog.form + " " + dialog.topic);
  return topics;
}

// The ship at the hideout of the home system, a system of security level 4.
class PirateOutpostTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    Steps().clear();
    Answer4() = 2;
    At(kHideout);
    StarSystems[kHome][TStarSystemRecord::SecurityLevel] = kSecurity;
    SystemTexts[kHome][1] = "Hope";
    LocationTexts[kHome][kHideout][3] = "Black Reef";
    Player[TPlayerRecord::Credits] = 10'000'000;
    auto& s = Screens();
    s.ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Screen().dialogs.push_back({"YesNoQuestion", topic, text, ""});
      YesNoQuestionResult = Answer4();
    };
    s.UpdatePirateHideoutScreen = [] { Steps().push_back("refresh"); };
    s.UpdateNewsAndLog = [] { Steps().push_back("news lines"); };
    s.ShowNewsItem = [](std::int32_t row) { Steps().push_back("news " + std::to_string(row)); };
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t) {
      Steps().push_back("map " + std::to_string(redraw));
    };
    Rules() = RuleCalls{};
    Rules().AdvanceDay = [] { Steps().push_back("day"); };
    Rules().RaidPirateBase = [] { Steps().push_back("raid"); };
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  static TDataRow& Outpost() { return Locations[kHome][kHideout]; }
  static void Own(std::int32_t balance = 0) {
    Outpost()[TLocationRecord::OwnedByPlayer] = 1;
    Outpost()[TLocationRecord::Balance] = balance;
  }
};

TEST_F(PirateOutpostTest, BuyingNeedsTheAbilityAndTheMoneyAndStartsWithNoDebts) {
  BuyHideout();
  Perks[pkPirateHideout] = 1;
  Player[TPlayerRecord::Credits] = GetHideoutPrice(kSecurity) - 1;
  BuyHideout();
  EXPECT_EQ(Outpost()[TLocationRecord::OwnedByPlayer], 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"NoticeDialog N/A", "NoticeDialog Not enough money!"}));
  EXPECT_EQ(Dialogs()[0].text,
            "You need to have the ability \"Pirate hideout\" in order to take over a pirate hideout.");

  // An outpost abandoned with debts is bought back clean.
  Outpost()[TLocationRecord::Balance] = -7'000;
  Player[TPlayerRecord::Credits] = GetHideoutPrice(kSecurity);
  Screens().ShowMessage3 = [](const std::string& topic, const std::string&) {
    if (topic == "Buy outpost") Steps().push_back("congratulated with " + std::to_string(Credits()));
  };
  BuyHideout();
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"congratulated with " + std::to_string(GetHideoutPrice(kSecurity)), "refresh"}));
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Outpost()[TLocationRecord::OwnedByPlayer], 1);
  EXPECT_EQ(Outpost()[TLocationRecord::Balance], 0);

  const HideoutScreenView view = GetHideoutScreenView();
  EXPECT_TRUE(view.owned);
  EXPECT_EQ(view.name, "Black Reef");
  EXPECT_EQ(view.offerHeading, "Welcome!");
  EXPECT_EQ(view.costs, FormatThousands(GetHideoutWeeklyCost(kSecurity)) + "$ / week");
  EXPECT_EQ(view.debts, "0$");
}

// An outpost already the player's is not sold again: its debts stay and
// nothing is paid.
TEST_F(PirateOutpostTest, AnOwnOutpostIsNotBoughtTwice) {
  Perks[pkPirateHideout] = 1;
  Own(-7'000);
  BuyHideout();
  EXPECT_EQ(Notices(), std::vector<std::string>{"NoticeDialog N/A"});
  EXPECT_EQ(Dialogs()[0].text, "You already own this outpost.");
  EXPECT_EQ(Credits(), 10'000'000);
  EXPECT_EQ(Outpost()[TLocationRecord::Balance], -7'000);
  EXPECT_TRUE(Steps().empty()) << "no refresh either";
}

TEST_F(PirateOutpostTest, TheOfferOfAnOutpostOfSomeoneElse) {
  const HideoutScreenView view = GetHideoutScreenView();
  EXPECT_FALSE(view.owned);
  EXPECT_EQ(view.offerHeading, "Great offer!");
  EXPECT_EQ(view.offerLines[0], "Your very own hideout && home for");
  EXPECT_EQ(view.offerLines[1], "$ " + FormatThousands(GetHideoutPrice(kSecurity)));
  EXPECT_EQ(view.actionPicture[3], "PirateHideout_Action3g.jpg");
  EXPECT_EQ(view.actionPrice[3], "$ " + FormatThousands(GetSmugglingPrice(kSecurity)));
}

TEST_F(PirateOutpostTest, EachActionsNameCaptionPriceAndNews) {
  struct Row {
    std::int32_t action;
    const char* name;
    const char* caption;
    std::int32_t price, newsType;
  };
  const Row rows[] = {
      {haPiracy, "Piracy", "Increases goods prices", GetPiracyPrice(kSecurity), ntPirateAttack},
      {haBlackmailing, "Blackmailing", "Increases \"popularity\"", GetBlackmailPrice(kSecurity), ntRumour},
      {haSmuggling, "Smuggling", "Increases stock", GetSmugglingPrice(kSecurity), ntSmuggling},
      {haSuppressing, "Suppressing", "Engage enemy forces", GetSuppressionPrice(kSecurity), ntPirateRaids},
      {0, "", "", 0, 0},
      {kHideoutActionCount + 1, "", "", 0, 0},
  };
  const HideoutScreenView view = GetHideoutScreenView();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    EXPECT_EQ(HideoutActionName(r.action), r.name);
    EXPECT_EQ(HideoutActionCaption(r.action), r.caption);
    EXPECT_EQ(HideoutActionPrice(r.action, kSecurity), r.price);
    EXPECT_EQ(HideoutActionNewsType(r.action), r.newsType);
    if (r.newsType == 0) continue;
    const auto i = static_cast<std::size_t>(r.action);
    EXPECT_EQ(view.actionPicture[i], "PirateHideout_Action" + std::to_string(r.action) + "g.jpg");
    EXPECT_EQ(view.actionPrice[i], "$ " + FormatThousands(r.price));
  }
  EXPECT_EQ(view.offerLines[2], "...because your home is your castle...\"");
  EXPECT_EQ(view.offerLines[3], "(TM)");
}

TEST_F(PirateOutpostTest, PayingDebtsOrAbandoningTheOutpost) {
  // Someone else's outpost: its debts are not the player's to pay.
  Outpost()[TLocationRecord::Balance] = -5'000;
  PayHideoutDebts();
  ASSERT_EQ(Notices(), std::vector<std::string>{"NoticeDialog N/A"});
  EXPECT_EQ(Dialogs()[0].text, "You have to own this outpost to use these options.");
  EXPECT_EQ(Credits(), 10'000'000);
  EXPECT_EQ(Outpost()[TLocationRecord::Balance], -5'000);
  EXPECT_TRUE(Steps().empty()) << "no refresh";
  Screen().dialogs.clear();

  // No debts: nothing to pay, nothing said; the owner's screen is redrawn
  // after every try.
  Own(0);
  Player[TPlayerRecord::Credits] = 5'000;
  PayHideoutDebts();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Credits(), 5'000);
  EXPECT_EQ(Outpost()[TLocationRecord::OwnedByPlayer], 1);
  EXPECT_EQ(Steps(), std::vector<std::string>{"refresh"});

  Own(-5'000);
  Player[TPlayerRecord::Credits] = 5'000;
  PayHideoutDebts();
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Outpost()[TLocationRecord::Balance], 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"NoticeDialog Black Reef"});

  // A debt of one credit is paid with the player's last credit.
  Screen().dialogs.clear();
  Own(-1);
  Player[TPlayerRecord::Credits] = 1;
  PayHideoutDebts();
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Outpost()[TLocationRecord::Balance], 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"NoticeDialog Black Reef"});

  Screen().dialogs.clear();
  Own(-5'000);
  Player[TPlayerRecord::Credits] = 4'999;
  PayHideoutDebts();  // declined
  EXPECT_EQ(Outpost()[TLocationRecord::OwnedByPlayer], 1);
  {
    // The question closed without an answer abandons nothing, whatever was answered before.
    const auto asks = Screens().ShowMessage4;
    Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
    YesNoQuestionResult = daYes;
    PayHideoutDebts();
    EXPECT_EQ(Outpost()[TLocationRecord::OwnedByPlayer], 1);
    Screens().ShowMessage4 = asks;
  }
  Answer4() = 1;
  PayHideoutDebts();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"YesNoQuestion Not enough money", "YesNoQuestion Not enough money",
                                                 "NoticeDialog Abandon"}));
  EXPECT_EQ(Outpost()[TLocationRecord::OwnedByPlayer], 0);
  EXPECT_EQ(Outpost()[TLocationRecord::Balance], -5'000);
  EXPECT_EQ(Credits(), 4'999);
  EXPECT_EQ(Steps(), std::vector<std::string>(6, "refresh"));
}

TEST_F(PirateOutpostTest, TheActionsRefusalsInTheirOrder) {
  struct Case {
    const char* what;
    int action;
    std::function<void()> state;
    std::string topic, text;
  };
  const Case cases[] = {
      {"not owned", haPiracy, [] {}, "N/A", "You have to own this outpost to use these options."},
      {"suppressing without an invasion, before the debts", haSuppressing, [] { Own(-1); }, "N/A",
       "There are no enemy forces in this system that the pirates could suppress."},
      {"debts of one credit", haBlackmailing, [] { Own(-1); }, "N/A",
       "You first have to pay the debts of this outpost."},
      {"piracy without the money", haPiracy,
       [] {
         Own();
         Player[TPlayerRecord::Credits] = GetPiracyPrice(kSecurity) - 1;
       },
       "Not enough money!", "Unfortunately you do not have enough money to use this option."},
      {"smuggling without the money", haSmuggling,
       [] {
         Own();
         Player[TPlayerRecord::Credits] = GetSmugglingPrice(kSecurity) - 1;
       },
       "Not enough money!", "Unfortunately you do not have enough money to buy the company."},
      {"blackmailing while a blackmail item runs here", haBlackmailing,
       [] {
         Own();
         const int row = PushNewsItem();
         NewsItems[row][TNewsRecord::Active] = 1;
         NewsItems[row][TNewsRecord::NewsType] = ntRumour;
         NewsItems[row][TNewsRecord::DaysLeft] = 3;
         NewsItems[row][TNewsRecord::System2] = kHome;
       },
       "N/A", "The chosen pirate hideout action is already active."},
  };
  for (const Case& c : cases) {
    SetUp();
    c.state();
    const std::int32_t credits = Credits();
    OrderHideoutAction(c.action);
    ASSERT_EQ(Dialogs().size(), 1u) << c.what;
    EXPECT_EQ(Dialogs()[0].topic, c.topic) << c.what;
    EXPECT_EQ(Dialogs()[0].text, c.text) << c.what;
    EXPECT_EQ(Credits(), credits) << c.what;
    EXPECT_TRUE(Steps().empty()) << c.what;
  }
}

TEST_F(PirateOutpostTest, SmugglingRunsItsDaysAsANewsItemAndCanThenBeOrderedAgain) {
  Own();
  const std::int32_t price = GetSmugglingPrice(kSecurity);
  const std::int32_t credits = Credits();
  {
    ScriptedDraws draws{10};
    OrderHideoutAction(haSmuggling);
  }
  EXPECT_EQ(Credits(), credits - price);
  const TDataRow& item = NewsItems[1];
  EXPECT_EQ(item[TNewsRecord::NewsType], ntSmuggling);
  EXPECT_EQ(item[TNewsRecord::DaysLeft], 190);
  EXPECT_EQ(item[TNewsRecord::System], kHome);
  EXPECT_EQ(item[TNewsRecord::System2], kHome);
  EXPECT_EQ(NewsHeadlines[1], "Hope : Increased smuggling");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"refresh", "news lines", "news 1"}));
  HideoutScreenView view = GetHideoutScreenView();
  EXPECT_EQ(view.actionPrice[3], "(190 turns)");
  EXPECT_EQ(view.actionPicture[3], "PirateHideout_Action3.jpg");

  // Its days pass with the news list's daily step (no market event comes).
  {
    ScriptedDraws noEvents{std::vector<std::int32_t>(189, 99)};
    for (int day = 0; day < 189; ++day) DailyMarketEvent();
  }
  OrderHideoutAction(haSmuggling);
  EXPECT_EQ(Dialogs().back().text, "The chosen pirate hideout action is already active.");
  {
    ScriptedDraws lastDay{99};
    DailyMarketEvent();
  }
  view = GetHideoutScreenView();
  EXPECT_EQ(view.actionPrice[3], "$ " + FormatThousands(price));
  Screen().dialogs.clear();
  OrderHideoutAction(haSmuggling);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Credits(), credits - 2 * price);
}

TEST_F(PirateOutpostTest, PiracyTakesADayAndSuppressingSupportsThePlayersSide) {
  Own();
  {
    ScriptedDraws draws{0};
    OrderHideoutAction(haPiracy);
  }
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 360);
  EXPECT_EQ(NewsHeadlines[1], "Hope : Pirates attack");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"day", "map 1", "refresh", "news lines", "news 1"}));

  StarSystems[kHome][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[kHome][TStarSystemRecord::InvasionAttacker] = faOuterRim;
  OrderHideoutAction(haSuppressing);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntPirateRaids);
  EXPECT_EQ(NewsItems[1][TNewsRecord::SupportedFaction], faFederation);  // the player's faction holds the system
  NewsItems[1][TNewsRecord::DaysLeft] = 0;
  StarSystems[kHome][TStarSystemRecord::Owner] = faCoalition;
  OrderHideoutAction(haSuppressing);
  EXPECT_EQ(NewsItems[1][TNewsRecord::SupportedFaction], 1);
  // The pirates support the player's side whichever it is, the attacker's too,
  // and the Federation where the player has no part in the war.
  struct Case {
    std::int32_t player, supported;
  };
  for (const Case& c : {Case{faCoalition, faCoalition}, Case{faOuterRim, faOuterRim}, Case{faSyndicate, 1}}) {
    NewsItems[1][TNewsRecord::DaysLeft] = 0;
    Player[TPlayerRecord::Faction] = c.player;
    OrderHideoutAction(haSuppressing);
    EXPECT_EQ(NewsItems[1][TNewsRecord::SupportedFaction], c.supported) << c.player;
  }
}

// Only the four actions run: a news item of no type (a damaged save's) at the
// hideout's system is no action, whatever number asks for it, and no other
// number is ordered.
TEST_F(PirateOutpostTest, OnlyTheFourActionsRun) {
  TDataRow& item = NewsItems[3];
  item[TNewsRecord::Active] = 1;
  item[TNewsRecord::DaysLeft] = 5;
  item[TNewsRecord::System2] = kHome;
  for (std::int32_t action : {0, kHideoutActionCount + 1, -1})
    EXPECT_EQ(RunningHideoutAction(action, kHome), 0) << action;
  item[TNewsRecord::NewsType] = ntPirateAttack;
  // A row the list holds as not in use is no action, whatever days it keeps.
  item[TNewsRecord::Active] = 0;
  EXPECT_EQ(RunningHideoutAction(haPiracy, kHome), 0);
  item[TNewsRecord::Active] = 1;
  EXPECT_EQ(RunningHideoutAction(haPiracy, kHome), 3);
  EXPECT_EQ(RunningHideoutAction(haPiracy, kHome + 1), 0);
  // Row 0 is no row of the list, whatever it holds.
  NewsItems[0] = item;
  EXPECT_EQ(RunningHideoutAction(haPiracy, kHome), 3);
  NewsItems[0] = TDataRow{};
  // The oldest row of the list is searched too.
  NewsItems[kNewsCount] = item;
  item = TDataRow{};
  EXPECT_EQ(RunningHideoutAction(haPiracy, kHome), kNewsCount);
  NewsItems[kNewsCount] = TDataRow{};

  // Ordered at the player's own outpost, no other number starts anything.
  Own();
  for (std::int32_t action : {0, kHideoutActionCount + 1, -1}) OrderHideoutAction(action);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(Credits(), 10'000'000);
  for (int row = 1; row <= kNewsCount; ++row) EXPECT_EQ(NewsItems[row][TNewsRecord::Active], 0) << row;
}

// A piracy order's day that ends the game ends the order there: nothing is
// drawn or shown after it.
TEST_F(PirateOutpostTest, APiracyDayThatEndsTheGameShowsNothingAfter) {
  Own();
  Rules().AdvanceDay = [] {
    Steps().push_back("day");
    GameEnded = 1;
  };
  {
    ScriptedDraws draws{0};
    OrderHideoutAction(haPiracy);
  }
  EXPECT_EQ(Steps(), std::vector<std::string>{"day"});
  EXPECT_EQ(Credits(), 10'000'000 - GetPiracyPrice(kSecurity)) << "paid before the day";
  GameEnded = 0;
}

// A damaged save's invasion mark below 0 passes the order's check, but the
// pirates find no enemy: no news item starts and none is shown.
TEST_F(PirateOutpostTest, ASuppressionWithoutAnInvasionStartsNoNews) {
  Own();
  StarSystems[kHome][TStarSystemRecord::InvasionActive] = -1;
  OrderHideoutAction(haSuppressing);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"refresh", "news lines"}));
  for (int row = 1; row <= kNewsCount; ++row) EXPECT_EQ(NewsItems[row][TNewsRecord::Active], 0) << row;
}

// Piracy runs 2 x Random(90) + 360 days, the other actions Random(90) + 180;
// each is ordered with exactly its price.
TEST_F(PirateOutpostTest, EachActionRunsItsDays) {
  struct Case {
    std::int32_t action, draw, days;
    std::int32_t (*price)(std::int32_t);
  } cases[] = {{haPiracy, 0, 360, &GetPiracyPrice},        {haPiracy, 10, 380, &GetPiracyPrice},
               {haPiracy, 89, 538, &GetPiracyPrice},       {haBlackmailing, 10, 190, &GetBlackmailPrice},
               {haSmuggling, 89, 269, &GetSmugglingPrice}, {haBlackmailing, 0, 180, &GetBlackmailPrice}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " " + std::to_string(c.draw));
    TearDown();
    SetUp();
    Own();
    Player[TPlayerRecord::Credits] = c.price(kSecurity);
    {
      ScriptedDraws draws{c.draw};
      OrderHideoutAction(c.action);
      EXPECT_EQ(draws.Remaining(), 0u);
      EXPECT_EQ(draws.Ranges(), std::vector<std::int32_t>{90});
    }
    EXPECT_EQ(Credits(), 0);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], c.days);
    EXPECT_EQ(GetHideoutScreenView().actionPrice[static_cast<std::size_t>(c.action)],
              "(" + std::to_string(c.days) + " turns)");
  }
}

TEST_F(PirateOutpostTest, HidingLetsTheFlaggedDaysPass) {
  // A system of no faction (a damaged save's owner) flags no one: nothing is asked.
  for (std::int32_t owner : {-1, kFactionCount}) {
    StarSystems[kHome][TStarSystemRecord::Owner] = owner;
    HideAtHideout();
    EXPECT_TRUE(Dialogs().empty()) << owner;
  }
  StarSystems[kHome][TStarSystemRecord::Owner] = faFederation;
  HideAtHideout();
  EXPECT_EQ(Dialogs().back().topic, "N/A");
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 12;
  HideAtHideout();  // declined
  EXPECT_EQ(Dialogs().back().text, "Do you really wish to hide 12 days until the criminal flag wears off?");
  EXPECT_TRUE(Steps().empty());
  {
    // The question closed without an answer lets no day pass, whatever was answered before.
    const auto asks = Screens().ShowMessage4;
    Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
    YesNoQuestionResult = daYes;
    HideAtHideout();
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(FactionRelations[faFederation][TFactionRecord::CriminalDays], 12);
    Screens().ShowMessage4 = asks;
  }
  Answer4() = 1;
  HideAtHideout();
  std::vector<std::string> expected(12, "day");
  expected.push_back("map 1");
  EXPECT_EQ(Steps(), expected);
  EXPECT_EQ(FactionRelations[faFederation][TFactionRecord::CriminalDays], 0);

  // A flag of one day is hidden out like any other.
  Steps().clear();
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1;
  HideAtHideout();
  EXPECT_EQ(Dialogs().back().text, "Do you really wish to hide 1 day until the criminal flag wears off?");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"day", "map 1"}));
  EXPECT_EQ(FactionRelations[faFederation][TFactionRecord::CriminalDays], 0);
}

TEST_F(PirateOutpostTest, TheRaidNeedsThePirateBusterAndLeavingTakesADay) {
  EXPECT_FALSE(AttackPirateOutpost());
  EXPECT_EQ(Dialogs().back().text,
            "You need to have the ability \"Pirate buster\" in order to attack a pirate outpost.");
  Perks[pkPirateBuster] = 1;
  EXPECT_TRUE(AttackPirateOutpost());
  LeaveHideout();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"raid", "day", "map 1"}));
  // After a game that ended here no day passes on the way out.
  GameEnded = true;
  LeaveHideout();
  EXPECT_EQ(Steps().size(), 3u);
}

TEST_F(PirateOutpostTest, OnlyTheOwnerRenamesTheOutpostAsTheSaveKeepsIt) {
  EXPECT_EQ(RenameHideout("Mine now"), "Black Reef");
  EXPECT_EQ(LocationTexts[kHome][kHideout][3], "Black Reef");
  Own();
  EXPECT_EQ(RenameHideout(std::string(300, 'x')), std::string(255, 'x'));
  EXPECT_EQ(RenameHideout("Caf\u00e9 \u4e00"), "Caf\u00e9 ?");
  EXPECT_EQ(LocationTexts[kHome][kHideout][3], "Caf\u00e9 ?");
}

// Exploring the hideout plays the story step due there; with none due the
// player is told to move on.
TEST_F(PirateOutpostTest, ExploringPlaysTheStoryDueHereElseSendsThePlayerOn) {
  Rules().PlayStoryStep = [](std::int32_t s, std::int32_t l, std::int32_t story, std::int32_t step) {
    Steps().push_back("story " + std::to_string(s) + "/" + std::to_string(l) + " " + std::to_string(story) + "." +
                      std::to_string(step));
    StoryState[s][l][TStoryStateRecord::StoryLine] = 0;  // the story ends with it
  };
  TDataRow& due = StoryNumbers[3][4][2][1];
  due[TStoryStep::Trigger] = stExplore;
  due[TStoryStep::TriggerSystem] = kHome;
  due[TStoryStep::TriggerLocation] = kHideout;
  StoryState[3][4][TStoryStateRecord::StoryLine] = 2;
  StoryState[3][4][TStoryStateRecord::NextStep] = 1;
  ExploreHideout();
  EXPECT_EQ(Steps(), std::vector<std::string>{"story 3/4 2.1"});
  EXPECT_TRUE(Dialogs().empty());

  ExploreHideout();
  EXPECT_EQ(Steps().size(), 1u);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].topic, "N/A");
  EXPECT_EQ(Dialogs()[0].text,
            "You do not want to attract any more attention. Explore a different place or return at a later time.");
}

TEST_F(PirateOutpostTest, NothingHappensAwayFromAHideout) {
  At(kFarm);
  Own();
  BuyHideout();
  OrderHideoutAction(haPiracy);
  HideAtHideout();
  EXPECT_FALSE(GetHideoutScreenView().valid);
  PlayerShip[TShipRecord::Location] = -2;  // at a space object
  PayHideoutDebts();
  EXPECT_EQ(RenameHideout("x"), "");
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(Steps().empty());
  // A hideout in the first or the last slot is one like any other.
  for (int slot : {1, kSlotCount}) {
    Place(slot, lkPirateHideout, faPirates);
    At(slot);
    EXPECT_TRUE(GetHideoutScreenView().valid) << slot;
  }
  // No place outside the slots or the systems is a hideout, whatever the
  // tables' unused rows hold.
  for (int slot : {0, kSlotCount + 1}) Locations[kHome][slot][TLocationRecord::Kind] = lkPirateHideout;
  Locations[0][kHideout][TLocationRecord::Kind] = lkPirateHideout;
  for (const auto& [system, slot] : {std::pair{kHome, 0}, std::pair{kHome, kSlotCount + 1}, std::pair{0, kHideout}}) {
    PlayerShip[TShipRecord::System] = system;
    PlayerShip[TShipRecord::Location] = slot;
    EXPECT_FALSE(GetHideoutScreenView().valid) << system << "/" << slot;
  }
}

}  // namespace
