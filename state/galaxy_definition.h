#pragma once
// The fixed galaxy: 24 star systems, their locations, wormholes, pirate
// hideouts and the map positions of the space-object slots. Every new game
// lays out the same galaxy; only ownership, markets and knowledge change in play.

#include <array>
#include <span>
#include <string_view>

// The last column of a location row: a city picture, a storage site or a wormhole.
struct GalaxyLocationExtra {
  int cityPicture = 0;
  int storageSite = 0;
  int targetSystem = 0;  // wormholes only
  int distance = 0;      // wormholes only, in days
};

constexpr GalaxyLocationExtra City(int picture) { return {picture, 0, 0, 0}; }
constexpr GalaxyLocationExtra StorageSite() { return {0, 1, 0, 0}; }
constexpr GalaxyLocationExtra To(int system, int distance) { return {0, 0, system, distance}; }

struct GalaxyLocation {
  int slot;
  const char* name;
  int kind;  // TLocationRecord::Kind, lkPirateHideout .. lkCapital
  int owner;
  int x;
  int y;
  int picture;
  GalaxyLocationExtra extra{};
};

struct MapPoint {
  int x;
  int y;
};

struct GalaxySystem {
  int number;
  const char* name;
  int owner;
  int securityLevel;
  std::span<const GalaxyLocation> locations;  // in slot order; a slot may be missing
  std::array<MapPoint, 4> spaceObjects;       // space-object slots 1..4
};

// Systems 1..24 in order.
std::span<const GalaxySystem> GalaxySystems();

// The row of a system's slot, or nullptr when the slot holds no location.
const GalaxyLocation* FindGalaxyLocation(int system, int slot);

// The descriptions of the galaxy (galaxy_texts.cpp). Suns and wormholes share
// one text each; the others have their own. Empty for an unknown place.
std::string_view SystemDescription(int system);
std::string_view LocationDescription(int system, int slot);

// Lays the galaxy out into the game state: every system's existence, owner,
// security level, name and description; every location's visibility, owner,
// kind, map position, pictures, wormhole target and distance, storage site,
// name and description; and the map positions of the space-object slots
// (left inactive). Expects an emptied game state (ClearGameState).
void BuildGalaxy();
