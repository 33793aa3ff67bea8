#pragma once
// The general dialogs: every message the game gives and every question it
// asks. Each is created once at start and reused. The caller sets the texts
// (and picture), sets the answer global to 0 for a question, shows the dialog
// modally and reads the answer afterwards (1 the first answer, 2 the second).
// Whatever the caller does not set keeps its last value.
//
// Pictures callers load into the dialogs are stretched to the component:
// PictureMessage.Picture 290 x 180, PictureQuestion.Picture 289 x 180,
// EncounterAlert.Picture 267 x 180, ExperienceNotice.Picture 118 x 118,
// RewardNotice.Picture 108 x 108, EventNotice.Picture 248 x 206,
// MarriageProposal.Picture 260 x 300.

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 1 only between a dialog's own button and the end of its close; every other
// close request is refused.
extern std::uint8_t PictureMessageCloseAllowed, PictureQuestionCloseAllowed, NoticeDialogCloseAllowed,
    YesNoQuestionCloseAllowed, EncounterAlertCloseAllowed, ExperienceNoticeCloseAllowed, RewardNoticeCloseAllowed,
    EventNoticeCloseAllowed;
// Hover state of the notices: whether the Continue picture is highlighted.
enum NoticeHoverButton : std::uint8_t { kNoticeNone = 0, kNoticeContinue = 1 };
extern std::uint8_t PictureMessageHover, NoticeDialogHover, EventNoticeHover;
// Hover state of the question dialogs: the answer highlighted.
enum AnswerHoverButton : std::int32_t { kAnswerNone = 0, kAnswerFirst = 1, kAnswerSecond = 2 };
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
  ui::Image Background{this, "Background", 0, 0, 328, 455};
  ui::Image PictureFrame{this, "PictureFrame", 14, 46, 300, 190};
  ui::Image Picture{this, "Picture", 19, 51, 290, 180};
  ui::Image TextFrame{this, "TextFrame", 14, 244, 300, 140};
  ui::Label Topic{this, "Topic", 14, 12, 300, 28};
  ui::Label LabelText{this, "LabelText", 24, 252, 280, 124};
  ui::Image ContinueButton{this, "ContinueButton", 84, 397, 160, 44};
  ui::Label ContinueLabel{this, "ContinueLabel", 84, 397, 160, 44, "Continue"};
  ui::PictureButtons Buttons{&PictureMessageHover};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// A question with two answers named by the caller, and a picture.
class PictureQuestion : public ui::Form {
 public:
  PictureQuestion();
  ui::Image Background{this, "Background", 0, 0, 327, 454};
  ui::Image PictureFrame{this, "PictureFrame", 14, 46, 299, 190};
  ui::Image Picture{this, "Picture", 19, 51, 289, 180};
  ui::Image TextFrame{this, "TextFrame", 14, 244, 299, 140};
  ui::Label Topic{this, "Topic", 14, 12, 299, 28};
  ui::Label LabelText{this, "LabelText", 24, 252, 279, 124};
  ui::Image FirstAnswerButton{this, "FirstAnswerButton", 20, 397, 136, 44};
  ui::Label FirstAnswerLabel{this, "FirstAnswerLabel", 20, 397, 136, 44, "Yes"};
  ui::Image SecondAnswerButton{this, "SecondAnswerButton", 171, 397, 136, 44};
  ui::Label SecondAnswerLabel{this, "SecondAnswerLabel", 171, 397, 136, 44, "No"};
  ui::PictureButtons Buttons{&PictureQuestionHover};

  void FirstAnswerClick();
  void SecondAnswerClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  void Answer(std::int32_t result);
};

// A notice without a picture: refusals, errors, confirmations.
class NoticeDialog : public ui::Form {
 public:
  NoticeDialog();
  ui::Image Background{this, "Background", 0, 0, 304, 234};
  ui::Label Topic{this, "Topic", 12, 14, 280, 26};
  ui::Label LabelText{this, "LabelText", 22, 48, 260, 120};
  ui::Image ContinueButton{this, "ContinueButton", 77, 178, 150, 42};
  ui::Label ContinueLabel{this, "ContinueLabel", 77, 178, 150, 42, "Continue"};
  ui::PictureButtons Buttons{&NoticeDialogHover};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// A yes/no question without a picture.
class YesNoQuestion : public ui::Form {
 public:
  YesNoQuestion();
  ui::Image Background{this, "Background", 0, 0, 303, 235};
  ui::Label Topic{this, "Topic", 12, 14, 279, 26};
  ui::Label LabelText{this, "LabelText", 22, 48, 259, 120};
  ui::Image YesButton{this, "YesButton", 18, 179, 128, 42};
  ui::Label YesLabel{this, "YesLabel", 18, 179, 128, 42, "Yes"};
  ui::Image NoButton{this, "NoButton", 157, 179, 128, 42};
  ui::Label NoLabel{this, "NoLabel", 157, 179, 128, 42, "No"};
  ui::PictureButtons Buttons{&YesNoQuestionHover};

  void YesClick();
  void NoClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  void Answer(std::int32_t result);
};

// The hostile-encounter alert.
class EncounterAlert : public ui::Form {
 public:
  EncounterAlert();
  ui::Image Background{this, "Background", 0, 0, 305, 466};
  ui::Label Topic{this, "Topic", 12, 12, 281, 26};
  ui::Label Subheading{this, "Subheading", 12, 40, 281, 20};
  ui::Image PictureFrame{this, "PictureFrame", 14, 66, 277, 190};
  ui::Image Picture{this, "Picture", 19, 71, 267, 180};
  ui::Label LabelText{this, "LabelText", 22, 266, 261, 130};
  ui::Image ContinueButton{this, "ContinueButton", 77, 410, 150, 44};
  ui::Label ContinueLabel{this, "ContinueLabel", 77, 410, 150, 44, "Continue"};
  ui::PictureButtons Buttons{&ContinueButton.Tag};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// Experience received.
class ExperienceNotice : public ui::Form {
 public:
  ExperienceNotice();
  ui::Image Background{this, "Background", 0, 0, 470, 146};
  ui::Image Picture{this, "Picture", 14, 14, 118, 118};
  ui::Label LabelText{this, "LabelText", 146, 16, 310, 72};
  ui::Image ContinueButton{this, "ContinueButton", 306, 96, 150, 38};
  ui::Label ContinueLabel{this, "ContinueLabel", 306, 96, 150, 38, "Continue"};
  ui::PictureButtons Buttons{&ContinueButton.Tag};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// Credits or loot received.
class RewardNotice : public ui::Form {
 public:
  RewardNotice();
  ui::Image Background{this, "Background", 0, 0, 464, 136};
  ui::Image Picture{this, "Picture", 14, 14, 108, 108};
  ui::Label LabelText{this, "LabelText", 136, 14, 314, 66};
  ui::Image ContinueButton{this, "ContinueButton", 300, 88, 150, 36};
  ui::Label ContinueLabel{this, "ContinueLabel", 300, 88, 150, 36, "Continue"};
  ui::PictureButtons Buttons{&ContinueButton.Tag};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// An event with a large picture and two headings: news, criminal flag, death
// and new chance, faction and war events, the retirement steps.
class EventNotice : public ui::Form {
 public:
  EventNotice();
  ui::Image Background{this, "Background", 0, 0, 543, 349};
  ui::Label Topic{this, "Topic", 16, 10, 511, 26};
  ui::Label Subheading{this, "Subheading", 16, 36, 511, 20};
  ui::Image PictureFrame{this, "PictureFrame", 14, 62, 258, 216};
  ui::Image Picture{this, "Picture", 19, 67, 248, 206};
  ui::Image TextFrame{this, "TextFrame", 282, 62, 247, 216};
  ui::Label LabelText{this, "LabelText", 292, 70, 227, 150};
  ui::Label RetirementScreen_Line{this, "RetirementScreen_Line", 292, 222, 227, 14};
  ui::Label RetirementScreen_ScoreText{this, "RetirementScreen_ScoreText", 292, 238, 227, 34};
  ui::Image ContinueButton{this, "ContinueButton", 196, 294, 150, 44};
  ui::Label ContinueLabel{this, "ContinueLabel", 196, 294, 150, 44, "Continue"};
  ui::PictureButtons Buttons{&EventNoticeHover};

  void ContinueClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();
};

// The marriage proposal: picture buttons, or the keyboard buttons.
class MarriageProposal : public ui::Form {
 public:
  MarriageProposal();
  ui::Image Background{this, "Background", 0, 0, 624, 504};
  ui::Image Picture{this, "Picture", 24, 24, 260, 300};
  ui::Label Topic{this, "Topic", 304, 28, 296, 36};
  ui::Label LabelText{this, "LabelText", 304, 72, 296, 252};
  ui::Image AnswerFrame{this, "AnswerFrame", 24, 340, 576, 90};
  ui::Image YesPlate{this, "YesPlate", 84, 350, 200, 70};
  ui::Image NoPlate{this, "NoPlate", 340, 350, 200, 70};
  ui::Image YesButton{this, "YesButton", 92, 357, 184, 56};
  ui::Image NoButton{this, "NoButton", 348, 357, 184, 56};
  ui::Button YesKeyButton{this, "YesKeyButton", 124, 450, 140, 32, "Yes"};
  ui::Button NoKeyButton{this, "NoKeyButton", 360, 450, 140, 32, "No"};
  ui::PictureButtons Buttons{&MarriageProposalHover};

  void YesClick();
  void NoClick();
  void YesKeyClick();
  void NoKeyClick();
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
