#pragma once
// The promotion screen: a new rank, campaign ribbon or medal beside the dress
// uniform that now wears it.

#include <cstdint>

#include "career/screens/dress_uniform_panel.h"
#include "ui/controls.h"
#include "ui/form.h"

extern std::uint8_t PromotionContinueHover;  // 1 while Continue is highlighted

class PromotionScreen : public ui::Form {
 public:
  PromotionScreen();

  ui::Image Image3{this, "Image3", 0, 0, 650, 409};
  ui::Image Image4{this, "Image4", 330, 8, 312, 340};
  ui::Image Image5{this, "Image5", 0, 350, 650, 59};
  DressUniformPanel Panel5{this, "Panel5", 20, 41};
  ui::Label Label2{this, "Label2", 340, 16, 296, 100};
  ui::Label Label3{this, "Label3", 340, 128, 296, 24};
  ui::Label Label4{this, "Label4", 340, 154, 296, 20};
  ui::Image Image2{this, "Image2", 434, 199, 102, 65};
  ui::Image Image1{this, "Image1", 437, 201, 95, 60};
  ui::Label Label5{this, "Label5", 368, 275, 236, 71};
  ui::Panel Interface11_Panel{this, "Interface11_Panel", 193, 355, 258, 54};
  ui::Image Interface11{&Interface11_Panel, "Interface11", 0, 0, 258, 54};
  ui::Label Topic{&Interface11_Panel, "Topic", 0, 0, 258, 54, "Continue"};

  // Fills the screen from what the award left in PromotionScreenContent.
  void ShowAward();
  void Interface11Click();
  void Interface11MouseMove();
  void BackgroundMouseMove();
};

extern PromotionScreen* promotionScreen;

// Recomposes the dress uniform of the promotion screen from the player record.
void UpdatePromotionUniformPictures();

// Installs the promotion screen's screen calls (the level-up's screen and the
// medal notices) and its uniform's recomposition in the rule calls.
void InstallPromotionScreenCalls();
