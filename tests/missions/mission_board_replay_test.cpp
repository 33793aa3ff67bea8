// The mission boards over many random galaxies and days: every offer and the
// range of every draw must stay exactly as recorded, so a rework of the board
// routine cannot change a single offer or the order of its draws.

#include <gtest/gtest.h>

#include <cstdint>

#include "mission_test_support.h"
#include "state/galaxy_definition.h"
#include "state/random.h"
#include "tests/navigation/replay_support.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// A galaxy that reaches every build of the boards: every faction and size
// class, wars of any length, invasions by any side, hidden, storage and
// re-kinded locations, wormholes into odd numbers and half-filled boards.
class BoardShuffle : replay_test::ShuffleDice {
 public:
  using ShuffleDice::ShuffleDice;

  // Run once on a freshly built galaxy, whose layout it alters. The order and number of dice rolls
  // decide each galaxy, so adding, dropping or swapping a roll here changes the later ones and no
  // longer matches the recorded sums.
  void Apply() {
    for (int s = 1; s <= kSystemCount; ++s) ShuffleSystem(s);
    for (int a = 1; a <= 4; ++a)
      for (int b = a + 1; b <= 5; ++b)
        if (Chance(35)) {
          // About one war in five has 0 days on its count, the rest 1 to 200. War mark and days go
          // into the rows of both factions, so the two sides agree.
          const int days = Chance(80) ? Pick(1, 200) : 0;
          FactionRelations[a][TFactionRecord::AtWarWith(b)] = FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
          FactionRelations[a][TFactionRecord::RelationDays(b)] = FactionRelations[b][TFactionRecord::RelationDays(a)] =
              days;
        }
    Player[TPlayerRecord::Faction] = Chance(90) ? Pick(1, 4) : Pick(0, 5);
    PlayerShip[TShipRecord::ShipType] = WarshipOfClass(Pick(1, 5));
    // Replaces the warship in about one galaxy in ten by any ship type, so types outside
    // WarshipOfClass reach the boards too.
    if (Chance(10)) PlayerShip[TShipRecord::ShipType] = Pick(1, kShipTypeCount);
    PlayerShip[TShipRecord::System] = Pick(1, kSystemCount);
    // The range passes 10,000, above which a good gets no Transport, so both sides of that edge
    // can occur.
    if (Chance(10)) GoodBasePrices[Pick(1, 18)] = Pick(0, 20'000);
  }

  // Between days the player moves, takes offers, and the wars turn.
  void NextDay() {
    if (Chance(30)) PlayerShip[TShipRecord::System] = Pick(1, kSystemCount);
    // The same slot may be picked twice, or an empty one, so eight picks can take fewer than eight
    // offers.
    for (int n = Pick(0, 8); n > 0; --n) ClearRows(MissionOffers[Pick(1, kSystemCount)][Pick(1, kOfferCount)]);
    if (Chance(10)) {
      const int s = Pick(1, kSystemCount);
      // Mark and attacker are rolled apart: an attacker may stay set with no invasion running, and
      // an invasion may have attacker 0 or the system's own owner.
      StarSystems[s][TStarSystemRecord::InvasionActive] = Chance(50);
      StarSystems[s][TStarSystemRecord::InvasionAttacker] = Pick(0, 5);
    }
    // The offers drawn for the old ship stay on the boards, so the new class refills beside them.
    if (Chance(5)) PlayerShip[TShipRecord::ShipType] = WarshipOfClass(Pick(1, 5));
  }

 private:
  // Each field is changed by its own percentage and otherwise keeps what BuildGalaxy laid out. A
  // system marked as not existing still gets the rest of its rolls.
  void ShuffleSystem(int s) {
    auto& sys = StarSystems[s];
    if (Chance(4)) sys[TStarSystemRecord::Exists] = 0;
    if (Chance(25)) sys[TStarSystemRecord::Owner] = Pick(0, 5);
    if (Chance(10)) sys[TStarSystemRecord::SecurityLevel] = Pick(1, 6);
    if (Chance(20)) {
      sys[TStarSystemRecord::InvasionActive] = 1;
      sys[TStarSystemRecord::InvasionAttacker] = Pick(0, 5);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      auto& row = Locations[s][slot];
      if (Chance(10)) row[TLocationRecord::Visible] = 0;
      // The chance is rolled before the kind is looked at, so each slot uses a roll here, wormhole
      // or not. Below, the kind comes first and only wormholes roll. Swapping either test would
      // shift the later rolls.
      if (Chance(6) && row[TLocationRecord::Kind] != lkWormhole) row[TLocationRecord::Kind] = Pick(-1, 6);
      if (row[TLocationRecord::Kind] == lkWormhole && Chance(6))
        row[TLocationRecord::WormholeTargetSystem] = Pick(-1, 26);
      if (Chance(8)) row[TLocationRecord::StorageSite] = 1;
    }
    // About a quarter of the slots start filled with made-up offers that need not be possible
    // ones. They still steer the refills: a type held twice, for example, is refused to a new
    // offer.
    for (int k = 1; k <= kOfferCount; ++k) {
      if (!Chance(25)) continue;
      auto& offer = MissionOffers[s][k];
      offer[Active] = 1;
      offer[MissionType] = Pick(1, 27);
      offer[TargetSystem] = Pick(0, 25);
      offer[TargetLocation] = Pick(0, 10);
      offer[NavSystem1] = Pick(0, 25);
    }
  }
};

// Each number the boards drew from or hold, as eight bytes.
void AddNumber(replay_test::Checksum& sum, std::int64_t value) { sum.Add(static_cast<std::uint64_t>(value)); }

// Recorded from the board routine as first written, twelve days per galaxy.
constexpr std::uint64_t kRecorded[] = {
    0x32cb0191c39d87ecull, 0xc4f8d34beeb12bf6ull, 0x319e79471f29292dull, 0x8c40fb762e6d79c4ull, 0xeaba713d92b2fc72ull,
    0x493ff3b6f9fede9aull, 0xe5f6ced8f7b59622ull, 0x4cc3dafb5c75ae7full, 0x37a009365a8fef4eull, 0xe857646436091dcdull,
    0xe7807721e42de73full, 0xa188f3d7b7fd18fdull, 0x3bc8d88570f069f5ull, 0xb0a9c7a5e0ede4ebull, 0x011cd4a62e34a1ebull,
    0x928f625849c4f9c0ull, 0xa2816d95ffd6bc07ull, 0x472a1ceabcc4bcc1ull, 0x577c9346b54d3b06ull, 0x93450eae4b4ad9fbull,
    0x1e5626beeb1da2c8ull, 0x2834f7b91efa4a0dull, 0x1addb4c6d31c6173ull, 0x867a7350b2053488ull, 0x58f11c5d936ea8feull,
    0x5c263a43fe3aa6aaull, 0x761df10fb004bb2cull, 0x7d8780dbb21d4bb5ull, 0x7743ad92c2a9060cull, 0x25207028b21587aeull,
    0x1703131b53f47aa9ull, 0xcdc8c0c6bd008c55ull, 0x75ead37878ad90b9ull, 0xedbe402a230c5ec2ull, 0xcec1d6a7caf0408dull,
    0x8c4bd35dfa3c33d2ull, 0x5e643ac1c613156bull, 0x83d5de62c90d0f92ull, 0x6359f751593b1fbeull, 0x1486690dcbfd3d60ull,
    0xe94229eae44df6a5ull, 0xc2255f7f3830bceeull, 0x75257ed841e0949eull, 0x7a936532b963647cull, 0xd55080533512443full,
    0x153fdc574b939cb8ull, 0xe7bde24e6e648302ull, 0x0e90647bde582dffull, 0x1500466d309c3098ull, 0x504428efc2b45116ull,
    0xbe20d58024837bb8ull, 0x3ae491d4b01daf93ull, 0x050c65e9f9fd485dull, 0xe1504ecae2346d5dull, 0x795f03d240f445e0ull,
    0x302355e5e296512bull, 0x4a7ed0174aa995a7ull, 0x9cdb0e82463df492ull, 0xb736b1532ccb6a45ull, 0x05f17f6af45c8e47ull,
    0xfa643b67a6e69e33ull, 0xb6e038c59bc1d12bull, 0x6130ab9db27b2297ull, 0xc4c77e78cf8a4313ull, 0x763257a9611787e9ull,
    0xac8ad8b5e945a652ull, 0xd5f7c6ac67f9174cull, 0x2f0d250cf1312ae9ull, 0xc9d10815fc323b75ull, 0x956af5030658a2a6ull,
    0x8eeaf844a2b102a1ull, 0x3226e0acb54eb3f5ull, 0x56dc5b6673acf9abull, 0xc7cb170d786f3dd6ull, 0x6b450aa14ba0ac01ull,
    0x9e9337ccc20d8993ull, 0x47b2eb968fe0083bull, 0xa03170c52bb5ca8full, 0x29154c6fce8ff53dull, 0xf3d617b232c5f7fcull,
};

class BoardReplayTest : public MissionTest {};

TEST_F(BoardReplayTest, ManyRandomDaysKeepEveryOfferAndDraw) {
  // Each galaxy is built from its seed alone, starting from a cleared state, so its sum does not
  // depend on the galaxies run before it.
  replay_test::ExpectRecorded(kRecorded, [](int seed) {
    ClearGameState();
    BuildGalaxy();
    SetGoods();
    // The shuffle and the game draw from separate generators: seed 1 gives 7922 here and 501 for
    // RandSeed below. The boards' draws therefore never change what the shuffle does on later
    // days. The unsigned product wraps instead of overflowing.
    BoardShuffle shuffle(static_cast<std::uint32_t>(seed) * 7919u + 3u);
    shuffle.Apply();
    RandSeed(static_cast<std::uint64_t>(seed) + 500);
    replay_test::Checksum sum;
    for (int day = 0; day < 12; ++day) {
      shuffle.NextDay();
      // With an empty script the draws stay free and only their ranges are noted. Made anew after
      // NextDay, it holds the ranges of this day's refresh alone.
      const ScriptedDraws watch{};
      RefreshMissionOffers();
      // The count goes in ahead of the ranges, so a draw more or less shows even where the numbers
      // after it would look alike.
      AddNumber(sum, static_cast<std::int64_t>(watch.Ranges().size()));
      for (const std::int32_t range : watch.Ranges()) AddNumber(sum, range);
      // The whole table is summed, with board 0 and the slots outside 1 to kOfferCount, so a stray
      // write there changes the sum as well.
      for (const auto& board : MissionOffers)
        for (const TDataRow& offer : board)
          for (const std::int32_t value : offer) AddNumber(sum, value);
    }
    return sum.Value();
  });
}

}  // namespace
