// The campaign screen's texts.

#include "missions/campaign_texts.h"

#include <array>
#include <functional>

#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

using Names = std::function<std::string(const std::string&)>;

// A variant field of the system: drawn as Random(count) + 1 when it holds no
// variant yet (or none of this set), then kept.
std::int32_t KeptVariant(std::int32_t system, int field, int count) {
  // Held by reference, so a draw is written straight into the system's record. The caller must
  // have checked the system, since the index is used as it comes. With a count of 5, a stored 0 or
  // 7 is drawn again, while a stored 3 is returned untouched.
  std::int32_t& variant = StarSystems[system][field];
  if (variant < 1 || variant > count) variant = Random(count) + 1;
  return variant;
}

// The sentences name the attacker (A), the defender (D) and the system (S).
std::string Fill(const std::string& pattern, const std::string& a, const std::string& d, const std::string& s) {
  // The pattern is walked once and the names are appended whole, so nothing inside an inserted
  // name is ever taken for a marker. A pattern may use a name several times or not at all.
  std::string out;
  for (char c : pattern) {
    if (c == '\x01')
      out += a;
    else if (c == '\x02')
      out += d;
    else if (c == '\x03')
      out += s;
    else
      out += c;
  }
  return out;
}

// The markers are string literals so that the compiler joins them with the text around them. Each
// stays a literal of its own because a hex escape runs on over following hex digits: "\x01"
// written directly before an "a" in one literal would become a different character. The one-letter
// macros are undefined again after the last table that uses them.
#define A "\x01"
#define D "\x02"
#define S "\x03"

// Picked by the stored variant less one, so the size must stay equal to the count of 10 that
// CampaignSituationText passes to KeptVariant. The sentences have to hold at any strength of the
// two sides, as the levels play no part in this choice.
constexpr std::array<const char*, 10> kSituation = {
    "The " A " is invading the " S " system \xE2\x80\x93 currently under control of the " D
    ". Heavy fighting is taking place.",
    "Battlegroups of the " A " have crossed into the " S " system and clash with the fleets of the " D ".",
    "The " S " system has become a battlefield: the " A " tries to wrest it from the " D ".",
    "Fleets of the " A " are laying siege to the " S " system, which the " D " defends with everything it has.",
    "War has come to the " S " system. The " A " attacks and the " D " holds on to its starbase.",
    "The " D " is fighting off an invasion of the " A " in the " S " system.",
    "Across the " S " system the warships of the " A " and the " D " are locked in battle.",
    "The " A " has launched an offensive against the " S " system, held until now by the " D ".",
    "Squadrons of the " A " strike at the defences of the " D " all over the " S " system.",
    "The " S " system is under siege. The " A " wants it, the " D " will not give it up.",
};

using Group = std::array<const char*, 10>;

// The balance tables share one stored variant. When the levels change, the same position is read
// from another table: variant 3 gives the third sentence here and later the third of
// kAttackerAhead. This table also serves every level pair that BalanceGroup does not single out.
constexpr Group kEven = {
    "Both forces are almost of equal strength. Several battlegroups are right now maneuvering to get into a position "
    "to attack the enemy forces.",
    "Neither side has gained the upper hand so far.",
    "The losses are heavy on both sides and the front has hardly moved.",
    "The " A " and the " D " are evenly matched; the next battles will decide.",
    "For now the battle is a stalemate.",
    "Both fleets hold their positions and wait for the other to make a mistake.",
    "The fortunes of war change by the hour, but neither side can break through.",
    "Skirmishes go on all over the system without a clear winner.",
    "The strength of both fleets is still about the same.",
    "Nobody can tell yet who will win this campaign.",
};

// Shown when the defender's level is 4, that is, when the attacker's score has fallen below about
// half of the defender's.
constexpr Group kDefenderWinning = {
    " " D
    " has just recently send new reinforcements to this system relieving the besieged defenders and driving "
    "the " A " almost out. The " A
    " will need either serious reinforcements themselves or a miracle to win this "
    "campaign.",
    "The " A " has lost most of its ships and hardly holds a position in the system any more.",
    "The fleets of the " D " have smashed the invaders; only scattered ships of the " A " remain.",
    "The invasion of the " A " is all but broken.",
    "The " D " has thrown the " A " back to the edge of the system.",
    "Only a handful of battlegroups of the " A " are still fighting.",
    "The " D " controls the whole system again; the " A " is close to giving up.",
    "The attack of the " A " has collapsed under the counter-strikes of the " D ".",
    "The last ships of the " A " are on the run.",
    "Victory is within reach for the " D ".",
};

// Shown when the defender's level is 3: the attacker's score is below three quarters of the
// defender's, but not below half.
constexpr Group kDefenderAhead = {
    "The rugged defense of the " D " has lead to success and the " A
    " is on the retreat. However the battle is not "
    "over yet and the tide could turn any moment.",
    "The " D " has gained the upper hand, but the " A " is far from beaten.",
    "The defenders of the " D " push the " A " back step by step.",
    "The " A " has suffered heavy losses and is falling back.",
    "The " D " wins one battle after the other.",
    "The attack of the " A " has lost its momentum.",
    "The " A " is on the defensive now.",
    "The " D " has regained several positions in the system.",
    "The balance has shifted in favor of the " D ".",
    "The " A " struggles to hold its ground against the " D ".",
};

// The counterpart of kDefenderAhead, for an attacker's level of 3.
constexpr Group kAttackerAhead = {
    "During the recent fighting the " A " seem to have turned the tide and are on the advance.",
    "The " A " has gained the upper hand, but the " D " is far from beaten.",
    "The fleets of the " A " push the " D " back step by step.",
    "The " D " has suffered heavy losses and is falling back.",
    "The " A " wins one battle after the other.",
    "The defence of the " D " begins to crumble.",
    "The " D " is on the retreat now.",
    "The " A " has taken several positions in the system.",
    "The balance has shifted in favor of the " A ".",
    "The " D " struggles to hold its ground against the " A ".",
};

// The counterpart of kDefenderWinning, for an attacker's level of 4.
constexpr Group kAttackerWinning = {
    "The current campaign has almost left nothing of the former strength of the " D
    " defending battlegroups. A defeat seems almost sure.",
    "The " D " has lost most of its ships and hardly holds its starbase any more.",
    "The fleets of the " A " have smashed the defenders; only scattered ships of the " D " remain.",
    "The defence of the " D " is all but broken.",
    "The " A " has surrounded the starbase of the " D ".",
    "Only a handful of battlegroups of the " D " are still fighting.",
    "The " A " controls nearly the whole system; the " D " is close to giving up.",
    "The defence of the " D " has collapsed under the attacks of the " A ".",
    "The last ships of the " D " are on the run.",
    "Victory is within reach for the " A ".",
};

#undef A
#undef D
#undef S

// Only the first sentence varies; CampaignNotInvolvedText adds the same advice after each of them.
// The size must match the count of 10 it passes to KeptVariant.
constexpr std::array<const char*, 10> kNotInvolvedOpenings = {
    "You have not yet engaged in this campaign.",
    "This campaign has been fought without your help so far.",
    "You have not fired a single shot in this campaign.",
    "You have not yet taken part in this campaign.",
    "You are so far not involved in this campaign.",
    "You have remained neutral to this campaign.",
    "You are still unknown to this campaign.",
    "You have not yet joined this campaign.",
    "You are yet to choose a side in this campaign.",
    "You have no involvement in this campaign.",
};

using Five = std::array<const char*, 5>;

// The fallback set: CampaignContributionText uses it for any kind of contribution that its switch
// does not list.
constexpr Five kCombat = {
    "Just recently you have attacked and destroyed enemy forces, directly reducing the enemy numbers.",
    "Your last strike has cost the enemy several ships.",
    "You have engaged the enemy and left wrecks behind.",
    "The enemy still counts the ships you destroyed in your last battle.",
    "With your recent attacks you have thinned out the enemy lines.",
};

// Like the other two sets of five, this is indexed by ContributionTextVariant, so the three must
// keep the same length.
constexpr Five kSupply = {
    "With your last attempts you have supplied our fleet with the vital goods and equipment it needed to stay in the "
    "field.",
    "The supplies you brought have kept our ships fighting.",
    "Thanks to your deliveries our fleet lacks neither fuel nor ammunition.",
    "Your cargo runs have kept our battlegroups in the field.",
    "The equipment you delivered has repaired many of our damaged ships.",
};

// Chosen for the second list of kinds in CampaignContributionText.
constexpr Five kIntelligence = {
    "You recently patrolled the system giving our forces the intelligence it needs to focus their forces at the "
    "right spot.",
    "Your reconnaissance has shown our commanders where the enemy is weak.",
    "The reports of your patrols have warned our fleet of several enemy attacks.",
    "Thanks to your scans our battlegroups strike where it hurts the enemy most.",
    "The intelligence you gathered has given our fleet the initiative.",
};

// The first index is the band of the number of contributions, the second the stored word variant.
// A player who moves up a band therefore keeps the position but reads a new sentence: word 2 goes
// from the second entry of one row to the second of the next.
constexpr std::array<Five, 3> kEncouragement = {{
    {"High Command encourages you to push further and make sure we win this campaign.",
     "High Command hopes to see more of your support.", "Every further mission brings us closer to victory.",
     "High Command counts on you to keep up the pressure.", "Do not stop now, the campaign is far from won."},
    {"High Command is pleased with your service. However, they would like you to ensure our victory by fulfilling "
     "just a couple more missions.",
     "High Command has taken note of your service and asks you to keep on.",
     "Your support is valued. A few more missions could decide the campaign.",
     "High Command praises your efforts and trusts you to see this through.",
     "Your name is mentioned in the reports of High Command. Keep going."},
    {"High Command cannot thank you enough for your service in this campaign.",
     "Your deeds in this campaign are spoken of in every mess hall of the fleet.",
     "It is no exaggeration when we say that you are one of the main reasons for our success in this campaign.",
     "Without you this campaign would look very different.",
     "High Command considers you one of its most valuable officers in this campaign."},
}};

// The defender's level is looked at first, which is harmless for pairs from CampaignStrengthLevels
// because at most one side there is above 2. For example, attacker 3 and defender 1 passes both
// defender tests and yields kAttackerAhead, while 2 and 2 or 3 and 3 differ: the latter yields
// kDefenderAhead. The reference stays valid because the tables live as long as the program.
const Group& BalanceGroup(std::int32_t a, std::int32_t d) {
  if (d == 4) return kDefenderWinning;
  if (d == 3) return kDefenderAhead;
  if (a == 3) return kAttackerAhead;
  if (a == 4) return kAttackerWinning;
  return kEven;
}

// " However ..." or " Additionally ...": one sentence for each pirate raid the
// player's support brought on the system's forces.
std::string PirateRaids(std::int32_t system, const char* opening) {
  // Stays empty when no news item matches, so callers can append the result without a test. Each
  // match adds one full sentence, and `opening` must bring its own leading space.
  std::string text;
  const std::int32_t player = Player[TPlayerRecord::Faction];
  // News items are numbered from 1, so kNewsCount itself is the last valid index.
  for (int n = 1; n <= kNewsCount; ++n) {
    const TDataRow& news = NewsItems[static_cast<std::size_t>(n)];
    // An item counts only while it is active and has days left, so a raid drops out of the text
    // once its news has run out. Unlike the sentence variants, this part is worked out anew on
    // each call and can change between visits.
    if (news[TNewsRecord::Active] > 0 && news[TNewsRecord::DaysLeft] > 0 &&
        news[TNewsRecord::NewsType] == ntPirateRaids && news[TNewsRecord::System2] == system &&
        news[TNewsRecord::SupportedFaction] == player)
      text += std::string(opening) + FactionShortName(news[TNewsRecord::SupportedFaction]) + " forces in this system.";
  }
  return text;
}

}  // namespace

CampaignLevels CampaignStrengthLevels(std::int32_t system) {
  CampaignLevels levels;
  // An invalid system gets the balanced default of 2 and 2 instead of an index outside the table.
  if (!IsSystem(system)) return levels;
  const TDataRow& s = StarSystems[system];
  // The division drops the remainder and the test includes equality. In a siege of 25 days the
  // half is 12, so day 12 still reads 2 and 2 and day 13 is the first on which the scores matter.
  if (s[TStarSystemRecord::InvasionDay] <= s[TStarSystemRecord::InvasionLength] / 2) return levels;
  const std::int64_t a = s[TStarSystemRecord::AttackerScore];
  const std::int64_t d = s[TStarSystemRecord::DefenderScore];
  // The weaker side's score against the stronger's less a quarter, a third,
  // a half and three quarters of it.
  const auto apart = [](std::int64_t weak, std::int64_t strong, CampaignLevels& out, bool attackerStrong) {
    // Each step pairs a limit with the levels written as if the attacker were the stronger side.
    // For a strong score of 100 the limits are 75, 67, 50 and 25. A weak score of 60 is below the
    // first two and ends at 3 and 1, one of 40 ends at 4 and 1, and one of 10 at 4 and 0.
    const std::pair<std::int64_t, CampaignLevels> steps[] = {{strong - strong / 4, {3, 2}},
                                                             {strong - strong / 3, {3, 1}},
                                                             {strong - strong / 2, {4, 1}},
                                                             {strong - strong / 2 - strong / 4, {4, 0}}};
    // There is no early exit: the limits fall from step to step, so the last one that applies
    // overwrites the milder ones. The steps must stay in this order. When the defender is the
    // stronger side the two numbers trade places, so {3, 1} becomes attacker 1, defender 3.
    for (const auto& [below, strongFirst] : steps)
      if (weak < below) out = attackerStrong ? strongFirst : CampaignLevels{strongFirst.defender, strongFirst.attacker};
  };
  // Equal scores enter neither branch and keep 2 and 2, as does a weaker side that has at least
  // three quarters of the stronger one's score: 75 against 100 is still balanced.
  if (d < a) apart(d, a, levels, true);
  if (a < d) apart(a, d, levels, false);
  return levels;
}

// The table is indexed by level, so level 3 gives four ships and two battleships. An attacker at
// level 0 still shows two ships, where DefenderIcons shows none. A level outside 0 to 4 gives no
// icons at all.
CampaignIcons AttackerIcons(std::int32_t level) {
  constexpr CampaignIcons kIcons[] = {{2, 0}, {3, 0}, {3, 1}, {4, 2}, {8, 3}};
  return level >= 0 && level <= 4 ? kIcons[level] : CampaignIcons{};
}

// Differs from AttackerIcons only at level 0, where the defender's side stays empty.
CampaignIcons DefenderIcons(std::int32_t level) {
  constexpr CampaignIcons kIcons[] = {{0, 0}, {3, 0}, {3, 1}, {4, 2}, {8, 3}};
  return level >= 0 && level <= 4 ? kIcons[level] : CampaignIcons{};
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    CampaignSituationText(const std::string& attacker, const std::string& defender, const std::string& systemName,
                          std::int32_t system, std::int32_t attackerLevel, std::int32_t defenderLevel) {
  // Must come before the variants are fetched, since KeptVariant indexes the system table without
  // a check of its own.
  if (!IsSystem(system)) return {};
  // Situation and balance are drawn separately, so each of the ten situations can meet each of the
  // ten balance sentences. Keeping them in two fields lets the balance sentence follow the levels
  // while the situation stays the same.
  const std::int32_t situation = KeptVariant(system, TStarSystemRecord::InvasionTextVariant, 10);
  const std::int32_t balance = KeptVariant(system, TStarSystemRecord::BalanceTextVariant, 10);
  const Group& group = BalanceGroup(attackerLevel, defenderLevel);
  // Variants run from 1 to 10 and the tables from 0, hence the minus one. The quotation marks are
  // part of the text.
  return "\"" + Fill(kSituation[static_cast<std::size_t>(situation - 1)], attacker, defender, systemName) + " " +
         Fill(group[static_cast<std::size_t>(balance - 1)], attacker, defender, systemName) + "\"";
}
KV_STRING_COPY_WARNINGS_ON

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    CampaignNotInvolvedText(std::int32_t system) {
  if (!IsSystem(system)) return {};
  // The field is shared with CampaignContributionText. Once a number is drawn here, that function
  // finds it set and does not draw its own.
  const std::int32_t variant = KeptVariant(system, TStarSystemRecord::InvolvementTextVariant, 10);
  // The raid sentences go inside the closing quotation mark and bring their own leading space, so
  // without raids the text ends cleanly after the advice.
  return "\"" + std::string(kNotInvolvedOpenings[static_cast<std::size_t>(variant - 1)]) +
         " You can influence the battle by either successfully fulfilling missions in this system or by intercepting "
         "certain important enemy ships detected by your ship sensors." +
         PirateRaids(system, " However with your support pirates have raided ") + "\"";
}
KV_STRING_COPY_WARNINGS_ON

std::string CampaignContributionText(std::int32_t system, std::int32_t lastKind, std::int32_t contributions) {
  if (!IsSystem(system)) return {};
  // Not read through KeptVariant: only 0 is drawn anew here, and any other number is left alone.
  // CampaignNotInvolvedText may already have stored 1 to 10 in the same field; 1 and 2 select an
  // opening, and a higher number leaves it empty.
  std::int32_t& openingVariant = StarSystems[system][TStarSystemRecord::InvolvementTextVariant];
  if (openingVariant == 0) openingVariant = Random(2) + 1;
  const std::string opening = openingVariant == 1   ? "You have already influenced the campaign."
                              : openingVariant == 2 ? "You\xC2\xB4ve already fought in this campaign."
                                                    : "";
  // Combat is the default, so a kind missing from both lists below is described as an attack on
  // the enemy. A new kind of contribution needs a case here if that would not suit it.
  const Five* group = &kCombat;
  switch (lastKind) {
    case 3:
    case 6:
    case 7:
    case 11:
    case 16:
    case 17:
    case 18: group = &kSupply; break;
    case 2:
    case 8:
    case 10:
    case 15:
    case 19: group = &kIntelligence; break;
    default: break;
  }
  // The variant is kept apart from the kind. When the last contribution changes from combat to
  // supply, a stored 4 moves from the fourth combat sentence to the fourth supply sentence without
  // a new draw.
  const std::int32_t contribution = KeptVariant(system, TStarSystemRecord::ContributionTextVariant, 5);
  const std::string sentence = std::string((*group)[static_cast<std::size_t>(contribution - 1)]) +
                               PirateRaids(system, " Additionally with your support pirates have raided ");
  std::string encouragement;
  // Above 100,000 contributions no word is added, and none is drawn or stored either.
  if (contributions <= 100'000) {
    const std::int32_t word = KeptVariant(system, TStarSystemRecord::EncouragementTextVariant, 5);
    // Up to 4 contributions fall in the first band, 5 to 10 in the second, and 11 or more in the
    // third.
    const std::size_t band = contributions < 5 ? 0 : contributions <= 10 ? 1 : 2;
    encouragement = kEncouragement[band][static_cast<std::size_t>(word - 1)];
  }
  return "\"" + opening + " " + sentence + " " + encouragement + "\"";
}

// Gathers the whole screen in one call. It reads like a query but is not free of side effects: the
// text functions store any variant they draw in the system's record. For an invalid system the
// texts stay empty and the levels stay at 2 and 2.
CampaignTexts DescribeCampaign(std::int32_t system) {
  CampaignTexts texts;
  if (!IsSystem(system)) return texts;
  const TDataRow& s = StarSystems[system];
  const std::int32_t owner = s[TStarSystemRecord::Owner];
  const std::int32_t attacker = s[TStarSystemRecord::InvasionAttacker];
  const std::int32_t player = Player[TPlayerRecord::Faction];
  // Worked out before the texts, because the situation's balance sentence is chosen by these
  // levels and must agree with the ones handed to the screen.
  texts.levels = CampaignStrengthLevels(system);
  // The owner is tested first. A player who belongs to neither side gets an empty topic.
  if (owner == player)
    texts.topic = "System defense";
  else if (attacker == player)
    texts.topic = "Invasion";
  texts.situation = CampaignSituationText(FactionShortName(attacker), FactionShortName(owner), SystemName(system),
                                          system, texts.levels.attacker, texts.levels.defender);
  // The count decides which function supplies the text, so CampaignContributionText is reached
  // from here only with at least one contribution.
  texts.involvement = s[TStarSystemRecord::CampaignContributions] > 0
                          ? CampaignContributionText(system, s[TStarSystemRecord::LastContributionKind],
                                                     s[TStarSystemRecord::CampaignContributions])
                          : CampaignNotInvolvedText(system);
  // Day 12 of a siege of 30 reads "12/30 days".
  texts.days = std::to_string(s[TStarSystemRecord::InvasionDay]) + "/" +
               std::to_string(s[TStarSystemRecord::InvasionLength]) + " days";
  return texts;
}
