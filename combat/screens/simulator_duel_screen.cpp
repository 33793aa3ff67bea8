/*
 * Draws the combat simulator's duel and passes the player's input on to the duel rules. The
 * constructor styles the controls and wires their handlers; the combat timer then calls
 * SimulatorCombatTick, and the rules reach back through the hooks set by
 * InstallSimulatorDuelScreen. The refreshes take no arguments: they read shared records such as
 * PlayerShip, EnemyShip and AbilityBar and redraw one part each. ResetSimulatorControls has to run
 * before a new duel's first button refresh, because buttons and effect icons use Tag to remember
 * what they last drew.
 */
#include "combat/screens/simulator_duel_screen.h"

#include <cstdio>
#include <stdexcept>

#include "audio/sound_effects.h"
#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "combat/simulator_duel.h"
#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/keyboard_focus.h"

namespace {

constexpr ui::Color kPlayerPlate = ui::Rgb(206, 215, 253);
constexpr ui::Color kEnemyPlate = ui::Rgb(255, 36, 36);
constexpr ui::Color kCounterColor = ui::Rgb(180, 194, 252);
// Timer intervals indexed by speed button 1..4, with index 0 unused. Pause passes 0, and the other
// three shrink from 1500 to 1000, so a smaller number means a faster duel.
constexpr int kSpeeds[5] = {0, 0, 1500, 1200, 1000};

ui::Font Narrow(int pixels, bool bold, ui::Color color = ui::colors::Black) {
  return ui::Font{.name = "Arial Narrow", .pixelHeight = pixels, .bold = bold, .color = color};
}

// The art pieces: place and whether the layout shows them.
struct ArtPiece {
  // Unscaled layout units; LayoutSimulatorScreen puts them through ScaleUI.
  int left, top, width, height;
  bool shown;
};
// The index is the piece number used in the picture's file name, so entry 0 is a filler and the
// order must not change. Pieces marked false keep their row to hold the numbering.
constexpr ArtPiece kArt[37] = {
    {},
    {0, 0, 226, 121, true},
    {226, 0, 351, 82, true},
    {577, 0, 217, 125, true},
    {226, 82, 271, 315, false},
    {497, 82, 80, 70, true},
    {0, 121, 24, 198, true},
    {24, 121, 202, 198, false},
    {577, 121, 202, 186, false},
    {779, 125, 15, 186, true},
    {497, 152, 80, 183, false},
    {577, 311, 165, 24, false},
    {742, 311, 52, 24, true},
    {0, 319, 74, 81, true},
    {0, 0, 0, 0, false},
    {0, 0, 0, 0, false},
    {545, 335, 249, 62, true},
    {226, 397, 39, 8, true},
    {226, 397, 0, 0, false},
    {527, 397, 267, 9, true},
    {0, 397, 226, 5, true},
    {0, 405, 9, 53, true},
    {9, 405, 209, 22, true},
    {218, 405, 47, 30, true},
    {527, 406, 47, 29, true},
    {574, 406, 208, 21, true},
    {782, 406, 12, 29, true},
    {9, 427, 209, 8, true},
    {574, 427, 208, 8, true},
    {9, 435, 222, 23, true},
    {231, 435, 34, 23, true},
    {527, 435, 33, 133, true},
    {560, 435, 225, 23, true},
    {785, 435, 9, 133, true},
    {265, 440, 262, 128, true},
    {0, 458, 265, 110, true},
    {560, 458, 225, 110, true},
};

// The pictures of a duel ship by its type 1..3.
struct DuelShipPictures {
  // Player pictures use the _R files and enemy pictures the _L files, so one type can serve on
  // either side.
  const char* playerShip;
  const char* enemyShip;
  const char* playerMissile;
  const char* enemyMissile;
  // Top-left corner of the gun fire panel on the screen; it differs by type because the ships'
  // pictures differ.
  int playerFireLeft, playerFireTop;
  const char* playerFire;
  int enemyFireLeft, enemyFireTop;
  const char* enemyFire;
};
// Indexed by ship type, with an empty entry 0 whose pointers are null. Types 2 and 3 differ in
// their ship pictures alone and share missiles, fire pictures and fire positions.
constexpr DuelShipPictures kShipPictures[4] = {
    {},
    {"Viraviv_Ralthi_R.jpg", "Viraviv_Ralthi_L.jpg", "Viraviv_Missile_R.jpg", "Viraviv_Missile_L.jpg", 250, 243,
     "Viraviv_Firing_R.jpg", 531, 258, "Viraviv_Firing_L.jpg"},
    {"Federation_Avenger_R.jpg", "Federation_Avenger_L.jpg", "Federation_Missile_R.jpg", "Federation_Missile_L.jpg",
     243, 264, "Federation_Firing_R.jpg", 494, 298, "Federation_Firing_L.jpg"},
    {"Federation_Shadowcat_R.jpg", "Federation_Shadowcat_L.jpg", "Federation_Missile_R.jpg", "Federation_Missile_L.jpg",
     243, 264, "Federation_Firing_R.jpg", 494, 298, "Federation_Firing_L.jpg"},
};

// A type outside 1..3 falls back to type 1, which keeps the null pointers of entry 0 away from
// LoadPicture.
const DuelShipPictures& PicturesOf(std::int32_t type) { return kShipPictures[type >= 1 && type <= 3 ? type : 1]; }

// Pads to at least two digits, so 7 gives "07", to match the numbering of the picture files.
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// "Shield_NN.jpg" of 30 steps; above the base the bar is full, below 0 empty.
std::string ShieldPicture(const TDataRow& ship) {
  // The full value comes from the ship type and the current value from the duel record, so a
  // record above its type's base is possible and is handled below.
  const std::int32_t base = GetShipBaseShields(ship[TShipRecord::ShipType]);
  const std::int32_t shields = ship[TShipRecord::Shields];
  int step = 0;
  // Testing base first avoids a division by zero, and the product is taken in 64 bits so that
  // large shields cannot overflow. The division rounds down: 150 of 400 is 4500 / 400, step 11,
  // while 10 of 400 is 300 / 400, step 0, an empty bar for a ship that still has shields.
  if (base > 0 && shields > 0) step = shields >= base ? 30 : static_cast<int>(std::int64_t{shields} * 30 / base);
  return "Shield_" + TwoDigits(step) + ".jpg";
}

// Points outside 0..5 draw picture 00; they are not clamped to the nearest end, so 6 looks like 0.
std::string ComboPicture(std::int32_t points) {
  return "Combo_" + TwoDigits(points >= 0 && points <= 5 ? points : 0) + ".jpg";
}

// The info pop-up's place over ability button n.
constexpr int kInfoLeft[13] = {0, 8, 96, 168, 264, 327, 433, 488, 541, 595, 611, 611, 611};
// Lefts and tops are both indexed by button number. Slots 10 to 12 share left 611 because the
// pop-up is 181 wide: 611 + 181 = 792 still fits the form's 797, and following the buttons further
// right would not.
constexpr int kInfoTop[13] = {0, 318, 318, 318, 315, 315, 315, 315, 315, 315, 315, 315, 315};

}  // namespace

// The plate and both labels are children of Panel, so Panel must stay the first member declared,
// and showing or hiding it covers them all.
DuelMessagePanel::DuelMessagePanel(QWidget* parent, const std::string& prefix, int left, int top, ui::Color plate)
    : Panel(parent, (prefix + "Panel").c_str(), left, top, 124, 48),
      Plate(&Panel, (prefix + "Plate").c_str(), 0, 0, 124, 48, ui::ShapeKind::RoundRect),
      Topic(&Panel, (prefix + "Topic").c_str(), 2, 3, 120, 17),
      Text(&Panel, (prefix + "Text").c_str(), 2, 21, 120, 24) {
  // Lets the screen show through at the corners that the rounded plate leaves free.
  Panel.SetTransparent(true);
  Plate.SetBrushColor(plate);
  Plate.SetPen(ui::colors::Black);
  ui::Font topic = Narrow(13, true);
  topic.underline = true;
  Topic.SetFont(topic);
  Text.SetFont(Narrow(16, true));
  for (ui::Label* label : {&Topic, &Text}) {
    label->SetAlignment(ui::Alignment::Center);
    label->SetTransparent(true);
  }
  // Stays hidden until UpdateSimulatorMessages finds a message with ticks left.
  Panel.Hide();
}

int SimulatorDuelScreen::ModLeft(int k, bool enemy) {
  static constexpr int kPlayer[9] = {0, 47, 67, 87, 107, 126, 146, 164, 184};
  static constexpr int kEnemy[9] = {0, 590, 610, 630, 650, 670, 689, 709, 729};
  return (enemy ? kEnemy : kPlayer)[k >= 1 && k <= 8 ? k : 1];
}

// Turns button number 1..12 into array index 0..11. The check comes before the cast because 0
// would otherwise wrap to a huge unsigned index; a bad number throws with the number in its
// message.
std::size_t SimulatorDuelScreen::Slot(int n) {
  if (n < 1 || n > 12) throw std::out_of_range("AbilityButton" + std::to_string(n) + ": the bar has 12");
  return static_cast<std::size_t>(n - 1);
}

// The controls already exist here, built by the member initialisers in the header. The body sets
// their looks and handlers; ship pictures wait for LoadSimulatorShipPictures, as they depend on
// the duel's ship types.
SimulatorDuelScreen::SimulatorDuelScreen() : ui::Form("SimulatorDuelScreen", 797, 571) {
  SetCaption("Combat simulator");
  ScreenBackground.LoadPicture("Simulator_Background.jpg");
  for (ui::Image* ship : {&PlayerShipPicture, &EnemyShipPicture}) {
    ship->SetStretch(true);
    ship->SetTransparent(true);
  }
  PlayerShield.LoadPicture("Simulator_PlayerShield.jpg");
  EnemyShield.LoadPicture("Simulator_EnemyShield.jpg");
  for (ui::Image* shield : {&PlayerShield, &EnemyShield}) {
    shield->SetTransparent(true);
    // Shown for a moment by FlashShield and hidden again by the shield timers.
    shield->Hide();
  }
  PlayerGunFire.Hide();
  EnemyGunFire.Hide();
  for (ui::Panel* panel :
       {&PlayerShieldPanel, &EnemyShieldPanel, &PlayerComboPointDisplayPanel, &EnemyComboPointDisplayPanel})
    panel->SetTransparent(true);
  for (ui::Panel* panel : {&PlayerReinforcementPanel, &EnemyReinforcementPanel}) {
    panel->SetColor(kCounterColor);
    panel->Hide();
  }
  for (ui::Label* count : {&PlayerReinforcementText, &EnemyReinforcementText}) {
    count->SetFont({.name = "Arial Narrow", .pixelHeight = 27, .bold = true, .color = ui::colors::Black});
    count->SetAlignment(ui::Alignment::Center);
    count->SetTransparent(true);
  }
  MissilePanel.Hide();
  EnemyMissilePanel.Hide();
  for (ui::Label* count : {&MissileCount, &EnemyMissileCount}) {
    count->SetFont({.name = "Arial Narrow", .pixelHeight = 11, .bold = true, .color = ui::colors::White});
    count->SetTransparent(true);
    // The counts are children of the form, not of the missile panels, so they have to be hidden
    // separately.
    count->Hide();
  }

  // Entry 0 is a filler so that the index equals the panel number.
  static constexpr QPoint kPlayerPanels[5] = {{}, {216, 165}, {215, 328}, {66, 163}, {47, 340}};
  static constexpr QPoint kEnemyPanels[5] = {{}, {445, 165}, {448, 328}, {591, 162}, {615, 340}};
  for (int n = 1; n <= 4; ++n) {
    // Slot 0 of both arrays stays null; code that walks the panels must start at 1.
    PlayerMessages[static_cast<std::size_t>(n)] = std::make_unique<DuelMessagePanel>(
        this, "PlayerMessage" + std::to_string(n), kPlayerPanels[n].x(), kPlayerPanels[n].y(), kPlayerPlate);
    EnemyMessages[static_cast<std::size_t>(n)] = std::make_unique<DuelMessagePanel>(
        this, "EnemyMessage" + std::to_string(n), kEnemyPanels[n].x(), kEnemyPanels[n].y(), kEnemyPlate);
  }
  for (ui::Shape* dot : {&PlayerFirstMessageDot, &PlayerSecondMessageDot}) dot->SetBrushColor(kPlayerPlate);
  for (ui::Shape* dot : {&EnemyFirstMessageDot, &EnemySecondMessageDot}) dot->SetBrushColor(kEnemyPlate);
  for (ui::Shape* dot :
       {&PlayerFirstMessageDot, &PlayerSecondMessageDot, &EnemyFirstMessageDot, &EnemySecondMessageDot})
    dot->Hide();

  for (int k = 1; k <= 8; ++k) {
    for (ui::Image* icon : {&ModImage[k], &EnemyModImage[k]}) {
      icon->SetStretch(true);
      icon->Hide();
      // A click on an effect icon of either side is handled as a click on ability button 4.
      icon->OnClick = [this] { AbilityButtonClick(4); };
    }
    // k is captured by value because the handler runs long after the loop has ended.
    ModImage[k].OnMouseMove = [this, k](int, int) { ShowSimulatorPlayerModifierInfo(k); };
    EnemyModImage[k].OnMouseMove = [this, k](int, int) { ShowSimulatorEnemyModifierInfo(k); };
  }
  for (int n = 1; n <= 12; ++n) {
    AbilityPanel[n].SetTransparent(true);
    AbilityPanel[n].Hide();
    const std::string name = "AbilityButton" + std::to_string(n);
    // The button sits at 0, 0 inside its slot's panel, so hiding the panel hides the button too.
    // It must be created before the AbilityButton(n) call below, which dereferences this pointer.
    abilityButtons_[Slot(n)] = std::make_unique<ui::Image>(&AbilityPanel[n].Widget(), name.c_str(), 0, 0, 53, 53);
    ui::Image& button = AbilityButton(n);
    ui::JoinFocusGroup(button, &abilityButtons_);  // the bar: one stop, the arrows along it
    button.SetStretch(true);
    button.OnClick = [this, n] { AbilityButtonClick(n); };
    button.OnMouseMove = [this, n](int, int) { ShowSimulatorAbilityInfo(n); };
  }

  InfoShape.SetBrushColor(kCounterColor);
  InfoShape.SetPen(ui::colors::Black);
  ui::Font name = Narrow(11, true);
  name.underline = true;
  InfoNameLabel.SetFont(name);
  InfoNameLabel.SetAlignment(ui::Alignment::Center);
  InfoSummaryLabel.SetFont(Narrow(11, true));
  InfoTextLabel.SetFont(Narrow(11, false));
  InfoComboLabel.SetFont(Narrow(11, true));
  for (ui::Label* label : {&InfoNameLabel, &InfoSummaryLabel, &InfoTextLabel, &InfoComboLabel}) {
    label->SetTransparent(true);
    label->SetWordWrap(true);
  }
  InfoPanel.Hide();

  // Index 0 is null so that b matches the button numbers used by SpeedButtonClick and kSpeeds.
  ui::SpeedButton* speeds[5] = {nullptr, &PauseButton, &NormalSpeedButton, &FastSpeedButton, &FastestSpeedButton};
  const char* speedNames[5] = {nullptr, "Pause", "Normal speed", "Fast", "Fastest"};
  for (int b = 1; b <= 4; ++b) {
    speeds[b]->SetFlat(true);
    speeds[b]->SetTransparent(true);
    // Button 2 starts out yellow as the chosen speed, matching the 1500 that CombatTimer is
    // created with. Change kSpeeds[2], that initial interval and this colour together.
    speeds[b]->SetFont({.name = "Tahoma", .pixelHeight = 11, .color = b == 2 ? ui::colors::Yellow : ui::colors::White});
    // The captions are signs such as "||", so assistive tools need a name in words.
    speeds[b]->SetAccessibleText(speedNames[b]);
    speeds[b]->OnClick = [this, b] { SpeedButtonClick(b); };
  }
  LeaveButton.SetFlat(true);
  LeaveButton.SetTransparent(true);
  LeaveButton.SetFont({.name = "Tahoma", .pixelHeight = 11, .color = ui::colors::White});
  LeaveButton.SetAccessibleText("Leave the duel");
  LeaveButton.OnClick = [this] { Close(); };
  OnEscape = [this] { Close(); };
  CheatSpot.OnDblClick = [this] { CheatSpotDblClick(); };

  // The pop-up has no leave event of its own: it goes away when the mouse moves over the
  // background.
  OnMouseMove = [this](int, int) { HideSimulatorInfoPanel(); };
  // These art pieces lie where the mouse goes after leaving an icon or button: 1 and 3 are behind
  // the two rows of effect icons, 34 to 36 along the bottom. They need the handler themselves, as
  // they cover the form there.
  for (int n : {1, 3, 34, 35, 36}) ScreenArt[n].OnMouseMove = [this](int, int) { HideSimulatorInfoPanel(); };
  // Each tick runs the duel rules, which redraw the screen through the installed hooks; nothing is
  // refreshed here.
  CombatTimer.OnTimer = [] { SimulatorCombatTick(); };
  // Acts as a one-shot: the handler hides the shield and switches its own timer off until
  // FlashShield enables it again.
  PlayerShieldTimer.OnTimer = [this] {
    PlayerShield.Hide();
    PlayerShieldTimer.SetEnabled(false);
  };
  EnemyShieldTimer.OnTimer = [this] {
    EnemyShield.Hide();
    EnemyShieldTimer.SetEnabled(false);
  };
  PlayerFireGunImageTimer.OnTimer = [this] {
    PlayerFireGunImageTimer.SetEnabled(false);
    PlayerGunFire.Hide();
  };
  EnemyFireGunImageTimer.OnTimer = [this] {
    EnemyFireGunImageTimer.SetEnabled(false);
    EnemyGunFire.Hide();
  };
  // A duel left by its screen stops ticking.
  OnClose = [this] { CombatTimer.SetEnabled(false); };
}

// Hides all 36 pieces first and then loads, places and shows those marked in kArt, so it can be
// called again without leaving old pieces behind.
void SimulatorDuelScreen::LayoutSimulatorScreen() {
  for (int n = 1; n <= 36; ++n) {
    ui::Image& art = ScreenArt[n];
    art.Hide();
    // Pieces 1 to 13 are stretched to their bounds; the later ones are not.
    art.SetStretch(n <= 13);
  }
  for (int n = 1; n <= 36; ++n) {
    const ArtPiece& piece = kArt[n];
    // A piece that is not shown stays hidden and its picture file is never loaded.
    if (!piece.shown) continue;
    ui::Image& art = ScreenArt[n];
    art.LoadPicture("Screen_KLEIN_" + TwoDigits(n) + ".jpg");
    art.SetBounds(ScaleUI(piece.left), ScaleUI(piece.top), ScaleUI(piece.width), ScaleUI(piece.height));
    art.Show();
  }
  // Moves the counts to their scaled places and passes their current size back unchanged.
  MissileCount.SetBounds(ScaleUI(243), ScaleUI(424), MissileCount.Width(), MissileCount.Height());
  EnemyMissileCount.SetBounds(ScaleUI(536), ScaleUI(423), EnemyMissileCount.Width(), EnemyMissileCount.Height());
}

// Redraws all the duel's changing parts. Each refresh reads its own records, and none relies on
// another having run first.
void SimulatorDuelScreen::UpdateSimulatorScreen() {
  UpdateSimulatorShields();
  UpdateSimulatorAbilityButtons();
  UpdateSimulatorMissiles();
  UpdateSimulatorActiveModifiers();
  UpdateSimulatorComboPoints();
  UpdateSimulatorReinforcements();
  UpdateSimulatorMessages();
}

void SimulatorDuelScreen::UpdateSimulatorShields() {
  PlayerShieldDisplay.LoadPicture(ShieldPicture(PlayerShip));
  EnemyShieldDisplay.LoadPicture(ShieldPicture(EnemyShip));
  // The spoken text gives the exact shields, where the bar shows just 30 steps.
  PlayerShieldDisplay.SetAccessibleText("Your shields: " + std::to_string(PlayerShip[TShipRecord::Shields]));
  EnemyShieldDisplay.SetAccessibleText("Enemy shields: " + std::to_string(EnemyShip[TShipRecord::Shields]));
}

// Tag holds what a button last drew: 1 for cooling, 0 for ready, -1 after a reset. Pictures are
// loaded when that state changes, not on each tick. Tag does not record the ability, so putting
// another ability in a slot needs ResetSimulatorControls first.
void SimulatorDuelScreen::UpdateSimulatorAbilityButtons() {
  for (int n = 1; n <= 12; ++n) {
    const std::int32_t ability = AbilityBar[static_cast<std::size_t>(n)];
    // Skips an empty slot without hiding it; its panel is hidden because the reset hid it.
    if (ability <= 0) continue;
    ui::Image& button = AbilityButton(n);
    const bool cooling = AbilityCooldowns[static_cast<std::size_t>(n)] != 0;
    // The -1 set by the reset differs from both 0 and 1, so the first refresh after it always
    // loads a picture.
    if (cooling && button.Tag != 1) {
      button.LoadPicture(GetAbilityIcon(ability) + "_off.jpg");
      // A cooling button is disabled as well as drawn "off", and the branch below enables it again
      // once the cooldown reaches 0.
      button.SetEnabled(false);
      button.Tag = 1;
    } else if (!cooling && button.Tag != 0) {
      button.LoadPicture(GetAbilityIcon(ability) + "_on.jpg");
      button.SetEnabled(true);
      button.Tag = 0;
    }
    button.SetAccessibleText(GetAbilityName(ability));
    AbilityPanel[n].Show();
  }
}

void SimulatorDuelScreen::UpdateSimulatorMissiles() {
  const auto show = [](const TDataRow& volley, ui::Panel& panel, ui::Image& picture, ui::Label& count) {
    const bool flying = volley[TMissileVolley::InFlight] != 0;
    panel.SetVisible(flying);
    picture.SetVisible(flying);
    count.SetVisible(flying);
    // A volley that is not in flight leaves the old number in place, which does no harm while the
    // label is hidden.
    if (flying) count.SetCaption(std::to_string(volley[TMissileVolley::TurnsToImpact]));
  };
  show(PlayerMissileVolley, MissilePanel, MissilePic, MissileCount);
  show(EnemyMissileVolley, EnemyMissilePanel, EnemyMissilePic, EnemyMissileCount);
}

// Tag is 1 while an icon is drawn, so the picture and hint are loaded when a slot turns active and
// kept until it turns inactive. A different ability shows up in the same icon after a refresh has
// seen the slot inactive.
void SimulatorDuelScreen::UpdateSimulatorActiveModifiers() {
  const auto draw = [](const EffectRows& effects, ui::Row<ui::Image>& icons) {
    for (int k = 1; k <= 8; ++k) {
      const TDataRow& slot = effects[static_cast<std::size_t>(k)];
      ui::Image& icon = icons[k];
      if (slot[TEffectSlot::Active] != 0 && icon.Tag == 0) {
        const std::int32_t ability = slot[TEffectSlot::Ability];
        icon.LoadPicture(GetAbilityIcon(ability) + "_ActiveMod.jpg");
        icon.Tag = 1;
        icon.SetHint("Active: " + GetAbilityName(ability));
        icon.SetAccessibleText("Active: " + GetAbilityName(ability));
        icon.Show();
      } else if (slot[TEffectSlot::Active] == 0 && icon.Tag == 1) {
        icon.Tag = 0;
        icon.Hide();
      }
    }
  };
  draw(PlayerEffects, ModImage);
  draw(EnemyEffects, EnemyModImage);
}

void SimulatorDuelScreen::UpdateSimulatorComboPoints() {
  PlayerComboPointDisplay.LoadPicture(ComboPicture(PlayerShip[TShipRecord::ComboPoints]));
  EnemyComboPointDisplay.LoadPicture(ComboPicture(EnemyShip[TShipRecord::ComboPoints]));
}

// The caption is written even at 0, but the panel is visible just while ticks remain.
void SimulatorDuelScreen::UpdateSimulatorReinforcements() {
  const auto draw = [](const TDataRow& ship, ui::Panel& panel, ui::Label& text) {
    const std::int32_t ticks = ship[TShipRecord::Reinforcements];
    text.SetCaption(std::to_string(ticks));
    panel.SetVisible(ticks > 0);
  };
  draw(PlayerShip, PlayerReinforcementPanel, PlayerReinforcementText);
  draw(EnemyShip, EnemyReinforcementPanel, EnemyReinforcementText);
}

void SimulatorDuelScreen::UpdateSimulatorMessages() {
  const auto draw = [](const SimulatorMessages& messages, std::array<std::unique_ptr<DuelMessagePanel>, 5>& panels,
                       ui::Shape& dot1, ui::Shape& dot2) {
    // Starts at 1 because panel 0 is null. The panel arrays have room for numbers up to 4, so
    // raising kSimulatorMessagePanels means enlarging them and creating more panels.
    for (int n = 1; n <= kSimulatorMessagePanels; ++n) {
      const SimulatorMessage& message = messages[static_cast<std::size_t>(n)];
      DuelMessagePanel& panel = *panels[static_cast<std::size_t>(n)];
      const bool shown = message.ticks > 0;
      // An expired message keeps its old captions, since its panel is hidden on the next lines.
      if (shown) {
        panel.Topic.SetCaption(message.topic);
        panel.Text.SetCaption(message.text);
      }
      panel.Panel.SetVisible(shown);
      // The dots are separate shapes on the form and have to follow panels 1 and 2 by hand; panels
      // 3 and 4 have none.
      if (n == 1) dot1.SetVisible(shown);
      if (n == 2) dot2.SetVisible(shown);
    }
  };
  draw(SimulatorMessagesOf(Side::Player), PlayerMessages, PlayerFirstMessageDot, PlayerSecondMessageDot);
  draw(SimulatorMessagesOf(Side::Enemy), EnemyMessages, EnemyFirstMessageDot, EnemySecondMessageDot);
}

// Shared by the ability buttons and the effect icons. It moves the pop-up without resizing it and
// fills it before showing it; the combo line appears for ability buttons alone.
void SimulatorDuelScreen::ShowInfoAt(int left, int top, int ability, bool comboLine) {
  InfoPanel.SetBounds(left, top, InfoPanel.Width(), InfoPanel.Height());
  InfoNameLabel.SetCaption(GetAbilityName(ability));
  InfoSummaryLabel.SetCaption(GetAbilitySummary(ability));
  InfoTextLabel.SetCaption(GetAbilityDescription(ability));
  InfoComboLabel.SetVisible(comboLine);
  InfoPanel.Show();
}

void SimulatorDuelScreen::ShowSimulatorAbilityInfo(int n) {
  // The check guards the plain array reads below, which have no bounds check of their own.
  if (n < 1 || n > 12) return;
  ShowInfoAt(kInfoLeft[n], kInfoTop[n], AbilityBar[static_cast<std::size_t>(n)], true);
}

void SimulatorDuelScreen::ShowSimulatorPlayerModifierInfo(int k) {
  if (k < 1 || k > 8) return;
  // One fixed place serves all eight icons: they end at 8 + 20 = 28, so a top of 34 opens the
  // pop-up just below them. Active is not tested, as the icon is hidden while its slot is
  // inactive.
  ShowInfoAt(39, 34, PlayerEffects[static_cast<std::size_t>(k)][TEffectSlot::Ability], false);
}

void SimulatorDuelScreen::ShowSimulatorEnemyModifierInfo(int k) {
  if (k < 1 || k > 8) return;
  ShowInfoAt(575, 34, EnemyEffects[static_cast<std::size_t>(k)][TEffectSlot::Ability], false);
}

void SimulatorDuelScreen::HideSimulatorInfoPanel() { InfoPanel.Hide(); }

// Puts the controls back to "nothing drawn yet", so that the next refreshes load pictures for the
// new duel's abilities and effects.
void SimulatorDuelScreen::ResetSimulatorControls() {
  for (int n = 1; n <= 12; ++n) {
    AbilityPanel[n].Hide();
    AbilityButton(n).SetHint(" ");
    // Neither ready (0) nor cooling (1), which makes UpdateSimulatorAbilityButtons load the
    // picture whatever the state.
    AbilityButton(n).Tag = -1;
  }
  for (int k = 1; k <= 8; ++k)
    for (ui::Image* icon : {&ModImage[k], &EnemyModImage[k]}) {
      icon->Hide();
      // Must go together with the Hide above: with Tag left at 1, an effect active in the next
      // duel would never be shown.
      icon->Tag = 0;
    }
  // Redraws from the message records and does not clear them, so a message with ticks left stays
  // visible.
  UpdateSimulatorMessages();
}

// Call it once the ship types are in PlayerShip and EnemyShip. Each side's missile and gun fire
// follow its own ship type, and the fire panels move to suit the picture.
void SimulatorDuelScreen::LoadSimulatorShipPictures() {
  const DuelShipPictures& player = PicturesOf(PlayerShip[TShipRecord::ShipType]);
  const DuelShipPictures& enemy = PicturesOf(EnemyShip[TShipRecord::ShipType]);
  PlayerShipPicture.LoadPicture(player.playerShip);
  EnemyShipPicture.LoadPicture(enemy.enemyShip);
  MissilePic.LoadPicture(player.playerMissile);
  EnemyMissilePic.LoadPicture(enemy.enemyMissile);
  PlayerGunFire.SetBounds(player.playerFireLeft, player.playerFireTop, 66, PlayerGunFire.Height());
  PlayerGunFirePicture.LoadPicture(player.playerFire);
  EnemyGunFire.SetBounds(enemy.enemyFireLeft, enemy.enemyFireTop, 63, EnemyGunFire.Height());
  EnemyGunFirePicture.LoadPicture(enemy.enemyFire);
}

// Shows the shield and starts its timer; the timer's handler in the constructor hides it again.
void SimulatorDuelScreen::FlashShield(bool player) {
  (player ? PlayerShield : EnemyShield).Show();
  (player ? PlayerShieldTimer : EnemyShieldTimer).SetEnabled(true);
}

// Plays the sound before the rules decide, so it is heard whether or not the ability can be used.
// Effect icons arrive here too, as button 4.
void SimulatorDuelScreen::AbilityButtonClick(int n) {
  PlayButtonSound();
  SimulatorAbilityClick(n);
}

// Changes the interval of CombatTimer without enabling or disabling it. The check keeps the button
// number inside kSpeeds.
void SimulatorDuelScreen::SpeedButtonClick(int button) {
  if (button < 1 || button > 4) return;
  CombatTimer.SetInterval(kSpeeds[button]);
  ui::SpeedButton* speeds[5] = {nullptr, &PauseButton, &NormalSpeedButton, &FastSpeedButton, &FastestSpeedButton};
  // Repaints all four buttons, so exactly one is yellow after a click.
  for (int b = 1; b <= 4; ++b) speeds[b]->SetFontColor(b == button ? ui::colors::Yellow : ui::colors::White);
}

// Writes the record and redraws nothing: the shield bar changes at the next
// UpdateSimulatorShields, and the outcome is left to the duel rules.
void SimulatorDuelScreen::CheatSpotDblClick() { EnemyShip[TShipRecord::Shields] = 0; }

// The hooks capture nothing and look up simulatorDuelScreen at each call. The screen may therefore
// be created after this runs, or replaced later, but the pointer must be set before the rules call
// a hook.
void InstallSimulatorDuelScreen() {
  SimulatorDisplay& display = SimulatorScreen();
  display.ResetControls = [] { simulatorDuelScreen->ResetSimulatorControls(); };
  display.LoadShipPictures = [] { simulatorDuelScreen->LoadSimulatorShipPictures(); };
  display.UpdateShields = [] { simulatorDuelScreen->UpdateSimulatorShields(); };
  // The rules name a Side while the screen takes a bool, where true means the player.
  display.FlashShield = [](Side side) { simulatorDuelScreen->FlashShield(side == Side::Player); };
  display.UpdateAbilityButtons = [] { simulatorDuelScreen->UpdateSimulatorAbilityButtons(); };
  display.UpdateMissiles = [] { simulatorDuelScreen->UpdateSimulatorMissiles(); };
  display.UpdateActiveModifiers = [] { simulatorDuelScreen->UpdateSimulatorActiveModifiers(); };
  display.UpdateReinforcements = [] { simulatorDuelScreen->UpdateSimulatorReinforcements(); };
  display.UpdateMessages = [] { simulatorDuelScreen->UpdateSimulatorMessages(); };
  // Stops the ticking and leaves the screen open; CloseScreen below also ends in a stopped timer,
  // through OnClose.
  display.StopTimer = [] { simulatorDuelScreen->CombatTimer.SetEnabled(false); };
  display.CloseScreen = [] { simulatorDuelScreen->Close(); };
}
