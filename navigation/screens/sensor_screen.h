#pragma once
// The ship sensor screen: the ships in the player's system as blips on the
// radar, the scan of the selected one, and Attack, Communicate and Back.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

// The highlighted bottom button (SensorScreen::kButtonAttack .. kButtonBack), 0 none.
extern std::int32_t RadarScreenHover;

class SensorScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  SensorScreen();

  static constexpr int kButtonAttack = 1, kButtonCommunicate = 2, kButtonBack = 3;

  ui::Image Background{this, "Background", 0, 0, 531, 469};
  ui::Label TitleLabel{this, "TitleLabel", 20, 8, 300, 24, "System scan"};
  ui::Image Radar{this, "Radar", 22, 40, 240, 236};
  // The scope's rings and cross lie on the radar picture, under the blips.
  static QRect RingBounds(int ring);
  ui::Row<ui::Shape> RadarRing{this, "RadarRing", 3, &RingBounds, ui::ShapeKind::Circle};
  ui::Shape RadarAxisX{this, "RadarAxisX", 34, 158, 216, 1};
  ui::Shape RadarAxisY{this, "RadarAxisY", 142, 50, 1, 216};
  static QRect BlipBounds(int contact);
  ui::Row<ui::Shape> RadarBlip{this, "RadarBlip", 10, &BlipBounds, ui::ShapeKind::Ellipse};
  static QRect ReaderLabelBounds(int contact);
  ui::Row<ui::Label> ScreenReaderLabels{this, "ScreenReaderLabels", 10, &ReaderLabelBounds};
  // A faceless hot spot over each blip: what a screen reader finds, named by
  // the ship, with the blip's text label read after it.
  ui::Row<ui::Image> BlipSpot{this, "BlipSpot", 10, &BlipBounds};
  ui::Image ContactPicture{this, "ContactPicture", 293, 52, 215, 201};
  ui::Label ScannedObjectLabel{this, "ScannedObjectLabel", 22, 288, 120, 18, "Scanned object:"};
  ui::Label ScannedObjectValue{this, "ScannedObjectValue", 140, 288, 371, 18};
  ui::Label ScanText{this, "ScanText", 22, 310, 489, 58};
  ui::Label SpecialityLabel{this, "SpecialityLabel", 22, 372, 90, 18, "Speciality: "};
  ui::Label SpecialityValue{this, "SpecialityValue", 112, 372, 399, 34};
  ui::Image AttackButton{this, "AttackButton", 36, 416, 140, 40};
  ui::Label AttackLabel{this, "AttackLabel", 36, 416, 140, 40, "Attack"};
  ui::Image CommunicateButton{this, "CommunicateButton", 196, 416, 140, 40};
  ui::Label CommunicateLabel{this, "CommunicateLabel", 196, 416, 140, 40, "Communicate"};
  ui::Image BackButton{this, "BackButton", 356, 416, 140, 40};
  ui::Label BackLabel{this, "BackLabel", 356, 416, 140, 40, "Back"};
  // The blips' animation: started when the screen opens, stopped when it closes.
  ui::Timer BlipTimer{this, 1000, false};

  // The selected contact (ScannedObjectValue's Tag, 0 none).
  std::int32_t Selected() const { return ScannedObjectValue.Tag; }
  void UpdateRadarBlips();
  void HideRadarReaderLabels();
  void SelectRadarBlip(int contact);
  void RadarBlipMouseDown(int contact);
  void CommunicateClick();
  void BackClick();
  void AttackClick();
  void FormClose();

 private:
  ui::PictureButtons buttons_{&RadarScreenHover};
};

extern SensorScreen* sensorScreen;

// Opens the sensor screen modally on the ships in the system, the last one
// selected (the navigation screen's sensors command).
void ShowSensorScreen();
// Installs the sensor screen's entry of the screen calls.
void InstallSensorScreenCalls();
