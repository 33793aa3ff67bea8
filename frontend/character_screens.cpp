#include "frontend/character_screens.h"

#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"

NewCharacterChoices ShowCharacterScreens() {
  NewCharacterChoices choices;
  Form11->Prepare(choices);
  Form11->ShowModal();
  Form5->Prepare(choices);
  Form5->ShowModal();
  Form10->Prepare(choices);
  Form10->ShowModal();
  // The screens keep their texts between games but not the choices.
  Form11->Choices = Form5->Choices = nullptr;
  Form10->Choices = nullptr;
  return choices;
}
