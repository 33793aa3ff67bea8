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

// The highlighted button: 0 none, 1..10 "+" and "-" of rows 1..5 in screen
// order (+1, -1, +2, -2 ...), 11 "Back".
extern std::int32_t CrewHiringHover;

class CrewHiringScreen : public ui::Form {
 public:
  CrewHiringScreen();

  ui::Image Image1{this, "Image1", 0, 0, 660, 470};
  ui::Label Label9{this, "Label9", 20, 14, 300, 24, "Crew hiring"};
  ui::Label Label14{this, "Label14", 440, 16, 80, 20, "Credits:"};
  ui::Label Label16{this, "Label16", 520, 16, 125, 20};

  // The ship and its crew limits.
  ui::Image Image2{this, "Image2", 16, 50, 254, 360};
  ui::Image Interface3{this, "Interface3", 30, 66, 226, 154};
  ui::Label Label12{this, "Label12", 30, 230, 226, 40};
  ui::Label Label4{this, "Label4", 30, 286, 150, 20, "Minimum crew:"};
  ui::Label Label2{this, "Label2", 186, 286, 70, 20};
  ui::Label Label5{this, "Label5", 30, 312, 150, 20, "Maximum crew:"};
  ui::Label Label6{this, "Label6", 186, 312, 70, 20};
  ui::Label Label7{this, "Label7", 30, 338, 150, 20, "Current crew:"};
  ui::Label Label8{this, "Label8", 186, 338, 70, 20};

  // The five rows: picture, count, price, "+" and "-".
  ui::Image Image3{this, "Image3", 286, 50, 358, 360};
  ui::Label Label13{this, "Label13", 372, 58, 60, 18, "Aboard"};
  ui::Label Label15{this, "Label15", 436, 58, 80, 18, "Price"};
  ui::Image Interface7{this, "Interface7", 300, 80, 60, 56};
  ui::Image Interface9{this, "Interface9", 300, 144, 60, 56};
  ui::Image Interface11{this, "Interface11", 300, 208, 60, 56};
  ui::Image Interface13{this, "Interface13", 300, 272, 60, 56};
  ui::Image Interface15{this, "Interface15", 300, 336, 60, 56};
  // Wide enough for "Battle droids" on one line.
  ui::Label BlindCompatibility_Label2{this, "BlindCompatibility_Label2", 288, 120, 84, 16, "Crewmen"};
  ui::Label BlindCompatibility_Label3{this, "BlindCompatibility_Label3", 288, 184, 84, 16, "Officers"};
  ui::Label BlindCompatibility_Label4{this, "BlindCompatibility_Label4", 288, 248, 84, 16, "Pirates"};
  ui::Label BlindCompatibility_Label5{this, "BlindCompatibility_Label5", 288, 312, 84, 16, "Marines"};
  ui::Label BlindCompatibility_Label6{this, "BlindCompatibility_Label6", 288, 376, 84, 16, "Battle droids"};
  ui::Label Label1{this, "Label1", 372, 98, 56, 20};
  ui::Label Label3{this, "Label3", 372, 162, 56, 20};
  ui::Label Label19{this, "Label19", 372, 226, 56, 20};
  ui::Label Label23{this, "Label23", 372, 290, 56, 20};
  ui::Label Label30{this, "Label30", 372, 354, 56, 20};
  ui::Label Label11{this, "Label11", 436, 98, 80, 20};
  ui::Label Label18{this, "Label18", 436, 162, 80, 20};
  ui::Label Label22{this, "Label22", 436, 226, 80, 20};
  ui::Label Label26{this, "Label26", 436, 290, 80, 20};
  ui::Label Label27{this, "Label27", 436, 354, 80, 20};
  // Each row's crew kind, over its count and price: the pictures alone do not
  // tell pirates from marines. The compatibility mode names them on the
  // pictures instead.
  ui::Row<ui::Label> KindLabel{this, "KindLabel", 5, ui::Step{372, 80, 144, 16, 0, 64}};
  ui::Image Interface22{this, "Interface22", 522, 92, 52, 32};
  ui::Image Interface23{this, "Interface23", 582, 92, 52, 32};
  ui::Image Interface24{this, "Interface24", 522, 156, 52, 32};
  ui::Image Interface25{this, "Interface25", 582, 156, 52, 32};
  ui::Image Interface26{this, "Interface26", 522, 220, 52, 32};
  ui::Image Interface27{this, "Interface27", 582, 220, 52, 32};
  ui::Image Interface28{this, "Interface28", 522, 284, 52, 32};
  ui::Image Interface29{this, "Interface29", 582, 284, 52, 32};
  ui::Image Interface30{this, "Interface30", 522, 348, 52, 32};
  ui::Image Interface31{this, "Interface31", 582, 348, 52, 32};

  ui::Image Interface34{this, "Interface34", 504, 420, 140, 36};
  ui::Label Label41{this, "Label41", 504, 420, 140, 36, "Back"};

  // The hold-to-repeat timer; its Tag holds the row being hired.
  ui::Timer Timer1{this, 500, false};

  void UpdateCrewHiringScreen();
  void UpdateCrewHiringScreenReaderLabels();
  // Refreshes the screen and shows it modally.
  void Open();

  // "+" of rows 1..4: press (mouse down) and release (mouse up).
  void PlusMouseDown(int row);
  void PlusMouseUp();
  void Timer1Timer();
  void Label28Click();                 // "+" of the droids
  void MinusClick(int row);            // "-" of rows 1..5
  void CrewPictureMouseDown(int row);  // the info notice of a row's kind
  void SpeedButton4Click();            // "Back"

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
