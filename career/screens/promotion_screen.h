#pragma once
// The promotion screen: a new rank, campaign ribbon or medal beside the dress
// uniform that now wears it.

#include <cstdint>

#include "career/screens/dress_uniform_panel.h"
#include "ui/controls.h"
#include "ui/form.h"

// Whether Continue is highlighted, PromotionContinueHover.
enum PromotionHover : std::uint8_t {
  kPromotionHoverNone = 0,
  kPromotionHoverContinue = 1,
};
extern std::uint8_t PromotionContinueHover;

class PromotionScreen : public ui::Form {
 public:
  PromotionScreen();

  ui::Image Background{this, "Background", 0, 0, 650, 409};
  ui::Image AwardFrame{this, "AwardFrame", 330, 8, 312, 340};
  ui::Image BottomBar{this, "BottomBar", 0, 350, 650, 59};
  DressUniformPanel UniformPanel{this, "UniformPanel", 20, 41};
  ui::Label Heading{this, "Heading", 340, 16, 296, 100};
  ui::Label AwardTitle{this, "AwardTitle", 340, 128, 296, 24};
  ui::Label AwardSubtitle{this, "AwardSubtitle", 340, 154, 296, 20};
  ui::Image AwardBackground{this, "AwardBackground", 434, 199, 102, 65};
  ui::Image AwardPicture{this, "AwardPicture", 437, 201, 95, 60};
  ui::Label CitationText{this, "CitationText", 368, 275, 236, 71};
  ui::Panel ContinuePanel{this, "ContinuePanel", 193, 355, 258, 54};
  ui::Image ContinueButton{&ContinuePanel, "ContinueButton", 0, 0, 258, 54};
  ui::Label ContinueLabel{&ContinuePanel, "ContinueLabel", 0, 0, 258, 54, "Continue"};

  // Fills the screen from what the award left in PromotionScreenContent.
  void ShowAward();
  void ContinueClick();
  void ContinueMouseMove();
  void BackgroundMouseMove();
};

extern PromotionScreen* promotionScreen;

// Recomposes the dress uniform of the promotion screen from the player record.
void UpdatePromotionUniformPictures();

// Installs the promotion screen's screen calls (the level-up's screen and the
// medal notices) and its uniform's recomposition in the rule calls.
void InstallPromotionScreenCalls();
