// The campaign screen's rules: strength levels, the texts and their kept
// variants, asking for a mission and the starbase strike.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "missions/campaign_commands.h"
#include "missions/campaign_texts.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

// The besieged system of these tests. The expected travel screen update "1 7" spells its number
// out.
constexpr int kSystem = 7;

// A function's static, so the lambdas in SetUp reach it without a capture. It outlives a test,
// which is why SetUp clears it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The travel screen's updates: "<redraw> <system>".
std::vector<std::string>& TravelScreen() {
  static std::vector<std::string> calls;
  return calls;
}

struct Battle {
  int count = 0;
  std::int32_t player = -1, enemy = -1, enemyStrength = -1, station = -1;
  bool won = true, endsGame = false;
};
Battle& FleetBattle() {
  static Battle battle;
  return battle;
}

// A siege of one system by the player's faction, with the screens and the fleet battle replaced by
// recorders. Some tests call SetUp and TearDown themselves to get a fresh siege for each case, on
// top of the calls the framework makes, so both must bear being run more than once.
class Campaign : public ::testing::Test {
 protected:
  // The originals are copied here and not in SetUp: a second SetUp within one test would otherwise
  // save the recorders as the originals, and TearDown would then leave them in place.
  Campaign() : screens_(Screens()), rules_(Rules()) {}

  void SetUp() override {
    ClearGameState();
    Log().clear();
    TravelScreen().clear();
    FleetBattle() = {};
    // The battle recorder can set this flag, and it is global, so it must not carry over into the
    // next siege.
    GameEnded = false;
    FactionTexts[1][2] = "Federation";
    FactionTexts[2][2] = "Outer Rim";
    SystemTexts[kSystem][1] = "Tarsis";
    // The player belongs to faction 1, which is the attacker below, while faction 2 owns the
    // system. Tests change sides by changing the owner or the attacker.
    Player[TPlayerRecord::Faction] = 1;
    PlayerShip[TShipRecord::System] = kSystem;
    PlayerShip[TShipRecord::ShipType] = 16;  // a battleship
    TDataRow& s = StarSystems[kSystem];
    s[TStarSystemRecord::Exists] = 1;
    s[TStarSystemRecord::Owner] = 2;
    s[TStarSystemRecord::InvasionActive] = 1;
    s[TStarSystemRecord::InvasionAttacker] = 1;
    // Day 31 of 60 is the first one past half-time, so from here the scores alone decide the
    // strength levels. With 100 against 100 they are even.
    s[TStarSystemRecord::InvasionDay] = 31;
    s[TStarSystemRecord::InvasionLength] = 60;
    s[TStarSystemRecord::AttackerScore] = 100;
    s[TStarSystemRecord::DefenderScore] = 100;
    ScreenCalls& calls = Screens();
    calls.ShowMessage3 = [](const std::string& topic, const std::string& text) {
      Log().push_back(topic + ": " + text);
    };
    calls.ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Log().push_back("ask " + topic + ": " + text);
      if (answer4 >= 0) YesNoQuestionResult = answer4;  // below 0: closed unanswered
    };
    calls.OpenMissionScreen = [] { Log().push_back("mission command"); };
    calls.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      TravelScreen().push_back(std::to_string(redraw) + " " + std::to_string(system));
    };
    // The one rule call that is replaced; the others stay as the test program has them.
    Rules().FightFleetBattle = [](std::int32_t p, std::int32_t f, std::int32_t e, std::int32_t station) {
      Battle& b = FleetBattle();
      ++b.count;
      b.player = p;
      b.enemy = f;
      b.enemyStrength = e;
      b.station = station;
      // The flag is raised inside the battle and `won` is returned all the same, so the caller has
      // to look at GameEnded and not just at the result.
      if (b.endsGame) GameEnded = true;
      return b.won;
    };
  }
  void TearDown() override {
    Screens() = screens_;
    Rules() = rules_;
    answer4 = 1;
  }
  static TDataRow& System() { return StarSystems[kSystem]; }
  // The answer the question screen gives: 1 is yes, 2 is no, below 0 leaves the result variable
  // untouched. TearDown puts it back to 1 but SetUp does not, so a test that calls only SetUp
  // midway keeps its answer.
  static inline int answer4 = 1;

 private:
  ScreenCalls screens_;
  RuleCalls rules_;
};

TEST_F(Campaign, StrengthLevelsSetTheSidesApartOnlyPastHalfTime) {
  struct Case {
    std::int32_t day, a, d;
    CampaignLevels levels;
  };
  // Levels are given as attacker, then defender. Against 100, a score of 76 is still even while 74
  // lifts the stronger side to 3; by 60 the weaker side is down to 1, by 45 the stronger is at 4,
  // and by 20 the weaker is at 0. The last row holds the same steps with the sides exchanged.
  const Case cases[] = {
      {30, 100, 10, {2, 2}},  // half-time not passed: even whatever the scores
      {31, 100, 100, {2, 2}}, {31, 100, 76, {2, 2}}, {31, 100, 74, {3, 2}}, {31, 100, 70, {3, 2}},
      {31, 100, 60, {3, 1}},  {31, 100, 45, {4, 1}}, {31, 100, 25, {4, 1}}, {31, 100, 20, {4, 0}},
      {31, 70, 100, {2, 3}},  {31, 60, 100, {1, 3}}, {31, 45, 100, {1, 4}}, {31, 20, 100, {0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << ", " << c.a << " against " << c.d);
    System()[TStarSystemRecord::InvasionDay] = c.day;
    System()[TStarSystemRecord::AttackerScore] = c.a;
    System()[TStarSystemRecord::DefenderScore] = c.d;
    EXPECT_EQ(CampaignStrengthLevels(kSystem), c.levels);
  }
  EXPECT_EQ(AttackerIcons(0).ships, 2);
  EXPECT_EQ(DefenderIcons(0).ships, 0);
  EXPECT_EQ(AttackerIcons(4).battleships, 3);
  EXPECT_EQ(DefenderIcons(3).battleships, 2);
}

// The ships and battleships each side shows at each strength level; a level
// outside 0 to 4 shows none.
TEST_F(Campaign, EachStrengthLevelShowsItsShipsAndBattleships) {
  struct Case {
    std::int32_t level;
    CampaignIcons attacker, defender;
  };
  // The two sides differ at level 0 only, where the attacker still shows two ships and the
  // defender none. The rows for -1 and 5 check both ends of the range.
  const Case cases[] = {
      {-1, {0, 0}, {0, 0}}, {0, {2, 0}, {0, 0}}, {1, {3, 0}, {3, 0}}, {2, {3, 1}, {3, 1}},
      {3, {4, 2}, {4, 2}},  {4, {8, 3}, {8, 3}}, {5, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(AttackerIcons(c.level).ships, c.attacker.ships);
    EXPECT_EQ(AttackerIcons(c.level).battleships, c.attacker.battleships);
    EXPECT_EQ(DefenderIcons(c.level).ships, c.defender.ships);
    EXPECT_EQ(DefenderIcons(c.level).battleships, c.defender.battleships);
  }
}

// The balance sentence follows the levels: each strength has its own group.
TEST_F(Campaign, TheSituationTellsTheBalanceOfEachStrengthLevel) {
  // The escaped bytes are an en dash in UTF-8.
  const std::string opening =
      "\"The Federation is invading the Tarsis system \xE2\x80\x93 currently under control of the Outer Rim. Heavy "
      "fighting is taking place. ";
  struct Case {
    std::int32_t a, d;
    std::string balance;
  };
  // The attacker's level picks the sentence when it is above 2, whatever the defender's: 3 against
  // 2 and 3 against 1 read the same, as do 4 against 1 and 4 against 0. Otherwise the defender's
  // level picks it. The last text brings a leading space of its own, which follows the one that
  // closes the opening.
  const Case cases[] = {
      {2, 2,
       "Both forces are almost of equal strength. Several battlegroups are right now maneuvering to get into a "
       "position to attack the enemy forces."},
      {3, 2, "During the recent fighting the Federation seem to have turned the tide and are on the advance."},
      {3, 1, "During the recent fighting the Federation seem to have turned the tide and are on the advance."},
      {4, 1,
       "The current campaign has almost left nothing of the former strength of the Outer Rim defending "
       "battlegroups. A defeat seems almost sure."},
      {4, 0,
       "The current campaign has almost left nothing of the former strength of the Outer Rim defending "
       "battlegroups. A defeat seems almost sure."},
      {2, 3,
       "The rugged defense of the Outer Rim has lead to success and the Federation is on the retreat. However "
       "the battle is not over yet and the tide could turn any moment."},
      {1, 4,
       " Outer Rim has just recently send new reinforcements to this system relieving the besieged defenders "
       "and driving the Federation almost out. The Federation will need either serious reinforcements "
       "themselves or a miracle to win this campaign."},
  };
  // Both variants are fixed at 1, so no draw is made and the texts can be compared word for word.
  // The levels come in as arguments, so the even scores from SetUp play no part.
  System()[TStarSystemRecord::InvasionTextVariant] = 1;
  System()[TStarSystemRecord::BalanceTextVariant] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.d);
    EXPECT_EQ(CampaignSituationText("Federation", "Outer Rim", "Tarsis", kSystem, c.a, c.d),
              opening + c.balance + "\"");
  }
}

TEST_F(Campaign, VariantsAreDrawnOnceAndASecondVisitReadsTheSame) {
  // The counter only ever matters as a difference, since setting up may have drawn already.
  const std::uint64_t before = RandomDrawCount();
  const CampaignTexts first = DescribeCampaign(kSystem);
  EXPECT_EQ(RandomDrawCount() - before, 3u) << "situation, balance, involvement";
  for (int field : {TStarSystemRecord::InvasionTextVariant, TStarSystemRecord::BalanceTextVariant,
                    TStarSystemRecord::InvolvementTextVariant}) {
    EXPECT_GE(System()[field], 1);
    EXPECT_LE(System()[field], 10);
  }
  const std::uint64_t again = RandomDrawCount();
  const CampaignTexts second = DescribeCampaign(kSystem);
  // The first visit stored its variants in the system's row, and the second finds them there.
  EXPECT_EQ(RandomDrawCount(), again);
  EXPECT_EQ(second.situation, first.situation);
  EXPECT_EQ(second.involvement, first.involvement);
  EXPECT_EQ(first.topic, "Invasion");
  EXPECT_EQ(first.days, "31/60 days");
  // With the sides exchanged the player's faction is the owner, and the topic changes from attack
  // to defence.
  System()[TStarSystemRecord::Owner] = 1;
  System()[TStarSystemRecord::InvasionAttacker] = 2;
  EXPECT_EQ(DescribeCampaign(kSystem).topic, "System defense");
  // Once the player has fought there, the involvement tells of it.
  System()[TStarSystemRecord::CampaignContributions] = 2;
  System()[TStarSystemRecord::LastContributionKind] = 1;
  const CampaignTexts involved = DescribeCampaign(kSystem);
  // The description has stored its variants by now, so this direct call reads the same ones and
  // the texts can be equal. A contribution count above 0 is what switches away from the text for a
  // player not involved.
  EXPECT_EQ(involved.involvement, CampaignContributionText(kSystem, 1, 2));
  EXPECT_NE(involved.involvement, first.involvement);
  System()[TStarSystemRecord::CampaignContributions] = 1;  // the first one counts
  EXPECT_EQ(DescribeCampaign(kSystem).involvement, CampaignContributionText(kSystem, 1, 1));
  // A player on neither side reads no topic.
  Player[TPlayerRecord::Faction] = 3;
  // Faction 3 is neither the owner, now 1, nor the attacker, now 2.
  EXPECT_EQ(DescribeCampaign(kSystem).topic, "");
}

// A kept text number from 1 to the count of its texts is read as it stands;
// any other (none yet, or one from a loaded file) is drawn anew from them all.
TEST_F(Campaign, KeptTextNumbersInsideTheirSetsStandAndOthersAreDrawn) {
  // A variant field, the size of its set of texts, and a call that reads it. `text` is a plain
  // function pointer, so the lambdas below cannot capture anything.
  struct Field {
    int field, count;
    std::string (*text)();
  };
  const Field fields[] = {
      {TStarSystemRecord::InvasionTextVariant, 10, [] { return CampaignSituationText("A", "B", "C", kSystem, 2, 2); }},
      {TStarSystemRecord::BalanceTextVariant, 10, [] { return CampaignSituationText("A", "B", "C", kSystem, 2, 2); }},
      {TStarSystemRecord::InvolvementTextVariant, 10, [] { return CampaignNotInvolvedText(kSystem); }},
      {TStarSystemRecord::ContributionTextVariant, 5, [] { return CampaignContributionText(kSystem, 1, 2); }},
      {TStarSystemRecord::EncouragementTextVariant, 5, [] { return CampaignContributionText(kSystem, 1, 2); }},
  };
  for (const Field& f : fields) {
    // Both edges of the set are tried from inside and outside. For a set of 10 these are -1, 0, 1,
    // 2, 9, 10 and 11, of which the middle four are kept.
    for (const int number : {-1, 0, 1, 2, f.count - 1, f.count, f.count + 1}) {
      SCOPED_TRACE(testing::Message() << "field " << f.field << ", number " << number);
      // The other fields get a number valid in each set, so that any draw seen can only come from
      // the field under test. This must come before the field's own number is written, since the
      // loop overwrites that field too.
      for (const Field& other : fields) System()[other.field] = 1;
      System()[f.field] = number;
      const bool kept = number >= 1 && number <= f.count;
      // Draws count from 0 and text numbers from 1: in a set of 10 the scripted draw of 9 is
      // stored as 10. Ranges() lists the sizes asked for, so it stays empty when the number is
      // kept.
      const ScriptedDraws draws{f.count - 1};
      EXPECT_FALSE(f.text().empty());
      EXPECT_EQ(draws.Ranges(), kept ? std::vector<int>{} : std::vector<int>{f.count});
      EXPECT_EQ(System()[f.field], kept ? number : f.count);
    }
  }
}

TEST_F(Campaign, TheNotInvolvedTextAddsThePirateRaidsOfThePlayersSupport) {
  // A fixed variant keeps the first part of the text the same, so the comparisons below differ
  // only by the sentences added.
  System()[TStarSystemRecord::InvolvementTextVariant] = 4;
  const std::string text =
      "\"You have not yet taken part in this campaign. You can influence the battle by either successfully "
      "fulfilling missions in this system or by intercepting certain important enemy ships detected by your ship "
      "sensors.";
  EXPECT_EQ(CampaignNotInvolvedText(kSystem), text + "\"");
  // Fills a news slot with a pirate raid. The rows below each miss one condition, so a check that
  // was dropped would show as one sentence too many.
  auto raid = [](int slot, int system, int faction, int daysLeft) {
    TDataRow& n = NewsItems[static_cast<std::size_t>(slot)];
    n[TNewsRecord::Active] = 1;
    n[TNewsRecord::NewsType] = ntPirateRaids;
    n[TNewsRecord::DaysLeft] = daysLeft;
    n[TNewsRecord::System2] = system;
    n[TNewsRecord::SupportedFaction] = faction;
  };
  raid(3, kSystem, 1, 5);
  raid(4, kSystem, 2, 5);  // another faction's
  raid(5, 9, 1, 5);        // another system's
  raid(6, kSystem, 1, 0);  // over
  // Of the four raids only slot 3 has the right system, the right faction and days left.
  EXPECT_EQ(CampaignNotInvolvedText(kSystem),
            text + " However with your support pirates have raided Federation forces in this system.\"");
  // The first and the last news items count as any other.
  raid(1, kSystem, 1, 5);
  raid(kNewsCount, kSystem, 1, 5);
  const std::string sentence = " However with your support pirates have raided Federation forces in this system.";
  // Each matching raid adds its own sentence: slots 1, 3 and kNewsCount make three.
  EXPECT_EQ(CampaignNotInvolvedText(kSystem), text + sentence + sentence + sentence + "\"");
  // A raid on its last day counts; one no longer active does not, nor row 0,
  // which is no news slot.
  raid(8, kSystem, 1, 1);
  raid(9, kSystem, 1, 5);
  NewsItems[9][TNewsRecord::Active] = 0;
  raid(0, kSystem, 1, 5);
  // Slot 8 is the fourth; slots 0 and 9 add nothing.
  EXPECT_EQ(CampaignNotInvolvedText(kSystem), text + sentence + sentence + sentence + sentence + "\"");
}

TEST_F(Campaign, TheContributionTextChoosesItsGroupsByKindAndCount) {
  // All three variants are fixed at 1, so kind and count are the only things that change the text.
  System()[TStarSystemRecord::InvolvementTextVariant] = 1;
  System()[TStarSystemRecord::ContributionTextVariant] = 1;
  System()[TStarSystemRecord::EncouragementTextVariant] = 1;
  const std::string combat =
      "Just recently you have attacked and destroyed enemy forces, directly reducing the enemy numbers.";
  const std::string supply =
      "With your last attempts you have supplied our fleet with the vital goods and equipment it needed to stay in "
      "the field.";
  const std::string intelligence =
      "You recently patrolled the system giving our forces the intelligence it needs to focus their forces at the "
      "right spot.";
  const std::string push = "High Command encourages you to push further and make sure we win this campaign.";
  const std::string pleased =
      "High Command is pleased with your service. However, they would like you to ensure our victory by fulfilling "
      "just a couple more missions.";
  const std::string opening = "\"You have already influenced the campaign. ";
  struct Case {
    std::int32_t kind, contributions;
    std::string text;
  };
  // The count chooses the encouragement: 4 still gets the first group, 5 and 10 get the next, and
  // 100,000 is the last count to get any. At 100,001 the sentence is gone but the space before it
  // stays, hence the blank ahead of the closing quote.
  const Case cases[] = {
      {1, 4, opening + combat + " " + push + "\""},
      {3, 5, opening + supply + " " + pleased + "\""},
      {18, 10, opening + supply + " " + pleased + "\""},
      {2, 1, opening + intelligence + " " + push + "\""},
      {19, 1, opening + intelligence + " " + push + "\""},
      {0, 100'001, opening + combat + " \""},
      {0, 100'000, opening + combat + " High Command cannot thank you enough for your service in this campaign.\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.contributions);
    EXPECT_EQ(CampaignContributionText(kSystem, c.kind, c.contributions), c.text);
  }
  // The group of every kind of contribution: supplies, intelligence, else combat.
  for (int kind = 0; kind <= 20; ++kind) {
    SCOPED_TRACE(kind);
    // These twelve kinds have a group of their own. The other nine of the numbers 0 to 20, among
    // them 0 and 20 themselves, fall to combat.
    const std::set<int> supplyKinds = {3, 6, 7, 11, 16, 17, 18}, intelligenceKinds = {2, 8, 10, 15, 19};
    const std::string& sentence = supplyKinds.count(kind) > 0         ? supply
                                  : intelligenceKinds.count(kind) > 0 ? intelligence
                                                                      : combat;
    EXPECT_EQ(CampaignContributionText(kSystem, kind, 1), opening + sentence + " " + push + "\"");
  }
  System()[TStarSystemRecord::EncouragementTextVariant] = 3;
  // 11 is the first count past the group that ends at 10.
  EXPECT_EQ(CampaignContributionText(kSystem, 1, 11),
            opening + combat +
                " It is no exaggeration when we say that you are one of the main reasons for our success in this "
                "campaign.\"");
  // Five sentences and five encouragements to each group: the fifth is kept
  // as it is, and a variant not yet drawn is drawn of five.
  System()[TStarSystemRecord::ContributionTextVariant] = 5;
  System()[TStarSystemRecord::EncouragementTextVariant] = 5;
  std::string fifth;
  {
    // The inner block ends this script before the next one is set up further down.
    const ScriptedDraws none{};
    fifth = CampaignContributionText(kSystem, 1, 4);
    EXPECT_TRUE(none.Ranges().empty());
  }
  EXPECT_EQ(System()[TStarSystemRecord::ContributionTextVariant], 5);
  EXPECT_EQ(System()[TStarSystemRecord::EncouragementTextVariant], 5);
  System()[TStarSystemRecord::ContributionTextVariant] = 4;
  // The fourth text has to differ, or the checks on the fifth could pass with a number cut down to
  // 4.
  EXPECT_NE(CampaignContributionText(kSystem, 1, 4), fifth);
  System()[TStarSystemRecord::ContributionTextVariant] = 0;
  System()[TStarSystemRecord::EncouragementTextVariant] = 0;
  // Two draws of 4 are stored as 5 and 5, which gives the fifth text again.
  const ScriptedDraws draws{4, 4};
  EXPECT_EQ(CampaignContributionText(kSystem, 1, 4), fifth);
  EXPECT_EQ(draws.Ranges(), (std::vector<int>{5, 5}));
}

TEST_F(Campaign, AnOpeningVariantDrawnByTheNotInvolvedTextCanLeaveNoOpening) {
  {
    // Both texts keep their variant in the same field, but one has ten variants and the other only
    // two openings. A kept 7 is valid for the first and matches no opening in the second, so that
    // text starts with its contribution sentence.
    const ScriptedDraws draws{6};  // variant 7
    CampaignNotInvolvedText(kSystem);
  }
  System()[TStarSystemRecord::ContributionTextVariant] = 1;
  System()[TStarSystemRecord::EncouragementTextVariant] = 1;
  // rfind with position 0 finds the text only at the very start, so this tests how the string
  // begins. The blank after the quote is the separator that would have followed an opening.
  EXPECT_EQ(CampaignContributionText(kSystem, 1, 1).rfind("\" Just recently", 0), 0u);
  // Never drawn before: the contribution text draws one of its two openings.
  System()[TStarSystemRecord::InvolvementTextVariant] = 0;
  // One scripted draw is enough, as the other two variants are still 1. It is stored as 2, the
  // second opening.
  const ScriptedDraws draws{1};
  EXPECT_EQ(CampaignContributionText(kSystem, 1, 1).rfind("\"You\xC2\xB4ve already fought in this campaign. ", 0), 0u);
  EXPECT_EQ(draws.Ranges().front(), 2) << "of its two openings, never none";
}

// A number past the systems (the array's spare rows, here holding a siege of
// their own, or one beyond them) has no campaign: even levels, no texts, no
// strike.
TEST_F(Campaign, ANumberThatIsNoSystemHasNoCampaignAndNoStrike) {
  // With the skill granted and a battleship from SetUp, a refusal below can only be due to the
  // system number.
  Perks[pkFleetControl] = 1;
  for (const std::int32_t number : {0, kSystemCount + 1, -1, 1000}) {
    SCOPED_TRACE(number);
    // Keeps the test itself from writing outside the table; -1 never gets past it.
    if (number >= 0 && number < static_cast<std::int32_t>(StarSystems.size())) {
      StarSystems[static_cast<std::size_t>(number)] = System();
      // A row read by mistake would give itself away: 100 against 20 would make the levels 4 and 0
      // and not even, and three contributions would bring a text.
      StarSystems[static_cast<std::size_t>(number)][TStarSystemRecord::DefenderScore] = 20;
      StarSystems[static_cast<std::size_t>(number)][TStarSystemRecord::CampaignContributions] = 3;
    }
    const ScriptedDraws none{};
    EXPECT_EQ(CampaignStrengthLevels(number), (CampaignLevels{2, 2}));
    // Uneven levels are passed in, so the empty text cannot come from the levels.
    EXPECT_EQ(CampaignSituationText("Federation", "Outer Rim", "Tarsis", number, 4, 0), "");
    EXPECT_EQ(CampaignNotInvolvedText(number), "");
    EXPECT_EQ(CampaignContributionText(number, 1, 3), "");
    const CampaignTexts texts = DescribeCampaign(number);
    EXPECT_EQ(texts.levels, (CampaignLevels{2, 2}));
    EXPECT_EQ(texts.topic, "");
    EXPECT_EQ(texts.situation, "");
    EXPECT_EQ(texts.involvement, "");
    EXPECT_EQ(texts.days, "");
    EXPECT_TRUE(none.Ranges().empty()) << "no text variant drawn";

    // The strike takes no system as an argument; it goes by where the ship is.
    PlayerShip[TShipRecord::System] = number;
    EXPECT_EQ(StrikeStarbase({3, 1}), StarbaseStrike::Declined);
    EXPECT_EQ(Log(), std::vector<std::string>{}) << "not even asked";
    EXPECT_EQ(FleetBattle().count, 0);
  }
}

TEST_F(Campaign, AskingForAMissionToldOfARunningOneAndOpensTheMissionCommand) {
  AskForCampaignMission();
  EXPECT_EQ(Log(), std::vector<std::string>{"mission command"});
  Log().clear();
  CurrentMission[TMissionRecord::Active] = 1;
  AskForCampaignMission();
  // The notice does not stop the command: the mission screen opens after it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"N/A: You can only accept one mission at a time!", "mission command"}));
}

TEST_F(Campaign, TheStrikeIsRefusedWithoutABattleshipTheSkillOrForTheDefender) {
  struct Case {
    const char* what;
    int shipType, perk, owner;
    std::string notice;
  };
  // Each case breaks one condition and keeps the other two, so the notice shows which check
  // refused. In the last one the owner is faction 1, the player's own.
  const Case cases[] = {
      {"a cruiser with the skill", 13, 1, 2,
       "Battleship required!: To attack the enemy starbase you need to have a battleship!"},
      {"a battleship without the skill", 16, 0, 2,
       "N/A: You need to have the \"fleet control\" skill in order to command a fleet and strike a starbase directly."},
      {"the defending owner's side", 16, 1, 1, "N/A!: Your faction defends the starbase. You cannot attack it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh siege and an empty log for each case. The framework's own TearDown still follows the
    // last one here and merely assigns the saved calls again.
    SetUp();
    PlayerShip[TShipRecord::ShipType] = c.shipType;
    Perks[pkFleetControl] = c.perk;
    System()[TStarSystemRecord::Owner] = c.owner;
    EXPECT_EQ(StrikeStarbase({2, 2}), StarbaseStrike::Declined);
    EXPECT_EQ(Log(), std::vector<std::string>{c.notice});
    EXPECT_EQ(FleetBattle().count, 0);
    TearDown();
  }
}

// The plain question comes only past day 100 of the siege, with the
// defender below two thirds of the attacker.
TEST_F(Campaign, TheStarbaseIsCalledWeakenedOnlyPastDayHundred) {
  struct Case {
    std::int32_t day, defender;
    // The attacker has 100, so two thirds is 66.7: a defender at 66 is weakened and one at 67 is
    // not. Day 100 with 60 and day 99 with 10 show that a low score does not count before day 101.
    bool weakened;
  } cases[] = {{100, 60, false}, {101, 60, true}, {101, 67, false}, {101, 66, true}, {99, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.defender));
    SetUp();
    Perks[pkFleetControl] = 1;
    // Has to be set in each round, because TearDown puts the answer back to yes.
    answer4 = 2;
    System()[TStarSystemRecord::InvasionDay] = c.day;
    // A length of 150 keeps day 101 inside the siege.
    System()[TStarSystemRecord::InvasionLength] = 150;
    System()[TStarSystemRecord::DefenderScore] = c.defender;
    EXPECT_EQ(StrikeStarbase({3, 1}), StarbaseStrike::Declined);
    EXPECT_EQ(Log(), std::vector<std::string>{
                         c.weakened ? "ask Attack starbase?: Do you really wish to directly attack the enemy starbase?"
                                    : "ask Attack starbase?: Do you really wish to directly attack the enemy "
                                      "starbase? The enemy is still very strong!"});
    TearDown();
  }
}

TEST_F(Campaign, TheStrikeDecidesTheInvasionAtOnceUnlessTheBattleEndedTheGame) {
  Perks[pkFleetControl] = 1;
  const std::string strong =
      "ask Attack starbase?: Do you really wish to directly attack the enemy starbase? The enemy is still very strong!";
  answer4 = 2;
  EXPECT_EQ(StrikeStarbase({3, 1}), StarbaseStrike::Declined);
  EXPECT_EQ(Log(), std::vector<std::string>{strong});
  EXPECT_EQ(FleetBattle().count, 0);
  // The question closed unanswered: an earlier question's yes does not strike.
  answer4 = -1;
  // A yes left over from before. The recorder leaves it alone when the question is closed
  // unanswered, so the strike must not read it as the answer to its own question.
  YesNoQuestionResult = 1;
  EXPECT_EQ(StrikeStarbase({3, 1}), StarbaseStrike::Declined);
  EXPECT_EQ(FleetBattle().count, 0);

  // A weakened enemy past day 100: the plain question; the battle won.
  answer4 = 1;
  // front() below has to be this strike's question, not one of the two asked before.
  Log().clear();
  System()[TStarSystemRecord::InvasionDay] = 101;
  System()[TStarSystemRecord::InvasionLength] = 150;
  System()[TStarSystemRecord::DefenderScore] = 60;
  EXPECT_EQ(StrikeStarbase({3, 1}), StarbaseStrike::Fought);
  EXPECT_EQ(Log().front(), "ask Attack starbase?: Do you really wish to directly attack the enemy starbase?");
  // The levels passed in reach the battle as the two strengths, 3 and 1. The enemy is the faction
  // that owns the system, and the last argument is 1 for a fight at the station.
  EXPECT_EQ(FleetBattle().player, 3);
  EXPECT_EQ(FleetBattle().enemy, 2);
  EXPECT_EQ(FleetBattle().enemyStrength, 1);
  EXPECT_EQ(FleetBattle().station, 1);
  EXPECT_EQ(System()[TStarSystemRecord::InvasionActive], 0) << "decided at once";
  EXPECT_EQ(System()[TStarSystemRecord::Owner], 1) << "the system taken";
  // The defender's score wiped, then the day's fighting adds one to a side.
  EXPECT_EQ(System()[TStarSystemRecord::AttackerScore] + System()[TStarSystemRecord::DefenderScore], 101);
  // The day ends at 1001 in both outcomes, though the length is 150 here and 60 in the lost
  // battle. The score sum above is 100 + 0 + 1, checked as a sum because the extra point may go to
  // either side.
  EXPECT_EQ(System()[TStarSystemRecord::InvasionDay], 1001) << "the siege moved past any length, then a day on";
  EXPECT_EQ(TravelScreen(), std::vector<std::string>{"1 7"}) << "the map of the taken system rebuilt";

  // Lost: the attacker's score goes.
  SetUp();
  Perks[pkFleetControl] = 1;
  // Set after SetUp, which resets the battle to a win.
  FleetBattle().won = false;
  EXPECT_EQ(StrikeStarbase({2, 2}), StarbaseStrike::Fought);
  EXPECT_EQ(System()[TStarSystemRecord::InvasionActive], 0);
  EXPECT_EQ(System()[TStarSystemRecord::Owner], 2) << "the attack repelled";
  EXPECT_EQ(System()[TStarSystemRecord::AttackerScore] + System()[TStarSystemRecord::DefenderScore], 101);
  EXPECT_EQ(System()[TStarSystemRecord::InvasionDay], 1001);
  // The owner has not changed, so there is no map to rebuild.
  EXPECT_EQ(TravelScreen(), std::vector<std::string>{});

  // A battle that ended the game leaves the campaign alone.
  SetUp();
  Perks[pkFleetControl] = 1;
  // `won` is still true here, so the untouched scores show that the ended game is looked at before
  // the victory is applied.
  FleetBattle().endsGame = true;
  // The strike still reports a fight, since the battle did take place.
  EXPECT_EQ(StrikeStarbase({2, 2}), StarbaseStrike::Fought);
  EXPECT_EQ(System()[TStarSystemRecord::AttackerScore], 100);
  EXPECT_EQ(System()[TStarSystemRecord::DefenderScore], 100);
  EXPECT_EQ(System()[TStarSystemRecord::InvasionDay], 31);
  EXPECT_EQ(System()[TStarSystemRecord::InvasionActive], 1);
}

}  // namespace
