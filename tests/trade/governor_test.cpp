// The governor's office without widgets: the greeting with its war list by
// faction, rank and marriage, which commands are offered, the bribe's gain by
// popularity, the amnesty and the family visit.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "tests/trade/trade_fixture.h"
#include "trade/governor.h"

namespace {

using namespace trade_test;

// These recorders stand at namespace scope because the lambdas installed in SetUp capture nothing
// and still have to write somewhere the tests can read.
std::vector<std::string> pictureHeadings;
std::vector<std::string> pictureTexts;
// SetUp does not reset this one, so a test that checks it first sets a value that differs from the
// expected result.
std::int32_t barCredits;               // the credits the navigation bar shows since its last refresh
std::vector<std::string> officeShows;  // the office's popularity at each redraw, and the baby's sound

// Builds on the shared trade fixture and replaces the screen calls with recorders, so a test reads
// back what the governor's commands would have shown. Several tests call SetUp again inside a loop
// to start each case from the same state.
class Governor : public TradeTest {
 protected:
  // The base fixture runs first, so the recorders and player values below are laid over the state
  // it leaves.
  void SetUp() override {
    TradeTest::SetUp();
    pictureHeadings.clear();
    pictureTexts.clear();
    officeShows.clear();
    // The popularity is read at the moment of the redraw. A bribe that redrew the office before
    // adding its gain would record the old value here and fail the test.
    Screens().UpdateGovernorScreen = [] { officeShows.push_back(std::to_string(Popularity()) + "%"); };
    Screens().PlayBabySound = [] { officeShows.push_back("baby sound"); };
    // Copies the credits only when the bar is refreshed. If a command paid after refreshing, or
    // never refreshed, barCredits would differ from the player's real credits.
    Screens().UpdateMoneyAndShields = [] { barCredits = Player[TPlayerRecord::Credits]; };
    Screens().ShowPictureDialog = [](const std::string&, const std::string& heading, const std::string& text,
                                     const std::string&, const std::string&) {
      pictureHeadings.push_back(heading);
      pictureTexts.push_back(text);
    };
    // Answers yes at once, as if the player had clicked. A test that needs an unanswered question
    // replaces this call for a while.
    Screens().ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Screen().dialogs.push_back({"YesNoQuestion", topic, text, ""});
      YesNoQuestionResult = daYes;
    };
    const char* names[] = {"Pirates", "Federation", "Outer Rim", "Coalition", "Syndicate", "Maras empire"};
    // The war list takes its names from column 2. The names carry no article; the "the" in the
    // expected texts is added by the greeting.
    for (int f = 0; f <= 5; ++f) FactionTexts[f][2] = names[f];
    PlayerName = "Mara";
    Player[TPlayerRecord::Gender] = 1;
    // Rank 4 falls in the third greeting band, and the popularity of 50 below prices a bribe at
    // 50,000 and puts its gain in the 31 to 60 band. Tests that change neither rely on these
    // values.
    Player[TPlayerRecord::Rank] = 4;
    Popularity() = 50;
  }
  // Returns a reference into the game state, so the same call sets the popularity before a command
  // and reads it afterwards.
  static std::int32_t& Popularity() { return Locations[kHome][kFarm][TLocationRecord::GovernorPopularity]; }
};

// Each case changes the fixture's state and compares the complete greeting, so spacing and
// punctuation are checked too.
TEST_F(Governor, TheGreetingByFactionRankAndMarriage) {
  const std::string noWar = " Right now we are not at war. But I am sure not for long.";
  struct Case {
    const char* name;
    // A plain function pointer, so the setup lambdas cannot capture; they change global state
    // only, and texts built from local strings belong in the greeting field.
    void (*setup)();
    std::string greeting;
  };
  // Taken from the same title function as the office, so the test checks the sentence around the
  // title and not the wording of the title itself.
  const std::string title8 = GetRankTitle(faFederation, 8);
  const Case cases[] = {
      {"civilian hears the pirates' wars",
       [] {
         // Faction 0 is a player in no fleet. The wars listed for such a player are those of row
         // 0, the pirates, here against factions 1 and 3.
         Player[TPlayerRecord::Faction] = 0;
         SetWar(0, 1);
         SetWar(0, 3);
       },
       "I am very busy at the moment and you should be as well, because at war times any healthy men and women "
       "should be busy joining the fleet and fight for their country. We are at war with the Federation and the "
       "Coalition."},
      {"Outer Rim officer in a Coalition system",
       [] {
         // Owner and player differ, so the owner's motto opens the greeting while the wars listed
         // are the player's faction's. With three enemies the article stands before the first and
         // the last only: "the Federation, Syndicate and the Maras empire".
         StarSystems[kHome][TStarSystemRecord::Owner] = faCoalition;
         Player[TPlayerRecord::Faction] = faOuterRim;
         SetWar(2, 0);  // the pirates are never named
         SetWar(2, 1);
         SetWar(2, 4);
         SetWar(2, 5);
       },
       "Prosperity is a goal worth fighting for, don\xC2\xB4t you think?  We are at war with the Federation, "
       "Syndicate and the Maras empire."},
      {"rank 8 at peace", [] { Player[TPlayerRecord::Rank] = 8; },
       "It\xE2\x80\x99s the legendary " + title8 + " Mara! Everyone is speaking about you and your deeds." + noWar},
      {"rank 8 at war",
       [] {
         Player[TPlayerRecord::Rank] = 8;
         SetWar(1, 2);
       },
       "It\xE2\x80\x99s the legendary " + title8 +
           " Mara! Everyone is speaking about you and your deeds. We are at war with the Outer Rim. I am at your "
           "service, Sir!"},
      {"in-law",
       [] {
         // The player belongs to no faction here, which would otherwise bring the civilian's
         // greeting. The marriage is looked at first, and neither a motto nor a war list follows
         // it.
         Player[TPlayerRecord::SpouseSystem] = kHome;
         Player[TPlayerRecord::Faction] = 0;
       },
       "Your inlaw is happy to see you. \"I am sure my daughter would love if you would stop by today.\""},
      {"husband",
       [] {
         // With gender 2 the spouse is the governor in person, so the text changes, and the check
         // in the loop below expects no family visit to be offered.
         Player[TPlayerRecord::SpouseSystem] = kHome;
         Player[TPlayerRecord::Gender] = 2;
       },
       "You are married to the governor of this system. He is happy to see you and you spend a wonderful time "
       "together."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for each case, because a war, rank or marriage left over from the one before would
    // change the next greeting.
    SetUp();
    c.setup();
    const GovernorOffice office = DescribeGovernorOffice();
    EXPECT_EQ(office.greeting, c.greeting);
    // A visit needs both a spouse in this system and a player of gender 1, so of these cases only
    // the in-law's enables it.
    EXPECT_EQ(office.familyEnabled, Player[TPlayerRecord::SpouseSystem] == kHome && Player[TPlayerRecord::Gender] == 1);
  }
}

// An officer of the system's owner is greeted by rank, in four bands; an
// officer of another faction by the owner's motto; the empire's leader as such.
TEST_F(Governor, TheGreetingByRankBandAndByOwner) {
  const std::string noWar = " Right now we are not at war. But I am sure not for long.";
  // Spells out the expected greeting for ranks 0-1, 2-3, 4-5 and 6-7. The no-war sentence is not
  // always last: the two lower bands put it before their closing remark, the two higher ones end
  // with it.
  const auto band = [&](std::int32_t rank) {
    const std::string t = GetRankTitle(faFederation, rank) + " Mara!";
    if (rank <= 1)
      return "Welcome to our fleet " + t + noWar +
             " You\xE2\x80\x99ll soon find out that true combat is different than the simulator games you were "
             "doing at the academy!\xE2\x80\x9D";
    if (rank <= 3)
      return "Good morning " + t + " You did well so far." + noWar +
             " I heard some of the former cadets of your class have died in service for us and for the other side. "
             "It\xE2\x80\x99s really a shame that in this war brothers fight against brothers.\xE2\x80\x9D";
    if (rank <= 5)
      return "Welcome back " + t +
             " It\xE2\x80\x99s always a pleasure to meet you. I heard about you from fellow captains. You seem to be "
             "doing very good out there!" +
             noWar;
    return t + " I am honoured, Sir! We are all very glad to have you on our side." + noWar;
  };
  // Walks every rank below 8, so both sides of each band's edge are met; rank 3, for example, must
  // still get "Good morning" and rank 4 already "Welcome back".
  for (std::int32_t rank = 0; rank <= 7; ++rank) {
    Player[TPlayerRecord::Rank] = rank;
    EXPECT_EQ(DescribeGovernorOffice().greeting, band(rank)) << "rank " << rank;
  }
  // These compare the expected texts with each other, so that a slip in the helper cannot give two
  // neighbouring bands the same text unnoticed.
  EXPECT_NE(band(1), band(2));
  EXPECT_NE(band(3), band(4));
  EXPECT_NE(band(5), band(6));

  // From here the player's faction differs from the owner's, which switches the greeting from rank
  // to motto. The Syndicate is left out of the loop because its own officer would be greeted by
  // rank again.
  Player[TPlayerRecord::Faction] = faSyndicate;
  // Indexed by owner. The pirates and the own empire have no motto, so only the war sentence with
  // its leading space remains. The third motto ends in a space of its own, which gives two spaces
  // before the war sentence.
  const char* const mottos[] = {"",
                                "We do not negotiate with rebels.",
                                "Sometimes the price of freedom has to be paid with blood.",
                                "Prosperity is a goal worth fighting for, don\xC2\xB4t you think? ",
                                "",
                                ""};
  for (std::int32_t owner : {faPirates, faFederation, faOuterRim, faCoalition, faOwnEmpire}) {
    StarSystems[kHome][TStarSystemRecord::Owner] = owner;
    EXPECT_EQ(DescribeGovernorOffice().greeting, mottos[owner] + noWar) << "owner " << owner;
  }
  // The Syndicate's motto needs a player of another faction, so the roles are swapped for this one
  // check.
  Player[TPlayerRecord::Faction] = faFederation;
  StarSystems[kHome][TStarSystemRecord::Owner] = faSyndicate;
  EXPECT_EQ(DescribeGovernorOffice().greeting, "Legal, illegal, what does it matter to those who have guns?" + noWar);
  // Leader and owner are the same empire. This greeting comes before the rank bands: the rank is
  // still 7 from the loop above, yet no title appears.
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[kHome][TStarSystemRecord::Owner] = faOwnEmpire;
  EXPECT_EQ(DescribeGovernorOffice().greeting, "Sir, it\xC2\xB4s great to see you. I am at your command." + noWar);
}

TEST_F(Governor, EachFactionsGovernorHasItsPortrait) {
  const char* const portraits[] = {"pirategov.jpg", "fedgov.jpg",  "orgov.jpg",
                                   "coalgov.jpg",   "syndgov.jpg", "pirategov.jpg"};
  // The own empire has no picture of its own and shares the pirates', so the first and last
  // entries are the same.
  for (std::int32_t f = faPirates; f <= faOwnEmpire; ++f) EXPECT_EQ(GovernorPortrait(f), portraits[f]) << f;
  // The office shows the portrait of a governor's own faction before the owner's.
  StarSystems[kHome][TStarSystemRecord::Owner] = faOuterRim;
  // 0 and faOwnEmpire + 1 lie just outside the factions a governor can belong to. Both fall back
  // to the owner's picture, here the Outer Rim's.
  for (std::int32_t own : {0, faFederation, faSyndicate, faOwnEmpire, faOwnEmpire + 1}) {
    Locations[kHome][kFarm][TLocationRecord::GovernorFaction] = own;
    EXPECT_EQ(DescribeGovernorOffice().portrait, own >= 1 && own <= faOwnEmpire ? GovernorPortrait(own) : "orgov.jpg")
        << own;
  }
}

TEST_F(Governor, PortraitPopularityAndTheOfferedCommands) {
  GovernorOffice office = DescribeGovernorOffice();
  EXPECT_EQ(office.portrait, "fedgov.jpg");
  EXPECT_EQ(office.popularity, "50%");
  EXPECT_FALSE(office.amnestyEnabled);
  EXPECT_EQ(office.bribeCaption, "Bribe ($ 50,000)");
  EXPECT_TRUE(office.bribeEnabled);
  // 89 is the last popularity at which a bribe is sold, and 90 the first at which it is not, so
  // the two captions mark the limit from both sides.
  Popularity() = 89;
  EXPECT_EQ(DescribeGovernorOffice().bribeCaption, "Bribe ($ 1,250,000)");
  Popularity() = 90;
  office = DescribeGovernorOffice();
  EXPECT_EQ(office.bribeCaption, "N/A");
  EXPECT_FALSE(office.bribeEnabled);

  // The governor now belongs to the Coalition while the criminal flag stands with the Federation.
  // The portrait follows the governor, but the amnesty does not depend on that faction.
  Locations[kHome][kFarm][TLocationRecord::GovernorFaction] = faCoalition;
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 10;
  EXPECT_FALSE(DescribeGovernorOffice().amnestyEnabled) << "not without the skill";
  Perks[pkAmnesty] = 1;
  office = DescribeGovernorOffice();
  EXPECT_TRUE(office.amnestyEnabled);
  EXPECT_EQ(office.portrait, "coalgov.jpg");
  // Offered from the flag's last day; not once it wore off.
  for (const auto& [days, offered] : {std::pair{1, true}, std::pair{0, false}, std::pair{-3, false}}) {
    FactionRelations[faFederation][TFactionRecord::CriminalDays] = days;
    EXPECT_EQ(DescribeGovernorOffice().amnestyEnabled, offered) << days;
  }
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 10;

  // The popularity is still 90, where a bribe would read N/A and be disabled. In the leader's own
  // system the same button is captioned for management and stays enabled.
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[kHome][TStarSystemRecord::Owner] = faOwnEmpire;
  office = DescribeGovernorOffice();
  EXPECT_EQ(office.bribeCaption, "System management");
  EXPECT_TRUE(office.bribeEnabled);
  EXPECT_TRUE(OfficeManagesOwnSystem());
  // Only the empire's leader in the empire's own system manages it; elsewhere
  // the leader bribes like anyone, and no one else manages the empire's system.
  Popularity() = 50;
  for (const auto& [faction, owner] : {std::pair{faOwnEmpire, faFederation}, std::pair{faFederation, faOwnEmpire}}) {
    Player[TPlayerRecord::Faction] = faction;
    StarSystems[kHome][TStarSystemRecord::Owner] = owner;
    office = DescribeGovernorOffice();
    EXPECT_FALSE(OfficeManagesOwnSystem()) << faction << " in " << owner;
    EXPECT_EQ(office.bribeCaption, "Bribe ($ 50,000)") << faction << " in " << owner;
  }
}

// The office is the ship's place; a ship at no place of the system (open
// space, or a place off the map) stands in the seat's office, and a ship
// outside the systems in the office of system 0's row.
TEST_F(Governor, TheOfficeIsTheShipsPlaceOrElseTheSeat) {
  struct Case {
    std::int32_t system, location;
    const char* popularity;
  };
  // Outside the systems no one owns the office: the pirate governor sits there.
  StarSystems[0][TStarSystemRecord::Owner] = faCoalition;
  // Row 0 is given an owner on purpose: code that looked it up would show coalgov.jpg instead of
  // the pirate's picture.
  for (std::int32_t outside : {0, kSystemCount + 1}) {
    PlayerShip[TShipRecord::System] = outside;
    EXPECT_EQ(DescribeGovernorOffice().portrait, "pirategov.jpg") << outside;
  }
  // The seat is slot 2, so in the home system places 0, -1 and kSlotCount + 1 all give 12%. A
  // system outside the galaxy reads row 0 but keeps a valid place: place 3 gives 73%, and place 0
  // again falls to the seat, 72%.
  for (const Case& c : {Case{kHome, 1, "11%"}, Case{kHome, kFarm, "12%"}, Case{kHome, kSlotCount, "20%"},
                        Case{kHome, 0, "12%"}, Case{kHome, -1, "12%"}, Case{kHome, kSlotCount + 1, "12%"},
                        Case{0, 1, "71%"}, Case{kSystemCount + 1, 3, "73%"}, Case{0, 0, "72%"}}) {
    SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.location));
    SetUp();
    // Every slot gets a value that names its row and place, so a wrong lookup shows in the failure
    // which office was read instead.
    for (int l = 1; l <= kSlotCount; ++l) {
      Locations[kHome][l][TLocationRecord::GovernorPopularity] = 10 + l;
      Locations[0][l][TLocationRecord::GovernorPopularity] = 70 + l;
    }
    PlayerShip[TShipRecord::System] = c.system;
    PlayerShip[TShipRecord::Location] = c.location;
    EXPECT_EQ(DescribeGovernorOffice().popularity, c.popularity);
  }
}

// The gain is a fixed part plus a draw, and both shrink as the popularity grows: 15 plus a draw of
// 30 up to 30, 10 plus 20 up to 60, 5 plus 10 up to 70, and 2 plus 5 above. From 31, a draw of 0
// gives 41; from 60, a draw of 19 gives 89.
TEST_F(Governor, TheBribesGainByPopularity) {
  struct Case {
    std::int32_t before, draw, after, band;  // band: the gain's draw
  };
  for (const Case& c : {Case{30, 0, 45, 30}, Case{30, 29, 74, 30}, Case{31, 0, 41, 20}, Case{60, 19, 89, 20},
                        Case{61, 0, 66, 10}, Case{70, 9, 84, 10}, Case{71, 0, 73, 5}, Case{89, 4, 95, 5}}) {
    SCOPED_TRACE(c.before);
    SetUp();
    Popularity() = c.before;
    // Enough for the dearest bribe tested, 1,250,000 at a popularity of 89, so no case is refused
    // for money.
    Player[TPlayerRecord::Credits] = 2'000'000;
    barCredits = 2'000'000;
    ScriptedDraws draws{c.draw, 1, 9, 9};  // the gain, the cool-down, the last approach and reply
    BribeGovernor();
    // The order counts as well as the ranges: the gain is drawn before the cool-down, and two
    // draws of 10 follow for the text.
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{c.band, 4, 10, 10}));
    EXPECT_EQ(Popularity(), c.after);
    // The price belongs to the popularity before the gain. Worked out afterwards, it could come
    // from a dearer step.
    EXPECT_EQ(Credits(), 2'000'000 - GetBribePrice(c.before));
    EXPECT_EQ(barCredits, Credits()) << "the navigation bar's credits";
    // The cool-down is 3 plus its draw: the scripted 1 gives 4.
    EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::GovernorTalkCooldown], 4);
    EXPECT_EQ(pictureHeadings, std::vector<std::string>{"Bribe"});
    EXPECT_EQ(officeShows, std::vector<std::string>{std::to_string(c.after) + "%"}) << "the office redrawn";
  }
}

TEST_F(Governor, TheBribesRefusals) {
  Locations[kHome][kFarm][TLocationRecord::GovernorTalkCooldown] = 1;
  // More than the price, so the cool-down alone is what refuses the bribe.
  Player[TPlayerRecord::Credits] = 1'000'000;
  BribeGovernor();
  EXPECT_EQ(Dialogs().back().topic, "Too early...");
  Locations[kHome][kFarm][TLocationRecord::GovernorTalkCooldown] = 0;
  // One credit short of the 50,000 asked at a popularity of 50.
  Player[TPlayerRecord::Credits] = 49'999;
  BribeGovernor();
  EXPECT_EQ(Dialogs().back().topic, "Not enough money");
  EXPECT_EQ(Popularity(), 50);
  EXPECT_EQ(Credits(), 49'999);
  // Neither a governor at 90 nor the empire's own takes a bribe: nothing is said or paid.
  const std::size_t said = Dialogs().size();
  // The money would be enough in both cases, and the cool-down is 0, so only the popularity or the
  // ownership can stop the bribe. The dialog count is compared with the one before, since the two
  // refusals above remain in the list.
  for (const auto& [popularity, empire] : {std::pair{90, false}, std::pair{50, true}}) {
    Popularity() = popularity;
    Player[TPlayerRecord::Faction] = empire ? faOwnEmpire : faFederation;
    StarSystems[kHome][TStarSystemRecord::Owner] = empire ? faOwnEmpire : faFederation;
    Player[TPlayerRecord::Credits] = 2'000'000;
    BribeGovernor();
    EXPECT_EQ(Credits(), 2'000'000) << popularity;
    EXPECT_EQ(Popularity(), popularity);
    EXPECT_EQ(Dialogs().size(), said);
    EXPECT_TRUE(pictureHeadings.empty());
  }
  // Exactly the price is enough.
  Player[TPlayerRecord::Faction] = faFederation;
  StarSystems[kHome][TStarSystemRecord::Owner] = faFederation;
  Popularity() = 50;
  Player[TPlayerRecord::Credits] = 50'000;
  // A gain draw of 0 leaves only the fixed part of the 31 to 60 band, so 50 becomes 60.
  ScriptedDraws draws{0, 0, 0, 0};
  BribeGovernor();
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Popularity(), 60);
}

TEST_F(Governor, TheAmnestyAtLevelTwenty) {
  // Not offered without the skill or without the flag: nothing is asked.
  Player[TPlayerRecord::ExperienceLevel] = 20;
  // Each pair lacks one of the two conditions: first the skill is missing while the flag runs,
  // then the skill is there and the flag is not.
  for (const auto& [perk, days] : {std::pair{0, 100}, std::pair{1, 0}}) {
    Perks[pkAmnesty] = perk;
    FactionRelations[faFederation][TFactionRecord::CriminalDays] = days;
    AskForAmnesty();
    EXPECT_TRUE(Dialogs().empty()) << perk << "/" << days;
    EXPECT_EQ(Credits(), 10'000);
  }
  Perks[pkAmnesty] = 1;
  FactionRelations[faFederation][TFactionRecord::CriminalDays] = 100;
  Player[TPlayerRecord::ExperienceLevel] = 20;
  // One credit short of the price. The offer is still made and accepted, and only then does the
  // refusal follow, so the money is checked after the answer.
  Player[TPlayerRecord::Credits] = 79'999;
  AskForAmnesty();
  EXPECT_EQ(Dialogs()[0].text,
            "The governor offers you an amnesty for your criminal deeds. For $ 80000 credits you could be reinstated "
            "as a fleet officer.");
  EXPECT_EQ(Dialogs().back().topic, "Not enough money");
  Player[TPlayerRecord::Credits] = 80'000;
  // The offer closed without an answer buys nothing, whatever was answered before.
  const auto asks = Screens().ShowMessage4;
  // This question leaves the answer variable untouched, and the line below puts an old yes into
  // it. The amnesty passes only if it discards that yes before it asks.
  Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
  YesNoQuestionResult = daYes;
  AskForAmnesty();
  EXPECT_EQ(Credits(), 80'000);
  EXPECT_EQ(FactionRelations[faFederation][TFactionRecord::CriminalDays], 100);
  // The answering version must be back before the next call, or the offer would again stay
  // unanswered.
  Screens().ShowMessage4 = asks;
  // A value the payment cannot produce, so finding 0 later proves that the bar was refreshed after
  // the credits were taken.
  barCredits = -1;
  AskForAmnesty();
  EXPECT_EQ(Dialogs().back().topic, "Success");
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(barCredits, 0) << "the navigation bar's credits";
  EXPECT_EQ(FactionRelations[faFederation][TFactionRecord::CriminalDays], 0);
}

// The wife's picture by the faction she comes from; a wife of the own empire
// (or of none, in a damaged save) is shown as one of the Syndicate.
TEST_F(Governor, TheFamilyPictureBySpouseFaction) {
  const std::pair<std::int32_t, const char*> cases[] = {{faFederation, "FedGirl.jpg"}, {faOuterRim, "OuterrimGirl.jpg"},
                                                        {faCoalition, "Coalgirl.jpg"}, {faSyndicate, "SyndGirl.jpg"},
                                                        {faOwnEmpire, "SyndGirl.jpg"}, {0, "SyndGirl.jpg"}};
  for (const auto& [faction, picture] : cases) {
    // Only the spouse's faction is set, since the picture depends on neither the spouse's system
    // nor the player's gender.
    Player[TPlayerRecord::SpouseFaction] = faction;
    EXPECT_EQ(FamilyPicture(), picture) << faction;
  }
}

TEST_F(Governor, TheFamilyVisitAndTheChildren) {
  // No family here (a wife elsewhere, or a husband, who is the governor): no visit.
  for (const auto& [spouseSystem, gender] : {std::pair{2, 1}, std::pair{kHome, 2}}) {
    Player[TPlayerRecord::SpouseSystem] = spouseSystem;
    Player[TPlayerRecord::Gender] = gender;
    // Draws are on offer but must all remain: a refused visit may not consume random numbers, nor
    // start the cool-down.
    ScriptedDraws draws{0, 0, 0, 0, 0, 0};
    VisitFamily();
    EXPECT_EQ(draws.Remaining(), 6U);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(pictureHeadings.empty());
    EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown], 0);
  }
  Player[TPlayerRecord::Gender] = 1;
  Player[TPlayerRecord::SpouseSystem] = kHome;
  Player[TPlayerRecord::SpouseFaction] = faFederation;
  {
    // Only two draws are scripted because a birth replaces the visit's text, so no sentences are
    // drawn.
    ScriptedDraws draws{1, 19};  // cool-down 4; 19 is below 20: a child
    VisitFamily();
  }
  EXPECT_EQ(Player[TPlayerRecord::Children], 1);
  EXPECT_EQ(pictureHeadings, std::vector<std::string>{"A baby!"});
  EXPECT_EQ(officeShows, std::vector<std::string>{"baby sound"});
  EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown], 4);

  // The cool-down of 4 from the first visit is still running, so this second one is refused, with
  // the wife's picture beside the message.
  VisitFamily();
  EXPECT_EQ(Dialogs().back().topic, "Again?");
  EXPECT_EQ(Dialogs().back().picture, "FedGirl.jpg");
  // Still so on the cool-down's last day.
  Screen().dialogs.clear();
  Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown] = 1;
  VisitFamily();
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].topic, "Again?");
  EXPECT_EQ(Player[TPlayerRecord::Children], 1);

  // With ten children no child comes whatever the draw.
  Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown] = 0;
  // The chance in 100 falls by 2 with each child, from 20 with none to 0 with ten. Even the lowest
  // draw, 0, is not below 0.
  Player[TPlayerRecord::Children] = 10;
  {
    ScriptedDraws draws{0, 0, 0, 0, 0, 0};
    VisitFamily();
  }
  EXPECT_EQ(Player[TPlayerRecord::Children], 10);
  EXPECT_EQ(pictureHeadings.back(), "Visiting...");
}

// A visit without a new child: the cool-down of 3 to 6 days, the child's
// chance by the children there are, and the visit's sentences by the draws.
TEST_F(Governor, AVisitTellsOfTheChildrenThereAre) {
  struct Case {
    std::int32_t children;
    // In order: the cool-down, the child's chance, the opening, the time with the wife, the
    // children if there are any, and the farewell.
    std::vector<std::int32_t> script;
    std::vector<std::int32_t> ranges;
    std::string text;
  };
  // Each second draw equals the chance itself (20, 18, 16 and 2), the lowest value that brings no
  // child. Without children there are five draws instead of six, because the sentence about them
  // is left out. One child and several children are also worded differently.
  const Case cases[] = {
      {0,
       {3, 20, 1, 2, 3},
       {4, 100, 5, 5, 5},
       "You take a day off and visit your family. You and your wife take a long walk through the gardens of the "
       "governor\xC2\xB4s palace. With a heavy heart you leave again for the spaceport."},
      {1,
       {0, 18, 0, 0, 4, 1},
       {4, 100, 5, 5, 5, 5},
       "You stop by for dinner at your family\xC2\xB4s home. You enjoy some time off, being pampered by your wife. "
       "You are also treated to an enormous hug from your child. The next morning you return to your ship."},
      {2,
       {2, 16, 2, 3, 0, 4},
       {4, 100, 5, 5, 5, 5},
       "Your wife is surprised to see you at the door of your home. Your wife wants to hear every story of your "
       "travels. You also get to see your 2 children. You promise to be back soon and return to your ship."},
      {9,
       {1, 2, 4, 4, 3, 2},
       {4, 100, 5, 5, 5, 5},
       "You spend the weekend at your family\xC2\xB4s home. You spend a quiet evening with your wife, far away from "
       "the "
       "war. And, of course, you could hardly forget to say hello to your 9 children. All too soon your duties call "
       "you back to space."},
  };
  Player[TPlayerRecord::SpouseSystem] = kHome;
  Player[TPlayerRecord::SpouseFaction] = faFederation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    // The fixture is not set up again between these cases, so the recorded texts and, below, the
    // cool-down have to be cleared by hand.
    pictureTexts.clear();
    Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown] = 0;
    Player[TPlayerRecord::Children] = c.children;
    {
      ScriptedDraws draws(c.script);
      VisitFamily();
      EXPECT_EQ(draws.Ranges(), c.ranges);
    }
    // The draw of 0 to 3 is added to 3: the first case's 3 gives 6 days, the second's 0 gives 3.
    EXPECT_EQ(Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown], c.script[0] + 3);
    EXPECT_EQ(Player[TPlayerRecord::Children], c.children);
    EXPECT_EQ(pictureTexts, std::vector<std::string>{c.text});
  }
  // One below the chance a child comes: 18 with one child, 2 with nine.
  for (const auto& [children, draw] : {std::pair{1, 17}, std::pair{9, 1}}) {
    Locations[kHome][kFarm][TLocationRecord::FamilyVisitCooldown] = 0;
    Player[TPlayerRecord::Children] = children;
    ScriptedDraws draws{0, draw};
    VisitFamily();
    EXPECT_EQ(Player[TPlayerRecord::Children], children + 1);
    EXPECT_EQ(pictureHeadings.back(), "A baby!");
  }
}

}  // namespace
