#pragma once
// The credits screen CreditsScreen: who made the game, the legal notice, the
// version, a link to the website (opened only after a yes) and Back.

#include <cstdint>

#include "frontend/game_version.h"
#include "ui/controls.h"
#include "ui/form.h"

// 1 while Back shows its highlighted picture.
extern std::uint8_t CreditsHover;

class CreditsScreen : public ui::Form {
 public:
  CreditsScreen();

  ui::Image Interface11{this, "Interface11", 0, 0, 584, 581};
  ui::Label Label1{this, "Label1", 20, 14, 544, 30, "Credits"};
  ui::Image Image1{this, "Image1", 24, 58, 110, 130};
  ui::Label Label2{this, "Label2", 152, 62, 404, 124};
  ui::Image Image2{this, "Image2", 20, 198, 544, 250};
  ui::Label Label3{this, "Label3", 36, 212, 200, 18, "Design && Programming:"};
  ui::Label Label5{this, "Label5", 240, 212, 310, 18};
  ui::Label Label6{this, "Label6", 36, 236, 200, 18, "Art:"};
  ui::Label Label7{this, "Label7", 240, 236, 310, 18};
  ui::Label Label8{this, "Label8", 36, 260, 200, 18, "Music && Sound effects:"};
  ui::Label Label9{this, "Label9", 240, 260, 310, 18};
  ui::Label Label10{this, "Label10", 36, 284, 200, 18, "Sound technology: "};
  ui::Label Label11{this, "Label11", 240, 284, 310, 36};
  ui::Label Label12{this, "Label12", 36, 326, 200, 18, "Writing:"};
  ui::Label Label13{this, "Label13", 240, 326, 310, 18};
  ui::Label Label14{this, "Label14", 36, 358, 514, 80};
  ui::Label Label15{this, "Label15", 420, 458, 144, 18, kGameVersion};
  ui::Image Interface9{this, "Interface9", 24, 512, 180, 44};
  ui::Label Label16{this, "Label16", 24, 512, 180, 44, "Visit our website"};
  ui::Image Interface12{this, "Interface12", 222, 512, 140, 44};
  ui::Label Label4{this, "Label4", 222, 512, 140, 44, "Back"};

  void Interface9MouseDown();  // the website link
  void Interface12Click();     // Back
  void Interface12MouseMove();
  void Image2MouseMove();
};

extern CreditsScreen* creditsScreen;
