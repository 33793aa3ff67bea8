#pragma once
// The skill-tree screen: the tree of the player's profession with its 22
// nodes, the information pop-up of a node and the choice of a new skill.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"

extern std::uint8_t SkillTreeCloseHover;  // 1 while Close is highlighted

// Where node n (1..22) of the tree stands, 53 x 53.
QRect SkillNodeBounds(int node);
// The compatibility labels: 1 the switch across the top, n + 1 over node n.
QRect BlindLabelBounds(int n);

class SkillTreeScreen : public ui::Form {
 public:
  SkillTreeScreen();

  ui::Image Interface1{this, "Interface1", 0, 0, 543, 432};
  // The title area at the top; the pointer over it hides the pop-up.
  ui::Image Image3{this, "Image3", 98, 0, 357, 93};
  ui::Label Tier1Titel{this, "Tier1Titel", 162, 23, 300, 24, "Your skills && abilities:"};
  ui::Label Label1{this, "Label1", 110, 61, 400, 18, "In Kestrovan 5 every profession has a unique skill tree."};
  // Node n: its picture, with its text for the compatibility mode over it
  // (BlindCompatibility_Label n + 1; label 1 is the mode's switch at the top).
  ui::Row<ui::Image> Image_Skill{this, "Image_Skill", 22, &SkillNodeBounds};
  ui::Row<ui::Label> BlindCompatibility_Label{this, "BlindCompatibility_Label", 23, &BlindLabelBounds};

  // The bottom bar with Close.
  ui::Image Image1{this, "Image1", 0, 432, 543, 56};
  ui::Panel Interface46_Panel{this, "Interface46_Panel", 132, 432, 276, 56};
  ui::Image Interface46{&Interface46_Panel, "Interface46", 0, 0, 276, 56};
  ui::Label Topic{&Interface46_Panel, "Topic", 0, 0, 276, 56, "Close"};

  // Hidden: the remembered choice (the node's number and the node).
  ui::Label Label7{this, "Label7", 0, 0, 1, 1};
  ui::Label Label10{this, "Label10", 0, 0, 1, 1};

  // The information pop-up.
  ui::Panel PopupInterface_Panel{this, "PopupInterface_Panel", 77, 14, 379, 461};
  ui::Image Popup_Interface1{&PopupInterface_Panel, "Popup_Interface1", 0, 0, 379, 405};
  ui::Image Popup_Interface3{&PopupInterface_Panel, "Popup_Interface3", 0, 405, 379, 56};
  ui::Image PI_SkillImage{&PopupInterface_Panel, "PI_SkillImage", 16, 16, 53, 53};
  ui::Label PI_SkillName{&PopupInterface_Panel, "PI_SkillName", 82, 30, 282, 24};
  ui::Label QuoteCaption{&PopupInterface_Panel, "QuoteCaption", 16, 80, 200, 16, "Quote:"};
  ui::Label PI_SkillQuote{&PopupInterface_Panel, "PI_SkillQuote", 16, 96, 347, 52};
  ui::Label DescriptionCaption{&PopupInterface_Panel, "DescriptionCaption", 16, 152, 200, 16, "Description:"};
  ui::Label PI_SkillText{&PopupInterface_Panel, "PI_SkillText", 16, 168, 347, 118};
  ui::Label RequirementsCaption{&PopupInterface_Panel, "RequirementsCaption", 16, 290, 200, 16, "Requirements:"};
  ui::Label PI_SkillReq{&PopupInterface_Panel, "PI_SkillReq", 16, 306, 347, 18};
  ui::Label DetailsCaption{
      &PopupInterface_Panel, "DetailsCaption", 16, 330, 347, 16, "Details / Calculations (for experts):"};
  ui::Label PI_SkillDetails{&PopupInterface_Panel, "PI_SkillDetails", 16, 346, 347, 54};
  ui::Image Popup_Interface2{&PopupInterface_Panel, "Popup_Interface2", 50, 415, 120, 36};
  ui::Label Popup_Interface2_Text{&PopupInterface_Panel, "Popup_Interface2_Text", 50, 415, 120, 36, "Close"};
  ui::Image Popup_Interface4{&PopupInterface_Panel, "Popup_Interface4", 209, 415, 120, 36};
  ui::Label Popup_Interface4_Text{&PopupInterface_Panel, "Popup_Interface4_Text", 209, 415, 120, 36, "Choose skill"};

  // A node's picture or text pressed with any mouse button.
  void Image_SkillMouseDown(int node);
  void Interface46Click();
  void Interface46MouseMove();
  void Image1MouseMove();
  void Image3MouseMove();
  void Popup_Interface2Click();
  void Popup_Interface2_TextMouseMove();
  void Popup_Interface4Click();
  void Popup_Interface4_TextMouseMove();
  void Popup_Interface1MouseMove();
  void BlindCompatibility_Label1Click();

  // The choose button's state: enabled only for a node that may be taken.
  void SetChooseEnabled(bool enabled);
  bool CloseEnabled() const { return Interface46.Enabled(); }
  void SetCloseEnabled(bool enabled);
  // The pop-up shown at its place, above the tree.
  void ShowPopup();

 private:
  void SetPopupHighlight(ui::Image& image, bool highlighted);
};

extern SkillTreeScreen* skillTreeScreen;

// Installs Screens().ShowSkillTreeScreen.
void InstallSkillTreeScreenCalls();
