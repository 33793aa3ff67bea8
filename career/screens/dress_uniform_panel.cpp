// The dress uniform panel of the promotion, personal status and retirement screens.
#include "career/screens/dress_uniform_panel.h"

#include "career/medals.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/records.h"

namespace {

// Draws the dress uniform from a player record. The constructor leaves the insignia, wings,
// ribbons and medals hidden; Compose() then lets ComposeDressUniform() decide on every piece and
// hands each to Apply(), which puts picture, position and visibility on its image. Apply() skips
// an empty picture, an unplaced position and an AsBefore visibility, so the image keeps what it
// had from an earlier Compose(). Last, the images get their spoken texts from the same record.
void Apply(ui::Image& image, const UniformPiece& piece) {
  if (!piece.picture.empty()) image.LoadPicture(piece.picture);
  if (piece.placed) image.Widget().move(piece.left, piece.top);
  if (piece.shown != UniformPiece::Shown::AsBefore) image.SetVisible(piece.shown == UniformPiece::Shown::Yes);
}

// A medal's name as a reader hears it: without the quotes round it.
std::string MedalName(const std::string& name) {
  std::string plain = name;
  std::erase(plain, '"');
  return plain + " medal";
}

}  // namespace

DressUniformPanel::DressUniformPanel(QWidget* parent, const char* name, int left, int top, int width, int height)
    : ui::Panel(parent, name, left, top, width, height) {
  SetColor(ui::colors::Black);
  UniformPicture.SetStretch(true);
  for (ui::Image* piece : {&ShoulderRankPic, &CollarRankPic, &PilotWingsPicLeft, &PilotWingsPicMiddle,
                           &PilotWingsPicRight, &AwardPlace, &SilverStarMedal, &GoldStarMedal, &HonorMedal}) {
    piece->SetStretch(true);
    // Hidden until a composed piece says Shown::Yes; a piece that says AsBefore on the first
    // Compose() stays hidden.
    piece->Hide();
  }
  RibbonPic.ForEach([](int, ui::Image& ribbon) {
    ribbon.SetStretch(true);
    ribbon.Hide();
  });
}

void DressUniformPanel::Compose() { Compose(Player); }

void DressUniformPanel::Compose(const TDataRow& player) {
  const DressUniform u = ComposeDressUniform(player);
  UniformPicture.LoadPicture(u.uniform);
  Apply(ShoulderRankPic, u.shoulder);
  Apply(CollarRankPic, u.collar);
  Apply(PilotWingsPicLeft, u.wingsLeft);
  Apply(PilotWingsPicMiddle, u.wingsMiddle);
  Apply(PilotWingsPicRight, u.wingsRight);
  // Ribbons count from 1 up to and including kUniformRibbons, on the panel and in the composed
  // uniform alike; entry 0 is not read here.
  for (int n = 1; n <= kUniformRibbons; ++n) Apply(RibbonPic[n], u.ribbons[n]);
  Apply(AwardPlace, u.awardPlace);
  Apply(SilverStarMedal, u.silverStar);
  Apply(GoldStarMedal, u.goldStar);
  Apply(HonorMedal, u.honor);
  // Each picture is named by what it shows: the rank it wears (civilians
  // wear none), the wings, ribbons and medals.
  const std::int32_t faction = player[TPlayerRecord::Faction];
  // A rank title is looked up for factions 1 to 4 alone. With faction 0 or 5 the rank stays empty,
  // and the insignia texts are set to empty, which clears a rank left by an earlier record.
  const bool member = faction >= 1 && faction <= 4;
  const std::string rank = member ? GetRankTitle(faction, player[TPlayerRecord::Rank]) : std::string();
  UniformPicture.SetAccessibleText(rank.empty() ? "Dress uniform without rank insignia" : "Dress uniform, " + rank);
  for (ui::Image* insignia : {&ShoulderRankPic, &CollarRankPic})
    insignia->SetAccessibleText(rank.empty() ? "" : "Rank insignia, " + rank);
  for (ui::Image* wings : {&PilotWingsPicLeft, &PilotWingsPicMiddle, &PilotWingsPicRight})
    wings->SetAccessibleText("Pilot wings");
  for (int n = 1; n <= kUniformRibbons; ++n) RibbonPic[n].SetAccessibleText("Campaign ribbon");
  AwardPlace.SetAccessibleText("Award bar");
  SilverStarMedal.SetAccessibleText(MedalName(SilverStarFor(faction).name));
  GoldStarMedal.SetAccessibleText(MedalName(GoldStarFor(faction).name));
  HonorMedal.SetAccessibleText("Medal of Honor");
}
