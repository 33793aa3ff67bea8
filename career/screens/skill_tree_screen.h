#pragma once
// The skill-tree screen: the tree of the player's profession with its 22
// nodes, the information pop-up of a node and the choice of a new skill.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"

// Whether Close is highlighted, SkillTreeCloseHover.
enum SkillTreeHover : std::uint8_t {
  kSkillTreeHoverNone = 0,
  kSkillTreeHoverClose = 1,
};
extern std::uint8_t SkillTreeCloseHover;

// Where node n (1..22) of the tree stands, 53 x 53.
QRect SkillNodeBounds(int node);
// The compatibility labels: 1 the switch across the top, n + 1 over node n.
QRect BlindLabelBounds(int n);

class SkillTreeScreen : public ui::Form {
 public:
  SkillTreeScreen();

  ui::Image Background{this, "Background", 0, 0, 543, 432};
  // The title area at the top; the pointer over it hides the pop-up.
  ui::Image TitleArea{this, "TitleArea", 98, 0, 357, 93};
  ui::Label Heading{this, "Heading", 162, 23, 300, 24, "Your skills && abilities:"};
  ui::Label IntroText{this, "IntroText", 110, 61, 400, 18, "In Kestrovan 5 every profession has a unique skill tree."};
  // Node n: its picture, with its text for the compatibility mode over it
  // (BlindCompatibility_Label n + 1; label 1 is the mode's switch at the top).
  // Every screen's compatibility labels share that name's prefix.
  ui::Row<ui::Image> SkillNodes{this, "SkillNodes", 22, &SkillNodeBounds};
  ui::Row<ui::Label> BlindCompatibility_Label{this, "BlindCompatibility_Label", 23, &BlindLabelBounds};

  // The bottom bar with Close.
  ui::Image BottomBar{this, "BottomBar", 0, 432, 543, 56};
  ui::Panel ClosePanel{this, "ClosePanel", 132, 432, 276, 56};
  ui::Image CloseButton{&ClosePanel, "CloseButton", 0, 0, 276, 56};
  ui::Label CloseLabel{&ClosePanel, "CloseLabel", 0, 0, 276, 56, "Close"};

  // Hidden: the remembered choice (the node's number and the node).
  ui::Label ChosenSkillTag{this, "ChosenSkillTag", 0, 0, 1, 1};
  ui::Label ChosenNodeTag{this, "ChosenNodeTag", 0, 0, 1, 1};

  // The information pop-up.
  ui::Panel PopupPanel{this, "PopupPanel", 77, 14, 379, 461};
  ui::Image PopupBackground{&PopupPanel, "PopupBackground", 0, 0, 379, 405};
  ui::Image PopupBottomBar{&PopupPanel, "PopupBottomBar", 0, 405, 379, 56};
  ui::Image SkillPicture{&PopupPanel, "SkillPicture", 16, 16, 53, 53};
  ui::Label SkillName{&PopupPanel, "SkillName", 82, 30, 282, 24};
  ui::Label QuoteCaption{&PopupPanel, "QuoteCaption", 16, 80, 200, 16, "Quote:"};
  ui::Label SkillQuote{&PopupPanel, "SkillQuote", 16, 96, 347, 52};
  ui::Label DescriptionCaption{&PopupPanel, "DescriptionCaption", 16, 152, 200, 16, "Description:"};
  ui::Label SkillText{&PopupPanel, "SkillText", 16, 168, 347, 118};
  ui::Label RequirementsCaption{&PopupPanel, "RequirementsCaption", 16, 290, 200, 16, "Requirements:"};
  ui::Label SkillRequirements{&PopupPanel, "SkillRequirements", 16, 306, 347, 18};
  ui::Label DetailsCaption{&PopupPanel, "DetailsCaption", 16, 330, 347, 16, "Details / Calculations (for experts):"};
  ui::Label SkillDetails{&PopupPanel, "SkillDetails", 16, 346, 347, 54};
  ui::Image PopupCloseButton{&PopupPanel, "PopupCloseButton", 50, 415, 120, 36};
  ui::Label PopupCloseLabel{&PopupPanel, "PopupCloseLabel", 50, 415, 120, 36, "Close"};
  ui::Image ChooseButton{&PopupPanel, "ChooseButton", 209, 415, 120, 36};
  ui::Label ChooseLabel{&PopupPanel, "ChooseLabel", 209, 415, 120, 36, "Choose skill"};

  // A node's picture or text pressed with any mouse button.
  void NodeMouseDown(int node);
  void CloseClick();
  void CloseMouseMove();
  void BottomBarMouseMove();
  void TitleAreaMouseMove();
  void PopupCloseClick();
  void PopupCloseMouseMove();
  void ChooseClick();
  void ChooseMouseMove();
  void PopupBackgroundMouseMove();
  void CompatibilitySwitchClick();

  // The choose button's state: enabled only for a node that may be taken.
  void SetChooseEnabled(bool enabled);
  bool CloseEnabled() const { return CloseButton.Enabled(); }
  void SetCloseEnabled(bool enabled);
  // The pop-up shown at its place, above the tree.
  void ShowPopup();

 private:
  void SetPopupHighlight(ui::Image& image, bool highlighted);
};

extern SkillTreeScreen* skillTreeScreen;

// Installs Screens().ShowSkillTreeScreen.
void InstallSkillTreeScreenCalls();
