// The high-score screen HighScoreScreen.
#include "frontend/high_score_screen.h"

#include <cstddef>
#include <initializer_list>
#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/high_scores.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/accessibility.h"
#include "ui/keyboard_focus.h"

std::uint8_t HighscoreHover = 0;
HighScoreScreen* highScoreScreen = nullptr;

namespace {

// Tops of the rows: pictures and, centred beside them, the labels.
constexpr int kPictureTops[6] = {0, 96, 168, 240, 312, 384};
// Both tables are indexed by place, counted from 1, and entry 0 is only a filler. They reach place
// 5, so kHighScoreCount must not exceed 5 unless both grow with it.
constexpr int kLabelTops[6] = {0, 120, 192, 263, 333, 405};

}  // namespace

// Gives the bounds of a text cell by place: place 3 lies at top 263, 20 high. Picture does the
// same for the 65 x 59 pictures, from its own table.
QRect HighScoreScreen::Slot(int left, int n, int width) { return QRect(left, kLabelTops[n], width, 20); }
QRect HighScoreScreen::Picture(int left, int n) { return QRect(left, kPictureTops[n], 65, 59); }

// Builds the fixed parts and the reading order; names, scores and pictures come later from
// UpdateHighscoreScreen.
HighScoreScreen::HighScoreScreen() : ui::Form("HighScoreScreen", 591, 519, {.caption = "Highscore"}) {
  Background.LoadPicture("HighScoresScreen_01.jpg");
  TableBackground.LoadPicture("HighScoresScreen_02.jpg");
  TitleBackground.LoadPicture("HighScoresScreen_03.jpg");
  for (ui::Image* picture : {&Background, &TableBackground, &TitleBackground}) picture->SetStretch(true);
  screen_style::Heading(TitleLabel);
  TitleLabel.SetAlignment(ui::Alignment::Center);
  for (ui::Label* head : {&PosHeading, &NameHeading, &ScoreHeading, &LiveryHeading}) screen_style::SubHeading(*head);
  for (int n = 1; n <= kHighScoreCount; ++n) {
    screen_style::Value(PosSlot[n]);
    PosSlot[n].SetCaption(std::to_string(n) + ".");
    screen_style::Value(NameSlot[n]);
    screen_style::Value(ScoreSlot[n]);
    for (ui::Image* picture : {&FactionPicSlot[n], &RankPicSlot[n], &ShipPicSlot[n]}) picture->SetStretch(true);
    // A reader reads each place as one row: its number, name, score and
    // what its three pictures show; their cells are not read on their own.
    ui::SetReadingName(PosSlot[n], [this, n] {
      // The row is put together each time it is asked for, so it follows later changes to the
      // table. Empty cells are left out together with their comma: an unused place with no words
      // for its pictures is read as its number, name and score only.
      std::string row = PosSlot[n].Text();
      for (const std::string& cell : {NameSlot[n].Text(), ScoreSlot[n].Text(), FactionPicSlot[n].AccessibleText(),
                                      RankPicSlot[n].AccessibleText(), ShipPicSlot[n].AccessibleText()})
        if (!cell.empty()) row += ", " + cell;
      return row;
    });
    ui::SetFocusable(PosSlot[n]);  // the keys go down the rows to read them
    for (ui::ControlEvents* cell : std::initializer_list<ui::ControlEvents*>{
             &NameSlot[n], &ScoreSlot[n], &FactionPicSlot[n], &RankPicSlot[n], &ShipPicSlot[n]})
      ui::SetUnread(*cell);
  }
  // Place 0 matches no row, so every name and score starts out white.
  MarkNewestEntry(0);
  screen_style::Caption(BackLabel);
  Buttons.Add(BackButton, "HighScoresScreen_34.jpg", "HighScoresScreen_34_H.jpg", &BackLabel);
  for (ui::Image* background : {&Background, &TableBackground, &TitleBackground}) Buttons.RestoreOver(*background);
  Buttons.SetClick(kHighscoreBack, [this] { BackClick(); });
}

void HighScoreScreen::BackClick() {
  PlayButtonSound();
  Close();
}

// Sets the colour of every row, not just the marked one, so the yellow of an earlier visit goes
// away. With place 2, row 2 turns yellow and the others white; 0 marks none.
void HighScoreScreen::MarkNewestEntry(std::int32_t place) {
  for (int n = 1; n <= kHighScoreCount; ++n) {
    const ui::Color colour = n == place ? ui::Rgb(255, 255, 0) : ui::colors::White;
    NameSlot[n].SetFontColor(colour);
    ScoreSlot[n].SetFontColor(colour);
  }
}

// Copies the high-score table into the screen's cells. It does nothing while the screen does not
// exist, and leaves the row colours to MarkNewestEntry.
void UpdateHighscoreScreen() {
  if (!highScoreScreen) return;
  // Must come before the loop, which reads the faction, rank and ship the repair may have changed.
  RepairHighscoreLiveries();
  for (int n = 1; n <= kHighScoreCount; ++n) {
    const TDataRow& row = HighScores[static_cast<std::size_t>(n)];
    highScoreScreen->NameSlot[n].SetCaption(HighScoreNames[static_cast<std::size_t>(n)]);
    highScoreScreen->ScoreSlot[n].SetCaption(FormatThousands(row[THighScoreRecord::Score]));
    highScoreScreen->FactionPicSlot[n].LoadPicture(HighscoreFactionPicture(row[THighScoreRecord::Faction]));
    highScoreScreen->RankPicSlot[n].LoadPicture(
        HighscoreRankPicture(row[THighScoreRecord::Faction], row[THighScoreRecord::Rank]));
    // Unlike the two pictures before it, this one is looked up by place, not by a value from the
    // row.
    highScoreScreen->ShipPicSlot[n].LoadPicture(HighscoreShipPicture(n));
    // What the pictures show, in words.
    const std::int32_t faction = row[THighScoreRecord::Faction], type = row[THighScoreRecord::ShipType];
    // A nonzero score counts as used even when the row's Used field is 0. For an unused row the
    // faction and rank get empty texts, which the row's reading then skips.
    const bool used = row[THighScoreRecord::Used] != 0 || row[THighScoreRecord::Score] != 0;
    highScoreScreen->FactionPicSlot[n].SetAccessibleText(used ? HighscoreFactionName(faction) : std::string());
    // A rank title is asked for only with a faction from 1 to 4, since titles depend on the
    // faction; other values give an empty text.
    highScoreScreen->RankPicSlot[n].SetAccessibleText(
        used && faction >= 1 && faction <= 4 ? GetRankTitle(faction, row[THighScoreRecord::Rank]) : std::string());
    // The ship's name depends on its type alone, not on whether the row is used.
    highScoreScreen->ShipPicSlot[n].SetAccessibleText(type > 0 ? GetShipName(type) : std::string());
  }
}

// The colours, the cells and the Back button's picture are all renewed before ShowModal, so
// nothing from the last visit is seen. A newPlace of 0 opens the table with no row marked.
void ShowHighscoreScreen(std::int32_t newPlace) {
  if (!highScoreScreen) return;
  highScoreScreen->MarkNewestEntry(newPlace);
  UpdateHighscoreScreen();
  highScoreScreen->Buttons.Restore();
  highScoreScreen->ShowModal();
}

void InstallHighscoreScreenCalls() { Screens().ShowHighscoreScreen = &ShowHighscoreScreen; }
