// The units of a Supply and a Combat Transport offer: 3,000 of a good whose
// base price is up to 300, 2,000 up to 10,000 and none above; a fifth of that
// for a fighter or a corvette, half for a destroyer. A Combat Transport carries
// a third of it, and a fifth again of its one illegal good.

#include <gtest/gtest.h>

#include <cstdint>

#include "mission_test_support.h"
#include "missions/mission_board.h"
#include "state/random.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// The Federation's boards of systems 1 and 2; the ship in system 3.
class DeliveryUnitsTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    MakeSystem(1, 1);
    MakeSystem(2, 1);
    MakeSystem(3, 2);
  }
};

// The place in the Combat Transport's list of goods of each good it draws.
int CombatGoodDraw(int good) {
  switch (good) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 5: return 3;
    case 6: return 4;
    case 12: return 5;
    default: return 7;  // good 18
  }
}

TEST_F(DeliveryUnitsTest, UnitsByTheGoodsPriceAndTheShipsClass) {
  struct Case {
    int type;
    int sizeClass;
    int good;
    int price;  // the good's base price; 0 keeps the new-game one
    int units;  // 0: no offer
  };
  const Case cases[] = {
      {mtSupply, 2, 1, 0, 600},
      {mtSupply, 2, 3, 0, 400},
      {mtSupply, 3, 2, 0, 1'500},
      {mtSupply, 3, 6, 0, 1'000},
      {mtSupply, 4, 1, 0, 3'000},
      {mtSupply, 5, 12, 0, 2'000},
      {mtSupply, 4, 1, 300, 3'000},
      {mtSupply, 4, 1, 301, 2'000},
      {mtSupply, 4, 1, 10'000, 2'000},
      {mtSupply, 4, 1, 10'001, 0},
      {mtCombatTransport, 2, 1, 0, 200},
      {mtCombatTransport, 2, 3, 0, 133},
      {mtCombatTransport, 2, 18, 0, 26},
      {mtCombatTransport, 3, 2, 0, 500},
      {mtCombatTransport, 3, 5, 0, 333},
      {mtCombatTransport, 3, 18, 0, 66},
      {mtCombatTransport, 4, 1, 0, 1'000},
      {mtCombatTransport, 4, 18, 0, 133},
      {mtCombatTransport, 5, 6, 0, 666},
      {mtCombatTransport, 5, 1, 300, 1'000},
      {mtCombatTransport, 5, 1, 301, 666},
      {mtCombatTransport, 5, 1, 10'000, 666},
      {mtCombatTransport, 5, 1, 10'001, 0},
      {mtCombatTransport, 2, 18, 10'001, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", class " << c.sizeClass << ", good " << c.good
                                    << ", price " << c.price);
    SetUp();
    if (c.price > 0) GoodBasePrices[c.good] = c.price;
    SetPlayer(1, c.sizeClass, 3);
    const bool supply = c.type == mtSupply;
    {
      // Supply: system 2 of the Federation's two, market slot 4, the good;
      // Combat Transport: market slot 4, the good; then the lowest reward.
      ScriptedDraws script = supply ? ScriptedDraws{1, 4, c.good - 1, 0} : ScriptedDraws{4, CombatGoodDraw(c.good), 0};
      ASSERT_EQ(BuildMissionOffer(c.type, 1, 6), c.units > 0);
    }
    const TDataRow& o = MissionOffers[1][6];
    EXPECT_EQ(o[Active], c.units > 0 ? 1 : 0);
    if (c.units == 0) continue;
    EXPECT_EQ(o[MissionType], c.type);
    EXPECT_EQ(o[TargetSystem], supply ? 2 : 1);
    EXPECT_EQ(o[TargetLocation], 4);
    EXPECT_EQ(o[Objective], c.good);
    EXPECT_EQ(o[FactionOrUnits], c.units);
    const int unit = 10'000 * c.sizeClass * (c.sizeClass == 5 ? 5 : 1);
    EXPECT_EQ(o[Reward], supply ? 3 * unit : unit);  // the lowest pay of three units, a third of it in war
  }
}

}  // namespace
