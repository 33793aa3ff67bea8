// The retirement score screen RetirementScoreScreen and the outcome ladder RetirementLadder.
#include "career/screens/retirement_screens.h"

#include <cstdio>

#include "audio/sound_effects.h"
#include "career/retirement.h"
#include "frontend/dialogs.h"
#include "frontend/screen_style.h"
#include "state/screen_calls.h"
#include "ui/accessibility.h"

// Runs the two modal screens of retirement: the score beside the dress uniform, and the ladder of
// ten careers. Callers reach them through the entries installed in Screens(), which fill the
// texts, restore the buttons and show the form, or return at once if its global pointer is null.
// The score screen closes only through Continue, guarded by RetirementScoreScreenCloseAllowed. The
// ladder has no such guard; its state is reachedRung, which ShowRetirementOutcome() sets and the
// rows' spoken descriptions read.
std::uint8_t RetirementScoreScreenCloseAllowed = 0;
std::uint8_t RetirementScoreScreenHover = kRetirementHoverNone;
std::uint8_t Retire2Hover = kRetirementHoverNone;
RetirementScoreScreen* retirementScoreScreen = nullptr;
RetirementLadder* retirementLadder = nullptr;

namespace {

// "RetireScreen_02.jpg" for row 1 .. "RetireScreen_11.jpg" for row 10; the
// rows not reached show the "ON" variant, the darker plate.
std::string RowPictureName(const char* stem, int row) {
  // Room enough for any int: at most eleven characters with the sign, and the closing zero.
  char number[16];
  std::snprintf(number, sizeof number, "%02d", row + 1);
  return std::string(stem) + number + ".jpg";
}

const ui::Color kRungNotReached = ui::Rgb(128, 128, 128);
// The rung the ladder shows reached (0 none), told to a reader with its title.
std::int32_t reachedRung = 0;

// The rungs' labels use this font too, and the reached rung takes its yellow from here, so a
// change of colour shows on both screens.
ui::Font ScoreFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::Yellow}; }

}  // namespace

// ---- RetirementScoreScreen

RetirementScoreScreen::RetirementScoreScreen()
    : ui::Form("RetirementScoreScreen", 666, 333, {.caption = "Retirement"}) {
  screen_style::FramedBackground(Background, "RetirementScreen_01.jpg");
  dialog_look::AsHeading(Heading);
  Heading.SetFontColor(ui::Rgb(255, 176, 64));
  dialog_look::AsText(RetirementText);
  ScoreText.SetFont(ScoreFont());
  ScoreText.SetAlignment(ui::Alignment::Center);
  ScoreText.SetWordWrap(true);
  dialog_look::AsButtonCaption(ContinueLabel);
  HiddenContinuePanel.Hide();
  Buttons.Add(ContinueButton, "RetirementScreen_05.jpg", "RetirementScreenH_05.jpg", &ContinueLabel);
  Buttons.RestoreOver(Background);
  Buttons.SetClick(kRetirementHoverContinue, [this] { ContinueClick(); });
  HiddenContinueButton.OnClick = [this] { ContinueClick(); };
  // Closing asks FormCloseQuery() first and, once allowed, ends in FormClose(). Together they make
  // Continue the one way out.
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

void RetirementScoreScreen::ContinueClick() {
  PlayButtonSound();
  // Must come before Close(), whose close query refuses while the flag is 0.
  RetirementScoreScreenCloseAllowed = 1;
  Close();
}

// Overwrites whatever answer was passed in: the flag alone decides.
void RetirementScoreScreen::FormCloseQuery(bool& canClose) { canClose = RetirementScoreScreenCloseAllowed == 1; }
// Locks the screen again for its next showing; otherwise one Continue would leave it closable by
// other means from then on.
void RetirementScoreScreen::FormClose() { RetirementScoreScreenCloseAllowed = 0; }

void UpdateRetirementUniformPictures() {
  if (retirementScoreScreen) retirementScoreScreen->UniformPanel.Compose();
}

// ---- RetirementLadder

RetirementLadder::RetirementLadder()
    : ui::Form("RetirementLadder", 395, 592, {.caption = "Retirement"}),
      rowPictures_{&RungPicture1, &RungPicture2, &RungPicture3, &RungPicture4, &RungPicture5,
                   &RungPicture6, &RungPicture7, &RungPicture8, &RungPicture9, &RungPicture10},
      rowLabels_{&RungLabel1, &RungLabel2, &RungLabel3, &RungLabel4, &RungLabel5,
                 &RungLabel6, &RungLabel7, &RungLabel8, &RungLabel9, &RungLabel10} {
  screen_style::FramedBackground(Background, "RetireScreen_01.jpg");
  screen_style::Heading(Topic);
  Topic.SetAlignment(ui::Alignment::Center);
  screen_style::Text(OutcomeText);
  OutcomeText.SetAlignment(ui::Alignment::Center);
  for (int n = 1; n <= kSteps; ++n) {
    RowPicture(n).SetStretch(true);
    screen_style::Caption(RowLabel(n));
    RowLabel(n).SetFont(ScoreFont());
    // A click on any rung leaves the ladder just as Continue does.
    RowLabel(n).OnClick = [this] { ContinueClick(); };
    // The row number is captured by value, while reachedRung is read each time the description is
    // asked for. The text therefore follows later outcomes without being set again.
    ui::SetReadingDescription(RowLabel(n), [n] { return n == reachedRung ? std::string("Your career") : ""; });
  }
  screen_style::Caption(ContinueLabel);
  Buttons.Add(ContinueButton, "RetireScreen_14.jpg", "RetireScreenON_14.jpg", &ContinueLabel);
  for (ui::Image* background : {&Background, &RungPicture9, &RungPicture10}) Buttons.RestoreOver(*background);
  Buttons.SetClick(kRetirementHoverContinue, [this] { ContinueClick(); });
  ShowRetirementOutcome(0, "");
}

void RetirementLadder::ContinueClick() {
  PlayButtonSound();
  Close();
}

// Works in two passes: first all ten rungs are reset to their dimmed plate and own career title,
// then the reached one is lit. The reset wipes the rung lit by an earlier call.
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
  // Steps outside 1 to 10 become 0, so 11 lights nothing. The return below also keeps such a step
  // from RowPicture(), whose at() would throw.
  reachedRung = step >= 1 && step <= RetirementLadder::kSteps ? step : 0;
  if (reachedRung == 0) return;
  // Step 3, for example, takes the third row and loads "RetireScreen_04.jpg", since picture
  // numbers run one ahead of the rows. The caller's title then replaces the standard one on that
  // rung.
  retirementLadder->RowPicture(step).LoadPicture(RowPictureName("RetireScreen_", step));
  retirementLadder->RowLabel(step).SetCaption(title);
  retirementLadder->RowLabel(step).SetFontColor(ScoreFont().color);
}

void InstallRetirementScreenCalls() {
  Screens().ShowRetirementScoreScreen = [](const std::string& topic2, const std::string& text,
                                           const std::string& score) {
    if (!retirementScoreScreen) return;
    // The uniform is recomposed at each opening, so it shows the rank and medals the player holds
    // at that moment.
    UpdateRetirementUniformPictures();
    retirementScoreScreen->Heading.SetCaption(topic2);
    retirementScoreScreen->RetirementText.SetCaption(text);
    retirementScoreScreen->ScoreText.SetCaption(score);
    retirementScoreScreen->Buttons.Restore();
    retirementScoreScreen->ShowModal();
  };
  Screens().ShowRetirementOutcome = [](std::int32_t step, const std::string& title, const std::string& text) {
    if (!retirementLadder) return;
    // Rows and text are filled before ShowModal(), which does not return until the ladder is
    // closed.
    ShowRetirementOutcome(step, title);
    retirementLadder->OutcomeText.SetCaption(text);
    retirementLadder->Buttons.Restore();
    retirementLadder->ShowModal();
  };
}
