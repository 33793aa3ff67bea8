#pragma once
// What the sensor screen shows of the ships in the player's system: the colour
// of each blip and the scan of the selected ship (its name, scanner text,
// speciality and scene picture).

#include <cstdint>
#include <string>

// A contact 1..10 that is on the radar.
bool RadarContactPresent(int contact);

// The blip of a present contact: an enemy (faction 0, or a faction at war
// with the player's that is not the player's own), a friend, or the selected one.
enum class BlipKind { Friendly, Enemy, Selected };
BlipKind ClassifyBlip(int contact, int selected);
// The screen-reader text of a blip of that kind ("Enemy blip"...).
std::string BlipReaderText(BlipKind kind);

// The class word of a ship type: "(Fighter)" .. "(Battleship)", a freighter's
// "(Transporter)" or "(Large freighter)".
std::string ShipClassWord(std::int32_t shipType);

// The faction, ship and class of a contact ("Pirate Shark (Destroyer)").
std::string RadarContactName(int contact);
// What a screen reader hears of a contact's blip: its name, friend or foe,
// and where two present contacts share a name, which of them it is
// ("Pirate Orion (Fighter), Enemy blip, 2 of 2"). Empty for an empty slot.
std::string RadarContactReading(int contact);

// The scan of a contact. `wantedName` is the wanted man's name of the running
// Bounty or Abduction mission (empty without one); it names the contact that
// is the mission's target. The screen gives it while a Bounty or an
// Abduction is the current mission.
struct RadarScan {
  std::string name;        // ScannedObjectValue
  std::string scan;        // ScanText
  std::string speciality;  // SpecialityValue
  std::string picture;     // ContactPicture
};
RadarScan ScanRadarContact(int contact, const std::string& wantedName);
