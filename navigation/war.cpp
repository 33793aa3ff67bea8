/*
 * Simulates the factions' war over the star systems. DailyDiplomacy moves pairs of factions
 * between peace and war and opens invasions through StartInvasion; DailyCampaignResolution then
 * plays one day of each running invasion until its length is reached and the scores decide who
 * holds the system. The player's finished missions add to the same scores through
 * AddCampaignContribution. The state lives in the shared tables StarSystems, FactionRelations,
 * NewsItems and Player, and events are reported through PushWarNews before any dialog about them
 * opens. The treasure fleet's voyage and the victory check stand apart from this cycle.
 */
#include "navigation/war.h"

#include <algorithm>
#include <array>
#include <string>

#include "navigation/news_list.h"
#include "navigation/news_texts.h"
#include "navigation/space_objects.h"
#include "state/character_tables.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

// A field of the star-system record cleared when an invasion starts and read nowhere.
constexpr int kInvasionSpareField = 26;
// The governor's seat of every system.
constexpr int kGovernorSlot = 2;

std::int32_t PlayerFaction() { return Player[TPlayerRecord::Faction]; }

bool FactionActive(std::int32_t f) { return FactionRelations[f][TFactionRecord::Active] > 0; }
// Reads the row of a alone. That is enough as long as changes go through SetRelation, which writes
// both rows.
bool AtWar(std::int32_t a, std::int32_t b) { return FactionRelations[a][TFactionRecord::AtWarWith(b)] > 0; }

// Keeps both factions' rows in step and restarts both day counters. DailyDiplomacy measures how
// long a war or peace has lasted from this 0.
void SetRelation(std::int32_t a, std::int32_t b, std::int32_t war) {
  FactionRelations[a][TFactionRecord::AtWarWith(b)] = war;
  FactionRelations[b][TFactionRecord::AtWarWith(a)] = war;
  FactionRelations[a][TFactionRecord::RelationDays(b)] = 0;
  FactionRelations[b][TFactionRecord::RelationDays(a)] = 0;
}

bool InvasionRuns(std::int32_t s) { return StarSystems[s][TStarSystemRecord::InvasionActive] > 0; }

// An invasion by attacker runs in a system owned by defender (any owner for -1).
bool InvasionBy(std::int32_t attacker, std::int32_t defender) {
  for (int s = 1; s <= kSystemCount; ++s) {
    const auto& row = StarSystems[s];
    if (row[TStarSystemRecord::InvasionActive] > 0 && row[TStarSystemRecord::InvasionAttacker] == attacker &&
        (defender < 0 || row[TStarSystemRecord::Owner] == defender))
      return true;
  }
  return false;
}

// Which arguments matter depends on the type: declarations and cease-fires name the factions a and
// b, the invasion reports name system s. An unlisted type gives an empty headline.
std::string WarHeadline(std::int32_t type, std::int32_t a, std::int32_t b, std::int32_t s) {
  switch (type) {
    case ntWarDeclared: return "War - " + FactionShortName(a) + " vs. " + FactionShortName(b);
    case ntCeaseFire: return "Cease fire - " + FactionShortName(a) + " vs. " + FactionShortName(b);
    case ntInvasionBegun: return SystemName(s) + " system under attack!";
    case ntSystemCaptured: return SystemName(s) + " conquered!";
    case ntInvasionRepelled: return SystemName(s) + " - Invasion failed!";
    case ntEmpireCollapse: return FactionTexts[faOwnEmpire][1] + " crushed!";
    default: return {};
  }
}

// Puts a war report at the head of the news list; returns its slot.
int PushWarNews(std::int32_t type, std::int32_t a, std::int32_t b, std::int32_t s) {
  // The item has to be complete before ShowWarPopup is called, because that function gets nothing
  // but the slot and takes type, headline and article from there.
  const int slot = StartNewsItem(type, 20 + Random(30));
  auto& item = NewsItems[slot];
  item[TNewsRecord::Subject] = a;
  item[TNewsRecord::Subject2] = b;
  item[TNewsRecord::System] = s;
  NewsHeadlines[slot] = WarHeadline(type, a, b, s);
  return slot;
}

// The event dialog of an invasion item, while the navigation screen is shown
// and war pop-ups are wanted (forced: whatever the setting).
void ShowWarPopup(int slot, bool forced) {
  // The screen test comes first, so even a forced report opens no dialog while another screen is
  // up. It still stands in the news list.
  if (!NavigationScreenShown() || (WarPopupsOff != 0 && !forced)) return;
  const std::string topic = NewsItems[slot][TNewsRecord::NewsType] == ntInvasionBegun ? "War news!!" : "War news!";
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), topic, NewsHeadlines[slot], NewsArticle(slot));
}

// Step 2 of the campaign day: a side's strength from its holdings.
std::int32_t BaseStrength(std::int32_t start, std::int32_t f) {
  // CountSystemsOwnedBy is read afresh, so a system captured earlier in the same daily pass
  // already counts for its new owner.
  return start + GetHoldingsAdjustment(CountSystemsOwnedBy(f));
}

}  // namespace

// Gives a newly won system its starting values as part of the player's empire. Fleet size 1 and
// DefenceOrdered 1 are the grades that earn no bonus in ResolveCampaignDay.
void SetUpOwnEmpireSystem(std::int32_t s) {
  auto& row = StarSystems[s];
  const std::int32_t level = row[TStarSystemRecord::SecurityLevel];
  // Security levels up to 3 use the first column, 4 the second and higher ones the third. A level
  // 4 system therefore starts with fleet size 2 and 2500000 people.
  const int band = level <= 3 ? 0 : (level == 4 ? 1 : 2);
  constexpr std::int32_t kFleet[3] = {1, 2, 3};
  constexpr std::int32_t kPopulation[3] = {1000000, 2500000, 5000000};
  row[TStarSystemRecord::FleetInvasionTarget] = 0;
  row[TStarSystemRecord::OwnFleetSize] = kFleet[band];
  row[TStarSystemRecord::Population] = kPopulation[band];
  row[TStarSystemRecord::Loyalty] = 40;
  row[TStarSystemRecord::InfrastructureLevel] = 2;
  row[TStarSystemRecord::ProductionLevel] = 2;
  row[TStarSystemRecord::DefenceOrdered] = 1;
  row[TStarSystemRecord::DefenceUpgradeDays] = 0;
  row[TStarSystemRecord::DefenceLevel] = 1;
  row[TStarSystemRecord::TaxRate] = 3;
  // The opening treasury is three times the tax income at rate 3, the same rate that is stored in
  // TaxRate above. The product is formed in 64 bits and then limited to the field.
  row[TStarSystemRecord::Treasury] =
      SaturatingAdd(0, 3 * static_cast<std::int64_t>(GetTaxIncome(level, 3, kPopulation[band])));
  row[TStarSystemRecord::TreasuryDayCounter] = 0;
  row[TStarSystemRecord::TreasuryBankrupt] = 0;
  Locations[s][kGovernorSlot][TLocationRecord::GovernorPopularity] = 100;
}

namespace {

// Withdraws the missions tied to the battle for s. Offers are searched on the boards of all
// systems, since the link is CampaignSystem and not the board they hang on.
void EndCampaignMissions(std::int32_t s) {
  for (int t = 1; t <= kSystemCount; ++t)
    for (int slot = 1; slot <= kOfferCount; ++slot) {
      auto& offer = MissionOffers[t][slot];
      if (offer[TMissionRecord::Active] > 0 && offer[TMissionRecord::CampaignSystem] == s) ClearRows(offer);
    }
  if (CurrentMission[TMissionRecord::Active] > 0 && CurrentMission[TMissionRecord::CampaignSystem] == s) {
    // The accepted mission is switched off before the message opens, so it no longer counts as
    // active while the dialog is up.
    CurrentMission[TMissionRecord::Active] = 0;
    CallScreen(Screens().ShowMessage3, std::string("Mission canceled"),
               "You get the notification that your mission in the " + SystemName(s) +
                   " system has been canceled. The battle there is over.");
    HideMissionWindow();
  }
}

// Hands s to the attacker. The owner is changed first, because the empire check at the end counts
// systems by owner and must no longer find this one.
void CaptureSystem(std::int32_t s, std::int32_t attacker, std::int32_t defender) {
  auto& row = StarSystems[s];
  const std::int32_t player = PlayerFaction();
  row[TStarSystemRecord::Owner] = attacker;
  row[TStarSystemRecord::InvasionActive] = 0;
  // The victory counts for the player after at least one contribution to this campaign, and on the
  // winning side.
  if (row[TStarSystemRecord::CampaignContributions] > 0 && player == attacker)
    AddSaturated(Player[TPlayerRecord::InvasionsWon], 1);
  CallScreen(Screens().UpdateOptionButtons);
  // Hidden slots keep their old owner field; visible ones follow the system.
  for (int l = 1; l <= kSlotCount; ++l)
    if (Locations[s][l][TLocationRecord::Visible] > 0) Locations[s][l][TLocationRecord::Owner] = attacker;
  for (int k = 1; k <= kSpaceObjectCount; ++k) {
    const auto& object = SpaceObjects[s][k];
    if (object[TSpaceObjectRecord::Active] > 0 && object[TSpaceObjectRecord::Kind] == sokOwnFleet)
      RemoveSpaceObject(s, k);
  }
  if (attacker == faOwnEmpire && player == faOwnEmpire) SetUpOwnEmpireSystem(s);
  // Reports that touch the player-built empire are shown even when war pop-ups are switched off.
  const bool empireInvolved = attacker == faOwnEmpire || defender == faOwnEmpire;
  ShowWarPopup(PushWarNews(ntSystemCaptured, attacker, defender, s), empireInvolved);

  // The empire ends with its last system. The faction is made inactive, which takes it out of
  // DailyDiplomacy, and the player is left with faction 0.
  if (defender == faOwnEmpire && CountSystemsOwnedBy(faOwnEmpire) == 0) {
    const int slot = PushWarNews(ntEmpireCollapse, s, defender, s);
    CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("News!"), NewsHeadlines[slot],
               NewsArticle(slot));
    FactionRelations[faOwnEmpire][TFactionRecord::Active] = 0;
    Player[TPlayerRecord::Faction] = 0;
  }
}

// Plays one day for the invasion of s. Both sides get a strength from holdings, fleets, defence
// orders, pirate raids and war bonds, a roll decides who scores the day's point, and on the last
// day the totals decide the campaign.
void ResolveCampaignDay(std::int32_t s) {
  auto& row = StarSystems[s];
  const std::int32_t a = row[TStarSystemRecord::InvasionAttacker];
  const std::int32_t d = row[TStarSystemRecord::Owner];
  const std::int32_t p = PlayerFaction();
  AddSaturated(row[TStarSystemRecord::InvasionDay], 1);

  // The defender starts 10 higher. With 2 systems the attacker has 30 + 40 = 70; a defender with
  // 12 systems has 40 - 20 = 20, so small factions hit above their size.
  std::int32_t attack = BaseStrength(30, a);
  std::int32_t defence = BaseStrength(40, d);
  attack += Random(10);
  defence += Random(10);
  // A side without the player gets 10 extra, which leaves more for the player's own missions to
  // make up.
  if (p != a) attack += 10;
  if (p != d) defence += 10;
  if (p == a) attack -= 10;
  if (p == faOwnEmpire) {
    if (p == a)
      attack -= 20;
    else
      defence -= 20;
  }
  // Fleets help when their system belongs to the attacker and their target is s. Several fleets
  // add up; size 1 brings nothing.
  for (int t = 1; t <= kSystemCount; ++t) {
    const auto& fleet = StarSystems[t];
    if (fleet[TStarSystemRecord::Exists] <= 0 || fleet[TStarSystemRecord::Owner] != a ||
        fleet[TStarSystemRecord::FleetInvasionTarget] != s)
      continue;
    if (fleet[TStarSystemRecord::OwnFleetSize] == 2) attack += 10;
    if (fleet[TStarSystemRecord::OwnFleetSize] == 3) attack += 20;
  }
  if (row[TStarSystemRecord::DefenceOrdered] == 2) defence += 10;
  if (row[TStarSystemRecord::DefenceOrdered] == 3) defence += 20;
  // A system of the player-built empire loses 10 unless its own fleet has this very system as its
  // target, which is how a fleet is kept at home.
  if (d == faOwnEmpire && row[TStarSystemRecord::FleetInvasionTarget] != s) defence -= 10;
  for (int n = 1; n <= kNewsCount; ++n) {
    const auto& item = NewsItems[n];
    if (item[TNewsRecord::Active] <= 0 || item[TNewsRecord::DaysLeft] <= 0 ||
        item[TNewsRecord::NewsType] != ntPirateRaids)
      continue;
    // A raid item adds 10 to the side it supports, and several such items add up.
    if (item[TNewsRecord::SupportedFaction] == a) attack += 10;
    if (item[TNewsRecord::SupportedFaction] == d) defence += 10;
  }
  // The limits apply before the war bonds, so bonds can still lift a side above 120.
  attack = std::clamp(attack, 20, 120);
  defence = std::clamp(defence, 20, 120);

  const std::int32_t bonds = Player[TPlayerRecord::WarBonds];
  if ((p == a || p == d) && bonds > 0) {
    // The unit depends on how many systems the player's faction owns. With 3 systems it is 100000,
    // so bonds of 250000 reach two units but not three: effect 3, worth 90 points of strength.
    const std::int32_t unit = GetWarBondUnit(CountSystemsOwnedBy(p));
    std::int32_t effect = 4;
    if (bonds < unit)
      effect = 1;
    else if (bonds < 2 * static_cast<std::int64_t>(unit))
      effect = 2;
    else if (bonds < 3 * static_cast<std::int64_t>(unit))
      effect = 3;
    Player[TPlayerRecord::WarBondsEffect] = effect;
    if (p == a)
      attack += 30 * effect;
    else
      defence += 30 * effect;
  }

  const std::int32_t attackRoll = attack + Random(150);
  const std::int32_t defenceRoll = defence + Random(150);
  // A tie goes to the defender, here and in the final comparison of the scores.
  if (attackRoll > defenceRoll)
    AddSaturated(row[TStarSystemRecord::AttackerScore], 1);
  else
    AddSaturated(row[TStarSystemRecord::DefenderScore], 1);

  // The day was counted at the top, so an invasion of length 200 is decided in its 200th call.
  if (row[TStarSystemRecord::InvasionDay] < row[TStarSystemRecord::InvasionLength]) return;
  // Frees the fleets sent against s, whoever owns them, so their orders do not carry over into a
  // later invasion of the same system.
  for (int t = 1; t <= kSystemCount; ++t)
    if (StarSystems[t][TStarSystemRecord::FleetInvasionTarget] == s)
      StarSystems[t][TStarSystemRecord::FleetInvasionTarget] = 0;
  // Runs for both outcomes, and before CaptureSystem changes the owner, so missions of the
  // campaign are gone by the time the result is announced.
  EndCampaignMissions(s);
  if (row[TStarSystemRecord::AttackerScore] > row[TStarSystemRecord::DefenderScore]) {
    CaptureSystem(s, a, d);
    return;
  }
  // The defence held: the owner stays and the invasion flag is cleared before the option buttons
  // are updated.
  row[TStarSystemRecord::InvasionActive] = 0;
  if (row[TStarSystemRecord::CampaignContributions] > 0 && p == d)
    AddSaturated(Player[TPlayerRecord::InvasionsRepelled], 1);
  CallScreen(Screens().UpdateOptionButtons);
  ShowWarPopup(PushWarNews(ntInvasionRepelled, a, d, s), false);
}

// A list of systems with room for every wormhole of the galaxy (24 systems of
// 10 location slots), so that the daily rolls never touch the heap.
struct SystemList {
  std::array<std::int32_t, std::size_t{kSystemCount} * kSlotCount> entries{};
  std::int32_t size = 0;
  // Makes no bounds check. PickBorderSystem adds at most one entry per location slot and
  // PickSystemOfFaction one per system, which is what the array is sized for.
  void Add(std::int32_t s) { entries[static_cast<std::size_t>(size++)] = s; }
};

// Draws one entry of a list: none for an empty one, no draw for a single one.
std::int32_t DrawFrom(const SystemList& list) {
  // 0 means no system, since the tables are used from 1. Callers test for it.
  if (list.size == 0) return 0;
  if (list.size == 1) return list.entries[0];
  return list.entries[static_cast<std::size_t>(Random(list.size))];
}

}  // namespace

// Overwrites the campaign fields of t without looking at them, so the caller must first make sure
// that no invasion runs there, as DailyDiplomacy does. The owner stays the defender until the
// campaign is decided.
void StartInvasion(std::int32_t attacker, std::int32_t t) {
  auto& row = StarSystems[t];
  // The invasion fields are set before the offers are refreshed below, so RefreshMissionOffers
  // runs with the invasion already under way.
  row[TStarSystemRecord::InvasionActive] = 1;
  row[TStarSystemRecord::InvasionAttacker] = attacker;
  row[TStarSystemRecord::InvasionDay] = 0;
  row[TStarSystemRecord::AttackerScore] = 0;
  row[TStarSystemRecord::DefenderScore] = 0;
  row[TStarSystemRecord::CampaignContributions] = 0;
  row[kInvasionSpareField] = 0;
  row[TStarSystemRecord::InvasionLength] = 200 + Random(200);
  // The board of t is filled anew for the invasion, one refresh after each cleared offer.
  for (int slot = 1; slot <= kOfferCount; ++slot) {
    ClearRows(MissionOffers[t][slot]);
    CallRule(Rules().RefreshMissionOffers);
  }
  ShowWarPopup(PushWarNews(ntInvasionBegun, attacker, row[TStarSystemRecord::Owner], t), false);
}

// Picks a system that a can reach by wormhole from its own space, with b as its owner or any owner
// when b is 0. Two wormholes leading to the same system double its chance. The result is 0 when
// nothing qualifies.
std::int32_t PickBorderSystem(std::int32_t a, std::int32_t b) {
  // Every qualifying wormhole counts, one entry each.
  SystemList targets;
  for (int s = 1; s <= kSystemCount; ++s) {
    if (StarSystems[s][TStarSystemRecord::Owner] != a) continue;
    for (int l = 1; l <= kSlotCount; ++l) {
      const auto& location = Locations[s][l];
      if (location[TLocationRecord::Visible] <= 0 || location[TLocationRecord::Kind] != lkWormhole) continue;
      const std::int32_t t = location[TLocationRecord::WormholeTargetSystem];
      // A target beyond the table (from a loaded file) has no owner and no
      // security level; it is listed like any other and refused once drawn.
      const bool inTable = t >= 0 && t < static_cast<std::int32_t>(StarSystems.size());
      if (b != 0 && (!inTable || StarSystems[t][TStarSystemRecord::Owner] != b)) continue;
      // Systems of security level 6 are left out, so they are not invaded through this choice and
      // do not count as a border for declaring war.
      if (inTable && StarSystems[t][TStarSystemRecord::SecurityLevel] == 6) continue;
      targets.Add(t);
    }
  }
  const std::int32_t drawn = DrawFrom(targets);
  // Brings a target beyond the table down to 0, so callers may use any other result as an index.
  return drawn >= 0 && drawn <= kSystemCount ? drawn : 0;
}

// Every existing system of f has the same single entry; a faction without systems gives 0.
std::int32_t PickSystemOfFaction(std::int32_t f) {
  SystemList systems;
  for (int s = 1; s <= kSystemCount; ++s)
    if (StarSystems[s][TStarSystemRecord::Exists] > 0 && StarSystems[s][TStarSystemRecord::Owner] == f) systems.Add(s);
  return DrawFrom(systems);
}

std::int32_t CountSystemsOwnedBy(std::int32_t f) {
  std::int32_t count = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    if (StarSystems[s][TStarSystemRecord::Exists] > 0 && StarSystems[s][TStarSystemRecord::Owner] == f) ++count;
  return count;
}

// Works against runaway growth: up to 2 systems add 40 to a side's strength, more than 16 take 40
// away. It is applied to attacker and defender alike.
std::int32_t GetHoldingsAdjustment(std::int32_t n) {
  if (n <= 0) return 0;
  if (n <= 2) return 40;
  if (n == 3) return 20;
  if (n <= 5) return 10;
  if (n <= 10) return -10;
  if (n <= 16) return -20;
  return -40;
}

// The amount of war bonds that lifts the bonus by one grade in ResolveCampaignDay, chosen by the
// number of systems n the player's faction owns.
std::int32_t GetWarBondUnit(std::int32_t n) {
  if (n <= 0) return 500000;
  if (n <= 2) return 50000;
  if (n == 3) return 100000;
  if (n <= 5) return 1000000;
  if (n <= 10) return 500000;
  if (n <= 16) return 1000000;
  return 2500000;
}

// Walks the faction pairs once a day. RelationDays counts down from 0 in peace and up from 0 in
// war, so its sign tells the state and its size the duration. eventToday holds back further
// declarations and cease-fires after the first event, but not invasions.
void DailyDiplomacy() {
  bool eventToday = false;
  // Two factions from 1 to 4 meet twice a day, once from each side, each time with the counter of
  // a's row. Faction 5 appears as b alone, so it starts no war or invasion here.
  for (int a = 1; a <= 4; ++a) {
    if (!FactionActive(a)) continue;
    for (int b = 1; b <= 5; ++b) {
      if (b == a || !FactionActive(b)) continue;
      std::int32_t& days = FactionRelations[a][TFactionRecord::RelationDays(b)];
      if (!AtWar(a, b)) {
        // Peace must have lasted more than 100 days: from 0 the counter needs 101 peaceful days to
        // reach -101. The roll comes first in the condition, so a random number is used up
        // whatever the other tests say.
        if (Random(1000) < 5 && !eventToday && days < -100) {
          // War needs a wormhole border from a to b. Without one nothing is declared, and the
          // counter stands still for this day.
          if (PickBorderSystem(a, b) != 0) {
            SetRelation(a, b, 1);
            PushWarNews(ntWarDeclared, a, b, 0);
            eventToday = true;
          }
        } else {
          AddSaturated(days, -1);
        }
        continue;
      }
      AddSaturated(days, 1);
      // A cease-fire needs more than 100 days of war, a game past day 200 and no invasion between
      // the two in either direction. Wars against the player-built empire do not end this way.
      if (b != faOwnEmpire && Random(1000) < 200 && !eventToday && days > 100 && GameDay > 200 && !InvasionBy(a, b) &&
          !InvasionBy(b, a)) {
        SetRelation(a, b, 0);
        PushWarNews(ntCeaseFire, a, b, 0);
        eventToday = true;
      }
      // An attacker runs one invasion at a time, whoever the defender is, so this test passes -1
      // for any owner.
      if (!InvasionBy(a, -1) && Random(100) < 6) {
        const std::int32_t t = PickBorderSystem(a, b);
        // PickBorderSystem does not look at running invasions. If the drawn system is already
        // under attack, nothing starts, and no second draw is made for this pair today.
        if (t != 0 && !InvasionRuns(t)) {
          StartInvasion(a, t);
          eventToday = true;
        }
      }
    }
  }
}

// Systems are resolved in number order, and a capture takes effect at once: a later system in the
// same pass already sees the changed holdings.
void DailyCampaignResolution() {
  for (int s = 1; s <= kSystemCount; ++s)
    if (StarSystems[s][TStarSystemRecord::Exists] > 0 && StarSystems[s][TStarSystemRecord::InvasionActive] == 1)
      ResolveCampaignDay(s);
}

// Credits the current mission to its campaign. CurrentMission must still hold the mission's system
// and type when this runs; a mission outside a campaign, whose system is not valid, changes
// nothing.
void AddCampaignContribution() {
  const std::int32_t s = CurrentMission[TMissionRecord::CampaignSystem];
  if (!IsSystem(s)) return;
  const std::int32_t type = CurrentMission[TMissionRecord::MissionType];
  const bool bigShip = GetShipClass(PlayerShip[TShipRecord::ShipType]) >= 5;
  auto& row = StarSystems[s];
  AddSaturated(row[TStarSystemRecord::CampaignContributions], 1);

  // Patrol, escort and recon start at 7, other types at 15, and the factors below multiply. An
  // ordinary day of fighting is worth one point in ResolveCampaignDay, so a single mission can
  // outweigh weeks of it.
  std::int64_t value = (type == mtCombatPatrol || type == mtEscort || type == mtRecon) ? 7 : 15;
  if (type == mtTransport || type == mtSupply || type == mtCombatTransport) value *= 4;
  value *= (type == mtAbduction && !bigShip) ? 8 : 4;
  if (type == mtAssault || (type >= mtSuppression && type <= mtBattle)) value *= 2;
  if (type == mtSiege || type == mtRaiding) value *= 4;
  // Read after the increase above, so the first mission is count 1. In a small ship a value of 28
  // falls to 28 - 7 = 21 from the 4th mission and to 14 from the 13th. In a big ship the quarter
  // comes off from the 6th.
  const std::int32_t count = row[TStarSystemRecord::CampaignContributions];
  if (!bigShip) {
    if (count >= 13)
      value /= 2;
    else if (count >= 4)
      value -= value / 4;
  } else if (count >= 6) {
    value -= value / 4;
  }
  if (PlayerShip[TShipRecord::TargetingModel] == 6) value *= 3;  // Command HQ
  // A player who is not of the attacking faction helps the defender, even when the system belongs
  // to a third party.
  if (row[TStarSystemRecord::InvasionAttacker] == PlayerFaction())
    AddSaturated(row[TStarSystemRecord::AttackerScore], value);
  else
    AddSaturated(row[TStarSystemRecord::DefenderScore], value);
}

// Moves the treasure fleet one stop every 60 days. A positive timer counts down to the next stop;
// a negative one counts the days without a voyage, until a new fleet can set out.
void DailyTreasureFleet() {
  // The two routes: 22, 23, 7, 3, 2, 1 and 11, 10, 8, 4, 2, 1; stop 1 ends the voyage.
  constexpr std::int32_t kRoute[][2] = {{22, 23}, {23, 7}, {7, 3}, {3, 2}, {2, 1},
                                        {11, 10}, {10, 8}, {8, 4}, {4, 2}, {1, 0}};
  std::int32_t& system = Player[TPlayerRecord::TreasureFleetSystem];
  std::int32_t& timer = Player[TPlayerRecord::TreasureFleetTimer];
  AddSaturated(timer, -1);
  if (timer == 0) {
    // Both routes share one table, since the next stop depends on the present one alone. The
    // second route enters the first at 2 and uses its row {2, 1}.
    for (const auto& stop : kRoute)
      if (stop[0] == system) {
        system = stop[1];
        // Needed because system is a reference that has just changed: without the break, 22 would
        // become 23, match the next row and run on through the route in one day.
        break;
      }
    // Leaving stop 1 sets the system to 0 and the timer to -1, which starts the pause.
    timer = system == 0 ? -1 : 60;
  }
  // Holding the timer at -180 repeats the draw daily until a fleet leaves, and keeps the counter
  // from falling further.
  if (timer <= -180) {
    timer = -180;
    if (Random(100) <= 50) {
      // A voyage can begin at a head of route that the Federation owns, with 22 preferred over 11.
      // If it owns neither, the pause goes on.
      if (StarSystems[22][TStarSystemRecord::Owner] == faFederation) {
        system = 22;
        timer = 60;
      } else if (StarSystems[11][TStarSystemRecord::Owner] == faFederation) {
        system = 11;
        timer = 60;
      }
    }
  }
}

// Declares the civil war won once the player's faction owns 16 systems, then shows the news, the
// closing text and the award, and asks about retirement. The dialogs depend on their order.
void CheckCivilWarWon() {
  const std::int32_t p = PlayerFaction();
  if (!IsFaction(p) || CountSystemsOwnedBy(p) < 16 || Player[TPlayerRecord::CivilWarWon] != 0) return;
  // Set before the first dialog, so a further call returns at once and the ending is not shown
  // twice.
  Player[TPlayerRecord::CivilWarWon] = 1;
  const std::string& shortName = FactionShortName(p);
  CallScreen(Screens().ShowMessage3, std::string("Victory!"), "The " + shortName + " has won the war!");
  CallScreen(Screens().PlayRewardJingle);

  const bool heroine = Player[TPlayerRecord::Gender] == 2;
  const std::string his = heroine ? "her" : "his";
  const std::string he = heroine ? "she" : "he";
  const std::string He = heroine ? "She" : "He";
  const std::string him = heroine ? "her" : "him";
  const std::string peace =
      "The " + shortName +
      " has gained control about almost two-third of known space. Overwhelmed by such an impressive power the other "
      "factions surrendered today. This definitely marks the end of the civil war." +
      " The war hero " + GetRankAbbreviation(p, Player[TPlayerRecord::Rank]) + " " + PlayerName +
      " who has had a major influence on the victory of " + his + " nation has told " + his + " news channel that " +
      he + " is going to retire very soon. " + He +
      " is part of thousands of war veterans who will come back home. We wish " + him + " all the best.";
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("War news!"), std::string("Peace!"), peace);
  CallScreen(Screens().PlayVictoryJingle);

  // Each ending is one text over several lines.
  static const std::string kClosing[6] = {
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
      "The civil war has ended. While you didn´t take officially sides during the rebellion, you surely had your "
      "part in the outcome.",
      "Finally the rebellion is crushed. The great Federation is saved and united under one flag. But for how long? "
      "Can the power of arms suppress freedom for ever? You do not know, but you are a soldier and have learned to "
      "keep your hands away from politics. Enjoy this day, cause today is the day of victory!",
      "Seeing your fellow rebels raise the flag of freedom among the remnants of the invaders fills you with pride. "
      "Freedom...for some, this word will always have the bitter taste of the blood of their friends. Much has been "
      "lost, but much has been won. Its the task of those who live to honor the sacrifices of those who died as well "
      "as to enjoy the gift of freedom. Always remember: Freedom is never free.",
      "Peace! Finally peace! Your flag flies high above the last remnants of the war. With the economy shattered and "
      "millions homeless the time has come to make money by building up what has been destroyed.But can lost lives "
      "be build up again?",
      "You laugh madly watching your fellow scoundrels raise the flag on the ruins of yet another planet. The power "
      "of chaos and violence has once more won!",
      "By fire and sword you conquered the galaxy and brought peace and prosperity back to the people. You laugh "
      "madly as you understand that your reign over the first galactic empire has just begun. The galaxy is at your "
      "whim ... emperor!"};
  // The closing texts are indexed by the faction number, so their order is fixed and p must lie in
  // 0..5.
  CallScreen(Screens().ShowMessage8, std::string("victory.jpg"), std::string("Victory!"),
             std::string("The civil war has ended!"), kClosing[p]);
  CallScreen(Screens().PlayAwardJingle);

  Player[TPlayerRecord::MedalOfHonor] = 1;
  CallRule(Rules().UpdatePromotionUniformPictures);
  struct Award {
    const char* name;
    const char* line2;
    const char* background;
    const char* medal;
  };
  // Row 0 is a blank filler that lets the faction number serve as the index. A winner outside 1..4
  // has no row and gets no award screen, though MedalOfHonor is set for that winner too.
  static const Award kAwards[5] = {
      {"", "", "", ""},
      {"\"Medal Of Honor\"", "medal", "FedAwardBackgr.jpg", "Fed-MedalofHonor.jpg"},
      {"\"Eagle Of Honor\"", "medal", "ORAwardBackgr.jpg", "Outerrim-MedalofHonor.jpg"},
      {"Heroic Cross", "medal", "CoalAwardBackgr.jpg", "Coal-MedalofHonor.jpg"},
      {"\"the title \"Samurai\"", "of the empire", "SyndAwardBackgr.jpg", "Synd-MedalofHonor.jpg"}};
  if (p >= 1 && p <= 4) {
    const Award& award = kAwards[p];
    CallScreen(Screens().ShowMedalAward, "For unprecedented heroism the " + shortName + " awards you:",
               std::string("\"For distinguishing yourself conspicuously by gallantry and intrepidity at the risk of "
                           "your life above and beyond the call of duty while engaged in an action against an "
                           "enemy...\""),
               std::string(award.name), std::string(award.line2), std::string(award.background),
               std::string(award.medal));
  }

  // Clears an answer left by an earlier question; otherwise an old daYes could start the
  // retirement if this dialog brought no new answer.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Retire?"),
             std::string("The game is over. Do you wish to retire now? If not, the war will continue indefinitely "
                         "until you retire at a local bar."));
  // Any answer but daYes lets the game go on, with CivilWarWon still set.
  if (YesNoQuestionResult == daYes) CallRule(Rules().RetirementSequence);
}
