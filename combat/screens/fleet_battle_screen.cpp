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
constexpr QPoint kStarbaseHome{89, 185};

std::string SymbolName(bool player, bool large, int n) {
  return std::string(player ? "Player_" : "Enemy_") + (large ? "Battleship" : "Ship") + std::to_string(n);
}

std::string SpokenShip(const TDataRow& slot, bool player) {
  const FleetPanelTexts texts = FleetPanelTextsFor(slot, player);
  const std::string side =
      player ? (slot[SizeCategory] == 0 ? "Your flagship" : "Friendly " + texts.category) : "Enemy " + texts.category;
  return side + ", " + texts.shipClass;
}

}  // namespace

std::size_t FleetBattleScreen::Symbol(bool player, bool large, int n) {
  const int count = player ? (large ? kPlayerLarge : kPlayerSmall) : (large ? kEnemyLarge : kEnemySmall);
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
  Interface1.LoadPicture("WaveScreen_01.jpg");
  Interface1.SetStretch(true);
  Interface2.LoadPicture("WaveScreen_02.jpg");
  Interface2.SetStretch(true);
  Image22.LoadPicture("WaveScreen_22.jpg");
  Image22.SetStretch(true);
  Image22.SetTransparent(true);
  Topic.SetFont(Tahoma(12, true, ui::Rgb(255, 196, 96)));
  Topic.SetAlignment(ui::Alignment::Center);

  // The symbols and their labels for the compatibility mode.
  for (int s = 0; s < kSymbolCount; ++s) {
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
    symbol->Hide();
    const std::string labelName = name + "_BlindCompatibility_Text";
    const std::string caption = player ? (large && n == 1 ? "Your ship" : "Friendly Blip") : "Enemy Blip";
    auto label = std::make_unique<ui::Label>(this, labelName.c_str(), 0, 0, 58, 13, caption);
    screen_style::ScreenReaderLabel(*label);
    label->SetWordWrap(false);
    label->SetFont(Tahoma(7, true, ui::colors::Yellow));
    ui::Image* image = symbol.get();
    const auto select = [this, image, player] { player ? PlayerSymbolClick(*image) : EnemySymbolClick(*image); };
    symbol->OnClick = select;
    label->OnClick = select;
    // The label names the symbol it stands over, which a reader hears by
    // its ship and its count.
    symbol->SetCaptionLabel(label.get());
    ui::KeepsOwnName(*symbol);
    ui::SetSelectable(*symbol, [image, player] {
      return image->Visible() && image->Tag > 0 &&
             (player ? SelectedOwnFleetSlot : SelectedEnemyFleetSlot) == image->Tag;
    });
    symbols_[static_cast<std::size_t>(s)] = std::move(symbol);
    symbolLabels_[static_cast<std::size_t>(s)] = std::move(label);
  }

  // The info panels.
  for (ui::Panel* panel : {&Panel11, &Panel12}) {
    panel->SetColor(ui::Rgb(8, 12, 22));
    panel->Hide();
  }
  Image6.LoadPicture("WaveScreenPopupEnemy_01.jpg");
  Image8.LoadPicture("WaveScreenPopupAllie_01.jpg");
  for (ui::Image* back : {&Image6, &Image8}) back->SetStretch(true);
  Label13.SetFont(Tahoma(9, true, kEnemyRed));
  Label4.SetFont(Tahoma(9, true, kPlayerBlue));
  for (ui::Label* line : {&Label14, &Label15, &Label5, &Label6}) {
    line->SetFont(Tahoma(9, false, kText));
    line->SetAlignment(ui::Alignment::Center);
  }
  for (ui::Label* line : {&Label14, &Label5}) line->SetFont(Tahoma(9, true, kText));
  for (ui::Image* picture : {&EInterface3, &PInterface3, &EInterface7, &PInterface7}) picture->SetStretch(true);
  for (ui::Label* close : {&Label17, &Label18}) screen_style::Caption(*close);

  // The commands and the close pictures, with their highlights.
  for (ui::Label* caption : {&Label1, &Label3, &Label16, &Label2}) screen_style::Caption(*caption);
  Buttons.Add(Interface5, "WaveScreen_05.jpg", "WaveScreenON_05.jpg", &Label1);
  Buttons.Add(Interface6, "WaveScreen_06.jpg", "WaveScreenON_06.jpg", &Label3);
  Buttons.Add(Interface10, "WaveScreen_10.jpg", "WaveScreenON_10.jpg", &Label16);
  Buttons.Add(Interface16, "WaveScreen_16.jpg", "WaveScreenON_16.jpg", &Label2);
  Buttons.Add(EInterface9, "WaveScreenPopupEnemy_09.jpg", "WaveScreenPopupEnemyON_09.jpg", &Label17);
  Buttons.Add(PInterface9, "WaveScreenPopupAllie_09.jpg", "WaveScreenPopupAllieON_09.jpg", &Label18);
  // Both panels may show, each with its Close: a reader hears which one it closes.
  ui::SetReadingName(EInterface9, [this] { return Label17.Text() + ", hostile ship"; });
  ui::SetReadingName(PInterface9, [this] { return Label18.Text() + ", escort ship"; });
  Buttons.SetClick(1, [this] { SpeedButton3Click(); });
  Buttons.SetClick(2, [this] { SpeedButton4Click(); });
  Buttons.SetClick(3, [this] { SpeedButton1Click(); });
  Buttons.SetClick(4, [this] { SpeedButton2Click(); });
  Buttons.SetClick(5, [this] { Image3Click(); });
  Buttons.SetClick(6, [this] { Image5Click(); });
  for (ui::Image* background : {&Image1, &Image6, &Image8}) Buttons.RestoreOver(*background);
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
  SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
  SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
  Panel1.Hide();

  // The deselection areas over each half.
  Image3.OnClick = [this] { Image3Click(); };
  Image5.OnClick = [this] { Image5Click(); };
  Image3.SendToBack();
  Image5.SendToBack();
  Interface1.SendToBack();

  // The player's ship and portrait open the status screens.
  Interface3.SetStretch(true);
  Interface3.SetHint("Ship status");
  Interface3.SetShowHint(true);
  Interface3.SetAccessibleText("Ship status");
  Interface3.OnClick = [this] { Interface3Click(); };
  Interface7.SetStretch(true);
  Interface7.SetHint("Personal status");
  Interface7.SetShowHint(true);
  Interface7.SetAccessibleText("Personal status");
  Interface7.OnClick = [this] { Interface7Click(); };
  Interface14.SetStretch(true);
  Interface19.SetStretch(true);
  BlindCompatibility_Label8.OnClick = [this] { Interface3Click(); };
  BlindCompatibility_Label9.OnClick = [this] { Interface7Click(); };
  for (ui::Label* label :
       {&BlindCompatibility_Label2, &BlindCompatibility_Label3, &BlindCompatibility_Label4, &BlindCompatibility_Label5,
        &BlindCompatibility_Label6, &BlindCompatibility_Label7, &BlindCompatibility_Label8, &BlindCompatibility_Label9})
    screen_style::ScreenReaderLabel(*label);
  ui::StandIn(BlindCompatibility_Label8, Interface3);
  ui::StandIn(BlindCompatibility_Label9, Interface7);

  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

void FleetBattleScreen::Load(ui::Image& image, const std::string& picture) {
  if (image.PictureName() != picture) image.LoadPicture(picture);
}

void FleetBattleScreen::ShowFleetBattleScreenReaderLabels() {
  const bool on = BlindCompatibilityMode == 1;
  for (ui::Label* label : {&BlindCompatibility_Label2, &BlindCompatibility_Label3, &BlindCompatibility_Label4,
                           &BlindCompatibility_Label5, &BlindCompatibility_Label6, &BlindCompatibility_Label7,
                           &BlindCompatibility_Label8, &BlindCompatibility_Label9}) {
    label->SetVisible(on);
    if (on) label->BringToFront();
  }
  if (!on)
    for (auto& label : symbolLabels_) label->Hide();
  BlindCompatibility_Label8.SetCaption(PlayerShipSpokenText());
  BlindCompatibility_Label9.SetCaption(PlayerNameSpokenText());
}

void FleetBattleScreen::ResetLayout() {
  ShowFleetBattleScreenReaderLabels();
  Timer1.SetEnabled(false);
  SetDuelRunning(false);
  Panel11.SetBounds(7, 6, 211, 351);
  Panel12.SetBounds(558, 6, 211, 351);
  Panel11.Hide();
  Panel12.Hide();
  for (int s = 0; s < kSymbolCount; ++s) {
    ui::Image& symbol = *symbols_[static_cast<std::size_t>(s)];
    const QPoint home = homes_[static_cast<std::size_t>(s)];
    symbol.Hide();
    symbol.Tag = 0;
    symbol.SetBounds(home.x(), home.y(), kSymbolSize, kSymbolSize);
    ui::Label& label = *symbolLabels_[static_cast<std::size_t>(s)];
    label.Hide();
    // Beside its symbol: the small symbols' labels a little further left.
    const bool small =
        (s >= kEnemyLarge && s < kEnemyLarge + kEnemySmall) || s >= kEnemyLarge + kEnemySmall + kPlayerLarge;
    label.SetLeft(home.x() - (small ? 4 : 0));
    label.SetTop(home.y() - 7);
  }
}

void FleetBattleScreen::PlaceStarbase() {
  Enemy_Battleship(1).SetLeft(kStarbaseHome.x());
  Enemy_Battleship(1).SetTop(kStarbaseHome.y());
  SymbolLabel(false, true, 1).SetTop(kStarbaseHome.y() - 7);
}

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
    symbol.Tag = slot;
    if (slot <= 0) {
      symbol.Hide();
      label.Hide();
      return;
    }
    const TDataRow& row = fleet[static_cast<std::size_t>(slot)];
    Load(symbol, FleetSymbolPicture(player, row[SizeCategory], slot == selected));
    spoken.push_back({&symbol, SpokenShip(row, player)});
    symbol.Show();
    label.SetVisible(blind);
    if (blind) label.BringToFront();
  };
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
  std::map<std::string, int> alike, counted;
  for (const SpokenSymbol& s : spoken) ++alike[s.name];
  for (SpokenSymbol& s : spoken)
    if (const int of = alike[s.name]; of > 1) {
      const std::string count = ", " + std::to_string(++counted[s.name]) + " of " + std::to_string(of);
      s.name += count;
    }
}

void FleetBattleScreen::ShowPanel(bool player) {
  const std::int32_t selected = player ? SelectedOwnFleetSlot : SelectedEnemyFleetSlot;
  ui::Panel& panel = player ? Panel12 : Panel11;
  if (selected < 1 || selected > kFleetSlotCount) {
    panel.Hide();
    return;
  }
  const TDataRow& row = (player ? PlayerBattleFleet : EnemyBattleFleet)[static_cast<std::size_t>(selected)];
  const FleetPanelTexts texts = FleetPanelTextsFor(row, player);
  Load(player ? PInterface3 : EInterface3, texts.picture);
  (player ? Label5 : Label14).SetCaption(texts.shipClass);
  (player ? Label6 : Label15).SetCaption(texts.category);
  panel.Show();
  panel.BringToFront();
}

void FleetBattleScreen::ShowShieldBars() {
  const TDataRow& enemy = EnemyBattleFleet[static_cast<std::size_t>(
      SelectedEnemyFleetSlot >= 1 && SelectedEnemyFleetSlot <= kFleetSlotCount ? SelectedEnemyFleetSlot : 0)];
  const TDataRow& own = PlayerBattleFleet[static_cast<std::size_t>(
      SelectedOwnFleetSlot >= 1 && SelectedOwnFleetSlot <= kFleetSlotCount ? SelectedOwnFleetSlot : 0)];
  Load(EInterface7, ShieldBarPicture(FleetPanelShieldStep(enemy, false)));
  BlindCompatibility_Label4.SetCaption(FleetPanelShieldsText(enemy, false));
  Load(PInterface7, ShieldBarPicture(FleetPanelShieldStep(own, true)));
  BlindCompatibility_Label5.SetCaption(FleetPanelShieldsText(own, true));
}

void FleetBattleScreen::RedrawFleetBattle() {
  ShowFleet(true);
  ShowFleet(false);
  ShowShieldBars();
  ShowPanel(false);
  ShowPanel(true);
  Load(Interface14, PlayerShieldBarPicture());
  BlindCompatibility_Label2.SetCaption(PlayerShieldsSpokenText());
  Load(Interface19, PlayerExperienceBarPicture());
  BlindCompatibility_Label3.SetCaption(ExperienceSpokenText());
  Load(Interface3,
       GetShipPictureBase(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::Faction]) + "_topwire.jpg");
  Load(Interface7, GetPortraitFile());
  BlindCompatibility_Label8.SetCaption(PlayerShipSpokenText());
  BlindCompatibility_Label9.SetCaption(PlayerNameSpokenText());
}

void FleetBattleScreen::SetDuelRunning(bool running) {
  Timer1.SetEnabled(running);
  for (ui::SpeedButton* button : {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4})
    button->SetEnabled(!running);
}

void FleetBattleScreen::EnemySymbolClick(ui::Image& symbol) {
  PlayButtonSound();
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

void FleetBattleScreen::Image3Click() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  SelectedEnemyFleetSlot = 0;
  RedrawFleetBattle();
}

void FleetBattleScreen::Image5Click() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  SelectedOwnFleetSlot = 0;
  RedrawFleetBattle();
}

void FleetBattleScreen::Interface3Click() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  CallScreen(Screens().ShowShipStatusScreen);
}

void FleetBattleScreen::Interface7Click() {
  PlayButtonSound();
  if (FleetDuelRunning != 0) return;
  PlayPanelOpenSound();
  CallScreen(Screens().ShowPersonalStatusScreen);
}

void FleetBattleScreen::SpeedButton1Click() {
  PlayButtonSound();
  EmergencyShieldRecharge();
}

void FleetBattleScreen::SpeedButton2Click() {
  PlayButtonSound();
  RetreatFromFleetBattle();
}

void FleetBattleScreen::SpeedButton3Click() {
  PlayButtonSound();
  AttackSelectedEnemy();
}

void FleetBattleScreen::SpeedButton4Click() {
  PlayButtonSound();
  OrderEscortAttack();
}

void FleetBattleScreen::Timer1Timer() { FleetDuelExchange(); }

void FleetBattleScreen::FormCloseQuery(bool& canClose) {
  if (FleetBattleOver != 1 && !GameEnded) PlayButtonSound();
  canClose = FleetBattleCloseAllowed();
}

void FleetBattleScreen::FormClose() {
  Timer1.SetEnabled(false);
  FleetDuelRunning = 0;
  FleetBattleOver = 0;
}

void InstallFleetBattleScreenCalls() {
  ScreenCalls& calls = Screens();
  // Each call does nothing while the screen does not exist.
  calls.ShowFleetBattleScreen = [] {
    if (!fleetBattleScreen) return;
    fleetBattleScreen->RedrawFleetBattle();
    // A battle fought from the campaign's screen takes its place (the
    // campaign's title and foot would show round it, cut by the windows the
    // battle opens).
    std::optional<ui::GiveWay> campaign;
    if (campaignScreen) campaign.emplace(*campaignScreen);
    // So does the navigation screen: round the battle its log, buttons and
    // bars would show, with a second shield figure that the battle leaves
    // behind, and in the mode for the blind a second set of labels.
    const bool navigation = NavigationScreenShown();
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
