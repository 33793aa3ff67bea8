#pragma once
// The shipyard: twelve ships the owner of the location builds, the detail of
// the one picked with the trade-in of the player's ship, and the purchase.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

extern std::int32_t ShipyardSlot;   // the slot last shown in the detail panel (1..12)
extern std::int32_t ShipyardHover;  // the highlighted button: 0 none, 1 Buy, 2 Close

class ShipyardScreen : public ui::Form {
 public:
  ShipyardScreen();

  ui::Image Image1{this, "Image1", 0, 0, 800, 600};
  ui::Label Label1{this, "Label1", 14, 8, 300, 22, "Shipyard:"};
  ui::Label Label15{this, "Label15", 590, 10, 70, 20, "Credits:"};
  ui::Label Label16{this, "Label16", 660, 10, 125, 20};

  // The slots, four rows of three, and the classes not for sale.
  ui::Label Label13{this, "Label13", 14, 38, 200, 18, "Fighter-class:"};
  ui::Label Label14{this, "Label14", 14, 154, 200, 18, "Corvette-class:"};
  ui::Label Label17{this, "Label17", 14, 270, 200, 18, "Destroyer-class:"};
  ui::Label Label18{this, "Label18", 14, 386, 200, 18, "Cruiser-class:"};
  std::array<ui::Image*, 13> Pic_Ship{};
  ui::Image Pic_Ship1{this, "Pic_Ship1", 14, 55, 134, 91};
  ui::Image Pic_Ship2{this, "Pic_Ship2", 156, 55, 134, 91};
  ui::Image Pic_Ship3{this, "Pic_Ship3", 298, 55, 134, 91};
  ui::Image Pic_Ship4{this, "Pic_Ship4", 14, 171, 134, 91};
  ui::Image Pic_Ship5{this, "Pic_Ship5", 156, 171, 134, 91};
  ui::Image Pic_Ship6{this, "Pic_Ship6", 298, 171, 134, 91};
  ui::Image Pic_Ship7{this, "Pic_Ship7", 14, 287, 134, 91};
  ui::Image Pic_Ship8{this, "Pic_Ship8", 156, 287, 134, 91};
  ui::Image Pic_Ship9{this, "Pic_Ship9", 298, 287, 134, 91};
  ui::Image Pic_Ship10{this, "Pic_Ship10", 14, 403, 134, 91};
  ui::Image Pic_Ship11{this, "Pic_Ship11", 156, 403, 134, 91};
  ui::Image Pic_Ship12{this, "Pic_Ship12", 298, 403, 134, 91};
  ui::Label Label19{this, "Label19", 14, 504, 140, 18, "Battleship-class:"};
  ui::Label Label20{this, "Label20", 156, 504, 280, 36};
  ui::Label Label21{this, "Label21", 14, 548, 140, 18, "Carrier-class:"};
  ui::Label Label22{this, "Label22", 156, 548, 280, 36};

  // The ship picked.
  ui::Image Interface3{this, "Interface3", 452, 38, 336, 190};
  ui::Label Label2{this, "Label2", 452, 232, 336, 22};
  ui::Label Label26{this, "Label26", 452, 256, 336, 52};
  ui::Label Label37{this, "Label37", 716, 308, 72, 16, "[...more]"};
  ui::Label Label3{this, "Label3", 452, 330, 130, 18, "Type:"};
  ui::Label Label6{this, "Label6", 590, 330, 198, 18};
  ui::Label Label4{this, "Label4", 452, 350, 130, 18, "Base damage:"};
  ui::Label Label5{this, "Label5", 590, 350, 198, 18};
  ui::Label Label8{this, "Label8", 452, 370, 130, 18, "Base shields:"};
  ui::Label Label9{this, "Label9", 590, 370, 198, 18};
  ui::Label Label10{this, "Label10", 452, 390, 130, 18, "Cargo space:"};
  ui::Label Label11{this, "Label11", 590, 390, 198, 18};
  ui::Label Label12{this, "Label12", 452, 410, 130, 18, "Speciality:"};
  ui::Label Label27{this, "Label27", 590, 410, 198, 18};
  ui::Label Label28{this, "Label28", 452, 440, 130, 18, "Price:"};
  ui::Label Label29{this, "Label29", 590, 440, 198, 18};
  ui::Label Label30{this, "Label30", 452, 460, 130, 18, "Old ship:"};
  ui::Label Label31{this, "Label31", 590, 460, 198, 18};
  ui::Label Label32{this, "Label32", 452, 484, 130, 18, "Balance:"};
  ui::Label Label33{this, "Label33", 590, 484, 198, 18};

  ui::Image Interface31{this, "Interface31", 470, 540, 140, 40};
  ui::Label Label35{this, "Label35", 470, 540, 140, 40, "Buy"};
  ui::Image Interface35{this, "Interface35", 634, 540, 140, 40};
  ui::Label Label36{this, "Label36", 634, 540, 140, 40, "Close"};

  // The compatibility mode: its switch, and the slots' names over the slots.
  ui::Label BlindCompatibility_Label1{this,
                                      "BlindCompatibility_Label1",
                                      120,
                                      10,
                                      460,
                                      18,
                                      "Compatibility mode for the visually impaired (Click to turn off!)"};
  std::array<ui::Label*, 14> BlindCompatibility_Label{};
  ui::Label BlindCompatibility_Label2{this, "BlindCompatibility_Label2", 14, 124, 134, 22};
  ui::Label BlindCompatibility_Label3{this, "BlindCompatibility_Label3", 156, 124, 134, 22};
  ui::Label BlindCompatibility_Label4{this, "BlindCompatibility_Label4", 298, 124, 134, 22};
  ui::Label BlindCompatibility_Label5{this, "BlindCompatibility_Label5", 14, 240, 134, 22};
  ui::Label BlindCompatibility_Label6{this, "BlindCompatibility_Label6", 156, 240, 134, 22};
  ui::Label BlindCompatibility_Label7{this, "BlindCompatibility_Label7", 298, 240, 134, 22};
  ui::Label BlindCompatibility_Label8{this, "BlindCompatibility_Label8", 14, 356, 134, 22};
  ui::Label BlindCompatibility_Label9{this, "BlindCompatibility_Label9", 156, 356, 134, 22};
  ui::Label BlindCompatibility_Label10{this, "BlindCompatibility_Label10", 298, 356, 134, 22};
  ui::Label BlindCompatibility_Label11{this, "BlindCompatibility_Label11", 14, 472, 134, 22};
  ui::Label BlindCompatibility_Label12{this, "BlindCompatibility_Label12", 156, 472, 134, 22};
  ui::Label BlindCompatibility_Label13{this, "BlindCompatibility_Label13", 298, 472, 134, 22};

  // The planet screen's "Buy a new ship": the slots filled, slot 1 shown, the form shown modally.
  void Open();

  void FillShipyardSlots();
  void ShowShipForSale(int slot);
  void UpdateShipyardScreenReaderLabels();

  void Pic_ShipClick(int slot);
  void SpeedButton3Click();  // Buy
  void SpeedButton1Click();  // Close
  void Label27Click();       // the speciality
  void Label37Click();       // "[...more]"
  void BlindCompatibility_Label1Click();

  ui::PictureButtons& Buttons() { return buttons_; }
  std::int32_t SlotType(int slot) const;

 private:
  ui::PictureButtons buttons_{&ShipyardHover};
  // The type the detail panel shows: an empty slot selected keeps the panel,
  // and the speciality and "[...more]" tell of the ship the player reads.
  std::int32_t shownType_ = 0;
};

extern ShipyardScreen* shipyardScreen;

// Installs the shipyard's screen calls (its opening and its screen-reader refresh).
void InstallShipyardScreenCalls();
