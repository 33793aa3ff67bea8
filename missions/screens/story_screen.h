#pragma once
// The story screen StoryScreen: a planet story's step with its picture, title,
// text and two answers; also the game's two-answer picture dialog.

#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

// Which answer button is drawn highlighted: 0 none, 1 the first, 2 the second.
extern std::int32_t StoryHoverState;

class StoryScreen : public ui::Form {
 public:
  StoryScreen();

  ui::Image Image2{this, "Image2", 0, 0, 590, 360};
  ui::Image Interface1{this, "Interface1", 0, 0, 590, 72};
  ui::Image Image1{this, "Image1", 355, 84, 210, 198};
  ui::Label Label1{this, "Label1", 32, 84, 297, 193};
  ui::Label Label2{this, "Label2", 184, 24, 225, 25};
  ui::Image Interface3{this, "Interface3", 237, 296, 117, 64};
  ui::Panel Interface2_Panel{this, "Interface2_Panel", 0, 296, 237, 62};
  ui::Image Interface2{&Interface2_Panel, "Interface2", 0, 0, 237, 62};
  ui::Label Label3{&Interface2_Panel, "Label3", 0, 0, 237, 62};
  ui::Panel Interface4_Panel{this, "Interface4_Panel", 354, 296, 234, 62};
  ui::Image Interface4{&Interface4_Panel, "Interface4", 0, 0, 234, 62};
  ui::Label Label4{&Interface4_Panel, "Label4", 0, 0, 234, 62};

  // Fills the screen for a step or a question: picture (none keeps the one
  // shown), title, text and the two answers ("N/A" cannot be chosen). Both
  // buttons start unlit and StoryChoice at 0.
  void Fill(const std::string& picture, const std::string& title, const std::string& text, const std::string& answer1,
            const std::string& answer2);

  void Interface2Click();
  void Interface4Click();
  void Interface2MouseMove();
  void Interface4MouseMove();
  void Interface3MouseMove();

 private:
  bool closeAllowed_ = false;
};

extern StoryScreen* storyScreen;
