#pragma once
// The combat log CombatLogWindow: the fight's running record, the player's lines in
// blue and the enemy's in red, in a window that stays usable over the fight.

#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

class CombatLogWindow : public ui::Form {
 public:
  CombatLogWindow();
  ui::Image LogBackground{this, "LogBackground", 0, 0, 553, 480};
  ui::Memo LogMemo{this, "LogMemo", 10, 8, 533, 464};

  // One line in a colour given as $00BBGGRR; the next line is white again
  // unless its writer gives a colour too.
  void AddLine(const std::string& text, std::uint32_t colour);
};

inline CombatLogWindow* combatLogWindow = nullptr;

// Installs the log window as the rules' ClearCombatLog and AddCombatLogLine.
void InstallCombatLogScreenCalls();
