#pragma once
// The story screen StoryScreen: a planet story's step with its picture, title,
// text and two answers; also the game's two-answer picture dialog.

#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

// Which answer button is drawn highlighted, StoryHoverState.
enum StoryHover : std::int32_t {
  kStoryHoverNone = 0,
  kStoryHoverFirst = 1,
  kStoryHoverSecond = 2,
};
extern std::int32_t StoryHoverState;

class StoryScreen : public ui::Form {
 public:
  StoryScreen();

  ui::Image Background{this, "Background", 0, 0, 590, 360};
  ui::Image HeaderPlate{this, "HeaderPlate", 0, 0, 590, 72};
  ui::Image StoryPicture{this, "StoryPicture", 355, 84, 210, 198};
  ui::Label StoryText{this, "StoryText", 32, 84, 297, 193};
  ui::Label StoryTitle{this, "StoryTitle", 184, 24, 225, 25};
  ui::Image MiddlePlate{this, "MiddlePlate", 237, 296, 117, 64};
  ui::Panel FirstAnswerPanel{this, "FirstAnswerPanel", 0, 296, 237, 62};
  ui::Image FirstAnswerButton{&FirstAnswerPanel, "FirstAnswerButton", 0, 0, 237, 62};
  ui::Label FirstAnswerLabel{&FirstAnswerPanel, "FirstAnswerLabel", 0, 0, 237, 62};
  ui::Panel SecondAnswerPanel{this, "SecondAnswerPanel", 354, 296, 234, 62};
  ui::Image SecondAnswerButton{&SecondAnswerPanel, "SecondAnswerButton", 0, 0, 234, 62};
  ui::Label SecondAnswerLabel{&SecondAnswerPanel, "SecondAnswerLabel", 0, 0, 234, 62};

  // Fills the screen for a step or a question: picture (none keeps the one
  // shown), title, text and the two answers ("N/A" cannot be chosen). Both
  // buttons start unlit and StoryChoice at 0.
  void Fill(const std::string& picture, const std::string& title, const std::string& text, const std::string& answer1,
            const std::string& answer2);

  void FirstAnswerClick();
  void SecondAnswerClick();
  void FirstAnswerMouseMove();
  void SecondAnswerMouseMove();
  void BackgroundMouseMove();

 private:
  bool closeAllowed_ = false;
};

extern StoryScreen* storyScreen;
