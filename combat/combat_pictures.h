#pragma once
// The pictures of both ships on the combat screen, named from the fight's state.

#include <string>

struct CombatSidePictures {
  std::string normal;      // "..._l_n.jpg" for the player, "..._r_n.jpg" for the enemy
  std::string shield;      // "..._l_s.jpg" / "..._r_s.jpg"
  std::string firing;      // "..._l_f<k>.jpg" / "..._r_f<k>.jpg", k by gun model
  std::string missile;     // the missile icon + "_Side_l.jpg" / "_Side_r.jpg"
  int missileWidth = 120;  // 60 for mines (models 7 and 9); the height is 60
};

// The pictures of the player's ship (left) or the enemy's (right).
CombatSidePictures GetCombatShipPictures(bool player);
