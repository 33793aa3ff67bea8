#pragma once
// The retirement's own screens: the score screen of the rank and medals step
// over the dress uniform, and the ladder of careers after retirement.

#include <array>
#include <cstdint>
#include <string>

#include "career/screens/dress_uniform_panel.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

extern std::uint8_t RetirementScoreScreenCloseAllowed;
// Whether Continue is highlighted, on the score screen
// (RetirementScoreScreenHover) and on the ladder (Retire2Hover).
enum RetirementHover : std::uint8_t {
  kRetirementHoverNone = 0,
  kRetirementHoverContinue = 1,
};
extern std::uint8_t RetirementScoreScreenHover;
extern std::uint8_t Retire2Hover;

// The retirement score screen (rank and medals).
class RetirementScoreScreen : public ui::Form {
 public:
  RetirementScoreScreen();

  ui::Image Background{this, "Background", 0, 0, 666, 333};
  DressUniformPanel UniformPanel{this, "UniformPanel", 16, 16};
  // Laid out as the other steps' dialog: the heading centred over the well of
  // the words, the score at the well's foot, Continue under it.
  ui::Label Heading{this, "Heading", 330, 12, 322, 24};
  ui::Label RetirementText{this, "RetirementText", 340, 50, 302, 172};
  ui::Label ScoreText{this, "ScoreText", 340, 230, 302, 34};
  ui::Image ContinueButton{this, "ContinueButton", 421, 282, 140, 40};
  ui::Label ContinueLabel{this, "ContinueLabel", 421, 282, 140, 40, "Continue"};
  ui::Panel HiddenContinuePanel{this, "HiddenContinuePanel", 421, 282, 140, 40};
  ui::SpeedButton HiddenContinueButton{&HiddenContinuePanel, "HiddenContinueButton", 0, 0, 140, 40, "Continue"};

  ui::PictureButtons Buttons{&RetirementScoreScreenHover};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// The outcome ladder: ten careers from the emperor down to the beggar, the
// one reached lit and named.
class RetirementLadder : public ui::Form {
 public:
  static constexpr int kSteps = 10;
  RetirementLadder();

  ui::Image Background{this, "Background", 0, 0, 395, 592};
  ui::Label Topic{this, "Topic", 16, 12, 363, 28, "Retirement..."};
  ui::Label OutcomeText{this, "OutcomeText", 16, 46, 363, 112};
  ui::Image RungPicture1{this, "RungPicture1", 0, 166, 395, 30};
  ui::Image RungPicture2{this, "RungPicture2", 0, 200, 395, 30};
  ui::Image RungPicture3{this, "RungPicture3", 0, 234, 395, 30};
  ui::Image RungPicture4{this, "RungPicture4", 0, 268, 395, 30};
  ui::Image RungPicture5{this, "RungPicture5", 0, 302, 395, 30};
  ui::Image RungPicture6{this, "RungPicture6", 0, 336, 395, 30};
  ui::Image RungPicture7{this, "RungPicture7", 0, 370, 395, 30};
  ui::Image RungPicture8{this, "RungPicture8", 0, 404, 395, 30};
  ui::Image RungPicture9{this, "RungPicture9", 0, 438, 395, 30};
  ui::Image RungPicture10{this, "RungPicture10", 0, 472, 395, 30};
  ui::Label RungLabel1{this, "RungLabel1", 0, 166, 395, 30};
  ui::Label RungLabel2{this, "RungLabel2", 0, 200, 395, 30};
  ui::Label RungLabel3{this, "RungLabel3", 0, 234, 395, 30};
  ui::Label RungLabel4{this, "RungLabel4", 0, 268, 395, 30};
  ui::Label RungLabel5{this, "RungLabel5", 0, 302, 395, 30};
  ui::Label RungLabel6{this, "RungLabel6", 0, 336, 395, 30};
  ui::Label RungLabel7{this, "RungLabel7", 0, 370, 395, 30};
  ui::Label RungLabel8{this, "RungLabel8", 0, 404, 395, 30};
  ui::Label RungLabel9{this, "RungLabel9", 0, 438, 395, 30};
  ui::Label RungLabel10{this, "RungLabel10", 0, 472, 395, 30};
  ui::Image ContinueButton{this, "ContinueButton", 127, 532, 140, 40};
  ui::Label ContinueLabel{this, "ContinueLabel", 127, 532, 140, 40, "Continue"};

  ui::PictureButtons Buttons{&Retire2Hover};

  // Row n of the ladder (1 the emperor): its picture and its label.
  ui::Image& RowPicture(int n) { return *rowPictures_.at(static_cast<std::size_t>(n - 1)); }
  ui::Label& RowLabel(int n) { return *rowLabels_.at(static_cast<std::size_t>(n - 1)); }

  void ContinueClick();

 private:
  std::array<ui::Image*, kSteps> rowPictures_;
  std::array<ui::Label*, kSteps> rowLabels_;
};

extern RetirementScoreScreen* retirementScoreScreen;
extern RetirementLadder* retirementLadder;

// The dress uniform of the retirement score screen.
void UpdateRetirementUniformPictures();
// Every row of the ladder dimmed and unnamed; then, for a step 1..10, that
// row lit with the title (any other step only resets the rows).
void ShowRetirementOutcome(std::int32_t step, const std::string& title);

// Installs the retirement's entries of the screen calls.
void InstallRetirementScreenCalls();
