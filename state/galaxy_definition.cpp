/*
 * The fixed star map of the game and its transfer into the running game's state. Constant tables
 * give each star system's places, wormholes and space object positions; one more table gathers
 * them by system number. Lookups answer straight from these tables, so they work before any game
 * state is built and do not see changes made during play. BuildGalaxy copies the same data into
 * the state arrays, which are indexed by the system and slot numbers themselves, counting from 1.
 * Those numbers are therefore the key that ties tables, state rows and description texts together.
 */
#include "state/galaxy_definition.h"

#include "state/game_state.h"

namespace {

// Columns: slot, name, kind, owner, x, y, picture, then a city picture, a
// storage site or a wormhole's target system and distance in days.

// System 1 Sol
constexpr GalaxyLocation kSolLocations[] = {
    {1, "Sun", -2, 1, 344, 260, 1},
    {2, "Earth", 6, 1, 441, 362, 2},
    {3, "Moon", 6, 1, 518, 321, 3},
    {4, "Mars", 4, 1, 357, 138, 4},
    {5, "Jupiter", 4, 1, 190, 189, 5},
    {6, "Saturn", 4, 1, 89, 239, 6},
    {7, "Wormhole to Carse", -1, 1, 620, 167, 7, To(2, 2)},
    {8, "Pirate hideout", -3, 1, 290, 402, 25},
};
// System 2 Carse
constexpr GalaxyLocation kCarseLocations[] = {
    {1, "Sun", -2, 1, 285, 209, 1},
    {2, "Carse", 5, 1, 210, 151, 8},
    {3, "Melflor", 3, 1, 435, 138, 9},
    {4, "New Hawaii", 3, 1, 388, 393, 10},
    {5, "Wormhole to Sol", -1, 1, 115, 300, 7, To(1, 2)},
    {6, "Wormhole to N. Manchester", -1, 1, 86, 148, 7, To(5, 4)},
    {7, "Wormhole to Hope", -1, 1, 550, 123, 7, To(3, 4)},
    {8, "Wormhole to Sirius", -1, 1, 679, 239, 7, To(4, 6)},
    {9, "Pirate hideout", -3, 1, 502, 397, 25},
};
// System 3 Hope
constexpr GalaxyLocation kHopeLocations[] = {
    {1, "Sun", -2, 1, 331, 230, 1},
    {2, "Hope Prime", 1, 1, 120, 150, 11, City(11)},
    {3, "New Light", 1, 1, 482, 274, 12},
    {4, "Steiner Mining", 2, 1, 293, 151, 24, StorageSite()},
    {5, "Wormhole to Carse", -1, 1, 340, 390, 7, To(2, 4)},
    {6, "Wormhole to Moor", -1, 1, 530, 123, 7, To(7, 3)},
    {7, "Pirate hideout", -3, 1, 535, 387, 25},
};
// System 4 Sirius
constexpr GalaxyLocation kSiriusLocations[] = {
    {1, "Sun", -2, 1, 254, 151, 1},
    {2, "Sirius Prime", 5, 1, 365, 274, 13, City(10)},
    {3, "Sirius II", 4, 1, 145, 314, 14},
    {4, "XF-45", 4, 1, 453, 123, 15},
    {5, "Wormhole to Carse", -1, 1, 86, 148, 7, To(2, 6)},
    {6, "Wormhole to Finis", -1, 1, 571, 258, 7, To(8, 6)},
    {7, "Pirate hideout", -3, 1, 260, 414, 25},
};
// System 5 N. Manchester
constexpr GalaxyLocation kNManchesterLocations[] = {
    {1, "Sun", -2, 3, 276, 210, 1},
    {2, "Manchester", 4, 3, 339, 138, 16},
    {3, "Manchester II", 4, 3, 158, 274, 17},
    {4, "Carter Base", 4, 3, 470, 258, 18},
    {5, "Wormhole to Carse", -1, 3, 659, 250, 7, To(2, 4)},
    {6, "Wormhole to New Germany", -1, 3, 86, 148, 7, To(6, 4)},
    {7, "Pirate hideout", -3, 1, 368, 387, 25},
};
// System 6 New Germany
constexpr GalaxyLocation kNewGermanyLocations[] = {
    {1, "Sun", -2, 3, 403, 260, 1},
    {2, "New Berlin", 5, 3, 555, 260, 19},
    {3, "New Rheinland", 2, 3, 353, 328, 22},
    {4, "New Frankfurt", 4, 3, 453, 123, 20},
    {5, "Wormhole to Land´s End", -1, 3, 221, 195, 7, To(15, 8)},
    {6, "Wormhole to New Italy", -1, 3, 551, 123, 7, To(17, 4)},
    {7, "Wormhole to N. Manchester", -1, 3, 546, 390, 7, To(5, 4)},
    {8, "Wormhole to New France", -1, 3, 95, 235, 7, To(16, 2)},
    {9, "Pirate hideout", -3, 1, 250, 400, 25},
    {10, "Wormhole to New England", -1, 3, 171, 400, 7, To(18, 4)},
};
// System 7 Moor
constexpr GalaxyLocation kMoorLocations[] = {
    {1, "Sun", -2, 4, 470, 250, 1},
    {2, "Moor", 2, 4, 285, 303, 23},
    {3, "Rudolf Mining", 2, 4, 293, 151, 24, StorageSite()},
    {4, "MaM Mining", 2, 4, 204, 303, 24, StorageSite()},
    {5, "Wormhole to Hope", -1, 4, 86, 148, 7, To(3, 3)},
    {6, "Wormhole to Kimberley", -1, 4, 670, 195, 7, To(23, 3)},
    {7, "Wormhole to New Italy", -1, 4, 502, 160, 7, To(17, 6)},
    {8, "Pirate hideout", -3, 1, 600, 440, 25},
};
// System 8 Finis
constexpr GalaxyLocation kFinisLocations[] = {
    {1, "Sun", -2, 1, 437, 338, 1},
    {2, "Finis Prime", 5, 1, 521, 242, 15},
    {3, "New Cairo", 4, 1, 672, 290, 12, City(17)},
    {4, "Sargoth", 5, 1, 304, 282, 26},
    {5, "Pergor", 4, 1, 332, 420, 27},
    {6, "Temblor", 2, 1, 144, 195, 28},
    {7, "Wormhole to Warfield", -1, 1, 594, 430, 7, To(9, 6)},
    {8, "Wormhole to Sirius", -1, 1, 178, 430, 7, To(4, 2)},
    {9, "Wormhole to N. Ireland", -1, 1, 583, 156, 7, To(10, 6)},
    {10, "Pirate hideout", -3, 1, 407, 115, 25},
};
// System 9 Warfield
constexpr GalaxyLocation kWarfieldLocations[] = {
    {1, "Sun", -2, 1, 371, 269, 1},
    {2, "Sommer", 2, 1, 452, 269, 29},
    {3, "Sparta", 2, 1, 250, 323, 30},
    {4, "Boron", 0, 1, 179, 165, 31},
    {5, "New Rainforest", 1, 1, 656, 316, 32},
    {6, "Wormhole to Tortuga", -1, 1, 549, 412, 7, To(20, 4)},
    {8, "Wormhole to Finis", -1, 1, 585, 181, 7, To(8, 6)},
    {9, "Pirate hideout", -3, 1, 468, 156, 25},
};
// System 10 New Ireland
constexpr GalaxyLocation kNewIrelandLocations[] = {
    {1, "Sun", -2, 1, 382, 279, 1},
    {2, "Hyperion", 5, 1, 235, 195, 25, City(12)},
    {3, "Innisfree", 1, 1, 464, 347, 43},
    {4, "New Dublin", 1, 1, 231, 398, 19},
    {5, "Asteriods C", 2, 1, 380, 163, 24, StorageSite()},
    {6, "Wormhole to Finis", -1, 1, 86, 263, 7, To(8, 6)},
    {7, "Wormhole to Hyraxan", -1, 1, 565, 148, 7, To(12, 2)},
    {8, "Wormhole to New Scotland", -1, 1, 599, 251, 7, To(14, 3)},
    {9, "Wormhole to Baiton", -1, 1, 592, 398, 7, To(11, 1)},
    {10, "Pirate hideout", -3, 1, 86, 148, 25},
};
// System 11 Baiton
constexpr GalaxyLocation kBaitonLocations[] = {
    {1, "Sun", -2, 1, 335, 211, 1},
    {2, "Hermes", 1, 1, 126, 211, 33},
    {3, "Janus", 2, 1, 529, 211, 34},
    {4, "New Oxford", 1, 1, 261, 307, 9},
    {5, "Tulan I", 1, 1, 416, 355, 21},
    {6, "Tulan II", 1, 1, 565, 355, 21},
    {7, "Wormhole to New Ireland", -1, 1, 416, 123, 7, To(10, 1)},
    {8, "Wormhole to Tortuga", -1, 1, 177, 399, 7, To(20, 4)},
    {9, "Pirate hideout", -3, 1, 528, 130, 25},
};
// System 12 Hyraxan
constexpr GalaxyLocation kHyraxanLocations[] = {
    {1, "Sun", -2, 2, 371, 271, 1},
    {2, "Hyraxan", 6, 2, 126, 179, 35},
    {3, "Holuria", 1, 2, 583, 219, 30},
    {4, "Nox", 4, 2, 151, 371, 36},
    {5, "Seressa", 4, 2, 499, 371, 22},
    {6, "Tempest", 2, 2, 250, 439, 37},
    {7, "Megan", 1, 2, 592, 439, 35},
    {8, "Wormhole to Land´s End", -1, 2, 452, 123, 7, To(15, 2)},
    {9, "Wormhole to New Ireland", -1, 2, 80, 271, 7, To(10, 2)},
    {10, "Pirate hideout", -3, 1, 400, 430, 25},
};
// System 13 New Moscow
constexpr GalaxyLocation kNewMoscowLocations[] = {
    {1, "Sun", -2, 4, 281, 265, 1},
    {2, "Moscow Prime", 6, 4, 404, 321, 9, City(14)},
    {3, "Murmansk", 4, 4, 235, 385, 16},
    {4, "Petersburg", 4, 4, 88, 335, 8},
    {5, "Molotov", 1, 4, 114, 211, 38},
    {6, "Gameris", 1, 4, 346, 131, 30},
    {7, "Wormhole to New Italy", -1, 4, 529, 403, 7, To(17, 4)},
    {8, "Wormhole to New Cuba", -1, 4, 592, 195, 7, To(19, 4)},
    {9, "Pirate hideout", -3, 1, 212, 164, 25},
};
// System 14 New Scotland
constexpr GalaxyLocation kNewScotlandLocations[] = {
    {1, "Sun", -2, 2, 365, 242, 1},
    {2, "Tir", 2, 2, 214, 242, 44, City(17)},
    {3, "Sutherland", 4, 2, 536, 163, 13},
    {4, "New Skye", 1, 2, 480, 302, 20},
    {5, "New Aberdeen", 1, 2, 365, 412, 19},
    {6, "Wormhole to New Ireland", -1, 2, 59, 242, 7, To(10, 3)},
    {7, "Pirate hideout", -3, 1, 693, 286, 25},
};
// System 15 Land´s End
constexpr GalaxyLocation kLandsEndLocations[] = {
    {1, "Sun", -2, 2, 416, 235, 1},
    {2, "Howling Wind", 2, 2, 264, 339, 39, City(13)},
    {3, "Asteroids B", 2, 2, 509, 123, 24, StorageSite()},
    {4, "Asteroids C", 2, 2, 225, 179, 24, StorageSite()},
    {5, "Asteroids A", 2, 2, 69, 235, 24, StorageSite()},
    {6, "Wormhole to New Glenshire", -1, 2, 594, 179, 7, To(24, 3)},
    {7, "Wormhole to New Germany", -1, 2, 565, 295, 7, To(6, 9)},
    {8, "Wormhole to Hyraxan", -1, 2, 114, 390, 7, To(12, 2)},
    {9, "Pirate hideout", -3, 1, 427, 128, 25},
};
// System 16 New France
constexpr GalaxyLocation kNewFranceLocations[] = {
    {1, "Sun", -2, 3, 541, 211, 1},
    {2, "Paris", 6, 3, 141, 211, 10},
    {3, "Bordeaux", 1, 3, 346, 139, 20},
    {4, "Lille", 4, 3, 416, 297, 33},
    {5, "Montpellier", 4, 3, 247, 382, 32},
    {6, "Wormhole to New Germany", -1, 3, 516, 433, 7, To(6, 2)},
    {7, "Pirate hideout", -3, 1, 670, 324, 25},
};
// System 17 New Italy
constexpr GalaxyLocation kNewItalyLocations[] = {
    {1, "Sun", -2, 4, 437, 262, 1},
    {2, "Roma", 2, 4, 335, 195, 40},
    {3, "Milano", 2, 4, 554, 305, 34},
    {4, "Deserto", 2, 4, 335, 345, 30},
    {5, "Sicily", 2, 4, 440, 393, 38},
    {6, "Wormhole to New Moscow", -1, 4, 59, 163, 7, To(13, 4)},
    {7, "Wormhole to New Germany", -1, 4, 197, 350, 7, To(6, 4)},
    {8, "Wormhole to Moor", -1, 4, 577, 433, 7, To(7, 6)},
    {9, "Wormhole to New Cuba", -1, 4, 500, 135, 7, To(19, 4)},
    {10, "Pirate hideout", -3, 1, 625, 220, 25},
};
// System 18 New England
constexpr GalaxyLocation kNewEnglandLocations[] = {
    {1, "Sun", -2, 3, 392, 318, 1},
    {2, "New Abaraeron", 2, 3, 101, 195, 28},
    {3, "New London", 5, 3, 225, 254, 41},
    {4, "New Wales", 4, 3, 583, 318, 42},
    {5, "New England IV", 1, 3, 499, 412, 36},
    {6, "Wormhole to New Germany", -1, 3, 392, 195, 7, To(6, 4)},
    {7, "Pirate hideout", -3, 1, 100, 380, 25},
};
// System 19 New Cuba
constexpr GalaxyLocation kNewCubaLocations[] = {
    {1, "Sun", -2, 4, 384, 260, 1},
    {2, "New Cuba", 2, 4, 200, 321, 32},
    {3, "Asteroids A", 2, 4, 255, 175, 24, StorageSite()},
    {4, "Asteroids B", 2, 4, 534, 236, 24, StorageSite()},
    {5, "Asteroids C", 2, 4, 486, 387, 24, StorageSite()},
    {6, "Wormhole to New Moscow", -1, 4, 100, 215, 7, To(13, 5)},
    {7, "Wormhole to Tortuga", -1, 4, 535, 135, 7, To(20, 3)},
    {8, "Wormhole to Barbados", -1, 4, 667, 253, 7, To(21, 4)},
    {9, "Wormhole to New Italy", -1, 4, 387, 430, 7, To(17, 4)},
    {10, "Pirate hideout", -3, 1, 648, 384, 25},
};
// System 20 Tortuga
constexpr GalaxyLocation kTortugaLocations[] = {
    {1, "Sun", -2, 4, 282, 230, 1},
    {2, "Tortuga", 2, 4, 406, 286, 40, City(14)},
    {3, "Asteroids A", 2, 4, 440, 132, 24, StorageSite()},
    {4, "Asteroids B", 2, 4, 166, 265, 24, StorageSite()},
    {5, "Asteroids C", 2, 4, 253, 400, 24, StorageSite()},
    {6, "Wormhole to Baiton", -1, 4, 568, 159, 7, To(11, 4)},
    {7, "Wormhole to Warfield", -1, 4, 89, 199, 7, To(9, 4)},
    {8, "Wormhole to New Cuba", -1, 4, 97, 396, 7, To(19, 3)},
    {9, "Wormhole to Barbados", -1, 4, 567, 424, 7, To(21, 4)},
    {10, "Pirate hideout", -3, 1, 674, 300, 25},
};
// System 21 Barbados
constexpr GalaxyLocation kBarbadosLocations[] = {
    {1, "Sun", -2, 4, 378, 326, 1},
    {2, "Barbados", 2, 4, 552, 254, 34},
    {3, "Asteroids A", 2, 4, 305, 177, 24, StorageSite()},
    {4, "Asteroids B", 2, 4, 507, 346, 24, StorageSite()},
    {5, "Asteroids C", 2, 4, 109, 390, 24, StorageSite()},
    {6, "Wormhole to Tortuga", -1, 4, 82, 205, 7, To(20, 4)},
    {7, "Wormhole to Westwind", -1, 4, 360, 440, 7, To(22, 3)},
    {8, "Wormhole to Glenshire", -1, 4, 590, 430, 7, To(24, 2)},
    {9, "Pirate hideout", -3, 1, 687, 345, 25},
};
// System 22 Westwind
constexpr GalaxyLocation kWestwindLocations[] = {
    {1, "Sun", -2, 2, 342, 265, 1},
    {2, "Westwind", 2, 2, 375, 361, 45},
    {3, "Asteroids A", 2, 2, 445, 159, 24, StorageSite()},
    {4, "Asteroids B", 2, 2, 295, 416, 24, StorageSite()},
    {5, "Asteroids C", 2, 2, 483, 434, 24, StorageSite()},
    {6, "Wormhole to Barbados", -1, 2, 568, 159, 7, To(21, 3)},
    {7, "Wormhole to Kimberley", -1, 2, 650, 249, 7, To(23, 3)},
    {8, "Pirate hideout", -3, 1, 100, 177, 25},
};
// System 23 Kimberley
constexpr GalaxyLocation kKimberleyLocations[] = {
    {1, "Sun", -2, 1, 367, 201, 1},
    {2, "Kim Prime", 5, 1, 256, 352, 11},
    {3, "Kim II (\"Sin\")", 3, 1, 241, 227, 47},
    {4, "Kim III", 1, 1, 491, 346, 20},
    {5, "Kim IV", 2, 1, 497, 213, 48},
    {6, "Wormhole to Westwind", -1, 1, 101, 225, 7, To(22, 3)},
    {7, "Wormhole to Moor", -1, 1, 98, 356, 7, To(7, 3)},
    {8, "Wormhole to Glenshire", -1, 1, 616, 243, 7, To(24, 2)},
    {9, "Pirate hideout", -3, 1, 168, 160, 25},
};
// System 24 Glenshire
constexpr GalaxyLocation kGlenshireLocations[] = {
    {1, "Sun", -2, 2, 388, 358, 1},
    {2, "Glenshire", 5, 2, 440, 239, 26},
    {3, "New Donegal", 1, 2, 274, 268, 41},
    {4, "Ornagh", 2, 2, 570, 316, 28},
    {5, "Andrea County", 1, 2, 171, 394, 46},
    {6, "Wormhole to Land´s End", -1, 2, 535, 436, 7, To(15, 3)},
    {7, "Wormhole to Barbados", -1, 2, 594, 147, 7, To(21, 2)},
    {8, "Wormhole to Kimberley", -1, 2, 94, 308, 7, To(23, 2)},
    {9, "Pirate hideout", -3, 2, 362, 168, 25},
};

// Columns: number, name, owner, security level, the system's locations, then four x/y pairs for
// its space objects. The rows must stay in number order without gaps: FindGalaxyLocation takes row
// `system - 1` without looking at the number, while BuildGalaxy files each row under the number it
// carries. A row out of place would make the two disagree about which system is meant. The owner
// here is separate from the owner of each location: system 5 has owner 3, yet its pirate hideout
// has owner 1.
constexpr GalaxySystem kSystems[] = {
    {1, "Sol", 1, 6, kSolLocations, {{{160, 369}, {653, 320}, {350, 418}, {482, 207}}}},
    {2, "Carse", 1, 3, kCarseLocations, {{{228, 310}, {222, 420}, {424, 272}, {565, 280}}}},
    {3, "Hope", 1, 1, kHopeLocations, {{{240, 416}, {448, 409}, {647, 365}, {239, 252}}}},
    {4, "Sirius", 1, 4, kSiriusLocations, {{{150, 380}, {448, 409}, {647, 365}, {239, 252}}}},
    {5, "N. Manchester", 3, 4, kNManchesterLocations, {{{200, 401}, {367, 250}, {558, 405}, {528, 153}}}},
    {6, "New Germany", 3, 4, kNewGermanyLocations, {{{394, 437}, {106, 358}, {92, 150}, {340, 165}}}},
    {7, "Moor", 1, 2, kMoorLocations, {{{434, 404}, {600, 383}, {75, 346}, {376, 326}}}},
    {8, "Finis", 1, 5, kFinisLocations, {{{412, 206}, {144, 312}, {459, 441}, {241, 153}}}},
    {9, "Warfield", 1, 1, kWarfieldLocations, {{{391, 391}, {340, 163}, {100, 304}, {556, 304}}}},
    {10, "New Ireland", 1, 1, kNewIrelandLocations, {{{259, 302}, {363, 409}, {493, 252}, {690, 342}}}},
    {11, "Baiton", 1, 1, kBaitonLocations, {{{95, 324}, {651, 277}, {240, 184}, {495, 445}}}},
    {12, "Hyraxan", 2, 6, kHyraxanLocations, {{{270, 203}, {265, 324}, {645, 324}, {472, 237}}}},
    {13, "New Moscow", 4, 6, kNewMoscowLocations, {{{444, 215}, {376, 435}, {660, 324}, {170, 340}}}},
    {14, "New Scotland", 2, 1, kNewScotlandLocations, {{{202, 378}, {637, 307}, {521, 436}, {408, 151}}}},
    {15, "Land´s End", 2, 2, kLandsEndLocations, {{{585, 412}, {404, 390}, {695, 295}, {365, 143}}}},
    {16, "New France", 3, 6, kNewFranceLocations, {{{72, 318}, {272, 254}, {659, 262}, {605, 366}}}},
    {17, "New Italy", 4, 2, kNewItalyLocations, {{{684, 305}, {104, 402}, {179, 209}, {410, 145}}}},
    {18, "New England", 3, 2, kNewEnglandLocations, {{{101, 276}, {264, 399}, {550, 195}, {392, 459}}}},
    {19, "New Cuba", 4, 2, kNewCubaLocations, {{{255, 400}, {423, 180}, {543, 311}, {65, 321}}}},
    {20, "Tortuga", 4, 2, kTortugaLocations, {{{327, 159}, {480, 288}, {227, 333}, {196, 176}}}},
    {21, "Barbados", 4, 2, kBarbadosLocations, {{{224, 325}, {450, 288}, {417, 426}, {453, 152}}}},
    {22, "Westwind", 1, 1, kWestwindLocations, {{{92, 253}, {168, 378}, {491, 295}, {601, 383}}}},
    {23, "Kimberley", 1, 1, kKimberleyLocations, {{{592, 403}, {305, 291}, {427, 134}, {177, 303}}}},
    {24, "Glenshire", 2, 1, kGlenshireLocations, {{{339, 420}, {281, 412}, {682, 277}, {173, 222}}}},
};

}  // namespace

// The view refers to the constant table itself, which lives as long as the program, so callers may
// keep it. It counts from 0 while systems count from 1: element 8 is system 9, Warfield.
std::span<const GalaxySystem> GalaxySystems() { return kSystems; }

// Answers with the defined location, not its present state: an owner changed later in Locations
// does not show here. The pointer leads into the constant table, so it stays valid and must not be
// freed. The result is null for a system out of range or a slot the system does not use, so
// callers must check it before reading through it.
const GalaxyLocation* FindGalaxyLocation(int system, int slot) {
  // Must come before the table is indexed, since system 0 would read the row before the first one.
  // It also relies on kSystemCount being no larger than the number of rows in kSystems: system 24
  // reads index 23, the last one.
  if (system < 1 || system > kSystemCount) return nullptr;
  // Slots are compared rather than used as an index because a table may skip a number. Warfield
  // has no slot 7, so its slot 8, the wormhole to Finis, sits at index 6. The loop variable has to
  // be a reference: the address of a copy would be dead once the function returns.
  for (const auto& location : kSystems[system - 1].locations)
    if (location.slot == slot) return &location;
  // Slots need no range check of their own, as a number that matches nothing ends here: slot 7 of
  // system 9, slot 0 or a negative one.
  return nullptr;
}

// Writes the starting galaxy over the state arrays. It sets fields but clears nothing: slots
// missing from the tables, and the optional fields of locations that lack them, keep what they
// held before. Where those must read as zero, the arrays have to be cleared before this call. The
// arrays need room for index 24 as a system and index 10 as a slot, the highest numbers in the
// tables.
void BuildGalaxy() {
  for (const auto& system : kSystems) {
    // The number from the row, not the loop position, picks the state row, so Sol goes to
    // StarSystems[1] and index 0 is not written here.
    const int s = system.number;
    auto& systemRow = StarSystems[s];
    systemRow[TStarSystemRecord::Exists] = 1;
    systemRow[TStarSystemRecord::Owner] = system.owner;
    systemRow[TStarSystemRecord::SecurityLevel] = system.securityLevel;
    // Text 1 is the name and text 2 the description; the locations below use the same two places.
    SystemTexts[s][1] = system.name;
    // The description is not part of the tables but is fetched by system number, so renumbering a
    // system also changes which text it gets. The conversion makes a string with characters of its
    // own.
    SystemTexts[s][2] = std::string(SystemDescription(s));

    for (const auto& location : system.locations) {
      // Slots must be unique within a system. With a duplicate, the later row would overwrite the
      // earlier one here, while FindGalaxyLocation would still return the earlier one.
      const int l = location.slot;
      auto& row = Locations[s][l];
      // Set for each location in the tables, pirate hideouts included (Sol's slot 8, for example),
      // so a new galaxy hides none of them. A skipped number such as Warfield's slot 7 is not
      // marked.
      row[TLocationRecord::Visible] = 1;
      // Taken from the location's own row, never from the system, so one system can hold places of
      // different owners.
      row[TLocationRecord::Owner] = location.owner;
      row[TLocationRecord::Kind] = location.kind;
      row[TLocationRecord::MapX] = location.x;
      row[TLocationRecord::MapY] = location.y;
      row[TLocationRecord::Picture] = location.picture;
      // Zero means that the table names no city picture, and the field is then left alone. Hope
      // Prime, made with City(11), gets 11 in Locations[3][2]. Numbers may be shared: New Cairo
      // and Tir both use 17.
      if (location.extra.cityPicture != 0) row[TLocationRecord::CityPicture] = location.extra.cityPicture;
      // The kind decides here, not the presence of a target, so a To(...) on a row of another kind
      // would be ignored.
      if (location.kind == lkWormhole) {
        // Carse's slot 6 with To(5, 4) leads to system 5 in 4 days. Only the target system is
        // stored, not the slot of the wormhole at the other end. The way back is a row of its own
        // in the other system's table, so a changed link has to be edited in both places.
        row[TLocationRecord::WormholeTargetSystem] = location.extra.targetSystem;
        row[TLocationRecord::WormholeDistance] = location.extra.distance;
      }
      // Any value other than zero is stored as 1, so the state field is a plain yes or no. Steiner
      // Mining, slot 4 of Hope, is marked this way.
      if (location.extra.storageSite != 0) row[TLocationRecord::StorageSite] = 1;
      LocationTexts[s][l][1] = location.name;
      // Looked up by system and slot together, so moving a location to another slot also changes
      // the description it receives.
      LocationTexts[s][l][2] = std::string(LocationDescription(s, l));
    }

    // State objects count from 1 and the table's pairs from 0, hence `k - 1`: Sol's object 1 takes
    // the first pair, 160 and 369. The table must hold at least kSpaceObjectCount pairs for each
    // system.
    for (int k = 1; k <= kSpaceObjectCount; ++k) {
      auto& objectRow = SpaceObjects[s][k];
      objectRow[TSpaceObjectRecord::MapX] = system.spaceObjects[k - 1].x;
      objectRow[TSpaceObjectRecord::MapY] = system.spaceObjects[k - 1].y;
      // Each object gets its place on the map now but starts switched off. Building the galaxy
      // again also switches off those that had become active.
      objectRow[TSpaceObjectRecord::Active] = 0;
    }
  }
}
