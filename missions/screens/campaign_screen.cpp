// The campaign screen.

#include "missions/screens/campaign_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "missions/campaign_commands.h"
#include "missions/campaign_texts.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

CampaignScreen* campaignScreen = nullptr;
std::int32_t CampaignScreenHover = 0;

namespace {

// The attackers stand on the left half of the picture, the defenders mirrored
// on the right: small ships in two staggered columns of four, battleships in
// a column nearer the middle.
constexpr int kPictureLeft = 30, kPictureWidth = 697;

QRect Mirrored(int side, QRect r) {
  if (side == 1) r.moveLeft(2 * kPictureLeft + kPictureWidth - r.left() - r.width());
  return r;
}

}  // namespace

QRect CampaignScreen::ShipBounds(int side, int n) {
  static const QPoint kAt[] = {{0, 0},     {64, 104},  {64, 170},  {124, 137}, {124, 71},
                               {124, 203}, {184, 104}, {184, 170}, {64, 236}};
  return Mirrored(side, QRect(kAt[n].x(), kAt[n].y(), 32, 32));
}

QRect CampaignScreen::BattleshipBounds(int side, int n) {
  static const int kTop[] = {0, 122, 66, 178};
  return Mirrored(side, QRect(246, kTop[n], 48, 48));
}

CampaignScreen::CampaignScreen() : ui::Form("CampaignScreen", 757, 599, {.caption = "Campaign"}) {
  screen_style::FramedBackground(Image11, "CampaignScreen_Background.jpg");
  Image12.LoadPicture("CampaignScreen_Map.jpg");
  Image12.SetStretch(true);
  screen_style::Heading(Topic);
  Topic.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  // The header keeps within the plate the fleet battle leaves in sight above it.
  Topic.SetLayout(ui::Layout::Center);
  for (ui::Label* caption : {&Label3, &Label5, &Label8}) screen_style::SubHeading(*caption);
  screen_style::Value(Label4);
  screen_style::Text(Label2);
  screen_style::Text(Label1);
  for (ui::Label* caption : {&Label41, &Label6, &Label7}) screen_style::Caption(*caption);
  AttackerStrengthTag.Hide();
  DefenderStrengthTag.Hide();
  for (ui::Image* symbol : {&Symbol_System, &Symbol_Starbase}) symbol->SetTransparent(true);
  for (ui::Row<ui::Image>* row : {&Symbol_AShip, &Symbol_ABattleship, &Symbol_DShip, &Symbol_DBattleship})
    row->ForEach([](int, ui::Image& icon) {
      icon.SetTransparent(true);
      icon.Hide();
    });

  buttons_.Add(Interface6, "CampaignScreen_06.jpg", "CampaignScreenH_06.jpg", &Label41);
  buttons_.Add(Interface7, "CampaignScreen_07.jpg", "CampaignScreenH_07.jpg", &Label6);
  buttons_.Add(Interface8, "CampaignScreen_08.jpg", "CampaignScreenH_08.jpg", &Label7);
  buttons_.RestoreOver(Image11);
  buttons_.RestoreOver(Image12);
  buttons_.SetClick(1, [this] { Interface6Click(); });
  buttons_.SetClick(2, [this] { Interface7Click(); });
  buttons_.SetClick(3, [this] { SpeedButton1Click(); });
}

void CampaignScreen::RefreshCampaignScreen() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const CampaignTexts texts = DescribeCampaign(system);
  AttackerStrengthTag.Tag = texts.levels.attacker;
  DefenderStrengthTag.Tag = texts.levels.defender;

  const bool playerAttacks =
      IsSystem(system) && StarSystems[system][TStarSystemRecord::InvasionAttacker] == Player[TPlayerRecord::Faction];
  const std::string attacker = playerAttacks ? "blue" : "red";
  const std::string defender = playerAttacks ? "red" : "blue";
  const CampaignIcons a = AttackerIcons(texts.levels.attacker);
  const CampaignIcons d = DefenderIcons(texts.levels.defender);
  const auto place = [](ui::Row<ui::Image>& row, int shown, const std::string& picture) {
    // Only the icons shown take their picture.
    row.ForEach([&](int n, ui::Image& icon) {
      if (n <= shown) icon.LoadPicture(picture);
      icon.SetVisible(n <= shown);
    });
  };
  place(Symbol_AShip, a.ships, attacker + "_ship_small_right.bmp");
  place(Symbol_ABattleship, a.battleships, attacker + "_ship_big_right.bmp");
  place(Symbol_DShip, d.ships, defender + "_ship_small_left.bmp");
  place(Symbol_DBattleship, d.battleships, defender + "_ship_big_left.bmp");
  Symbol_Starbase.LoadPicture(playerAttacks ? "red_station_off.bmp" : "blue_station.bmp");
  Symbol_System.LoadPicture(playerAttacks ? "starsystem_red.bmp" : "starsystem_blue.bmp");

  if (!texts.topic.empty()) Topic.SetCaption(texts.topic);
  Label2.SetCaption(texts.situation);
  Label1.SetCaption(texts.involvement);
  Label4.SetCaption(texts.days);
}

void CampaignScreen::Interface6Click() {
  PlayButtonSound();
  AskForCampaignMission();
}

void CampaignScreen::Interface7Click() {
  PlayButtonSound();
  const CampaignLevels levels{AttackerStrengthTag.Tag, DefenderStrengthTag.Tag};
  if (StrikeStarbase(levels) == StarbaseStrike::Fought) Close();
}

void CampaignScreen::SpeedButton1Click() {
  PlayButtonSound();
  PlayPanelCloseSound();
  Close();
}

void ShowCampaignScreen() {
  if (!campaignScreen) return;
  campaignScreen->RefreshCampaignScreen();
  campaignScreen->ShowModal();
}

void InstallCampaignScreenCalls() { Screens().ShowCampaignScreen = &ShowCampaignScreen; }
