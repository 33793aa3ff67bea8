// The planet's rules without widgets: its header, the two explore searches
// and the leave search at the ship's own place, the governor's reception,
// and the company purchase with its name.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/planet.h"

namespace {

using namespace trade_test;

std::vector<std::string> played;

class Planet : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    played.clear();
    Rules() = RuleCalls{};
    // A played step moves its location's story on to the step it names.
    Rules().PlayStoryStep = [](std::int32_t s, std::int32_t l, std::int32_t story, std::int32_t step) {
      played.push_back(std::to_string(s) + "/" + std::to_string(l) + " " + std::to_string(story) + "." +
                       std::to_string(step));
      StoryState[s][l][TStoryStateRecord::NextStep] = StoryNumbers[s][l][story][step][TStoryStep::NextStep1];
    };
    Rules().CheckMissionProgress = [] { Screen().calls.push_back("mission progress"); };
    SystemTexts[kHome][1] = "Sol";
    LocationTexts[kHome][kFarm][1] = "Earth";
    LocationTexts[kHome][kStation][1] = "Vega Station";
    GameDay = 500;
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    TradeTest::TearDown();
  }
  // Step `step` of story `story` of (s, l): due by `trigger` at the ship's place, leading to `next`.
  static void Step(int s, int l, int story, int step, TStoryTrigger trigger, int next, int system = kHome,
                   int location = kFarm) {
    TDataRow& due = StoryNumbers[s][l][story][step];
    due[TStoryStep::Trigger] = trigger;
    due[TStoryStep::TriggerSystem] = system;
    due[TStoryStep::TriggerLocation] = location;
    due[TStoryStep::NextStep1] = next;
  }
  static void Story(int s, int l, int story, int next) {
    StoryState[s][l][TStoryStateRecord::StoryLine] = story;
    StoryState[s][l][TStoryStateRecord::NextStep] = next;
  }
  static const char* kNothingToSee;
};

const char* Planet::kNothingToSee =
    "You have already seen what there is to see on this planet. Explore a different planet or return at a later time.";

TEST_F(Planet, TheHeaderByKindAndPicture) {
  Locations[kHome][kFarm][TLocationRecord::Picture] = 2;
  FactionTexts[faFederation][1] = "Federation";
  LocationTexts[kHome][kFarm][2] = "The cradle of mankind.";
  PlanetHeader header = DescribePlanet(kHome, kFarm);
  EXPECT_EQ(header.name, "Earth");
  EXPECT_EQ(header.description, "The cradle of mankind.");
  EXPECT_EQ(header.faction, "Faction: Federation");
  EXPECT_EQ(header.locationClass, "Class: Agricultural");
  EXPECT_EQ(header.picture, "Earthr.jpg");
  EXPECT_EQ(header.companyCaption, "Buy a company");

  Locations[kHome][kFarm][TLocationRecord::CityPicture] = 9;
  Locations[kHome][kFarm][TLocationRecord::OwnedByPlayer] = 1;
  header = DescribePlanet(kHome, kFarm);
  EXPECT_EQ(header.picture, "city_earth.jpg");
  // Any city picture number is the city's, even one the table has no picture
  // for (a save may hold it), as on the raid offer.
  Locations[kHome][kFarm][TLocationRecord::CityPicture] = 1;
  EXPECT_EQ(DescribePlanet(kHome, kFarm).picture, "Sun.jpg");
  Locations[kHome][kFarm][TLocationRecord::CityPicture] = 9;
  EXPECT_EQ(header.companyCaption, "Manage your company");
  EXPECT_EQ(DescribePlanet(kHome, kHideout).locationClass, "") << "the label keeps its text";
  // Every kind of planet or base has its class; the other places none.
  for (int kind = lkPirateHideout; kind <= lkCapital + 1; ++kind) {
    Locations[kHome][kFarm][TLocationRecord::Kind] = kind;
    const bool planet = kind >= lkAgricultural && kind <= lkCapital;
    EXPECT_EQ(DescribePlanet(kHome, kFarm).locationClass, planet ? std::string(LocationClass(kind)) : "") << kind;
    if (planet) {
      EXPECT_NE(std::string(LocationClass(kind)), "") << kind;
    }
  }
  // A space object's slot is negative: no header, and no read outside the table.
  EXPECT_EQ(DescribePlanet(kHome, -2).name, "");
}

// A place is one of the slots 1..10 of a system: the first and the last have
// their header, company name and governor's answer, and no place outside
// them has any, nor a notice.
TEST_F(Planet, OnlyTheSlotsOfASystemArePlaces) {
  struct Case {
    std::int32_t system, location;
    bool place;
  };
  for (const Case& c : {Case{kHome, 1, true}, Case{kHome, kSlotCount, true}, Case{kHome, 0, false},
                        Case{kHome, kSlotCount + 1, false}, Case{0, 1, false}, Case{kSystemCount + 1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.location));
    SetUp();
    if (c.place) {
      Place(c.location, lkMining, faFederation);
      LocationTexts[kHome][c.location][1] = "Ceres";
    }
    PlayerName = "Mara";
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = c.location;
    EXPECT_EQ(DescribePlanet(c.system, c.location).name, c.place ? "Ceres" : "");
    EXPECT_EQ(NewCompanyName(c.system, c.location), c.place ? "Mara\xC2\xB4s Ceres Mining Inc." : "");
    EXPECT_FALSE(GovernorReceives()) << "the seat is slot 2";
    EXPECT_EQ(Dialogs().size(), c.place ? 1U : 0U);
    Perks[pkFactoryOwner] = 1;
    EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None);
    EXPECT_EQ(Dialogs().size(), c.place ? 2U : 0U);
  }
}

TEST_F(Planet, ExploringWithNothingDueTellsSoAndChangesNothing) {
  Step(3, 4, 1, 1, stLeave, 2);  // due by leaving, not exploring
  Story(3, 4, 1, 1);
  EXPECT_FALSE(ExplorePlanet());
  EXPECT_TRUE(played.empty());
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "N/A");
  EXPECT_EQ(Dialogs()[0].text, kNothingToSee);
  EXPECT_EQ(GameDay, 500);
}

TEST_F(Planet, TwoStoriesDueHerePlayInSearchOrderAndOnlyOneStepEach) {
  Step(5, 3, 2, 1, stExplore, 2);
  Step(5, 3, 2, 2, stExplore, 3);  // next step, also here: waits for the next click
  Story(5, 3, 2, 1);
  Step(2, 7, 4, 6, stExplore, 7);
  Story(2, 7, 4, 6);
  EXPECT_TRUE(ExplorePlanet());
  EXPECT_EQ(played, (std::vector<std::string>{"2/7 4.6", "5/3 2.1"}));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(Planet, TheSecondSearchPlaysTheStepThatFollowsTheCurrentOne) {
  // The current step 3 is due elsewhere; step 4, due here, follows it.
  Step(6, 1, 1, 3, stArrival, 4, 9, 9);
  Step(6, 1, 1, 4, stExplore, 3);
  Story(6, 1, 1, 3);
  EXPECT_TRUE(ExplorePlanet());
  EXPECT_EQ(played, std::vector<std::string>{"6/1 1.4"});

  // Not when step 4 leads from another step.
  SetUp();
  Step(6, 1, 1, 4, stExplore, 2);
  Story(6, 1, 1, 3);
  EXPECT_FALSE(ExplorePlanet());
  EXPECT_TRUE(played.empty());
}

// A step played by the first search ends the explore: the second search,
// which would find the step after the one just played, and another story's
// following step, wait for the next click.
TEST_F(Planet, TheSecondSearchRunsOnlyWhenTheFirstPlayedNothing) {
  Step(5, 3, 2, 1, stExplore, 2);
  Step(5, 3, 2, 3, stExplore, 2);  // follows step 2, which step 1 leads to
  Story(5, 3, 2, 1);
  Step(2, 7, 4, 5, stArrival, 6, 9, 9);
  Step(2, 7, 4, 6, stExplore, 5);  // follows the current step 5
  Story(2, 7, 4, 5);
  EXPECT_TRUE(ExplorePlanet());
  EXPECT_EQ(played, std::vector<std::string>{"5/3 2.1"});

  played.clear();
  EXPECT_TRUE(ExplorePlanet());  // nothing current is due now: the following steps play
  EXPECT_EQ(played, (std::vector<std::string>{"2/7 4.6", "5/3 2.3"}));
}

TEST_F(Planet, ExploreAndLeaveSearchTheShipsPlaceNotTheMapsSystem) {
  Step(4, 4, 1, 1, stExplore, 2);
  Step(4, 4, 1, 2, stLeave, 3);
  Story(4, 4, 1, 1);
  ViewedSystem = 9;  // a map showed another system meanwhile
  SelectedLocation = 5;
  EXPECT_TRUE(ExplorePlanet());
  LeavePlanet();
  EXPECT_EQ(played, (std::vector<std::string>{"4/4 1.1", "4/4 1.2"}));
}

TEST_F(Planet, LeavingPlaysAChainOfLeaveStepsThenADayTheRedrawAndTheMission) {
  Step(8, 2, 3, 1, stLeave, 2);
  Step(8, 2, 3, 2, stLeave, 5);
  Step(8, 2, 3, 5, stExplore, 6);
  Story(8, 2, 3, 1);
  TutorialActive = 1;
  TutorialStep = 22;
  LeavePlanet();
  TutorialActive = 0;
  EXPECT_EQ(played, (std::vector<std::string>{"8/2 3.1", "8/2 3.2"}));
  EXPECT_EQ(GameDay, 501);
  std::vector<std::string> calls = Calls();
  std::erase(calls, "trade panel");  // the day's own refresh
  EXPECT_EQ(calls, (std::vector<std::string>{"redraw 1 1", "leave 22", "enter 23", "mission progress"}));
}

// Only the tutorial's own leave step moves it on; any other step, or the
// tutorial off, leaves it alone.
TEST_F(Planet, LeavingMovesTheTutorialOnOnlyAtItsLeaveStep) {
  struct Case {
    std::int32_t active, step;
    bool moves;
  };
  for (const Case& c : {Case{1, 22, true}, Case{1, 21, false}, Case{1, 23, false}, Case{0, 22, false}}) {
    SCOPED_TRACE(std::to_string(c.active) + " at " + std::to_string(c.step));
    Screen().calls.clear();
    TutorialActive = c.active;
    TutorialStep = c.step;
    LeavePlanet();
    std::vector<std::string> calls = Calls();
    std::erase(calls, "trade panel");
    const std::vector<std::string> expected =
        c.moves ? std::vector<std::string>{"redraw 1 1", "leave 22", "enter 23", "mission progress"}
                : std::vector<std::string>{"redraw 1 1", "mission progress"};
    EXPECT_EQ(calls, expected);
  }
  TutorialActive = 0;
  TutorialStep = 0;
}

TEST_F(Planet, TheGovernorReceives) {
  struct Case {
    const char* name;
    int slot, faction, owner;
    bool war;
    bool received;
    const char* topic;
  };
  const Case cases[] = {
      {"not the seat", kStation, faFederation, faFederation, false, false, "N/A"},
      {"civilian at war", kFarm, 0, faFederation, true, true, ""},
      {"own faction", kFarm, faFederation, faFederation, false, true, ""},
      {"foreign at peace", kFarm, faCoalition, faFederation, false, true, ""},
      {"foreign at war", kFarm, faCoalition, faFederation, true, false, "Rebuffed!"},
      {"the first faction at war", kFarm, faFederation, faCoalition, true, false, "Rebuffed!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    At(c.slot);
    Player[TPlayerRecord::Faction] = c.faction;
    Locations[kHome][kFarm][TLocationRecord::Owner] = c.owner;
    if (c.war) SetWar(c.faction, c.owner);
    EXPECT_EQ(GovernorReceives(), c.received);
    EXPECT_EQ(Dialogs().empty() ? "" : Dialogs()[0].topic, c.topic);
  }
  SetUp();
  At(kStation);
  GovernorReceives();
  EXPECT_EQ(Dialogs()[0].text,
            "There is no governor seat at Vega Station. The governor of the Sol system is at Earth.");
}

TEST_F(Planet, ACompanyIsBoughtWithExactlyThePriceAndNamedOnlyWhenPaid) {
  Perks[pkFactoryOwner] = 1;
  PlayerName = "Mara";
  Player[TPlayerRecord::Credits] = kCompanyPrice - 1;
  Screen().answer2 = 1;
  EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None);
  EXPECT_EQ(Dialogs().back().topic, "Not enough money!");
  EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::OwnedByPlayer], 0);
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "") << "no company named without the payment";

  Player[TPlayerRecord::Credits] = kCompanyPrice;
  // What a company of an earlier owner left: the new one starts afresh.
  for (int field :
       {TLocationRecord::CompanyAutoBuyLocal, TLocationRecord::CompanyAutoBuyGalaxy, TLocationRecord::CompanyAutoSell,
        TLocationRecord::CompanyProductStock, TLocationRecord::CompanySupplyStock, TLocationRecord::CompanyBankrupt,
        TLocationRecord::WeekDayCounter})
    Locations[kHome][kFarm][field] = 1;
  EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::Open);
  EXPECT_EQ(Credits(), 0);
  const TDataRow& row = Locations[kHome][kFarm];
  for (int field :
       {TLocationRecord::CompanyAutoBuyLocal, TLocationRecord::CompanyAutoBuyGalaxy, TLocationRecord::CompanyAutoSell,
        TLocationRecord::CompanyProductStock, TLocationRecord::CompanySupplyStock, TLocationRecord::CompanyBankrupt,
        TLocationRecord::WeekDayCounter})
    EXPECT_EQ(row[field], 0) << field;
  EXPECT_EQ(row[TLocationRecord::OwnedByPlayer], 1);
  EXPECT_EQ(row[TLocationRecord::CompanyLevel], 1);
  EXPECT_EQ(row[TLocationRecord::Balance], kNewCompanyBalance);
  EXPECT_EQ(LocationTexts[kHome][kFarm][3], "Mara\xC2\xB4s Earth ranch");
  EXPECT_FALSE(LocationTexts[kHome][kFarm][4].empty());
  const Shown& offer = Dialogs()[Dialogs().size() - 1];
  EXPECT_EQ(offer.topic, "Buy company?");
  EXPECT_EQ(offer.picture, "company_agriculture.jpg");
  EXPECT_EQ(offer.text,
            "You browse through the local offers and find a company for sale. It\xC2\xB4s a farm producing "
            "\"Supplies\". You can buy it for $200,000 credits.");

  // An own company opens without an offer.
  const std::size_t shown = Dialogs().size();
  EXPECT_EQ(CompanyCommandAt(false), CompanyCommand::Open);
  EXPECT_EQ(Dialogs().size(), shown);
}

TEST_F(Planet, TheCompanyOfferByKindOfPlace) {
  Perks[pkFactoryOwner] = 1;
  Screen().answer2 = 2;
  struct Case {
    int kind;
    const char* business;
    const char* picture;
  };
  for (const Case& c : {Case{lkLuxury, "a farm producing \"Supplies\"", "company_agriculture.jpg"},
                        Case{lkMining, "a mining operation producing \"Super Ore\"", "company_mining.jpg"},
                        Case{lkIndustrial, "a factory producing \"Synthetics\"", "company_industrial.jpg"}}) {
    Locations[kHome][kFarm][TLocationRecord::Kind] = c.kind;
    EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None) << c.kind;
    ASSERT_FALSE(Dialogs().empty());
    EXPECT_EQ(Dialogs().back().text, std::string("You browse through the local offers and find a company for sale. "
                                                 "It\xC2\xB4s ") +
                                         c.business + ". You can buy it for $200,000 credits.");
    EXPECT_EQ(Dialogs().back().picture, c.picture);
  }
  Locations[kHome][kFarm][TLocationRecord::Kind] = lkLuxury;
  PlayerName = "Mara";
  EXPECT_EQ(NewCompanyName(kHome, kFarm), "Mara\xC2\xB4s " + LocationTexts[kHome][kFarm][1] + " ranch");
}

TEST_F(Planet, TheCompanyCommandsRefusals) {
  EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None);
  EXPECT_EQ(Dialogs().back().text, "You need to have the ability \"Factory owner\" in order to found a company.");
  EXPECT_EQ(CompanyCommandAt(false), CompanyCommand::None);
  EXPECT_EQ(Dialogs().size(), 1U) << "nothing said for \"Manage your company\"";
  Perks[pkFactoryOwner] = 1;
  At(kStation);
  EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None);
  EXPECT_EQ(Dialogs().back().text, "Companies can only be founded at the local capital, which is at Earth.");
  At(kFarm);
  Screen().answer2 = 2;
  Player[TPlayerRecord::Credits] = 1'000'000;
  EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None);
  EXPECT_EQ(Credits(), 1'000'000);
  // The offer closed without an answer buys nothing, whatever was answered before.
  Screens().ShowMessage2 = [](const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&) {};
  PictureQuestionResult = daFirst;
  EXPECT_EQ(CompanyCommandAt(true), CompanyCommand::None);
  EXPECT_EQ(Credits(), 1'000'000);
  EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::OwnedByPlayer], 0);
}

TEST_F(Planet, TheLongCompanyNameUpToFortyFiveCharacters) {
  LocationTexts[kHome][kFarm][1] = "Earth";  // "´s Earth ranch" is 14 characters
  for (auto [nameLength, withOwner] : {std::tuple{31, true}, std::tuple{32, false}}) {
    PlayerName = std::string(static_cast<std::size_t>(nameLength), 'a');
    const std::string name = NewCompanyName(kHome, kFarm);
    EXPECT_EQ(name, withOwner ? PlayerName + "\xC2\xB4s Earth ranch" : "Earth ranch") << nameLength;
  }
  Locations[kHome][kFarm][TLocationRecord::Kind] = lkMining;
  EXPECT_EQ(NewCompanyName(kHome, kFarm), "Earth Mining Inc.");
  Locations[kHome][kFarm][TLocationRecord::Kind] = lkCapital;
  PlayerName = "Mara";
  EXPECT_EQ(NewCompanyName(kHome, kFarm), "Mara\xC2\xB4s Earth Industries Inc.");
}

}  // namespace
