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
extern std::uint8_t RetirementScoreScreenHover;  // 1 while Continue is highlighted
extern std::uint8_t Retire2Hover;                // 1 while Continue is highlighted

// The retirement score screen (rank and medals).
class RetirementScoreScreen : public ui::Form {
 public:
  RetirementScoreScreen();

  ui::Image Image1{this, "Image1", 0, 0, 666, 333};
  DressUniformPanel Panel5{this, "Panel5", 16, 16};
  // Laid out as the other steps' dialog: the heading centred over the well of
  // the words, the score at the well's foot, Continue under it.
  ui::Label Topic2{this, "Topic2", 330, 12, 322, 24};
  ui::Label LabelText{this, "LabelText", 340, 50, 302, 172};
  ui::Label RetirementScreen_ScoreText{this, "RetirementScreen_ScoreText", 340, 230, 302, 34};
  ui::Image Interface7{this, "Interface7", 421, 282, 140, 40};
  ui::Label Label2{this, "Label2", 421, 282, 140, 40, "Continue"};
  ui::Panel Panel1{this, "Panel1", 421, 282, 140, 40};
  ui::SpeedButton SpeedButton1{&Panel1, "SpeedButton1", 0, 0, 140, 40, "Continue"};

  ui::PictureButtons Buttons{&RetirementScoreScreenHover};

  void SpeedButton1Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// The outcome ladder: ten careers from the emperor down to the beggar, the
// one reached lit and named.
class RetirementLadder : public ui::Form {
 public:
  static constexpr int kSteps = 10;
  RetirementLadder();

  ui::Image Image1{this, "Image1", 0, 0, 395, 592};
  ui::Label Topic{this, "Topic", 16, 12, 363, 28, "Retirement..."};
  ui::Label Label1{this, "Label1", 16, 46, 363, 112};
  ui::Image Interface2{this, "Interface2", 0, 166, 395, 30};
  ui::Image Interface3{this, "Interface3", 0, 200, 395, 30};
  ui::Image Interface4{this, "Interface4", 0, 234, 395, 30};
  ui::Image Interface5{this, "Interface5", 0, 268, 395, 30};
  ui::Image Interface6{this, "Interface6", 0, 302, 395, 30};
  ui::Image Interface7{this, "Interface7", 0, 336, 395, 30};
  ui::Image Interface8{this, "Interface8", 0, 370, 395, 30};
  ui::Image Interface9{this, "Interface9", 0, 404, 395, 30};
  ui::Image Interface10{this, "Interface10", 0, 438, 395, 30};
  ui::Image Interface11{this, "Interface11", 0, 472, 395, 30};
  ui::Label LabelStep1{this, "LabelStep1", 0, 166, 395, 30};
  ui::Label LabelStep2{this, "LabelStep2", 0, 200, 395, 30};
  ui::Label LabelStep3{this, "LabelStep3", 0, 234, 395, 30};
  ui::Label LabelStep4{this, "LabelStep4", 0, 268, 395, 30};
  ui::Label LabelStep5{this, "LabelStep5", 0, 302, 395, 30};
  ui::Label LabelStep6{this, "LabelStep6", 0, 336, 395, 30};
  ui::Label LabelStep7{this, "LabelStep7", 0, 370, 395, 30};
  ui::Label LabelStep8{this, "LabelStep8", 0, 404, 395, 30};
  ui::Label LabelStep9{this, "LabelStep9", 0, 438, 395, 30};
  ui::Label LabelStep10{this, "LabelStep10", 0, 472, 395, 30};
  ui::Image Interface14{this, "Interface14", 127, 532, 140, 40};
  ui::Label Label2{this, "Label2", 127, 532, 140, 40, "Continue"};

  ui::PictureButtons Buttons{&Retire2Hover};

  // Row n of the ladder (1 the emperor): its picture and its label.
  ui::Image& RowPicture(int n) { return *rowPictures_.at(static_cast<std::size_t>(n - 1)); }
  ui::Label& RowLabel(int n) { return *rowLabels_.at(static_cast<std::size_t>(n - 1)); }

  void SpeedButton1Click();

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
