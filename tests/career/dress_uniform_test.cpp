/*
 * Checks which uniform pieces a player's record brings, with their pictures and places. Each test
 * turns a small record into a player row, passes it to ComposeDressUniform() and compares the
 * result with literal file names and pixel positions. The tables vary one matter at a time, such
 * as rank, wings, ribbons or medals, and leave the other fields at their defaults. A change of
 * layout or file naming therefore has to be made in these numbers too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/dress_uniform.h"
#include "state/records.h"

namespace {

using Shown = UniformPiece::Shown;

// The defaults describe a rank 1 member of faction 1 with one pair of wings, three ribbons and no
// medals. Tests name just the fields they change, and designated initialisers must follow the
// order of declaration here.
struct Record {
  int faction = 1, gender = 1, wings = 1, ribbons = 3, silver = 0, gold = 0, honor = 0, rank = 1;
};

// Starts from a value-initialised row, so a player field not set here stays at its initial value.
// A new field the uniform depends on must be added both here and in Record.
TDataRow Make(const Record& r) {
  TDataRow player{};
  player[TPlayerRecord::Faction] = r.faction;
  player[TPlayerRecord::Gender] = r.gender;
  player[TPlayerRecord::PilotWings] = r.wings;
  player[TPlayerRecord::CampaignRibbons] = r.ribbons;
  player[TPlayerRecord::SilverStar] = r.silver;
  player[TPlayerRecord::GoldStar] = r.gold;
  player[TPlayerRecord::MedalOfHonor] = r.honor;
  player[TPlayerRecord::Rank] = r.rank;
  return player;
}

// True for Yes alone: AsBefore counts as not shown, so a test that must tell it from No compares
// the field itself.
bool IsShown(const UniformPiece& piece) { return piece.shown == Shown::Yes; }

// The defaulted comparison lets EXPECT_EQ compare single places and whole vectors of them.
struct At {
  int left, top;
  friend bool operator==(At, At) = default;
};
// Gives the place whether or not the piece is shown, so hidden pieces can be checked as well.
At Where(const UniformPiece& piece) { return {piece.left, piece.top}; }

// Ribbons are numbered from 1, and element 0 is not looked at. Places come in ribbon order, so the
// expected lists fix the order of filling as well as the positions.
std::vector<At> ShownRibbons(const DressUniform& u) {
  std::vector<At> at;
  for (int n = 1; n <= kUniformRibbons; ++n)
    if (IsShown(u.ribbons[n])) at.push_back(Where(u.ribbons[n]));
  return at;
}

TEST(DressUniform, NewFactionMemberWearsEnsignWingsAndThreeRibbons) {
  const DressUniform u = ComposeDressUniform(Make({}));
  EXPECT_EQ(u.uniform, "Uni-Fed-blank.jpg");
  EXPECT_EQ(u.shoulder.picture, "Uni-Fed-ensign-shoulder.jpg");
  EXPECT_EQ(u.collar.picture, "Uni-Fed-ensign-collar.jpg");
  EXPECT_TRUE(IsShown(u.shoulder));
  EXPECT_EQ(Where(u.shoulder), (At{82, 52}));
  EXPECT_EQ(Where(u.collar), (At{3, 41}));
  EXPECT_TRUE(IsShown(u.wingsMiddle));
  EXPECT_FALSE(IsShown(u.wingsLeft));
  EXPECT_FALSE(IsShown(u.wingsRight));
  EXPECT_EQ(Where(u.wingsMiddle), (At{112, 152}));
  EXPECT_EQ(u.wingsMiddle.picture, "Fed-Pilotwings.jpg");
  EXPECT_EQ(ShownRibbons(u), (std::vector<At>{{83, 176}, {120, 176}, {157, 176}}));
  // Ribbon pictures are named for the hidden ones too, not just for the three shown.
  for (int n = 1; n <= kUniformRibbons; ++n) EXPECT_EQ(u.ribbons[n].picture, "Fed-ribbon" + std::to_string(n) + ".jpg");
  EXPECT_EQ(u.silverStar.picture, "Fed-Medal-SilverStar.jpg");
  EXPECT_EQ(u.goldStar.picture, "Fed-Medal-GoldStar.jpg");
  EXPECT_EQ(u.honor.picture, "Fed-MedalofHonor.jpg");
  EXPECT_FALSE(IsShown(u.silverStar));
  EXPECT_FALSE(IsShown(u.goldStar));
  EXPECT_FALSE(IsShown(u.honor));
  EXPECT_FALSE(IsShown(u.awardPlace));
}

// Below rank 7 the insignia sit at places that differ by faction and sometimes by rank; both
// command rows share one place. Rank 7 hides the insignia while rank 8 shows them.
TEST(DressUniform, InsigniaByFactionAndRank) {
  struct Case {
    int faction, rank;
    const char* shoulder;
    At shoulderAt, collarAt;
    bool shown;
    const char* awardPlace = "";  // the command uniform's award bar, from rank 7
  } cases[] = {
      {1, 3, "Uni-Fed-1stLt-shoulder.jpg", {82, 52}, {3, 37}, true},
      {1, 4, "Uni-Fed-Lt-shoulder.jpg", {82, 52}, {9, 44}, true},
      {1, 5, "Uni-Fed-Comm-shoulder.jpg", {82, 52}, {9, 44}, true},
      {1, 6, "Uni-Fed-Capt-shoulder.jpg", {82, 52}, {3, 41}, true},
      {2, 2, "Uni-Outerrim-2ndLt-shoulder.jpg", {88, 51}, {7, 57}, true},
      {3, 4, "Uni-Coal-Lt-shoulder.jpg", {96, 59}, {3, 51}, true},
      {4, 6, "Uni-Synd-Capt-shoulder.jpg", {95, 57}, {11, 39}, true},
      {3, 7, "Uni-Coal-Adm-shoulder.jpg", {167, 67}, {4, 54}, false, "Uni-Coal-awardplace.jpg"},
      {2, 8, "Uni-Outerrim-Adm-shoulder.jpg", {167, 67}, {4, 54}, true, "Uni-Outerrim-awardplace.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shoulder) + " rank " + std::to_string(c.rank));
    const DressUniform u = ComposeDressUniform(Make({.faction = c.faction, .rank = c.rank}));
    EXPECT_EQ(u.shoulder.picture, c.shoulder);
    // Picture and place are checked for the rank 7 row too, where the piece is hidden but still
    // filled in.
    EXPECT_EQ(Where(u.shoulder), c.shoulderAt);
    EXPECT_EQ(Where(u.collar), c.collarAt);
    EXPECT_EQ(IsShown(u.shoulder), c.shown);
    EXPECT_EQ(IsShown(u.collar), c.shown);
    EXPECT_EQ(u.awardPlace.picture, c.awardPlace);
    // The award bar must be shown for just those rows that name a picture for it.
    EXPECT_EQ(IsShown(u.awardPlace), *c.awardPlace != '\0');
  }
}

TEST(DressUniform, TopRankWearsTheCommandUniformAndTheAwardBar) {
  const DressUniform u = ComposeDressUniform(
      Make({.faction = 4, .gender = 2, .wings = 3, .ribbons = 12, .silver = 1, .honor = 1, .rank = 7}));
  // The name is built from faction 4 (Synd), the command rank (com) and gender 2 (fem), in that
  // order.
  EXPECT_EQ(u.uniform, "Uni-Synd-blank-com-fem.jpg");
  EXPECT_FALSE(IsShown(u.shoulder));
  // The record holds three pairs of wings, so it is the rank that hides them.
  EXPECT_FALSE(IsShown(u.wingsLeft));
  EXPECT_FALSE(IsShown(u.wingsMiddle));
  EXPECT_FALSE(IsShown(u.wingsRight));
  EXPECT_TRUE(IsShown(u.awardPlace));
  EXPECT_EQ(u.awardPlace.picture, "Uni-Synd-awardplace.jpg");
  // Places on the award bar are fixed per medal: without a gold star between them, silver stays at
  // 182 and honor at 253, the same as when all three are worn below.
  EXPECT_EQ(Where(u.silverStar), (At{182, 19}));
  EXPECT_EQ(Where(u.honor), (At{253, 12}));
  EXPECT_TRUE(IsShown(u.silverStar));
  EXPECT_FALSE(IsShown(u.goldStar));
  // The rank above wears the command uniform too, every medal on the award bar.
  const DressUniform top = ComposeDressUniform(Make({.faction = 1, .silver = 1, .gold = 1, .honor = 1, .rank = 8}));
  EXPECT_EQ(top.uniform, "Uni-Fed-blank-com.jpg");
  EXPECT_TRUE(IsShown(top.silverStar) && IsShown(top.goldStar) && IsShown(top.honor));
  EXPECT_EQ(Where(top.silverStar), (At{182, 19}));
  EXPECT_EQ(Where(top.goldStar), (At{216, 19}));
  EXPECT_EQ(Where(top.honor), (At{253, 12}));
}

// Pairs sit 48 apart around 112: one at 112, two at 88 and 136, three at 64, 112 and 160. A count
// of 7 leaves the three pieces AsBefore, which is why the table holds Shown values and not
// booleans.
TEST(DressUniform, WingsByCount) {
  struct Case {
    int wings;
    Shown left, middle, right;
  } cases[] = {{0, Shown::No, Shown::No, Shown::No},
               {1, Shown::No, Shown::Yes, Shown::No},
               {2, Shown::Yes, Shown::No, Shown::Yes},
               {3, Shown::Yes, Shown::Yes, Shown::Yes},
               {7, Shown::AsBefore, Shown::AsBefore, Shown::AsBefore}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wings);
    const DressUniform u = ComposeDressUniform(Make({.wings = c.wings}));
    EXPECT_EQ(u.wingsLeft.shown, c.left);
    EXPECT_EQ(u.wingsMiddle.shown, c.middle);
    EXPECT_EQ(u.wingsRight.shown, c.right);
  }
  const DressUniform two = ComposeDressUniform(Make({.wings = 2}));
  EXPECT_EQ(Where(two.wingsLeft), (At{88, 152}));
  EXPECT_EQ(Where(two.wingsRight), (At{136, 152}));
  const DressUniform three = ComposeDressUniform(Make({.wings = 3}));
  EXPECT_EQ(Where(three.wingsLeft), (At{64, 152}));
  EXPECT_EQ(Where(three.wingsMiddle), (At{112, 152}));
  EXPECT_EQ(Where(three.wingsRight), (At{160, 152}));
  // A captain still wears them; the command uniform from rank 7 has none.
  for (const int rank : {6, 7, 8}) {
    SCOPED_TRACE(rank);
    const DressUniform u = ComposeDressUniform(Make({.wings = 3, .rank = rank}));
    const Shown shown = rank <= 6 ? Shown::Yes : Shown::No;
    EXPECT_EQ(u.wingsLeft.shown, shown);
    EXPECT_EQ(u.wingsMiddle.shown, shown);
    EXPECT_EQ(u.wingsRight.shown, shown);
  }
}

// Ribbons fill rows of four, 37 apart across and 16 down, and a short last row is centred by
// itself: a fifth ribbon stands alone at 120 on the row at 192. A negative count shows none, like
// zero.
TEST(DressUniform, RibbonRowsAndTheMedalsBelowThem) {
  struct Case {
    int ribbons;
    std::vector<At> at;
    int medalTop;
  } cases[] = {
      {0, {}, 200},
      {-4, {}, 200},
      {4, {{64, 176}, {101, 176}, {138, 176}, {175, 176}}, 200},
      {5, {{64, 176}, {101, 176}, {138, 176}, {175, 176}, {120, 192}}, 216},
      {6, {{64, 176}, {101, 176}, {138, 176}, {175, 176}, {103, 192}, {140, 192}}, 216},
      {7, {{64, 176}, {101, 176}, {138, 176}, {175, 176}, {83, 192}, {120, 192}, {157, 192}}, 216},
      {8, {{64, 176}, {101, 176}, {138, 176}, {175, 176}, {64, 192}, {101, 192}, {138, 192}, {175, 192}}, 216},
      {9,
       {{64, 176}, {101, 176}, {138, 176}, {175, 176}, {64, 192}, {101, 192}, {138, 192}, {175, 192}, {120, 208}},
       232},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ribbons);
    const DressUniform u = ComposeDressUniform(Make({.ribbons = c.ribbons, .gold = 1}));
    EXPECT_EQ(ShownRibbons(u), c.at);
    // The medal lies 24 below the top of the last ribbon row: 176 gives 200, 192 gives 216 and 208
    // gives 232. With no ribbons it stays at 200, as for one row.
    EXPECT_EQ(Where(u.goldStar), (At{123, c.medalTop}));
  }
  // Fourteen ribbons show as twelve in three full rows.
  const DressUniform u = ComposeDressUniform(Make({.ribbons = 14}));
  const std::vector<At> at = ShownRibbons(u);
  // Stops the test here if the count is wrong, as the next line reads element 11.
  ASSERT_EQ(at.size(), 12u);
  // The twelfth ribbon is the fourth in the third row: 64 + 3 * 37 = 175 across and 176 + 2 * 16 =
  // 208 down.
  EXPECT_EQ(at[11], (At{175, 208}));
}

// Medals are centred around 123 and 48 apart: one at 123, two at 99 and 147, three at 75, 123 and
// 171. Honor takes the middle of three but the right of a pair.
TEST(DressUniform, MedalsHeldSitSideBySide) {
  struct Case {
    int silver, gold, honor;
    int silverLeft, goldLeft, honorLeft;  // 0: not shown
  } cases[] = {
      {0, 1, 1, 0, 99, 147},   {1, 1, 0, 99, 147, 0}, {1, 0, 1, 99, 0, 147},
      {1, 1, 1, 75, 171, 123}, {1, 0, 0, 123, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.silver) + std::to_string(c.gold) + std::to_string(c.honor));
    // Rank 5 keeps the medals on the chest; from rank 7 they would go to the award bar's fixed
    // places.
    const DressUniform u = ComposeDressUniform(Make({.silver = c.silver, .gold = c.gold, .honor = c.honor, .rank = 5}));
    EXPECT_EQ(IsShown(u.silverStar), c.silverLeft > 0);
    EXPECT_EQ(IsShown(u.goldStar), c.goldLeft > 0);
    EXPECT_EQ(IsShown(u.honor), c.honorLeft > 0);
    // A hidden medal's place is left unchecked, since 0 in the table only marks it as not worn.
    if (c.silverLeft) {
      EXPECT_EQ(u.silverStar.left, c.silverLeft);
    }
    if (c.goldLeft) {
      EXPECT_EQ(u.goldStar.left, c.goldLeft);
    }
    if (c.honorLeft) {
      EXPECT_EQ(u.honor.left, c.honorLeft);
    }
    EXPECT_FALSE(IsShown(u.awardPlace));
  }
}

// Factions 0 and 5 get civilian pictures numbered by rank in two digits. Rank 0 uses the picture
// of rank 1, and rank 11 gets the name without a number.
TEST(DressUniform, CiviliansWearTheirStandingAndOnlyTheirOwnMedals) {
  struct Case {
    int faction, gender, rank;
    const char* uniform;
  } cases[] = {
      {0, 2, 8, "Uni-Ind-blank-fem-08.jpg"}, {0, 1, 1, "Uni-Ind-blank-01.jpg"},  {0, 1, 0, "Uni-Ind-blank-01.jpg"},
      {5, 1, 9, "Uni-Ind-blank-09.jpg"},     {5, 1, 10, "Uni-Ind-blank-10.jpg"}, {5, 2, 11, "Uni-Ind-blank-fem.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uniform);
    // Wings and ribbons are given on purpose, to show that civilians wear neither; ranks 8 to 11
    // bring no award bar either.
    const DressUniform u =
        ComposeDressUniform(Make({.faction = c.faction, .gender = c.gender, .wings = 3, .ribbons = 9, .rank = c.rank}));
    EXPECT_EQ(u.uniform, c.uniform);
    // Compared with No itself, so a piece left AsBefore would fail here.
    for (const UniformPiece* piece : {&u.shoulder, &u.collar, &u.wingsLeft, &u.wingsMiddle, &u.wingsRight,
                                      &u.awardPlace, &u.silverStar, &u.goldStar, &u.honor})
      EXPECT_EQ(piece->shown, Shown::No);
    EXPECT_TRUE(ShownRibbons(u).empty());
  }
  // The player's own empire holds a medal: it is worn with the civilian pictures.
  const DressUniform u = ComposeDressUniform(Make({.faction = 5, .ribbons = 9, .silver = 1, .rank = 8}));
  EXPECT_EQ(u.silverStar.picture, "Ind-Medal-SilverStar.jpg");
  EXPECT_TRUE(IsShown(u.silverStar));
  // Neither the nine ribbons nor rank 8 move the medal: it stays at 200, where nine shown ribbons
  // would push it to 232 and an award bar would put it at 182, 19.
  EXPECT_EQ(Where(u.silverStar), (At{123, 200}));
  EXPECT_FALSE(IsShown(u.awardPlace));
}

}  // namespace
