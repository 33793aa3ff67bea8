// The ship sensor screen.

#include "navigation/screens/sensor_screen.h"

#include <algorithm>
#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "missions/mission_services.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/sensor_attack.h"
#include "navigation/sensor_contacts.h"
#include "navigation/sensor_hail.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "ui/accessibility.h"

// Shows the radar contacts as blips, lets the player select one to scan, and hands attacks and
// hails on to the navigation code. ScannedObjectValue's Tag holds the selected contact, 0 for
// none: SelectRadarBlip sets it, fills in the scan and recolours the blips, and the Attack and
// Communicate handlers read it. ShowSensorScreen places the window, clears the selection, scans
// the contacts present and then runs the form modally. It does nothing while sensorScreen is null,
// so the form has to be built first.
SensorScreen* sensorScreen = nullptr;
std::int32_t RadarScreenHover = 0;

namespace {

// Top left corners of the blips, indexed by contact number. Contacts count from 1, so entry 0 only
// fills the place of "no contact".
constexpr QPoint kBlipAt[] = {{0, 0},     {62, 111},  {126, 64}, {155, 191}, {86, 191}, {118, 231},
                              {196, 127}, {198, 175}, {44, 159}, {86, 127},  {149, 127}};

constexpr ui::Color kFriendlyBlip = ui::Rgb(28, 141, 255);
constexpr ui::Color kEnemyBlip = ui::Rgb(255, 0, 0);
constexpr ui::Color kSelectedBlip = ui::Rgb(255, 255, 0);
constexpr ui::Color kScopeLines = ui::Rgb(20, 120, 70);

ui::Color BlipColor(BlipKind kind) {
  switch (kind) {
    case BlipKind::Enemy: return kEnemyBlip;
    case BlipKind::Selected: return kSelectedBlip;
    case BlipKind::Friendly: break;
  }
  // Friendly leaves the switch and ends here, so each path returns a colour.
  return kFriendlyBlip;
}

// The wanted man's name of a running manhunt, for the scan of its target.
std::string WantedName() {
  // An empty result means that no wanted man is known; ScanRadarContact then keeps the ship's
  // ordinary name even for a mission target.
  const std::int32_t system = PlayerShip[TShipRecord::System];
  switch (CurrentMission[TMissionRecord::MissionType]) {
    case mtBounty: return GetBountyTargetName(1, system, 0);
    case mtAbduction: return GetAbductionTargetName(1, system, 0);
    default: return "";
  }
}

}  // namespace

// Rings share the centre (142, 158), where the two axes cross. The size is twice the radius plus
// one, so the centre has a pixel of its own: ring 3 has radius 108 and covers 217 pixels from (34,
// 50).
QRect SensorScreen::RingBounds(int ring) {
  const int radius = 36 * ring;
  return {142 - radius, 158 - radius, 2 * radius + 1, 2 * radius + 1};
}

QRect SensorScreen::BlipBounds(int contact) {
  const QPoint at = kBlipAt[contact];
  return {at.x(), at.y(), 41, 10};
}

// The label hangs one pixel below the 10 pixel high blip and reaches a little past both its sides:
// contact 1 has its blip at (62, 111) and its label at (60, 122).
QRect SensorScreen::ReaderLabelBounds(int contact) {
  const QPoint at = kBlipAt[contact];
  return {at.x() - 2, at.y() + 11, 46, 24};
}

SensorScreen::SensorScreen()
    : ui::Form("SensorScreen", 531, 469, {.caption = "Ship sensors"}), ui::TutorialMessagePanels(this) {
  Background.LoadPicture("RadarScreen_Background.jpg");
  Background.SetStretch(true);
  Radar.LoadPicture("RadarScreen_Radar.jpg");
  Radar.SetStretch(true);
  ContactPicture.SetStretch(true);
  screen_style::Heading(TitleLabel);
  for (ui::Label* caption : {&ScannedObjectLabel, &SpecialityLabel}) screen_style::SubHeading(*caption);
  screen_style::Value(ScannedObjectValue);
  screen_style::Text(ScanText);
  screen_style::Text(SpecialityValue);
  for (ui::Label* caption : {&AttackLabel, &CommunicateLabel, &BackLabel}) screen_style::Caption(*caption);

  RadarRing.ForEach([](int, ui::Shape& ring) {
    ring.SetBrushClear(true);
    ring.SetPen(kScopeLines, 1);
  });
  for (ui::Shape* axis : {&RadarAxisX, &RadarAxisY}) {
    axis->SetBrushColor(kScopeLines);
    axis->SetPen(kScopeLines, 1);
  }
  // Blip, text label and hot spot of a contact lie on or next to each other, so all three get the
  // same press handler. The handlers capture c by value, because the loop variable is gone by the
  // time they run.
  for (int c = 1; c <= kRadarContactCount; ++c) {
    ui::Shape& blip = RadarBlip[c];
    blip.SetPen(ui::Rgb(10, 30, 20), 1);
    blip.SetBrushColor(kFriendlyBlip);
    blip.Hide();
    ui::Label& reader = ScreenReaderLabels[c];
    screen_style::ScreenReaderLabel(reader);
    reader.SetFont(ui::Font{"Arial", 7, 0, true, false, false, ui::colors::Yellow});
    reader.SetAlignment(ui::Alignment::Center);
    ui::Image& spot = BlipSpot[c];
    spot.Hide();
    for (ui::ControlEvents* target : std::initializer_list<ui::ControlEvents*>{&blip, &reader, &spot})
      target->OnMouseDown = [this, c](ui::MouseButton, int, int) { RadarBlipMouseDown(c); };
    // A reader hears the ship and friend or foe; the mode's label over the
    // blip says it again and is not read.
    ui::SetSelectable(spot, [this, c] { return Selected() == c; });
    // Passed as a function and not as a finished text, since the contacts change while the form
    // lives on.
    ui::SetReadingName(spot, [c] { return RadarContactReading(c); });
    ui::SetReadingDetails(spot,
                          {&ScannedObjectLabel, &ScannedObjectValue, &ScanText, &SpecialityLabel, &SpecialityValue});
    ui::SetUnread(reader);
  }

  buttons_.Add(AttackButton, "RadarScreen_06.jpg", "RadarScreen_06_ON.jpg", &AttackLabel);
  buttons_.Add(CommunicateButton, "RadarScreen_07.jpg", "RadarScreen_07_ON.jpg", &CommunicateLabel);
  buttons_.Add(BackButton, "RadarScreen_08.jpg", "RadarScreen_08_ON.jpg", &BackLabel);
  buttons_.RestoreOver(Background);
  buttons_.RestoreOver(Radar);
  buttons_.RestoreOver(ContactPicture);
  buttons_.SetClick(kButtonAttack, [this] { AttackClick(); });
  buttons_.SetClick(kButtonCommunicate, [this] { CommunicateClick(); });
  buttons_.SetClick(kButtonBack, [this] { BackClick(); });

  BlipTimer.OnTimer = [] { EmptySoundRoutine(); };
  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  OnClose = [this] { FormClose(); };
}

// Brings the blips in line with the contact table and the selection. It has to run after either
// changes: SelectRadarBlip calls it for a new selection, and an attack calls it through
// redrawBlips once the destroyed contact is inactive.
void SensorScreen::UpdateRadarBlips() {
  for (int c = 1; c <= kRadarContactCount; ++c) {
    ui::Shape& blip = RadarBlip[c];
    ui::Label& reader = ScreenReaderLabels[c];
    ui::Image& spot = BlipSpot[c];
    // Absent contacts are hidden and skipped before ClassifyBlip, which reads the contact's row
    // without asking whether it is active.
    if (!RadarContactPresent(c)) {
      blip.Hide();
      reader.Hide();
      spot.Hide();
      continue;
    }
    spot.Show();
    const BlipKind kind = ClassifyBlip(c, Selected());
    blip.SetBrushColor(BlipColor(kind));
    blip.Show();
    reader.SetCaption(BlipReaderText(kind));
    reader.SetVisible(BlindCompatibilityMode == 1);
  }
  HideRadarReaderLabels();
}

void SensorScreen::HideRadarReaderLabels() {
  if (BlindCompatibilityMode == 1) return;
  for (int c = 1; c <= kRadarContactCount; ++c) ScreenReaderLabels[c].Hide();
}

void SensorScreen::SelectRadarBlip(int contact) {
  // Selecting the same contact again does nothing, not even a new scan. To force one, the Tag must
  // first go back to 0, as ShowSensorScreen does.
  if (contact == Selected() || !RadarContactPresent(contact)) return;
  // Set before UpdateRadarBlips below, which colours the selected blip by this Tag.
  ScannedObjectValue.Tag = contact;
  const RadarScan scan = ScanRadarContact(contact, WantedName());
  ScannedObjectValue.SetCaption(scan.name);
  ScanText.SetCaption(scan.scan);
  SpecialityValue.SetCaption(scan.speciality);
  ContactPicture.LoadPicture(scan.picture);
  UpdateRadarBlips();
}

void SensorScreen::RadarBlipMouseDown(int contact) {
  PlayButtonSound();
  SelectRadarBlip(contact);
}

void SensorScreen::CommunicateClick() {
  PlayButtonSound();
  if (Selected() == 0) return;
  CommunicateWithRadarContact(Selected());
}

void SensorScreen::BackClick() {
  PlayButtonSound();
  if (TutorialActive && TutorialStep == tsCloseSensors) {
    // The closing step is left before the next one is entered, and both happen while this window
    // is still open.
    CallScreen(Screens().TutorialLeaveStep, tsCloseSensors);
    CallScreen(Screens().TutorialEnterStep, tsOpenGalaxyMap);
  }
  PlayPanelCloseSound();
  Close();
}

void SensorScreen::AttackClick() {
  PlayButtonSound();
  if (Selected() == 0) return;
  // The attack calls these back while it runs: the first takes the destroyed ship's blip away, the
  // second clears the screen from view after a pirate's reward. A declined attack leaves the
  // window open with its selection.
  const SensorScreenHooks hooks{[this] { UpdateRadarBlips(); }, [this] { Hide(); }};
  if (AttackRadarContact(Selected(), hooks) == SensorAttack::Fought) Close();
}

void SensorScreen::FormClose() {
  // Forgets the selection however the window is closed, so no contact number outlives the contacts
  // it was chosen from.
  ScannedObjectValue.Tag = 0;
  BlipTimer.SetEnabled(false);
}

namespace {

// Centred over the navigation screen, the window would end across the credits
// row of the control panel and cut its figure in half: it stands as much
// higher as keeps the row whole in sight.
void PlaceClearOfTheCredits(SensorScreen& sensor) {
  sensor.Centre();
  if (!navigationScreen || !navigationScreen->Visible()) return;
  constexpr int kGap = 2;
  QWidget& outer = sensor.Outer();
  // The row's top is mapped into the main window's coordinates to be comparable with the window's
  // own position.
  const int row = navigationScreen->CreditsLabel.Widget().mapTo(&ui::MainWindow(), QPoint(0, 0)).y();
  // How far the window's bottom edge, plus the gap, reaches past the row's top. With a top of 100,
  // a height of 500 and the row at 580, the overlap is 100 + 500 + 2 - 580 = 22, and the window
  // moves up to 78.
  const int overlap = outer.y() + outer.height() + kGap - row;
  // A window that starts below the row stays where it is. The top edge stops at 0, even if part of
  // the row then remains covered.
  if (outer.y() < row && overlap > 0) sensor.SetPosition(outer.x(), std::max(0, outer.y() - overlap));
}

}  // namespace

void ShowSensorScreen() {
  if (!sensorScreen) return;
  PlaceClearOfTheCredits(*sensorScreen);
  sensorScreen->ScannedObjectValue.Tag = 0;
  // Selects each contact present in turn, so each is scanned and the last one stays selected: with
  // 2, 5 and 7 present it ends on 7. The scans are more than display, as a trader's scan may
  // change the ship's type.
  for (int c = 1; c <= kRadarContactCount; ++c)
    if (RadarContactPresent(c)) sensorScreen->SelectRadarBlip(c);
  // Needed for an empty radar, where the loop selected nothing and so never refreshed the blips.
  sensorScreen->UpdateRadarBlips();
  sensorScreen->BlipTimer.Tag = 0;
  sensorScreen->BlipTimer.SetEnabled(true);
  sensorScreen->ShowModal();
  // The global is tested again because the form may have gone while the modal loop ran.
  if (sensorScreen) sensorScreen->BlipTimer.SetEnabled(false);
}

void InstallSensorScreenCalls() { Screens().ShowSensorScreen = &ShowSensorScreen; }
