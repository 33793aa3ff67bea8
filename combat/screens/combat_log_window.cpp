// The combat log window CombatLogWindow.

#include "combat/screens/combat_log_window.h"

#include "state/screen_calls.h"

CombatLogWindow::CombatLogWindow()
    : ui::Form("CombatLogWindow", 551, 480,
               {.border = ui::BorderStyle::Single, .stayOnTop = true, .caption = "Kestrovan 5 - Combat log"}) {
  LogBackground.LoadPicture("CombatLog_Background.jpg");
  LogBackground.SetStretch(true);
  LogMemo.SetBackground(ui::Rgb(41, 41, 39));
  // The colour is written as $00BBGGRR, so 0x00FF8000 means blue 255, green 128 and red 0.
  LogMemo.SetFont(ui::Font{.name = "Courier New", .pixelHeight = 13, .color = ui::FromBgr(0x00FF8000)});
  // The newest line stays in view while the fight goes on.
  LogMemo.SetFollowNewest(true);
  LogMemo.setAccessibleName("Combat log");
}

void CombatLogWindow::AddLine(const std::string& text, std::uint32_t colour) {
  LogMemo.AddLine(text, ui::FromBgr(colour));
}

void InstallCombatLogScreenCalls() {
  ScreenCalls& calls = Screens();
  // These calls look up the window pointer each time they run, so they can be installed before the
  // window is created. While the pointer is null, clearing does nothing and added lines are
  // dropped.
  calls.ClearCombatLog = [] {
    if (combatLogWindow) combatLogWindow->LogMemo.Clear();
  };
  calls.AddCombatLogLine = [](const std::string& text, std::uint32_t colour) {
    if (combatLogWindow) combatLogWindow->AddLine(text, colour);
  };
}
