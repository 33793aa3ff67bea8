#pragma once
// What the navigation screen shows, worked out from the game state: picture
// names of the system map, the money and bar steps, the cursor places, the
// target description, the news lines and the screen-reader texts. The screen
// only copies these into its controls.

#include <cstdint>
#include <string>

// value x UIScale div 100.
std::int32_t ScaleUI(std::int32_t value);

// The picture stem of a location (map picture: stem + ".jpg", large picture:
// stem + "r.jpg") and of a city; an unknown number gives "Sun".
std::string GetLocationPictureName(std::int32_t number);
std::string GetCityPictureName(std::int32_t number);
// The class line of a location kind, "Class: Agricultural" .. "Class: Wormhole";
// "Class: ?" for any other kind.
const char* LocationClass(int kind);

// The map icon and name of a space object by its kind.
std::string SpaceObjectIconFile(std::int32_t kind);
std::string SpaceObjectMapName(std::int32_t kind);

// A day as the ship's log writes it: 725 is "2452.5".
std::string StarDateText(std::int32_t day);
// The money label: "$ 0" or "$ " and the amount with thousands separators.
std::string CreditsText(std::int32_t credits);

// Steps of the shield bar (0..25) and of the experience bar (0..19), and
// their pictures. A ship type or level that gives 0 counts as 1.
std::int32_t ShieldBarStep(std::int32_t shields, std::int32_t shipType);
std::int32_t ExperienceBarStep(std::int32_t points, std::int32_t level);
std::string ShieldBarPicture(std::int32_t step);
std::string ExperienceBarPicture(std::int32_t step);

// A cursor's place on the map, or hidden.
struct CursorPlace {
  bool shown = false;
  std::int32_t left = 0, top = 0;
  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};
CursorPlace SelectionCursorPlace();        // SelectedLocation
CursorPlace CurrentLocationCursorPlace();  // where the ship is
CursorPlace MissionCursorPlace();          // the accepted mission's target

// The target description window's texts. SelectedLocation 0 becomes 1.
struct TargetDescription {
  std::string name, picture, description, faction, shipClass;
};
TargetDescription DescribeSelectedTarget();

// News line 1..5 ("2452.5 - " and the headline, " " for an empty slot) and
// the ship's log heading.
std::string NewsLineText(int slot);
std::string ShipsLogText();

// The news dialog of a news slot: topic by type and the article.
struct NewsDialogText {
  std::string topic, headline, article;
};
std::string NewsTopic(std::int32_t newsType);
NewsDialogText NewsItemDialog(int slot);

// The four screen-reader labels the refresh fills.
std::string ScreenReaderShipText();
std::string ScreenReaderNameText();
std::string ScreenReaderShieldsText();
std::string ScreenReaderExperienceText();
