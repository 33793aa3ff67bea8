// The texts of the missions screen and the mission window.

#include "missions/mission_texts.h"

#include <array>
#include <utility>

#include "missions/mission_briefings.h"
#include "missions/mission_services.h"
#include "state/awards.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

using namespace TMissionRecord;

// What the line under the briefing names.
enum class Line { Ship, Unknown, Goods, WantedBounty, WantedAbduction, HostileFleet, Rebels, Flagship };
// Where the missions screen says the mission leads.
enum class Place { Target, NavPoint1, ThreeNavPoints, TwoDestinations, Analysis };

// One row of fixed texts and layout choices per mission type. The offer slot, the offer briefing
// and the mission window all read the same row, so a change here shows in each of them. slotTitle
// and name are separate columns because they can differ, as in "Combat patrol" on the slot and
// "Combat Patrol" in the briefing.
struct TypeTexts {
  const char* slotTitle;
  const char* logo;
  const char* name;  // the briefing name and the mission window's title
  // Also decides how Objective and FactionOrUnits are read: as ship type and faction for Ship, as
  // good and unit count for Goods.
  Line line;
  // The mission window looks at this only to single out Analysis; the other values shape the
  // offer's location text alone.
  Place place;
  bool locationFirst;  // the mission window names the location first ("@: place (system)")
};

// Indexed directly by the mission type number, so the rows must stay in the order of the mt
// constants. Row 0 is a blank filler that lets type 1 sit at index 1, which makes 28 rows for 27
// types.
constexpr std::array<TypeTexts, 28> kTypes = {{
    {"", "", "", Line::Unknown, Place::Target, false},
    {"Search && Destroy", "Mission_SearchandDestroyLogo", "Search && Destroy", Line::Ship, Place::Target, true},
    {"Patrol", "Mission_PatrolLogo", "Patrol", Line::Unknown, Place::ThreeNavPoints, true},
    {"Transport", "Mission_TransportLogo", "Transport", Line::Goods, Place::Target, true},
    {"Ambush", "Mission_AttackCapLogo", "Ambush", Line::Ship, Place::Target, true},
    {"Bounty", "Mission_BountyLogo", "Bounty", Line::WantedBounty, Place::Target, false},
    {"Supply", "Mission_SupplyLogo", "Supply", Line::Goods, Place::Target, false},
    {"Special Forces", "Mission_EscortLogo", "Special Forces", Line::Unknown, Place::NavPoint1, false},
    {"Report for duty", "Mission_ReportForDutyLogo", "Report for duty", Line::Unknown, Place::NavPoint1, false},
    {"Strike", "Mission_SearchandDestroyLogo", "Strike", Line::Ship, Place::Target, false},
    {"Combat patrol", "Mission_PatrolLogo", "Combat Patrol", Line::Unknown, Place::ThreeNavPoints, false},
    {"Combat transport", "Mission_TransportLogo", "Combat Transport", Line::Goods, Place::Target, false},
    {"Assault", "Mission_AttackCapLogo", "Assault", Line::Ship, Place::Target, false},
    {"Infiltrate", "Mission_InfiltrateLogo", "Infiltrate", Line::Unknown, Place::NavPoint1, false},
    {"Escort", "Mission_EscortLogo", "Escort", Line::Unknown, Place::ThreeNavPoints, false},
    {"Recon", "Mission_ReconLogo", "Recon", Line::Unknown, Place::ThreeNavPoints, false},
    {"Marine Landing", "Mission_Marine", "Marine Landing", Line::Unknown, Place::TwoDestinations, false},
    {"Evacuation", "Mission_Evacuation", "Evacuation", Line::Unknown, Place::TwoDestinations, false},
    {"Abduction", "Mission_VIPabductLogo", "Abduction", Line::WantedAbduction, Place::Target, false},
    {"Analysis", "Mission_Analysis", "Analysis", Line::Unknown, Place::Analysis, false},
    {"Blitzkrieg", "Mission_Blitzkrieg", "Blitzkrieg", Line::HostileFleet, Place::Target, false},
    {"Flanking", "Mission_Flanking", "Flanking", Line::Unknown, Place::NavPoint1, false},
    {"Suppression", "Mission_Suppression", "Suppression", Line::Rebels, Place::Target, false},
    {"Bombing run", "Mission_Bombing", "Bombing run", Line::HostileFleet, Place::Target, false},
    {"Battle", "Mission_Battle", "Battle", Line::HostileFleet, Place::Target, false},
    {"Siege", "Mission_Siege", "Siege", Line::HostileFleet, Place::Target, false},
    {"Raiding", "Mission_Raiding", "Raiding", Line::HostileFleet, Place::Target, false},
    {"Flagship", "Mission_Flagship", "Flagship", Line::Flagship, Place::Target, false},
}};

// Gives nullptr for 0 and for numbers above the last type, which keeps the index inside kTypes and
// the blank row 0 out of reach. Callers must test the result before reading a text.
const TypeTexts* TypeOf(std::int32_t type) {
  return type >= mtSearchAndDestroy && type <= mtFlagship ? &kTypes[static_cast<std::size_t>(type)] : nullptr;
}

// Must pass before MissionOffers is indexed. Slots count from 1, so slot 0 is refused.
bool IsOfferSlot(std::int32_t system, std::int32_t slot) {
  return IsSystem(system) && slot >= 1 && slot <= kOfferCount;
}

std::string Money(std::int32_t amount) { return "$ " + FormatThousands(amount); }

// For deliveries Objective holds the good and FactionOrUnits the amount. A good number outside the
// table leaves the name empty instead of indexing past it, so 12 units of an unknown good read "
// (12 units)".
std::string GoodsValue(const TDataRow& m) {
  const std::int32_t good = m[Objective];
  const std::string name = good >= 1 && good <= kGoodCount ? GoodNames[static_cast<std::size_t>(good)] : "";
  return name + " (" + std::to_string(m[FactionOrUnits]) + " units)";
}

// The nickname getters draw a name on first use and keep it in the record that mode selects, so
// this call can change the offer or the running mission. m must be that same record, since the
// ship name comes from its Objective.
std::string WantedValue(Line line, std::int32_t mode, std::int32_t system, std::int32_t slot, const TDataRow& m) {
  const std::string name =
      line == Line::WantedBounty ? GetBountyTargetName(mode, system, slot) : GetAbductionTargetName(mode, system, slot);
  return name + " (" + GetShipName(m[Objective]) + ")";
}

std::string InTheSystem(std::int32_t system) { return " (in the " + SystemName(system) + " system)"; }

// Place::NavPoint1 and Place::ThreeNavPoints take the location names from the nav fields but name
// one system, that of TargetSystem. Place::TwoDestinations names a system after each stop, because
// pick-up and drop-off may lie in different ones.
std::string OfferPlace(Place place, const TDataRow& m) {
  switch (place) {
    case Place::Target: return LocationName(m[TargetSystem], m[TargetLocation]) + InTheSystem(m[TargetSystem]);
    case Place::NavPoint1: return LocationName(m[NavSystem1], m[NavLocation1]) + InTheSystem(m[TargetSystem]);
    case Place::ThreeNavPoints:
      return LocationName(m[NavSystem1], m[NavLocation1]) + ", " + LocationName(m[NavSystem2], m[NavLocation2]) + ", " +
             LocationName(m[NavSystem3], m[NavLocation3]) + InTheSystem(m[TargetSystem]);
    case Place::TwoDestinations:
      return LocationName(m[NavSystem1], m[NavLocation1]) + InTheSystem(m[NavSystem1]) + ", " +
             LocationName(m[NavSystem2], m[NavLocation2]) + InTheSystem(m[NavSystem2]);
    // A fixed text for the offer; the mission window shows the running count from Objective
    // instead.
    case Place::Analysis: return "Planets left: 50";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace

std::string MissionsScreenHeader(std::int32_t sizeClass) {
  switch (sizeClass) {
    case 1: return "Available missions for \"Fighter-class\" pilots:";
    case 2: return "Available missions for \"Corvette-class\" pilots:";
    case 3: return "Available missions for \"Destroyer-class\" captains:";
    case 4: return "Available missions for \"Cruiser-class\" captains:";
    // Classes 5 to 100 share the battleship header; 0, negative numbers and anything from 101 up
    // give an empty one.
    default: return sizeClass >= 5 && sizeClass <= 100 ? "Available missions for \"Battleship-class\" captains:" : "";
  }
}

OfferSlotTexts GetOfferSlotTexts(std::int32_t system, std::int32_t slot) {
  if (!IsOfferSlot(system, slot)) return {};
  const TDataRow& m = MissionOffers[system][slot];
  const TypeTexts* type = TypeOf(m[MissionType]);
  // An inactive offer or an unknown type gives the empty result, and the test comes before type is
  // dereferenced below.
  if (m[Active] < 1 || type == nullptr) return {};
  // These two types start with a pick-up at the first nav point, so the slot names that system
  // rather than the target's.
  const bool twoPlaces = m[MissionType] == mtMarineLanding || m[MissionType] == mtEvacuation;
  return {true, type->slotTitle, SystemName(twoPlaces ? m[NavSystem1] : m[TargetSystem]), Money(m[Reward]), type->logo};
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    OfferBriefingTexts
    GetOfferBriefingTexts(std::int32_t system, std::int32_t slot) {
  if (!IsOfferSlot(system, slot)) return {};
  const TDataRow& m = MissionOffers[system][slot];
  const TypeTexts* type = TypeOf(m[MissionType]);
  if (m[Active] < 1 || type == nullptr) return {};
  OfferBriefingTexts t;
  t.valid = true;
  t.title = std::string("Selected Mission: ") + type->name;
  // Mode 0 makes the generator work on this offer. Its first call draws the text variant and
  // stores it in the offer, so reopening the briefing shows the same words.
  t.text = "\"" + MissionBriefingText(m[MissionType], 0, system, slot) + "\"";
  // Sets caption, value and lineLeft together. The number goes with the caption: 308 for the short
  // "Wanted:", 350 for "Required goods:" and 376 or 379 for "Expected resistance:".
  auto line = [&t](const char* caption, std::string value, std::int32_t left) {
    t.lineCaption = caption;
    t.lineValue = std::move(value);
    t.lineLeft = left;
  };
  switch (type->line) {
    case Line::Ship:
      line("Expected resistance:", FactionShortName(m[FactionOrUnits]) + " " + GetShipName(m[Objective]), 376);
      break;
    case Line::Unknown: line("Expected resistance:", "Unknown", 379); break;
    case Line::HostileFleet: line("Expected resistance:", "Hostile fleet", 376); break;
    case Line::Rebels: line("Expected resistance:", "Rebels", 376); break;
    case Line::Goods: line("Required goods:", GoodsValue(m), 350); break;
    case Line::WantedBounty:
    case Line::WantedAbduction: line("Wanted:", WantedValue(type->line, 0, system, slot, m), 308); break;
    case Line::Flagship: line("Wanted:", "Hostile flagship", 308); break;
  }
  t.location = OfferPlace(type->place, m);
  t.reward = Money(m[Reward]);
  return t;
}
KV_STRING_COPY_WARNINGS_ON

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    MissionWindowTexts
    GetMissionWindowTexts() {
  const TDataRow& m = CurrentMission;
  const TypeTexts* type = TypeOf(m[MissionType]);
  // Only the type is tested, not Active, so a record whose Active was set to 0 still yields texts
  // while its type remains.
  if (type == nullptr) return {};
  const std::int32_t system = PlayerShip[TShipRecord::System];
  MissionWindowTexts t;
  t.valid = true;
  t.title = type->name;
  // In mode 1 the generator reads CurrentMission and ignores system and slot, so the ship's system
  // and 0 merely fill the parameters.
  t.briefing = "\"" + MissionBriefingText(m[MissionType], 1, system, 0) + "\"";
  switch (type->line) {
    // Unlike the offer, the window leaves out the faction.
    case Line::Ship: t.line = "Resistance: " + GetShipName(m[Objective]); break;
    case Line::Unknown: t.line = "Expected resistance: Unknown"; break;
    case Line::HostileFleet: t.line = "Resistance: Hostile fleet"; break;
    case Line::Rebels: t.line = "Resistance: Rebels"; break;
    case Line::Goods: t.line = "Required goods: " + GoodsValue(m); break;
    case Line::WantedBounty:
    case Line::WantedAbduction: t.line = "Wanted: " + WantedValue(type->line, 1, system, 0, m); break;
    case Line::Flagship: t.line = "Wanted: Hostile flagship"; break;
  }
  // AdvanceNavPoint rewrites the target fields at each stage, so the window names just the current
  // nav point where the offer lists the whole route.
  const std::string location = LocationName(m[TargetSystem], m[TargetLocation]);
  const std::string systemName = SystemName(m[TargetSystem]);
  if (type->place == Place::Analysis)
    t.location = "Planets left: " + std::to_string(m[Objective]);
  else if (type->locationFirst)
    t.location = "@: " + location + " (" + systemName + ")";
  else
    t.location = "@: " + systemName + "(" + location + ")";
  // Written without Money, which would put a space after the dollar sign.
  t.reward = "Reward: $" + FormatThousands(m[Reward]);
  return t;
}
KV_STRING_COPY_WARNINGS_ON
