#pragma once
// The shipyard: twelve ships the owner of the location builds, the detail of
// the one picked with the trade-in of the player's ship, and the purchase.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

extern std::int32_t ShipyardSlot;   // the slot last shown in the detail panel (1..12)
extern std::int32_t ShipyardHover;  // the highlighted button, a ShipyardScreen::kButton... code

class ShipyardScreen : public ui::Form {
 public:
  ShipyardScreen();

  // The highlighted button in ShipyardHover: 0 none, 1 Buy, 2 Close.
  static constexpr int kButtonNone = 0, kButtonBuy = 1, kButtonClose = 2;

  ui::Image Background{this, "Background", 0, 0, 800, 600};
  ui::Label TitleLabel{this, "TitleLabel", 14, 8, 300, 22, "Shipyard:"};
  ui::Label CreditsLabel{this, "CreditsLabel", 590, 10, 70, 20, "Credits:"};
  ui::Label CreditsValue{this, "CreditsValue", 660, 10, 125, 20};

  // The slots, four rows of three, and the classes not for sale.
  ui::Label FighterHeading{this, "FighterHeading", 14, 38, 200, 18, "Fighter-class:"};
  ui::Label CorvetteHeading{this, "CorvetteHeading", 14, 154, 200, 18, "Corvette-class:"};
  ui::Label DestroyerHeading{this, "DestroyerHeading", 14, 270, 200, 18, "Destroyer-class:"};
  ui::Label CruiserHeading{this, "CruiserHeading", 14, 386, 200, 18, "Cruiser-class:"};
  std::array<ui::Image*, 13> SlotPictures{};
  ui::Image SlotPicture1{this, "SlotPicture1", 14, 55, 134, 91};
  ui::Image SlotPicture2{this, "SlotPicture2", 156, 55, 134, 91};
  ui::Image SlotPicture3{this, "SlotPicture3", 298, 55, 134, 91};
  ui::Image SlotPicture4{this, "SlotPicture4", 14, 171, 134, 91};
  ui::Image SlotPicture5{this, "SlotPicture5", 156, 171, 134, 91};
  ui::Image SlotPicture6{this, "SlotPicture6", 298, 171, 134, 91};
  ui::Image SlotPicture7{this, "SlotPicture7", 14, 287, 134, 91};
  ui::Image SlotPicture8{this, "SlotPicture8", 156, 287, 134, 91};
  ui::Image SlotPicture9{this, "SlotPicture9", 298, 287, 134, 91};
  ui::Image SlotPicture10{this, "SlotPicture10", 14, 403, 134, 91};
  ui::Image SlotPicture11{this, "SlotPicture11", 156, 403, 134, 91};
  ui::Image SlotPicture12{this, "SlotPicture12", 298, 403, 134, 91};
  ui::Label BattleshipHeading{this, "BattleshipHeading", 14, 504, 140, 18, "Battleship-class:"};
  ui::Label BattleshipNote{this, "BattleshipNote", 156, 504, 280, 36};
  ui::Label CarrierHeading{this, "CarrierHeading", 14, 548, 140, 18, "Carrier-class:"};
  ui::Label CarrierNote{this, "CarrierNote", 156, 548, 280, 36};

  // The ship picked.
  ui::Image ShipPicture{this, "ShipPicture", 452, 38, 336, 190};
  ui::Label ShipName{this, "ShipName", 452, 232, 336, 22};
  ui::Label ShipDescription{this, "ShipDescription", 452, 256, 336, 52};
  ui::Label MoreLabel{this, "MoreLabel", 716, 308, 72, 16, "[...more]"};
  ui::Label TypeLabel{this, "TypeLabel", 452, 330, 130, 18, "Type:"};
  ui::Label TypeValue{this, "TypeValue", 590, 330, 198, 18};
  ui::Label DamageLabel{this, "DamageLabel", 452, 350, 130, 18, "Base damage:"};
  ui::Label DamageValue{this, "DamageValue", 590, 350, 198, 18};
  ui::Label ShieldsLabel{this, "ShieldsLabel", 452, 370, 130, 18, "Base shields:"};
  ui::Label ShieldsValue{this, "ShieldsValue", 590, 370, 198, 18};
  ui::Label CargoLabel{this, "CargoLabel", 452, 390, 130, 18, "Cargo space:"};
  ui::Label CargoValue{this, "CargoValue", 590, 390, 198, 18};
  ui::Label SpecialityLabel{this, "SpecialityLabel", 452, 410, 130, 18, "Speciality:"};
  ui::Label SpecialityValue{this, "SpecialityValue", 590, 410, 198, 18};
  ui::Label PriceLabel{this, "PriceLabel", 452, 440, 130, 18, "Price:"};
  ui::Label PriceValue{this, "PriceValue", 590, 440, 198, 18};
  ui::Label OldShipLabel{this, "OldShipLabel", 452, 460, 130, 18, "Old ship:"};
  ui::Label OldShipValue{this, "OldShipValue", 590, 460, 198, 18};
  ui::Label BalanceLabel{this, "BalanceLabel", 452, 484, 130, 18, "Balance:"};
  ui::Label BalanceValue{this, "BalanceValue", 590, 484, 198, 18};

  ui::Image BuyButton{this, "BuyButton", 470, 540, 140, 40};
  ui::Label BuyLabel{this, "BuyLabel", 470, 540, 140, 40, "Buy"};
  ui::Image CloseButton{this, "CloseButton", 634, 540, 140, 40};
  ui::Label CloseLabel{this, "CloseLabel", 634, 540, 140, 40, "Close"};

  // The compatibility mode: its switch, and the slots' names over the slots.
  ui::Label ReaderLabelsSwitch{this,
                               "ReaderLabelsSwitch",
                               120,
                               10,
                               460,
                               18,
                               "Compatibility mode for the visually impaired (Click to turn off!)"};
  std::array<ui::Label*, 14> ReaderLabels{};
  ui::Label SlotReaderLabel1{this, "SlotReaderLabel1", 14, 124, 134, 22};
  ui::Label SlotReaderLabel2{this, "SlotReaderLabel2", 156, 124, 134, 22};
  ui::Label SlotReaderLabel3{this, "SlotReaderLabel3", 298, 124, 134, 22};
  ui::Label SlotReaderLabel4{this, "SlotReaderLabel4", 14, 240, 134, 22};
  ui::Label SlotReaderLabel5{this, "SlotReaderLabel5", 156, 240, 134, 22};
  ui::Label SlotReaderLabel6{this, "SlotReaderLabel6", 298, 240, 134, 22};
  ui::Label SlotReaderLabel7{this, "SlotReaderLabel7", 14, 356, 134, 22};
  ui::Label SlotReaderLabel8{this, "SlotReaderLabel8", 156, 356, 134, 22};
  ui::Label SlotReaderLabel9{this, "SlotReaderLabel9", 298, 356, 134, 22};
  ui::Label SlotReaderLabel10{this, "SlotReaderLabel10", 14, 472, 134, 22};
  ui::Label SlotReaderLabel11{this, "SlotReaderLabel11", 156, 472, 134, 22};
  ui::Label SlotReaderLabel12{this, "SlotReaderLabel12", 298, 472, 134, 22};

  // The planet screen's "Buy a new ship": the slots filled, slot 1 shown, the form shown modally.
  void Open();

  void FillShipyardSlots();
  void ShowShipForSale(int slot);
  void UpdateShipyardScreenReaderLabels();

  void SlotClick(int slot);
  void BuyClick();
  void CloseClick();
  void SpecialityClick();  // the speciality
  void MoreClick();        // "[...more]"
  void ReaderLabelsSwitchClick();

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
