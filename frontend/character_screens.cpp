#include "frontend/character_screens.h"

#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"

NewCharacterChoices ShowCharacterScreens() {
  NewCharacterChoices choices;
  // The screens keep their texts between games but not the choices.
  ShowForChoices(*factionScreen, choices);
  ShowForChoices(*nameScreen, choices);
  ShowForChoices(*professionScreen, choices);
  return choices;
}
