/*
 * Lays out the equipment screen and declares the state its handlers share. Controls are members
 * built with their parent, name, bounds and, where it is fixed, caption, so most of the layout is
 * settled here and the source file adds styles, pictures and handlers. Three groups lie on the
 * form: the side view with six hot spots, the panel for the fitted model, and OfferPanel, whose
 * children move and hide with it. The selected class and the hover codes are globals outside the
 * class, so they outlast a closing of the screen.
 */
#pragma once
// The equipment screen: the player's ship from the side with a hot spot per
// equipment class, the fitted model of the class selected, and the offer
// window where upgrades are bought.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

extern std::int32_t EquipmentClass;         // the selected class 1..6
extern std::int32_t EquipmentHotSpotHover;  // the class whose hot spot shows "mouseover" (0 none)
extern std::int32_t EquipmentScreenHover;   // an EquipmentScreen::kButton... code

// Open is the way in: it prepares the selection and the pictures before the form is shown. The
// handlers below may assume that this has happened.
class EquipmentScreen : public ui::Form {
 public:
  EquipmentScreen();

  // The highlighted button in EquipmentScreenHover: 0 none, 1 "Upgrade",
  // 2 "Close", 3 "Buy", 4 the offer window's "Close".
  static constexpr int kButtonNone = 0, kButtonUpgrade = 1, kButtonClose = 2, kButtonBuy = 3, kButtonOfferClose = 4;

  // Covers the whole 795 by 432 form. It is declared first because Qt stacks later children of one
  // parent above earlier ones.
  ui::Image Background{this, "Background", 0, 0, 795, 432};
  ui::Label TitleLabel{this, "TitleLabel", 14, 8, 300, 22, "Ship equipment:"};
  ui::Label CreditsLabel{this, "CreditsLabel", 590, 10, 70, 20, "Credits:"};
  ui::Label CreditsValue{this, "CreditsValue", 660, 10, 125, 20};

  // The side view and its hot spots.
  ui::Panel SideViewPanel{this, "SideViewPanel", 10, 40, 571, 338};
  // A child of the panel, so its position counts from the panel's corner; the hot spots share that
  // parent and are placed in the same coordinates.
  ui::Image SideViewPicture{&SideViewPanel, "SideViewPicture", 0, 0, 571, 338};
  struct HotSpot {
    HotSpot(QWidget* parent, const char* panel, const char* picture, const char* label);
    // Has to stay the first member: members are built in the order declared, and the other two
    // take the address of this panel as their parent.
    ui::Panel Panel;
    ui::Image Picture;
    ui::Label BlindLabel;
  };
  // The three strings name the panel, the picture and the label. No position is given, as it
  // depends on the ship type.
  HotSpot GunsHotSpot{&SideViewPanel, "GunsHotSpot", "GunsHotSpotPicture", "GunsReaderLabel"};
  HotSpot MissileHotSpot{&SideViewPanel, "MissileHotSpot", "MissileHotSpotPicture", "MissileReaderLabel"};
  HotSpot EngineHotSpot{&SideViewPanel, "EngineHotSpot", "EngineHotSpotPicture", "EngineReaderLabel"};
  HotSpot CargoHotSpot{&SideViewPanel, "CargoHotSpot", "CargoHotSpotPicture", "CargoReaderLabel"};
  HotSpot TargetingHotSpot{&SideViewPanel, "TargetingHotSpot", "TargetingHotSpotPicture", "TargetingReaderLabel"};
  HotSpot EcmHotSpot{&SideViewPanel, "EcmHotSpot", "EcmHotSpotPicture", "EcmReaderLabel"};

  // The fitted model of the selected class.
  ui::Image FittedBackground{this, "FittedBackground", 588, 36, 200, 290};
  ui::Label FittedHeading{this, "FittedHeading", 594, 40, 190, 20, "Selected equipment:"};
  ui::Image FittedPicture{this, "FittedPicture", 658, 64, 64, 64};
  ui::Label FittedName{this, "FittedName", 594, 132, 190, 34};
  ui::Label FittedTypeLabel{this, "FittedTypeLabel", 594, 172, 90, 18, "Type:"};
  ui::Label FittedTypeValue{this, "FittedTypeValue", 684, 172, 104, 18};
  // These three pairs have no caption here, because ShowFittedEquipment sets it to suit the class.
  ui::Label FittedFirstLabel{this, "FittedFirstLabel", 594, 194, 90, 18};
  ui::Label FittedFirstValue{this, "FittedFirstValue", 684, 194, 104, 18};
  // This pair is taller than the 18 of the others, and the values wrap, so a longer text can take
  // a second line.
  ui::Label FittedSecondLabel{this, "FittedSecondLabel", 594, 216, 90, 30};
  ui::Label FittedSecondValue{this, "FittedSecondValue", 684, 216, 104, 30};
  ui::Label FittedThirdLabel{this, "FittedThirdLabel", 594, 250, 90, 18};
  ui::Label FittedThirdValue{this, "FittedThirdValue", 684, 250, 104, 54};

  ui::Image UpgradeButton{this, "UpgradeButton", 618, 336, 140, 40};
  ui::Label UpgradeLabel{this, "UpgradeLabel", 618, 336, 140, 40, "Upgrade"};
  ui::Image CloseButton{this, "CloseButton", 618, 384, 140, 40};
  ui::Label CloseLabel{this, "CloseLabel", 618, 384, 140, 40, "Close"};

  // The offer window.
  ui::Panel OfferPanel{this, "OfferPanel", 165, 47, 460, 372};
  ui::Image OfferBackground{&OfferPanel, "OfferBackground", 0, 0, 460, 372};  // its framed background
  ui::Label OfferTitle{&OfferPanel, "OfferTitle", 12, 8, 430, 22};
  // Filled in the constructor's body. It has six entries so that offers 1 to 5 can be used as
  // indexes directly; entry 0 stays null.
  std::array<ui::Image*, 6> OfferPictures{};
  // The five pictures stand 86 apart, at 12, 98, 184, 270 and 356; the last ends at 420, inside
  // the 460 wide window.
  ui::Image OfferPicture1{&OfferPanel, "OfferPicture1", 12, 34, 64, 64};
  ui::Image OfferPicture2{&OfferPanel, "OfferPicture2", 98, 34, 64, 64};
  ui::Image OfferPicture3{&OfferPanel, "OfferPicture3", 184, 34, 64, 64};
  ui::Image OfferPicture4{&OfferPanel, "OfferPicture4", 270, 34, 64, 64};
  ui::Image OfferPicture5{&OfferPanel, "OfferPicture5", 356, 34, 64, 64};
  // Holds the hot spots' labels at 2 to 7 and the offers' at 8 to 12; entries 0 and 1 stay null
  // and must be skipped.
  std::array<ui::Label*, 13> ReaderLabels{};
  // At 82 wide and 86 apart, neighbouring names keep a gap of 4, and they end at 132, just above
  // the details at 134.
  ui::Label OfferReaderLabel1{&OfferPanel, "OfferReaderLabel1", 4, 100, 82, 32};
  ui::Label OfferReaderLabel2{&OfferPanel, "OfferReaderLabel2", 90, 100, 82, 32};
  ui::Label OfferReaderLabel3{&OfferPanel, "OfferReaderLabel3", 176, 100, 82, 32};
  ui::Label OfferReaderLabel4{&OfferPanel, "OfferReaderLabel4", 262, 100, 82, 32};
  ui::Label OfferReaderLabel5{&OfferPanel, "OfferReaderLabel5", 348, 100, 82, 32};
  ui::Image DetailPicture{&OfferPanel, "DetailPicture", 12, 134, 64, 64};
  // Its Tag is the model described, the one Buy refers to.
  ui::Label DetailName{&OfferPanel, "DetailName", 88, 134, 360, 20};
  ui::Label DetailDescription{&OfferPanel, "DetailDescription", 88, 156, 360, 58};
  ui::Label DetailTypeLabel{&OfferPanel, "DetailTypeLabel", 12, 220, 120, 18, "Type:"};
  ui::Label DetailTypeValue{&OfferPanel, "DetailTypeValue", 140, 220, 300, 18};
  // These four captions are left empty here, since ShowModelDetail sets them for the model.
  ui::Label DetailFirstLabel{&OfferPanel, "DetailFirstLabel", 12, 240, 120, 18};
  ui::Label DetailFirstValue{&OfferPanel, "DetailFirstValue", 140, 240, 300, 18};
  ui::Label DetailSecondLabel{&OfferPanel, "DetailSecondLabel", 12, 260, 120, 18};
  ui::Label DetailSecondValue{&OfferPanel, "DetailSecondValue", 140, 260, 300, 18};
  ui::Label DetailThirdLabel{&OfferPanel, "DetailThirdLabel", 12, 280, 120, 18};
  ui::Label DetailThirdValue{&OfferPanel, "DetailThirdValue", 140, 280, 300, 18};
  ui::Label DetailFourthLabel{&OfferPanel, "DetailFourthLabel", 12, 300, 120, 18};
  ui::Label DetailFourthValue{&OfferPanel, "DetailFourthValue", 140, 300, 300, 18};
  ui::Label PriceLabel{&OfferPanel, "PriceLabel", 12, 320, 120, 18, "Price:"};
  ui::Label PriceValue{&OfferPanel, "PriceValue", 140, 320, 300, 18};
  ui::Image BuyButton{&OfferPanel, "BuyButton", 80, 336, 120, 32};
  ui::Label BuyLabel{&OfferPanel, "BuyLabel", 80, 336, 120, 32, "Buy"};
  ui::Image OfferCloseButton{&OfferPanel, "OfferCloseButton", 260, 336, 120, 32};
  ui::Label OfferCloseLabel{&OfferPanel, "OfferCloseLabel", 260, 336, 120, 32, "Close"};

  // Opens the screen modally: for shopping from the planet screen (the
  // "Upgrade" button usable) or for viewing from the ship status screen.
  void Open(bool upgradeAllowed);

  // Depends on the ship type and leaves the selected class alone, so it can be repeated after a
  // purchase.
  void SetupEquipmentScreen();
  void ShowFittedEquipment(int equipmentClass);
  void UpdateEquipmentScreenReaderLabels();
  // Call it before ShowModelDetail, which relies on the class recorded here.
  void FillUpgradeOptions(int equipmentClass);
  void ShowModelDetail(std::int32_t model);

  void HotSpotMouseDown(int equipmentClass);
  void HotSpotMouseMove(int equipmentClass);
  void BackgroundMouseMove();
  void OfferMouseDown(int offer);
  void CloseClick();
  void BuyClick();
  void UpgradeClick();
  void OfferCloseClick();  // the offer window's "Close"

  HotSpot& HotSpotOf(int equipmentClass);

 private:
  // Changes only the picture; the selection and the hover code are up to the caller.
  void ShowHotSpotPicture(int equipmentClass, const char* state);
  // Leaves EquipmentHotSpotHover as it is, so callers set the new value themselves.
  void RestoreHoveredHotSpot();
  // Entry 0 is unused, and an empty slot holds kNoModel. Refilled by each FillUpgradeOptions call.
  std::array<std::int32_t, 6> offeredModels_{};  // the models of offers 1..5
  // Keeps its highlight code in EquipmentScreenHover, apart from the hot spots, which use
  // EquipmentHotSpotHover.
  ui::PictureButtons buttons_{&EquipmentScreenHover};
};

// Starts as null, so check it before use unless the screen is known to have been created.
extern EquipmentScreen* equipmentScreen;
