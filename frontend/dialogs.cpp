#include "frontend/dialogs.h"

#include <deque>
#include <functional>
#include <unordered_map>

#include "audio/sound_effects.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

std::uint8_t PictureMessageCloseAllowed = 0, PictureQuestionCloseAllowed = 0, NoticeDialogCloseAllowed = 0,
             YesNoQuestionCloseAllowed = 0, EncounterAlertCloseAllowed = 0, ExperienceNoticeCloseAllowed = 0,
             RewardNoticeCloseAllowed = 0, EventNoticeCloseAllowed = 0;
std::uint8_t PictureMessageHover = 0, NoticeDialogHover = 0, EventNoticeHover = 0;
std::int32_t PictureQuestionHover = 0, YesNoQuestionHover = 0, MarriageProposalHover = 0;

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

ui::Font Heading() { return ui::Font{"Arial", 12, 0, true, false, false, ui::Rgb(232, 242, 255)}; }
ui::Font Text() { return ui::Font{"Arial", 9, 0, false, false, false, ui::Rgb(210, 222, 234)}; }
ui::Font ButtonCaption() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }

void AsHeading(ui::Label& label) {
  label.SetFont(Heading());
  label.SetAlignment(ui::Alignment::Center);
  label.SetLayout(ui::Layout::Center);
}

void AsText(ui::Label& label) {
  label.SetFont(Text());
  label.SetWordWrap(true);
  label.SetAlignment(ui::Alignment::Center);
}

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
  closeAllowed = 1;
  dialog.Close();
}

void BindClose(ui::Form& dialog, std::function<void(bool&)> query, std::function<void()> close) {
  dialog.OnCloseQuery = std::move(query);
  dialog.OnClose = std::move(close);
}

}  // namespace

// ---- PictureMessage

PictureMessage::PictureMessage() : Form("PictureMessage", 328, 455) {
  ui::SetNotice(*this, &Topic, {&LabelText});
  Image10.LoadPicture("Message1Img_10.jpg");
  Image3.LoadPicture("Message1Img_03.jpg");
  Image4.LoadPicture("Message1Img_04.jpg");
  Image1.SetStretch(true);
  Image1.LoadPicture("Message_DefaultPicture.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(Label1);
  Buttons.Add(Interface6, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg", &Label1);
  for (ui::Image* surround : {&Image10, &Image3, &Image4}) Buttons.RestoreOver(*surround);
  ui::BindClick(Interface6, Label1, [this] { Interface6Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void PictureMessage::Interface6Click() {
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, PictureMessageCloseAllowed);
}

void PictureMessage::FormCloseQuery(bool& canClose) { canClose = PictureMessageCloseAllowed == 1; }
void PictureMessage::FormClose() { PictureMessageCloseAllowed = 0; }

// ---- PictureQuestion

PictureQuestion::PictureQuestion() : Form("PictureQuestion", 327, 454) {
  ui::SetNotice(*this, &Topic, {&LabelText}, ui::NoticeKind::Question);
  Image10.LoadPicture("Message2Img_10.jpg");
  Image3.LoadPicture("Message2Img_03.jpg");
  Image2.LoadPicture("Message2Img_02.jpg");
  Image1.SetStretch(true);
  Image1.LoadPicture("Message_DefaultPicture.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(Label1);
  AsButtonCaption(Label2);
  Buttons.Add(Interface6, "Message2Int_06.jpg", "Message2Int_06_Highlighted.jpg", &Label1);
  Buttons.Add(Interface7, "Message2Int_07.jpg", "Message2Int_07_Highlighted.jpg", &Label2);
  for (ui::Image* surround : {&Image10, &Image3, &Image2}) Buttons.RestoreOver(*surround);
  ui::BindClick(Interface6, Label1, [this] { Interface6Click(); });
  ui::BindClick(Interface7, Label2, [this] { Interface7Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void PictureQuestion::Answer(std::int32_t result) {
  PictureQuestionResult = result;
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, PictureQuestionCloseAllowed);
}

void PictureQuestion::Interface6Click() { Answer(daFirst); }
void PictureQuestion::Interface7Click() { Answer(daSecond); }
void PictureQuestion::FormCloseQuery(bool& canClose) { canClose = PictureQuestionCloseAllowed == 1; }
void PictureQuestion::FormClose() { PictureQuestionCloseAllowed = 0; }

// ---- NoticeDialog

NoticeDialog::NoticeDialog() : Form("NoticeDialog", 304, 234) {
  ui::SetNotice(*this, &Topic, {&LabelText});
  Image10.LoadPicture("Message3Img_10.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(Label1);
  Buttons.Add(Interface2, "Message3Int_02.jpg", "Message3Int_02_Highlighted.jpg", &Label1);
  Buttons.RestoreOver(Image10);
  ui::BindClick(Interface2, Label1, [this] { Interface2Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void NoticeDialog::Interface2Click() {
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, NoticeDialogCloseAllowed);
}

void NoticeDialog::FormCloseQuery(bool& canClose) { canClose = NoticeDialogCloseAllowed == 1; }
void NoticeDialog::FormClose() { NoticeDialogCloseAllowed = 0; }

// ---- YesNoQuestion

YesNoQuestion::YesNoQuestion() : Form("YesNoQuestion", 303, 235) {
  ui::SetNotice(*this, &Topic, {&LabelText}, ui::NoticeKind::Question);
  Image1.LoadPicture("Message4Img_01.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(Label1);
  AsButtonCaption(Label2);
  Buttons.Add(Interface2, "Message4Int_02.jpg", "Message4Int_02_Highlighted.jpg", &Label1);
  Buttons.Add(Interface3, "Message4Int_03.jpg", "Message4Int_03_Highlighted.jpg", &Label2);
  Buttons.RestoreOver(Image1);
  ui::BindClick(Interface2, Label1, [this] { Interface2Click(); });
  ui::BindClick(Interface3, Label2, [this] { Interface3Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void YesNoQuestion::Answer(std::int32_t result) {
  YesNoQuestionResult = result;
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, YesNoQuestionCloseAllowed);
}

void YesNoQuestion::Interface2Click() { Answer(daYes); }
void YesNoQuestion::Interface3Click() { Answer(daNo); }
void YesNoQuestion::FormCloseQuery(bool& canClose) { canClose = YesNoQuestionCloseAllowed == 1; }
void YesNoQuestion::FormClose() { YesNoQuestionCloseAllowed = 0; }

// ---- EncounterAlert to RewardNotice: the Continue picture keeps its highlight
// (its hover flag is the image's Tag) until the pointer crosses the surroundings.

EncounterAlert::EncounterAlert() : Form("EncounterAlert", 305, 466) {
  ui::SetNotice(*this, &Topic, {&Label1, &LabelText});
  Image10.LoadPicture("EncounterScreen_10.jpg");
  Image5.LoadPicture("EncounterScreen_05.jpg");
  Image1.SetStretch(true);
  AsHeading(Topic);
  Label1.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(255, 176, 64)});
  Label1.SetAlignment(ui::Alignment::Center);
  AsText(LabelText);
  AsButtonCaption(Label2);
  Buttons.Add(Interface6, "EncounterScreen_06.jpg", "EncounterScreenHIGHLIGHT_06.jpg", &Label2);
  for (ui::Image* surround : {&Image10, &Image5}) Buttons.RestoreOver(*surround);
  ui::BindClick(Interface6, Label2, [this] { Interface6Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void EncounterAlert::Interface6Click() {
  PlayButtonSound();
  CloseThroughButton(*this, EncounterAlertCloseAllowed);
}

void EncounterAlert::FormCloseQuery(bool& canClose) { canClose = EncounterAlertCloseAllowed == 1; }
void EncounterAlert::FormClose() { EncounterAlertCloseAllowed = 0; }

ExperienceNotice::ExperienceNotice() : Form("ExperienceNotice", 470, 146) {
  ui::SetNotice(*this, nullptr, {&LabelText});
  Image2.LoadPicture("ReputationScreen_02.jpg");
  Image1.SetStretch(true);
  AsText(LabelText);
  LabelText.SetAlignment(ui::Alignment::Left);
  LabelText.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(224, 236, 248)});
  AsButtonCaption(Label2);
  Buttons.Add(Interface6, "ReputationScreen_06.jpg", "ReputationScreenHIGHLIGHT_06.jpg", &Label2);
  Buttons.RestoreOver(Image2);
  ui::BindClick(Interface6, Label2, [this] { Interface6Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void ExperienceNotice::Interface6Click() {
  PlayButtonSound();
  CloseThroughButton(*this, ExperienceNoticeCloseAllowed);
}

void ExperienceNotice::FormCloseQuery(bool& canClose) { canClose = ExperienceNoticeCloseAllowed == 1; }
void ExperienceNotice::FormClose() { ExperienceNoticeCloseAllowed = 0; }

RewardNotice::RewardNotice() : Form("RewardNotice", 464, 136) {
  ui::SetNotice(*this, nullptr, {&LabelText});
  Image2.LoadPicture("CreditsReceivedScreen_02.jpg");
  Image1.SetStretch(true);
  AsText(LabelText);
  LabelText.SetAlignment(ui::Alignment::Left);
  LabelText.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(224, 236, 248)});
  AsButtonCaption(Label2);
  Buttons.Add(Interface6, "CreditsReceivedScreen_06.jpg", "CreditsReceivedScreenHIGHLIGHT_06.jpg", &Label2);
  Buttons.RestoreOver(Image2);
  ui::BindClick(Interface6, Label2, [this] { Interface6Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void RewardNotice::Interface6Click() {
  PlayButtonSound();
  CloseThroughButton(*this, RewardNoticeCloseAllowed);
}

void RewardNotice::FormCloseQuery(bool& canClose) { canClose = RewardNoticeCloseAllowed == 1; }
void RewardNotice::FormClose() { RewardNoticeCloseAllowed = 0; }

// ---- EventNotice

EventNotice::EventNotice() : Form("EventNotice", 543, 349) {
  ui::SetNotice(*this, &Topic, {&Topic2, &LabelText, &RetirementScreen_ScoreText});
  Interface6.LoadPicture("FlaggedCriminalScreen_06.jpg");
  Interface8.LoadPicture("FlaggedCriminalScreen_08.jpg");
  Image1.LoadPicture("FlaggedCriminalScreen_01.jpg");
  Interface3.SetStretch(true);
  AsHeading(Topic);
  Topic2.SetFont(ui::Font{"Arial", 9, 0, true, false, false, ui::Rgb(255, 176, 64)});
  Topic2.SetAlignment(ui::Alignment::Center);
  AsText(LabelText);
  RetirementScreen_Line.SetCaption("______________________________");
  RetirementScreen_Line.SetFont(dialog_look::Text());
  RetirementScreen_Line.SetAlignment(ui::Alignment::Center);
  RetirementScreen_ScoreText.SetFont(ui::Font{"Arial", 10, 0, true, false, false, ui::colors::Yellow});
  RetirementScreen_ScoreText.SetAlignment(ui::Alignment::Center);
  RetirementScreen_ScoreText.SetWordWrap(true);
  RetirementScreen_Line.Hide();
  ui::SetUnread(RetirementScreen_Line);  // a drawn line
  RetirementScreen_ScoreText.Hide();
  AsButtonCaption(Label2);
  Buttons.Add(Interface7, "FlaggedCriminalScreen_07.jpg", "FlaggedCriminalScreen_07_Highlighted.jpg", &Label2);
  for (ui::Image* surround : {&Interface6, &Interface8, &Image1}) Buttons.RestoreOver(*surround);
  ui::BindClick(Interface7, Label2, [this] { Interface7Click(); });
  BindClose(
      *this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void EventNotice::Interface7Click() {
  PlayButtonSound();
  CloseThroughButton(*this, EventNoticeCloseAllowed);
}

void EventNotice::FormCloseQuery(bool& canClose) { canClose = EventNoticeCloseAllowed == 1; }
void EventNotice::FormClose() { EventNoticeCloseAllowed = 0; }

// ---- MarriageProposal: no close guard and no button sound; a close from outside
// its buttons leaves MarriageProposalResult at 0, which callers take as No.

MarriageProposal::MarriageProposal() : Form("MarriageProposal", 624, 504) {
  ui::SetNotice(*this, &Label1, {&Label2}, ui::NoticeKind::Question);
  Interface1.LoadPicture("MarriageInfo_01.jpg");
  Interface2.LoadPicture("MarriageInfo_02.jpg");
  Interface3.LoadPicture("MarriageInfo_05.jpg");
  Interface4.LoadPicture("MarriageInfo_05.jpg");
  Image1.SetStretch(true);
  Label1.SetFont(ui::Font{"Arial", 14, 0, true, false, false, ui::Rgb(232, 242, 255)});
  Label1.SetLayout(ui::Layout::Center);
  Label2.SetFont(ui::Font{"Arial", 10, 0, false, false, false, ui::Rgb(210, 222, 234)});
  Label2.SetWordWrap(true);
  Buttons.Add(Image2, "MarriageInfo_03.jpg", "MarriageInfo_03b.jpg");
  Buttons.Add(Image3, "MarriageInfo_04.jpg", "MarriageInfo_04b.jpg");
  // The keyboard buttons below answer the same: a reader finds each answer once, as they.
  ui::SetUnread(Image2);
  ui::SetUnread(Image3);
  for (ui::Image* surround : {&Interface1, &Interface2, &Interface3, &Interface4}) Buttons.RestoreOver(*surround);
  Image2.OnClick = [this] { Image2Click(); };
  Image3.OnClick = [this] { Image3Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void MarriageProposal::Image2Click() {
  MarriageProposalResult = daYes;
  Close();
}

void MarriageProposal::Image3Click() {
  MarriageProposalResult = daNo;
  Close();
}

void MarriageProposal::Button1Click() { Image2Click(); }
void MarriageProposal::Button2Click() { Image3Click(); }

// ---- The rules' calls

namespace {

// A notice asked for while the same notice is shown (a timer's, firing while
// the player reads another) waits until that one closes and then shows in
// its turn: a form is never shown modally a second time.
void ShowInTurn(ui::Form& notice, std::function<void()> fill) {
  static auto* waiting = new std::unordered_map<const ui::Form*, std::deque<std::function<void()>>>;
  if (notice.InModalLoop()) {
    (*waiting)[&notice].push_back(std::move(fill));
    return;
  }
  fill();
  notice.ShowModal();
  for (auto& queue = (*waiting)[&notice]; !queue.empty();) {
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
    ShowInTurn(*pictureMessage, [=] {
      pictureMessage->Topic.SetCaption(topic);
      pictureMessage->LabelText.SetCaption(text);
      ShowPicture(pictureMessage->Image1, picture);
    });
  };
  calls.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                          const std::string& answer1, const std::string& answer2) {
    pictureQuestion->Topic.SetCaption(topic);
    pictureQuestion->LabelText.SetCaption(text);
    ShowPicture(pictureQuestion->Image1, picture);
    pictureQuestion->Label1.SetCaption(answer1);
    pictureQuestion->Label2.SetCaption(answer2);
    PictureQuestionResult = daNone;
    pictureQuestion->ShowModal();
    // The next question starts from the plain answers Yes and No again.
    pictureQuestion->Label1.SetCaption("Yes");
    pictureQuestion->Label2.SetCaption("No");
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
    yesNoQuestion->ShowModal();
  };
  calls.ShowMessage5 = [](const std::string& picture, const std::string& topic, const std::string& line,
                          const std::string& text) {
    ShowInTurn(*encounterAlert, [=] {
      ShowPicture(encounterAlert->Image1, picture);
      encounterAlert->Topic.SetCaption(topic);
      encounterAlert->Label1.SetCaption(line);
      encounterAlert->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    ShowInTurn(*experienceNotice, [=] {
      ShowPicture(experienceNotice->Image1, picture);
      experienceNotice->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    ShowInTurn(*rewardNotice, [=] {
      ShowPicture(rewardNotice->Image1, picture);
      rewardNotice->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                          const std::string& text) {
    ShowInTurn(*eventNotice, [=] {
      ShowPicture(eventNotice->Interface3, picture);
      eventNotice->Topic.SetCaption(topic);
      eventNotice->Topic2.SetCaption(topic2);
      eventNotice->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage8WithScore = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                                   const std::string& text, const std::string& score) {
    eventNotice->RetirementScreen_Line.Show();
    eventNotice->RetirementScreen_ScoreText.SetCaption(score);
    eventNotice->RetirementScreen_ScoreText.Show();
    Screens().ShowMessage8(picture, topic, topic2, text);
    eventNotice->RetirementScreen_Line.Hide();
    eventNotice->RetirementScreen_ScoreText.Hide();
  };
  calls.ShowMessage10 = [](const std::string& picture, const std::string& topic, const std::string& text,
                           const std::string& answer1, const std::string& answer2) {
    ShowPicture(marriageProposal->Image1, picture);
    marriageProposal->Label1.SetCaption(topic);
    marriageProposal->Label2.SetCaption(text);
    marriageProposal->Button1.SetCaption(answer1);
    marriageProposal->Button2.SetCaption(answer2);
    MarriageProposalResult = daNone;
    marriageProposal->ShowModal();
  };
}
