#pragma once
// The equipment screen's side view of a ship type: its wire picture and where
// the hot spot of each equipment class lies on it (in the side view's own
// 571 x 338 coordinates).

#include <array>
#include <optional>
#include <string>

struct HotSpotPlace {
  int left = 0;
  int top = 0;
};

struct EquipmentSideView {
  std::string picture;                // GetShipPictureBase + "_sidewire.jpg"
  std::array<HotSpotPlace, 7> spots;  // by class ecGuns..ecEcm (1..6)
  bool showGuns = false;              // the type has guns
  bool showMissiles = false;          // the type has missiles
};

// The side view of a ship type; nothing for the types without a layout
// (0, 12, 19 and 28 to 31), for which the screen keeps what it showed last.
std::optional<EquipmentSideView> GetEquipmentSideView(int shipType);
