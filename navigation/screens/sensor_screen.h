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

// The highlighted bottom button: 0 none, 1 Attack, 2 Communicate, 3 Back.
extern std::int32_t RadarScreenHover;

class SensorScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  SensorScreen();

  ui::Image Background{this, "Background", 0, 0, 531, 469};
  ui::Label Label2{this, "Label2", 20, 8, 300, 24, "System scan"};
  ui::Image Radar{this, "Radar", 22, 40, 240, 236};
  // The scope's rings and cross lie on the radar picture, under the blips.
  static QRect RingBounds(int ring);
  ui::Row<ui::Shape> RadarRing{this, "RadarRing", 3, &RingBounds, ui::ShapeKind::Circle};
  ui::Shape RadarAxisX{this, "RadarAxisX", 34, 158, 216, 1};
  ui::Shape RadarAxisY{this, "RadarAxisY", 142, 50, 1, 216};
  static QRect BlipBounds(int contact);
  ui::Row<ui::Shape> RadarBlip{this, "RadarBlip", 10, &BlipBounds, ui::ShapeKind::Ellipse};
  static QRect ReaderLabelBounds(int contact);
  ui::Row<ui::Label> BlindCompatibility_Label{this, "BlindCompatibility_Label", 10, &ReaderLabelBounds};
  // A faceless hot spot over each blip: what a screen reader finds, named by
  // the ship, with the blip's text label read after it.
  ui::Row<ui::Image> BlipSpot{this, "BlipSpot", 10, &BlipBounds};
  ui::Image Image1{this, "Image1", 293, 52, 215, 201};
  ui::Label Label4{this, "Label4", 22, 288, 120, 18, "Scanned object:"};
  ui::Label Label1{this, "Label1", 140, 288, 371, 18};
  ui::Label Label3{this, "Label3", 22, 310, 489, 58};
  ui::Label Label6{this, "Label6", 22, 372, 90, 18, "Speciality: "};
  ui::Label Label5{this, "Label5", 112, 372, 399, 34};
  ui::Image Interface6{this, "Interface6", 36, 416, 140, 40};
  ui::Label Label7{this, "Label7", 36, 416, 140, 40, "Attack"};
  ui::Image Interface7{this, "Interface7", 196, 416, 140, 40};
  ui::Label Label8{this, "Label8", 196, 416, 140, 40, "Communicate"};
  ui::Image Interface8{this, "Interface8", 356, 416, 140, 40};
  ui::Label Label9{this, "Label9", 356, 416, 140, 40, "Back"};
  // The blips' animation: started when the screen opens, stopped when it closes.
  ui::Timer Timer1{this, 1000, false};

  // The selected contact (Label1's Tag, 0 none).
  std::int32_t Selected() const { return Label1.Tag; }
  void UpdateRadarBlips();
  void HideRadarReaderLabels();
  void SelectRadarBlip(int contact);
  void RadarBlipMouseDown(int contact);
  void SpeedButton1Click();  // Communicate
  void SpeedButton2Click();  // Back
  void SpeedButton3Click();  // Attack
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
