#pragma once
// The profession screen: six professions, what the one picked can do and
// which ship it starts with, the ability pop-up and Continue.

#include <array>
#include <cstdint>

#include "state/character_creation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tutorial_panels.h"

// The highlighted element (ProfessionScreenHover): 1..6 a profession's
// button, or one of these.
enum ProfessionScreenElement : std::int32_t {
  kProfessionNone = 0,
  kProfessionContinue = 7,
  kProfessionPopupClose = 8,
};
extern std::int32_t ProfessionScreenHover;

class ProfessionScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  ProfessionScreen();

  ui::Image FrameBackground{this, "FrameBackground", 0, 0, 800, 600};  // the frame
  ui::Image HeaderBackground{this, "HeaderBackground", 0, 0, 800, 130};
  ui::Label TitleLabel{this, "TitleLabel", 20, 12, 760, 22, "Please select a profession:"};
  ui::Label IntroText{this,
                      "IntroText",
                      20,
                      38,
                      760,
                      70,
                      "Since Kestrovan 5 each profession comes with it\u00b4s own unique abilities and different skill "
                      "trees. Each of them plays very differently and offers a unique gameplay. Additionally each "
                      "profession has their own immersive and unique storyline."};
  // Four hot spots without a face over the header.
  ui::SpeedButton HiddenProfession3{this, "HiddenProfession3", 470, 100, 60, 24};
  ui::SpeedButton HiddenProfession4{this, "HiddenProfession4", 540, 100, 60, 24};
  ui::SpeedButton HiddenProfession5{this, "HiddenProfession5", 610, 100, 60, 24};
  ui::SpeedButton HiddenProfession6{this, "HiddenProfession6", 680, 100, 60, 24};

  // The six professions: logo, button picture, caption.
  struct ProfessionButton {
    ProfessionButton(QWidget* parent, int column, const char* logo, const char* button, const char* label);
    ui::Image Logo;
    ui::Image Button;
    ui::Label Caption;
  };
  ProfessionButton Profession1{this, 0, "Profession1Logo", "Profession1Button", "Profession1Caption"};
  ProfessionButton Profession2{this, 1, "Profession2Logo", "Profession2Button", "Profession2Caption"};
  ProfessionButton Profession3{this, 2, "Profession3Logo", "Profession3Button", "Profession3Caption"};
  ProfessionButton Profession4{this, 3, "Profession4Logo", "Profession4Button", "Profession4Caption"};
  ProfessionButton Profession5{this, 4, "Profession5Logo", "Profession5Button", "Profession5Caption"};
  ProfessionButton Profession6{this, 5, "Profession6Logo", "Profession6Button", "Profession6Caption"};

  // The information area.
  ui::Image InfoBackground{this, "InfoBackground", 10, 288, 780, 250};
  ui::Label ProfessionHeading{this, "ProfessionHeading", 20, 294, 130, 18, "Profession:"};
  ui::Label ProfessionValue{this, "ProfessionValue", 153, 294, 620, 18};
  ui::Label DescriptionHeading{this, "DescriptionHeading", 20, 316, 130, 18, "Description:"};
  ui::Label DescriptionText{this, "DescriptionText", 153, 316, 627, 122};
  ui::Label CombatHeading{this, "CombatHeading", 20, 444, 130, 18, "Combat abilities:"};
  ui::Label CombatAbility1{this, "CombatAbility1", 153, 444, 112, 18};
  ui::Label CombatAbility2{this, "CombatAbility2", 268, 444, 126, 18};
  ui::Label CombatAbility3{this, "CombatAbility3", 398, 444, 126, 18};
  ui::Label CombatAbility4{this, "CombatAbility4", 528, 444, 126, 18};
  ui::Label NonCombatHeading{this, "NonCombatHeading", 20, 468, 130, 18, "Non-combat abilities:"};
  ui::Label NonCombatAbility1{this, "NonCombatAbility1", 153, 468, 112, 18};
  ui::Label NonCombatAbility2{this, "NonCombatAbility2", 268, 468, 126, 18};
  ui::Label NonCombatAbility3{this, "NonCombatAbility3", 398, 468, 126, 18};
  ui::Label ShipHeading{this, "ShipHeading", 20, 492, 130, 18, "Starting ship:"};
  ui::Label ShipValue{this, "ShipValue", 153, 492, 300, 18};
  ui::Image FooterBackground{this, "FooterBackground", 0, 540, 800, 60};

  ui::Image ContinueButton{this, "ContinueButton", 325, 548, 150, 40};
  ui::Label ContinueLabel{this, "ContinueLabel", 325, 548, 150, 40, "Continue"};

  // The ability pop-up.
  ui::Panel PopupInterface_Panel{this, "PopupInterface_Panel", 200, 66, 400, 470};
  ui::Image PopupBackground{&PopupInterface_Panel, "PopupBackground", 0, 0, 400, 470};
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
  ui::Image ChooseSkillButton{&PopupInterface_Panel, "ChooseSkillButton", 40, 422, 120, 36};
  ui::Label ChooseSkillLabel{&PopupInterface_Panel, "ChooseSkillLabel", 40, 422, 120, 36, "Choose skill"};
  ui::Image PopupCloseButton{&PopupInterface_Panel, "PopupCloseButton", 240, 422, 120, 36};
  ui::Label PopupCloseLabel{&PopupInterface_Panel, "PopupCloseLabel", 240, 422, 120, 36, "Close"};

  // The screen keeps the choices here; it reads the faction picked before.
  NewCharacterChoices* Choices = nullptr;

  // Readies the screen for a new character: the logos, profession 1 picked and described.
  void Prepare(NewCharacterChoices& choices);

  void SetupProfessionLogos();
  void ShowProfessionInfo();
  void PickProfession(int profession);            // a profession's logo, button or caption
  void HiddenProfessionClick(int profession);     // HiddenProfession3..6
  void AbilityMouseDown(const ui::Label& label);  // CombatAbility1..4, NonCombatAbility1..3
  void ShipMouseDown();                           // the starting ship
  void PopupCloseClick();                         // the pop-up's Close
  void ContinueClick();                           // Continue
  void Hover(int element);                        // a ProfessionScreenElement or 1..6 a profession
  void BackgroundMouseMove();                     // restore

  ProfessionButton& ProfessionOf(int profession);
  std::array<ui::Label*, 7> AbilityLabels();

 private:
  void ShowLogos(int profession);  // the selected logo for it, the normal one for the rest
  void ShowNormalPicture(int element);
  int Selected() const;
  int popupAbility_ = 0;  // the ability the pop-up was opened for (screen readers)
};

extern ProfessionScreen* professionScreen;
