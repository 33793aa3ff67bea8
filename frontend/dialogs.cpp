#include "frontend/dialogs.h"

#include <deque>
#include <functional>
#include <unordered_map>

#include "audio/sound_effects.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

std::uint8_t FMessage1CloseAllowed = 0, FMessage2CloseAllowed = 0, FMessage3CloseAllowed = 0, FMessage4CloseAllowed = 0,
             FMessage5CloseAllowed = 0, FMessage6CloseAllowed = 0, FMessage7CloseAllowed = 0, FMessage8CloseAllowed = 0;
std::uint8_t FMessage1Hover = 0, FMessage3Hover = 0, FMessage8Hover = 0;
std::int32_t FMessage2Hover = 0, FMessage4Hover = 0, FMessage10Hover = 0;

TFMessage1* FMessage1 = nullptr;
TFMessage2* FMessage2 = nullptr;
TFMessage3* FMessage3 = nullptr;
TFMessage4* FMessage4 = nullptr;
TFMessage5* FMessage5 = nullptr;
TFMessage6* FMessage6 = nullptr;
TFMessage7* FMessage7 = nullptr;
TFMessage8* FMessage8 = nullptr;
TFMessage10* FMessage10 = nullptr;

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

// ---- TFMessage1

TFMessage1::TFMessage1() : Form("TFMessage1", 328, 455) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage1::Interface6Click() {
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, FMessage1CloseAllowed);
}

void TFMessage1::FormCloseQuery(bool& canClose) { canClose = FMessage1CloseAllowed == 1; }
void TFMessage1::FormClose() { FMessage1CloseAllowed = 0; }

// ---- TFMessage2

TFMessage2::TFMessage2() : Form("TFMessage2", 327, 454) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage2::Answer(std::int32_t result) {
  FMessage2Result = result;
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, FMessage2CloseAllowed);
}

void TFMessage2::Interface6Click() { Answer(1); }
void TFMessage2::Interface7Click() { Answer(2); }
void TFMessage2::FormCloseQuery(bool& canClose) { canClose = FMessage2CloseAllowed == 1; }
void TFMessage2::FormClose() { FMessage2CloseAllowed = 0; }

// ---- TFMessage3

TFMessage3::TFMessage3() : Form("TFMessage3", 304, 234) {
  ui::SetNotice(*this, &Topic, {&LabelText});
  Image10.LoadPicture("Message3Img_10.jpg");
  AsHeading(Topic);
  AsText(LabelText);
  AsButtonCaption(Label1);
  Buttons.Add(Interface2, "Message3Int_02.jpg", "Message3Int_02_Highlighted.jpg", &Label1);
  Buttons.RestoreOver(Image10);
  ui::BindClick(Interface2, Label1, [this] { Interface2Click(); });
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage3::Interface2Click() {
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, FMessage3CloseAllowed);
}

void TFMessage3::FormCloseQuery(bool& canClose) { canClose = FMessage3CloseAllowed == 1; }
void TFMessage3::FormClose() { FMessage3CloseAllowed = 0; }

// ---- TFMessage4

TFMessage4::TFMessage4() : Form("TFMessage4", 303, 235) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage4::Answer(std::int32_t result) {
  FMessage4Result = result;
  PlayButtonSound();
  Buttons.Restore();
  CloseThroughButton(*this, FMessage4CloseAllowed);
}

void TFMessage4::Interface2Click() { Answer(1); }
void TFMessage4::Interface3Click() { Answer(2); }
void TFMessage4::FormCloseQuery(bool& canClose) { canClose = FMessage4CloseAllowed == 1; }
void TFMessage4::FormClose() { FMessage4CloseAllowed = 0; }

// ---- TFMessage5 to TFMessage7: the Continue picture keeps its highlight
// (its hover flag is the image's Tag) until the pointer crosses the surroundings.

TFMessage5::TFMessage5() : Form("TFMessage5", 305, 466) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage5::Interface6Click() {
  PlayButtonSound();
  CloseThroughButton(*this, FMessage5CloseAllowed);
}

void TFMessage5::FormCloseQuery(bool& canClose) { canClose = FMessage5CloseAllowed == 1; }
void TFMessage5::FormClose() { FMessage5CloseAllowed = 0; }

TFMessage6::TFMessage6() : Form("TFMessage6", 470, 146) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage6::Interface6Click() {
  PlayButtonSound();
  CloseThroughButton(*this, FMessage6CloseAllowed);
}

void TFMessage6::FormCloseQuery(bool& canClose) { canClose = FMessage6CloseAllowed == 1; }
void TFMessage6::FormClose() { FMessage6CloseAllowed = 0; }

TFMessage7::TFMessage7() : Form("TFMessage7", 464, 136) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage7::Interface6Click() {
  PlayButtonSound();
  CloseThroughButton(*this, FMessage7CloseAllowed);
}

void TFMessage7::FormCloseQuery(bool& canClose) { canClose = FMessage7CloseAllowed == 1; }
void TFMessage7::FormClose() { FMessage7CloseAllowed = 0; }

// ---- TFMessage8

TFMessage8::TFMessage8() : Form("TFMessage8", 543, 349) {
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
  BindClose(*this, [this](bool& canClose) { FormCloseQuery(canClose); }, [this] { FormClose(); });
}

void TFMessage8::Interface7Click() {
  PlayButtonSound();
  CloseThroughButton(*this, FMessage8CloseAllowed);
}

void TFMessage8::FormCloseQuery(bool& canClose) { canClose = FMessage8CloseAllowed == 1; }
void TFMessage8::FormClose() { FMessage8CloseAllowed = 0; }

// ---- TFMessage10: no close guard and no button sound; a close from outside
// its buttons leaves FMessage10Result at 0, which callers take as No.

TFMessage10::TFMessage10() : Form("TFMessage10", 624, 504) {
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

void TFMessage10::Image2Click() {
  FMessage10Result = 1;
  Close();
}

void TFMessage10::Image3Click() {
  FMessage10Result = 2;
  Close();
}

void TFMessage10::Button1Click() { Image2Click(); }
void TFMessage10::Button2Click() { Image3Click(); }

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
    ShowInTurn(*FMessage1, [=] {
      FMessage1->Topic.SetCaption(topic);
      FMessage1->LabelText.SetCaption(text);
      ShowPicture(FMessage1->Image1, picture);
    });
  };
  calls.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                          const std::string& answer1, const std::string& answer2) {
    FMessage2->Topic.SetCaption(topic);
    FMessage2->LabelText.SetCaption(text);
    ShowPicture(FMessage2->Image1, picture);
    FMessage2->Label1.SetCaption(answer1);
    FMessage2->Label2.SetCaption(answer2);
    FMessage2Result = 0;
    FMessage2->ShowModal();
    // The next question starts from the plain answers Yes and No again.
    FMessage2->Label1.SetCaption("Yes");
    FMessage2->Label2.SetCaption("No");
  };
  calls.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    ShowInTurn(*FMessage3, [=] {
      FMessage3->Topic.SetCaption(topic);
      FMessage3->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage4 = [](const std::string& topic, const std::string& text) {
    FMessage4->Topic.SetCaption(topic);
    FMessage4->LabelText.SetCaption(text);
    FMessage4Result = 0;
    FMessage4->ShowModal();
  };
  calls.ShowMessage5 = [](const std::string& picture, const std::string& topic, const std::string& line,
                          const std::string& text) {
    ShowInTurn(*FMessage5, [=] {
      ShowPicture(FMessage5->Image1, picture);
      FMessage5->Topic.SetCaption(topic);
      FMessage5->Label1.SetCaption(line);
      FMessage5->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    ShowInTurn(*FMessage6, [=] {
      ShowPicture(FMessage6->Image1, picture);
      FMessage6->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    ShowInTurn(*FMessage7, [=] {
      ShowPicture(FMessage7->Image1, picture);
      FMessage7->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                          const std::string& text) {
    ShowInTurn(*FMessage8, [=] {
      ShowPicture(FMessage8->Interface3, picture);
      FMessage8->Topic.SetCaption(topic);
      FMessage8->Topic2.SetCaption(topic2);
      FMessage8->LabelText.SetCaption(text);
    });
  };
  calls.ShowMessage8WithScore = [](const std::string& picture, const std::string& topic,
                                   const std::string& topic2, const std::string& text, const std::string& score) {
    FMessage8->RetirementScreen_Line.Show();
    FMessage8->RetirementScreen_ScoreText.SetCaption(score);
    FMessage8->RetirementScreen_ScoreText.Show();
    Screens().ShowMessage8(picture, topic, topic2, text);
    FMessage8->RetirementScreen_Line.Hide();
    FMessage8->RetirementScreen_ScoreText.Hide();
  };
  calls.ShowMessage10 = [](const std::string& picture, const std::string& topic, const std::string& text,
                           const std::string& answer1, const std::string& answer2) {
    ShowPicture(FMessage10->Image1, picture);
    FMessage10->Label1.SetCaption(topic);
    FMessage10->Label2.SetCaption(text);
    FMessage10->Button1.SetCaption(answer1);
    FMessage10->Button2.SetCaption(answer2);
    FMessage10Result = 0;
    FMessage10->ShowModal();
  };
}
