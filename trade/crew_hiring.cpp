/*
 * Hires and dismisses crew one member at a time, writing straight to the crew counts in PlayerShip
 * and to the player's credits. A row number from 1 to 5 ties everything together: it selects the
 * count, the price, the title and the rule on where hiring is allowed. The place rule is a
 * separate question, CrewHireRefusal, which HireCrewMember does not ask itself, so the caller has
 * to put it first. Hiring then checks crew space and money before it changes anything.
 */
#include "trade/crew_hiring.h"

#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

// Set to 1 when a hire fails for lack of space or money, so that repeated hiring can be ended.
// Nothing here sets it back to 0.
std::uint8_t CrewHireStopped = 0;

namespace {

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// Guards the use of CrewRowField as an index, since that gives 0 for an unknown row.
bool IsRow(int row) { return row >= 1 && row <= kCrewRowCount; }

// The kind of the location the ship is at; 0 at a space object or nowhere.
std::int32_t ShipPlaceKind() {
  const std::int32_t system = PlayerShip[TShipRecord::System], slot = PlayerShip[TShipRecord::Location];
  if (!IsSystem(system) || slot < 1 || slot > kSlotCount) return 0;
  return Locations[system][slot][TLocationRecord::Kind];
}

}  // namespace

// Pirates are row 3 and marines row 4; prices, titles and refusals rely on the same order.
int CrewRowField(int row) {
  switch (row) {
    case 1: return TShipRecord::Crewmen;
    case 2: return TShipRecord::Officers;
    case 3: return TShipRecord::Pirates;
    case 4: return TShipRecord::Marines;
    case 5: return TShipRecord::Droids;
    default: return 0;
  }
}

// Droids cost 0 here because they are not sold; HireCrewMember turns their row away before it asks
// for a price.
std::int32_t CrewRowPrice(int row) {
  switch (row) {
    case 1: return 1000;
    case 2: return 5000;
    case 3: return 2000;
    case 4: return 5000;
    default: return 0;
  }
}

std::string CrewRowPriceText(int row) {
  if (row == kCrewRowDroids) return "N/A";
  return "$C " + std::to_string(CrewRowPrice(row));
}

// Added up in 64 bits, so five large counts cannot overflow. Droids take up crew space like
// everyone else.
std::int64_t CurrentCrew() {
  return static_cast<std::int64_t>(PlayerShip[TShipRecord::Crewmen]) + PlayerShip[TShipRecord::Officers] +
         PlayerShip[TShipRecord::Marines] + PlayerShip[TShipRecord::Pirates] + PlayerShip[TShipRecord::Droids];
}

// An empty text means that hiring is allowed. At a space object the kind is 0, so each row is
// refused there.
std::string CrewHireRefusal(int row) {
  const std::int32_t kind = ShipPlaceKind();
  if (row == 3)
    return kind == lkPirateHideout ? "" : "You can only hire pirates at pirate hideouts - not at common planets.";
  if (kind >= 1) return "";
  const char* who = row == 2 ? "officers" : row == 4 ? "marines" : "crewmen";
  return std::string("You can only hire ") + who + " at normal planets. Only pirates are available at pirate hideouts.";
}

bool HireCrewMember(int row) {
  if (!IsRow(row) || row == kCrewRowDroids) return false;
  const std::int32_t capacity =
      GetCrewCapacity(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::CargoSystemModel]);
  // Sets the flag before the dialog opens and returns false, so each refusal below is a single
  // return.
  const auto stop = [](const char* topic, const char* text) {
    CrewHireStopped = 1;
    Notice(topic, text);
    return false;
  };
  // Tested before the full-ship case, which would also be true at capacity 0 but give a less
  // fitting message.
  if (capacity == 0) return stop("No crew space!", "This kind of ship cannot carry a crew. Buy a bigger one!");
  // At capacity 100, a crew of 99 can still take one more; at 100 the next is refused.
  if (CurrentCrew() >= capacity) return stop("No crew space!", "Your ship cannot carry more crew members!");
  const std::int32_t price = CrewRowPrice(row);
  if (Player[TPlayerRecord::Credits] < price)
    return stop("Not enough money!", "Unfortunately you do not have enough money.");
  AddSaturated(Player[TPlayerRecord::Credits], -price);
  AddSaturated(PlayerShip[CrewRowField(row)], 1);
  UpdateMoneyAndShields();
  return true;
}

// Droids can be dismissed though not hired. No money is paid back and CrewHireStopped is left
// alone.
bool DismissCrewMember(int row) {
  if (!IsRow(row)) return false;
  std::int32_t& crew = PlayerShip[CrewRowField(row)];
  if (crew <= 0) {
    Notice("No crew!", "There is nobody to dismiss!");
    return false;
  }
  --crew;
  return true;
}

// The empty first entry lets the row number serve as the index.
const char* CrewRowTitle(int row) {
  static const char* const kTitles[] = {"", "Crewmen", "Officers", "Pirates", "Space marines", "Battle droids"};
  return row >= 1 && row <= 5 ? kTitles[row] : "";
}

void ShowCrewmenInfo() {
  Notice(CrewRowTitle(1),
         "Crewmen are the cheapest and most versatile members of your crew, but they are trained in navigation not "
         "in combat.");
}

// The percentages are only told here; no fighting strength is worked out in these functions.
void ShowOfficersInfo() {
  Notice(CrewRowTitle(2),
         "Officers are highly skilled and experienced soldiers that can navigate a ship and can increase the "
         "fighting force of your crew by 5% (max. 50%).");
}

void ShowPiratesInfo() {
  Notice(CrewRowTitle(3),
         "If you are committing crimes all other kinds of crew members might rally and leave your ship. Pirates "
         "will be used to this kind of foul deeds.");
}

void ShowMarinesInfo() {
  Notice(CrewRowTitle(4),
         "Space marines are the toughest fighting force humans can muster. They are trained and equipped for "
         "combat.");
}

void ShowDroidsInfo() {
  Notice(CrewRowTitle(5),
         "Heavily armed and even better armored these monsters are almost unstoppable. Capture some during crew "
         "combat!");
}

// Explains the "N/A" that CrewRowPriceText shows for the droids' row.
void ShowDroidsNotForSale() {
  Notice("N/A",
         "Battle droids are very dangerous weapons and are not available on the free market. You will have to "
         "seize some on enemy ships.");
}
