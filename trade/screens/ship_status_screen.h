/*
 * Lays out and drives a window that shows one ship's hull, crew and equipment, for either the
 * player's ship or the enemy's. One of the two Show...ShipStatus methods must run before the
 * window is opened: it sets the mode, starts or stops the header blink and passes the ship's row
 * to Fill. Fill turns the row into captions and leaves each model number in the Tag of its name
 * label. Clicks on those names later combine that Tag with the stored ship type to describe the
 * item. Mode, highlighted button and blink phase are globals, not members.
 */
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

// Set by the two Show...ShipStatus methods and tested by ShowEquipmentClick, which goes on only
// for mode 1.
extern std::int32_t ShipStatusMode;   // 1 the player's ship, 2 the enemy
// Buttons gets the address of this variable, so the highlight is kept here and not in the form.
extern std::int32_t ShipStatusHover;  // a ShipStatusScreen::kButton... code
extern std::uint8_t ShipStatusBlink;  // the phase of the header blink

class ShipStatusScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  ShipStatusScreen();

  // The highlighted button in ShipStatusHover: 0 none, 1 "Show equipment",
  // 2 "Close", 3 the spare third button.
  static constexpr int kButtonNone = 0, kButtonShowEquipment = 1, kButtonClose = 2, kButtonSpare = 3;

  // Members are constructed in the order they are declared, and each control is given the form as
  // its parent, so the backgrounds come before what lies on them. The two header halves meet at x
  // 390 and fill the width of 780, and the body starts at 44, just below them.
  ui::Image BodyBackground{this, "BodyBackground", 0, 44, 780, 540};
  ui::Image ShipBackground{this, "ShipBackground", 12, 52, 382, 524};
  ui::Image EquipmentBackground{this, "EquipmentBackground", 402, 52, 366, 438};
  ui::Image HeaderLeftBackground{this, "HeaderLeftBackground", 0, 0, 390, 44};
  ui::Image HeaderRightBackground{this, "HeaderRightBackground", 390, 0, 390, 44};
  ui::Label Heading{this, "Heading", 28, 10, 340, 24, "Ship status"};

  // The hull.
  ui::Image ShipPicture{this, "ShipPicture", 20, 58, 366, 186};
  ui::Label ShipNameCaption{this, "ShipNameCaption", 26, 250, 130, 18, "Ship name:"};
  ui::Label ShipNameValue{this, "ShipNameValue", 150, 250, 236, 18};
  ui::Label ShipClassCaption{this, "ShipClassCaption", 26, 268, 130, 18, "Ship class:"};
  ui::Label ShipClassValue{this, "ShipClassValue", 150, 268, 236, 18};
  // The icon ends at x 64, and the two special texts start at 72 beside it.
  ui::Image SpecialIcon{this, "SpecialIcon", 20, 292, 44, 44};
  ui::Label SpecialName{this, "SpecialName", 72, 290, 314, 18};
  ui::Label SpecialDescription{this, "SpecialDescription", 72, 308, 314, 44};
  ui::Label DescriptionCaption{this, "DescriptionCaption", 26, 358, 130, 18, "Description:"};
  ui::Label DescriptionValue{this, "DescriptionValue", 26, 376, 360, 54};

  // The crew.
  ui::Label CrewLimitsCaption{this, "CrewLimitsCaption", 26, 432, 150, 18, "Crew (Min./Max.):"};
  ui::Label CrewLimitsValue{this, "CrewLimitsValue", 176, 432, 100, 18};
  ui::Label CrewTotalCaption{this, "CrewTotalCaption", 26, 450, 150, 18, "Current crew total:"};
  ui::Label CrewTotalValue{this, "CrewTotalValue", 176, 450, 100, 18};
  // The crew counts stand in columns 120 apart, at x 26, 146 and 266, with each value 70 to the
  // right of its caption. Officers, for example, has its caption at 146 and its value at 216.
  ui::Label CrewmenCaption{this, "CrewmenCaption", 26, 470, 70, 18, "Crewmen:"};
  ui::Label CrewmenValue{this, "CrewmenValue", 96, 470, 40, 18};
  ui::Label OfficersCaption{this, "OfficersCaption", 146, 470, 70, 18, "Officers:"};
  ui::Label OfficersValue{this, "OfficersValue", 216, 470, 40, 18};
  ui::Label MarinesCaption{this, "MarinesCaption", 266, 470, 70, 18, "Marines:"};
  ui::Label MarinesValue{this, "MarinesValue", 336, 470, 50, 18};
  ui::Label PiratesCaption{this, "PiratesCaption", 26, 488, 70, 18, "Pirates:"};
  ui::Label PiratesValue{this, "PiratesValue", 96, 488, 40, 18};
  ui::Label DroidsCaption{this, "DroidsCaption", 146, 488, 70, 18, "Droids:"};
  ui::Label DroidsValue{this, "DroidsValue", 216, 488, 40, 18};
  ui::Label EffectCaption{this, "EffectCaption", 26, 514, 60, 18, "Effect:"};
  ui::Label EffectName{this, "EffectName", 84, 514, 302, 18};
  // One string names all three columns, and the constructor pairs it with the three labels below
  // it for the screen reader. The number of names between bars must match the number of labels.
  ui::Label EffectHeadings{this, "EffectHeadings", 26, 534, 360, 16, "Damage  |   Hit %  | Travel speed"};
  ui::Label EffectDamage{this, "EffectDamage", 26, 550, 70, 18};
  ui::Label EffectHitChance{this, "EffectHitChance", 106, 550, 70, 18};
  ui::Label EffectTravel{this, "EffectTravel", 192, 550, 90, 18};

  // The equipment: a caption, the model's name (a click tells of it), the
  // column headings and the figures.
  ui::Label GunCaption{this, "GunCaption", 418, 66, 120, 18, "Cannons:"};
  // Fill stores the model number in this label's Tag, as in the other model name labels, and the
  // click handler reads it from there.
  ui::Label GunModelName{this, "GunModelName", 538, 66, 224, 18};
  // The equipment blocks start 62 apart, at y 66, 128, 190, 252, 314 and 376. In those with
  // headings, the headings lie 18 below the caption and the figures 34 below, here at 84 and 100.
  ui::Label GunHeadings{this, "GunHeadings", 418, 84, 344, 16, "Damage | Hit % |  LR  | AP req."};
  ui::Label GunDamage{this, "GunDamage", 418, 100, 80, 18};
  ui::Label GunHitChance{this, "GunHitChance", 502, 100, 60, 18};
  ui::Label GunLongRange{this, "GunLongRange", 566, 100, 50, 18};
  ui::Label GunApCost{this, "GunApCost", 620, 100, 80, 18};

  ui::Label MissileCaption{this, "MissileCaption", 418, 128, 120, 18, "Missiles:"};
  ui::Label MissileModelName{this, "MissileModelName", 538, 128, 224, 18};
  ui::Label MissileHeadings{this, "MissileHeadings", 418, 146, 344, 16, "Dmg | Turns | Resist. | LR? | AP req."};
  // Figures in a row are separated by 4: this one ends at 488 and the next starts at 492. Widening
  // one means moving those to its right.
  ui::Label MissileDamage{this, "MissileDamage", 418, 162, 70, 18};
  ui::Label MissileTurns{this, "MissileTurns", 492, 162, 50, 18};
  ui::Label MissileResistance{this, "MissileResistance", 546, 162, 60, 18};
  ui::Label MissileLongRange{this, "MissileLongRange", 610, 162, 40, 18};
  ui::Label MissileApCost{this, "MissileApCost", 654, 162, 80, 18};

  ui::Label EcmCaption{this, "EcmCaption", 418, 190, 120, 18, "ECM:"};
  ui::Label EcmModelName{this, "EcmModelName", 538, 190, 224, 18};
  ui::Label EcmHeadings{this, "EcmHeadings", 418, 208, 344, 16, "ECM % | AP req. | Speciality?"};
  ui::Label EcmProtection{this, "EcmProtection", 418, 224, 60, 18};
  ui::Label EcmApCost{this, "EcmApCost", 482, 224, 60, 18};
  ui::Label EcmSpeciality{this, "EcmSpeciality", 546, 224, 216, 18};

  ui::Label TargetingCaption{this, "TargetingCaption", 418, 252, 120, 18, "Targeting system:"};
  ui::Label TargetingModelName{this, "TargetingModelName", 538, 252, 224, 18};
  ui::Label TargetingHeadings{this, "TargetingHeadings", 418, 270, 344, 16, "Hit % | Speciality?"};
  ui::Label TargetingHitBonus{this, "TargetingHitBonus", 418, 286, 60, 18};
  ui::Label TargetingSpeciality{this, "TargetingSpeciality", 482, 286, 280, 18};

  // The doubled ampersand is shown as a single one; a lone ampersand in a caption would be taken
  // as an accelerator mark.
  ui::Label EngineCaption{this, "EngineCaption", 418, 314, 120, 18, "Shields && Engines:"};
  ui::Label EngineModelName{this, "EngineModelName", 538, 314, 224, 18};
  ui::Label EngineHeadings{this, "EngineHeadings", 418, 332, 344, 16, "Speed | Evasive % | Max. shields"};
  ui::Label EngineSpeed{this, "EngineSpeed", 418, 348, 60, 18};
  ui::Label EngineEvasion{this, "EngineEvasion", 482, 348, 80, 18};
  // The shield figure belongs to the engine's row, so it is read as the third column of
  // EngineHeadings.
  ui::Label MaxShields{this, "MaxShields", 566, 348, 100, 18};

  ui::Label CargoCaption{this, "CargoCaption", 418, 376, 120, 18, "Cargo upgrade:"};
  ui::Label CargoModelName{this, "CargoModelName", 538, 376, 224, 18};
  ui::Label CargoSpaceCaption{this, "CargoSpaceCaption", 418, 398, 190, 18, "Max. cargo space units:"};
  ui::Label CargoSpaceValue{this, "CargoSpaceValue", 608, 398, 154, 18};
  ui::Label ActionPointsCaption{this, "ActionPointsCaption", 418, 418, 190, 18, "Max. action points (AP):"};
  ui::Label ActionPointsValue{this, "ActionPointsValue", 608, 418, 154, 18};
  ui::Label ValueCaption{this, "ValueCaption", 418, 452, 190, 22, "Ship value:"};
  ui::Label ValueValue{this, "ValueValue", 608, 452, 154, 22};

  // The buttons.
  ui::Image ShowEquipmentButton{this, "ShowEquipmentButton", 402, 530, 118, 40};
  // The caption has the same rectangle as its picture, so the two must be moved together. The
  // three buttons are 118 wide and start 124 apart, which leaves gaps of 6.
  ui::Label ShowEquipmentLabel{this, "ShowEquipmentLabel", 402, 530, 118, 40, "Show equipment"};
  ui::Image CloseButton{this, "CloseButton", 526, 530, 118, 40};
  ui::Label CloseLabel{this, "CloseLabel", 526, 530, 118, 40, "Close"};
  ui::Image SpareButton{this, "SpareButton", 650, 530, 118, 40};
  ui::Label SpareLabel{this, "SpareLabel", 650, 530, 118, 40, "N/A"};

  // The header blink while the enemy is shown.
  ui::Timer BlinkTimer{this, 1000, false};

  // Neither Show method opens the window; the caller follows it with ShowModal.
  void ShowPlayerShipStatus();
  void ShowEnemyShipStatus();

  void ShowEquipmentClick();  // "Show equipment"
  void CloseClick();          // "Close"
  void BlinkHeader();
  // Needs a filled screen, as it takes the model from the name label's Tag.
  void ShowEquipmentInfo(int equipmentClass);
  // The equipment-name label of a class (ecGuns .. ecEcm).
  ui::Label& EquipmentName(int equipmentClass);

  // Declared after the images and labels that are added to it, so it is constructed after them and
  // destroyed before them.
  ui::PictureButtons Buttons{&ShipStatusHover};

 private:
  // Private because it leaves the mode and the blink untouched; the two Show methods keep these in
  // agreement with the ship.
  void Fill(const TDataRow& ship);
  // The type of the ship last filled in, or 0 before the first Fill.
  std::int32_t shownType_ = 0;
};

// Null until a screen is created, so the screen calls test it first.
extern ShipStatusScreen* shipStatusScreen;

// Installs the ship status screen's screen calls (the player's ship, the enemy).
void InstallShipStatusScreenCalls();
