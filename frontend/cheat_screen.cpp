#include "frontend/cheat_screen.h"

#include "audio/sound_effects.h"
#include "combat/combat_services.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/cheats.h"
#include "frontend/screen_style.h"
#include "navigation/story_tier.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

std::int32_t CheatScreenHover = 0;
CheatScreen* cheatScreen = nullptr;

namespace {

constexpr int kNoAgingRow = 6;

}  // namespace

CheatScreen::CheatScreen() : ui::Form("CheatScreen", 376, 580, {.caption = "Cheats"}) {
  screen_style::FramedBackground(Background, "CheatsScreen_01.jpg");
  screen_style::Heading(Label1);
  Label1.SetAlignment(ui::Alignment::Center);
  screen_style::Text(Label2);
  Label2.SetAlignment(ui::Alignment::Center);
  Label3.SetCaption("Money: \"A fool and his credits are soon parted.\"");
  Label4.SetCaption("Promotion: \"Medals are cheaper than wages.\"");
  Label5.SetCaption("Fast start: \"Why walk when you can warp?\"");
  Label6.SetCaption(
      "Aging: \"Youth is a ship you only notice once it has left the dock.\" \xE2\x80\x93 Ilma Sorvan, spacer poet");
  for (ui::Label* heading : {&Label3, &Label4, &Label5, &Label7, &Label8}) screen_style::SubHeading(*heading);
  screen_style::Text(Label6);
  for (ui::Label* caption : {&Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label9})
    screen_style::Caption(*caption);
  Edit1.SetAccessibleText("Name of the planet story step");

  // Hover numbers are the rows.
  Buttons.Add(Interface2, "CheatsScreen_02.jpg", "CheatsScreenMouseOver_02.jpg", &Label10);
  Buttons.Add(Interface4, "CheatsScreen_04.jpg", "CheatsScreenMouseOver_04.jpg", &Label11);
  Buttons.Add(Interface6, "CheatsScreen_06.jpg", "CheatsScreenMouseOver_06.jpg", &Label12);
  Buttons.Add(Interface7, "CheatsScreen_07.jpg", "CheatsScreenMouseOver_07.jpg", &Label13);
  Buttons.Add(Interface8, "CheatsScreen_08.jpg", "CheatsScreenMouseOver_08.jpg", &Label14);
  Buttons.Add(Interface10, "CheatsScreen_10.jpg", "CheatsScreenMouseOver_10.jpg", &Label15);
  Buttons.Add(Interface12, "CheatsScreen_12.jpg", "CheatsScreenMouseOver_12.jpg", &Label16);
  Buttons.Add(Interface13, "CheatsScreen_13.jpg", "CheatsScreenMouseOver_13.jpg", &Label9);
  Buttons.SetClick(1, [this] { Interface2Click(); });
  Buttons.SetClick(2, [this] { Interface4Click(); });
  for (int row = 3; row <= 5; ++row) Buttons.SetClick(row, [this, row] { FastStartClick(row - 2); });
  Buttons.SetClick(kNoAgingRow, [this] { Interface10Click(); });
  Buttons.SetClick(7, [this] { SpeedButton7Click(); });
  Buttons.SetClick(8, [this] { Interface13Click(); });
  for (ui::ControlEvents* background : std::initializer_list<ui::ControlEvents*>{
           &Background, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8})
    Buttons.RestoreOver(*background);
  Button1.OnClick = [this] { Button1Click(); };
  OnEscape = [this] { Interface13Click(); };
}

void CheatScreen::UpdateNoAgingButton() {
  if (NoAgingCheat)
    Buttons.SetPictures(kNoAgingRow, "CheatsScreenON_10.jpg", "CheatsScreenON_10.jpg");
  else
    Buttons.SetPictures(kNoAgingRow, "CheatsScreen_10.jpg", "CheatsScreenMouseOver_10.jpg");
}

void CheatScreen::Interface2Click() {
  PlayButtonSound();
  CheatMoney();
}

void CheatScreen::Interface4Click() {
  PlayButtonSound();
  CheatNextPromotion();
}

void CheatScreen::FastStartClick(int row) {
  PlayButtonSound();
  CheatFastStart(row);
}

void CheatScreen::Interface10Click() {
  NoAgingCheat = !NoAgingCheat;
  UpdateNoAgingButton();
}

void CheatScreen::SpeedButton7Click() {
  PlayButtonSound();
  if (shipCombatScreen == nullptr || !shipCombatScreen->Visible()) return;
  Close();
  EnemyShip[TShipRecord::Shields] = 0;
  CheckShipCombatEnd();
}

void CheatScreen::Interface13Click() {
  PlayButtonSound();
  Close();
}

void CheatScreen::Button1Click() { PlayStoryTier(Edit1.Text()); }

void InstallCheatScreenCalls() {
  Screens().ShowCheatScreen = [] {
    if (!cheatScreen) return;
    cheatScreen->UpdateNoAgingButton();
    cheatScreen->ShowModal();
  };
}
