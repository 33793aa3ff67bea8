/*
 * Runs the player's dealings with the fleet in the ship's current system: a report, an order to
 * invade a neighbour and a paid upgrade. These share the star system record, which holds the fleet
 * size and the invasion target, and look the system up anew on each call. Yes or No questions go
 * through StoryChoice, which is set to 0 before the dialog and read straight after it, so the
 * dialog call must return only once the player has answered. Closing the screen runs the
 * AdvanceDay rule.
 */
#include "trade/fleet_command.h"

#include "navigation/war.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

constexpr std::int32_t kBattleshipGroup = 3;
constexpr std::int32_t kUpgradeStep = 5'000'000;
const std::string kFleetPicture = "pirate2.jpg";

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// The ship's system, where the fleet is; 0 outside the systems.
std::int32_t FleetSystem() {
  const std::int32_t s = PlayerShip[TShipRecord::System];
  return IsSystem(s) ? s : 0;
}

std::int32_t FleetSize(std::int32_t s) { return StarSystems[s][TStarSystemRecord::OwnFleetSize]; }

// A system t can be invaded from s if it exists, has a security level other than 6, has no
// invasion under way and belongs to another faction that the owner of s is at war with. The war is
// read from the record of the owner of s alone.
bool Candidate(std::int32_t s, std::int32_t t) {
  if (!IsSystem(t)) return false;
  const TDataRow& target = StarSystems[t];
  const std::int32_t owner = StarSystems[s][TStarSystemRecord::Owner], enemy = target[TStarSystemRecord::Owner];
  if (target[TStarSystemRecord::Exists] <= 0 || target[TStarSystemRecord::SecurityLevel] == 6 ||
      target[TStarSystemRecord::InvasionActive] != 0 || enemy == owner)
    return false;
  // Both faction tests come first because the two numbers then serve as an index and as a field
  // selector; an owner that is no faction stops here.
  return IsFaction(owner) && IsFaction(enemy) && FactionRelations[owner][TFactionRecord::AtWarWith(enemy)] > 0;
}

// Each opening leaves a quotation open, which FleetReportText closes at the end. The number of
// entries must match the 7 passed to Random there.
const char* const kOpenings[] = {
    "The CO of the fleet makes his report: \"Sir,",
    "It takes a moment until the connection is secured. Then the commanding officer start with his report: \"Sir,",
    "Flickering the face of the commanding officer appears on your screen. \"Sir, we\u00b4ve got some problems with "
    "the connection. Sir,",
    "\"Sir,\" the commanding admiral of your fleet starts his report, \"",
    "\"Get me a secure connection to the CO for a full report,\" you command to your communications officer on the "
    "bridge. Shortly afterwards the face of the CO appears on your screen. \"Sir,\" he starts, \"",
    "You press some keys on your seat and suddenly the monitor flickers and shows the face of the commanding officer "
    "of the fleet. The officer looks surprised. \"Full report,\" you boom. \"Sir,",
    "As your flagship approaches the fleet, the ships spread out to escort you. Your communications officer reports "
    "the fleet CO is on the line. You nod and transmission starts. \"Sir,",
};

std::string FleetLine(std::int32_t size) {
  switch (size) {
    case 1:
      return " destroyer fleet is at your command. My battlegroup consists of three destroyers flotillas and "
             "supporting corvettes. ";
    case 2:
      return " cruiser fleet is at your command. My battlegroup consists of two cruisers squadrons, three destroyer "
             "flotillas and supporting corvettes. ";
    default:
      return " battleship fleet is at your command. My battlegroup consists of one battleship and two cruiser "
             "flotillas as well as hundreds of supporting smaller ships. ";
  }
}

// An invasion at home hides the list of targets, in step with OrderFleetInvasion, which refuses
// the order then too. Otherwise the sentence depends on whether there are no, one or several
// candidates.
std::string Situation(std::int32_t s) {
  if (StarSystems[s][TStarSystemRecord::InvasionActive] == 1)
    return "We are currently fighting off the enemy invasion in this system.";
  const InvasionCandidates candidates = GetInvasionCandidates(s);
  if (candidates.count == 0)
    return "Because we are surrounded by friendly systems, systems currently invaded or enemy capital systems I "
           "have ordered most of the crews to R&&R.";
  if (candidates.count == 1)
    return "We can deploy and start an invasion of the " + SystemName(candidates.systems[0]) + " system at any time.";
  std::string names;
  for (int i = 0; i < candidates.count; ++i) {
    if (i > 0) names += ", ";
    names += SystemName(candidates.systems[static_cast<std::size_t>(i)]);
  }
  return "We can deploy and start an invasion of the neighboring systems (" + names + ") at any time.";
}

// The amounts must match what UpgradeFleet charges, which is the size times kUpgradeStep:
// 5,000,000 for size 1 and 10,000,000 for size 2. Any other size gets no line.
std::string UpgradeLine(std::int32_t size) {
  if (size == 1)
    return "In order to upgrade my command to a cruiser battlegroup I would need $" + FormatThousands(kUpgradeStep) +
           " credits.";
  if (size == 2)
    return "In order to upgrade my command to a battleship battlegroup I would need $" +
           FormatThousands(std::int64_t{2} * kUpgradeStep) + " credits.";
  return {};
}

// The fleet leaves: its space object where the ship is goes from the map.
void RemoveFleetObject(std::int32_t s) {
  // A ship at a space object has the slot number as a negative location: -4 means slot 4. Zero or
  // a positive location gives a slot below 1 and is ignored.
  const std::int32_t slot = -PlayerShip[TShipRecord::Location];
  if (slot < 1 || slot > kSpaceObjectCount) return;
  TDataRow& object = SpaceObjects[s][slot];
  // The kind is tested so that another object at the ship's place stays active.
  if (object[TSpaceObjectRecord::Kind] == sokOwnFleet) object[TSpaceObjectRecord::Active] = 0;
}

}  // namespace

InvasionCandidates GetInvasionCandidates(std::int32_t system) {
  InvasionCandidates candidates;
  if (!IsSystem(system)) return candidates;
  // Goes through the location slots in order and stops at ten candidates. Hidden wormholes are
  // skipped, and two visible ones to the same system would list it twice.
  for (int slot = 1; slot <= kSlotCount && candidates.count < 10; ++slot) {
    const TDataRow& place = Locations[system][slot];
    if (place[TLocationRecord::Visible] <= 0 || place[TLocationRecord::Kind] != lkWormhole) continue;
    const std::int32_t t = place[TLocationRecord::WormholeTargetSystem];
    if (Candidate(system, t)) candidates.systems[static_cast<std::size_t>(candidates.count++)] = t;
  }
  return candidates;
}

std::string FleetReportText() {
  const std::int32_t s = FleetSystem();
  std::string text = kOpenings[Random(7)];
  if (s == 0) return text + "\"";
  const std::int32_t size = FleetSize(s);
  text += " the " + SystemName(s) + FleetLine(size) + Situation(s) + " " + UpgradeLine(size) + "\"";
  return text;
}

void ShowFleetReport() {
  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, kFleetPicture, std::string("Fleet report"), FleetReportText(),
             std::string("Continue"), std::string("N/A"));
}

void OrderFleetInvasion() {
  const std::int32_t s = FleetSystem();
  if (s == 0) return;
  TDataRow& home = StarSystems[s];
  // A fleet already sent is on its way: a second order would send it twice.
  if (home[TStarSystemRecord::FleetInvasionTarget] != 0) {
    Notice("N/A", "Your fleet has already been ordered to invade another system.");
    return;
  }
  if (home[TStarSystemRecord::InvasionActive] > 0) {
    Notice("N/A", "Your fleet is busy fighting off the invasion in this system. You cannot deploy it at this time.");
    return;
  }
  const InvasionCandidates candidates = GetInvasionCandidates(s);
  if (candidates.count == 0) {
    Notice("N/A",
           "You can only send a fleet to a neighboring system that belongs to a hostile faction, is not currently "
           "invaded and is no capital system.");
    return;
  }
  // Asks about the candidates one at a time in slot order. A No moves on to the next, and after
  // the last No the function ends with no fleet sent.
  for (int i = 0; i < candidates.count; ++i) {
    const std::int32_t t = candidates.systems[static_cast<std::size_t>(i)];
    StoryChoice = 0;
    CallScreen(Screens().ShowPictureDialog, kFleetPicture, std::string("Battle command"),
               "\"Sir, we are ready to deploy and attack the " + SystemName(t) +
                   " system, which is currently held by the " + FactionName(StarSystems[t][TStarSystemRecord::Owner]) +
                   ". Would you like me to give the order?",
               std::string("Yes"), std::string("No"));
    if (StoryChoice != 1) continue;
    // The object is switched off first so that the icon refresh below works on a map without the
    // fleet. The target is stored before StartInvasion, and while it is not 0 further orders are
    // refused above.
    RemoveFleetObject(s);
    home[TStarSystemRecord::FleetInvasionTarget] = t;
    CallScreen(Screens().UpdateSpaceObjectIcons);
    StartInvasion(home[TStarSystemRecord::Owner], t);
    return;
  }
}

void UpgradeFleet() {
  const std::int32_t s = FleetSystem();
  if (s == 0) return;
  std::int32_t& size = StarSystems[s][TStarSystemRecord::OwnFleetSize];
  if (size >= kBattleshipGroup) {
    Notice("N/A", "You cannot upgrade the fleet, because it is already a battleship group.");
    return;
  }
  // A fleet of no size (a damaged record) is upgraded as a destroyer group.
  const std::int32_t from = size < 1 ? 1 : size;
  StoryChoice = 0;
  const std::string text = from == 1
                               ? "\"Sir, you would like me to upgrade my command to a cruiser battlegroup for $" +
                                     FormatThousands(kUpgradeStep) + " credits?\""
                               : "\"Sir, you would like me to upgrade my command to a battleship battlegroup for $" +
                                     FormatThousands(std::int64_t{2} * kUpgradeStep) + " credits?\"";
  CallScreen(Screens().ShowPictureDialog, kFleetPicture, std::string("Upgrade?"), text, std::string("Yes"),
             std::string("No"));
  if (StoryChoice != 1) return;
  // Here from can only be 1 or 2, since size 3 and up returned earlier, so the cost is 5,000,000
  // or 10,000,000 and fits in 32 bits.
  const std::int32_t cost = from * kUpgradeStep;
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits < cost) {
    Notice("N/A", "You do not have enough money.");
    return;
  }
  credits -= cost;
  UpdateMoneyAndShields();
  // Uses from and not size, so a stored size of 0 becomes 2 after paying for one step, just as 1
  // does.
  size = from + 1;
}

void CloseFleetCommand() {
  if (GameEnded) return;
  CallRule(Rules().AdvanceDay);
  // Tested again because the rule call may end the game, in which case the travel screen is left
  // alone.
  if (!GameEnded) UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}
