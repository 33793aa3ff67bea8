// The fleet-battle screen FleetBattleScreen.

#include "combat/screens/fleet_battle_screen.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/sound_effects.h"
#include "combat/fleet_battle.h"
#include "combat/fleet_battle_display.h"
#include "frontend/screen_style.h"
#include "missions/screens/campaign_screen.h"
#include "navigation/travel_screen_rules.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/accessibility.h"

std::int32_t FleetBattleHover = 0;

namespace {

using namespace TBattleFleetSlot;

constexpr int kSymbolSize = 40;
const ui::Color kPlayerBlue = ui::Rgb(96, 170, 255);
const ui::Color kEnemyRed = ui::Rgb(255, 96, 80);
const ui::Color kText = ui::Rgb(214, 230, 244);

ui::Font Tahoma(int size, bool bold, ui::Color color) {
  return ui::Font{.name = "Tahoma", .size = size, .bold = bold, .color = color};
}

// Home positions, in the order of the symbols (see FleetBattleScreen::Symbol).
constexpr QPoint kHomes[] = {
    // Enemy_Battleship1..3
    {89, 195},
    {160, 145},
    {160, 245},
    // Enemy_Ship1..7
    {252, 202},
    {252, 155},
    {252, 250},
    {252, 115},
    {252, 290},
    {160, 95},
    {160, 305},
    // Player_Battleship1 (the flagship), 2..4 (battleship escorts, behind it)
    {577, 195},
    {566, 110},
    {566, 285},
    {640, 195},
    // Player_Ship1..5
    {495, 202},
    {473, 250},
    {473, 155},
    {495, 95},
    {495, 305},
};
// The starbase borrows the first enemy battleship's symbol and stands ten pixels higher than that
// symbol's home, at 185 instead of 195.
constexpr QPoint kStarbaseHome{89, 185};

// Builds the control's name from side, size and number: (false, true, 2) gives
// "Enemy_Battleship2".
std::string SymbolName(bool player, bool large, int n) {
  return std::string(player ? "Player_" : "Enemy_") + (large ? "Battleship" : "Ship") + std::to_string(n);
}

// On the player's side a SizeCategory of 0 marks the flagship, which is spoken without its
// category text. The other ships are spoken as side, category and class, as in "Enemy -, Orbital
// turret".
std::string SpokenShip(const TDataRow& slot, bool player) {
  const FleetPanelTexts texts = FleetPanelTextsFor(slot, player);
  const std::string side =
      player ? (slot[SizeCategory] == 0 ? "Your flagship" : "Friendly " + texts.category) : "Enemy " + texts.category;
  return side + ", " + texts.shipClass;
}

}  // namespace

// Turns side, size and a number counted from 1 into an index into symbols_, symbolLabels_ and
// homes_. The groups lie in the order enemy large, enemy small, player large, player small. With
// the 3, 7, 4 and 5 homes listed above, the player's second small ship is 3 + 7 + 4 + 2 - 1 = 15,
// whose home is {473, 250}.
std::size_t FleetBattleScreen::Symbol(bool player, bool large, int n) {
  const int count = player ? (large ? kPlayerLarge : kPlayerSmall) : (large ? kEnemyLarge : kEnemySmall);
  // Without this check a number past the end of its group would silently pick a symbol of the next
  // group, or run off the arrays after the last one.
  if (n < 1 || n > count)
    throw std::out_of_range("FleetBattleScreen: symbol " + std::to_string(n) + " of " + std::to_string(count));
  int first = 0;
  if (player)
    first = kEnemyLarge + kEnemySmall + (large ? 0 : kPlayerLarge);
  else
    first = large ? 0 : kEnemyLarge;
  return static_cast<std::size_t>(first + n - 1);
}

FleetBattleScreen::FleetBattleScreen() : ui::Form("FleetBattleScreen", 779, 535, {.caption = "Fleet battle"}) {
  SetColor(ui::Rgb(0, 0, 0));
  BattleBackground.LoadPicture("WaveScreen_01.jpg");
  BattleBackground.SetStretch(true);
  ConsoleBackground.LoadPicture("WaveScreen_02.jpg");
  ConsoleBackground.SetStretch(true);
  CentrePicture.LoadPicture("WaveScreen_22.jpg");
  CentrePicture.SetStretch(true);
  CentrePicture.SetTransparent(true);
  Topic.SetFont(Tahoma(12, true, ui::Rgb(255, 196, 96)));
  Topic.SetAlignment(ui::Alignment::Center);

  // The symbols and their labels for the compatibility mode.
  for (int s = 0; s < kSymbolCount; ++s) {
    // These lines undo the sum in Symbol, going from the flat index back to side, size and number.
    // For s = 12 the symbol is the player's (12 >= 10) and large (12 < 14), first is 10 and n is
    // 3, which makes it Player_Battleship3.
    const bool player = s >= kEnemyLarge + kEnemySmall;
    const bool large = player ? s < kEnemyLarge + kEnemySmall + kPlayerLarge : s < kEnemyLarge;
    const int first = player ? (large ? kEnemyLarge + kEnemySmall : kEnemyLarge + kEnemySmall + kPlayerLarge)
                             : (large ? 0 : kEnemyLarge);
    const int n = s - first + 1;
    const std::string name = SymbolName(player, large, n);
    homes_[static_cast<std::size_t>(s)] = kHomes[s];
    auto symbol =
        std::make_unique<ui::Image>(this, name.c_str(), kHomes[s].x(), kHomes[s].y(), kSymbolSize, kSymbolSize);
    symbol->SetStretch(true);
    symbol->SetTransparent(true);
    symbol->SetShowHint(true);
    symbol->SetHint(player ? (large && n == 1 ? "Your own ship (Click to select)" : "Friendly vessel (Click to select)")
                           : "Enemy vessel (Click to select)");
    // A symbol stays hidden until ShowFleet gives it a fleet slot.
    symbol->Hide();
    const std::string labelName = name + "_BlindCompatibility_Text";
    const std::string caption = player ? (large && n == 1 ? "Your ship" : "Friendly Blip") : "Enemy Blip";
    // The position 0, 0 is only a placeholder: ResetLayout puts each label beside its symbol.
    auto label = std::make_unique<ui::Label>(this, labelName.c_str(), 0, 0, 58, 13, caption);
    screen_style::ScreenReaderLabel(*label);
    label->SetWordWrap(false);
    label->SetFont(Tahoma(7, true, ui::colors::Yellow));
    // The handlers keep this plain pointer because the unique_ptr itself is moved into symbols_
    // below. The move leaves the image where it is in memory, so the pointer holds for as long as
    // symbols_ owns the image.
    ui::Image* image = symbol.get();
    // Symbol and label share one handler, and it always passes the image, since the slot number is
    // in the image's Tag.
    const auto select = [this, image, player] { player ? PlayerSymbolClick(*image) : EnemySymbolClick(*image); };
    symbol->OnClick = select;
    label->OnClick = select;
    // The label names the symbol it stands over, which a reader hears by
    // its ship and its count.
    symbol->SetCaptionLabel(label.get());
    ui::KeepsOwnName(*symbol);
    // The test Tag > 0 matters when nothing is selected: the selected slot is then 0, which would
    // equal the Tag of every empty symbol.
    ui::SetSelectable(*symbol, [image, player] {
      return image->Visible() && image->Tag > 0 &&
             (player ? SelectedOwnFleetSlot : SelectedEnemyFleetSlot) == image->Tag;
    });
    // Ownership moves only at the end of the pass, because symbol and label are null afterwards.
    symbols_[static_cast<std::size_t>(s)] = std::move(symbol);
    symbolLabels_[static_cast<std::size_t>(s)] = std::move(label);
  }

  // The info panels.
  for (ui::Panel* panel : {&EnemyPanel, &OwnPanel}) {
    panel->SetColor(ui::Rgb(8, 12, 22));
    panel->Hide();
  }
  EnemyPanelBackground.LoadPicture("WaveScreenPopupEnemy_01.jpg");
  OwnPanelBackground.LoadPicture("WaveScreenPopupAllie_01.jpg");
  for (ui::Image* back : {&EnemyPanelBackground, &OwnPanelBackground}) back->SetStretch(true);
  EnemyPanelHeading.SetFont(Tahoma(9, true, kEnemyRed));
  OwnPanelHeading.SetFont(Tahoma(9, true, kPlayerBlue));
  for (ui::Label* line : {&EnemyClassLabel, &EnemyCategoryLabel, &OwnClassLabel, &OwnCategoryLabel}) {
    line->SetFont(Tahoma(9, false, kText));
    line->SetAlignment(ui::Alignment::Center);
  }
  // The class lines were given the plain font in the loop above and are made bold here, so this
  // has to come second.
  for (ui::Label* line : {&EnemyClassLabel, &OwnClassLabel}) line->SetFont(Tahoma(9, true, kText));
  for (ui::Image* picture : {&EnemyShipPicture, &OwnShipPicture, &EnemyShieldBar, &OwnShieldBar})
    picture->SetStretch(true);
  for (ui::Label* close : {&EnemyCloseLabel, &OwnCloseLabel}) screen_style::Caption(*close);

  // The commands and the close pictures, with their highlights.
  for (ui::Label* caption : {&AttackLabel, &OrderLabel, &RechargeLabel, &RetreatLabel}) screen_style::Caption(*caption);
  // SetClick below addresses the buttons by their kFleetHover numbers and not by control, so the
  // order in which they are added here has to agree with those numbers.
  Buttons.Add(AttackButton, "WaveScreen_05.jpg", "WaveScreenON_05.jpg", &AttackLabel);
  Buttons.Add(OrderButton, "WaveScreen_06.jpg", "WaveScreenON_06.jpg", &OrderLabel);
  Buttons.Add(RechargeButton, "WaveScreen_10.jpg", "WaveScreenON_10.jpg", &RechargeLabel);
  Buttons.Add(RetreatButton, "WaveScreen_16.jpg", "WaveScreenON_16.jpg", &RetreatLabel);
  Buttons.Add(EnemyCloseButton, "WaveScreenPopupEnemy_09.jpg", "WaveScreenPopupEnemyON_09.jpg", &EnemyCloseLabel);
  Buttons.Add(OwnCloseButton, "WaveScreenPopupAllie_09.jpg", "WaveScreenPopupAllieON_09.jpg", &OwnCloseLabel);
  // Both panels may show, each with its Close: a reader hears which one it closes.
  ui::SetReadingName(EnemyCloseButton, [this] { return EnemyCloseLabel.Text() + ", hostile ship"; });
  ui::SetReadingName(OwnCloseButton, [this] { return OwnCloseLabel.Text() + ", escort ship"; });
  Buttons.SetClick(kFleetHoverAttack, [this] { AttackClick(); });
  Buttons.SetClick(kFleetHoverOrder, [this] { OrderClick(); });
  Buttons.SetClick(kFleetHoverRecharge, [this] { RechargeClick(); });
  Buttons.SetClick(kFleetHoverRetreat, [this] { RetreatClick(); });
  Buttons.SetClick(kFleetHoverCloseEnemy, [this] { DeselectEnemyClick(); });
  Buttons.SetClick(kFleetHoverCloseOwn, [this] { DeselectOwnClick(); });
  for (ui::Image* background : {&ConsoleArea, &EnemyPanelBackground, &OwnPanelBackground})
    Buttons.RestoreOver(*background);
  // The plain command buttons run the same handlers as the picture buttons, so a change to a
  // command needs making in one place only.
  RechargeCommandButton.OnClick = [this] { RechargeClick(); };
  RetreatCommandButton.OnClick = [this] { RetreatClick(); };
  AttackCommandButton.OnClick = [this] { AttackClick(); };
  OrderCommandButton.OnClick = [this] { OrderClick(); };
  CommandPanel.Hide();

  // The deselection areas over each half.
  EnemyArea.OnClick = [this] { DeselectEnemyClick(); };
  OwnArea.OnClick = [this] { DeselectOwnClick(); };
  // The areas go behind the symbols and panels, or they would take the clicks meant for those. The
  // background is sent back last and so ends up beneath the areas too.
  EnemyArea.SendToBack();
  OwnArea.SendToBack();
  BattleBackground.SendToBack();

  // The player's ship and portrait open the status screens.
  PlayerShipPicture.SetStretch(true);
  PlayerShipPicture.SetHint("Ship status");
  PlayerShipPicture.SetShowHint(true);
  PlayerShipPicture.SetAccessibleText("Ship status");
  PlayerShipPicture.OnClick = [this] { ShipStatusClick(); };
  PortraitPicture.SetStretch(true);
  PortraitPicture.SetHint("Personal status");
  PortraitPicture.SetShowHint(true);
  PortraitPicture.SetAccessibleText("Personal status");
  PortraitPicture.OnClick = [this] { PersonalStatusClick(); };
  PlayerShieldBar.SetStretch(true);
  ExperienceBar.SetStretch(true);
  PlayerShipReaderLabel.OnClick = [this] { ShipStatusClick(); };
  PlayerNameReaderLabel.OnClick = [this] { PersonalStatusClick(); };
  for (ui::Label* label :
       {&PlayerShieldsReaderLabel, &ExperienceReaderLabel, &EnemyShieldsReaderLabel, &OwnShieldsReaderLabel,
        &EnemyShipReaderLabel, &OwnShipReaderLabel, &PlayerShipReaderLabel, &PlayerNameReaderLabel})
    screen_style::ScreenReaderLabel(*label);
  ui::StandIn(PlayerShipReaderLabel, PlayerShipPicture);
  ui::StandIn(PlayerNameReaderLabel, PortraitPicture);

  DuelTimer.OnTimer = [this] { DuelTimerTimer(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

// Loads a picture only when its name differs from the one already shown. The redraws call this for
// each picture every time, so unchanged pictures cost no reloading.
void FleetBattleScreen::Load(ui::Image& image, const std::string& picture) {
  if (image.PictureName() != picture) image.LoadPicture(picture);
}

void FleetBattleScreen::ShowFleetBattleScreenReaderLabels() {
  const bool on = BlindCompatibilityMode == 1;
  for (ui::Label* label :
       {&PlayerShieldsReaderLabel, &ExperienceReaderLabel, &EnemyShieldsReaderLabel, &OwnShieldsReaderLabel,
        &EnemyShipReaderLabel, &OwnShipReaderLabel, &PlayerShipReaderLabel, &PlayerNameReaderLabel}) {
    label->SetVisible(on);
    if (on) label->BringToFront();
  }
  // The symbols' labels are only hidden here, never shown: ShowFleet shows them, because only a
  // symbol with a ship in it may have a label.
  if (!on)
    for (auto& label : symbolLabels_) label->Hide();
  PlayerShipReaderLabel.SetCaption(PlayerShipSpokenText());
  PlayerNameReaderLabel.SetCaption(PlayerNameSpokenText());
}

// Puts the screen back to its state before a battle: no duel, no panels, and no ships on the
// symbols. The ships appear again with the next RedrawFleetBattle.
void FleetBattleScreen::ResetLayout() {
  ShowFleetBattleScreenReaderLabels();
  DuelTimer.SetEnabled(false);
  // Besides stopping the timer, this enables the four plain command buttons again, which a running
  // duel switches off.
  SetDuelRunning(false);
  EnemyPanel.SetBounds(7, 6, 211, 351);
  OwnPanel.SetBounds(558, 6, 211, 351);
  EnemyPanel.Hide();
  OwnPanel.Hide();
  for (int s = 0; s < kSymbolCount; ++s) {
    ui::Image& symbol = *symbols_[static_cast<std::size_t>(s)];
    const QPoint home = homes_[static_cast<std::size_t>(s)];
    symbol.Hide();
    // A Tag of 0 means that no fleet slot belongs to the symbol.
    symbol.Tag = 0;
    // This also takes back the move that PlaceStarbase makes, so the starbase has to be placed
    // after the reset and not before it.
    symbol.SetBounds(home.x(), home.y(), kSymbolSize, kSymbolSize);
    ui::Label& label = *symbolLabels_[static_cast<std::size_t>(s)];
    label.Hide();
    // Beside its symbol: the small symbols' labels a little further left.
    const bool small =
        (s >= kEnemyLarge && s < kEnemyLarge + kEnemySmall) || s >= kEnemyLarge + kEnemySmall + kPlayerLarge;
    // A small ship such as Enemy_Ship1 at {252, 202} gets its label at 248, 195, while a large one
    // keeps the left edge of its symbol.
    label.SetLeft(home.x() - (small ? 4 : 0));
    label.SetTop(home.y() - 7);
  }
}

// Moves the first enemy battleship's symbol to the starbase's place. The label needs only a new
// top, 185 - 7 = 178, because both homes share the left edge 89.
void FleetBattleScreen::PlaceStarbase() {
  Enemy_Battleship(1).SetLeft(kStarbaseHome.x());
  Enemy_Battleship(1).SetTop(kStarbaseHome.y());
  SymbolLabel(false, true, 1).SetTop(kStarbaseHome.y() - 7);
}

// Draws one side from its fleet table. AssignFleetSymbols decides which slot each symbol stands
// for, the lambda below applies that to one symbol and its label, and the spoken names are set
// together at the end.
void FleetBattleScreen::ShowFleet(bool player) {
  const auto& fleet = player ? PlayerBattleFleet : EnemyBattleFleet;
  const std::int32_t selected = player ? SelectedOwnFleetSlot : SelectedEnemyFleetSlot;
  const int largeCount = player ? kPlayerLarge : kEnemyLarge, smallCount = player ? kPlayerSmall : kEnemySmall;
  const FleetSymbolSlots shown = AssignFleetSymbols(fleet, largeCount, smallCount);
  const bool blind = BlindCompatibilityMode == 1;
  std::vector<SpokenSymbol> spoken;
  const auto show = [&](bool large, int n, std::int32_t slot) {
    ui::Image& symbol = *symbols_[Symbol(player, large, n)];
    ui::Label& label = *symbolLabels_[Symbol(player, large, n)];
    // The click handlers read the slot from Tag, so it is written even for an empty symbol;
    // otherwise the slot of an earlier ship would remain.
    symbol.Tag = slot;
    if (slot <= 0) {
      symbol.Hide();
      label.Hide();
      return;
    }
    const TDataRow& row = fleet[static_cast<std::size_t>(slot)];
    // The picture depends on whether the slot is selected, which is why each change of selection
    // has to be followed by a redraw.
    Load(symbol, FleetSymbolPicture(player, row[SizeCategory], slot == selected));
    spoken.push_back({&symbol, SpokenShip(row, player)});
    symbol.Show();
    label.SetVisible(blind);
    if (blind) label.BringToFront();
  };
  // The symbols and the lists in shown are both counted from 1, so entry n belongs to symbol n.
  for (int n = 1; n <= largeCount; ++n) show(true, n, shown.large[static_cast<std::size_t>(n)]);
  for (int n = 1; n <= smallCount; ++n) show(false, n, shown.small[static_cast<std::size_t>(n)]);
  // Each symbol named once, with its final name: a screen reader hears no
  // name change for a ship that did not change.
  TellLikeShipsApart(spoken);
  for (const SpokenSymbol& s : spoken) s.symbol->SetAccessibleText(s.name);
}

// Ships of one side that read alike ("Enemy -, Orbital turret") are told
// apart by their count: ", 1 of 2", ", 2 of 2".
void FleetBattleScreen::TellLikeShipsApart(std::vector<SpokenSymbol>& spoken) {
  // The first pass counts how often each name occurs, and the second numbers the ships whose name
  // occurs more than once, in the order of the list. A name that occurs once stays as it is.
  std::map<std::string, int> alike, counted;
  for (const SpokenSymbol& s : spoken) ++alike[s.name];
  for (SpokenSymbol& s : spoken)
    if (const int of = alike[s.name]; of > 1) {
      // Both maps are keyed by the name without its count, so the count is put together before the
      // name is extended.
      const std::string count = ", " + std::to_string(++counted[s.name]) + " of " + std::to_string(of);
      s.name += count;
    }
}

void FleetBattleScreen::ShowPanel(bool player) {
  const std::int32_t selected = player ? SelectedOwnFleetSlot : SelectedEnemyFleetSlot;
  ui::Panel& panel = player ? OwnPanel : EnemyPanel;
  // Slots run from 1 to kFleetSlotCount. Anything else, above all the 0 that the deselect handlers
  // set, means no selection, and the side's panel is hidden.
  if (selected < 1 || selected > kFleetSlotCount) {
    panel.Hide();
    return;
  }
  const TDataRow& row = (player ? PlayerBattleFleet : EnemyBattleFleet)[static_cast<std::size_t>(selected)];
  const FleetPanelTexts texts = FleetPanelTextsFor(row, player);
  Load(player ? OwnShipPicture : EnemyShipPicture, texts.picture);
  (player ? OwnClassLabel : EnemyClassLabel).SetCaption(texts.shipClass);
  (player ? OwnCategoryLabel : EnemyCategoryLabel).SetCaption(texts.category);
  panel.Show();
  panel.BringToFront();
}

// Updates the two panels' shield bars and their spoken texts without touching the symbols, so it
// can also be called by itself between full redraws.
void FleetBattleScreen::ShowShieldBars() {
  // With no valid selection row 0 is read, which keeps the index inside the table. ShowPanel hides
  // the panel in that case.
  const TDataRow& enemy = EnemyBattleFleet[static_cast<std::size_t>(
      SelectedEnemyFleetSlot >= 1 && SelectedEnemyFleetSlot <= kFleetSlotCount ? SelectedEnemyFleetSlot : 0)];
  const TDataRow& own = PlayerBattleFleet[static_cast<std::size_t>(
      SelectedOwnFleetSlot >= 1 && SelectedOwnFleetSlot <= kFleetSlotCount ? SelectedOwnFleetSlot : 0)];
  Load(EnemyShieldBar, ShieldBarPicture(FleetPanelShieldStep(enemy, false)));
  EnemyShieldsReaderLabel.SetCaption(FleetPanelShieldsText(enemy, false));
  Load(OwnShieldBar, ShieldBarPicture(FleetPanelShieldStep(own, true)));
  OwnShieldsReaderLabel.SetCaption(FleetPanelShieldsText(own, true));
}

// Brings everything on the screen in line with the fleet tables, the selection and the player's
// records. It holds no state of its own and may be called at any time.
void FleetBattleScreen::RedrawFleetBattle() {
  ShowFleet(true);
  ShowFleet(false);
  ShowShieldBars();
  // The panels come after the fleets because ShowFleet may bring symbol labels to the front. Each
  // panel then brings itself forward and covers the labels beneath it.
  ShowPanel(false);
  ShowPanel(true);
  Load(PlayerShieldBar, PlayerShieldBarPicture());
  PlayerShieldsReaderLabel.SetCaption(PlayerShieldsSpokenText());
  Load(ExperienceBar, PlayerExperienceBarPicture());
  ExperienceReaderLabel.SetCaption(ExperienceSpokenText());
  Load(PlayerShipPicture,
       GetShipPictureBase(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::Faction]) + "_topwire.jpg");
  Load(PortraitPicture, GetPortraitFile());
  PlayerShipReaderLabel.SetCaption(PlayerShipSpokenText());
  PlayerNameReaderLabel.SetCaption(PlayerNameSpokenText());
}

// Timer and plain command buttons are always opposites: while the duel ticks, these buttons are
// off. FleetDuelRunning, which the click handlers test, is not changed here.
void FleetBattleScreen::SetDuelRunning(bool running) {
  DuelTimer.SetEnabled(running);
  for (ui::SpeedButton* button :
       {&RechargeCommandButton, &RetreatCommandButton, &AttackCommandButton, &OrderCommandButton})
    button->SetEnabled(!running);
}

void FleetBattleScreen::EnemySymbolClick(ui::Image& symbol) {
  PlayButtonSound();
  // The selection stays fixed while a duel runs. The sound comes before this test, so a click is
  // heard even when it changes nothing; the other selection and status handlers do the same.
  if (FleetDuelRunning != 0) return;
  SelectedEnemyFleetSlot = symbol.Tag;
  RedrawFleetBattle();
}

void FleetBattleScreen::PlayerSymbolClick(ui::Image& symbol) {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  SelectedOwnFleetSlot = symbol.Tag;
  RedrawFleetBattle();
}

void FleetBattleScreen::DeselectEnemyClick() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  // Slot 0 stands for no selection, so the redraw hides the enemy panel and draws the symbols
  // unselected.
  SelectedEnemyFleetSlot = 0;
  RedrawFleetBattle();
}

void FleetBattleScreen::DeselectOwnClick() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  SelectedOwnFleetSlot = 0;
  RedrawFleetBattle();
}

void FleetBattleScreen::ShipStatusClick() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  CallScreen(Screens().ShowShipStatusScreen);
}

void FleetBattleScreen::PersonalStatusClick() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  PlayPanelOpenSound();
  CallScreen(Screens().ShowPersonalStatusScreen);
}

// This and the next three handlers play the sound and hand over to the battle rules. They do not
// redraw by themselves; the rules can reach the screen through the calls installed at the end.
void FleetBattleScreen::RechargeClick() {
  PlayButtonSound();
  EmergencyShieldRecharge();
}

void FleetBattleScreen::RetreatClick() {
  PlayButtonSound();
  RetreatFromFleetBattle();
}

void FleetBattleScreen::AttackClick() {
  PlayButtonSound();
  AttackSelectedEnemy();
}

void FleetBattleScreen::OrderClick() {
  PlayButtonSound();
  OrderEscortAttack();
}

// Each tick fights one exchange, and the ticks go on until SetDuelRunning(false) or the closing of
// the screen stops the timer.
void FleetBattleScreen::DuelTimerTimer() { FleetDuelExchange(); }

void FleetBattleScreen::FormCloseQuery(bool& canClose) {
  // The sound belongs to an attempt to close during a battle that is still on. When the battle or
  // the game is over, the screen closes silently.
  if (FleetBattleOver != 1 && !GameEnded) PlayButtonSound();
  canClose = FleetBattleCloseAllowed();
}

// Clears the duel and battle-over flags so that they do not carry over into the next battle, and
// stops the timer so that no exchange is fought after closing. FormCloseQuery reads
// FleetBattleOver, so the flag is reset only here, once closing is settled.
void FleetBattleScreen::FormClose() {
  DuelTimer.SetEnabled(false);
  FleetDuelRunning = 0;
  FleetBattleOver = 0;
}

void InstallFleetBattleScreenCalls() {
  ScreenCalls& calls = Screens();
  // Each call does nothing while the screen does not exist.
  calls.ShowFleetBattleScreen = [] {
    if (!fleetBattleScreen) return;
    // The redraw has to come first, because ShowModal does not return until the screen closes.
    fleetBattleScreen->RedrawFleetBattle();
    // A battle fought from the campaign's screen takes its place (the
    // campaign's title and foot would show round it, cut by the windows the
    // battle opens).
    std::optional<ui::GiveWay> campaign;
    // The optional lives until the lambda returns, so the campaign's screen gives way for the
    // whole of ShowModal. Without a campaign screen it stays empty.
    if (campaignScreen) campaign.emplace(*campaignScreen);
    // So does the navigation screen: round the battle its log, buttons and
    // bars would show, with a second shield figure that the battle leaves
    // behind, and in the mode for the blind a second set of labels.
    const bool navigation = NavigationScreenShown();
    // Whether the navigation screen was showing is noted before it is hidden, so that only a
    // screen hidden here is shown again afterwards.
    if (navigation) CallScreen(Screens().HideNavigationScreen);
    fleetBattleScreen->ShowModal();
    // A game that ended in the battle has closed the navigation screen.
    if (navigation && !GameEnded) CallScreen(Screens().ShowNavigationScreen);
  };
  calls.ResetFleetBattleScreen = [] {
    if (fleetBattleScreen) fleetBattleScreen->ResetLayout();
  };
  calls.PlaceFleetBattleStarbase = [] {
    if (fleetBattleScreen) fleetBattleScreen->PlaceStarbase();
  };
  calls.RedrawFleetBattle = [] {
    if (fleetBattleScreen) fleetBattleScreen->RedrawFleetBattle();
  };
  calls.ShowFleetShieldBars = [] {
    if (fleetBattleScreen) fleetBattleScreen->ShowShieldBars();
  };
  calls.CloseFleetBattleScreen = [] {
    if (fleetBattleScreen) fleetBattleScreen->Close();
  };
  calls.SetFleetDuelTimer = [](bool running) {
    if (fleetBattleScreen) fleetBattleScreen->SetDuelRunning(running);
  };
}
