/*
 * Plays the installed sound function, or nothing while none is set.
 */
#include "ui/button_sound.h"

namespace ui {

namespace {
void (*buttonSound)() = nullptr;
}  // namespace

void SetButtonSound(void (*sound)()) { buttonSound = sound; }

void PlayButtonClick() {
  if (buttonSound) buttonSound();
}

}  // namespace ui
