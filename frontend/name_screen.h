#pragma once
// The name and portrait screen: the name box, seven portraits that also fix
// the character's gender, and Continue.

#include <cstdint>

#include "state/character_creation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/tutorial_panels.h"

extern std::int32_t NameScreenHover;  // 0 none, 1 Previous, 2 Next, 3 Continue

class NameScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  NameScreen();

  ui::Image Image2{this, "Image2", 0, 0, 373, 550};  // the frame
  ui::Image Interface1{this, "Interface1", 0, 0, 373, 120};
  ui::Image Image3{this, "Image3", 0, 120, 12, 430};
  ui::Image Image4{this, "Image4", 361, 120, 12, 430};
  ui::Label Label3{this, "Label3", 24, 130, 325, 20, "Please enter your name:"};
  ui::Edit Edit1{this, "Edit1", 24, 154, 325, 26, std::string(kNameDesignText)};
  ui::Label Label4{this, "Label4", 24, 190, 325, 20, "Please choose your portrait:"};
  ui::Image Image1{this, "Image1", 79, 214, 214, 201};
  ui::Image Interface8{this, "Interface8", 54, 426, 120, 40};
  ui::Label Label5{this, "Label5", 54, 426, 120, 40, "Previous"};
  ui::Image Interface9{this, "Interface9", 199, 426, 120, 40};
  ui::Label Label1{this, "Label1", 199, 426, 120, 40, "Next"};
  ui::Image Interface11{this, "Interface11", 126, 490, 120, 40};
  ui::Label Label2{this, "Label2", 126, 490, 120, 40, "Continue"};

  // The screen keeps the choices here; the new-game sequence reads them.
  NewCharacterChoices* Choices = nullptr;

  // Readies the screen for a new character: portrait 3 shown. The name box
  // keeps what was typed in an earlier game of this run.
  void Prepare(NewCharacterChoices& choices);

  void ShowNameScreenPortrait();
  void SpeedButton1Click();  // Previous
  void SpeedButton2Click();  // Next
  void SpeedButton5Click();  // Continue

 private:
  ui::PictureButtons buttons_{&NameScreenHover};
};

extern NameScreen* nameScreen;
