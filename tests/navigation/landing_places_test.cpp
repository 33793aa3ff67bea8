// Landing at a planet or a pirate hideout: which screen opens, which
// question, notice or fight comes first, by the player's standing there.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flight_fixture.h"
#include "navigation/encounters.h"
#include "navigation/landing.h"
#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/ship_types.h"

namespace {

using namespace flight_test;
using galaxy_test::Record;

constexpr int kPlanet = 2;
// SetUp makes the hideout in this slot, but the ship and the selection stay elsewhere; a hideout
// case has to move both here.
constexpr int kHideout = 6;

// Joins form and topic, as in "NoticeDialog Careful!", so one comparison covers which dialogs
// came, in what order and under which heading.
std::vector<std::string> Topics() {
  std::vector<std::string> topics;
  for (const auto& dialog : Record().dialogs) topics.push_back(dialog.form + " " + dialog.topic);
  return topics;
}

// The Shadowcat of the flight fixture at the farm world of Brak; the player
// belongs to the Federation, at peace with the Coalition that holds Brak.
class LandingPlacesTest : public FlightTest {
 protected:
  void SetUp() override {
    // Runs first, so the settings below override those of the flight fixture.
    FlightTest::SetUp();
    Player[TPlayerRecord::Faction] = faFederation;
    SetWar(faFederation, faCoalition, 0);
    FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 0;
    // Without perks a wanted player gets neither the raid offer nor the sneak-in question; a case
    // switches on the ones it needs.
    for (auto& perk : Perks) perk = 0;
    TutorialActive = 0;
    TutorialStep = 0;
    StoryBackToSpace = 0;
    Locations[kSystem][kPlanet][TLocationRecord::Picture] = 3;
    MakeLocation(kSystem, kHideout, lkPirateHideout, 0);
    SelectedLocation = kPlanet;
    // Declines the raid offer by default; a case that accepts it sets 1.
    Record().answer2 = 2;
    Record().answer4 = 2;
    // These hooks write to the same step log as raids, stories and fights, so a case can check the
    // order across all of them.
    auto& s = Screens();
    s.ShowPlanetScreen = [] { Steps().push_back("planet"); };
    s.UpdatePlanetScreen = [] { Steps().push_back("update planet"); };
    s.ShowPirateHideoutScreen = [] { Steps().push_back("hideout"); };
    s.UpdatePirateHideoutScreen = [] { Steps().push_back("update hideout"); };
    s.CloseTradeWindowForLocationScreen = [] { Steps().push_back("close trade"); };
    s.PlayPanelOpenSound = [] { Steps().push_back("panel"); };
    s.TutorialLeaveStep = [](std::int32_t step) { Steps().push_back("leave " + std::to_string(step)); };
    s.TutorialEnterStep = [](std::int32_t step) { Steps().push_back("enter " + std::to_string(step)); };
    // Stands in for the raid itself: the tests see that it was started, and none of its effects
    // follow.
    Rules().RaidPlanet = [] { Steps().push_back("raid"); };
  }
  // The record is kept in the Coalition's row because the Coalition holds the system; any days
  // left there make the player wanted at its planets.
  static void Wanted() { FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 30; }
  // A story step due on landing at the place, that sends the player back to space.
  static void BackToSpaceStoryAt(int slot) {
    StoryState[kSystem][slot][TStoryStateRecord::StoryLine] = 1;
    StoryState[kSystem][slot][TStoryStateRecord::NextStep] = 1;
    TDataRow& step = StoryNumbers[kSystem][slot][1][1];
    step[TStoryStep::Trigger] = stLanding;
    step[TStoryStep::TriggerSystem] = kSystem;
    step[TStoryStep::TriggerLocation] = slot;
    // Replaces the playing of the step. It sets the flag that the landing code reads afterwards,
    // which is why the log shows "story" but no opened screen.
    Rules().PlayStoryStep = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
      Steps().push_back("story");
      StoryBackToSpace = 1;
    };
  }
};

TEST_F(LandingPlacesTest, WhatLandingOpensByThePlayersStanding) {
  const std::vector<std::string> planet = {"panel", "update planet", "close trade", "planet"};
  // Equal to the plain landing: once the player has slipped in, the same screen opens in the same
  // order.
  const std::vector<std::string> sneakedIn = {"panel", "update planet", "close trade", "planet"};
  // The state function runs after SetUp and changes only what the case is about. The draws are the
  // random numbers handed to the landing in order; steps and dialogs are compared in full, so an
  // extra one fails as well.
  struct Case {
    const char* what;
    std::function<void()> state;
    std::vector<std::int32_t> draws;
    std::vector<std::string> steps;
    std::vector<std::string> dialogs;
  };
  const Case cases[] = {
      {"welcome", [] {}, {}, planet, {}},
      {"an enemy planet", [] { SetWar(faFederation, faCoalition, 1); }, {}, {}, {"NoticeDialog Enemy planet!"}},
      {"an asteroid field with the player's storage",
       [] { Locations[kSystem][kPlanet][TLocationRecord::StorageSite] = 1; },
       {},
       {},
       {"NoticeDialog N/A!"}},
      {"the tutorial before its landing step",
       [] {
         TutorialActive = 1;
         // One step short of the landing step: the notice appears and no screen opens.
         TutorialStep = 19;
       },
       {},
       {},
       {"NoticeDialog Tutorial"}},
      {"the tutorial's landing step",
       [] {
         TutorialActive = 1;
         // The tutorial moves from step 20 straight to 22, and does so before the panel opens.
         TutorialStep = 20;
       },
       {},
       {"leave 20", "enter 22", "panel", "update planet", "close trade", "planet"},
       {}},
      {"a landing story that sends the player back to space",
       [] { BackToSpaceStoryAt(kPlanet); },
       {},
       {"story", "panel", "update planet"},
       {}},
      {"wanted without street rules", [] { Wanted(); }, {}, {}, {"NoticeDialog Careful!"}},
      {"wanted by the player's own invasion of the system",
       [] {
         // No criminal days are set here: the player's own empire attacking the system is enough
         // to be turned away like a wanted player.
         StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 1;
         StarSystems[kSystem][TStarSystemRecord::InvasionAttacker] = faOwnEmpire;
       },
       {},
       {},
       {"NoticeDialog Careful!"}},
      {"wanted, the raid accepted",
       [] {
         Wanted();
         Perks[pkPlunder] = 1;
         // With the offer accepted, the raid takes the place of the landing: no panel opens and no
         // further question comes.
         Record().answer2 = 1;
       },
       {},
       {"raid"},
       {"PictureQuestion Raid planet?"}},
      {"wanted, the raid still cooling down: the sneak-in question follows, declined",
       [] {
         Wanted();
         Perks[pkPlunder] = 1;
         Perks[pkStreetRules] = 1;
         // Days left on the cooldown suppress the raid offer although the perk is there, and the
         // landing goes on to the next question.
         Locations[kSystem][kPlanet][TLocationRecord::RaidCooldown] = 5;
       },
       {},
       {},
       {"YesNoQuestion Careful!"}},
      {"wanted, the raid declined, sneaking in with a draw of 50",
       [] {
         // Both perks are held, so both questions come, the raid first. The raid is declined by
         // the answer from SetUp and the sneaking accepted here. A draw of 50 still succeeds.
         Wanted();
         Perks[pkPlunder] = 1;
         Perks[pkStreetRules] = 1;
         Record().answer4 = 1;
       },
       {50},
       sneakedIn,
       {"PictureQuestion Raid planet?", "YesNoQuestion Careful!", "NoticeDialog Success!"}},
      {"wanted, caught sneaking in with a draw of 51",
       [] {
         // The other side of the limit: with the same street rules a draw of 51 is one too high,
         // so a fight starts and no screen opens.
         Wanted();
         Perks[pkStreetRules] = 1;
         Record().answer4 = 1;
       },
       {51},
       {"fight"},
       {"YesNoQuestion Careful!", "NoticeDialog Failed!"}},
      {"wanted, the advanced street rules let a draw of 75 in",
       [] {
         // A draw of 75 would fail with the plain street rules, where 51 is already too high; the
         // advanced perk lifts the limit to at least 75.
         Wanted();
         Perks[pkStreetRules] = 1;
         Perks[pkAdvancedStreetRules] = 1;
         Record().answer4 = 1;
       },
       {75},
       sneakedIn,
       {"YesNoQuestion Careful!", "NoticeDialog Success!"}},
      {"a known pirate hideout",
       [] {
         // Ship and selection move together. The hideout closes the trade window before its
         // update, the other way round from a planet.
         PlayerShip[TShipRecord::Location] = kHideout;
         SelectedLocation = kHideout;
       },
       {},
       {"panel", "close trade", "update hideout", "hideout"},
       {}},
      {"a pirate hideout's landing story that sends the player back to space",
       [] {
         PlayerShip[TShipRecord::Location] = kHideout;
         SelectedLocation = kHideout;
         // Here the log ends after the panel sound, while the planet's story case still updates
         // its screen.
         BackToSpaceStoryAt(kHideout);
       },
       {},
       {"story", "panel"},
       {}},
      {"a hideout nobody knows of",
       [] {
         PlayerShip[TShipRecord::Location] = kHideout;
         SelectedLocation = kHideout;
         // An invisible hideout gives nothing away: no notice, no sound and no screen.
         Locations[kSystem][kHideout][TLocationRecord::Visible] = 0;
       },
       {},
       {},
       {}},
  };
  for (const Case& c : cases) {
    // Google Test calls SetUp and TearDown once around the whole test, so the loop repeats them to
    // give each case a fresh state and log. Both have to bear being called again, since the
    // framework's own TearDown still follows the last one.
    SetUp();
    c.state();
    {
      // The block limits the script to the landing call, so it is gone before the next case sets
      // up its state. The row is const, hence the copy of its draws.
      ScriptedDraws draws{std::vector<std::int32_t>(c.draws)};
      LandAtSelectedLocation();
    }
    EXPECT_EQ(Steps(), c.steps) << c.what;
    EXPECT_EQ(Topics(), c.dialogs) << c.what;
    TearDown();
  }
}

TEST_F(LandingPlacesTest, TheRaidOfferNamesResistanceRewardsAndTheCityPicture) {
  Wanted();
  Perks[pkPlunder] = 1;
  Locations[kSystem][kPlanet][TLocationRecord::Kind] = lkLocalCapital;
  Locations[kSystem][kPlanet][TLocationRecord::CityPicture] = 2;
  LandAtSelectedLocation();
  // Stops the test here if no dialog came, as the next line would read past the end. Only the
  // first dialog is checked; what follows the declined offer does not matter.
  ASSERT_FALSE(Record().dialogs.empty());
  const auto& offer = Record().dialogs[0];
  EXPECT_EQ(offer.text,
            "Do you wish to attempt to raid and plunder this planet? You can expect a very strong resistance and "
            "magnificent rewards.");
  // The recorder joins the two answers with a slash, so this checks both labels and their order.
  EXPECT_EQ(offer.topic2, "Yes/No");
  EXPECT_EQ(offer.picture, GetCityPictureName(2) + ".jpg");
}

// The resistance and rewards a raid offers grow with the kind of planet.
TEST_F(LandingPlacesTest, TheRaidOfferByTheKindOfPlanet) {
  // Mining and luxury worlds share their resistance but not their rewards, and luxury and
  // industrial worlds the other way round, so neither word can be derived from the other.
  const std::tuple<int, const char*, const char*> cases[] = {
      {lkAgricultural, "a weak", "few"},
      {lkMining, "a formidable", "some"},
      {lkLuxury, "a formidable", "great"},
      {lkIndustrial, "a strong", "great"},
      {lkLocalCapital, "a very strong", "magnificent"},
      {lkCapital, "an unmatched", "legendary"},
  };
  for (const auto& [kind, resistance, rewards] : cases) {
    SCOPED_TRACE(kind);
    SetUp();
    Wanted();
    Perks[pkPlunder] = 1;
    Locations[kSystem][kPlanet][TLocationRecord::Kind] = kind;
    LandAtSelectedLocation();
    ASSERT_FALSE(Record().dialogs.empty());
    EXPECT_EQ(Record().dialogs[0].text,
              std::string("Do you wish to attempt to raid and plunder this planet? You can expect ") + resistance +
                  " resistance and " + rewards + " rewards.");
    TearDown();
  }
}

TEST_F(LandingPlacesTest, TheCaughtPlayerFightsABiggerWarshipOfTheSystemsOwner) {
  Wanted();
  Perks[pkStreetRules] = 1;
  Record().answer4 = 1;
  {
    // A draw of 99 is far above the 50 that still gets in, so the player is caught.
    ScriptedDraws draws{99};
    LandAtSelectedLocation();
  }
  ASSERT_EQ(Fights().size(), 1u);
  const ShipFightRequest& fight = Fights()[0];
  EXPECT_EQ(fight.faction, faCoalition);
  // Role 1 is a warship. Together with the class check below, this rules out both a freighter and
  // a warship of the player's own size.
  EXPECT_EQ(GetShipProperty(fight.shipType, spRole), 1);
  EXPECT_GT(GetShipClass(fight.shipType), GetShipClass(kShadowcat));
  EXPECT_EQ(fight.expertise, 2);
  EXPECT_EQ(fight.level, 0);
  EXPECT_EQ(fight.alertTopic, "Hostile encounter!");
  EXPECT_EQ(fight.alertPicture, GetShipPictureName(fight.shipType, faCoalition) + "_Scene.jpg");
  // Compares the whole list: the encounter sound plays exactly once and no other sound is
  // recorded.
  EXPECT_EQ(Record().sounds, std::vector<std::string>{"encounter"});
}

// The ship types PickShipType draws from for a size class (above 1) and a
// faction, in their order: the forced bigger class of the class below, with
// the type draw scripted.
std::vector<std::int32_t> TypesOfClass(std::int32_t sizeClass, std::int32_t faction) {
  std::int32_t count = 0;
  {
    // Two draws are scripted, the first for the class and the second for the type. The range asked
    // for in the second is the number of types to choose from; at() throws if fewer than two draws
    // were made.
    ScriptedDraws probe{0, 0};
    PickShipType(2, kSystem, sizeClass - 1, faction, 1);
    count = probe.Ranges().at(1);
  }
  std::vector<std::int32_t> types;
  // Feeding 0 to count - 1 as the type draw walks through the whole list once, in the order the
  // picker uses, so an index here equals a type draw there.
  for (std::int32_t i = 0; i < count; ++i) {
    ScriptedDraws pick{0, i};
    types.push_back(PickShipType(2, kSystem, sizeClass - 1, faction, 1));
  }
  return types;
}

// The patrol that catches a sneaking player is drawn as in a secure system
// (one class up on a draw of 65) only at security 6 or in a war zone.
TEST_F(LandingPlacesTest, ThePatrolIsASecureSystemsOnlyAtSecuritySix) {
  const std::vector<std::int32_t> sameClass = TypesOfClass(2, faCoalition);
  const std::vector<std::int32_t> classUp = TypesOfClass(3, faCoalition);
  std::size_t i = 0;
  // Looks for one index at which both lists hold a warship. The same scripted type draw then gives
  // a valid patrol in either class, and the result depends only on whether the class went up.
  while (i < sameClass.size() && i < classUp.size() &&
         (GetShipProperty(sameClass[i], spRole) != 1 || GetShipProperty(classUp[i], spRole) != 1))
    ++i;
  ASSERT_TRUE(i < sameClass.size() && i < classUp.size()) << "no warship at the same place of both lists";
  // The two lists were built for classes 2 and 3, so they mean "same class" and "one up" only for
  // a class 2 ship.
  ASSERT_EQ(GetShipClass(PlayerShip[TShipRecord::ShipType]), 2);

  struct Case {
    std::int32_t security, invasion;
    bool secure;
  } cases[] = {{6, 0, true}, {5, 0, false}, {1, 0, false}, {5, 1, true}, {6, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.security) + " " + std::to_string(c.invasion));
    StarSystems[kSystem][TStarSystemRecord::SecurityLevel] = c.security;
    StarSystems[kSystem][TStarSystemRecord::InvasionActive] = c.invasion;
    std::vector<std::int32_t> draws;
    // Repeats the pair of class draw 65 and type draw i, so a search that tries again receives the
    // same numbers and cannot wander to another ship.
    for (int k = 0; k < 1001; ++k) {
      draws.push_back(65);
      draws.push_back(static_cast<std::int32_t>(i));
    }
    ScriptedDraws script(std::move(draws));
    EXPECT_EQ(PickLandingPatrolShip(kSystem, faCoalition), c.secure ? classUp[i] : sameClass[i]);
  }
}

// No warship is bigger than a battleship: the patrol is still a warship,
// never a freighter or the empty type the search happened to draw last.
TEST_F(LandingPlacesTest, ABattleshipIsEngagedByAWarshipAllTheSame) {
  int battleship = 0;
  // Takes the first type of class 5 with the warship role; the loop stops as soon as one is found,
  // and 0 means there is none.
  for (int t = 1; t <= kShipTypeCount && battleship == 0; ++t)
    if (GetShipClass(t) == 5 && GetShipProperty(t, spRole) == 1) battleship = t;
  ASSERT_NE(battleship, 0);
  PlayerShip[TShipRecord::ShipType] = battleship;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // One seed serves the six picks that follow, so the test makes 40 * 2 * 3 = 240 picks that are
    // the same on each run.
    RandSeed(seed);
    for (int kind : {1, 2})
      for (int faction : {faFederation, faCoalition, faPirates}) {
        // Kind 1 sets security 6, the secure case; kind 2 sets 3, an ordinary system. Both ways of
        // drawing must end in a warship.
        StarSystems[kSystem][TStarSystemRecord::SecurityLevel] = kind == 1 ? 6 : 3;
        const std::int32_t type = PickLandingPatrolShip(kSystem, faction);
        EXPECT_EQ(GetShipProperty(type, spRole), 1) << "seed " << seed << " faction " << faction;
      }
  }
}

}  // namespace
