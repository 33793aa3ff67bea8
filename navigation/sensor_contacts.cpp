// The sensor screen's blips and scans.

#include "navigation/sensor_contacts.h"

#include "navigation/scanner_texts.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// Turns rows of the radar contact table into what the sensor screen shows and reads out: a blip's
// kind, a ship's name and the full scan. Contact indexes the table unchecked, so a number has to
// pass RadarContactPresent first; the name, reading and scan functions do this themselves and
// return empty results for an absent contact, while ClassifyBlip leaves it to its caller.
// RadarContactName is the common base, used by the reading to tell like ships apart and by the
// scan as its heading.
const TDataRow& Contact(int contact) { return RadarContacts[static_cast<std::size_t>(contact)]; }

bool IsMissionTarget(const TDataRow& contact) { return contact[TRadarContact::MissionTarget] == 1; }

}  // namespace

bool RadarContactPresent(int contact) {
  // The range tests come first and stop the evaluation, so a number such as 0 never reaches the
  // table.
  return contact >= 1 && contact <= kRadarContactCount && Contact(contact)[TRadarContact::Active] > 0;
}

BlipKind ClassifyBlip(int contact, int selected) {
  // Selection outranks friend or foe. Passing 0 as selected gives the plain allegiance, as
  // RadarContactReading does.
  if (contact == selected) return BlipKind::Selected;
  const std::int32_t faction = Contact(contact)[TRadarContact::Faction];
  const std::int32_t player = Player[TPlayerRecord::Faction];
  const bool atWar =
      IsFaction(player) && IsFaction(faction) && FactionRelations[player][TFactionRecord::AtWarWith(faction)] > 0;
  // A ship of the player's own faction is never an enemy, so a pirate player sees pirates as
  // friendly. Factions neither pirate nor at war with the player's count as friendly too.
  return (faction == faPirates || atWar) && faction != player ? BlipKind::Enemy : BlipKind::Friendly;
}

std::string BlipReaderText(BlipKind kind) {
  switch (kind) {
    case BlipKind::Enemy: return "Enemy blip";
    case BlipKind::Selected: return "Selected blip";
    case BlipKind::Friendly: break;
  }
  return "Friendly blip";
}

std::string ShipClassWord(std::int32_t shipType) {
  // The role matters only for size classes 3 and 4, where warships and freighters share a size.
  const bool warship = GetShipProperty(shipType, spRole) == 1;
  switch (GetShipProperty(shipType, spSizeClass)) {
    case 1: return "(Fighter)";
    case 2: return "(Corvette)";
    case 3: return warship ? "(Destroyer)" : "(Transporter)";
    case 4: return warship ? "(Cruiser)" : "(Large freighter)";
    case 5: return "(Battleship)";
    default: return "";
  }
}

std::string RadarContactName(int contact) {
  if (!RadarContactPresent(contact)) return {};
  const TDataRow& row = Contact(contact);
  const std::int32_t type = row[TRadarContact::ShipType];
  return FactionShortName(row[TRadarContact::Faction]) + " " + GetShipName(type) + " " + ShipClassWord(type);
}

std::string RadarContactReading(int contact) {
  const std::string name = RadarContactName(contact);
  if (name.empty()) return {};
  // Numbers ships that share a name. alike includes the contact itself and before counts those
  // with a lower number: if 2, 5 and 7 match, contact 5 gets alike 3 and before 1, read as "2 of
  // 3". Absent contacts have empty names and match nothing.
  int alike = 0, before = 0;
  for (int other = 1; other <= kRadarContactCount; ++other) {
    if (RadarContactName(other) != name) continue;
    ++alike;
    if (other < contact) ++before;
  }
  // Friend or foe as the blip's colour tells it, selected or not.
  std::string reading = name + ", " + BlipReaderText(ClassifyBlip(contact, 0));
  if (alike > 1) reading += ", " + std::to_string(before + 1) + " of " + std::to_string(alike);
  return reading;
}

RadarScan ScanRadarContact(int contact, const std::string& wantedName) {
  RadarScan scan;
  if (!RadarContactPresent(contact)) return scan;
  const TDataRow& row = Contact(contact);
  const std::int32_t faction = row[TRadarContact::Faction];
  const std::int32_t kind = row[TRadarContact::ContactKind];
  const std::int32_t subKind = row[TRadarContact::SubKind];
  // Both are needed to show the wanted man's name; a target without one keeps the ship's name.
  const bool target = IsMissionTarget(row) && !wantedName.empty();

  // The trader's text may turn the ship into the treasure fleet's, so the
  // ship's type is read after it.
  std::string text;
  std::string speciality = "-";
  if (kind == ckTrader) text = ScannerTraderText(contact);
  const std::int32_t type = row[TRadarContact::ShipType];
  const std::int32_t bounty = GetShipBounty(type);
  // The factor is long long, so the product is formed in 64 bits: a bounty of 800,000,000 gives
  // 2,400,000,000, more than 32 bits with a sign can hold.
  const std::string vipRansom =
      "Capture the VIP alive for a ransom of at least $ " + FormatThousands(3LL * bounty) + ".";
  if (kind == ckTrader) {
    if (subKind == 2) speciality = vipRansom;
  } else if (kind == ckMilitary) {
    text = ScannerMilitaryText(contact);
    if (subKind == 2) speciality = vipRansom;
    if (subKind == 3) speciality = "The destruction of this ship could influence the war.";
  } else if (kind == ckPirate) {
    text = ScannerPirateText(contact);
    if (subKind == 2)
      speciality = "Take him out for a ransom of at least $ " + FormatThousands(2LL * bounty) + ". Dead or alive.";
    else
      speciality = "There is a bounty of $ " + FormatThousands(bounty) + " for the destruction of this vessel";
  }

  scan.name = RadarContactName(contact);
  if (target) {
    scan.name = wantedName + " (" + GetShipName(type) + ")";
    const std::int32_t mission = CurrentMission[TMissionRecord::MissionType];
    // An abduction target may travel in any kind of ship, a bounty target gets this text only in a
    // pirate's.
    if (CurrentMission[TMissionRecord::Active] > 0 &&
        (mission == mtAbduction || (mission == mtBounty && kind == ckPirate)))
      text = ScannerPirateText(contact, wantedName);
  }
  // Stands after the other texts because it replaces whichever was chosen, the wanted man's
  // included.
  if (type == 29)
    text =
        "Your scanners pick up the signature of a hidden enemy base deep within an asteroid belt. If you take "
        "this base out, the enemy operations will be cut off from any supplies.";
  // Replaces any ransom or bounty line. It tests the row alone, so it appears even when no wanted
  // name is known.
  if (IsMissionTarget(row)) speciality = "This is your mission target! Go get him!";
  scan.scan = text;
  scan.speciality = speciality;
  scan.picture = GetShipPictureName(type, faction) + "_scene.jpg";
  return scan;
}
