#include "state/new_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "new_world_fixture.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/galaxy_definition.h"
#include "state/scenario_file.h"
#include "state/ship_types.h"

namespace {

using namespace new_world_test;

// The bar lists only what a profession gets beyond the guns, missiles and ECM that each one owns,
// so the expected number of owned abilities is three more than its length.
struct KitCase {
  int profession;
  std::vector<int> bar;  // slots 5.. in order
  std::vector<int> perks;
};

// Totals are compared as well as single entries, so an ability or perk granted by mistake fails
// too. Profession 5 has three bar entries and three perks: six abilities owned, slots 5 to 7
// filled, slot 8 empty.
TEST_F(NewWorldTest, EveryProfessionGetsItsKitInBarOrder) {
  const std::vector<KitCase> cases = {
      {1, {abFlee, abTaunt, abShieldBoost, abEvading}, {pkTrader, pkCriminalistics}},
      {2, {abFlee, abFocusedShield, abDiscipline, abEvading}, {pkTrader, pkCriminalistics}},
      {3, {abTaunt, abFocusBeam, abTargetLock, abAce}, {pkRewards, pkRumors}},
      {4, {abTaunt, abTractorBeam, abAce, abScattergun}, {pkTracking, pkRewards}},
      {5, {abFlee, abFocusedShield, abEvilTaunt}, {pkSyndicate, pkStreetRules, pkCleanRecord}},
      {6, {abFlee, abTractorBeam, abEmp, abEvilTaunt}, {pkDisguise, pkSyndicate}},
  };
  for (const KitCase& k : cases) {
    SCOPED_TRACE("profession " + std::to_string(k.profession));
    ClearGameState();
    // The assertion inside Create ends only Create itself. After a failed creation the failure is
    // recorded, but the checks below still run.
    Create(Choices(1, k.profession, 1));
    int owned = 0, perks = 0;
    // Adding the flags counts them only while each is 0 or 1; a flag of 2 would upset the total as
    // well.
    for (int a = 1; a <= kLastAbility; ++a) owned += OwnedAbilities[a];
    for (int p = 1; p <= kLastPerk; ++p) perks += Perks[p];
    EXPECT_EQ(owned, 3 + static_cast<int>(k.bar.size()));
    EXPECT_EQ(perks, static_cast<int>(k.perks.size()));
    for (int a : {abFireGuns, abFireMissiles, abEcm}) EXPECT_EQ(OwnedAbilities[a], 1);
    for (std::size_t i = 0; i < k.bar.size(); ++i) {
      EXPECT_EQ(AbilityBar[5 + i], k.bar[i]) << "bar slot " << 5 + i;
      EXPECT_EQ(OwnedAbilities[k.bar[i]], 1);
    }
    // The slot right after the kit must be empty: slot 9 for a kit of four, slot 8 for the kit of
    // three.
    EXPECT_EQ(AbilityBar[5 + k.bar.size()], 0);
    for (int p : k.perks) EXPECT_EQ(Perks[p], 1);
  }
}

TEST_F(NewWorldTest, AFleetOfficerOfTheOuterRimStartsAtHyraxanInItsService) {
  Create(Choices(2, 3, 5));
  EXPECT_EQ(Player[TPlayerRecord::Faction], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::System], 12);
  EXPECT_EQ(SystemName(12), "Hyraxan");
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::Faction], 2);
  // The system and location shown on screen have to start where the ship is, not at the values
  // left by the cleared tables.
  EXPECT_EQ(ViewedSystem, 12);
  EXPECT_EQ(SelectedLocation, 2);
  EXPECT_EQ(PlayerName, "Mara Quell");
  EXPECT_EQ(Player[TPlayerRecord::Portrait], 4);
  EXPECT_EQ(Player[TPlayerRecord::Gender], 2);
  EXPECT_EQ(Player[TPlayerRecord::Profession], 3);
}

// Faction 4 and profession 6 part the two ideas of belonging: the player's own faction becomes 0,
// while the ship and the towed ship carry livery 4. The perk kit of profession 6 includes
// pkSyndicate, which is what reveals the hideouts here.
TEST_F(NewWorldTest, ASyndicatePirateStartsCivilianAtNewMoscowAndSeesEveryHideout) {
  Create(Choices(4, 6, 3));
  EXPECT_EQ(Player[TPlayerRecord::Faction], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::System], 13);
  EXPECT_EQ(SystemName(13), "New Moscow");
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::Faction], 4);
  EXPECT_EQ(PlayerShip[TShipRecord::TowedShipFaction], 4);
  int hideouts = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      if (Locations[s][l][TLocationRecord::Kind] == lkPirateHideout) {
        ++hideouts;
        EXPECT_EQ(Locations[s][l][TLocationRecord::Visible], 1);
        EXPECT_EQ(Locations[s][l][TLocationRecord::HideoutRevealed], 1);
        // A revealed hideout shows its own name: text 3 has to equal text 1.
        EXPECT_EQ(LocationTexts[s][l][3], LocationTexts[s][l][1]);
      }
  // The count keeps the loop from passing with no hideout found, and the test of hidden hideouts
  // below relies on the same scenario having them.
  EXPECT_EQ(hideouts, 24);
}

// Profession 1 gets pkTrader and pkCriminalistics but not pkSyndicate, so the flags that the
// pirate's start sets to 1 have to stay 0.
TEST_F(NewWorldTest, WithoutTheSyndicatePerkHideoutsStartHidden) {
  Create(Choices(1, 1, 1));
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      if (Locations[s][l][TLocationRecord::Kind] == lkPirateHideout) {
        EXPECT_EQ(Locations[s][l][TLocationRecord::Visible], 0);
        EXPECT_EQ(Locations[s][l][TLocationRecord::HideoutRevealed], 0);
      }
}

TEST_F(NewWorldTest, PlayerShipAndStartValues) {
  // The default fitting puts a cargo system in before the capacity is taken.
  Rules().FitDefaultEquipment = [] { PlayerShip[TShipRecord::CargoSystemModel] = 2; };
  const int type = 9;
  // Over an earlier career's record the new one starts with no points, medals or missions.
  using namespace TPlayerRecord;
  const int startAtZero[] = {ExperiencePoints, SilverStar, GoldStar, MedalOfHonor, MissionsCompleted};
  // Written without clearing the tables afterwards, so a zero after Create shows that the set-up
  // itself reset the field.
  for (const int field : startAtZero) Player[field] = 5;
  Create(Choices(3, 4, type));
  for (const int field : startAtZero) EXPECT_EQ(Player[field], 0) << "field " << field;
  EXPECT_EQ(PlayerShip[TShipRecord::System], 16);
  EXPECT_EQ(Player[TPlayerRecord::Faction], 3);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10000);
  EXPECT_EQ(Player[TPlayerRecord::ExperienceLevel], 1);
  EXPECT_EQ(Player[TPlayerRecord::PilotWings], 1);
  EXPECT_EQ(Player[TPlayerRecord::CampaignRibbons], 3);
  EXPECT_EQ(Player[TPlayerRecord::Rank], 1);
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 3);
  EXPECT_EQ(Player[TPlayerRecord::TycoonDayCounter], 199);
  EXPECT_EQ(Player[TPlayerRecord::HideoutsLearned], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::ShipType], type);
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], -1);
  // The expected value comes from the same ship table the game uses, so the check below for more
  // than zero is needed to rule out 0 equalling 0.
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(type));
  EXPECT_GT(PlayerShip[TShipRecord::Shields], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::CargoCapacity], GetCargoCapacity(type, 2));
  // Shows that the check above can tell the order of steps: if the capacity were taken before the
  // fitting set model 2, it would be that of model 0, a different number for this ship type.
  EXPECT_NE(GetCargoCapacity(type, 2), GetCargoCapacity(type, 0));
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], GetShipProperty(type, spMinCrew));
  EXPECT_GT(PlayerShip[TShipRecord::Crewmen], 0);
  EXPECT_FALSE(NoAgingCheat);
}

// For ship types 24 and 26 the livery is 0 whatever faction was chosen, but the player still
// belongs to the chosen faction 1.
TEST_F(NewWorldTest, BlackWidowAndOrcaStartInPirateLivery) {
  for (int type : {24, 26}) {
    ClearGameState();
    Create(Choices(1, 3, type));
    EXPECT_EQ(PlayerShip[TShipRecord::Faction], 0) << type;
    EXPECT_EQ(PlayerShip[TShipRecord::TowedShipFaction], 0) << type;
    EXPECT_EQ(Player[TPlayerRecord::Faction], 1) << type;
  }
}

TEST_F(NewWorldTest, FactionsGoodsAndMarkets) {
  // An earlier game's governors were talked to a short while ago.
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) Locations[s][l][TLocationRecord::GovernorTalkCooldown] = 1000;
  Create(Choices(1, 1, 1));
  const char* names[6][3] = {{"Pirate", "Pirate", "CivilianLogo"},
                             {"Federation", "Federation", "FederationLogo"},
                             {"Outer Rim Alliance", "Outer Rim", "OuterRimLogo"},
                             {"Trading Coalition", "Coalition", "CoalitionLogo"},
                             {"Syndicate Of Arms", "Syndicate", "SyndicateLogo"},
                             {"Pirate Empire", "Pirate Empire", "PirateEmpireLogo"}};
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(FactionTexts[f][1], names[f][0]);
    EXPECT_EQ(FactionTexts[f][2], names[f][1]);
    EXPECT_EQ(FactionTexts[f][5], names[f][2]);
    // Only factions 1 to 4 start active; 0 and 5 do not. The inner loop then covers all 36 pairs,
    // each faction with itself included, and expects no war.
    EXPECT_EQ(FactionRelations[f][TFactionRecord::Active], f >= 1 && f <= 4 ? 1 : 0) << f;
    for (int g = 0; g < 6; ++g) EXPECT_EQ(FactionRelations[f][TFactionRecord::AtWarWith(g)], 0);
  }
  // Every good's name and base price; the contraband (13..18) is marked by a star.
  const std::pair<const char*, int> goods[] = {
      {"Supplies", 100},    {"Medicals", 300},    {"Weapons", 600},      {"Synthetics", 100}, {"Robotics", 400},
      {"Engines", 800},     {"Delicacies", 300},  {"Rare pets", 600},    {"Jewelry", 600},    {"Super Ore", 100},
      {"Diamonds", 300},    {"Antimatter", 600},  {"*Rum", 500},         {"*Tobacco", 1000},  {"*Dreamdisc", 500},
      {"*Literature", 500}, {"*Religious", 1000}, {"*Stolen data", 1000}};
  // The game numbers goods from 1 and the list here from 0, hence g - 1: good 14 is entry 13,
  // "*Tobacco" at 1000.
  for (int g = 1; g <= 18; ++g) {
    EXPECT_EQ(GoodNames[g], goods[g - 1].first) << g;
    EXPECT_EQ(GoodBasePrices[g], goods[g - 1].second) << g;
  }
  EXPECT_TRUE(GoodNames[19].empty());
  int markets = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      const TDataRow& loc = Locations[s][l];
      // A market is a visible place with a kind above 0. The pirate hideouts are invisible for
      // profession 1, so they drop out and must have no popularity, prices or stock.
      const bool market = loc[TLocationRecord::Visible] != 0 && loc[TLocationRecord::Kind] > 0;
      markets += market;
      EXPECT_EQ(loc[TLocationRecord::GovernorPopularity], market ? 40 : 0) << s << "/" << l;
      if (market) {
        EXPECT_EQ(loc[TLocationRecord::GovernorTalkCooldown], 0) << s << "/" << l;
      }
      // Good 3 costs 600, exactly its base price, so no drift is applied at the start. Good 40
      // lies beyond the 18 named goods and is still stocked with 50.
      EXPECT_EQ(GoodPrices[s][l][3], market ? 600 : 0) << s << "/" << l;
      EXPECT_EQ(GoodStock[s][l][3], market ? 50 : 0) << s << "/" << l;
      EXPECT_EQ(GoodStock[s][l][40], market ? 50 : 0) << s << "/" << l;
    }
  EXPECT_EQ(markets, 95);  // 96 planets and bases, one of them unclassified
}

TEST_F(NewWorldTest, StoriesAreDrawnFromOneToTenAndOnlyWherePresent) {
  // No results are scripted; the object is here for the ranges it records. The first draw of the
  // set-up must ask for a range of 10, the draw of a story.
  ScriptedDraws watch({});
  Create(Choices(1, 1, 1));
  EXPECT_EQ(watch.Ranges().front(), 10);
  int withStory = 0, without = 0;
  // Row 0 of both indexes is included, unlike in the market checks, because a story entry there
  // has to follow the same rules.
  for (int s = 0; s <= kSystemCount; ++s)
    for (int l = 0; l <= kSlotCount; ++l) {
      const TDataRow& st = StoryState[s][l];
      const int story = st[TStoryStateRecord::StoryLine];
      if (story > 0) {
        ++withStory;
        EXPECT_LE(story, 10);
        EXPECT_TRUE(StoryPresent(s, l, story)) << s << "/" << l;
        EXPECT_EQ(st[TStoryStateRecord::NextStep], 1);
      } else {
        // No story there, or 25 draws missed the few it has.
        EXPECT_EQ(st[TStoryStateRecord::NextStep], 0) << s << "/" << l;
        // Tells apart the two reasons for having no story. Only places where none of the stories
        // exists count towards without, not those whose draws all missed.
        bool any = false;
        for (int k = kFirstStory; k <= kLastStory; ++k) any = any || StoryPresent(s, l, k);
        without += !any;
      }
      EXPECT_EQ(st[TStoryStateRecord::LastStep], 0);
    }
  EXPECT_GT(withStory, 0);
  // Together with the check above this proves that both branches of the loop were taken.
  EXPECT_GT(without, 0);
}

TEST_F(NewWorldTest, WarmUpRunsOneHundredQuietDaysAndTheCalendarStartsAtDayOne) {
  // Every warm-up day runs with the flag set, which keeps the day tick quiet.
  Create(Choices(1, 1, 1));
  EXPECT_EQ(DayTicks().days, kWarmUpDays);
  EXPECT_EQ(DayTicks().daysOutsideWarmUp, 0);
  EXPECT_FALSE(NewWorldWarmUp);
  EXPECT_EQ(GameDay, 1);
  // News of the warm-up is dated up to the new day 1 and keeps its order and durations.
  EXPECT_EQ(NewsItems[1][TNewsRecord::DayCreated], 1);
  for (int i = 1; i <= kNewsCount; ++i) {
    ASSERT_EQ(NewsItems[i][TNewsRecord::Active], 1);
    EXPECT_EQ(NewsItems[i][TNewsRecord::DayCreated], 2 - i);
    EXPECT_EQ(NewsItems[i][TNewsRecord::DaysLeft], 30);
  }
}

TEST_F(NewWorldTest, OneSpaceObjectAppearsInTheStartSystem) {
  Create(Choices(2, 1, 1));
  int objects = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    for (int o = 1; o <= kSpaceObjectCount; ++o)
      if (SpaceObjects[s][o][TSpaceObjectRecord::Active] != 0) {
        ++objects;
        // System 12 is where faction 2 starts. The total is checked after the loop, so neither a
        // stray object nor a missing one passes.
        EXPECT_EQ(s, 12);
      }
  EXPECT_EQ(objects, 1);
}

// The treasure-fleet draw is the last of the set-up; a stand-in for the space
// object spawn scripts it after the warm-up has settled who owns what.
struct TreasureCase {
  // The owners are forced on systems 22 and 11, and draw is the result the scripted random number
  // gives.
  int owner22, owner11, draw;
  // What the player's record must hold afterwards; 0 and 0 mean that no fleet set out.
  int system, timer;
};
std::optional<ScriptedDraws> treasureScript;
TreasureCase treasureCase;

// System 22 is preferred and 11 is the fallback: owners 1 and 2 give 22, owners 2 and 1 give 11,
// owners 2 and 3 give none. A draw of 50 still starts the fleet and 51 does not, which fixes the
// limit.
TEST_F(NewWorldTest, TreasureFleetStartsWhereTheFederationHoldsItsRoute) {
  const TreasureCase cases[] = {
      {1, 1, 50, 22, 60}, {1, 2, 0, 22, 60}, {2, 1, 17, 11, 60}, {2, 3, 0, 0, 0}, {1, 1, 51, 0, 0},
  };
  for (const TreasureCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.owner22) + " " + std::to_string(c.owner11) + " " + std::to_string(c.draw));
    ClearGameState();
    treasureCase = c;
    Rules().SpawnSpaceObject = [](std::int32_t) -> std::int32_t {
      StarSystems[22][TStarSystemRecord::Owner] = treasureCase.owner22;
      StarSystems[11][TStarSystemRecord::Owner] = treasureCase.owner11;
      treasureScript.emplace(std::initializer_list<std::int32_t>{treasureCase.draw});
      return 0;
    };
    Create(Choices(1, 1, 1));
    ASSERT_TRUE(treasureScript.has_value());
    // Exactly one draw, out of 100, follows the space object spawn. A further draw added after it
    // would show here.
    EXPECT_EQ(treasureScript->Ranges(), std::vector<std::int32_t>{100});
    treasureScript.reset();
    EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], c.system);
    EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], c.timer);
  }
}

TEST_F(NewWorldTest, AMissingScenarioFileStopsTheSetUpBeforeTheWarmUp) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "kv_no_scenario_here";
  std::filesystem::create_directories(empty);
  // The folder exists but is empty, so it is the scenario file that is missing and not the folder.
  // TearDown puts the former data folder back.
  SetDataFolder(empty);
  const NewWorldResult result = CreateNewWorld(Choices(1, 1, 1));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("TheDravenmor.kvx"), std::string::npos) << result.message;
  EXPECT_EQ(DayTicks().days, 0);
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::Exists], 0);
  std::filesystem::remove_all(empty);
}

TEST_F(NewWorldTest, ChoicesOutsideTheirRangesAreRefusedBeforeAnythingChanges) {
  // Everything but the portrait is valid, so the refusal can only be about the portrait.
  const auto portrait = [](int p) {
    NewCharacterChoices c = Choices(1, 1, 1);
    c.portrait = p;
    return c;
  };
  const std::pair<NewCharacterChoices, const char*> bad[] = {
      {Choices(0, 1, 1), "The starting faction 0 does not exist."},
      {Choices(5, 1, 1), "The starting faction 5 does not exist."},
      {Choices(1, 0, 1), "The profession 0 does not exist."},
      {Choices(1, 7, 1), "The profession 7 does not exist."},
      {Choices(1, 1, 0), "The ship type 0 does not exist."},
      {Choices(1, 1, 32), "The ship type 32 does not exist."},
      {portrait(-1), "The portrait -1 does not exist."},
      {portrait(7), "The portrait 7 does not exist."},
  };
  for (const auto& [c, message] : bad) {
    const NewWorldResult result = CreateNewWorld(c);
    EXPECT_FALSE(result.ok) << message;
    EXPECT_EQ(result.message, message);
    // The tables were cleared in SetUp, so zero credits and no living ship show that a refused
    // choice wrote neither of these.
    EXPECT_EQ(Player[TPlayerRecord::Credits], 0);
    EXPECT_EQ(PlayerShip[TShipRecord::Alive], 0);
  }
  // The first and the last portrait are the player's to choose.
  for (int p : {0, 6}) {
    ASSERT_TRUE(CreateNewWorld(portrait(p)).ok) << p;
    EXPECT_EQ(Player[TPlayerRecord::Portrait], p);
  }
}

}  // namespace
