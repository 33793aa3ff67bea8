// The ship-combat screen ShipCombatScreen.

#include "combat/screens/ship_combat_screen.h"

#include <stdexcept>

#include <QTimer>

#include "combat/combat_log.h"
#include "combat/combat_screen_pictures.h"
#include "combat/combat_state.h"
#include "combat/screens/combat_log_window.h"
#include "combat/turn_engine.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/accessibility.h"
#include "ui/keyboard_focus.h"

namespace {

// The player's box runs from x 20 to 320 and the enemy's from 480 to 780, so each stands 20 from
// its edge of the 800-wide form. PlaceShips centres the pictures inside these boxes.
constexpr int kPlayerShipLeft = 20, kEnemyShipLeft = 480, kShipTop = 100;
constexpr int kShipBoxWidth = 300, kShipBoxHeight = 220;

// Taken from the combat log's constant, so the player's colour on this screen follows the one in
// the log.
const ui::Color kPlayerColour = ui::FromBgr(kCombatLogPlayer);
const ui::Color kEnemyColour = ui::Rgb(255, 90, 80);
const ui::Color kTextColour = ui::Rgb(214, 230, 244);

ui::Font Small(bool bold = false, ui::Color color = kTextColour) {
  return ui::Font{.name = "Tahoma", .size = 8, .bold = bold, .color = color};
}

// A screen-reader label: white on black, so it reads over any picture.
void AsSpokenLabel(ui::Label& label) {
  label.SetFont(Small(true, ui::colors::White));
  label.SetTransparent(false);
  label.SetColor(ui::Rgb(0, 0, 0));
  label.SetWordWrap(true);
  // Stays hidden until UpdateCombatScreenReaderLabels finds the mode for the blind switched on.
  label.Hide();
}

// Styles one side's message box, with border and topic in that side's colour, and leaves it
// hidden. ShowCombatMessage brings the three controls up together and EndMessage takes them down
// again.
void AsMessage(ui::Shape& shape, ui::Label& topic, ui::Label& text, ui::Color colour) {
  shape.SetBrushColor(ui::Rgb(8, 14, 24));
  shape.SetPen(colour, 1);
  topic.SetFont(Small(true, colour));
  text.SetFont(Small(false, kTextColour));
  text.SetWordWrap(true);
  shape.Hide();
  topic.Hide();
  text.Hide();
}

// Picture of an effect icon or a radar: loaded only when what it shows changes.
// The radar's frame goes with it, so no empty frame stays behind.
void ShowRadar(ui::Image& image, ui::Image& frame, bool playerSide, std::int32_t countdown) {
  // A negative state means there is no countdown to show, and then both the picture and its frame
  // go. The tag is kept while hidden, so a radar that comes back in the same state needs no
  // reload.
  const int state = RadarState(countdown);
  frame.SetVisible(state >= 0);
  if (state < 0) {
    image.Hide();
    return;
  }
  image.Show();
  if (image.Tag != state) image.LoadPicture(RadarPicture(playerSide, state));
  image.Tag = state;
}

// The count is written only while the volley flies. Otherwise the old number stays in the hidden
// label and is replaced at the next launch.
void ShowVolley(const TDataRow& volley, ui::Panel& panel, ui::Image& picture, ui::Label& count) {
  const bool inFlight = volley[TMissileVolley::InFlight] > 0;
  panel.SetVisible(inFlight);
  picture.SetVisible(inFlight);
  count.SetVisible(inFlight);
  if (inFlight) count.SetCaption(std::to_string(volley[TMissileVolley::TurnsToImpact]));
}

// The tag holds the ability the icon shows (0 when hidden), so that a slot
// freed and filled again between two redraws shows its new ability.
void ShowEffects(const EffectRows& effects, ui::Row<ui::Image>& icons, bool playerSide) {
  // Slots and icons are both counted from 1, so row 0 of the effects is not read here.
  for (int k = 1; k <= kEffectSlotCount; ++k) {
    const TDataRow& slot = effects[static_cast<std::size_t>(k)];
    ui::Image& icon = icons[k];
    // An inactive slot counts as ability 0, whatever ability number is still stored in it. The
    // comparison below then hides an icon whose effect has run out and leaves an unchanged one
    // alone.
    const int ability = slot[TEffectSlot::Active] > 0 ? slot[TEffectSlot::Ability] : 0;
    if (ability == icon.Tag) continue;
    icon.Tag = ability;
    if (ability == 0) {
      icon.Hide();
      continue;
    }
    icon.LoadPicture(EffectIconPicture(playerSide, ability));
    icon.SetHint(EffectIconHint(ability));
    icon.Show();
  }
}

// Without a topic the text is returned alone, so the reading does not begin with a stray space.
std::string MessageReading(const std::string& topic, const std::string& text) {
  return topic.empty() ? text : topic + " " + text;
}

// What a reader is told of the fight after each action: both shields, the
// action points, both sides' reinforcements.
std::array<std::string, 5> CombatReadings() {
  // TellChangedReadings compares these by position and speaks them in this order, so a new reading
  // needs a larger array there and in toldReadings_. Missile volleys are not among them; they are
  // told only by their labels.
  return {ShieldsSpokenText(true), ShieldsSpokenText(false), ActionPointsSpokenText(), ReinforcementsSpokenText(true),
          ReinforcementsSpokenText(false)};
}

}  // namespace

// Brings the member controls into their resting state, creates the ability buttons and reader
// labels that are not members, and wires the timers. Pictures that depend on the fight come later,
// through LoadCombatShipPictures and the Update methods. PlaceShips runs here with whatever ship
// types the records hold and again when a fight's pictures are loaded.
ShipCombatScreen::ShipCombatScreen()
    : ui::Form("ShipCombatScreen", 800, 600, {.caption = "Ship combat"}), ui::TutorialMessagePanels(this) {
  SpaceBackground.LoadPicture("ShipCombat_Interface2.jpg");
  ConsoleBackground.LoadPicture("ShipCombat_Console.jpg");
  HeaderBackground.LoadPicture("ShipCombat_Header.jpg");
  PlayerRadarFrame.LoadPicture("ShipCombat_RadarFrame.jpg");
  EnemyRadarFrame.LoadPicture("ShipCombat_RadarFrame.jpg");
  EndTurnButton.LoadPicture("Screen_KLEIN_05.jpg");
  // The ships, missiles and scenery stand in the space behind them.
  for (ui::Image* image : {&PlayerShip_Normal, &PlayerShip_Shield, &PlayerShip_Firing, &EnemyShip_Normal,
                           &EnemyShip_Shield, &EnemyShip_Firing}) {
    // These six images stay hidden and act as a store of loaded pictures. What the player sees is
    // the Primary image of each side, which takes its picture from them with AssignPicture when a
    // ship fires or is hit.
    image->SetStretch(true);
    image->SetTransparent(true);
    image->Hide();
  }
  for (ui::Image* primary : {&PlayerShip_Primary, &EnemyShip_Primary}) {
    primary->SetStretch(true);
    primary->SetTransparent(true);
  }
  PlayerShip_Primary.SetAccessibleText("Your ship");
  EnemyShip_Primary.SetAccessibleText("Enemy ship");
  for (ui::Image* image :
       {&SceneryTopPicture, &SceneryMiddlePicture, &SceneryLowerLeftPicture, &SceneryUpperRightPicture}) {
    image->SetStretch(true);
    image->SetTransparent(true);
    image->Hide();
  }
  SpecialEventPanel.SetColor(ui::Rgb(40, 24, 6));
  SpecialEventPanel.SetBorderColor(ui::Rgb(255, 176, 64));
  SpecialEventLabel.SetFont(
      ui::Font{.name = "Tahoma", .pixelHeight = 28, .bold = true, .color = ui::Rgb(255, 176, 64)});
  SpecialEventLabel.SetAlignment(ui::Alignment::Center);
  SpecialEventLabel.SetLayout(ui::Layout::Center);
  SpecialEventPanel.SetHint("Special event [Click for info]");
  SpecialEventPanel.SetShowHint(true);
  // A reader hears what the "!" opens, not the sign.
  ui::SetReadingName(SpecialEventLabel, [] { return std::string("Special event"); });
  SpecialEventPanel.Hide();

  PlayerShipName.SetFont(Small(true, kPlayerColour));
  EnemyShipName.SetFont(Small(true, kEnemyColour));
  EnemyShipName.SetAlignment(ui::Alignment::Right);
  for (ui::Image* bar : {&PlayerShieldDisplay, &EnemyShieldDisplay, &PlayerComboPointDisplay, &EnemyComboPointDisplay})
    bar->SetStretch(true);
  for (ui::Image* radar : {&ReinforcementsRadarImage_Left, &ReinforcementsRadarImage_Right}) {
    radar->SetStretch(true);
    radar->Tag = -1;  // nothing loaded yet
  }
  for (ui::Row<ui::Image>* row : {&ModImage, &EnemyModImage})
    row->ForEach([](int, ui::Image& icon) {
      icon.SetStretch(true);
      icon.SetShowHint(true);
      icon.Hide();
    });
  CombatLogLink.SetFont(ui::Font{.name = "Tahoma", .size = 8, .underline = true, .color = ui::Rgb(255, 210, 120)});
  CombatLogLink.SetAlignment(ui::Alignment::Center);
  CombatLogLink.OnClick = [this] { CombatLogLinkClick(); };
  CombatLogLink.Hide();

  for (ui::Panel* panel : {&MissilePanel, &EnemyMissilePanel}) {
    panel->SetTransparent(true);
    panel->Hide();
  }
  for (ui::Image* pic : {&MissilePic, &EnemyMissilePic}) {
    pic->SetStretch(true);
    pic->SetTransparent(true);
  }
  for (ui::Label* count : {&MissileCount, &EnemyMissileCount}) {
    count->SetFont(ui::Font{.name = "Tahoma", .pixelHeight = 18, .bold = true, .color = ui::Rgb(255, 176, 64)});
    count->SetLayout(ui::Layout::Center);
  }
  AsMessage(PlayerMessageShape, PlayerMessageTopic, PlayerMessageText, kPlayerColour);
  AsMessage(EnemyMessageShape, EnemyMessageTopic, EnemyMessageText, kEnemyColour);

  ActionPointsCaption.SetFont(Small(true, kPlayerColour));
  EnemyActionPointsCaption.SetFont(Small(true, kEnemyColour));
  EnemyActionPointsCaption.SetAlignment(ui::Alignment::Right);
  EndTurnLabel.SetFont(ui::Font{.name = "Tahoma", .size = 10, .bold = true, .color = kTextColour});
  EndTurnLabel.SetAlignment(ui::Alignment::Center);
  EndTurnLabel.SetLayout(ui::Layout::Center);
  EndTurnButton.SetCaptionLabel(&EndTurnLabel);

  AbilityPanel.ForEach([this](int k, ui::Panel& panel) {
    panel.SetTransparent(true);
    panel.Hide();
    const std::string name = "AbilityButton" + std::to_string(k);
    // The button is a child of its panel, so hiding the panel hides the button with it. The form
    // keeps ownership in abilityButtons_, at position k - 1.
    auto button = std::make_unique<ui::Image>(&panel, name.c_str(), 0, 0, kAbilityBarSlotSize, kAbilityBarSlotSize);
    button->SetStretch(true);
    button->SetShowHint(true);
    button->Tag = -1;
    ui::JoinFocusGroup(*button, &abilityButtons_);  // the bar: one stop, the arrows along it
    abilityButtons_[Index(k, kAbilityButtons)] = std::move(button);
  });
  for (ui::SpeedButton* arrow : {&ArrowButtonUp, &ArrowButtonDown}) {
    arrow->SetFont(Small(true, kTextColour));
    arrow->SetShowHint(true);
  }
  ArrowButtonUp.SetHint("Show the first page of your abilities");
  ArrowButtonDown.SetHint("Show the second page of your abilities");
  // A screen reader names the arrows by what they do, not by their signs.
  ArrowButtonUp.SetAccessibleText(ArrowButtonUp.Hint());
  ArrowButtonDown.SetAccessibleText(ArrowButtonDown.Hint());

  InfoPanel.SetColor(ui::Rgb(10, 18, 30));
  InfoPanel.SetBorderColor(ui::Rgb(90, 200, 255));
  Info_Topic.SetFont(Small(true, ui::Rgb(90, 200, 255)));
  Info_Text.SetFont(Small(false, kTextColour));
  Info_Text.SetWordWrap(true);
  InfoPanel.Hide();

  // The twenty labels for the compatibility mode, each over what it speaks of.
  struct Place {
    // One row per label: where it sits, its name and its first caption. The parent is either the
    // form or the panel of an ability button.
    QWidget* parent;
    int left, top, width, height;
    const char* name;
    const char* caption;
  };
  // A label placed on an ability's panel disappears with that panel, so an empty slot shows no
  // label even when the mode is on.
  const auto onPanel = [this](int k) -> QWidget* { return &AbilityPanel[k]; };
  // Position in this table is also position in readerLabels_: 0 for the switch, 1 to 12 for the
  // ability buttons, 13 to 19 for the readings. AbilityReaderLabel and ReadingLabel compute their
  // index from this order, so a row moved here would put texts on the wrong labels.
  const Place places[20] = {
      {nullptr, 0, 0, 0, 0, nullptr, nullptr},  // the mode's switch is a member
      {onPanel(1), 0, 0, 53, 53, "AbilityReaderLabel1", "Fire your guns"},
      {onPanel(2), 0, 0, 53, 53, "AbilityReaderLabel2", "Start missiles"},
      {onPanel(3), 0, 0, 53, 53, "AbilityReaderLabel3", "Use ECM to destroy enemy missiles"},
      {onPanel(4), 0, 0, 53, 53, "AbilityReaderLabel4", ""},
      {onPanel(5), 0, 0, 53, 53, "AbilityReaderLabel5", ""},
      {onPanel(6), 0, 0, 53, 53, "AbilityReaderLabel6", ""},
      {onPanel(7), 0, 0, 53, 53, "AbilityReaderLabel7", ""},
      {onPanel(8), 0, 0, 53, 53, "AbilityReaderLabel8", ""},
      {onPanel(9), 0, 0, 53, 53, "AbilityReaderLabel9", ""},
      {onPanel(10), 0, 0, 53, 53, "AbilityReaderLabel10", ""},
      {onPanel(11), 0, 0, 53, 53, "AbilityReaderLabel11", ""},
      {onPanel(12), 0, 0, 53, 53, "AbilityReaderLabel12", ""},
      {this, 20, 32, 222, 23, "ShieldsReaderLabel", ""},
      {this, 558, 32, 222, 23, "EnemyShieldsReaderLabel", ""},
      {this, 20, 466, 209, 22, "ActionPointsReaderLabel", ""},
      {this, 270, 348, 128, 30, "MissileReaderLabel", ""},
      {this, 402, 348, 128, 30, "EnemyMissileReaderLabel", ""},
      // The reinforcements of each side, beside "End this turn" where two
      // lines of the longest text have room.
      {this, 14, 112, 262, 30, "ReinforcementsReaderLabel", ""},
      {this, 506, 112, 274, 30, "EnemyReinforcementsReaderLabel", ""},
  };
  // n counts labels from 1, so label n is row n - 1. Label 1 is the member
  // CompatibilityModeReaderLabel, which is why the loop starts at 2 and readerLabels_[0] stays
  // empty.
  for (int n = 2; n <= 20; ++n) {
    const Place& p = places[n - 1];
    auto label = std::make_unique<ui::Label>(p.parent, p.name, p.left, p.top, p.width, p.height, p.caption);
    // Must come before the bar's own font below, because it sets the general label font and would
    // overwrite the smaller one.
    AsSpokenLabel(*label);
    if (n <= 13) {  // over its button, in as many lines as the name needs
      label->SetFont(ui::Font{.name = "Tahoma", .size = 7, .bold = true, .color = ui::colors::White});
      label->SetAlignment(ui::Alignment::Center);
      label->SetLayout(ui::Layout::Center);
    }
    readerLabels_[static_cast<std::size_t>(n - 1)] = std::move(label);
  }
  AsSpokenLabel(CompatibilityModeReaderLabel);
  CompatibilityModeReaderLabel.SetAlignment(ui::Alignment::Center);

  TimerPlayerMessage.OnTimer = [this] { TimerPlayerMessageTimer(); };
  TimerEnemyMessage.OnTimer = [this] { TimerEnemyMessageTimer(); };
  // Makes a timer a one-shot: its first tick switches it off and puts the normal picture back. The
  // callback holds references to members of the form, not to locals of the constructor, so they
  // stay valid after it returns.
  const auto restore = [](ui::Timer& timer, ui::Image& primary, const ui::Image& normal) {
    timer.OnTimer = [&timer, &primary, &normal] {
      timer.SetEnabled(false);
      primary.AssignPicture(normal);
    };
  };
  // The gun timer and the shield timer of a side restore the same Primary image, so whichever
  // ticks first brings the normal picture back.
  restore(PlayerFireGunImageTimer, PlayerShip_Primary, PlayerShip_Normal);
  restore(EnemyFireGunImageTimer, EnemyShip_Primary, EnemyShip_Normal);
  restore(PlayerShieldTimer, PlayerShip_Primary, PlayerShip_Normal);
  restore(EnemyShieldTimer, EnemyShip_Primary, EnemyShip_Normal);
  OnClose = [this] { FormClose(); };
  OnShow = [this] { toldReadings_ = CombatReadings(); };
  PlaceShips();
  BindHandlers();
  BindDeveloperControls();
}

// Turns a control number counted from 1 into an array index and throws when it is out of range.
// With a count of 12, control 1 gives 0, control 12 gives 11, and 0 or 13 throws.
std::size_t ShipCombatScreen::Index(int n, int count) {
  if (n < 1 || n > count)
    throw std::out_of_range("ShipCombatScreen: control " + std::to_string(n) + " of " + std::to_string(count));
  return static_cast<std::size_t>(n - 1);
}

// The labels over the bar come after the switch, the readings after them.
ui::Label& ShipCombatScreen::AbilityReaderLabel(int button) {
  // The added 1 steps over the switch's place: button 1 gives Index 0 and so entry 1, button 12
  // gives entry 12.
  return *readerLabels_.at(Index(button, kAbilityButtons) + 1);
}

// The readings follow the switch and the twelve button labels, so the reading with value 0 is
// entry 0 + 1 + 12 = 13. The values of Reading must keep the order of the last seven rows in the
// constructor's table.
ui::Label& ShipCombatScreen::ReadingLabel(Reading reading) {
  return *readerLabels_.at(static_cast<std::size_t>(reading) + 1 + kAbilityButtons);
}

// Gathers the switch, which is a member, and the nineteen labels owned by readerLabels_ into one
// list. Entry 0 of readerLabels_ is empty and is skipped; the switch takes its place.
std::array<ui::Label*, 20> ShipCombatScreen::ReaderLabels() {
  std::array<ui::Label*, 20> labels{&CompatibilityModeReaderLabel};
  for (std::size_t i = 1; i < labels.size(); ++i) labels[i] = readerLabels_[i].get();
  return labels;
}

// Draws from the ship records, so a caller changes the shields first and calls this afterwards, as
// ShieldsDownClick does.
void ShipCombatScreen::UpdateShieldPictures() {
  PlayerShieldDisplay.LoadPicture(ShieldPicture(PlayerShip));
  EnemyShieldDisplay.LoadPicture(ShieldPicture(EnemyShip));
  UpdateCombatScreenReaderLabels();
  TellReadingsSoon();
}

// The readings are told once the action that changed them has been handled,
// what changed of them in one line; a screen not shown tells nothing, and
// what it shows as it opens is what the next change is told against.
void ShipCombatScreen::TellReadingsSoon() {
  // An action that updates shields, gauge and radar calls this three times, but only the first
  // call queues a telling. The later ones are covered by it, since the readings are taken when it
  // runs.
  if (readingsPending_) return;
  readingsPending_ = true;
  // A zero delay runs the callback when control is back in the event loop. Passing the form as
  // context drops the callback if the form is destroyed before then.
  QTimer::singleShot(0, this, [this] {
    // Asked again because ShowCombatMessage may have told the readings in the meantime and cleared
    // the flag.
    if (readingsPending_) TellChangedReadings();
  });
}

// Compares fresh readings with those last told and speaks just the differences. If the enemy's
// shields and the action points changed, those two texts are joined with a space and the other
// three are left out.
void ShipCombatScreen::TellChangedReadings() {
  readingsPending_ = false;
  std::array<std::string, 5> now = CombatReadings();
  std::string changed;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i] != toldReadings_[i]) changed += (changed.empty() ? "" : " ") + now[i];
  // Stored even when nothing is spoken, so a change made while the screen is hidden is not
  // announced later as if it were new.
  toldReadings_ = std::move(now);
  if (Visible() && !changed.empty()) ui::SayAloud(changed);
}

void ShipCombatScreen::UpdateActionPointDisplay() {
  // The eight-step gauge is narrower than the five-step one.
  PlayerComboPointDisplay.SetWidth(PlayerShip[TShipRecord::WideApGauge] > 0 ? 160 : 209);
  PlayerComboPointDisplay.LoadPicture(PlayerGaugePicture(PlayerShip));
  // The enemy's gauge is one fixed picture; only the player's depends on the ship's record.
  EnemyComboPointDisplay.LoadPicture(kEnemyGaugePicture);
  UpdateCombatScreenReaderLabels();
  TellReadingsSoon();
}

// Refreshes the labels but queues no spoken readings, because CombatReadings contains nothing
// about missiles.
void ShipCombatScreen::UpdateMissileVolleys() {
  ShowVolley(PlayerMissileVolley, MissilePanel, MissilePic, MissileCount);
  ShowVolley(EnemyMissileVolley, EnemyMissilePanel, EnemyMissilePic, EnemyMissileCount);
  // The compatibility labels tell the volleys in words: a launch or an impact
  // is read there at once, not at the next shield or gauge change.
  UpdateCombatScreenReaderLabels();
}

void ShipCombatScreen::UpdateActiveModifiers() {
  ShowEffects(PlayerEffects, ModImage, true);
  ShowEffects(EnemyEffects, EnemyModImage, false);
}

void ShipCombatScreen::UpdateReinforcementRadar() {
  ShowRadar(ReinforcementsRadarImage_Left, PlayerRadarFrame, true, PlayerShip[TShipRecord::Reinforcements]);
  ShowRadar(ReinforcementsRadarImage_Right, EnemyRadarFrame, false, EnemyShip[TShipRecord::Reinforcements]);
  UpdateCombatScreenReaderLabels();
  TellReadingsSoon();
}

void ShipCombatScreen::UpdateAbilityBar() {
  for (int k = 1; k <= kAbilityButtons; ++k) {
    const std::string picture = AbilityButtonPicture(k);
    // An empty picture name marks a slot with nothing to show. Its panel is hidden, and the button
    // keeps its old picture unseen until the slot is filled again.
    if (picture.empty()) {
      AbilityPanel[k].Hide();
      continue;
    }
    AbilityButton(k).LoadPicture(picture);
    AbilityPanel[k].Show();
    AbilityButton(k).SetEnabled(true);
  }
}

void ShipCombatScreen::UpdateAbilityHints() {
  // Hidden buttons get their hint and spoken name as well, not just the ones now shown on the bar.
  for (int k = 1; k <= kAbilityButtons; ++k) {
    AbilityButton(k).SetHint(AbilityButtonHint(k));
    AbilityButton(k).SetAccessibleText(AbilityButtonSpokenName(k));
  }
}

void ShipCombatScreen::UpdateCombatScreenReaderLabels() {
  const bool on = BlindCompatibilityMode == 1;
  // The labels are raised on each call, because pictures and messages may have been brought to the
  // front since the last one.
  for (ui::Label* label : ReaderLabels()) {
    label->SetVisible(on);
    if (on) label->BringToFront();
  }
  // With the mode off the captions are left as they were. They are written again by the next call
  // made while it is on.
  if (!on) return;
  // Starts at 4 because the first three labels keep the fixed captions given to them in the
  // constructor.
  for (int k = 4; k <= kAbilityButtons; ++k) AbilityReaderLabel(k).SetCaption(AbilityButtonSpokenName(k));
  ReadingLabel(Reading::Shields).SetCaption(ShieldsSpokenText(true));
  ReadingLabel(Reading::EnemyShields).SetCaption(ShieldsSpokenText(false));
  ReadingLabel(Reading::ActionPoints).SetCaption(ActionPointsSpokenText());
  ReadingLabel(Reading::Missile).SetCaption(MissileSpokenText(true));
  ReadingLabel(Reading::EnemyMissile).SetCaption(MissileSpokenText(false));
  ReadingLabel(Reading::Reinforcements).SetCaption(ReinforcementsSpokenText(true));
  ReadingLabel(Reading::EnemyReinforcements).SetCaption(ReinforcementsSpokenText(false));
}

void ShipCombatScreen::UpdateCombatLogLink() { CombatLogLink.SetVisible(CombatLogLinkShown()); }

void ShipCombatScreen::ShowCombatSituation() {
  const bool active = CombatSituation[TCombatSituation::Active] > 0;
  // An inactive situation counts as kind 0, so a kind left in the record brings up no scenery and
  // does not halve the ships.
  const int kind = active ? CombatSituation[TCombatSituation::Kind] : 0;
  SpecialEventPanel.SetVisible(active);
  const char* scenery = kind == csAsteroids ? "CombatEventPic_Asteroid"
                        : kind == csMines   ? "CombatEventPic_Mine"
                                            : nullptr;
  ui::Image* objects[] = {&SceneryTopPicture, &SceneryMiddlePicture, &SceneryLowerLeftPicture,
                          &SceneryUpperRightPicture};
  for (int i = 0; i < 4; ++i) {
    objects[i]->SetVisible(scenery != nullptr);
    // There are four objects but three pictures, so the last picture is used twice: i of 0, 1 and
    // 2 gives 1, 2 and 3, and i of 3 gives 3 again. For mines the fourth object therefore loads
    // CombatEventPic_Mine3.jpg.
    if (scenery) objects[i]->LoadPicture(std::string(scenery) + std::to_string(i < 3 ? i + 1 : 3) + ".jpg");
  }
  const bool halved = kind == csLongRange;
  // The ships are moved only when the size really changes. The flag must be set before PlaceShips,
  // which reads it.
  if (halved != halfSizeShips_) {
    halfSizeShips_ = halved;
    PlaceShips();
  }
}

// Opens the info panel above the given slot. Slots 1 to 8 take their left edge from the table, so
// slot 1 gives 8 and slot 8 gives 487, while higher slots share 533. A slot outside the bar is
// ignored. AbilityBar is indexed by the slot itself, the table by slot - 1.
void ShipCombatScreen::ShowAbilityPopup(int slot) {
  static constexpr int kLefts[] = {8, 96, 168, 264, 320, 382, 433, 487};
  if (slot < 1 || slot > kAbilityButtons) return;
  InfoPanel.SetLeft(slot <= 8 ? kLefts[slot - 1] : 533);
  InfoPanel.SetTop(280);
  const int ability = AbilityBar[static_cast<std::size_t>(slot)];
  Info_Topic.SetCaption(GetAbilityName(ability));
  Info_Text.SetCaption(GetAbilityDescription(ability));
  InfoPanel.Show();
  InfoPanel.BringToFront();
}

// Called just before the screen opens, so a change to CombatTimers takes effect at the next
// opening and not during a fight.
void ShipCombatScreen::TakeTimerIntervals() {
  TimerPlayerMessage.SetInterval(CombatTimers.PlayerMessage);
  TimerEnemyMessage.SetInterval(CombatTimers.EnemyMessage);
  PlayerFireGunImageTimer.SetInterval(CombatTimers.PlayerFireGunImage);
  EnemyFireGunImageTimer.SetInterval(CombatTimers.EnemyFireGunImage);
  PlayerShieldTimer.SetInterval(CombatTimers.PlayerShield);
  EnemyShieldTimer.SetInterval(CombatTimers.EnemyShield);
}

// Clears what the last fight left on the screen. The Update methods then fill it again from the
// new fight's state.
void ShipCombatScreen::ResetCombatScreen() {
  for (int k = 1; k <= kAbilityButtons; ++k) {
    AbilityPanel[k].Hide();
    AbilityButton(k).Tag = -1;
  }
  for (ui::Row<ui::Image>* row : {&ModImage, &EnemyModImage})
    row->ForEach([](int, ui::Image& icon) {
      // The tag must go back to 0 along with the hiding. If it kept its ability, ShowEffects would
      // take the same ability in the new fight for already shown, skip it and leave the icon
      // hidden.
      icon.Tag = 0;
      icon.Hide();
    });
  // The radars forget their picture, so the fight's first redraw loads one.
  ReinforcementsRadarImage_Left.Tag = -1;
  ReinforcementsRadarImage_Right.Tag = -1;
  // A fight that ended during the enemy's turn left the end of the turn off.
  EndTurnLabel.SetEnabled(true);
  TimerPlayerMessage.SetEnabled(false);
  // Messages of the last fight still waiting for a notice are dropped for both sides, so none is
  // told in the new one.
  for (std::vector<Told>& told : untold_) told.clear();
  PlayerMessageTopic.Hide();
  PlayerMessageText.Hide();
  PlayerMessageShape.Hide();
}

// Prepares both sides for a new fight. The three stored pictures of a side are loaded first, since
// the Primary image then copies the normal one, and the names are taken from the ship records.
void ShipCombatScreen::LoadCombatShipPictures(const CombatSidePictures& player, const CombatSidePictures& enemy) {
  PlayerShip_Normal.LoadPicture(player.normal);
  PlayerShip_Shield.LoadPicture(player.shield);
  PlayerShip_Firing.LoadPicture(player.firing);
  EnemyShip_Normal.LoadPicture(enemy.normal);
  EnemyShip_Shield.LoadPicture(enemy.shield);
  EnemyShip_Firing.LoadPicture(enemy.firing);
  MissilePic.LoadPicture(player.missile);
  // Height and left edge are the same for both missiles; the width comes with the side's pictures.
  MissilePic.SetBounds(10, 0, player.missileWidth, 60);
  EnemyMissilePic.LoadPicture(enemy.missile);
  EnemyMissilePic.SetBounds(10, 0, enemy.missileWidth, 60);
  MissilePanel.SetBounds(270, 380, 130, 60);
  EnemyMissilePanel.SetBounds(400, 380, 130, 60);
  for (ui::Image* image : {&PlayerShip_Normal, &PlayerShip_Shield, &PlayerShip_Firing, &EnemyShip_Normal,
                           &EnemyShip_Shield, &EnemyShip_Firing})
    image->Hide();
  // A fight starts at full size. ShowCombatSituation compares with this flag and halves the ships
  // again if the new situation calls for it.
  halfSizeShips_ = false;
  PlaceShips();
  PlayerShip_Primary.AssignPicture(PlayerShip_Normal);
  EnemyShip_Primary.AssignPicture(EnemyShip_Normal);
  PlayerShip_Primary.Show();
  EnemyShip_Primary.Show();
  PlayerShipName.SetCaption(GetShipName(PlayerShip[TShipRecord::ShipType]));
  const std::int32_t faction = EnemyShip[TShipRecord::Faction];
  // The faction is checked before it is used as an index. A ship without one gets an empty livery,
  // and its name is then shown alone, without a leading space.
  const std::string livery = IsFaction(faction) ? FactionTexts[static_cast<std::size_t>(faction)][2] : std::string();
  EnemyShipName.SetCaption((livery.empty() ? "" : livery + " ") + GetShipName(EnemyShip[TShipRecord::ShipType]));
}

// Each ship's pictures centred in its half of the screen, sized by class.
void ShipCombatScreen::PlaceShips() {
  const std::int32_t playerType = PlayerShip[TShipRecord::ShipType], enemyType = EnemyShip[TShipRecord::ShipType];
  const auto place = [](const CombatShipPictureSize& size, int boxLeft, std::initializer_list<ui::Image*> images) {
    // A picture of 200 by 120 for the player stands at 20 + (300 - 200) / 2 = 70 and 100 + (220 -
    // 120) / 2 = 150. One larger than its box gets a negative offset and sticks out on both sides.
    const int left = boxLeft + (kShipBoxWidth - size.width) / 2, top = kShipTop + (kShipBoxHeight - size.height) / 2;
    for (ui::Image* image : images) image->SetBounds(left, top, size.width, size.height);
  };
  // The size depends on both ship types, so the enemy's call passes them in reverse order. The
  // four images of a side get the same bounds, so a change of picture does not shift the ship.
  place(CombatShipPictureSizeFor(playerType, enemyType, halfSizeShips_), kPlayerShipLeft,
        {&PlayerShip_Normal, &PlayerShip_Shield, &PlayerShip_Firing, &PlayerShip_Primary});
  place(CombatShipPictureSizeFor(enemyType, playerType, halfSizeShips_), kEnemyShipLeft,
        {&EnemyShip_Normal, &EnemyShip_Shield, &EnemyShip_Firing, &EnemyShip_Primary});
}

// Side 0 is the player, and any other value is the enemy. The message stays up until the side's
// timer ticks and EndMessage hides it; a newer message replaces the text and starts the time
// again.
void ShipCombatScreen::ShowCombatMessage(int side, const std::string& topic, const std::string& text) {
  const bool player = side == 0;
  ui::Label& topicLabel = player ? PlayerMessageTopic : EnemyMessageTopic;
  ui::Label& textLabel = player ? PlayerMessageText : EnemyMessageText;
  ui::Timer& timer = player ? TimerPlayerMessage : TimerEnemyMessage;
  // A reader hears each message as it shows; in the mode for the blind the
  // notice that tells it as its timer hides it is what is heard.
  if (BlindCompatibilityMode != 1) ui::SayAloud(MessageReading(topic, text));
  // Readings still waiting are told now, straight after the message. This clears the flag, so the
  // callback already queued finds nothing to do.
  if (readingsPending_) TellChangedReadings();
  topicLabel.SetCaption(topic);
  textLabel.SetCaption(text);
  if (!player) enemyResumePending_ = false;  // the new message is hidden by the next tick
  // Kept for EndMessage, which shows it as a notice. Several messages can gather here before the
  // timer ticks, and their order is preserved.
  if (BlindCompatibilityMode == 1) untold_[player ? 0 : 1].push_back({topic, text});
  timer.SetEnabled(false);  // a later message shows for its full time
  timer.SetEnabled(true);
  // The shape comes first and the labels after it, because each is raised in turn: the other way
  // round, the shape would cover its own text. The casts give the different control types one
  // common base to loop over.
  for (ui::ControlEvents* control :
       {static_cast<ui::ControlEvents*>(player ? &PlayerMessageShape : &EnemyMessageShape),
        static_cast<ui::ControlEvents*>(player ? &PlayerMessageTopic : &EnemyMessageTopic),
        static_cast<ui::ControlEvents*>(player ? &PlayerMessageText : &EnemyMessageText)}) {
    control->Show();
    control->BringToFront();
  }
}

// Shows the firing picture until the side's gun timer restores the normal one. The timer is
// switched off and on so that a second shot gets its full time.
void ShipCombatScreen::ShowCombatGunFire(int side) {
  const bool player = side == 0;
  ui::Timer& timer = player ? PlayerFireGunImageTimer : EnemyFireGunImageTimer;
  timer.SetEnabled(false);
  timer.Tag = 0;
  (player ? PlayerShip_Primary : EnemyShip_Primary).AssignPicture(player ? PlayerShip_Firing : EnemyShip_Firing);
  timer.SetEnabled(true);
}

// Shows the shield picture on the ship that was hit; the side's shield timer puts the normal one
// back.
void ShipCombatScreen::ShowCombatHitFlash(int side) {
  const bool player = side == 0;
  (player ? PlayerShip_Primary : EnemyShip_Primary).AssignPicture(player ? PlayerShip_Shield : EnemyShip_Shield);
  (player ? PlayerShieldTimer : EnemyShieldTimer).SetEnabled(true);
}

// Takes a side's message down and, in the mode for the blind, tells what was shown meanwhile as
// notices, one after the other. It does not resume the enemy's turn; TimerEnemyMessageTimer does
// that.
void ShipCombatScreen::EndMessage(int side) {
  const bool player = side == 0;
  (player ? TimerPlayerMessage : TimerEnemyMessage).SetEnabled(false);
  (player ? PlayerMessageShape : EnemyMessageShape).Hide();
  (player ? PlayerMessageTopic : EnemyMessageTopic).Hide();
  (player ? PlayerMessageText : EnemyMessageText).Hide();
  // Taken first: a notice is modal, and messages shown meanwhile wait for the next tick.
  std::vector<Told> told;
  // The swap empties the member, so messages added while a notice is open go into a fresh list and
  // do not disturb the loop below.
  told.swap(untold_[player ? 0 : 1]);
  // If the mode was switched off since the messages were kept, they are dropped without a notice.
  if (BlindCompatibilityMode != 1) return;
  for (const Told& message : told) CallScreen(Screens().ShowMessage3, message.topic, message.text);
}

void ShipCombatScreen::TimerPlayerMessageTimer() { EndMessage(0); }

// The first tick ends the message and sets enemyResumePending_. If a dialog is then open, the
// timer is started again, and later ticks skip EndMessage and only test for the dialog. Once it
// has gone, the flag is cleared, the timer stops and the enemy's turn goes on.
void ShipCombatScreen::TimerEnemyMessageTimer() {
  if (!enemyResumePending_) {
    // Set before EndMessage, whose notices are modal: an enemy message arriving during them clears
    // the flag, and setting it afterwards would undo that.
    enemyResumePending_ = true;
    EndMessage(1);
  }
  // This timer is what moves a waiting enemy turn on, but only once no dialog
  // is open over the screen: the script must not end the fight under a notice.
  // It tries again on its next tick.
  if (ShipCombatOver == 0 && DialogOverScreen()) {
    // Needed because EndMessage has switched the timer off; without it no further tick would come
    // and the enemy's turn would stay halted.
    TimerEnemyMessage.SetEnabled(true);
    return;
  }
  // Flag and timer are settled before the turn resumes, so a message shown by the resumed turn can
  // start the timer without having it stopped here.
  enemyResumePending_ = false;
  TimerEnemyMessage.SetEnabled(false);
  ResumeEnemyTurn();
}

// This screen is itself shown modally, so finding it on top does not count as a dialog. With no
// modal form at all the answer is also false.
bool ShipCombatScreen::DialogOverScreen() const {
  const ui::Form* top = ui::TopModalForm();
  return top != nullptr && top != this;
}

void ShipCombatScreen::CombatLogLinkClick() {
  if (!combatLogWindow) return;
  combatLogWindow->Show();
  combatLogWindow->BringToFront();
}

void ShipCombatScreen::FormClose() {
  // Nothing of the fight acts once its screen has closed.
  for (ui::Timer* timer : {&TimerPlayerMessage, &TimerEnemyMessage, &PlayerFireGunImageTimer, &EnemyFireGunImageTimer,
                           &PlayerShieldTimer, &EnemyShieldTimer, &SkillIconDragTimer, &PopupTimer})
    timer->SetEnabled(false);
  // A leftover flag would make the next fight's first enemy tick look like a retry, and its
  // message would not be taken down.
  enemyResumePending_ = false;
  for (std::vector<Told>& told : untold_) told.clear();
  ShipCombatOver = 0;
  if (combatLogWindow) combatLogWindow->Close();
}

// Fills the table of screen calls, through which the combat code reaches this screen. The
// callbacks look up shipCombatScreen each time they run, so the screen must exist when a call is
// made, not yet when they are installed.
void InstallShipCombatScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowShipCombatScreen = [] {
    shipCombatScreen->TakeTimerIntervals();
    shipCombatScreen->ShowModal();
  };
  calls.CloseShipCombatScreen = [] { shipCombatScreen->Close(); };
  calls.ResetCombatScreen = [] { shipCombatScreen->ResetCombatScreen(); };
  calls.LoadCombatShipPictures = [] {
    shipCombatScreen->LoadCombatShipPictures(GetCombatShipPictures(true), GetCombatShipPictures(false));
  };
  calls.UpdateShieldPictures = [] { shipCombatScreen->UpdateShieldPictures(); };
  calls.UpdateActionPointDisplay = [] { shipCombatScreen->UpdateActionPointDisplay(); };
  calls.UpdateMissileVolleys = [] { shipCombatScreen->UpdateMissileVolleys(); };
  calls.UpdateActiveModifiers = [] { shipCombatScreen->UpdateActiveModifiers(); };
  calls.UpdateReinforcementRadar = [] { shipCombatScreen->UpdateReinforcementRadar(); };
  calls.UpdateAbilityHints = [] { shipCombatScreen->UpdateAbilityHints(); };
  calls.UpdateCombatScreenReaderLabels = [] { shipCombatScreen->UpdateCombatScreenReaderLabels(); };
  calls.UpdateCombatLogLink = [] { shipCombatScreen->UpdateCombatLogLink(); };
  calls.UpdateCombatAbilityBar = [] { shipCombatScreen->UpdateAbilityBar(); };
  calls.ShowCombatSituation = [] { shipCombatScreen->ShowCombatSituation(); };
  calls.ShowCombatMessage = [](std::int32_t side, const std::string& topic, const std::string& text) {
    shipCombatScreen->ShowCombatMessage(side, topic, text);
  };
  // Starts a side's timer without a new message. For the enemy this is enough to move its turn on,
  // since the tick leads to ResumeEnemyTurn.
  calls.StartCombatMessageTimer = [](std::int32_t side) {
    ui::Timer& timer = side == 0 ? shipCombatScreen->TimerPlayerMessage : shipCombatScreen->TimerEnemyMessage;
    timer.SetEnabled(false);
    timer.SetEnabled(true);
  };
  calls.ShowCombatGunFire = [](std::int32_t side) { shipCombatScreen->ShowCombatGunFire(side); };
  calls.ShowCombatHitFlash = [](std::int32_t side) { shipCombatScreen->ShowCombatHitFlash(side); };
  calls.SetCombatEndTurnEnabled = [](bool enabled) { shipCombatScreen->EndTurnLabel.SetEnabled(enabled); };
  calls.HideCombatInfoPanel = [] {
    // Stopped before the panel is hidden, so that no tick still due arrives after it.
    shipCombatScreen->PopupTimer.SetEnabled(false);
    shipCombatScreen->InfoPanel.Hide();
  };
}
