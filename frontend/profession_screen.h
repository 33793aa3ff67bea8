#pragma once
// The profession screen: six professions, what the one picked can do and
// which ship it starts with, the ability pop-up and Continue.

#include <array>
#include <cstdint>

#include "state/character_creation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tutorial_panels.h"

// The highlighted element: 0 none, 1..6 a profession, 7 Continue, 8 the pop-up's Close.
extern std::int32_t ProfessionScreenHover;

class ProfessionScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  ProfessionScreen();

  ui::Image Image2{this, "Image2", 0, 0, 800, 600};  // the frame
  ui::Image Interface1{this, "Interface1", 0, 0, 800, 130};
  ui::Label Label1{this, "Label1", 20, 12, 760, 22, "Please select a profession:"};
  ui::Label Label3{this,
                   "Label3",
                   20,
                   38,
                   760,
                   70,
                   "Since Kestrovan 5 each profession comes with it\u00b4s own unique abilities and different skill "
                   "trees. Each of them plays very differently and offers a unique gameplay. Additionally each "
                   "profession has their own immersive and unique storyline."};
  // Four hot spots without a face over the header.
  ui::SpeedButton SpeedButton3{this, "SpeedButton3", 470, 100, 60, 24};
  ui::SpeedButton SpeedButton4{this, "SpeedButton4", 540, 100, 60, 24};
  ui::SpeedButton SpeedButton6{this, "SpeedButton6", 610, 100, 60, 24};
  ui::SpeedButton SpeedButton7{this, "SpeedButton7", 680, 100, 60, 24};

  // The six professions: logo, button picture, caption.
  struct ProfessionButton {
    ProfessionButton(QWidget* parent, int column, const char* logo, const char* button, const char* label);
    ui::Image Logo;
    ui::Image Button;
    ui::Label Caption;
  };
  ProfessionButton Profession1{this, 0, "Interface3", "Interface15", "Label4"};
  ProfessionButton Profession2{this, 1, "Interface5", "Interface16", "Label5"};
  ProfessionButton Profession3{this, 2, "Interface7", "Interface17", "Label6"};
  ProfessionButton Profession4{this, 3, "Interface9", "Interface18", "Label8"};
  ProfessionButton Profession5{this, 4, "Interface11", "Interface19", "Label9"};
  ProfessionButton Profession6{this, 5, "Interface13", "Interface20", "Label11"};

  // The information area.
  ui::Image Interface24{this, "Interface24", 10, 288, 780, 250};
  ui::Label Label12{this, "Label12", 20, 294, 130, 18, "Profession:"};
  ui::Label Label14{this, "Label14", 153, 294, 620, 18};
  ui::Label Label13{this, "Label13", 20, 316, 130, 18, "Description:"};
  ui::Label Label15{this, "Label15", 153, 316, 627, 122};
  ui::Label Label16{this, "Label16", 20, 444, 130, 18, "Combat abilities:"};
  ui::Label SCA1{this, "SCA1", 153, 444, 112, 18};
  ui::Label SCA2{this, "SCA2", 268, 444, 126, 18};
  ui::Label SCA3{this, "SCA3", 398, 444, 126, 18};
  ui::Label SCA4{this, "SCA4", 528, 444, 126, 18};
  ui::Label Label17{this, "Label17", 20, 468, 130, 18, "Non-combat abilities:"};
  ui::Label Label21{this, "Label21", 153, 468, 112, 18};
  ui::Label Label33{this, "Label33", 268, 468, 126, 18};
  ui::Label Label34{this, "Label34", 398, 468, 126, 18};
  ui::Label Label18{this, "Label18", 20, 492, 130, 18, "Starting ship:"};
  ui::Label Label19{this, "Label19", 153, 492, 300, 18};
  ui::Image Image3{this, "Image3", 0, 540, 800, 60};

  ui::Image Interface23{this, "Interface23", 325, 548, 150, 40};
  ui::Label Label2{this, "Label2", 325, 548, 150, 40, "Continue"};

  // The ability pop-up.
  ui::Panel PopupInterface_Panel{this, "PopupInterface_Panel", 200, 66, 400, 470};
  ui::Image Popup_Interface1{&PopupInterface_Panel, "Popup_Interface1", 0, 0, 400, 470};
  ui::Label PI_SkillName{&PopupInterface_Panel, "PI_SkillName", 90, 14, 296, 22};
  ui::Image PI_SkillImage{&PopupInterface_Panel, "PI_SkillImage", 14, 14, 64, 64};
  ui::Label PI_QuoteHeading{&PopupInterface_Panel, "PI_QuoteHeading", 14, 86, 372, 18, "Quote:"};
  ui::Label PI_SkillQuote{&PopupInterface_Panel, "PI_SkillQuote", 14, 104, 372, 48};
  ui::Label PI_TextHeading{&PopupInterface_Panel, "PI_TextHeading", 14, 156, 372, 18, "Description:"};
  ui::Label PI_SkillText{&PopupInterface_Panel, "PI_SkillText", 14, 174, 372, 90};
  ui::Label PI_ReqHeading{&PopupInterface_Panel, "PI_ReqHeading", 14, 268, 372, 18, "Requirements:"};
  ui::Label PI_SkillReq{&PopupInterface_Panel, "PI_SkillReq", 14, 286, 372, 34};
  ui::Label PI_DetailsHeading{
      &PopupInterface_Panel, "PI_DetailsHeading", 14, 324, 372, 18, "Details / Calculations (for experts):"};
  ui::Label PI_SkillDetails{&PopupInterface_Panel, "PI_SkillDetails", 14, 342, 372, 70};
  ui::Image Popup_Interface4{&PopupInterface_Panel, "Popup_Interface4", 40, 422, 120, 36};
  ui::Label Popup_Interface4_Text{&PopupInterface_Panel, "Popup_Interface4_Text", 40, 422, 120, 36, "Choose skill"};
  ui::Image Popup_Interface2{&PopupInterface_Panel, "Popup_Interface2", 240, 422, 120, 36};
  ui::Label Popup_Interface2_Text{&PopupInterface_Panel, "Popup_Interface2_Text", 240, 422, 120, 36, "Close"};

  // The screen keeps the choices here; it reads the faction picked before.
  NewCharacterChoices* Choices = nullptr;

  // Readies the screen for a new character: the logos, profession 1 picked and described.
  void Prepare(NewCharacterChoices& choices);

  void SetupProfessionLogos();
  void ShowProfessionInfo();
  void PickProfession(int profession);            // Interface15Click .. Interface20Click
  void HiddenProfessionClick(int profession);     // SpeedButton3/4/6/7Click
  void AbilityMouseDown(const ui::Label& label);  // SCA1..4, Label21, Label33, Label34
  void Label19MouseDown();                        // the starting ship
  void Popup_Interface2_TextClick();              // the pop-up's Close
  void SpeedButton5Click();                       // Continue
  void Hover(int element);                        // 1..6 a profession, 7 Continue, 8 Close
  void Image2MouseMove();                         // restore

  ProfessionButton& ProfessionOf(int profession);
  std::array<ui::Label*, 7> AbilityLabels();

 private:
  void ShowLogos(int profession);  // the selected logo for it, the normal one for the rest
  void ShowNormalPicture(int element);
  int Selected() const;
  int popupAbility_ = 0;  // the ability the pop-up was opened for (screen readers)
};

extern ProfessionScreen* professionScreen;
