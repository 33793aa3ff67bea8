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
extern std::int32_t EquipmentScreenHover;   // 0 none, 1 "Upgrade", 2 "Close", 3 "Buy", 4 the offer window's "Close"

class EquipmentScreen : public ui::Form {
 public:
  EquipmentScreen();

  ui::Image Image3{this, "Image3", 0, 0, 795, 432};
  ui::Label Label1{this, "Label1", 14, 8, 300, 22, "Ship equipment:"};
  ui::Label Label15{this, "Label15", 590, 10, 70, 20, "Credits:"};
  ui::Label Label16{this, "Label16", 660, 10, 125, 20};

  // The side view and its hot spots.
  ui::Panel Panel6{this, "Panel6", 10, 40, 571, 338};
  ui::Image Image1{&Panel6, "Image1", 0, 0, 571, 338};
  struct HotSpot {
    HotSpot(QWidget* parent, const char* panel, const char* picture, const char* label);
    ui::Panel Panel;
    ui::Image Picture;
    ui::Label BlindLabel;
  };
  HotSpot Upgrade_Guns{&Panel6, "Upgrade_Guns", "Upgrade_Guns_Image", "BlindCompatibility_Label5"};
  HotSpot Upgrade_Missile{&Panel6, "Upgrade_Missile", "Upgrade_Missile_Image", "BlindCompatibility_Label7"};
  HotSpot Upgrade_Engine{&Panel6, "Upgrade_Engine", "Upgrade_Engine_Image", "BlindCompatibility_Label6"};
  HotSpot Upgrade_Cargo{&Panel6, "Upgrade_Cargo", "Upgrade_Cargo_Image", "BlindCompatibility_Label4"};
  HotSpot Upgrade_Targeting{&Panel6, "Upgrade_Targeting", "Upgrade_Targeting_Image", "BlindCompatibility_Label2"};
  HotSpot Upgrade_ECM{&Panel6, "Upgrade_ECM", "Upgrade_ECM_Image", "BlindCompatibility_Label3"};

  // The fitted model of the selected class.
  ui::Image Image4{this, "Image4", 588, 36, 200, 290};
  ui::Label Label7{this, "Label7", 594, 40, 190, 20, "Selected equipment:"};
  ui::Image Image2{this, "Image2", 658, 64, 64, 64};
  ui::Label Label2{this, "Label2", 594, 132, 190, 34};
  ui::Label Label3{this, "Label3", 594, 172, 90, 18, "Type:"};
  ui::Label Label6{this, "Label6", 684, 172, 104, 18};
  ui::Label Label4{this, "Label4", 594, 194, 90, 18};
  ui::Label Label5{this, "Label5", 684, 194, 104, 18};
  ui::Label Label8{this, "Label8", 594, 216, 90, 30};
  ui::Label Label9{this, "Label9", 684, 216, 104, 30};
  ui::Label Label10{this, "Label10", 594, 250, 90, 18};
  ui::Label Label11{this, "Label11", 684, 250, 104, 54};

  ui::Image Interface9{this, "Interface9", 618, 336, 140, 40};
  ui::Label Label27{this, "Label27", 618, 336, 140, 40, "Upgrade"};
  ui::Image Interface10{this, "Interface10", 618, 384, 140, 40};
  ui::Label Label28{this, "Label28", 618, 384, 140, 40, "Close"};

  // The offer window.
  ui::Panel Panel2{this, "Panel2", 165, 47, 460, 372};
  ui::Image Panel2Background{&Panel2, "Panel2Background", 0, 0, 460, 372};  // its framed background
  ui::Label Label12{&Panel2, "Label12", 12, 8, 430, 22};
  std::array<ui::Image*, 6> UpgradeOption{};
  ui::Image UpgradeOption1{&Panel2, "UpgradeOption1", 12, 34, 64, 64};
  ui::Image UpgradeOption2{&Panel2, "UpgradeOption2", 98, 34, 64, 64};
  ui::Image UpgradeOption3{&Panel2, "UpgradeOption3", 184, 34, 64, 64};
  ui::Image UpgradeOption4{&Panel2, "UpgradeOption4", 270, 34, 64, 64};
  ui::Image UpgradeOption5{&Panel2, "UpgradeOption5", 356, 34, 64, 64};
  std::array<ui::Label*, 13> BlindCompatibility_Label{};
  ui::Label BlindCompatibility_Label8{&Panel2, "BlindCompatibility_Label8", 4, 100, 82, 32};
  ui::Label BlindCompatibility_Label9{&Panel2, "BlindCompatibility_Label9", 90, 100, 82, 32};
  ui::Label BlindCompatibility_Label10{&Panel2, "BlindCompatibility_Label10", 176, 100, 82, 32};
  ui::Label BlindCompatibility_Label11{&Panel2, "BlindCompatibility_Label11", 262, 100, 82, 32};
  ui::Label BlindCompatibility_Label12{&Panel2, "BlindCompatibility_Label12", 348, 100, 82, 32};
  ui::Image Image8{&Panel2, "Image8", 12, 134, 64, 64};
  ui::Label Label14{&Panel2, "Label14", 88, 134, 360, 20};
  ui::Label Label30{&Panel2, "Label30", 88, 156, 360, 58};
  ui::Label Label18{&Panel2, "Label18", 12, 220, 120, 18, "Type:"};
  ui::Label Label19{&Panel2, "Label19", 140, 220, 300, 18};
  ui::Label Label17{&Panel2, "Label17", 12, 240, 120, 18};
  ui::Label Label20{&Panel2, "Label20", 140, 240, 300, 18};
  ui::Label Label21{&Panel2, "Label21", 12, 260, 120, 18};
  ui::Label Label22{&Panel2, "Label22", 140, 260, 300, 18};
  ui::Label Label23{&Panel2, "Label23", 12, 280, 120, 18};
  ui::Label Label24{&Panel2, "Label24", 140, 280, 300, 18};
  ui::Label Label32{&Panel2, "Label32", 12, 300, 120, 18};
  ui::Label Label33{&Panel2, "Label33", 140, 300, 300, 18};
  ui::Label Label25{&Panel2, "Label25", 12, 320, 120, 18, "Price:"};
  ui::Label Label26{&Panel2, "Label26", 140, 320, 300, 18};
  ui::Image Popup_Interface19{&Panel2, "Popup_Interface19", 80, 336, 120, 32};
  ui::Label Label29{&Panel2, "Label29", 80, 336, 120, 32, "Buy"};
  ui::Image Popup_Interface20{&Panel2, "Popup_Interface20", 260, 336, 120, 32};
  ui::Label Label31{&Panel2, "Label31", 260, 336, 120, 32, "Close"};

  // Opens the screen modally: for shopping from the planet screen (the
  // "Upgrade" button usable) or for viewing from the ship status screen.
  void Open(bool upgradeAllowed);

  void SetupEquipmentScreen();
  void ShowFittedEquipment(int equipmentClass);
  void UpdateEquipmentScreenReaderLabels();
  void FillUpgradeOptions(int equipmentClass);
  void ShowModelDetail(std::int32_t model);

  void HotSpotMouseDown(int equipmentClass);
  void HotSpotMouseMove(int equipmentClass);
  void Image3MouseMove();
  void UpgradeOptionMouseDown(int offer);
  void SpeedButton1Click();  // "Close"
  void SpeedButton2Click();  // "Buy"
  void SpeedButton3Click();  // "Upgrade"
  void SpeedButton4Click();  // the offer window's "Close"

  HotSpot& HotSpotOf(int equipmentClass);

 private:
  void ShowHotSpotPicture(int equipmentClass, const char* state);
  void RestoreHoveredHotSpot();
  std::array<std::int32_t, 6> offeredModels_{};  // the models of offers 1..5
  ui::PictureButtons buttons_{&EquipmentScreenHover};
};

extern EquipmentScreen* equipmentScreen;
