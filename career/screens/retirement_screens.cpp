// The retirement score screen RetirementScoreScreen and the outcome ladder RetirementLadder.
#include "career/screens/retirement_screens.h"

#include <cstdio>

#include "audio/sound_effects.h"
#include "career/retirement.h"
#include "frontend/dialogs.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

std::uint8_t RetirementScoreScreenCloseAllowed = 0;
std::uint8_t RetirementScoreScreenHover = 0;
std::uint8_t Retire2Hover = 0;
RetirementScoreScreen* retirementScoreScreen = nullptr;
RetirementLadder* retirementLadder = nullptr;

namespace {

// "RetireScreen_02.jpg" for row 1 .. "RetireScreen_11.jpg" for row 10; the
// rows not reached show the "ON" variant, the darker plate.
std::string RowPictureName(const char* stem, int row) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", row + 1);
  return std::string(stem) + number + ".jpg";
}

const ui::Color kRungNotReached = ui::Rgb(128, 128, 128);
// The rung the ladder shows reached (0 none), told to a reader with its title.
std::int32_t reachedRung = 0;

ui::Font ScoreFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::Yellow}; }

}  // namespace

// ---- RetirementScoreScreen

RetirementScoreScreen::RetirementScoreScreen()
    : ui::Form("RetirementScoreScreen", 666, 333, {.caption = "Retirement"}) {
  screen_style::FramedBackground(Image1, "RetirementScreen_01.jpg");
  dialog_look::AsHeading(Topic2);
  Topic2.SetFontColor(ui::Rgb(255, 176, 64));
  dialog_look::AsText(LabelText);
  RetirementScreen_ScoreText.SetFont(ScoreFont());
  RetirementScreen_ScoreText.SetAlignment(ui::Alignment::Center);
  RetirementScreen_ScoreText.SetWordWrap(true);
  dialog_look::AsButtonCaption(Label2);
  Panel1.Hide();
  Buttons.Add(Interface7, "RetirementScreen_05.jpg", "RetirementScreenH_05.jpg", &Label2);
  Buttons.RestoreOver(Image1);
  Buttons.SetClick(1, [this] { SpeedButton1Click(); });
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

void RetirementScoreScreen::SpeedButton1Click() {
  PlayButtonSound();
  RetirementScoreScreenCloseAllowed = 1;
  Close();
}

void RetirementScoreScreen::FormCloseQuery(bool& canClose) { canClose = RetirementScoreScreenCloseAllowed == 1; }
void RetirementScoreScreen::FormClose() { RetirementScoreScreenCloseAllowed = 0; }

void UpdateRetirementUniformPictures() {
  if (retirementScoreScreen) retirementScoreScreen->Panel5.Compose();
}

// ---- RetirementLadder

RetirementLadder::RetirementLadder()
    : ui::Form("RetirementLadder", 395, 592, {.caption = "Retirement"}),
      rowPictures_{&Interface2, &Interface3, &Interface4, &Interface5,  &Interface6,
                   &Interface7, &Interface8, &Interface9, &Interface10, &Interface11},
      rowLabels_{&LabelStep1, &LabelStep2, &LabelStep3, &LabelStep4, &LabelStep5,
                 &LabelStep6, &LabelStep7, &LabelStep8, &LabelStep9, &LabelStep10} {
  screen_style::FramedBackground(Image1, "RetireScreen_01.jpg");
  screen_style::Heading(Topic);
  Topic.SetAlignment(ui::Alignment::Center);
  screen_style::Text(Label1);
  Label1.SetAlignment(ui::Alignment::Center);
  for (int n = 1; n <= kSteps; ++n) {
    RowPicture(n).SetStretch(true);
    screen_style::Caption(RowLabel(n));
    RowLabel(n).SetFont(ScoreFont());
    RowLabel(n).OnClick = [this] { SpeedButton1Click(); };
    ui::SetReadingDescription(RowLabel(n), [n] { return n == reachedRung ? std::string("Your career") : ""; });
  }
  screen_style::Caption(Label2);
  Buttons.Add(Interface14, "RetireScreen_14.jpg", "RetireScreenON_14.jpg", &Label2);
  for (ui::Image* background : {&Image1, &Interface10, &Interface11}) Buttons.RestoreOver(*background);
  Buttons.SetClick(1, [this] { SpeedButton1Click(); });
  ShowRetirementOutcome(0, "");
}

void RetirementLadder::SpeedButton1Click() {
  PlayButtonSound();
  Close();
}

void ShowRetirementOutcome(std::int32_t step, const std::string& title) {
  if (!retirementLadder) return;
  // Every rung carries its career, so the ladder reads from the emperor down
  // to the beggar; the careers not reached stand dimmed on their plates.
  for (int n = 1; n <= RetirementLadder::kSteps; ++n) {
    retirementLadder->RowPicture(n).LoadPicture(RowPictureName("RetireScreenON_", n));
    ui::Label& label = retirementLadder->RowLabel(n);
    label.SetCaption(RetirementCareerTitle(n));
    label.SetFontColor(kRungNotReached);
    label.Show();
  }
  reachedRung = step >= 1 && step <= RetirementLadder::kSteps ? step : 0;
  if (reachedRung == 0) return;
  retirementLadder->RowPicture(step).LoadPicture(RowPictureName("RetireScreen_", step));
  retirementLadder->RowLabel(step).SetCaption(title);
  retirementLadder->RowLabel(step).SetFontColor(ScoreFont().color);
}

void InstallRetirementScreenCalls() {
  Screens().ShowRetirementScoreScreen = [](const std::string& topic2, const std::string& text,
                                           const std::string& score) {
    if (!retirementScoreScreen) return;
    UpdateRetirementUniformPictures();
    retirementScoreScreen->Topic2.SetCaption(topic2);
    retirementScoreScreen->LabelText.SetCaption(text);
    retirementScoreScreen->RetirementScreen_ScoreText.SetCaption(score);
    retirementScoreScreen->Buttons.Restore();
    retirementScoreScreen->ShowModal();
  };
  Screens().ShowRetirementOutcome = [](std::int32_t step, const std::string& title, const std::string& text) {
    if (!retirementLadder) return;
    ShowRetirementOutcome(step, title);
    retirementLadder->Label1.SetCaption(text);
    retirementLadder->Buttons.Restore();
    retirementLadder->ShowModal();
  };
}
