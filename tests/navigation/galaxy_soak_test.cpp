/*
 * Runs the galaxy's daily rules together through a long seeded game and checks the tables after
 * each day. The loop sets the day, lets diplomacy, market events and campaigns act, and then ages
 * radar contacts and space objects. In between, the test moves the player, investigates objects
 * and asks for scanner texts, so the rules meet changing states. CheckGalaxy closes each day, and
 * the final counts show that the run had wars, invasions, captures and objects to check.
 */
#include <gtest/gtest.h>

#include <string>

#include "galaxy_sim_fixture.h"
#include "navigation/encounters.h"
#include "navigation/news_list.h"
#include "navigation/prices.h"
#include "navigation/scanner_texts.h"
#include "navigation/space_objects.h"
#include "navigation/war.h"
#include "state/random.h"
#include "state/ship_types.h"

namespace {

using namespace galaxy_test;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Every index the galaxy's daily steps write is one a table can take.
void CheckGalaxy(int day) {
  for (int s = 1; s <= kSystemCount; ++s) {
    const auto& row = StarSystems[s];
    ASSERT_TRUE(InRange(row[TStarSystemRecord::Owner], 0, 5)) << "day " << day << " system " << s;
    // Attacker and length have to be valid only while an invasion runs. Attacker and owner must
    // differ, so a capture may not leave the new owner invading its own system.
    if (row[TStarSystemRecord::InvasionActive] > 0) {
      ASSERT_TRUE(InRange(row[TStarSystemRecord::InvasionAttacker], 1, 4)) << "day " << day;
      ASSERT_TRUE(InRange(row[TStarSystemRecord::InvasionLength], 200, 399)) << "day " << day;
      ASSERT_NE(row[TStarSystemRecord::InvasionAttacker], row[TStarSystemRecord::Owner]) << "day " << day;
    }
    for (int k = 1; k <= kSpaceObjectCount; ++k) {
      const auto& object = SpaceObjects[s][k];
      if (object[TSpaceObjectRecord::Active] == 0) continue;
      const int kind = object[TSpaceObjectRecord::Kind];
      ASSERT_TRUE(InRange(kind, 1, 5) || kind == sokEnemySecretData || kind == sokOwnSecretData) << "day " << day;
      // The lower limit is 1, so an object whose days have run out must already be inactive when
      // the day is checked.
      ASSERT_TRUE(InRange(object[TSpaceObjectRecord::DaysLeft], 1, 300)) << "day " << day;
    }
  }
  // War is stored once in each of the two rows; a step that changes only one of them fails here.
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 5; ++b)
      ASSERT_EQ(FactionRelations[a][TFactionRecord::AtWarWith(b)], FactionRelations[b][TFactionRecord::AtWarWith(a)]);
  for (int c = 1; c <= kRadarContactCount; ++c) {
    const auto& contact = RadarContacts[c];
    if (contact[TRadarContact::Active] == 0) continue;
    ASSERT_TRUE(InRange(contact[TRadarContact::ShipType], 1, kShipTypeCount)) << "day " << day;
    ASSERT_TRUE(InRange(contact[TRadarContact::Faction], 0, 4)) << "day " << day;
    ASSERT_TRUE(InRange(contact[TRadarContact::ContactKind], 1, 3)) << "day " << day;
    ASSERT_TRUE(InRange(contact[TRadarContact::SubKind], 1, 5)) << "day " << day;
    ASSERT_TRUE(InRange(contact[TRadarContact::Level], 0, 2)) << "day " << day;
  }
  for (int n = 1; n <= kNewsCount; ++n)
    if (NewsItems[n][TNewsRecord::Active] > 0) {
      ASSERT_TRUE(InRange(NewsItems[n][TNewsRecord::NewsType], 1, 20));
    }
}

TEST_F(GalaxySimTest, TenThousandDaysOfGalaxyLeaveEveryTableInRange) {
  LayOutGalaxy();
  Record().navigationShown = true;
  PlayerShip[TShipRecord::CargoCapacity] = 60;
  // Replaces the fixture's seed, so a failing day comes back on each run.
  RandSeed(2024);
  int wars = 0, invasions = 0, captures = 0, objects = 0;
  for (int day = 1; day <= 10000; ++day) {
    // Set before the daily steps, because the news count below compares each item's creation day
    // with it.
    GameDay = day;
    DailyDiplomacy();
    DailyMarketEvent();
    DailyCampaignResolution();
    DailyTreasureFleet();
    // The market reads the wars and invasions; every tenth day is enough to
    // cross it with them and keeps the soak fast under the sanitizers.
    if (day % 10 == 0) {
      RecomputePrices();
      RecomputeStock();
    }
    AgeAndRefillRadarContacts();
    AgeAndSpawnSpaceObjects();
    CheckCivilWarWon();
    // These extra draws are part of the seeded run: adding, dropping or reordering one shifts the
    // draws that follow.
    if (day % 7 == 0) PlayerShip[TShipRecord::System] = 1 + Random(kSystemCount);
    if (day % 3 == 0) InvestigateSpaceObject(1 + Random(kSpaceObjectCount));
    for (int c = 1; c <= kRadarContactCount; ++c) {
      if (RadarContacts[c][TRadarContact::Active] == 0) continue;
      const int kind = RadarContacts[c][TRadarContact::ContactKind];
      const std::string text = kind == ckPirate   ? ScannerPirateText(c)
                               : kind == ckTrader ? ScannerTraderText(c)
                                                  : ScannerMilitaryText(c);
      ASSERT_FALSE(text.empty());
    }
    // The result is not used; the call only exercises the ship choice with varied arguments.
    if (day % 50 == 0) PickShipType(GetSystemKind(PlayerShip[TShipRecord::System]), 1, 1 + Random(5), Random(6), 0);
    for (int n = 1; n <= kNewsCount; ++n) {
      const int type = NewsItems[n][TNewsRecord::NewsType];
      // An item stays in the list for many days. Counting it only on the day it was created keeps
      // one war from being counted again on each later day.
      if (NewsItems[n][TNewsRecord::DayCreated] != day || NewsItems[n][TNewsRecord::Active] == 0) continue;
      wars += type == ntWarDeclared;
      invasions += type == ntInvasionBegun;
      captures += type == ntSystemCaptured;
    }
    for (int s = 1; s <= kSystemCount; ++s)
      for (int k = 1; k <= kSpaceObjectCount; ++k) objects += SpaceObjects[s][k][TSpaceObjectRecord::Active];
    CheckGalaxy(day);
    // A failed ASSERT inside CheckGalaxy leaves only that function, so without this line the loop
    // would run on with a broken galaxy.
    if (HasFatalFailure()) return;
  }
  // Without these counts a galaxy in which nothing happened would pass the range checks too.
  EXPECT_GT(wars, 0);
  EXPECT_GT(invasions, 0);
  EXPECT_GT(captures, 0);
  EXPECT_GT(objects, 0);
}

}  // namespace
