#pragma once
// The general dialogs: every message the game gives and every question it
// asks. Each is created once at start and reused. The caller sets the texts
// (and picture), sets the answer global to 0 for a question, shows the dialog
// modally and reads the answer afterwards (1 the first answer, 2 the second).
// Whatever the caller does not set keeps its last value.
//
// Pictures callers load into the dialogs are stretched to the component:
// PictureMessage.Image1 290 x 180, PictureQuestion.Image1 289 x 180,
// EncounterAlert.Image1 267 x 180, ExperienceNotice.Image1 118 x 118,
// RewardNotice.Image1 108 x 108, EventNotice.Interface3 248 x 206,
// MarriageProposal.Image1 260 x 300.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 1 only between a dialog's own button and the end of its close; every other
// close request is refused.
extern std::uint8_t PictureMessageCloseAllowed, PictureQuestionCloseAllowed, NoticeDialogCloseAllowed,
    YesNoQuestionCloseAllowed, EncounterAlertCloseAllowed, ExperienceNoticeCloseAllowed, RewardNoticeCloseAllowed,
    EventNoticeCloseAllowed;
// Hover state: 1 while the Continue picture is highlighted.
extern std::uint8_t PictureMessageHover, NoticeDialogHover, EventNoticeHover;
// Hover state of the question dialogs: 0 none, 1 first answer, 2 second answer.
extern std::int32_t PictureQuestionHover, YesNoQuestionHover, MarriageProposalHover;

// The dialogs' shared look.
namespace dialog_look {
ui::Font Heading();
ui::Font Text();
ui::Font ButtonCaption();
void AsHeading(ui::Label& label);
void AsText(ui::Label& label);
void AsButtonCaption(ui::Label& label);
}  // namespace dialog_look

// A general message with a picture.
class PictureMessage : public ui::Form {
 public:
  PictureMessage();
  ui::Image Image10{this, "Image10", 0, 0, 328, 455};
  ui::Image Image3{this, "Image3", 14, 46, 300, 190};
  ui::Image Image1{this, "Image1", 19, 51, 290, 180};
  ui::Image Image4{this, "Image4", 14, 244, 300, 140};
  ui::Label Topic{this, "Topic", 14, 12, 300, 28};
  ui::Label LabelText{this, "LabelText", 24, 252, 280, 124};
  ui::Image Interface6{this, "Interface6", 84, 397, 160, 44};
  ui::Label Label1{this, "Label1", 84, 397, 160, 44, "Continue"};
  ui::PictureButtons Buttons{&PictureMessageHover};

  void Interface6Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// A question with two answers named by the caller, and a picture.
class PictureQuestion : public ui::Form {
 public:
  PictureQuestion();
  ui::Image Image10{this, "Image10", 0, 0, 327, 454};
  ui::Image Image3{this, "Image3", 14, 46, 299, 190};
  ui::Image Image1{this, "Image1", 19, 51, 289, 180};
  ui::Image Image2{this, "Image2", 14, 244, 299, 140};
  ui::Label Topic{this, "Topic", 14, 12, 299, 28};
  ui::Label LabelText{this, "LabelText", 24, 252, 279, 124};
  ui::Image Interface6{this, "Interface6", 20, 397, 136, 44};
  ui::Label Label1{this, "Label1", 20, 397, 136, 44, "Yes"};
  ui::Image Interface7{this, "Interface7", 171, 397, 136, 44};
  ui::Label Label2{this, "Label2", 171, 397, 136, 44, "No"};
  ui::PictureButtons Buttons{&PictureQuestionHover};

  void Interface6Click();
  void Interface7Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  void Answer(std::int32_t result);
};

// A notice without a picture: refusals, errors, confirmations.
class NoticeDialog : public ui::Form {
 public:
  NoticeDialog();
  ui::Image Image10{this, "Image10", 0, 0, 304, 234};
  ui::Label Topic{this, "Topic", 12, 14, 280, 26};
  ui::Label LabelText{this, "LabelText", 22, 48, 260, 120};
  ui::Image Interface2{this, "Interface2", 77, 178, 150, 42};
  ui::Label Label1{this, "Label1", 77, 178, 150, 42, "Continue"};
  ui::PictureButtons Buttons{&NoticeDialogHover};

  void Interface2Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// A yes/no question without a picture.
class YesNoQuestion : public ui::Form {
 public:
  YesNoQuestion();
  ui::Image Image1{this, "Image1", 0, 0, 303, 235};
  ui::Label Topic{this, "Topic", 12, 14, 279, 26};
  ui::Label LabelText{this, "LabelText", 22, 48, 259, 120};
  ui::Image Interface2{this, "Interface2", 18, 179, 128, 42};
  ui::Label Label1{this, "Label1", 18, 179, 128, 42, "Yes"};
  ui::Image Interface3{this, "Interface3", 157, 179, 128, 42};
  ui::Label Label2{this, "Label2", 157, 179, 128, 42, "No"};
  ui::PictureButtons Buttons{&YesNoQuestionHover};

  void Interface2Click();
  void Interface3Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  void Answer(std::int32_t result);
};

// The hostile-encounter alert.
class EncounterAlert : public ui::Form {
 public:
  EncounterAlert();
  ui::Image Image10{this, "Image10", 0, 0, 305, 466};
  ui::Label Topic{this, "Topic", 12, 12, 281, 26};
  ui::Label Label1{this, "Label1", 12, 40, 281, 20};
  ui::Image Image5{this, "Image5", 14, 66, 277, 190};
  ui::Image Image1{this, "Image1", 19, 71, 267, 180};
  ui::Label LabelText{this, "LabelText", 22, 266, 261, 130};
  ui::Image Interface6{this, "Interface6", 77, 410, 150, 44};
  ui::Label Label2{this, "Label2", 77, 410, 150, 44, "Continue"};
  ui::PictureButtons Buttons{&Interface6.Tag};

  void Interface6Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// Experience received.
class ExperienceNotice : public ui::Form {
 public:
  ExperienceNotice();
  ui::Image Image2{this, "Image2", 0, 0, 470, 146};
  ui::Image Image1{this, "Image1", 14, 14, 118, 118};
  ui::Label LabelText{this, "LabelText", 146, 16, 310, 72};
  ui::Image Interface6{this, "Interface6", 306, 96, 150, 38};
  ui::Label Label2{this, "Label2", 306, 96, 150, 38, "Continue"};
  ui::PictureButtons Buttons{&Interface6.Tag};

  void Interface6Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// Credits or loot received.
class RewardNotice : public ui::Form {
 public:
  RewardNotice();
  ui::Image Image2{this, "Image2", 0, 0, 464, 136};
  ui::Image Image1{this, "Image1", 14, 14, 108, 108};
  ui::Label LabelText{this, "LabelText", 136, 14, 314, 66};
  ui::Image Interface6{this, "Interface6", 300, 88, 150, 36};
  ui::Label Label2{this, "Label2", 300, 88, 150, 36, "Continue"};
  ui::PictureButtons Buttons{&Interface6.Tag};

  void Interface6Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// An event with a large picture and two headings: news, criminal flag, death
// and new chance, faction and war events, the retirement steps.
class EventNotice : public ui::Form {
 public:
  EventNotice();
  ui::Image Interface6{this, "Interface6", 0, 0, 543, 349};
  ui::Label Topic{this, "Topic", 16, 10, 511, 26};
  ui::Label Topic2{this, "Topic2", 16, 36, 511, 20};
  ui::Image Interface8{this, "Interface8", 14, 62, 258, 216};
  ui::Image Interface3{this, "Interface3", 19, 67, 248, 206};
  ui::Image Image1{this, "Image1", 282, 62, 247, 216};
  ui::Label LabelText{this, "LabelText", 292, 70, 227, 150};
  ui::Label RetirementScreen_Line{this, "RetirementScreen_Line", 292, 222, 227, 14};
  ui::Label RetirementScreen_ScoreText{this, "RetirementScreen_ScoreText", 292, 238, 227, 34};
  ui::Image Interface7{this, "Interface7", 196, 294, 150, 44};
  ui::Label Label2{this, "Label2", 196, 294, 150, 44, "Continue"};
  ui::PictureButtons Buttons{&EventNoticeHover};

  void Interface7Click();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// The marriage proposal: picture buttons, or the keyboard buttons.
class MarriageProposal : public ui::Form {
 public:
  MarriageProposal();
  ui::Image Interface1{this, "Interface1", 0, 0, 624, 504};
  ui::Image Image1{this, "Image1", 24, 24, 260, 300};
  ui::Label Label1{this, "Label1", 304, 28, 296, 36};
  ui::Label Label2{this, "Label2", 304, 72, 296, 252};
  ui::Image Interface2{this, "Interface2", 24, 340, 576, 90};
  ui::Image Interface3{this, "Interface3", 84, 350, 200, 70};
  ui::Image Interface4{this, "Interface4", 340, 350, 200, 70};
  ui::Image Image2{this, "Image2", 92, 357, 184, 56};
  ui::Image Image3{this, "Image3", 348, 357, 184, 56};
  ui::Button Button1{this, "Button1", 124, 450, 140, 32, "Yes"};
  ui::Button Button2{this, "Button2", 360, 450, 140, 32, "No"};
  ui::PictureButtons Buttons{&MarriageProposalHover};

  void Image2Click();
  void Image3Click();
  void Button1Click();
  void Button2Click();
};

// Installs the dialogs as the rules' ShowMessage1 to ShowMessage8 screen
// calls, once the dialogs exist (the program creates them first).
void InstallDialogScreenCalls();

extern PictureMessage* pictureMessage;
extern PictureQuestion* pictureQuestion;
extern NoticeDialog* noticeDialog;
extern YesNoQuestion* yesNoQuestion;
extern EncounterAlert* encounterAlert;
extern ExperienceNotice* experienceNotice;
extern RewardNotice* rewardNotice;
extern EventNotice* eventNotice;
extern MarriageProposal* marriageProposal;
