#pragma once
// The ship status screen: everything about one ship, the player's or the
// enemy of the running fight, with its equipment figures, value, crew and the
// effect of the crew mix.

#include <cstdint>

#include "state/data_row.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

extern std::int32_t ShipStatusMode;   // 1 the player's ship, 2 the enemy
extern std::int32_t ShipStatusHover;  // 0 none, 1 "Show equipment", 2 "Close", 3 the third button
extern std::uint8_t ShipStatusBlink;  // the phase of the header blink

class TForm39 : public ui::Form, public ui::TutorialMessagePanels {
 public:
  TForm39();

  ui::Image Image1{this, "Image1", 0, 44, 780, 540};
  ui::Image Image2{this, "Image2", 12, 52, 382, 524};
  ui::Image Image3{this, "Image3", 402, 52, 366, 438};
  ui::Image Interface1{this, "Interface1", 0, 0, 390, 44};
  ui::Image Interface3{this, "Interface3", 390, 0, 390, 44};
  ui::Label Heading{this, "Heading", 20, 10, 360, 24, "Ship status"};

  // The hull.
  ui::Image ShipPicture{this, "ShipPicture", 20, 58, 366, 186};
  ui::Label ShipNameCaption{this, "ShipNameCaption", 20, 250, 130, 18, "Ship name:"};
  ui::Label ShipNameValue{this, "ShipNameValue", 150, 250, 236, 18};
  ui::Label ShipClassCaption{this, "ShipClassCaption", 20, 268, 130, 18, "Ship class:"};
  ui::Label ShipClassValue{this, "ShipClassValue", 150, 268, 236, 18};
  ui::Image SpecialIcon{this, "SpecialIcon", 20, 292, 44, 44};
  ui::Label SpecialName{this, "SpecialName", 72, 290, 314, 18};
  ui::Label SpecialDescription{this, "SpecialDescription", 72, 308, 314, 44};
  ui::Label DescriptionCaption{this, "DescriptionCaption", 20, 358, 130, 18, "Description:"};
  ui::Label DescriptionValue{this, "DescriptionValue", 20, 376, 366, 54};

  // The crew.
  ui::Label CrewLimitsCaption{this, "CrewLimitsCaption", 20, 432, 150, 18, "Crew (Min./Max.):"};
  ui::Label CrewLimitsValue{this, "CrewLimitsValue", 170, 432, 100, 18};
  ui::Label CrewTotalCaption{this, "CrewTotalCaption", 20, 450, 150, 18, "Current crew total:"};
  ui::Label CrewTotalValue{this, "CrewTotalValue", 170, 450, 100, 18};
  ui::Label CrewmenCaption{this, "CrewmenCaption", 20, 470, 70, 18, "Crewmen:"};
  ui::Label CrewmenValue{this, "CrewmenValue", 90, 470, 40, 18};
  ui::Label OfficersCaption{this, "OfficersCaption", 140, 470, 70, 18, "Officers:"};
  ui::Label OfficersValue{this, "OfficersValue", 210, 470, 40, 18};
  ui::Label MarinesCaption{this, "MarinesCaption", 260, 470, 70, 18, "Marines:"};
  ui::Label MarinesValue{this, "MarinesValue", 330, 470, 50, 18};
  ui::Label PiratesCaption{this, "PiratesCaption", 20, 488, 70, 18, "Pirates:"};
  ui::Label PiratesValue{this, "PiratesValue", 90, 488, 40, 18};
  ui::Label DroidsCaption{this, "DroidsCaption", 140, 488, 70, 18, "Droids:"};
  ui::Label DroidsValue{this, "DroidsValue", 210, 488, 40, 18};
  ui::Label EffectCaption{this, "EffectCaption", 20, 514, 60, 18, "Effect:"};
  ui::Label EffectName{this, "EffectName", 84, 514, 302, 18};
  ui::Label EffectHeadings{this, "EffectHeadings", 20, 534, 366, 16, "Damage  |   Hit %  | Travel speed"};
  ui::Label EffectDamage{this, "EffectDamage", 20, 550, 70, 18};
  ui::Label EffectHitChance{this, "EffectHitChance", 100, 550, 70, 18};
  ui::Label EffectTravel{this, "EffectTravel", 186, 550, 90, 18};

  // The equipment: a caption, the model's name (a click tells of it), the
  // column headings and the figures.
  ui::Label GunCaption{this, "GunCaption", 412, 58, 120, 18, "Cannons:"};
  ui::Label Label53{this, "Label53", 532, 58, 230, 18};
  ui::Label GunHeadings{this, "GunHeadings", 412, 76, 350, 16, "Damage | Hit % |  LR  | AP req."};
  ui::Label GunDamage{this, "GunDamage", 412, 92, 80, 18};
  ui::Label GunHitChance{this, "GunHitChance", 496, 92, 60, 18};
  ui::Label GunLongRange{this, "GunLongRange", 560, 92, 50, 18};
  ui::Label GunApCost{this, "GunApCost", 614, 92, 80, 18};

  ui::Label MissileCaption{this, "MissileCaption", 412, 120, 120, 18, "Missiles:"};
  ui::Label Label52{this, "Label52", 532, 120, 230, 18};
  ui::Label MissileHeadings{this, "MissileHeadings", 412, 138, 350, 16, "Dmg | Turns | Resist. | LR? | AP req."};
  ui::Label MissileDamage{this, "MissileDamage", 412, 154, 70, 18};
  ui::Label MissileTurns{this, "MissileTurns", 486, 154, 50, 18};
  ui::Label MissileResistance{this, "MissileResistance", 540, 154, 60, 18};
  ui::Label MissileLongRange{this, "MissileLongRange", 604, 154, 40, 18};
  ui::Label MissileApCost{this, "MissileApCost", 648, 154, 80, 18};

  ui::Label EcmCaption{this, "EcmCaption", 412, 182, 120, 18, "ECM:"};
  ui::Label Label16{this, "Label16", 532, 182, 230, 18};
  ui::Label EcmHeadings{this, "EcmHeadings", 412, 200, 350, 16, "ECM % | AP req. | Speciality?"};
  ui::Label EcmProtection{this, "EcmProtection", 412, 216, 60, 18};
  ui::Label EcmApCost{this, "EcmApCost", 476, 216, 60, 18};
  ui::Label EcmSpeciality{this, "EcmSpeciality", 540, 216, 222, 18};

  ui::Label TargetingCaption{this, "TargetingCaption", 412, 244, 120, 18, "Targeting system:"};
  ui::Label Label67{this, "Label67", 532, 244, 230, 18};
  ui::Label TargetingHeadings{this, "TargetingHeadings", 412, 262, 350, 16, "Hit % | Speciality?"};
  ui::Label TargetingHitBonus{this, "TargetingHitBonus", 412, 278, 60, 18};
  ui::Label TargetingSpeciality{this, "TargetingSpeciality", 476, 278, 286, 18};

  ui::Label EngineCaption{this, "EngineCaption", 412, 306, 120, 18, "Shields && Engines:"};
  ui::Label Label68{this, "Label68", 532, 306, 230, 18};
  ui::Label EngineHeadings{this, "EngineHeadings", 412, 324, 350, 16, "Speed | Evasive % | Max. shields"};
  ui::Label EngineSpeed{this, "EngineSpeed", 412, 340, 60, 18};
  ui::Label EngineEvasion{this, "EngineEvasion", 476, 340, 80, 18};
  ui::Label MaxShields{this, "MaxShields", 560, 340, 100, 18};

  ui::Label CargoCaption{this, "CargoCaption", 412, 368, 120, 18, "Cargo upgrade:"};
  ui::Label Label64{this, "Label64", 532, 368, 230, 18};
  ui::Label CargoSpaceCaption{this, "CargoSpaceCaption", 412, 390, 190, 18, "Max. cargo space units:"};
  ui::Label CargoSpaceValue{this, "CargoSpaceValue", 602, 390, 160, 18};
  ui::Label ActionPointsCaption{this, "ActionPointsCaption", 412, 410, 190, 18, "Max. action points (AP):"};
  ui::Label ActionPointsValue{this, "ActionPointsValue", 602, 410, 160, 18};
  ui::Label ValueCaption{this, "ValueCaption", 412, 444, 190, 22, "Ship value:"};
  ui::Label ValueValue{this, "ValueValue", 602, 444, 160, 22};

  // The buttons.
  ui::Image Interface7{this, "Interface7", 402, 530, 118, 40};
  ui::Label Label7{this, "Label7", 402, 530, 118, 40, "Show equipment"};
  ui::Image Interface8{this, "Interface8", 526, 530, 118, 40};
  ui::Label Label8{this, "Label8", 526, 530, 118, 40, "Close"};
  ui::Image Interface9{this, "Interface9", 650, 530, 118, 40};
  ui::Label Label9{this, "Label9", 650, 530, 118, 40, "N/A"};

  // The header blink while the enemy is shown.
  ui::Timer Timer1{this, 1000, false};

  void ShowPlayerShipStatus();
  void ShowEnemyShipStatus();

  void Interface7Click();  // "Show equipment"
  void Interface8Click();  // "Close"
  void Timer1Timer();
  void ShowEquipmentInfo(int equipmentClass);
  // The equipment-name label of a class (ecGuns .. ecEcm).
  ui::Label& EquipmentName(int equipmentClass);

  ui::PictureButtons Buttons{&ShipStatusHover};

 private:
  void Fill(const TDataRow& ship);
  std::int32_t shownType_ = 0;
};

extern TForm39* Form39;

// Installs the ship status screen's screen calls (the player's ship, the enemy).
void InstallShipStatusScreenCalls();
