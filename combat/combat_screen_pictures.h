#pragma once
// What the ship-combat screen shows for the fight's state: the pictures of the
// shield bars, gauges, radars, ability buttons and effect icons, the hints and
// the texts of the screen-reader labels. Plain functions over the game state;
// the screen loads what they name.

#include <cstdint>
#include <string>

#include "state/data_row.h"

inline constexpr int kAbilityButtonCount = 12;
// The player's action points while the enemy has its turn.
inline constexpr std::int32_t kEnemyTurnActionPoints = -100;

// Shield bar: step 0..30 of a ship's shields against its type's base shields
// (a base of 0 or less counts as 1); any shields above 0 show at least step 1.
int ShieldStep(const TDataRow& ship);
std::string ShieldPicture(const TDataRow& ship);  // "Shield_07.jpg"
// The shields in percent of the base, for the screen reader.
std::int32_t ShieldPercent(const TDataRow& ship);

// The player's action-point gauge: "Combo_00.jpg".."Combo_05.jpg", or
// "AP8x0.jpg".."AP8x8.jpg" on a ship with the wide gauge.
std::string PlayerGaugePicture(const TDataRow& ship);
inline constexpr const char* kEnemyGaugePicture = "Combo_00.jpg";

// A reinforcement radar: -1 hidden (a countdown below 0 or above 100), else
// the picture it shows: 0 "_3" (arrived), 1 "_2" (1 to 3 rounds), 2 "_1" (4 to 100).
int RadarState(std::int32_t countdown);
// "left_reinforcements_1.jpg" for the player's side (left) in state 2, ...
std::string RadarPicture(bool playerSide, int state);

// The bar slot an ability button (1..12) stands for on a page of the bar.
int AbilityButtonSlot(int button, std::int32_t page);
// The ability in a button's slot on the shown page; 0 when the slot holds none
// or a number no ability has (the button's panel is then hidden).
int AbilityOfButton(int button);
// Whether a button is drawn "_off": overheated guns, the enemy's EMP stun, no
// guns or missiles on the ship type, missiles reloading, the ship special
// cooling down. Costs and cooldowns never switch a picture off.
bool AbilityButtonBlocked(int button);
// The button's picture: the ability's icon with "_on.jpg" or "_off.jpg";
// button 4 shows the icon of the player's ship special for that ability.
std::string AbilityButtonPicture(int button);
// "Fire your guns [Right-click for info]", ..., the ability's name + the suffix.
std::string AbilityButtonHint(int button);
// The ability's name as its information pop-up gives it (the ship special's
// name for the ship-special ability), for the screen-reader labels 5 to 13.
std::string AbilityButtonSpokenName(int button);
// What a reader hears after the name of a bar button: whether it can be used
// now (its picture greyed out) and its cost, as its information tells it
// ("Action points: 3 pts."). Empty for an empty button.
std::string AbilityButtonSpokenDescription(int button);

// An effect icon: the picture and hint of the ability in an effect slot of one
// side, with that side's ship special for the ship-special ability.
std::string EffectIconPicture(bool playerSide, int ability);
std::string EffectIconHint(int ability);

// The icon stem of an ability with the given ship special standing in for
// the ship-special ability (ShipSpecialKind is set only for the lookup).
std::string AbilityIconWithSpecial(int ability, std::int32_t special);
// The ship special of a side's ship type.
std::int32_t ShipSpecialOf(const TDataRow& ship);

// The screen-reader labels 14 to 20.
std::string ShieldsSpokenText(bool playerSide);
// The player's action points, or that the enemy has its turn.
std::string ActionPointsSpokenText();
std::string MissileSpokenText(bool playerSide);
std::string ReinforcementsSpokenText(bool playerSide);

// Whether the link to the combat log is shown.
bool CombatLogLinkShown();

// The size of a ship's picture on the combat screen: the larger class of the
// two is drawn at 300 x 200, a smaller one in proportion (a fighter against a
// battleship at about half). Long range halves both.
struct CombatShipPictureSize {
  int width = 300, height = 200;
};
CombatShipPictureSize CombatShipPictureSizeFor(std::int32_t ownType, std::int32_t otherType, bool halved);
