#pragma once
// The click sound of the game's buttons, for the buttons the form layer
// builds itself (the tutorial panels). The screens install it at start; until
// then the buttons are silent.

namespace ui {

void SetButtonSound(void (*sound)());
void PlayButtonClick();

}  // namespace ui
