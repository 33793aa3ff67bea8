#pragma once
// The crew hiring screen: hire and dismiss the five kinds of crew of the
// player's ship; holding a "+" hires again and again, faster and faster.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/timer.h"

// The highlighted button, a CrewHiringScreen::kButton...: 0 none, 1..10 "+"
// and "-" of rows 1..5 in screen order (+1, -1, +2, -2 ...), 11 "Back".
extern std::int32_t CrewHiringHover;

class CrewHiringScreen : public ui::Form {
 public:
  CrewHiringScreen();

  static constexpr int kNoButton = 0, kButtonHireCrewmen = 1, kButtonDismissCrewmen = 2, kButtonHireOfficers = 3,
                       kButtonDismissOfficers = 4, kButtonHirePirates = 5, kButtonDismissPirates = 6,
                       kButtonHireMarines = 7, kButtonDismissMarines = 8, kButtonHireDroids = 9,
                       kButtonDismissDroids = 10, kButtonBack = 11;

  ui::Image Background{this, "Background", 0, 0, 660, 470};
  ui::Label TitleLabel{this, "TitleLabel", 20, 14, 300, 24, "Crew hiring"};
  ui::Label CreditsLabel{this, "CreditsLabel", 440, 16, 80, 20, "Credits:"};
  ui::Label CreditsValue{this, "CreditsValue", 520, 16, 125, 20};

  // The ship and its crew limits.
  ui::Image ShipBackground{this, "ShipBackground", 16, 50, 254, 360};
  ui::Image ShipPicture{this, "ShipPicture", 30, 66, 226, 154};
  ui::Label ShipClassValue{this, "ShipClassValue", 30, 230, 226, 40};
  ui::Label MinimumCrewLabel{this, "MinimumCrewLabel", 30, 286, 150, 20, "Minimum crew:"};
  ui::Label MinimumCrewValue{this, "MinimumCrewValue", 186, 286, 70, 20};
  ui::Label MaximumCrewLabel{this, "MaximumCrewLabel", 30, 312, 150, 20, "Maximum crew:"};
  ui::Label MaximumCrewValue{this, "MaximumCrewValue", 186, 312, 70, 20};
  ui::Label CurrentCrewLabel{this, "CurrentCrewLabel", 30, 338, 150, 20, "Current crew:"};
  ui::Label CurrentCrewValue{this, "CurrentCrewValue", 186, 338, 70, 20};

  // The five rows: picture, count, price, "+" and "-".
  ui::Image RowsBackground{this, "RowsBackground", 286, 50, 358, 360};
  ui::Label AboardHeading{this, "AboardHeading", 372, 58, 60, 18, "Aboard"};
  ui::Label PriceHeading{this, "PriceHeading", 436, 58, 80, 18, "Price"};
  ui::Image CrewmenPicture{this, "CrewmenPicture", 300, 80, 60, 56};
  ui::Image OfficersPicture{this, "OfficersPicture", 300, 144, 60, 56};
  ui::Image PiratesPicture{this, "PiratesPicture", 300, 208, 60, 56};
  ui::Image MarinesPicture{this, "MarinesPicture", 300, 272, 60, 56};
  ui::Image DroidsPicture{this, "DroidsPicture", 300, 336, 60, 56};
  // Wide enough for "Battle droids" on one line.
  ui::Label CrewmenReaderLabel{this, "CrewmenReaderLabel", 288, 120, 84, 16, "Crewmen"};
  ui::Label OfficersReaderLabel{this, "OfficersReaderLabel", 288, 184, 84, 16, "Officers"};
  ui::Label PiratesReaderLabel{this, "PiratesReaderLabel", 288, 248, 84, 16, "Pirates"};
  ui::Label MarinesReaderLabel{this, "MarinesReaderLabel", 288, 312, 84, 16, "Marines"};
  ui::Label DroidsReaderLabel{this, "DroidsReaderLabel", 288, 376, 84, 16, "Battle droids"};
  ui::Label CrewmenCount{this, "CrewmenCount", 372, 98, 56, 20};
  ui::Label OfficersCount{this, "OfficersCount", 372, 162, 56, 20};
  ui::Label PiratesCount{this, "PiratesCount", 372, 226, 56, 20};
  ui::Label MarinesCount{this, "MarinesCount", 372, 290, 56, 20};
  ui::Label DroidsCount{this, "DroidsCount", 372, 354, 56, 20};
  ui::Label CrewmenPrice{this, "CrewmenPrice", 436, 98, 80, 20};
  ui::Label OfficersPrice{this, "OfficersPrice", 436, 162, 80, 20};
  ui::Label PiratesPrice{this, "PiratesPrice", 436, 226, 80, 20};
  ui::Label MarinesPrice{this, "MarinesPrice", 436, 290, 80, 20};
  ui::Label DroidsPrice{this, "DroidsPrice", 436, 354, 80, 20};
  // Each row's crew kind, over its count and price: the pictures alone do not
  // tell pirates from marines. The compatibility mode names them on the
  // pictures instead.
  ui::Row<ui::Label> KindLabel{this, "KindLabel", 5, ui::Step{372, 80, 144, 16, 0, 64}};
  ui::Image HireCrewmenButton{this, "HireCrewmenButton", 522, 92, 52, 32};
  ui::Image DismissCrewmenButton{this, "DismissCrewmenButton", 582, 92, 52, 32};
  ui::Image HireOfficersButton{this, "HireOfficersButton", 522, 156, 52, 32};
  ui::Image DismissOfficersButton{this, "DismissOfficersButton", 582, 156, 52, 32};
  ui::Image HirePiratesButton{this, "HirePiratesButton", 522, 220, 52, 32};
  ui::Image DismissPiratesButton{this, "DismissPiratesButton", 582, 220, 52, 32};
  ui::Image HireMarinesButton{this, "HireMarinesButton", 522, 284, 52, 32};
  ui::Image DismissMarinesButton{this, "DismissMarinesButton", 582, 284, 52, 32};
  ui::Image HireDroidsButton{this, "HireDroidsButton", 522, 348, 52, 32};
  ui::Image DismissDroidsButton{this, "DismissDroidsButton", 582, 348, 52, 32};

  ui::Image BackButton{this, "BackButton", 504, 420, 140, 36};
  ui::Label BackLabel{this, "BackLabel", 504, 420, 140, 36, "Back"};

  // The hold-to-repeat timer; its Tag holds the row being hired.
  ui::Timer RepeatTimer{this, 500, false};

  void UpdateCrewHiringScreen();
  void UpdateCrewHiringScreenReaderLabels();
  // Refreshes the screen and shows it modally.
  void Open();

  // "+" of rows 1..4: press (mouse down) and release (mouse up).
  void PlusMouseDown(int row);
  void PlusMouseUp();
  void RepeatTick();
  void HireDroidsClick();              // "+" of the droids
  void MinusClick(int row);            // "-" of rows 1..5
  void CrewPictureMouseDown(int row);  // the info notice of a row's kind
  void BackClick();

  // The "+" (plus) or "-" picture of a row, and a row's crew picture.
  ui::Image& PlusButton(int row);
  ui::Image& MinusButton(int row);
  ui::Image& CrewPicture(int row);
  ui::Label& CountLabel(int row);
  ui::Label& ReaderLabel(int row);

  ui::PictureButtons Buttons{&CrewHiringHover};

 private:
  void StopRepeating();
};

extern CrewHiringScreen* crewHiringScreen;

// Installs the crew hiring screen's screen call.
void InstallCrewHiringScreenCalls();
