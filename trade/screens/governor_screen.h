#pragma once
// The governor's office: portrait, popularity, greeting, and the talk, the
// bribe (or the own system's management), amnesty and the family visit.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a GovernorScreen::kButton...: 0 none, 1 talk,
// 2 bribe, 3 amnesty, 4 family visit, 5 back.
extern std::int32_t GovernorScreenHover;

class GovernorScreen : public ui::Form {
 public:
  GovernorScreen();

  static constexpr int kNoButton = 0, kButtonTalk = 1, kButtonBribe = 2, kButtonAmnesty = 3, kButtonFamily = 4,
                       kButtonBack = 5;

  ui::Image Background{this, "Background", 0, 0, 640, 370};
  ui::Label TitleLabel{this, "TitleLabel", 20, 12, 300, 28, "Governor"};
  ui::Panel PictureFrame{this, "PictureFrame", 18, 50, 214, 202};
  ui::Image PortraitPicture{this, "PortraitPicture", 20, 52, 210, 198};
  ui::Label PopularityLabel{this, "PopularityLabel", 20, 262, 130, 20, "Your popularity:"};
  ui::Label PopularityValue{this, "PopularityValue", 150, 262, 80, 20};
  ui::Image GreetingBackground{this, "GreetingBackground", 244, 44, 386, 152};
  ui::Label GreetingText{this, "GreetingText", 250, 52, 370, 140};
  ui::Image CommandsBackground{this, "CommandsBackground", 244, 200, 386, 160};

  ui::Image TalkButton{this, "TalkButton", 250, 210, 180, 40};
  ui::Label TalkLabel{this, "TalkLabel", 250, 210, 180, 40, "Talk to"};
  ui::Image BribeButton{this, "BribeButton", 440, 210, 180, 40};
  ui::Label BribeLabel{this, "BribeLabel", 440, 210, 180, 40};
  ui::Image AmnestyButton{this, "AmnestyButton", 250, 260, 180, 40};
  ui::Label AmnestyLabel{this, "AmnestyLabel", 250, 260, 180, 40, "Ask for amnesty"};
  ui::Image FamilyButton{this, "FamilyButton", 440, 260, 180, 40};
  ui::Label FamilyLabel{this, "FamilyLabel", 440, 260, 180, 40, "Visit your wife && children"};
  ui::Image BackButton{this, "BackButton", 440, 310, 180, 40};
  ui::Label BackLabel{this, "BackLabel", 440, 310, 180, 40, "Back"};

  ui::PictureButtons Buttons{&GovernorScreenHover};

  // Portrait, popularity, greeting and the three commands that depend on them.
  void UpdateGovernorScreen();

  void TalkClick();
  void BribeClick();  // bribe, or the own system's management
  void AmnestyClick();
  void FamilyClick();  // family visit
  void BackClick();
};

extern GovernorScreen* governorScreen;

// Installs the office's refresh in the screen calls.
void InstallGovernorScreenCalls();
