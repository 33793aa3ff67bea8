/*
 * Turns the game state into the strings, bar steps and map places that the navigation screen
 * displays. The sign of a selection or ship location steers much of it: above 0 is a location
 * slot, below 0 is the negated slot of a space object, and 0 is neither. Lookups go through
 * LocationAt and SpaceObjectAt, which answer nullptr for a bad index, so the functions built on
 * them fall back to a hidden cursor or placeholder text. DescribeSelectedTarget is the exception
 * to plain reading, since it can change SelectedLocation.
 */
#include "navigation/travel_screen_rules.h"

#include <algorithm>
#include <array>

#include "navigation/news_texts.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// Indexed by the picture number stored in a location record, so entries must keep their positions.
// Number 2 gives "Earth", hence "Earth.jpg" on the map and "Earthr.jpg" as the large picture.
// Entry 0 is filler, because GetLocationPictureName answers numbers below 1 before it reads the
// table.
constexpr std::array<const char*, 49> kLocationStems = {
    "Sun",     "Sun",     "Earth",   "Moon",    "Mars",      "Jupiter",    "Saturn",  "wormhole", "earth4",  "earth3",
    "earth2",  "jungle1", "desert1", "dark5",   "red3",      "dark3",      "dark1",   "red6",     "dark6",   "earth5",
    "earth6",  "earth7",  "red7",    "dark7",   "asteroids", "PirateBase", "earth15", "red4",     "toxic2",  "desert6",
    "desert7", "desert3", "jungle2", "red5",    "desert3",   "earth8",     "dark6",   "toxic1",   "desert5", "ice1",
    "desert8", "earth11", "earth13", "earth12", "ocean1",    "red1",       "earth1",  "jungle7",  "red2"};

// Location slot `slot` of a system, or nullptr when either is out of range.
const TDataRow* LocationAt(int system, int slot) {
  // Slots count from 1, so slot 0, the value for nothing selected, also ends up here as nullptr.
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return nullptr;
  return &Locations[system][slot];
}

// Takes the positive slot number. Callers hold it negated, as in location -3 for object slot 3,
// and must flip the sign first.
const TDataRow* SpaceObjectAt(int system, int slot) {
  if (!IsSystem(system) || slot < 1 || slot > kSpaceObjectCount) return nullptr;
  return &SpaceObjects[system][slot];
}

int ShipSystem() { return PlayerShip[TShipRecord::System]; }

// Subtracts the cursor's own offset from the map point in the record. A null row gives the default
// CursorPlace, which is hidden, so callers can pass a lookup result on without testing it.
CursorPlace At(const TDataRow* row, int dx, int dy, int xField, int yField) {
  if (!row) return {};
  return {true, (*row)[xField] - dx, (*row)[yField] - dy};
}

// Guards the divisions below against a ship type or level whose table value is 0 or negative.
std::int32_t AtLeastOne(std::int32_t divisor) { return divisor > 0 ? divisor : 1; }

// Text 1 is the name and text 2 the description, as DescribeSelectedTarget uses them. The result
// is a reference, so the out-of-range case needs a static string that outlives the call.
const std::string& LocationText(int system, int slot, int text) {
  static const std::string none;
  if (!LocationAt(system, slot)) return none;
  return LocationTexts[system][slot][text];
}

constexpr const char* kSecretData =
    "From this location you should be able to receive transmissions with secret information, which you could sell "
    "on the black market (Illegal activity!).";

}  // namespace

const char* LocationClass(int kind) {
  switch (kind) {
    case lkAgricultural: return "Class: Agricultural";
    case lkMining: return "Class: Mining";
    case lkLuxury: return "Class: Luxury";
    case lkIndustrial: return "Class: Industrial";
    case lkLocalCapital: return "Class: Local capital";
    case lkCapital: return "Class: Capital";
    case lkPirateHideout: return "Class: Pirate hideout";
    case lkSun: return "Class: Sun";
    case lkWormhole: return "Class: Wormhole";
    default: return "Class: ?";
  }
}

// The product is formed in 64 bits, so a large value cannot overflow before the division. The
// division drops the fraction: 25 at a UIScale of 150 gives 37.
std::int32_t ScaleUI(std::int32_t value) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(value) * UIScale / 100);
}

std::string GetLocationPictureName(std::int32_t number) {
  if (number < 1 || number >= static_cast<std::int32_t>(kLocationStems.size())) return "Sun";
  return kLocationStems[static_cast<std::size_t>(number)];
}

std::string GetCityPictureName(std::int32_t number) {
  switch (number) {
    case 9: return "city_earth";
    case 10: return "city_sirius";
    case 11: return "city_hope";
    case 12: return "city7";
    case 13: return "city_howlingwind";
    case 14: return "city_tortuga";
    case 15: return "city_moscowprime";
    case 16: return "city_newcairo";
    case 17: return "city_tir";
    default: return "Sun";
  }
}

// The player's own fleet shares the ghost ship's icon, and a kind without a case gets the lifepod
// picture, although SpaceObjectMapName calls such a kind "?".
std::string SpaceObjectIconFile(std::int32_t kind) {
  switch (kind) {
    case sokTreasure: return "treasure.jpg";
    case sokGhostShip:
    case sokOwnFleet: return "ghostship.jpg";
    case sokArtifact: return "alienartifact.jpg";
    case sokEnemySecretData:
    case sokOwnSecretData: return "secretdata.jpg";
    default: return "lifepod.jpg";
  }
}

std::string SpaceObjectMapName(std::int32_t kind) {
  switch (kind) {
    case sokLifepod: return "Lifepod";
    case sokTreasure: return "Treasure";
    case sokGhostShip: return "Ghost ship";
    case sokArtifact: return "Artifact";
    case sokOwnFleet: return "Your fleet";
    case sokEnemySecretData:
    case sokOwnSecretData: return "Secret data";
    default: return "?";
  }
}

std::string StarDateText(std::int32_t day) {
  // Days before day 0 (news of the years before the career) count back from
  // the previous year, never showing a negative day of the year.
  const std::int32_t dayOfYear = ((day % 360) + 360) % 360;
  // Day -1 has 359 as its day of the year and takes one year off. Day -360 falls on day 0 of a
  // year and takes none off.
  const std::int32_t year = StarDate(day) - (day < 0 && dayOfYear != 0 ? 1 : 0);
  return std::to_string(year) + "." + std::to_string(dayOfYear);
}

std::string CreditsText(std::int32_t credits) { return credits == 0 ? "$ 0" : "$ " + FormatThousands(credits); }

// With base shields of 200, 100 points give 2500 / 200 = 12. 5 points would round down to 0 and
// are raised to 1, so a ship with some shield left does not show an empty bar. Shields above the
// base stop at 25.
std::int32_t ShieldBarStep(std::int32_t shields, std::int32_t shipType) {
  std::int64_t step = static_cast<std::int64_t>(shields) * 25 / AtLeastOne(GetShipBaseShields(shipType));
  if (shields > 0 && step == 0) step = 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(step, 0, 25));
}

// At level 20 and above the bar stays at 0. Below that, 500 of 1000 points give 9500 / 1000 = 9,
// and negative points count as 0.
std::int32_t ExperienceBarStep(std::int32_t points, std::int32_t level) {
  if (level >= 20) return 0;
  const std::int64_t step =
      static_cast<std::int64_t>(std::max(0, points)) * 19 / AtLeastOne(GetExperienceForLevel(level));
  return step > 19 ? 0 : static_cast<std::int32_t>(step);
}

std::string ShieldBarPicture(std::int32_t step) { return "Travelscreen_ShieldBar_" + std::to_string(step) + ".jpg"; }
std::string ExperienceBarPicture(std::int32_t step) { return "TravelScreen_ExpBar_" + std::to_string(step) + ".jpg"; }

CursorPlace SelectionCursorPlace() {
  using namespace TLocationRecord;
  // A space object is looked up in the ship's own system, whichever system is being viewed; a
  // location slot further down is looked up in the viewed one.
  if (SelectedLocation < 0) {
    // An object gone from the map (a fleet that left, a lifepod taken
    // aboard) leaves no ring on the empty spot.
    const TDataRow* object = SpaceObjectAt(ShipSystem(), -SelectedLocation);
    if (!object || (*object)[TSpaceObjectRecord::Active] != 1) return {};
    return At(object, 14, 13, TSpaceObjectRecord::MapX, TSpaceObjectRecord::MapY);
  }
  if (SelectedLocation == 0) return {};
  return At(LocationAt(ViewedSystem, SelectedLocation), 13, 14, MapX, MapY);
}

CursorPlace CurrentLocationCursorPlace() {
  const int location = PlayerShip[TShipRecord::Location];
  // A negative location means the ship sits at a space object, whose own record supplies the map
  // point.
  if (location < 0)
    return At(SpaceObjectAt(ShipSystem(), -location), 13, 14, TSpaceObjectRecord::MapX, TSpaceObjectRecord::MapY);
  return At(LocationAt(ViewedSystem, location), 13, 13, TLocationRecord::MapX, TLocationRecord::MapY);
}

// Hidden without an active mission, without a target slot above 0, once the ship is at the target,
// or while the ship is in another system than the target's.
CursorPlace MissionCursorPlace() {
  const int target = CurrentMission[TMissionRecord::TargetLocation];
  if (CurrentMission[TMissionRecord::Active] <= 0 || target <= 0 || PlayerShip[TShipRecord::Location] == target ||
      ShipSystem() != CurrentMission[TMissionRecord::TargetSystem])
    return {};
  return At(LocationAt(ShipSystem(), target), 13, 15, TLocationRecord::MapX, TLocationRecord::MapY);
}

TargetDescription DescribeSelectedTarget() {
  if (SelectedLocation < 0) {
    struct ObjectText {
      int kind;
      const char *name, *picture, *description;
    };
    static const ObjectText kObjects[] = {
        {sokLifepod, "Lifepod", "Lifepodr.jpg",
         "On your sensors you notice a small lifepod flying lonely in space. It could be worth checking it out."},
        {sokTreasure, "Treasure", "treasurer.jpg",
         "On your sensors you notice a strange container disguised as an asteroid. The hidden treasures of a "
         "buccaneer?"},
        {sokGhostShip, "Ghost ship", "ghostshipr.jpg",
         "On your sensors you notice a vessel floating without thrust in space. A ghost ship? Let\xC2\xB4s find out!"},
        {sokArtifact, "Artifact", "alienartifactr.jpg",
         "From a source deep out in space you get some strange signals. You have no idea what it might be."},
        {sokEnemySecretData, "Secret data", "GeneralMissionPic.jpg", kSecretData},
        {sokOwnSecretData, "Secret data", "GeneralMissionPic.jpg", kSecretData},
    };
    const TDataRow* object = SpaceObjectAt(ShipSystem(), -SelectedLocation);
    // A slot outside the table counts as kind 0 and is described like an unknown object.
    const int kind = object ? (*object)[TSpaceObjectRecord::Kind] : 0;
    // The player's fleet and anything unknown.
    TargetDescription d{"?", "ghostshipr.jpg", "This is an unknown object.", "Faction: -", "Class: Unknown object"};
    // A match replaces name, picture and description; the faction and class lines keep the
    // defaults set above.
    for (const ObjectText& o : kObjects)
      if (o.kind == kind) {
        d.name = o.name;
        d.picture = o.picture;
        d.description = o.description;
      }
    return d;
  }
  // This writes the shared selection, so SelectionCursorPlace places its ring on location 1 from
  // then on.
  if (SelectedLocation == 0) SelectedLocation = 1;
  const TDataRow* location = LocationAt(ViewedSystem, SelectedLocation);
  TargetDescription d;
  d.name = LocationText(ViewedSystem, SelectedLocation, 1);
  d.description = LocationText(ViewedSystem, SelectedLocation, 2);
  // Without a location record the picture number is 0, which gives "Sunr.jpg", and the name and
  // description stay empty.
  d.picture = GetLocationPictureName(location ? (*location)[TLocationRecord::Picture] : 0) + "r.jpg";
  d.faction = "Faction: " + FactionShortName(location ? (*location)[TLocationRecord::Owner] : -1);
  d.shipClass = LocationClass(location ? (*location)[TLocationRecord::Kind] : 0);
  return d;
}

// A slot that is out of range or inactive gives one blank, not an empty string.
std::string NewsLineText(int slot) {
  if (slot < 1 || slot > kNewsCount || NewsItems[slot][TNewsRecord::Active] <= 0) return " ";
  return StarDateText(NewsItems[slot][TNewsRecord::DayCreated]) + " - " + NewsHeadlines[slot];
}

std::string ShipsLogText() { return "Ship\xC2\xB4s log - Star date: " + StarDateText(GameDay); }

std::string NewsTopic(std::int32_t newsType) {
  if ((newsType >= 1 && newsType <= 4) || newsType == 10 || newsType == 11) return "Trade news!";
  if ((newsType >= 5 && newsType <= 9) || (newsType >= 13 && newsType <= 15)) return "War news!";
  if (newsType == 12) return "Rumors!";
  return "News!";  // 16..20, and the treasure fleet's raid too
}

// Checks the slot's range but not whether the item is active. Out of range, the topic is "News!"
// and the other two texts are empty.
NewsDialogText NewsItemDialog(int slot) {
  if (slot < 1 || slot > kNewsCount) return {"News!", {}, {}};
  return {NewsTopic(NewsItems[slot][TNewsRecord::NewsType]), NewsHeadlines[slot], NewsArticle(slot)};
}

std::string ScreenReaderShipText() {
  return "Your ship: " + GetShipName(PlayerShip[TShipRecord::ShipType]) + " (Click for ship status screen)";
}

std::string ScreenReaderNameText() {
  return "Your name is: " + GetRankAbbreviation(Player[TPlayerRecord::Faction], Player[TPlayerRecord::Rank]) + " " +
         PlayerName + " (Click for personal status)";
}

// Unlike ShieldBarStep this figure has no upper limit: 150 points on a base of 100 read as 150%.
std::string ScreenReaderShieldsText() {
  const std::int64_t percent = static_cast<std::int64_t>(PlayerShip[TShipRecord::Shields]) * 100 /
                               AtLeastOne(GetShipBaseShields(PlayerShip[TShipRecord::ShipType]));
  return "Your shields: " + std::to_string(percent) + "%";
}

std::string ScreenReaderExperienceText() {
  // The words say what is left to the next level, so the figure shrinks as
  // the bar fills: the share not yet earned, never below 0 %.
  const std::int64_t earned = std::max<std::int64_t>(Player[TPlayerRecord::ExperiencePoints], 0) * 100 /
                              AtLeastOne(GetExperienceForLevel(Player[TPlayerRecord::ExperienceLevel]));
  // 250 of 1000 points are 25% earned, so the text says 75%. Points beyond the level's need would
  // make the difference negative, and it is held at 0.
  return "Experience " + std::to_string(std::max<std::int64_t>(100 - earned, 0)) + "% until level up.";
}
