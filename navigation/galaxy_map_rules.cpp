/*
 * Works out what the galaxy map shows for a system: blip picture, label colour, description,
 * prices and a spoken-style summary line. Everything is read afresh from the game state, none of
 * which is changed, so the functions can be called in any order. The war test feeds both the label
 * colour and the summary, which keeps the two in agreement. An unknown system number gives neutral
 * or empty results instead of reaching into the tables.
 */
#include "navigation/galaxy_map_rules.h"

#include <algorithm>
#include <string_view>

#include "state/cargo_hold.h"
#include "state/faction_logo.h"

namespace {

// Does not check the number itself; callers test IsSystem first.
std::int32_t OwnerOf(std::int32_t system) { return StarSystems[system][TStarSystemRecord::Owner]; }

// Indexes the relations directly, so the faction must have passed IsFaction.
bool Active(std::int32_t faction) { return FactionRelations[faction][TFactionRecord::Active] > 0; }

// "$ 120", or "$ ?" while the player does not know the system's prices.
void SetPrice(std::string& text, std::int32_t system, std::int32_t good) {
  text.assign("$ ");
  if (SystemPricesKnown[system] < 1)
    text.push_back('?');
  else
    text.append(std::to_string(SystemGoodPrices[system][good]));
}

// The legend's words for each owner; a system of no faction is neutral.
std::string_view OwnerWords(std::int32_t owner) {
  switch (owner) {
    case faFederation: return "Federation system";
    case faOuterRim: return "Outer Rim system";
    case faCoalition: return "Coalition system";
    case faSyndicate: return "Syndicate system";
    case faOwnEmpire: return "Your own empire";
    default: return "Neutral system";
  }
}

}  // namespace

// Looks up the owner's row for its war with the player's faction. Both must be real, active
// factions, so a neutral system, or one whose owner is no longer active, is never at war with the
// player.
bool GalaxySystemAtWar(std::int32_t system) {
  if (!IsSystem(system)) return false;
  const std::int32_t owner = OwnerOf(system);
  const std::int32_t faction = Player[TPlayerRecord::Faction];
  if (!IsFaction(owner) || !IsFaction(faction)) return false;
  return FactionRelations[owner][TFactionRecord::AtWarWith(faction)] > 0 && Active(owner) && Active(faction);
}

std::string GalaxyBlipPicture(std::int32_t system) {
  if (!IsSystem(system)) return "GalaxyMapBlip_Neutral.jpg";
  // Tested before the owner: while an invasion runs, the battle icon takes the place of the
  // owner's blip.
  if (StarSystems[system][TStarSystemRecord::InvasionActive] == 1) return "Battleicon.jpg";
  switch (OwnerOf(system)) {
    case faFederation: return "GalaxyMapBlip_Fed.jpg";
    case faOuterRim: return "GalaxyMapBlip_OuterR.jpg";
    case faCoalition: return "GalaxyMapBlip_Coal.jpg";
    case faSyndicate: return "GalaxyMapBlip_Synd.jpg";
    case faOwnEmpire: return "GalaxyMapBlip_PirateEmpire.jpg";
    default: return "GalaxyMapBlip_Neutral.jpg";
  }
}

GalaxyLabelColour GalaxyLabelColourOf(std::int32_t system, std::int32_t selected) {
  // Selection comes before war, so a selected enemy system is blue, not red.
  if (system == selected) return GalaxyLabelColour::Blue;
  return GalaxySystemAtWar(system) ? GalaxyLabelColour::Red : GalaxyLabelColour::White;
}

GalaxySystemInfo DescribeGalaxySystem(std::int32_t system) {
  GalaxySystemInfo info;
  if (!IsSystem(system)) return info;
  info.name = SystemTexts[system][1];
  info.description = SystemTexts[system][2];
  // The empty first entry lets the security level serve as the index: level 6 gives "Class:
  // Capital". A level outside 1..6 leaves the line empty.
  static constexpr const char* kClasses[] = {"",
                                             "Class: Agricultural",
                                             "Class: Mining",
                                             "Class: Luxury",
                                             "Class: Industrial",
                                             "Class: Local capital",
                                             "Class: Capital"};
  const std::int32_t level = StarSystems[system][TStarSystemRecord::SecurityLevel];
  if (level >= 1 && level <= 6) info.classLine = kClasses[level];
  const std::int32_t owner = OwnerOf(system);
  // Without a valid owner the line stays as the bare "Faction: ".
  info.factionLine = "Faction: " + (IsFaction(owner) ? FactionTexts[owner][2] : std::string());
  info.logoPicture = FactionLogoPicture(owner);
  return info;
}

// Fills the goods list for one system and one price label per system on the map. The cargo, free
// space and map labels do not depend on the system passed in, so they are filled even when it is
// unknown.
void BuildGalaxyPrices(GalaxyPricesView& view, std::int32_t system, bool pricesPanelShown) {
  const bool known = IsSystem(system);
  view.title = known ? "Prices in " + SystemTexts[system][1] : std::string("Prices");
  for (int g = 1; g <= kGoodCount; ++g) {
    GalaxyPricesView::GoodRow& row = view.goods[g];
    row.name = GoodNames[g];
    if (known)
      SetPrice(row.price, system, g);
    else
      row.price.assign("$ ?");
    row.units = std::to_string(CargoHold[g]);
    row.selected = g == SelectedGood;
  }
  // The free space shown stops at 101; a hold carrying more than its size has none.
  const std::int64_t free = std::min<std::int64_t>(FreeCargoSpace(), 101);
  // With 250 free in a hold of 300 this reads "101/300".
  view.freeSpace = std::to_string(free) + "/" + std::to_string(CargoHoldSize());

  const std::int32_t good = SelectedGood;
  // The range test also guards the price table: with no valid good selected, every map price is
  // hidden.
  const bool shown = pricesPanelShown && good >= 1 && good <= kGoodCount;
  for (int s = 1; s <= kSystemCount; ++s) {
    GalaxyPricesView::MapPrice& price = view.mapPrices[s];
    price.visible = shown;
    // A hidden label keeps its earlier text, so the visible flag decides, not the text.
    if (shown) SetPrice(price.text, s, good);
  }
}

// The owner's words come first and each condition that holds is added in a fixed order, as in
// "Coalition system, at war with you, your ship is here".
std::string GalaxySystemReaderDescription(std::int32_t system) {
  if (!IsSystem(system)) return {};
  std::string text(OwnerWords(OwnerOf(system)));
  if (StarSystems[system][TStarSystemRecord::InvasionActive] == 1) text += ", battle occurring here";
  if (GalaxySystemAtWar(system)) text += ", at war with you";
  if (PlayerShip[TShipRecord::System] == system) text += ", your ship is here";
  return text;
}
