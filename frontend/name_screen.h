#pragma once
// The name and portrait screen: the name box, seven portraits that also fix
// the character's gender, and Continue.

#include <cstdint>

#include "state/character_creation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/tutorial_panels.h"

// The highlighted button (NameScreenHover).
enum NameScreenHoverButton : std::int32_t {
  kNameScreenNone = 0,
  kNameScreenPrevious = 1,
  kNameScreenNext = 2,
  kNameScreenContinue = 3,
};
extern std::int32_t NameScreenHover;

class NameScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  NameScreen();

  ui::Image FrameBackground{this, "FrameBackground", 0, 0, 373, 550};  // the frame
  ui::Image HeaderBackground{this, "HeaderBackground", 0, 0, 373, 120};
  ui::Image LeftEdge{this, "LeftEdge", 0, 120, 12, 430};
  ui::Image RightEdge{this, "RightEdge", 361, 120, 12, 430};
  ui::Label NameHeading{this, "NameHeading", 24, 130, 325, 20, "Please enter your name:"};
  ui::Edit NameBox{this, "NameBox", 24, 154, 325, 26, std::string(kNameDesignText)};
  ui::Label PortraitHeading{this, "PortraitHeading", 24, 190, 325, 20, "Please choose your portrait:"};
  ui::Image PortraitPicture{this, "PortraitPicture", 79, 214, 214, 201};
  ui::Image PreviousButton{this, "PreviousButton", 54, 426, 120, 40};
  ui::Label PreviousLabel{this, "PreviousLabel", 54, 426, 120, 40, "Previous"};
  ui::Image NextButton{this, "NextButton", 199, 426, 120, 40};
  ui::Label NextLabel{this, "NextLabel", 199, 426, 120, 40, "Next"};
  ui::Image ContinueButton{this, "ContinueButton", 126, 490, 120, 40};
  ui::Label ContinueLabel{this, "ContinueLabel", 126, 490, 120, 40, "Continue"};

  // The screen keeps the choices here; the new-game sequence reads them.
  NewCharacterChoices* Choices = nullptr;

  // Readies the screen for a new character: portrait 3 shown. The name box
  // keeps what was typed in an earlier game of this run.
  void Prepare(NewCharacterChoices& choices);

  void ShowNameScreenPortrait();
  void PreviousClick();  // Previous
  void NextClick();      // Next
  void ContinueClick();  // Continue

 private:
  ui::PictureButtons buttons_{&NameScreenHover};
};

extern NameScreen* nameScreen;
