#pragma once
// The personal status screen: the character, the dress uniform, the career so
// far, and the way into the skill tree in view mode.

#include <cstdint>

#include "career/screens/dress_uniform_panel.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/tutorial_panels.h"

// The highlighted button, PersonalStatusHover (the empty middle one, 2, is
// never highlighted).
enum PersonalStatusHoverCode : std::int32_t {
  kPersonalStatusHoverNone = 0,
  kPersonalStatusHoverViewSkills = 1,
  kPersonalStatusHoverBack = 3,
};
extern std::int32_t PersonalStatusHover;

class PersonalStatusScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  PersonalStatusScreen();

  ui::Image Background{this, "Background", 0, 0, 600, 560};
  ui::Label Topic{this, "Topic", 24, 8, 250, 26, "Personal status"};
  ui::Label NameCaption{this, "NameCaption", 24, 50, 64, 18, "Name:"};
  ui::Label NameValue{this, "NameValue", 90, 50, 192, 36};
  ui::Label FactionCaption{this, "FactionCaption", 24, 94, 64, 18, "Faction:"};
  ui::Label FactionValue{this, "FactionValue", 90, 94, 192, 36};
  ui::Panel PortraitFrame{this, "PortraitFrame", 50, 144, 191, 181};
  ui::Image PortraitPicture{this, "PortraitPicture", 54, 148, 183, 173};
  DressUniformPanel UniformPanel{this, "UniformPanel", 289, 19, 296, 296};
  ui::Label CareerText{this, "CareerText", 30, 340, 532, 85};
  ui::Label CreditsCaption{this, "CreditsCaption", 30, 436, 70, 18, "Credits:"};
  ui::Label CreditsValue{this, "CreditsValue", 104, 436, 180, 18};
  ui::Label LivesCaption{this, "LivesCaption", 30, 458, 70, 18, "Lives:"};
  ui::Label LivesValue{this, "LivesValue", 104, 458, 180, 18};
  ui::Label AgeCaption{this, "AgeCaption", 300, 436, 70, 18, "Age:"};
  ui::Label AgeValue{this, "AgeValue", 374, 436, 200, 18};
  ui::Label CriminalCaption{this, "CriminalCaption", 300, 458, 70, 18, "Criminal:"};
  ui::Label CriminalValue{this, "CriminalValue", 374, 458, 200, 18};
  ui::Image ViewSkillsButton{this, "ViewSkillsButton", 40, 496, 140, 40};
  ui::Label ViewSkillsLabel{this, "ViewSkillsLabel", 40, 496, 140, 40, "View personal skills"};
  ui::Image EmptyButton{this, "EmptyButton", 230, 496, 140, 40};
  ui::Label EmptyLabel{this, "EmptyLabel", 230, 496, 140, 40, "(Empty)"};
  ui::Image BackButton{this, "BackButton", 420, 496, 140, 40};
  ui::Label BackLabel{this, "BackLabel", 420, 496, 140, 40, "Back"};

  ui::PictureButtons Buttons{&PersonalStatusHover};

  void ViewSkillsClick();
  void BackClick();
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
