// The campaign screen.

#include "missions/screens/campaign_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "missions/campaign_commands.h"
#include "missions/campaign_texts.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

// Draws the invasion in the system of the player's ship and passes the player's choices on to the
// campaign commands. RefreshCampaignScreen asks DescribeCampaign for the texts and both strength
// levels, turns the levels into icon counts and keeps them in the Tags of two hidden labels.
// StrikeStarbaseClick reads those Tags back, so a refresh has to come before a strike;
// ShowCampaignScreen keeps that order by refreshing before it shows the form.
CampaignScreen* campaignScreen = nullptr;
std::int32_t CampaignScreenHover = kCampaignHoverNone;

namespace {

// The attackers stand on the left half of the picture, the defenders mirrored
// on the right: small ships in two staggered columns of four, battleships in
// a column nearer the middle.
constexpr int kPictureLeft = 30, kPictureWidth = 697;

// Side 1 is reflected about the middle of the map picture, which spans x 30 to 727; side 0 and the
// vertical position stay unchanged. A 32 wide icon at x 64 moves to 757 - 64 - 32 = 661, so the 34
// pixels to the left edge become 34 to the right edge.
QRect Mirrored(int side, QRect r) {
  if (side == 1) r.moveLeft(2 * kPictureLeft + kPictureWidth - r.left() - r.width());
  return r;
}

}  // namespace

QRect CampaignScreen::ShipBounds(int side, int n) {
  // n counts from 1, and entry 0 only fills the unused place. Icons 1 up to the number shown are
  // the visible ones, so the order of this table decides where a small fleet stands: the outer
  // places come first.
  static const QPoint kAt[] = {{0, 0},     {64, 104},  {64, 170},  {124, 137}, {124, 71},
                               {124, 203}, {184, 104}, {184, 170}, {64, 236}};
  return Mirrored(side, QRect(kAt[n].x(), kAt[n].y(), 32, 32));
}

QRect CampaignScreen::BattleshipBounds(int side, int n) {
  // The first battleship stands at the height of the system symbol, the second 56 pixels above it
  // and the third 56 below.
  static const int kTop[] = {0, 122, 66, 178};
  return Mirrored(side, QRect(246, kTop[n], 48, 48));
}

CampaignScreen::CampaignScreen() : ui::Form("CampaignScreen", 757, 599, {.caption = "Campaign"}) {
  screen_style::FramedBackground(Background, "CampaignScreen_Background.jpg");
  MapPicture.LoadPicture("CampaignScreen_Map.jpg");
  MapPicture.SetStretch(true);
  screen_style::Heading(Topic);
  Topic.SetFont(ui::Font{"Arial", 16, 0, true, false, false, ui::Rgb(255, 196, 96)});
  // The header keeps within the plate the fleet battle leaves in sight above it.
  Topic.SetLayout(ui::Layout::Center);
  for (ui::Label* caption : {&SiegeDurationCaption, &SituationCaption, &SupportCaption})
    screen_style::SubHeading(*caption);
  screen_style::Value(SiegeDurationValue);
  screen_style::Text(SituationText);
  screen_style::Text(SupportText);
  for (ui::Label* caption : {&AskMissionLabel, &StrikeStarbaseLabel, &CloseLabel}) screen_style::Caption(*caption);
  // These two labels are never meant to be read: they only carry the strength levels in their
  // Tags.
  AttackerStrengthTag.Hide();
  DefenderStrengthTag.Hide();
  for (ui::Image* symbol : {&SystemSymbol, &StarbaseSymbol}) symbol->SetTransparent(true);
  for (ui::Row<ui::Image>* row : {&AttackerShips, &AttackerBattleships, &DefenderShips, &DefenderBattleships})
    row->ForEach([](int, ui::Image& icon) {
      icon.SetTransparent(true);
      // No icon shows until a refresh has worked out how many each side gets.
      icon.Hide();
    });

  // Add is given no number, while SetClick names a button by its CampaignHover value, so these
  // three calls must keep the order of that enum.
  buttons_.Add(AskMissionButton, "CampaignScreen_06.jpg", "CampaignScreenH_06.jpg", &AskMissionLabel);
  buttons_.Add(StrikeStarbaseButton, "CampaignScreen_07.jpg", "CampaignScreenH_07.jpg", &StrikeStarbaseLabel);
  buttons_.Add(CloseButton, "CampaignScreen_08.jpg", "CampaignScreenH_08.jpg", &CloseLabel);
  buttons_.RestoreOver(Background);
  buttons_.RestoreOver(MapPicture);
  buttons_.SetClick(kCampaignHoverAskMission, [this] { AskMissionClick(); });
  buttons_.SetClick(kCampaignHoverStrikeStarbase, [this] { StrikeStarbaseClick(); });
  buttons_.SetClick(kCampaignHoverClose, [this] { CloseClick(); });
}

void CampaignScreen::RefreshCampaignScreen() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  const CampaignTexts texts = DescribeCampaign(system);
  // The levels are stored so that a strike is fought with the strengths the player sees on the
  // screen.
  AttackerStrengthTag.Tag = texts.levels.attacker;
  DefenderStrengthTag.Tag = texts.levels.defender;

  // IsSystem comes first because the system number then indexes StarSystems. Outside a system the
  // player does not count as the attacker, and the defender is drawn blue.
  const bool playerAttacks =
      IsSystem(system) && StarSystems[system][TStarSystemRecord::InvasionAttacker] == Player[TPlayerRecord::Faction];
  const std::string attacker = playerAttacks ? "blue" : "red";
  const std::string defender = playerAttacks ? "red" : "blue";
  const CampaignIcons a = AttackerIcons(texts.levels.attacker);
  const CampaignIcons d = DefenderIcons(texts.levels.defender);
  const auto place = [](ui::Row<ui::Image>& row, int shown, const std::string& picture) {
    // Only the icons shown take their picture.
    row.ForEach([&](int n, ui::Image& icon) {
      // With 3 of 8 shown, icons 1 to 3 load the picture and appear while 4 to 8 are hidden; 0
      // hides the whole row. Icons left from an earlier refresh disappear this way.
      if (n <= shown) icon.LoadPicture(picture);
      icon.SetVisible(n <= shown);
    });
  };
  // The file name joins the side's colour and the direction it faces, such as
  // blue_ship_small_right.bmp for an attacking player.
  place(AttackerShips, a.ships, attacker + "_ship_small_right.bmp");
  place(AttackerBattleships, a.battleships, attacker + "_ship_big_right.bmp");
  place(DefenderShips, d.ships, defender + "_ship_small_left.bmp");
  place(DefenderBattleships, d.battleships, defender + "_ship_big_left.bmp");
  // The starbase and the system take the defender's colour.
  StarbaseSymbol.LoadPicture(playerAttacks ? "red_station_off.bmp" : "blue_station.bmp");
  SystemSymbol.LoadPicture(playerAttacks ? "starsystem_red.bmp" : "starsystem_blue.bmp");

  // An empty topic keeps the header shown before; the other texts are written even when empty.
  if (!texts.topic.empty()) Topic.SetCaption(texts.topic);
  SituationText.SetCaption(texts.situation);
  SupportText.SetCaption(texts.involvement);
  SiegeDurationValue.SetCaption(texts.days);
}

// This handler closes nothing itself; MissionsScreen::AcceptClick closes the screen once an offer
// is accepted.
void CampaignScreen::AskMissionClick() {
  PlayButtonSound();
  AskForCampaignMission();
}

void CampaignScreen::StrikeStarbaseClick() {
  PlayButtonSound();
  const CampaignLevels levels{AttackerStrengthTag.Tag, DefenderStrengthTag.Tag};
  // Only a strike that was fought closes the screen; after any other result it stays open with the
  // same levels.
  if (StrikeStarbase(levels) == StarbaseStrike::Fought) Close();
}

void CampaignScreen::CloseClick() {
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
