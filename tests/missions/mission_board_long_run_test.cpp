// A thousand days of board refreshes over the laid-out galaxy while the
// player's faction, ship and position, the wars and the invasions change.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <string>

#include "mission_test_support.h"
#include "missions/mission_board.h"
#include "state/galaxy_definition.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// One hundred days of the long run: the test enters kPhases[day / 100], so day 250 plays row 2. A
// first number of 0 in a war or invasion pair leaves that pair unused.
struct Phase {
  int faction;
  int sizeClass;
  int war[2];           // factions at war, {0, 0} for peace
  int invasions[2][2];  // {system, attacker}
};

// Days 0 to 999 index rows 0 to 9, so a longer run needs more rows. Neighbouring rows differ in
// size class, which makes the boards be emptied at each change of phase.
constexpr Phase kPhases[] = {
    {1, 1, {0, 0}, {{0, 0}, {0, 0}}},  {1, 2, {1, 3}, {{5, 1}, {2, 3}}},   {3, 3, {1, 3}, {{5, 1}, {2, 3}}},
    {1, 5, {1, 3}, {{5, 1}, {2, 3}}},  {0, 2, {1, 3}, {{5, 1}, {0, 0}}},   {3, 5, {3, 1}, {{6, 1}, {5, 1}}},
    {4, 4, {4, 1}, {{17, 1}, {7, 4}}}, {2, 5, {2, 1}, {{15, 1}, {10, 2}}}, {1, 3, {1, 4}, {{17, 1}, {0, 0}}},
    {3, 5, {0, 0}, {{0, 0}, {0, 0}}},
};

// Wars and invasions are wiped before the new ones are set, so nothing of the last phase carries
// over. Standing offers are left alone; the test empties them itself.
void EnterPhase(const Phase& p) {
  for (int s = 1; s <= kSystemCount; ++s) {
    StarSystems[s][TStarSystemRecord::InvasionActive] = 0;
    StarSystems[s][TStarSystemRecord::InvasionAttacker] = 0;
  }
  for (auto& row : FactionRelations)
    for (int g = 0; g <= 5; ++g) row[TFactionRecord::AtWarWith(g)] = row[TFactionRecord::RelationDays(g)] = 0;
  if (p.war[0] != 0) SetWar(p.war[0], p.war[1]);
  for (const auto& inv : p.invasions)
    if (inv[0] != 0) StartInvasion(inv[0], inv[1]);
  Player[TPlayerRecord::Faction] = p.faction;
  PlayerShip[TShipRecord::ShipType] = WarshipOfClass(p.sizeClass);
}

class BoardLongRun : public MissionTest {};

TEST_F(BoardLongRun, AThousandDaysKeepEveryBoardFullOfCompleteOffers) {
  BuildGalaxy();
  RandSeed(2024);
  // The player's moves have a generator of their own, so the number of draws the boards make
  // cannot shift where he goes.
  std::mt19937 moves(7);
  SetPlayer(1, 1, 2);
  std::map<int, int> offered;
  // A refresh fills one slot of a board, so six slots take days 0 to 5; an empty slot fails the
  // test from day 6 on.
  int fullSince = 6;
  const auto started = std::chrono::steady_clock::now();
  for (int day = 0; day < 1000; ++day) {
    if (day % 100 == 0) {
      EnterPhase(kPhases[day / 100]);
      // A new ship: every slot of every board is emptied, one refresh each.
      if (day > 0 && kPhases[day / 100].sizeClass != kPhases[day / 100 - 1].sizeClass) {
        for (int s = 1; s <= kSystemCount; ++s)
          for (int k = 1; k <= kOfferCount; ++k) {
            ClearRows(MissionOffers[s][k]);
            // This refreshes all boards, not just board s, so the slot just emptied is refilled
            // for the new ship before the next one is cleared.
            RefreshMissionOffers();
          }
        fullSince = day + 6;
      }
    }
    PlayerShip[TShipRecord::System] = static_cast<int>(moves() % kSystemCount) + 1;
    // Now and then the player takes an offer of the board he is at.
    if (moves() % 3 == 0) ClearRows(MissionOffers[PlayerShip[TShipRecord::System]][moves() % kOfferCount + 1]);
    // Comes after the player's take, so that the slot he emptied can be refilled before the day's
    // check.
    RefreshMissionOffers();

    for (int s = 1; s <= kSystemCount; ++s) {
      std::map<int, int> count;
      for (int k = 1; k <= kOfferCount; ++k) {
        const TDataRow& o = MissionOffers[s][k];
        if (o[Active] == 0) {
          ASSERT_LT(day, fullSince) << "board " << s << " slot " << k << " empty on day " << day;
          continue;
        }
        ASSERT_TRUE(OfferComplete(o, s)) << "slot " << k << " day " << day;
        ++count[o[MissionType]];
        ++offered[o[MissionType]];
      }
      for (const auto& [type, n] : count) {
        // Supply is exempt because a board falls back to it after ten failed attempts, whatever
        // number it already holds.
        if (type != mtSupply) {
          ASSERT_LE(n, BoardTypeLimit(type)) << "type " << type << " board " << s;
        }
        if (type == mtStrike) {
          ASSERT_LE(n, 1);
        }
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  RecordProperty("seconds", std::to_string(seconds));
  // An offer is counted again on each day it stands, so only zero or not zero has a meaning here.
  // Type 27, the flagship, is drawn by no board.
  for (int type = 1; type <= 26; ++type) EXPECT_GT(offered[type], 0) << "type " << type << " never offered";
  for (int k = 0; k < 8; ++k) EXPECT_EQ(MissionOffers[0][k], TDataRow{});
}

}  // namespace
