#pragma once
// What the galaxy map and its prices and system windows show, worked out
// from the game state: each system's blip and label colour, the system
// window's texts, the prices window's table and the prices under the
// systems, and what a screen reader says of a system. The screens only copy
// these into their controls.

#include <array>
#include <cstdint>
#include <string>

#include "state/game_state.h"

// The system's owner and the player's faction are both active and the owner
// is at war with the player's faction.
bool GalaxySystemAtWar(std::int32_t system);

// The blip picture: the battle icon while an invasion runs there, otherwise
// the owner's blip (1 Federation .. 4 Syndicate, 5 the player's empire); a
// system held by no faction of these (owner 0, or a number out of range)
// shows the neutral blip.
std::string GalaxyBlipPicture(std::int32_t system);

// The colour of a system's name and price labels: blue while it is the
// selected one, else red while it is at war with the player's faction, else white.
enum class GalaxyLabelColour { White, Blue, Red };
GalaxyLabelColour GalaxyLabelColourOf(std::int32_t system, std::int32_t selected);

// The system window's texts for a system. `classLine` is empty for a
// security level outside 1..6 (the window then keeps the line it shows).
struct GalaxySystemInfo {
  std::string name, description, classLine, factionLine, logoPicture;
};
GalaxySystemInfo DescribeGalaxySystem(std::int32_t system);

// The prices window's table for the system it shows, and the price labels
// under the systems of the map.
struct GalaxyPricesView {
  std::string title;  // "Prices in " and the system's name; "Prices" for no system
  struct GoodRow {
    std::string name;
    std::string price;      // "$ 120", or "$ ?" while the prices there are unknown
    std::string units;      // units of the good aboard
    bool selected = false;  // yellow; every other row white
  };
  std::array<GoodRow, kGoodCount + 1> goods;  // rows 1..18
  std::string freeSpace;                      // free space (0 to 101) "/" the hold's size
  struct MapPrice {
    bool visible = false;
    std::string text;  // "$ 120" or "$ ?"
  };
  std::array<MapPrice, kSystemCount + 1> mapPrices;  // systems 1..24
};
// `system` is the one the prices window shows (its Tag). The map's prices
// show the selected good in every system when a good is selected and
// `pricesPanelShown` (the prices window's or the trade window's trade panel
// is shown); otherwise they are all hidden.
void BuildGalaxyPrices(GalaxyPricesView& view, std::int32_t system, bool pricesPanelShown);

// What a screen reader says of a system after its name: its owner as the
// legend names it, a battle, a war with the player's faction and whether the
// ship is there ("Federation system, at war with you, your ship is here").
std::string GalaxySystemReaderDescription(std::int32_t system);
