#pragma once
// The personal status screen: the character, the dress uniform, the career so
// far, and the way into the skill tree in view mode.

#include <cstdint>

#include "career/screens/dress_uniform_panel.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/tutorial_panels.h"

// 0 none, 1 view personal skills, 3 back.
extern std::int32_t PersonalStatusHover;

class PersonalStatusScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  PersonalStatusScreen();

  ui::Image Image3{this, "Image3", 0, 0, 600, 560};
  ui::Label Topic{this, "Topic", 24, 8, 250, 26, "Personal status"};
  ui::Label Label2{this, "Label2", 24, 50, 64, 18, "Name:"};
  ui::Label Label3{this, "Label3", 90, 50, 192, 36};
  ui::Label Label1{this, "Label1", 24, 94, 64, 18, "Faction:"};
  ui::Label Label4{this, "Label4", 90, 94, 192, 36};
  ui::Panel PortraitFrame{this, "PortraitFrame", 50, 144, 191, 181};
  ui::Image Image1{this, "Image1", 54, 148, 183, 173};
  DressUniformPanel Interface3_Panel{this, "Interface3_Panel", 289, 19, 296, 296};
  ui::Label Label5{this, "Label5", 30, 340, 532, 85};
  ui::Label Label7{this, "Label7", 30, 436, 70, 18, "Credits:"};
  ui::Label Label6{this, "Label6", 104, 436, 180, 18};
  ui::Label Label9{this, "Label9", 30, 458, 70, 18, "Lives:"};
  ui::Label Label8{this, "Label8", 104, 458, 180, 18};
  ui::Label Label11{this, "Label11", 300, 436, 70, 18, "Age:"};
  ui::Label Label10{this, "Label10", 374, 436, 200, 18};
  ui::Label Label13{this, "Label13", 300, 458, 70, 18, "Criminal:"};
  ui::Label Label12{this, "Label12", 374, 458, 200, 18};
  ui::Image Interface10{this, "Interface10", 40, 496, 140, 40};
  ui::Label Label15{this, "Label15", 40, 496, 140, 40, "View personal skills"};
  ui::Image Interface11{this, "Interface11", 230, 496, 140, 40};
  ui::Label Label16{this, "Label16", 230, 496, 140, 40, "(Empty)"};
  ui::Image Interface12{this, "Interface12", 420, 496, 140, 40};
  ui::Label Label17{this, "Label17", 420, 496, 140, 40, "Back"};

  ui::PictureButtons Buttons{&PersonalStatusHover};

  void Interface10MouseDown();  // view personal skills
  void SpeedButton1Click();     // back
};

extern PersonalStatusScreen* personalStatusScreen;

// Fills every part of the screen from the player; the caller shows it.
void UpdatePersonalStatusScreen();
// The career paragraph alone.
void UpdateCareerSummary();
// The dress uniform of the screen.
void UpdateStatusUniformPictures();

// Installs the screen's entry of the screen calls (the navigation screen's
// portrait and the fleet-battle screen open it).
void InstallPersonalStatusScreenCalls();
