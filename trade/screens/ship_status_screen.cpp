// The ship status screen ShipStatusScreen.
#include "trade/screens/ship_status_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "trade/screens/equipment_screen.h"
#include "trade/ship_status.h"
#include "ui/accessibility.h"

std::int32_t ShipStatusMode = 1;
std::int32_t ShipStatusHover = 0;
std::uint8_t ShipStatusBlink = 0;
ShipStatusScreen* shipStatusScreen = nullptr;

namespace {

// Sets the shown name and the model number together. ShowEquipmentInfo later reads the number back
// from Tag, so a caption changed without its Tag would make a click describe a different model
// from the one on screen.
void SetLine(ui::Label& label, const EquipmentLine& line) {
  label.SetCaption(line.name);
  label.Tag = line.model;
}

}  // namespace

ShipStatusScreen::ShipStatusScreen() : ui::Form("ShipStatusScreen", 780, 584), ui::TutorialMessagePanels(this) {
  SetCaption("Ship status");
  BodyBackground.LoadPicture("ShipStatusScreen_02.jpg");
  ShipBackground.LoadPicture("ShipStatusScreen_04.jpg");
  EquipmentBackground.LoadPicture("ShipStatusScreen_05.jpg");
  for (ui::Image* image : {&BodyBackground, &ShipBackground, &EquipmentBackground, &HeaderLeftBackground,
                           &HeaderRightBackground, &ShipPicture, &SpecialIcon})
    image->SetStretch(true);
  HeaderLeftBackground.LoadPicture("ShipStatusScreen_01.jpg");
  HeaderRightBackground.LoadPicture("ShipStatusScreen_03.jpg");
  screen_style::Heading(Heading);

  for (ui::Label* label :
       {&ShipNameCaption, &ShipClassCaption, &DescriptionCaption, &CrewLimitsCaption, &CrewTotalCaption, &EffectCaption,
        &GunCaption, &MissileCaption, &EcmCaption, &TargetingCaption, &EngineCaption, &CargoCaption, &CargoSpaceCaption,
        &ActionPointsCaption, &ValueCaption})
    screen_style::SubHeading(*label);
  for (ui::Label* label :
       {&CrewmenCaption, &OfficersCaption, &MarinesCaption, &PiratesCaption, &DroidsCaption, &GunHeadings,
        &MissileHeadings, &EcmHeadings, &TargetingHeadings, &EngineHeadings, &EffectHeadings}) {
    screen_style::Text(*label);
    // Each heading is one string whose bars stand above separate value labels. A wrapped heading
    // would lose that alignment and run into the figures below it, so wrapping is turned off after
    // the shared style is applied.
    label->SetWordWrap(false);
  }
  for (ui::Label* label :
       {&ShipNameValue,     &ShipClassValue,      &SpecialName,       &CrewLimitsValue,   &CrewTotalValue,
        &CrewmenValue,      &OfficersValue,       &MarinesValue,      &PiratesValue,      &DroidsValue,
        &EffectName,        &EffectDamage,        &EffectHitChance,   &EffectTravel,      &GunModelName,
        &GunDamage,         &GunHitChance,        &GunLongRange,      &GunApCost,         &MissileModelName,
        &MissileDamage,     &MissileTurns,        &MissileResistance, &MissileLongRange,  &MissileApCost,
        &EcmModelName,      &EcmProtection,       &EcmApCost,         &EcmSpeciality,     &TargetingModelName,
        &TargetingHitBonus, &TargetingSpeciality, &EngineModelName,   &EngineSpeed,       &EngineEvasion,
        &MaxShields,        &CargoModelName,      &CargoSpaceValue,   &ActionPointsValue, &ValueValue})
    screen_style::Value(*label);
  for (ui::Label* label : {&SpecialDescription, &DescriptionValue}) screen_style::Text(*label);

  // The loop variable is captured by value, so each name keeps its own class after the loop has
  // ended. The loop also relies on the class codes from ecGuns to ecEcm being consecutive.
  for (int c = ecGuns; c <= ecEcm; ++c) EquipmentName(c).OnClick = [this, c] { ShowEquipmentInfo(c); };
  // Each fitted model reads its values with their columns' names; the
  // buttons read the ship's own values.
  ui::SetReadingDescription(GunModelName, [this] {
    // The labels are listed in the order of the column names in GunHeadings. A new column needs
    // both a name in the heading and a label at the same place here. A function is passed instead
    // of a text because the figures are still empty while the constructor runs.
    return ui::ColumnTexts(GunHeadings, {&GunDamage, &GunHitChance, &GunLongRange, &GunApCost});
  });
  ui::SetReadingDescription(MissileModelName, [this] {
    return ui::ColumnTexts(MissileHeadings,
                           {&MissileDamage, &MissileTurns, &MissileResistance, &MissileLongRange, &MissileApCost});
  });
  ui::SetReadingDescription(EcmModelName, [this] {
    return ui::ColumnTexts(EcmHeadings, {&EcmProtection, &EcmApCost, &EcmSpeciality});
  });
  ui::SetReadingDescription(TargetingModelName, [this] {
    return ui::ColumnTexts(TargetingHeadings, {&TargetingHitBonus, &TargetingSpeciality});
  });
  ui::SetReadingDescription(EngineModelName, [this] {
    return ui::ColumnTexts(EngineHeadings, {&EngineSpeed, &EngineEvasion, &MaxShields});
  });
  // The cargo system has no row of column headings, so its one figure is read with its own caption
  // instead.
  ui::SetReadingDetails(CargoModelName, {&CargoSpaceCaption, &CargoSpaceValue});
  for (ui::Image* button : {&ShowEquipmentButton, &CloseButton})
    ui::SetReadingDescription(*button, [this] {
      // The effect is put together first because its name comes from a caption and a label while
      // its figures need their column names. The figures follow the name after a comma, and
      // without figures no comma is added.
      std::string effect = ui::ShownTexts({&EffectCaption, &EffectName});
      if (const std::string values = ui::ColumnTexts(EffectHeadings, {&EffectDamage, &EffectHitChance, &EffectTravel});
          !values.empty())
        effect += ", " + values;
      std::string reading;
      // Four parts are joined: hull, crew, effect, and action points with value. Empty parts are
      // skipped, so with the crew part empty the other three are joined by two separators and no
      // stray full stop appears.
      for (const std::string& part :
           {ui::ShownTexts({&ShipNameCaption, &ShipNameValue, &ShipClassCaption, &ShipClassValue, &SpecialName,
                            &SpecialDescription, &DescriptionCaption, &DescriptionValue}),
            ui::ShownTexts({&CrewLimitsCaption, &CrewLimitsValue, &CrewTotalCaption, &CrewTotalValue, &CrewmenCaption,
                            &CrewmenValue, &OfficersCaption, &OfficersValue, &MarinesCaption, &MarinesValue,
                            &PiratesCaption, &PiratesValue, &DroidsCaption, &DroidsValue}),
            effect, ui::ShownTexts({&ActionPointsCaption, &ActionPointsValue, &ValueCaption, &ValueValue})})
        if (!part.empty()) reading += (reading.empty() ? "" : ". ") + part;
      return reading;
    });

  for (ui::Label* caption : {&ShowEquipmentLabel, &CloseLabel, &SpareLabel}) screen_style::Caption(*caption);
  // The buttons are added in the order of their kButton codes, 1 to 3, and the same codes name
  // them in SetClick. Keep both orders in step when adding a button.
  Buttons.Add(ShowEquipmentButton, "ShipStatusScreen_07.jpg", "ShipStatusScreen_07b.jpg", &ShowEquipmentLabel);
  Buttons.Add(CloseButton, "ShipStatusScreen_08.jpg", "ShipStatusScreen_08b.jpg", &CloseLabel);
  Buttons.Add(SpareButton, "ShipStatusScreen_09.jpg", "ShipStatusScreen_09b.jpg", &SpareLabel);
  Buttons.SetClick(kButtonShowEquipment, [this] { ShowEquipmentClick(); });
  Buttons.SetClick(kButtonClose, [this] { CloseClick(); });
  // The third button gets no click handler, and both its label and its picture are disabled.
  SpareLabel.SetEnabled(false);
  SpareButton.SetEnabled(false);
  for (ui::Image* background : {&BodyBackground, &ShipBackground, &EquipmentBackground})
    Buttons.RestoreOver(*background);

  BlinkTimer.OnTimer = [this] { BlinkHeader(); };
  // The timer would otherwise go on swapping header pictures after the window has closed.
  // ShowEnemyShipStatus starts it again.
  OnClose = [this] { BlinkTimer.SetEnabled(false); };
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
}

// Gives the label that carries both a class's model name and, in Tag, its model number. The
// default branch serves ecEcm and also catches an unknown class, so a valid reference is returned
// for any argument.
ui::Label& ShipStatusScreen::EquipmentName(int equipmentClass) {
  switch (equipmentClass) {
    case ecGuns: return GunModelName;
    case ecMissiles: return MissileModelName;
    case ecEngine: return EngineModelName;
    case ecCargoSystem: return CargoModelName;
    case ecTargeting: return TargetingModelName;
    default: return EcmModelName;
  }
}

// Sets up the window for the player's ship without opening it; the screen call opens it
// afterwards. The timer is stopped here as well as on closing, so the header does not blink for
// the player's own ship.
void ShipStatusScreen::ShowPlayerShipStatus() {
  ShipStatusMode = 1;
  BlinkTimer.SetEnabled(false);
  ShowEquipmentLabel.SetEnabled(true);
  Fill(PlayerShip);
}

void ShipStatusScreen::ShowEnemyShipStatus() {
  ShipStatusMode = 2;
  // Each tick swaps the header once, so a full blink of both pictures takes two ticks, or two
  // seconds.
  BlinkTimer.SetInterval(1000);
  BlinkTimer.SetEnabled(true);
  // The equipment window is reached only in mode 1. The label is disabled to show this, while
  // ShowEquipmentClick tests the mode for itself.
  ShowEquipmentLabel.SetEnabled(false);
  Fill(EnemyShip);
}

// Copies one description of the ship into the labels, for the player and the enemy alike. Mode,
// timer and the equipment label are left to the two callers, which set them first.
void ShipStatusScreen::Fill(const TDataRow& ship) {
  const ShipStatusText s = DescribeShipStatus(ship);
  // Kept because a click on an equipment name comes after this row has gone out of reach;
  // ShowEquipmentInfo needs the ship type along with the model.
  shownType_ = ship[TShipRecord::ShipType];
  ShipNameValue.SetCaption(s.shipName);
  ShipClassValue.SetCaption(s.shipClass);
  ShipPicture.LoadPicture(s.picture);
  SpecialIcon.LoadPicture(s.specialIcon);
  SpecialName.SetCaption(s.specialName);
  SpecialDescription.SetCaption(s.specialDescription);

  SetLine(GunModelName, s.gun);
  GunDamage.SetCaption(s.gunDamage);
  GunHitChance.SetCaption(s.gunHitChance);
  GunLongRange.SetCaption(s.gunLongRange);
  GunApCost.SetCaption(s.gunApCost);
  SetLine(MissileModelName, s.missile);
  MissileDamage.SetCaption(s.missileDamage);
  MissileTurns.SetCaption(s.missileTurns);
  MissileResistance.SetCaption(s.missileResistance);
  MissileLongRange.SetCaption(s.missileLongRange);
  MissileApCost.SetCaption(s.missileApCost);
  SetLine(EcmModelName, s.ecm);
  EcmProtection.SetCaption(s.ecmProtection);
  EcmApCost.SetCaption(s.ecmApCost);
  EcmSpeciality.SetCaption(s.ecmSpeciality);
  SetLine(TargetingModelName, s.targeting);
  TargetingHitBonus.SetCaption(s.targetingHitBonus);
  TargetingSpeciality.SetCaption(s.targetingSpeciality);
  SetLine(EngineModelName, s.engine);
  EngineSpeed.SetCaption(s.engineSpeed);
  EngineEvasion.SetCaption(s.engineEvasion);
  MaxShields.SetCaption(s.maxShields);
  SetLine(CargoModelName, s.cargoSystem);
  CargoSpaceValue.SetCaption(s.cargoSpace);
  ActionPointsValue.SetCaption(s.actionPoints);
  ValueValue.SetCaption(s.value);

  DescriptionValue.SetCaption(s.description);
  CrewLimitsValue.SetCaption(s.crewLimits);
  CrewTotalValue.SetCaption(s.crewTotal);
  CrewmenValue.SetCaption(s.crewmen);
  OfficersValue.SetCaption(s.officers);
  MarinesValue.SetCaption(s.marines);
  PiratesValue.SetCaption(s.pirates);
  DroidsValue.SetCaption(s.droids);
  EffectName.SetCaption(s.effect.name);
  EffectDamage.SetCaption(s.effect.damage);
  EffectHitChance.SetCaption(s.effect.hitChance);
  EffectTravel.SetCaption(s.effect.travel);
}

void ShipStatusScreen::ShowEquipmentClick() {
  PlayButtonSound();
  PlayPanelOpenSound();
  // The click ends here for an enemy ship, and also while no equipment screen exists.
  if (ShipStatusMode != 1 || !equipmentScreen) return;
  equipmentScreen->Open(false);
}

void ShipStatusScreen::CloseClick() {
  PlayButtonSound();
  // Closing the window moves the tutorial on only when it is waiting for exactly this step. The
  // old step is left before the next is entered, and both happen before the window closes. At any
  // other time the button just closes.
  if (TutorialActive == 1 && TutorialStep == tsCloseShipStatus) {
    CallScreen(Screens().TutorialLeaveStep, tsCloseShipStatus);
    CallScreen(Screens().TutorialEnterStep, tsOpenPersonalStatus);
  }
  Close();
}

// ShipStatusBlink is nonzero while the "b" pictures are up. Starting from 0, the first tick loads
// the "b" pair and sets 1, and the second loads the plain pair and sets 0. Both halves follow the
// same flag, so they change together.
void ShipStatusScreen::BlinkHeader() {
  HeaderLeftBackground.LoadPicture(ShipStatusBlink ? "ShipStatusScreen_01.jpg" : "ShipStatusScreen_01b.jpg");
  HeaderRightBackground.LoadPicture(ShipStatusBlink ? "ShipStatusScreen_03.jpg" : "ShipStatusScreen_03b.jpg");
  ShipStatusBlink = ShipStatusBlink ? 0 : 1;
}

void ShipStatusScreen::ShowEquipmentInfo(int equipmentClass) {
  PlayButtonSound();
  // The ship type and the model number both come from the last Fill, so the description fits the
  // ship on screen even when that is the enemy's.
  const EquipmentInfo info = DescribeEquipment(equipmentClass, shownType_, EquipmentName(equipmentClass).Tag);
  CallScreen(Screens().ShowMessage1, info.topic, info.text, info.picture);
}

void InstallShipStatusScreenCalls() {
  // The pointer is read when the call is made, not when it is installed, so installing may come
  // before the screen is created. A call made without a screen does nothing. The labels are filled
  // before ShowModal, so the window does not open with the previous ship's figures.
  Screens().ShowShipStatusScreen = [] {
    if (!shipStatusScreen) return;
    shipStatusScreen->ShowPlayerShipStatus();
    shipStatusScreen->ShowModal();
  };
  Screens().ShowEnemyShipStatusScreen = [] {
    if (!shipStatusScreen) return;
    shipStatusScreen->ShowEnemyShipStatus();
    shipStatusScreen->ShowModal();
  };
}
