#pragma once
// Where the 24 star systems lie on the galaxy map (742 x 583): the blip, the
// name and price labels under it and the click area around it, in pixels of
// the map. The map screen lays its controls out from this table, and the
// art tool draws the star chart under the blips from it.

#include <array>

struct GalaxyMapPlace {
  const char* name;  // the map's caption for the system
  int blipX, blipY;  // the blip picture, 34 x 28
  int nameX, nameY;
  int priceX, priceY;
  int clickX, clickY, clickWidth, clickHeight;
};

inline constexpr int kGalaxyBlipWidth = 34, kGalaxyBlipHeight = 28;

// Systems 1..24; row 0 stays empty.
inline constexpr std::array<GalaxyMapPlace, 25> kGalaxyMapPlaces = {{
    {"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Sol", 186, 501, 169, 531, 169, 543, 178, 501, 52, 57},
    {"Carse", 140, 447, 134, 474, 123, 487, 131, 441, 52, 67},
    {"Hope", 238, 362, 228, 394, 222, 401, 236, 352, 58, 72},
    {"Sirius", 206, 430, 191, 457, 189, 470, 195, 421, 52, 74},
    {"New Manchester", 145, 337, 118, 365, 132, 378, 130, 322, 73, 70},
    {"New Germany", 44, 341, 35, 370, 27, 399, 8, 321, 70, 72},
    {"Moor", 280, 273, 263, 299, 263, 311, 265, 275, 60, 57},
    {"Finis", 269, 428, 253, 455, 253, 467, 258, 422, 59, 58},
    {"Warfield", 320, 486, 303, 514, 303, 527, 310, 486, 59, 57},
    {"New Ireland", 361, 414, 346, 441, 347, 454, 348, 407, 59, 65},
    {"Baiton", 402, 470, 386, 498, 386, 511, 391, 460, 59, 72},
    {"Hyraxan VII", 422, 346, 408, 373, 408, 386, 413, 340, 59, 65},
    {"New Moscow", 83, 149, 58, 175, 67, 187, 57, 151, 84, 62},
    {"New Scotland", 458, 411, 423, 438, 442, 451, 442, 400, 72, 65},
    {"Lands End", 442, 253, 426, 281, 426, 294, 432, 252, 59, 57},
    {"New France", 43, 250, 25, 275, 25, 287, 2, 208, 75, 57},
    {"New Italy", 140, 225, 124, 257, 124, 270, 132, 219, 69, 71},
    {"New England", 66, 448, 44, 478, 51, 491, 44, 448, 73, 57},
    {"New Cuba", 192, 104, 167, 131, 176, 144, 162, 98, 84, 62},
    {"Tortuga", 280, 47, 253, 73, 263, 86, 255, 43, 84, 62},
    {"Barbados", 386, 70, 361, 95, 370, 108, 362, 64, 84, 62},
    {"Westwind", 289, 158, 263, 185, 272, 198, 266, 158, 84, 62},
    {"Kimberley", 373, 187, 347, 214, 356, 227, 349, 184, 77, 62},
    {"Glenshire", 447, 146, 422, 174, 431, 186, 422, 139, 77, 62},
}};
