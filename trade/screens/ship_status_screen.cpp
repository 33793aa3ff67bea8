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

void SetLine(ui::Label& label, const EquipmentLine& line) {
  label.SetCaption(line.name);
  label.Tag = line.model;
}

}  // namespace

ShipStatusScreen::ShipStatusScreen() : ui::Form("ShipStatusScreen", 780, 584), ui::TutorialMessagePanels(this) {
  SetCaption("Ship status");
  Image1.LoadPicture("ShipStatusScreen_02.jpg");
  Image2.LoadPicture("ShipStatusScreen_04.jpg");
  Image3.LoadPicture("ShipStatusScreen_05.jpg");
  for (ui::Image* image : {&Image1, &Image2, &Image3, &Interface1, &Interface3, &ShipPicture, &SpecialIcon})
    image->SetStretch(true);
  Interface1.LoadPicture("ShipStatusScreen_01.jpg");
  Interface3.LoadPicture("ShipStatusScreen_03.jpg");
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
    label->SetWordWrap(false);
  }
  for (ui::Label* label : {&ShipNameValue,   &ShipClassValue,  &SpecialName,       &CrewLimitsValue,
                           &CrewTotalValue,  &CrewmenValue,    &OfficersValue,     &MarinesValue,
                           &PiratesValue,    &DroidsValue,     &EffectName,        &EffectDamage,
                           &EffectHitChance, &EffectTravel,    &Label53,           &GunDamage,
                           &GunHitChance,    &GunLongRange,    &GunApCost,         &Label52,
                           &MissileDamage,   &MissileTurns,    &MissileResistance, &MissileLongRange,
                           &MissileApCost,   &Label16,         &EcmProtection,     &EcmApCost,
                           &EcmSpeciality,   &Label67,         &TargetingHitBonus, &TargetingSpeciality,
                           &Label68,         &EngineSpeed,     &EngineEvasion,     &MaxShields,
                           &Label64,         &CargoSpaceValue, &ActionPointsValue, &ValueValue})
    screen_style::Value(*label);
  for (ui::Label* label : {&SpecialDescription, &DescriptionValue}) screen_style::Text(*label);

  for (int c = ecGuns; c <= ecEcm; ++c) EquipmentName(c).OnClick = [this, c] { ShowEquipmentInfo(c); };
  // Each fitted model reads its values with their columns' names; the
  // buttons read the ship's own values.
  ui::SetReadingDescription(Label53, [this] {
    return ui::ColumnTexts(GunHeadings, {&GunDamage, &GunHitChance, &GunLongRange, &GunApCost});
  });
  ui::SetReadingDescription(Label52, [this] {
    return ui::ColumnTexts(MissileHeadings,
                           {&MissileDamage, &MissileTurns, &MissileResistance, &MissileLongRange, &MissileApCost});
  });
  ui::SetReadingDescription(Label16, [this] {
    return ui::ColumnTexts(EcmHeadings, {&EcmProtection, &EcmApCost, &EcmSpeciality});
  });
  ui::SetReadingDescription(Label67, [this] {
    return ui::ColumnTexts(TargetingHeadings, {&TargetingHitBonus, &TargetingSpeciality});
  });
  ui::SetReadingDescription(Label68, [this] {
    return ui::ColumnTexts(EngineHeadings, {&EngineSpeed, &EngineEvasion, &MaxShields});
  });
  ui::SetReadingDetails(Label64, {&CargoSpaceCaption, &CargoSpaceValue});
  for (ui::Image* button : {&Interface7, &Interface8})
    ui::SetReadingDescription(*button, [this] {
      std::string effect = ui::ShownTexts({&EffectCaption, &EffectName});
      if (const std::string values = ui::ColumnTexts(EffectHeadings, {&EffectDamage, &EffectHitChance, &EffectTravel});
          !values.empty())
        effect += ", " + values;
      std::string reading;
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

  for (ui::Label* caption : {&Label7, &Label8, &Label9}) screen_style::Caption(*caption);
  Buttons.Add(Interface7, "ShipStatusScreen_07.jpg", "ShipStatusScreen_07b.jpg", &Label7);
  Buttons.Add(Interface8, "ShipStatusScreen_08.jpg", "ShipStatusScreen_08b.jpg", &Label8);
  Buttons.Add(Interface9, "ShipStatusScreen_09.jpg", "ShipStatusScreen_09b.jpg", &Label9);
  Buttons.SetClick(1, [this] { Interface7Click(); });
  Buttons.SetClick(2, [this] { Interface8Click(); });
  Label9.SetEnabled(false);
  Interface9.SetEnabled(false);
  for (ui::Image* background : {&Image1, &Image2, &Image3}) Buttons.RestoreOver(*background);

  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnClose = [this] { Timer1.SetEnabled(false); };
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
}

ui::Label& ShipStatusScreen::EquipmentName(int equipmentClass) {
  switch (equipmentClass) {
    case ecGuns: return Label53;
    case ecMissiles: return Label52;
    case ecEngine: return Label68;
    case ecCargoSystem: return Label64;
    case ecTargeting: return Label67;
    default: return Label16;
  }
}

void ShipStatusScreen::ShowPlayerShipStatus() {
  ShipStatusMode = 1;
  Timer1.SetEnabled(false);
  Label7.SetEnabled(true);
  Fill(PlayerShip);
}

void ShipStatusScreen::ShowEnemyShipStatus() {
  ShipStatusMode = 2;
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(true);
  Label7.SetEnabled(false);
  Fill(EnemyShip);
}

void ShipStatusScreen::Fill(const TDataRow& ship) {
  const ShipStatusText s = DescribeShipStatus(ship);
  shownType_ = ship[TShipRecord::ShipType];
  ShipNameValue.SetCaption(s.shipName);
  ShipClassValue.SetCaption(s.shipClass);
  ShipPicture.LoadPicture(s.picture);
  SpecialIcon.LoadPicture(s.specialIcon);
  SpecialName.SetCaption(s.specialName);
  SpecialDescription.SetCaption(s.specialDescription);

  SetLine(Label53, s.gun);
  GunDamage.SetCaption(s.gunDamage);
  GunHitChance.SetCaption(s.gunHitChance);
  GunLongRange.SetCaption(s.gunLongRange);
  GunApCost.SetCaption(s.gunApCost);
  SetLine(Label52, s.missile);
  MissileDamage.SetCaption(s.missileDamage);
  MissileTurns.SetCaption(s.missileTurns);
  MissileResistance.SetCaption(s.missileResistance);
  MissileLongRange.SetCaption(s.missileLongRange);
  MissileApCost.SetCaption(s.missileApCost);
  SetLine(Label16, s.ecm);
  EcmProtection.SetCaption(s.ecmProtection);
  EcmApCost.SetCaption(s.ecmApCost);
  EcmSpeciality.SetCaption(s.ecmSpeciality);
  SetLine(Label67, s.targeting);
  TargetingHitBonus.SetCaption(s.targetingHitBonus);
  TargetingSpeciality.SetCaption(s.targetingSpeciality);
  SetLine(Label68, s.engine);
  EngineSpeed.SetCaption(s.engineSpeed);
  EngineEvasion.SetCaption(s.engineEvasion);
  MaxShields.SetCaption(s.maxShields);
  SetLine(Label64, s.cargoSystem);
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

void ShipStatusScreen::Interface7Click() {
  PlayButtonSound();
  PlayPanelOpenSound();
  if (ShipStatusMode != 1 || !equipmentScreen) return;
  equipmentScreen->Open(false);
}

void ShipStatusScreen::Interface8Click() {
  PlayButtonSound();
  if (TutorialActive == 1 && TutorialStep == tsCloseShipStatus) {
    CallScreen(Screens().TutorialLeaveStep, tsCloseShipStatus);
    CallScreen(Screens().TutorialEnterStep, tsOpenPersonalStatus);
  }
  Close();
}

void ShipStatusScreen::Timer1Timer() {
  Interface1.LoadPicture(ShipStatusBlink ? "ShipStatusScreen_01.jpg" : "ShipStatusScreen_01b.jpg");
  Interface3.LoadPicture(ShipStatusBlink ? "ShipStatusScreen_03.jpg" : "ShipStatusScreen_03b.jpg");
  ShipStatusBlink = ShipStatusBlink ? 0 : 1;
}

void ShipStatusScreen::ShowEquipmentInfo(int equipmentClass) {
  PlayButtonSound();
  const EquipmentInfo info = DescribeEquipment(equipmentClass, shownType_, EquipmentName(equipmentClass).Tag);
  CallScreen(Screens().ShowMessage1, info.topic, info.text, info.picture);
}

void InstallShipStatusScreenCalls() {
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
