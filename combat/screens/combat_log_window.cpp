// The combat log window CombatLogWindow.

#include "combat/screens/combat_log_window.h"

#include "state/screen_calls.h"

CombatLogWindow::CombatLogWindow()
    : ui::Form("CombatLogWindow", 551, 480,
               {.border = ui::BorderStyle::Single, .stayOnTop = true, .caption = "Kestrovan 5 - Combat log"}) {
  Image1.LoadPicture("CombatLog_Background.jpg");
  Image1.SetStretch(true);
  Memo1.SetBackground(ui::Rgb(41, 41, 39));
  Memo1.SetFont(ui::Font{.name = "Courier New", .pixelHeight = 13, .color = ui::FromBgr(0x00FF8000)});
  // The newest line stays in view while the fight goes on.
  Memo1.SetFollowNewest(true);
  Memo1.setAccessibleName("Combat log");
}

void CombatLogWindow::AddLine(const std::string& text, std::uint32_t colour) {
  Memo1.AddLine(text, ui::FromBgr(colour));
}

void InstallCombatLogScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ClearCombatLog = [] {
    if (combatLogWindow) combatLogWindow->Memo1.Clear();
  };
  calls.AddCombatLogLine = [](const std::string& text, std::uint32_t colour) {
    if (combatLogWindow) combatLogWindow->AddLine(text, colour);
  };
}
