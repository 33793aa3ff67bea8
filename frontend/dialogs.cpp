/*
 * Builds nine reusable modal dialogs and connects the game rules to them. A constructor loads the
 * pictures, styles the labels and binds the clicks; later a lambda in ScreenCalls fills in the
 * caller's words and picture and shows the form. Eight forms refuse to close until their own
 * button raises the matching CloseAllowed global, which the close event clears again. Notices go
 * through ShowInTurn, which queues a request for a form already on screen, while questions leave
 * their answer in a result global that the caller reads afterwards.
 */
#include "frontend/dialogs.h"

#include <deque>
#include <functional>
#include <unordered_map>

#include "audio/sound_effects.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

// All start at 0, so a close asked for before a button click is refused from the first showing on.
// MarriageProposal has no guard and therefore no flag here.
std::uint8_t PictureMessageCloseAllowed = 0, PictureQuestionCloseAllowed = 0, NoticeDialogCloseAllowed = 0,
             YesNoQuestionCloseAllowed = 0, EncounterAlertCloseAllowed = 0, ExperienceNoticeCloseAllowed = 0,
             RewardNoticeCloseAllowed = 0, EventNoticeCloseAllowed = 0;
// EncounterAlert, ExperienceNotice and RewardNotice have no variable here: they give
// PictureButtons the Tag of their Continue image as the place for the hover state.
std::uint8_t PictureMessageHover = 0, NoticeDialogHover = 0, EventNoticeHover = 0;
std::int32_t PictureQuestionHover = 0, YesNoQuestionHover = 0, MarriageProposalHover = 0;

// Null until the program creates the dialogs. InstallDialogScreenCalls does not read these
// pointers, but the calls it installs do when they run, so they must be set by then.
PictureMessage* pictureMessage = nullptr;
PictureQuestion* pictureQuestion = nullptr;
NoticeDialog* noticeDialog = nullptr;
YesNoQuestion* yesNoQuestion = nullptr;
EncounterAlert* encounterAlert = nullptr;
ExperienceNotice* experienceNotice = nullptr;
RewardNotice* rewardNotice = nullptr;
EventNotice* eventNotice = nullptr;
MarriageProposal* marriageProposal = nullptr;

namespace dialog_look {

// Each font is built anew and returned by value, so a form can give one label a font of its own,
// as ExperienceNotice does, without changing the shared look.
ui::Font Heading() { return ui::Font{"Arial", 12, 0, true, false, false, ui::Rgb(232, 242, 255)}; }
ui::Font Text() { return ui::Font{"Arial", 9, 0, false, false, false, ui::Rgb(210, 222, 234)}; }
ui::Font ButtonCaption() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }

void AsHeading(ui::Label& label) {
  label.SetFont(Heading());
  label.SetAlignment(ui::Alignment::Center);
  label.SetLayout(ui::Layout::Center);
}

// Sets no layout, unlike the heading and button styles, so the vertical placement stays as the
// label had it. Word wrap is needed because the text comes from the caller and can be wider than
// the label.
void AsText(ui::Label& label) {
  label.SetFont(Text());
  label.SetWordWrap(true);
  label.SetAlignment(ui::Alignment::Center);
}

// A caption label has the same rectangle as its button picture, so centring both ways puts the
// words in the middle of the picture.
void AsButtonCaption(ui::Label& label) {
  label.SetFont(ButtonCaption());
  label.SetAlignment(ui::Alignment::Center);
  label.SetLayout(ui::Layout::Center);
}

}  // namespace dialog_look

namespace {

using namespace dialog_look;

// Every dialog of 1 to 8 closes only through its own buttons.
void CloseThroughButton(ui::Form& dialog, std::uint8_t& closeAllowed) {
  // The flag must be 1 before Close: closing asks OnCloseQuery, which compares this same flag with
  // 1 and would otherwise refuse. It comes in by reference, so a form opens its own guard and no
  // other.
  closeAllowed = 1;
  dialog.Close();
}

// The two handlers belong together: the query tests the flag and the close handler sets it back to
// 0. Without the second, one click would leave a reused form open to any close request on its
// later showings.
void BindClose(ui::Form& dialog, std::function<void(bool&)> query, std::function<void()> close) {
  dialog.OnCloseQuery = std::move(query);
  dialog.OnClose = std::move(close);
}

}  // namespace

// ---- PictureMessage

PictureMessage::PictureMessage() : Form("PictureMessage", 328, 455) {
  // The labels are passed by address because their captions are still unset here; each showing
  // fills them in later.
  ui::SetNotice(*this, &Topic, {&LabelText});
  Background.LoadPicture("Message1Img_10.jpg");
  PictureFrame.LoadPicture("Message1Img_03.jpg");
  TextFrame.LoadPicture("Message1Img_04.jpg");
  // Stretching fits a picture of any size to the 290 by 180 area. The default loaded next shows
  // only until a caller names a picture; after that, a call with an empty name keeps the last one
  // loaded, not the default.
  Picture.SetStretch(true);
  Picture.LoadPicture("Message_DefaultPicture.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(ContinueLabel);
  Buttons.Add(ContinueButton, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg", &ContinueLabel);
  // The highlight goes out when the pointer reaches one of these images, so an image left out of
  // the list would keep the button lit while the pointer is over it.
  for (ui::Image* surround : {&Background, &PictureFrame, &TextFrame}) Buttons.RestoreOver(*surround);
  // The label covers the picture exactly, 160 by 44 at 84, 397, so both must run the handler for a
  // click anywhere on the button to count.
  ui::BindClick(ContinueButton, ContinueLabel, [this] { ContinueClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void PictureMessage::ContinueClick() {
  PlayButtonSound();
  // The form is reused, so the highlight is cleared before closing; otherwise the next showing
  // would begin with the button lit.
  Buttons.Restore();
  CloseThroughButton(*this, PictureMessageCloseAllowed);
}

// canClose is written in both cases, so the value it arrives with does not matter.
void PictureMessage::FormCloseQuery(bool& canClose) { canClose = PictureMessageCloseAllowed == 1; }
// Shuts the guard again once a permitted close has gone through.
void PictureMessage::FormClose() { PictureMessageCloseAllowed = 0; }

// ---- PictureQuestion

PictureQuestion::PictureQuestion() : Form("PictureQuestion", 327, 454) {
  ui::SetNotice(*this, &Topic, {&LabelText}, ui::NoticeKind::Question);
  Background.LoadPicture("Message2Img_10.jpg");
  PictureFrame.LoadPicture("Message2Img_03.jpg");
  TextFrame.LoadPicture("Message2Img_02.jpg");
  Picture.SetStretch(true);
  Picture.LoadPicture("Message_DefaultPicture.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(FirstAnswerLabel);
  AsButtonCaption(SecondAnswerLabel);
  Buttons.Add(FirstAnswerButton, "Message2Int_06.jpg", "Message2Int_06_Highlighted.jpg", &FirstAnswerLabel);
  Buttons.Add(SecondAnswerButton, "Message2Int_07.jpg", "Message2Int_07_Highlighted.jpg", &SecondAnswerLabel);
  for (ui::Image* surround : {&Background, &PictureFrame, &TextFrame}) Buttons.RestoreOver(*surround);
  ui::BindClick(FirstAnswerButton, FirstAnswerLabel, [this] { FirstAnswerClick(); });
  ui::BindClick(SecondAnswerButton, SecondAnswerLabel, [this] { SecondAnswerClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

// Shared by both buttons. The result is stored before the close, because the caller reads it as
// soon as ShowModal returns. It tells the position and not the words: a click on the second button
// gives daSecond whatever caption the caller put there.
void PictureQuestion::Answer(std::int32_t result) {
  PictureQuestionResult = result;
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, PictureQuestionCloseAllowed);
}

void PictureQuestion::FirstAnswerClick() { Answer(daFirst); }
void PictureQuestion::SecondAnswerClick() { Answer(daSecond); }
void PictureQuestion::FormCloseQuery(bool& canClose) { canClose = PictureQuestionCloseAllowed == 1; }
void PictureQuestion::FormClose() { PictureQuestionCloseAllowed = 0; }

// ---- NoticeDialog

NoticeDialog::NoticeDialog() : Form("NoticeDialog", 304, 234) {
  ui::SetNotice(*this, &Topic, {&LabelText});
  Background.LoadPicture("Message3Img_10.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(ContinueLabel);
  Buttons.Add(ContinueButton, "Message3Int_02.jpg", "Message3Int_02_Highlighted.jpg", &ContinueLabel);
  // The background is the only image around the button here, as this form has no picture or text
  // frame.
  Buttons.RestoreOver(Background);
  ui::BindClick(ContinueButton, ContinueLabel, [this] { ContinueClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void NoticeDialog::ContinueClick() {
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, NoticeDialogCloseAllowed);
}

void NoticeDialog::FormCloseQuery(bool& canClose) { canClose = NoticeDialogCloseAllowed == 1; }
void NoticeDialog::FormClose() { NoticeDialogCloseAllowed = 0; }

// ---- YesNoQuestion

YesNoQuestion::YesNoQuestion() : Form("YesNoQuestion", 303, 235) {
  ui::SetNotice(*this, &Topic, {&LabelText}, ui::NoticeKind::Question);
  Background.LoadPicture("Message4Img_01.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(YesLabel);
  AsButtonCaption(NoLabel);
  Buttons.Add(YesButton, "Message4Int_02.jpg", "Message4Int_02_Highlighted.jpg", &YesLabel);
  Buttons.Add(NoButton, "Message4Int_03.jpg", "Message4Int_03_Highlighted.jpg", &NoLabel);
  Buttons.RestoreOver(Background);
  ui::BindClick(YesButton, YesLabel, [this] { YesClick(); });
  ui::BindClick(NoButton, NoLabel, [this] { NoClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

// Follows the same order as PictureQuestion's Answer, but with a result and a guard of its own, so
// the answers of the two questions stay apart.
void YesNoQuestion::Answer(std::int32_t result) {
  YesNoQuestionResult = result;
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, YesNoQuestionCloseAllowed);
}

void YesNoQuestion::YesClick() { Answer(daYes); }
void YesNoQuestion::NoClick() { Answer(daNo); }
void YesNoQuestion::FormCloseQuery(bool& canClose) { canClose = YesNoQuestionCloseAllowed == 1; }
void YesNoQuestion::FormClose() { YesNoQuestionCloseAllowed = 0; }

// ---- EncounterAlert to RewardNotice: the Continue picture keeps its highlight
// (its hover flag is the image's Tag) until the pointer crosses the surroundings.

EncounterAlert::EncounterAlert() : Form("EncounterAlert", 305, 466) {
  ui::SetNotice(*this, &Topic, {&Subheading, &LabelText});
  Background.LoadPicture("EncounterScreen_10.jpg");
  PictureFrame.LoadPicture("EncounterScreen_05.jpg");
  // No default picture is loaded, so the area stays empty until the first call that names one.
  Picture.SetStretch(true);
  AsHeading(Topic);
  Subheading.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(255, 176, 64)});
  Subheading.SetAlignment(ui::Alignment::Center);
  AsText(LabelText);
  AsButtonCaption(ContinueLabel);
  Buttons.Add(ContinueButton, "EncounterScreen_06.jpg", "EncounterScreenHIGHLIGHT_06.jpg", &ContinueLabel);
  for (ui::Image* surround : {&Background, &PictureFrame}) Buttons.RestoreOver(*surround);
  ui::BindClick(ContinueButton, ContinueLabel, [this] { ContinueClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void EncounterAlert::ContinueClick() {
  PlayButtonSound();
  CloseThroughButton(*this, EncounterAlertCloseAllowed);
}

void EncounterAlert::FormCloseQuery(bool& canClose) { canClose = EncounterAlertCloseAllowed == 1; }
void EncounterAlert::FormClose() { EncounterAlertCloseAllowed = 0; }

ExperienceNotice::ExperienceNotice() : Form("ExperienceNotice", 470, 146) {
  // This form has no heading label, so null stands in its place.
  ui::SetNotice(*this, nullptr, {&LabelText});
  Background.LoadPicture("ReputationScreen_02.jpg");
  Picture.SetStretch(true);
  AsText(LabelText);
  // This line and the next must follow AsText, which would otherwise put back its centring and its
  // smaller font. The word wrap set by AsText stays in force.
  LabelText.SetAlignment(ui::Alignment::Left);
  LabelText.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(224, 236, 248)});
  AsButtonCaption(ContinueLabel);
  Buttons.Add(ContinueButton, "ReputationScreen_06.jpg", "ReputationScreenHIGHLIGHT_06.jpg", &ContinueLabel);
  Buttons.RestoreOver(Background);
  ui::BindClick(ContinueButton, ContinueLabel, [this] { ContinueClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void ExperienceNotice::ContinueClick() {
  PlayButtonSound();
  CloseThroughButton(*this, ExperienceNoticeCloseAllowed);
}

void ExperienceNotice::FormCloseQuery(bool& canClose) { canClose = ExperienceNoticeCloseAllowed == 1; }
void ExperienceNotice::FormClose() { ExperienceNoticeCloseAllowed = 0; }

RewardNotice::RewardNotice() : Form("RewardNotice", 464, 136) {
  ui::SetNotice(*this, nullptr, {&LabelText});
  Background.LoadPicture("CreditsReceivedScreen_02.jpg");
  Picture.SetStretch(true);
  AsText(LabelText);
  // Overrides AsText as in ExperienceNotice, so these two lines must come after it as well.
  LabelText.SetAlignment(ui::Alignment::Left);
  LabelText.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(224, 236, 248)});
  AsButtonCaption(ContinueLabel);
  Buttons.Add(ContinueButton, "CreditsReceivedScreen_06.jpg", "CreditsReceivedScreenHIGHLIGHT_06.jpg", &ContinueLabel);
  Buttons.RestoreOver(Background);
  ui::BindClick(ContinueButton, ContinueLabel, [this] { ContinueClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void RewardNotice::ContinueClick() {
  PlayButtonSound();
  CloseThroughButton(*this, RewardNoticeCloseAllowed);
}

void RewardNotice::FormCloseQuery(bool& canClose) { canClose = RewardNoticeCloseAllowed == 1; }
void RewardNotice::FormClose() { RewardNoticeCloseAllowed = 0; }

// ---- EventNotice

EventNotice::EventNotice() : Form("EventNotice", 543, 349) {
  // The score label is registered with the others although it starts hidden, because the same form
  // also serves ShowMessage8WithScore.
  ui::SetNotice(*this, &Topic, {&Subheading, &LabelText, &RetirementScreen_ScoreText});
  Background.LoadPicture("FlaggedCriminalScreen_06.jpg");
  PictureFrame.LoadPicture("FlaggedCriminalScreen_08.jpg");
  TextFrame.LoadPicture("FlaggedCriminalScreen_01.jpg");
  Picture.SetStretch(true);
  AsHeading(Topic);
  Subheading.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::Rgb(255, 176, 64)});
  Subheading.SetAlignment(ui::Alignment::Center);
  AsText(LabelText);
  RetirementScreen_Line.SetCaption("______________________________");
  RetirementScreen_Line.SetFont(dialog_look::Text());
  RetirementScreen_Line.SetAlignment(ui::Alignment::Center);
  RetirementScreen_ScoreText.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::colors::Yellow});
  RetirementScreen_ScoreText.SetAlignment(ui::Alignment::Center);
  RetirementScreen_ScoreText.SetWordWrap(true);
  // The line and the score start hidden, since ShowMessage8WithScore alone turns them on.
  RetirementScreen_Line.Hide();
  ui::SetUnread(RetirementScreen_Line);  // a drawn line
  RetirementScreen_ScoreText.Hide();
  AsButtonCaption(ContinueLabel);
  Buttons.Add(ContinueButton, "FlaggedCriminalScreen_07.jpg", "FlaggedCriminalScreen_07_Highlighted.jpg",
              &ContinueLabel);
  for (ui::Image* surround : {&Background, &PictureFrame, &TextFrame}) Buttons.RestoreOver(*surround);
  ui::BindClick(ContinueButton, ContinueLabel, [this] { ContinueClick(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

// Leaves the highlight as it is: it goes out when the pointer next crosses the background, the
// picture frame or the text frame.
void EventNotice::ContinueClick() {
  PlayButtonSound();
  CloseThroughButton(*this, EventNoticeCloseAllowed);
}

void EventNotice::FormCloseQuery(bool& canClose) { canClose = EventNoticeCloseAllowed == 1; }
void EventNotice::FormClose() { EventNoticeCloseAllowed = 0; }

// ---- MarriageProposal: no close guard and no button sound; a close from outside
// its buttons leaves MarriageProposalResult at 0, which callers take as No.

MarriageProposal::MarriageProposal() : Form("MarriageProposal", 624, 504) {
  ui::SetNotice(*this, &Topic, {&LabelText}, ui::NoticeKind::Question);
  Background.LoadPicture("MarriageInfo_01.jpg");
  AnswerFrame.LoadPicture("MarriageInfo_02.jpg");
  // Each plate is a 200 by 70 frame behind a 184 by 56 button. The Yes button starts at 92, 357
  // and its plate at 84, 350, which leaves a rim of 8 pixels at the sides and 7 above and below.
  // The plates are therefore among the surroundings that put out the highlight.
  YesPlate.LoadPicture("MarriageInfo_05.jpg");
  NoPlate.LoadPicture("MarriageInfo_05.jpg");
  Picture.SetStretch(true);
  // AsHeading is not used here: this heading has a larger font and gets no horizontal alignment.
  Topic.SetFont(ui::Font{"Arial", 14, 0, true, false, false, ui::Rgb(232, 242, 255)});
  Topic.SetLayout(ui::Layout::Center);
  LabelText.SetFont(ui::Font{"Arial", 10, 0, false, false, false, ui::Rgb(210, 222, 234)});
  LabelText.SetWordWrap(true);
  // The picture buttons have no caption labels, so the answers a caller names appear on the
  // keyboard buttons alone.
  Buttons.Add(YesButton, "MarriageInfo_03.jpg", "MarriageInfo_03b.jpg");
  Buttons.Add(NoButton, "MarriageInfo_04.jpg", "MarriageInfo_04b.jpg");
  // The keyboard buttons below answer the same: a reader finds each answer once, as they.
  ui::SetUnread(YesButton);
  ui::SetUnread(NoButton);
  for (ui::Image* surround : {&Background, &AnswerFrame, &YesPlate, &NoPlate}) Buttons.RestoreOver(*surround);
  YesButton.OnClick = [this] { YesClick(); };
  NoButton.OnClick = [this] { NoClick(); };
  YesKeyButton.OnClick = [this] { YesKeyClick(); };
  NoKeyButton.OnClick = [this] { NoKeyClick(); };
}

// Stores the result before Close, as the other questions do. No flag is raised, because this form
// has no close query to satisfy.
void MarriageProposal::YesClick() {
  MarriageProposalResult = daYes;
  Close();
}

void MarriageProposal::NoClick() {
  MarriageProposalResult = daNo;
  Close();
}

// The keyboard buttons run the picture buttons' handlers, so a change to an answer needs making in
// one place.
void MarriageProposal::YesKeyClick() { YesClick(); }
void MarriageProposal::NoKeyClick() { NoClick(); }

// ---- The rules' calls

namespace {

// A notice asked for while the same notice is shown (a timer's, firing while
// the player reads another) waits until that one closes and then shows in
// its turn: a form is never shown modally a second time.
void ShowInTurn(ui::Form& notice, std::function<void()> fill) {
  // Holds one queue for each form, keyed by its address. The map is allocated on first use and not
  // freed, so no destructor takes it away at program exit.
  static auto* waiting = new std::unordered_map<const ui::Form*, std::deque<std::function<void()>>>;
  // While the form is in its modal loop, fill must not run, as it would change the words the
  // player is reading. The request is stored and the call returns at once, so for a caller a
  // return does not prove that its notice has been seen.
  if (notice.InModalLoop()) {
    (*waiting)[&notice].push_back(std::move(fill));
    return;
  }
  fill();
  notice.ShowModal();
  // The call that showed the form also works off its queue. If B and C are asked for while A is
  // shown, closing A brings B and then C; a D asked for during B goes behind C, since the queue is
  // tested again each round. The reference stays valid when other forms add queues, because
  // unordered_map does not move its elements.
  for (auto& queue = (*waiting)[&notice]; !queue.empty();) {
    // Moved out before pop_front, which destroys the stored entry, and removed before the showing,
    // so requests that arrive meanwhile line up behind the ones still waiting.
    const std::function<void()> next = std::move(queue.front());
    queue.pop_front();
    next();
    notice.ShowModal();
  }
}

// A picture the caller names replaces the one shown; none leaves it.
void ShowPicture(ui::Image& image, const std::string& picture) {
  if (!picture.empty()) image.LoadPicture(picture);
}

}  // namespace

void InstallDialogScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
    // The capture copies the strings, although they arrive as references: a queued fill runs after
    // this call has returned, when the caller's strings may be gone.
    ShowInTurn(*pictureMessage, [=] {
      pictureMessage->Topic.SetCaption(topic);
      pictureMessage->LabelText.SetCaption(text);
      ShowPicture(pictureMessage->Picture, picture);
    });
  };
  calls.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                          const std::string& answer1, const std::string& answer2) {
    // Questions do not go through ShowInTurn, whose early return for a queued request would leave
    // the caller without an answer.
    pictureQuestion->Topic.SetCaption(topic);
    pictureQuestion->LabelText.SetCaption(text);
    ShowPicture(pictureQuestion->Picture, picture);
    pictureQuestion->FirstAnswerLabel.SetCaption(answer1);
    pictureQuestion->SecondAnswerLabel.SetCaption(answer2);
    // Cleared before each showing, so that the answer to an earlier question cannot pass for this
    // one's.
    PictureQuestionResult = daNone;
    pictureQuestion->ShowModal();
    // The next question starts from the plain answers Yes and No again.
    pictureQuestion->FirstAnswerLabel.SetCaption("Yes");
    pictureQuestion->SecondAnswerLabel.SetCaption("No");
  };
  calls.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    ShowInTurn(*noticeDialog, [=] {
      noticeDialog->Topic.SetCaption(topic);
      noticeDialog->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage4 = [](const std::string& topic, const std::string& text) {
    yesNoQuestion->Topic.SetCaption(topic);
    yesNoQuestion->LabelText.SetCaption(text);
    YesNoQuestionResult = daNone;
    // The guard lets this form close only through Yes or No, so the caller finds daYes or daNo
    // afterwards and not the daNone set above.
    yesNoQuestion->ShowModal();
  };
  calls.ShowMessage5 = [](const std::string& picture, const std::string& topic, const std::string& line,
                          const std::string& text) {
    ShowInTurn(*encounterAlert, [=] {
      ShowPicture(encounterAlert->Picture, picture);
      encounterAlert->Topic.SetCaption(topic);
      encounterAlert->Subheading.SetCaption(line);
      encounterAlert->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    ShowInTurn(*experienceNotice, [=] {
      ShowPicture(experienceNotice->Picture, picture);
      experienceNotice->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    ShowInTurn(*rewardNotice, [=] {
      ShowPicture(rewardNotice->Picture, picture);
      rewardNotice->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                          const std::string& text) {
    ShowInTurn(*eventNotice, [=] {
      ShowPicture(eventNotice->Picture, picture);
      eventNotice->Topic.SetCaption(topic);
      eventNotice->Subheading.SetCaption(topic2);
      eventNotice->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage8WithScore = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                                   const std::string& text, const std::string& score) {
    eventNotice->RetirementScreen_Line.Show();
    eventNotice->RetirementScreen_ScoreText.SetCaption(score);
    eventNotice->RetirementScreen_ScoreText.Show();
    // Goes through the installed ShowMessage8 entry, so the picture, headings and text are filled
    // in one place for both kinds of event.
    Screens().ShowMessage8(picture, topic, topic2, text);
    eventNotice->RetirementScreen_Line.Hide();
    eventNotice->RetirementScreen_ScoreText.Hide();
  };
  calls.ShowMessage10 = [](const std::string& picture, const std::string& topic, const std::string& text,
                           const std::string& answer1, const std::string& answer2) {
    ShowPicture(marriageProposal->Picture, picture);
    marriageProposal->Topic.SetCaption(topic);
    marriageProposal->LabelText.SetCaption(text);
    marriageProposal->YesKeyButton.SetCaption(answer1);
    marriageProposal->NoKeyButton.SetCaption(answer2);
    // Unlike in the guarded questions, this value can still be there after ShowModal, because the
    // form can close without an answer.
    MarriageProposalResult = daNone;
    marriageProposal->ShowModal();
  };
}
