#pragma once
// The high-score screen: the five best retirements, with name, score,
// faction, rank and ship.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"

// The highlighted button (HighscoreHover): Back or none.
enum HighscoreHoverButton : std::uint8_t { kHighscoreNone = 0, kHighscoreBack = 1 };
extern std::uint8_t HighscoreHover;

class HighScoreScreen : public ui::Form {
 public:
  HighScoreScreen();

  ui::Image Background{this, "Background", 0, 0, 591, 519};
  ui::Image TableBackground{this, "TableBackground", 5, 78, 581, 390};
  ui::Image TitleBackground{this, "TitleBackground", 10, 8, 571, 40};
  ui::Label TitleLabel{this, "TitleLabel", 10, 12, 571, 32, "Highscore"};
  ui::Label PosHeading{this, "PosHeading", 20, 56, 40, 18, "Pos."};
  ui::Label NameHeading{this, "NameHeading", 64, 56, 190, 18, "Name:"};
  ui::Label ScoreHeading{this, "ScoreHeading", 258, 56, 100, 18, "Score:"};
  ui::Label LiveryHeading{this, "LiveryHeading", 362, 56, 205, 18, "Faction / Rank / Ship:"};
  ui::Row<ui::Label> PosSlot{this, "PosSlot", 5, [](int n) { return Slot(20, n, 40); }};
  ui::Row<ui::Label> NameSlot{this, "NameSlot", 5, [](int n) { return Slot(64, n, 190); }};
  ui::Row<ui::Label> ScoreSlot{this, "ScoreSlot", 5, [](int n) { return Slot(258, n, 100); }};
  ui::Row<ui::Image> FactionPicSlot{this, "FactionPicSlot", 5, [](int n) { return Picture(362, n); }};
  ui::Row<ui::Image> RankPicSlot{this, "RankPicSlot", 5, [](int n) { return Picture(432, n); }};
  ui::Row<ui::Image> ShipPicSlot{this, "ShipPicSlot", 5, [](int n) { return Picture(502, n); }};
  ui::Image BackButton{this, "BackButton", 225, 468, 140, 40};
  ui::Label BackLabel{this, "BackLabel", 225, 468, 140, 40, "Back"};

  ui::PictureButtons Buttons{&HighscoreHover};

  void BackClick();
  // White for every place, yellow for the newest entry (1..5; 0 none).
  void MarkNewestEntry(std::int32_t place);

 private:
  static QRect Slot(int left, int n, int width);
  static QRect Picture(int left, int n);
};

extern HighScoreScreen* highScoreScreen;

// Fills the screen from the table (and gives a place without a ship livery
// its faction's).
void UpdateHighscoreScreen();
// The newest entry marked (0 none), the screen filled and shown modally.
void ShowHighscoreScreen(std::int32_t newPlace);

void InstallHighscoreScreenCalls();
