/*
 * Builds the cheat window and turns its clicks into game changes. The constructor styles the
 * labels, registers the picture rows with Buttons and ties each row to a click method. Money,
 * promotion and fast starts are handed on to frontend/cheats.h, while the no-aging toggle and the
 * combat cheat change the game state here. InstallCheatScreenCalls puts the opening of the window
 * among the shared screen calls, so a caller needs only that table.
 */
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

CheatScreen::CheatScreen() : ui::Form("CheatScreen", 376, 580, {.caption = "Cheats"}) {
  screen_style::FramedBackground(Background, "CheatsScreen_01.jpg");
  screen_style::Heading(TitleLabel);
  TitleLabel.SetAlignment(ui::Alignment::Center);
  screen_style::Text(WarningLabel);
  WarningLabel.SetAlignment(ui::Alignment::Center);
  MoneyHeading.SetCaption("Money: \"A fool and his credits are soon parted.\"");
  PromotionHeading.SetCaption("Promotion: \"Medals are cheaper than wages.\"");
  FastStartHeading.SetCaption("Fast start: \"Why walk when you can warp?\"");
  // The escaped bytes are an en dash in UTF-8. The space after them also ends the last hex escape,
  // which would otherwise swallow any hex digit that followed.
  AgingHeading.SetCaption(
      "Aging: \"Youth is a ship you only notice once it has left the dock.\" \xE2\x80\x93 Ilma Sorvan, spacer poet");
  for (ui::Label* heading : {&MoneyHeading, &PromotionHeading, &FastStartHeading, &CombatHeading, &StoryHeading})
    screen_style::SubHeading(*heading);
  screen_style::Text(AgingHeading);
  for (ui::Label* caption : {&MoneyLabel, &PromotionLabel, &LieutenantStartLabel, &CommanderStartLabel,
                             &CaptainStartLabel, &NoAgingLabel, &DestroyEnemyLabel, &CloseLabel})
    screen_style::Caption(*caption);
  StoryBox.SetAccessibleText("Name of the planet story step");

  // Hover numbers are the rows.
  Buttons.Add(MoneyButton, "CheatsScreen_02.jpg", "CheatsScreenMouseOver_02.jpg", &MoneyLabel);
  // Add takes no row number, while SetClick and SetPictures name a button by one, so these calls
  // must keep the order of CheatScreenHoverRow.
  Buttons.Add(PromotionButton, "CheatsScreen_04.jpg", "CheatsScreenMouseOver_04.jpg", &PromotionLabel);
  Buttons.Add(LieutenantStartButton, "CheatsScreen_06.jpg", "CheatsScreenMouseOver_06.jpg", &LieutenantStartLabel);
  Buttons.Add(CommanderStartButton, "CheatsScreen_07.jpg", "CheatsScreenMouseOver_07.jpg", &CommanderStartLabel);
  Buttons.Add(CaptainStartButton, "CheatsScreen_08.jpg", "CheatsScreenMouseOver_08.jpg", &CaptainStartLabel);
  Buttons.Add(NoAgingButton, "CheatsScreen_10.jpg", "CheatsScreenMouseOver_10.jpg", &NoAgingLabel);
  Buttons.Add(DestroyEnemyButton, "CheatsScreen_12.jpg", "CheatsScreenMouseOver_12.jpg", &DestroyEnemyLabel);
  Buttons.Add(CloseButton, "CheatsScreen_13.jpg", "CheatsScreenMouseOver_13.jpg", &CloseLabel);
  Buttons.SetClick(kCheatMoney, [this] { MoneyClick(); });
  Buttons.SetClick(kCheatPromotion, [this] { PromotionClick(); });
  // Rows 3 to 5 become fast starts 1 to 3: the captain's row gives 5 - 3 + 1 = 3. The row is
  // captured by value because the loop variable is gone when the click comes.
  for (int row = kCheatLieutenantStart; row <= kCheatCaptainStart; ++row)
    Buttons.SetClick(row, [this, row] { FastStartClick(row - kCheatLieutenantStart + 1); });
  Buttons.SetClick(kCheatNoAging, [this] { NoAgingClick(); });
  Buttons.SetClick(kCheatDestroyEnemy, [this] { DestroyEnemyClick(); });
  Buttons.SetClick(kCheatClose, [this] { CloseClick(); });
  for (ui::ControlEvents* background : std::initializer_list<ui::ControlEvents*>{
           &Background, &TitleLabel, &WarningLabel, &MoneyHeading, &PromotionHeading, &FastStartHeading, &AgingHeading,
           &CombatHeading, &StoryHeading})
    Buttons.RestoreOver(*background);
  PlayStoryButton.OnClick = [this] { PlayStoryClick(); };
  OnEscape = [this] { CloseClick(); };
}

// While the cheat is on, both pictures are the same, so pointing at the row does not make it look
// switched off.
void CheatScreen::UpdateNoAgingButton() {
  if (NoAgingCheat)
    Buttons.SetPictures(kCheatNoAging, "CheatsScreenON_10.jpg", "CheatsScreenON_10.jpg");
  else
    Buttons.SetPictures(kCheatNoAging, "CheatsScreen_10.jpg", "CheatsScreenMouseOver_10.jpg");
}

void CheatScreen::MoneyClick() {
  PlayButtonSound();
  CheatMoney();
}

void CheatScreen::PromotionClick() {
  PlayButtonSound();
  CheatNextPromotion();
}

void CheatScreen::FastStartClick(int row) {
  PlayButtonSound();
  CheatFastStart(row);
}

void CheatScreen::NoAgingClick() {
  NoAgingCheat = !NoAgingCheat;
  UpdateNoAgingButton();
}

void CheatScreen::DestroyEnemyClick() {
  PlayButtonSound();
  // Outside a visible ship combat the click does nothing more, and the cheat screen stays open.
  if (shipCombatScreen == nullptr || !shipCombatScreen->Visible()) return;
  Close();
  // The enemy is not removed here: its shields drop to 0 and the combat's own end check takes it
  // from there, so the value must be set first.
  EnemyShip[TShipRecord::Shields] = 0;
  CheckShipCombatEnd();
}

void CheatScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

void CheatScreen::PlayStoryClick() { PlayStoryTier(StoryBox.Text()); }

void InstallCheatScreenCalls() {
  Screens().ShowCheatScreen = [] {
    // The pointer is read at each call, so the call may be installed before the screen is created.
    if (!cheatScreen) return;
    cheatScreen->UpdateNoAgingButton();
    cheatScreen->ShowModal();
  };
}
