// Hailing a ship on the sensor screen.

#include "navigation/sensor_hail.h"

#include <array>
#include <vector>

#include "navigation/hideout_reveal.h"
#include "navigation/space_objects.h"
#include "state/ability_tables.h"
#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

namespace {

// HailRadarContact gives this topic to real answers only. An empty topic means there is nothing to
// show, so this text must not become empty.
constexpr const char* kTopic = "Communicating";
constexpr int kManhuntHintLimit = 9;  // hints gathered, at most, before one more is told

std::int32_t PlayerFaction() { return Player[TPlayerRecord::Faction]; }

// Reads a's row of the relations table, so the order of the arguments matters. Both numbers are
// checked before they index the table, and a number that is no faction counts as not at war.
bool AtWar(std::int32_t a, std::int32_t b) {
  return IsFaction(a) && IsFaction(b) && FactionRelations[a][TFactionRecord::AtWarWith(b)] > 0;
}

// A number that is no faction, such as the -1 PirateAnswer uses for a missing owner, gives false
// instead of indexing the table.
bool WantedBy(std::int32_t faction) {
  return IsFaction(faction) && FactionRelations[faction][TFactionRecord::CriminalDays] >= 1;
}

std::int32_t ShipSystem() { return PlayerShip[TShipRecord::System]; }

// A Bounty or Abduction runs in this system and its target is not yet well known.
bool ManhuntHintDue() {
  const std::int32_t type = CurrentMission[TMissionRecord::MissionType];
  // The limit is tested before the hint is given, so a count of 9 still earns one more and becomes
  // 10, after which no hint is due. Counting from 0, that makes ten hints.
  return CurrentMission[TMissionRecord::Active] > 0 && (type == mtBounty || type == mtAbduction) &&
         ShipSystem() == CurrentMission[TMissionRecord::TargetSystem] &&
         CurrentMission[TMissionRecord::NavSystem1] <= kManhuntHintLimit;
}

// Only the branch with the perk raises the counter that ManhuntHintDue reads. Without the perk the
// hint stays due, so later captains who get as far as this test give the same refusal in place of
// their usual answer.
std::string ManhuntHint() {
  if (Perks[pkIntelligence] > 0) {
    AddSaturated(CurrentMission[TMissionRecord::NavSystem1], 1);
    return "You get to know some useful information regarding the whereabouts of your bounty target (your chance to "
           "find him is increased).";
  }
  return "You try to get some information regarding the whereabouts of your bounty target, but the captain of the "
         "other ship does not seem to want to help you (you need the skill \"intelligence\" from the bounty-hunter "
         "profession).";
}

// TraderAnswer maps answers 1 to 10 onto entries 0 to 9, so the number of entries and that range
// must change together. HiddenTreasure also uses the last entry as its fallback, so that one has
// to remain a line without news.
constexpr std::array<const char*, 10> kTraderSmallTalk = {
    "\"Do not hurt me! Pleaseee! ... Oh, my mistake, you are no pirate - are you?\" You do not get any useful "
    "information. Try contacting someone else.",
    "\"Who dares to contact me? I do not have any idle time. I have to check the stock markets.\" You do not get any "
    "useful information. Try contacting someone else.",
    "\"As if it wasn\xC2\xB4t already bad enough what\xC2\xB4s happening with the stocks today. What do you want?\" "
    "You do not get any useful information. Try contacting someone else.",
    "\"Really, I am busy. What do you want?\" You do not get any useful information. Try contacting someone else.",
    "He does not answer your call. You do not get any useful information. Try contacting someone else.",
    "You exchange some gossip with the other ship, but you do not get any useful information. Try contacting someone "
    "else.",
    "Your call is not answered. Obviously the captain of this ship has no interest talking to you. Try someone else.",
    "There are some interferences from the local sun and you cannot contact the other ship.",
    "Although the captain of the other ship is very polite, he does not has or wants to share useful information.",
    "You get to know some of the latest gossip, but no really useful information.",
};

std::string TreasureFleetRumour() {
  const std::int32_t system = Player[TPlayerRecord::TreasureFleetSystem];
  // Without a system to name, the rumour stays general, and SystemName is not asked about a number
  // below 1.
  if (system < 1)
    return "The captain tells you that there are rumors that the treasure fleet of the Federation is preparing for "
           "another journey.";
  return "The captain is just returning from the " + SystemName(system) +
         " system and tells you that the officials there were making preparations for the arrival of the treasure "
         "fleet, which should right now pass this system.";
}

// The hidden treasure takes a free slot of the system; the objects already
// there stay. With every slot taken the captain has nothing to tell.
std::string HiddenTreasure() {
  const std::int32_t system = ShipSystem();
  // The system is checked first, and the call that places the treasure is part of the condition.
  // The travel screen is therefore updated only after an object has really been added.
  if (!IsSystem(system) || RevealHiddenTreasure(system) == 0) return kTraderSmallTalk[9];
  UpdateTravelScreen(1, system);
  return "Talking to the captain you get to know the location of a hidden treasure in this system.";
}

// The order of the tests decides the answer: war silences the trader, then a criminal flag scares
// him off, then a due manhunt hint replaces the gossip. Only when none of these applies is an
// answer drawn: 1 to 10 is small talk, 11 the treasure fleet and anything higher the hidden
// treasure.
std::string TraderAnswer(std::int32_t faction) {
  const std::int32_t player = PlayerFaction();
  if (faction != player && AtWar(player, faction))
    return "You do not get a response, but you catch up a distress call from the ship calling reinforcements.";
  if (WantedBy(faction))
    return "You do not get a response, but the ship starts his engines and tries to get away from you.";
  if (ManhuntHintDue()) return ManhuntHint();
  const std::int32_t answer = Random(12) + 1;
  if (answer <= 10) return kTraderSmallTalk[static_cast<std::size_t>(answer - 1)];
  if (answer == 11) return TreasureFleetRumour();
  return HiddenTreasure();
}

// Continues the speech that MilitaryAnswer opens, so every path here must end with the closing
// quotation mark. Only factions 1 to 5 are reported, and the player's own is left out.
std::string WarReport(std::int32_t player) {
  std::vector<std::string> enemies;
  for (std::int32_t f = 1; f <= 5; ++f)
    if (f != player && AtWar(player, f)) enemies.push_back(FactionShortName(f));
  if (enemies.empty())
    return " Right now we are at peace with all other factions, but I am sure this won\xC2\xB4t be for long.\"";
  std::string report = " Please be careful. We are at war with the " + enemies.front();
  // Adds the enemies between the first and the last. With A, B and C at war the text becomes "the
  // A, B and the C"; with two enemies this loop does nothing, and with one the next line adds
  // nothing either.
  for (std::size_t i = 1; i + 1 < enemies.size(); ++i) report += ", " + enemies[i];
  if (enemies.size() > 1) report += " and the " + enemies.back();
  return report + "\"";
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    MilitaryAnswer(std::int32_t faction) {
  const std::int32_t player = PlayerFaction();
  // Opens a quotation that WarReport closes, so the two must be used together.
  const std::string greeting =
      "\"" + GetRankTitle(player, Player[TPlayerRecord::Rank]) + " " + PlayerName + "! How can we assist you, Sir?";
  if (faction != player && AtWar(player, faction))
    return "You are at war with the " + FactionName(faction) +
           " and as you expected you do not get a response from the vessel.";
  if (WantedBy(faction))
    return "You are a known criminal in the " + FactionName(faction) +
           " and you do not want to attract unwanted attention.";
  if (ManhuntHintDue()) return ManhuntHint();
  // Reached only when the player is not wanted by the faction and no manhunt hint is due, so a due
  // hint takes the place of the greeting and war report.
  if (faction == player) return greeting + WarReport(player);
  return "You do not get a response from the foreign military ship.";
}
KV_STRING_COPY_WARNINGS_ON

std::string PirateAnswer() {
  const std::int32_t system = ShipSystem();
  const std::int32_t owner = IsSystem(system) ? StarSystems[system][TStarSystemRecord::Owner] : -1;
  // Pirates talk only to a player who is wanted by the owner of this system. Passing this test
  // also proves that the system is valid, because an invalid one gave the owner -1, so the calls
  // below can use it.
  if (!WantedBy(owner)) return "You do not get a response.";
  // The roll is made only if the system still has an unknown hideout. The counter then rises by
  // one for the conversation, however many hideouts the reveal covers.
  if (HasUnknownHideout(system) && Random(100) <= 10) {
    AddSaturated(Player[TPlayerRecord::HideoutsLearned], 1);
    RevealUnknownHideouts(system);
    UpdateTravelScreen(1, system);
    return "While exchanging some gossip, the pirate captain gives you the coordinates of a pirate hideout in this "
           "system.";
  }
  return "You exchange some gossip with the fellow pirate.";
}

}  // namespace

HailAnswer HailRadarContact(int contact) {
  if (contact < 1 || contact > kRadarContactCount) return {};
  TDataRow& row = RadarContacts[static_cast<std::size_t>(contact)];
  if (row[TRadarContact::Hailed] == 1) return {"N/A", "You have already communicated with this vessel.", "", true};
  // Marked before the answer is worked out, so the ship's one hail is used up even if it stays
  // silent or has nothing to tell.
  row[TRadarContact::Hailed] = 1;
  const std::int32_t faction = row[TRadarContact::Faction];
  switch (row[TRadarContact::ContactKind]) {
    case ckTrader: return {kTopic, TraderAnswer(faction), "Trader.jpg"};
    case ckMilitary: return {kTopic, MilitaryAnswer(faction), "Fedpilot1.jpg"};
    case ckPirate: return {kTopic, PirateAnswer(), "PiratePilot.jpg"};
    default: return {};
  }
}

void CommunicateWithRadarContact(int contact) {
  const HailAnswer answer = HailRadarContact(contact);
  // An empty topic comes from a contact number out of range or a kind without an answer, and no
  // dialog opens for it.
  if (answer.topic.empty()) return;
  if (answer.notice)
    CallScreen(Screens().ShowMessage3, answer.topic, answer.text);
  else
    CallScreen(Screens().ShowMessage1, answer.topic, answer.text, answer.picture);
}
