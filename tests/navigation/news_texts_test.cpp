/*
 * Checks the articles NewsArticle writes for items in the news list. An article is put together
 * from sentences, each with several variants; a variant field of 0 means not drawn yet, and the
 * first showing draws it and stores it in the item, so later showings read alike. Names and
 * amounts are filled in from the item and from the galaxy tables, some of them looked up afresh at
 * each showing and some, like a bankruptcy's debt, kept from the first. The tests therefore set up
 * an item in slot 1, change the tables around it and compare the texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "market_fixture.h"
#include "navigation/news_list.h"
#include "navigation/news_texts.h"

namespace {

using namespace market_test;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class NewsTextTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    LayOutGalaxy();
  }

  // An item of the type in slot 1 with the usual fields: good 3 in system 9,
  // Federation (1) against Syndicate (4), system 9 as the empire's subject.
  static void MakeItem(int type) {
    // The new item lands in slot 1 with its variants and debt blank, so each call starts an
    // article that has not been shown.
    AddNews(type, 9, 3);
    auto& item = NewsItems[1];
    // Both range checks rely on the order of the type constants: a type placed between these two
    // gets factions as its subjects, in place of the good.
    if (type >= ntWarDeclared && type <= ntInvasionRepelled) {
      item[TNewsRecord::Subject] = faFederation;
      item[TNewsRecord::Subject2] = faSyndicate;
    }
    if (type >= ntBankruptcy && type <= ntEmpireCollapse) {
      // Here Subject is a system and Subject2 a slot within it, so a bankruptcy concerns the
      // company at Locations[9][2].
      item[TNewsRecord::Subject] = 9;
      item[TNewsRecord::Subject2] = 2;
    }
    item[TNewsRecord::FormerOwner] = faCoalition;
    item[TNewsRecord::JoinedFaction] = faOuterRim;
  }

  // The article with every sentence at variant v (the last variant of a
  // sentence that has fewer).
  static std::string ArticleWith(int type, int v, const std::vector<int>& counts) {
    MakeItem(type);
    // A war declaration keeps its third sentence's variant in the fourth field and leaves the
    // third at 0; other types use three fields in a row.
    const int fields[3] = {TNewsRecord::TextVariant, TNewsRecord::TextVariant + 1,
                           type == ntWarDeclared ? TNewsRecord::TextVariant + 3 : TNewsRecord::TextVariant + 2};
    // With counts {10, 1, 2} and v = 5 the stored variants are 5, 1 and 2.
    for (std::size_t k = 0; k < counts.size(); ++k) NewsItems[1][fields[k]] = std::min(v, counts[k]);
    // An empty script: a draw made in spite of the stored variants would show up in its ranges.
    ScriptedDraws noDraws{};
    std::string text = NewsArticle(1);
    EXPECT_TRUE(noDraws.Ranges().empty()) << "type " << type << ": a stored variant is drawn again";
    return text;
  }
};

TEST_F(NewsTextTest, VariantsAreDrawnOnceInSentenceOrderAndTheArticleStaysTheSame) {
  MakeItem(ntWarDeclared);
  std::string first;
  {
    // Variants are stored as the draw plus one, which keeps 0 free for "not drawn": 19, 0 and 7
    // become 20, 1 and 8.
    ScriptedDraws script{19, 0, 7};
    first = NewsArticle(1);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{20, 30, 20}));
  }
  EXPECT_EQ(NewsItems[1][TNewsRecord::TextVariant], 20);
  EXPECT_EQ(NewsItems[1][TNewsRecord::TextVariant + 1], 1);
  EXPECT_EQ(NewsItems[1][TNewsRecord::TextVariant + 2], 0);
  EXPECT_EQ(NewsItems[1][TNewsRecord::TextVariant + 3], 8);
  ScriptedDraws none{};
  // The second showing must come from the stored variants alone, without a single draw.
  EXPECT_EQ(NewsArticle(1), first);
  EXPECT_TRUE(none.Ranges().empty());
  EXPECT_EQ(first.front(), '"');
  EXPECT_EQ(first.back(), '"');
}

TEST_F(NewsTextTest, EveryVariantCarriesTheFactsOfItsItem) {
  const std::string system = SystemTexts[9][1];
  const std::string fed = "Federation", syn = "Syndicate";
  // Balances below zero are debts; the article shows the amount without its sign and with a comma
  // between the thousands.
  Locations[9][2][TLocationRecord::Balance] = -12345;
  LocationTexts[9][2][3] = "Halloway Farms";
  LocationTexts[9][2][4] = "cheese";
  StarSystems[9][TStarSystemRecord::Owner] = faCoalition;
  struct Case {
    int type;
    std::vector<int> counts;
    std::vector<std::string> facts;
  };
  // The counts give the number of variants of each sentence and must match the texts: a count too
  // low leaves variants untested, one too high makes two articles read alike and fails the check
  // on seen.
  const Case cases[] = {
      {ntNeed, {10, 10, 10}, {system, "Weapons"}},
      {ntSurplus, {10, 10, 10}, {system, "Weapons"}},
      {ntPirateAttack, {10, 10, 10}, {system}},
      {ntPatrols, {10, 10, 10}, {system}},
      {ntWarDeclared, {20, 30, 20}, {fed, syn}},
      {ntCeaseFire, {10, 10, 10}, {fed, syn}},
      {ntInvasionBegun, {10, 10, 10}, {fed, system}},
      {ntSystemCaptured, {10, 10, 10}, {fed, system}},
      {ntInvasionRepelled, {10, 10, 10}, {fed, system}},
      {ntSmuggling, {10, 1, 2}, {system, "contraband"}},
      {ntPlunder, {10, 2, 10}, {system, "plunder"}},
      {ntRumour, {3, 1, 1}, {system, PlayerName}},
      {ntPirateRaids, {3, 1, 1}, {"Trading Coalition forces in the " + system, PlayerName}},
      {ntSystemDefects, {3, 2, 4}, {system, "Trading Coalition", "Outer Rim Alliance", PlayerName}},
      {ntSystemJoinsEmpire, {3, 2, 4}, {system, "Trading Coalition", PlayerName}},
      {ntBankruptcy, {3}, {system, "Halloway Farms", PlayerName, "a debt of 12,345$"}},
      {ntPublicDebt, {3}, {system, "Trading Coalition"}},
      {ntBreakaway, {2}, {system, "Pirate Empire", "Trading Coalition"}},
      {ntEmpireCollapse,
       {2},
       {system, "Pirate Empire",
        "It is also reported that the Trading Coalition are wanting " + PlayerName +
            " for the alleged crime of intentional state bankruptcy.\""}},
      {ntTreasureFleetRaid, {2}, {"Federation", PlayerName}},
  };
  for (const Case& c : cases) {
    // The sentence with the most variants sets the number of rounds. It changes in every round
    // while shorter ones stay at their last variant, so all the articles of a type must differ.
    int most = 0;
    for (int n : c.counts) most = std::max(most, n);
    std::set<std::string> seen;
    for (int v = 1; v <= most; ++v) {
      const std::string text = ArticleWith(c.type, v, c.counts);
      seen.insert(text);
      for (const std::string& fact : c.facts) EXPECT_TRUE(Has(text, fact)) << text << "\n  lacks: " << fact;
      EXPECT_FALSE(Has(text, "{")) << text;
      // Only the civil-war opening ends in a blank of its own, which it keeps.
      const std::string kept = "\"Breaking news - civil war:  ";
      const std::string rest = text.rfind(kept, 0) == 0 ? text.substr(kept.size()) : text;
      // Two blanks in a row, or a blank before a full stop, are what an empty name would leave
      // behind.
      EXPECT_FALSE(Has(rest, "  ")) << text;
      EXPECT_FALSE(Has(text, " .")) << text;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), most) << "type " << c.type << ": two variants read alike";
  }
}

TEST_F(NewsTextTest, TheQuotedSentencesStandAsWritten) {
  MakeItem(ntRumour);
  // Fixing the first variant is enough here, as the other two sentences of a rumour have one
  // variant each.
  NewsItems[1][TNewsRecord::TextVariant] = 1;
  EXPECT_EQ(NewsArticle(1),
            "\"Breaking news in the political world. Despite rumors government officials in the " + SystemTexts[9][1] +
                " system are eager to deny connections to a criminal network supposedly run by the known " +
                PlayerName + ". If the accusations were true, who knows what " + PlayerName + " might be up to?\"");
  MakeItem(ntPirateRaids);
  NewsItems[1][TNewsRecord::TextVariant] = 1;
  const std::string text = NewsArticle(1);
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // opening words.
  EXPECT_EQ(text.rfind("\"Breaking news - civil war:  Recent reports show that the ", 0), 0u) << text;
  EXPECT_TRUE(Has(text, "Our analysts believe this will seriously affect the current invasion in this system.\""));
  MakeItem(ntBreakaway);
  NewsItems[1][TNewsRecord::TextVariant] = 1;
  StarSystems[9][TStarSystemRecord::Owner] = faOuterRim;
  EXPECT_EQ(NewsArticle(1), "\"Breaking news: The " + SystemTexts[9][1] +
                                " system canceled it´s allegiance to the Pirate Empire and joined the Outer Rim "
                                "Alliance. Government officials were not available for comments.\"");
}

TEST_F(NewsTextTest, TheNewOwnerIsLookedUpAtEachShowingButTheVariantStays) {
  MakeItem(ntBreakaway);
  StarSystems[9][TStarSystemRecord::Owner] = faOuterRim;
  const std::string before = NewsArticle(1);
  const int variant = NewsItems[1][TNewsRecord::TextVariant];
  // The Syndicate is neither the item's FormerOwner nor its JoinedFaction, so its name can only
  // come from the system's present owner.
  StarSystems[9][TStarSystemRecord::Owner] = faSyndicate;
  const std::string after = NewsArticle(1);
  EXPECT_EQ(NewsItems[1][TNewsRecord::TextVariant], variant);
  EXPECT_TRUE(Has(before, "Outer Rim Alliance"));
  EXPECT_TRUE(Has(after, "Syndicate Of Arms"));
}

TEST_F(NewsTextTest, ABankruptcyKeepsTheDebtOfTheDayItWasFirstShown) {
  MakeItem(ntBankruptcy);
  Locations[9][2][TLocationRecord::Balance] = -250000;
  const std::string first = NewsArticle(1);
  EXPECT_TRUE(Has(first, "a debt of 250,000$")) << first;
  // The first showing writes the debt into the item as a positive number, and later showings use
  // that instead of the balance.
  EXPECT_EQ(NewsItems[1][TNewsRecord::Debt], 250000);
  Locations[9][2][TLocationRecord::Balance] = 0;  // the player paid
  EXPECT_EQ(NewsArticle(1), first);
}

TEST_F(NewsTextTest, TheDebtIsReadAtTheFirstAndTheLastPlaceAlike) {
  for (const int place : {1, kSlotCount}) {
    // Starts each pass from a fresh galaxy, so the debt set at the first place cannot serve for
    // the last.
    SetUp();
    MakeItem(ntBankruptcy);
    NewsItems[1][TNewsRecord::Subject2] = place;
    Locations[9][place][TLocationRecord::Balance] = -4000;
    EXPECT_TRUE(Has(NewsArticle(1), "a debt of 4,000$")) << place;
  }
}

// Slot 0 is no place: a bankruptcy of it reads no debt and names no company.
TEST_F(NewsTextTest, ABankruptcyOfSlotZeroReadsNoDebt) {
  MakeItem(ntBankruptcy);
  NewsItems[1][TNewsRecord::Subject2] = 0;
  // Slot 0 gets a debt and a name on purpose, so that reading it by mistake would show in the
  // article.
  Locations[9][0][TLocationRecord::Balance] = -4000;
  LocationTexts[9][0][3] = "Ghost Works";
  const std::string text = NewsArticle(1);
  // Cleared before the checks, so the name does not linger in the shared table.
  LocationTexts[9][0][3].clear();
  EXPECT_TRUE(Has(text, "debt of 0$")) << text;
  EXPECT_FALSE(Has(text, "Ghost Works")) << text;
  EXPECT_EQ(NewsItems[1][TNewsRecord::Debt], 0);
}

TEST_F(NewsTextTest, TheCompanyRuleMayGiveTheDebtItself) {
  MakeItem(ntBankruptcy);
  // A debt already in the item wins over the balance: 7,500 is shown, not 99.
  NewsItems[1][TNewsRecord::Debt] = 7500;
  Locations[9][2][TLocationRecord::Balance] = -99;
  EXPECT_TRUE(Has(NewsArticle(1), "a debt of 7,500$"));
}

// The subject of a smuggling item is checked on no load; one outside the
// goods (a save edited by hand) changes nothing in its article.
TEST_F(NewsTextTest, ASubjectOutsideTheGoodsLeavesAnArticleAsItIs) {
  MakeItem(ntSmuggling);
  NewsItems[1][TNewsRecord::TextVariant] = 1;
  // This first showing also stores the variants not set above, so the articles below can differ
  // from it only through the subject.
  const std::string plain = NewsArticle(1);
  ASSERT_FALSE(plain.empty());
  // The nearest values outside the table on either side: -1 and one past the last good.
  for (const int subject : {-1, static_cast<int>(GoodNames.size())}) {
    NewsItems[1][TNewsRecord::Subject] = subject;
    EXPECT_EQ(NewsArticle(1), plain) << subject;
  }
}

TEST_F(NewsTextTest, AnEmptySlotHasNoArticle) { EXPECT_EQ(NewsArticle(5), ""); }

// An article for a slot outside the list draws its variants each time and
// keeps them nowhere.
TEST_F(NewsTextTest, AnArticleOfNoSlotDrawsItsVariantsAndKeepsNone) {
  // A copy of the whole list, so a variant written to any slot would be noticed at the end.
  const auto before = NewsItems;
  for (const int slot : {-1, static_cast<int>(NewsItems.size())}) {
    SCOPED_TRACE(slot);
    ScriptedDraws script{0, 0, 0, 0};
    EXPECT_EQ(NewsNeedText("Sol", "Supplies", slot).front(), '"');
    EXPECT_FALSE(script.Ranges().empty());
  }
  EXPECT_EQ(NewsItems, before);
}

}  // namespace
