#pragma once
// The compatibility mode for the blind and visually impaired as the skill
// tree's switch turns it on and off: the ship-combat messages stay 100 ms on
// screen while it is on (they are repeated in a notice), and get back the
// interval they had before, so the option "Longer delays between messages"
// survives the mode.

#include <cstdint>

// The mode on; the message intervals of CombatTimers kept, then 100 ms.
void TurnBlindCompatibilityModeOn();
// The mode off; the message intervals back as kept (1200 ms when none was, or
// when the kept one was the mode's own).
void TurnBlindCompatibilityModeOff();
