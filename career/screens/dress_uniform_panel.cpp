// The dress uniform panel of the promotion, personal status and retirement screens.
#include "career/screens/dress_uniform_panel.h"

#include "state/game_state.h"

namespace {

void Apply(ui::Image& image, const UniformPiece& piece) {
  if (!piece.picture.empty()) image.LoadPicture(piece.picture);
  if (piece.placed) image.Widget().move(piece.left, piece.top);
  if (piece.shown != UniformPiece::Shown::AsBefore) image.SetVisible(piece.shown == UniformPiece::Shown::Yes);
}

}  // namespace

DressUniformPanel::DressUniformPanel(QWidget* parent, const char* name, int left, int top, int width, int height)
    : ui::Panel(parent, name, left, top, width, height) {
  SetColor(ui::colors::Black);
  Image33.SetStretch(true);
  for (ui::Image* piece : {&ShoulderRankPic, &CollarRankPic, &PilotWingsPicLeft, &PilotWingsPicMiddle,
                           &PilotWingsPicRight, &AwardPlace, &SilverStarMedal, &GoldStarMedal, &HonorMedal}) {
    piece->SetStretch(true);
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
  Image33.LoadPicture(u.uniform);
  Apply(ShoulderRankPic, u.shoulder);
  Apply(CollarRankPic, u.collar);
  Apply(PilotWingsPicLeft, u.wingsLeft);
  Apply(PilotWingsPicMiddle, u.wingsMiddle);
  Apply(PilotWingsPicRight, u.wingsRight);
  for (int n = 1; n <= kUniformRibbons; ++n) Apply(RibbonPic[n], u.ribbons[n]);
  Apply(AwardPlace, u.awardPlace);
  Apply(SilverStarMedal, u.silverStar);
  Apply(GoldStarMedal, u.goldStar);
  Apply(HonorMedal, u.honor);
}
