#pragma once
// The dress uniform panel: the uniform with its insignia, wings, ribbons and
// medals, one 300 x 300 panel that the promotion screen, the personal status
// screen and the retirement dialog each hold. Compose() draws it from the
// player record (career/dress_uniform.h).

#include "career/dress_uniform.h"
#include "state/data_row.h"
#include "ui/controls.h"
#include "ui/row.h"

class DressUniformPanel : public ui::Panel {
 public:
  // `name` is the panel's own name on its screen (UniformPanel).
  DressUniformPanel(QWidget* parent, const char* name, int left, int top, int width = 300, int height = 300);

  ui::Image UniformPicture{this, "UniformPicture", 0, 0, 300, 300};
  ui::Image ShoulderRankPic{this, "ShoulderRankPic", 82, 52, 40, 20};
  ui::Image CollarRankPic{this, "CollarRankPic", 3, 41, 20, 20};
  ui::Image PilotWingsPicLeft{this, "PilotWingsPicLeft", 64, 152, 46, 18};
  ui::Image PilotWingsPicMiddle{this, "PilotWingsPicMiddle", 112, 152, 46, 18};
  ui::Image PilotWingsPicRight{this, "PilotWingsPicRight", 160, 152, 46, 18};
  ui::Row<ui::Image> RibbonPic{this, "RibbonPic", kUniformRibbons, ui::Step{64, 176, 36, 15, 37, 0}};
  // The award bar lies under the medals it carries.
  ui::Image AwardPlace{this, "AwardPlace", 176, 8, 116, 49};
  ui::Image SilverStarMedal{this, "SilverStarMedal", 75, 200, 29, 28};
  ui::Image GoldStarMedal{this, "GoldStarMedal", 171, 200, 29, 28};
  ui::Image HonorMedal{this, "HonorMedal", 123, 200, 29, 40};

  // Recomposes the uniform from a player record (the player's by default).
  void Compose();
  void Compose(const TDataRow& player);
};
