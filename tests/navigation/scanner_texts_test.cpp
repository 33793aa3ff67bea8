/*
 * Checks the sentences that describe radar contacts, for pirates, traders and military ships. Each
 * test fills rows of the shared contact table, calls a text routine and compares the string it
 * returns, and some also check the fields it wrote back. Where a text still has to be drawn, a
 * scripted list of draws replaces the dice, so the wording is known in advance. Where the variant
 * fields are filled beforehand, the test picks the sentences itself and needs no script.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "galaxy_sim_fixture.h"
#include "navigation/scanner_texts.h"
#include "state/random.h"

namespace {

using namespace galaxy_test;

class ScannerTextTest : public GalaxySimTest {
 protected:
  static TDataRow& Contact(int c) { return RadarContacts[c]; }
  // Sets four fields and leaves the variant and nickname fields as they are, so a test that wants
  // fixed sentences sets those afterwards.
  static void MakeContact(int c, int kind, int subKind) {
    Contact(c)[TRadarContact::Active] = 1;
    Contact(c)[TRadarContact::ContactKind] = kind;
    Contact(c)[TRadarContact::SubKind] = subKind;
    Contact(c)[TRadarContact::ShipType] = 1;
  }
  // Picks the routine by the kind stored in the contact; a kind that is neither pirate nor trader
  // falls to the military text.
  static std::string TextOf(int c) {
    switch (Contact(c)[TRadarContact::ContactKind]) {
      case ckPirate: return ScannerPirateText(c);
      case ckTrader: return ScannerTraderText(c);
      default: return ScannerMilitaryText(c);
    }
  }
};

TEST_F(ScannerTextTest, TheDescriptionIsDrawnOnceAndReadsTheSameEveryTime) {
  MakeContact(3, ckMilitary, 3);
  std::string first;
  {
    // The block ends this script before the second one starts. The draws 0 and 9 are the two ends
    // of a range of 10 and are stored plus one, as 1 and 10.
    ScriptedDraws script{0, 9};
    first = ScannerMilitaryText(3);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{10, 10}));
  }
  EXPECT_EQ(first,
            "A military vessel has moved within sensor range. It is transporting vital intelligence for the war "
            "and stays away from everyone.");
  EXPECT_EQ(Contact(3)[TRadarContact::TextVariant], 1);
  EXPECT_EQ(Contact(3)[TRadarContact::TextVariant + 1], 10);
  // With an empty script, the second call must get by on the stored variants; the empty list of
  // ranges proves that it drew nothing.
  ScriptedDraws none{};
  EXPECT_EQ(ScannerMilitaryText(3), first);
  EXPECT_TRUE(none.Ranges().empty());
}

TEST_F(ScannerTextTest, AFirstDrawOfZeroStillGivesBothSentences) {
  MakeContact(1, ckPirate, 1);
  ScriptedDraws script{0, 0};
  EXPECT_EQ(ScannerPirateText(1),
            "Your scanners have detected a pirate spaceship not too far away. It seems to be a common pirate. There "
            "are so many out there these days.");
}

TEST_F(ScannerTextTest, AFamousPirateCarriesHisNicknameOrTheBountysName) {
  MakeContact(2, ckPirate, 2);
  std::string text;
  {
    // A famous pirate takes a third draw, for the nickname, after the two for the sentences.
    ScriptedDraws script{0, 0, 0};
    text = ScannerPirateText(2);
  }
  EXPECT_EQ(GetFamousPirateName(2), "\"Redbeard\"");
  EXPECT_EQ(text,
            "Your scanners have detected a pirate spaceship not too far away. Your database identifies the "
            "ship: it belongs to the infamous pirate \"Redbeard\".");
  // A name passed in replaces the stored nickname, while a single blank counts as no name and
  // brings the stored one back.
  EXPECT_NE(ScannerPirateText(2, "\"Slim Dorval\"").find("infamous pirate \"Slim Dorval\"."), std::string::npos);
  EXPECT_NE(ScannerPirateText(2, " ").find("\"Redbeard\""), std::string::npos);
}

TEST_F(ScannerTextTest, ATreasureShipIsNamedAsSuchAndBecomesTheTreasureShipType) {
  MakeContact(4, ckTrader, 4);
  ScriptedDraws script{0, 2};
  const std::string text = ScannerTraderText(4);
  EXPECT_EQ(Contact(4)[TRadarContact::ShipType], 23);
  EXPECT_EQ(text,
            "Your scanners have detected a freighter with full cargo holds. This is one of the famous treasure "
            "ships, loaded with the taxes of a dozen worlds.");
}

TEST_F(ScannerTextTest, EverySentenceIsWrittenOnceAndJoinsCleanly) {
  struct Set {
    int kind;
    int subKinds;
    int variants;
  };
  const Set sets[] = {
      {ckPirate, 2, kPirateTextVariants}, {ckTrader, 5, kTraderTextVariants}, {ckMilitary, 3, kMilitaryTextVariants}};
  std::set<std::string> seen;
  for (const Set& set : sets)
    for (int sub = 1; sub <= set.subKinds; ++sub)
      for (int v = 1; v <= set.variants; ++v) {
        MakeContact(5, set.kind, sub);
        Contact(5)[TRadarContact::TextVariant] = v;
        Contact(5)[TRadarContact::TextVariant + 1] = v;
        // The modulo keeps the nickname between 1 and kPirateNicknames, however many variants
        // there are.
        Contact(5)[TRadarContact::PirateNickname] = 1 + v % kPirateNicknames;
        const std::string text = TextOf(5);
        // The set spans all kinds and sub-kinds, so a sentence pair repeated anywhere makes the
        // insert fail.
        EXPECT_TRUE(seen.insert(text).second) << text;
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
        EXPECT_EQ(text.find("{n}"), std::string::npos) << text;
        EXPECT_NE(text.back(), ' ') << text;
        EXPECT_GT(text.size(), 40u) << text;
      }
  std::set<std::string> names;
  for (int n = 1; n <= kPirateNicknames; ++n) {
    Contact(6)[TRadarContact::PirateNickname] = n;
    names.insert(GetFamousPirateName(6));
  }
  EXPECT_EQ(names.size(), 10u);
}

TEST_F(ScannerTextTest, ASubKindOfZeroReadsAsACommonShip) {
  MakeContact(7, ckTrader, 0);
  // Variants set by hand stand in for the draws, so no script is needed here.
  Contact(7)[TRadarContact::TextVariant] = 1;
  Contact(7)[TRadarContact::TextVariant + 1] = 1;
  EXPECT_EQ(ScannerTraderText(7),
            "Your scanners have detected a freighter with full cargo holds. It seems to be a "
            "common freighter with the usual goods on board.");
  EXPECT_EQ(ScannerTraderText(0), "");
  EXPECT_EQ(ScannerPirateText(11), "");
  // The first and the last contact read as any other.
  for (const int c : {1, kRadarContactCount}) {
    MakeContact(c, ckTrader, 0);
    Contact(c)[TRadarContact::TextVariant] = 1;
    Contact(c)[TRadarContact::TextVariant + 1] = 1;
    EXPECT_EQ(ScannerTraderText(c), ScannerTraderText(7)) << c;
  }
}

}  // namespace
