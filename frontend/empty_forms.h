#pragma once
// Screens still to come: each exists as an empty form of its class, created
// once at start like every other screen, so the program block and the callers
// that show or hide them are complete. A screen's own file replaces its line.

#include "ui/form.h"

#define KV_EMPTY_FORM(Class, Instance)                        \
  class Class : public ui::Form {                             \
   public:                                                    \
    Class() : ui::Form(#Class, 800, 600) {}                   \
  };                                                          \
  inline Class* Instance = nullptr;

KV_EMPTY_FORM(TForm6, Form6)    // planet
KV_EMPTY_FORM(TForm12, Form12)
KV_EMPTY_FORM(TForm14, Form14)
KV_EMPTY_FORM(TForm17, Form17)  // skill tree
KV_EMPTY_FORM(TForm22, Form22)  // boarding
KV_EMPTY_FORM(TForm23, Form23)  // high scores
KV_EMPTY_FORM(TForm25, Form25)  // campaign
KV_EMPTY_FORM(TForm26, Form26)  // personal status
KV_EMPTY_FORM(TForm28, Form28)  // fleet battle
KV_EMPTY_FORM(TForm38, Form38)  // story and picture dialog
KV_EMPTY_FORM(TForm41, Form41)
KV_EMPTY_FORM(TForm42, Form42)  // level-up and promotion
KV_EMPTY_FORM(TForm44, Form44)
KV_EMPTY_FORM(TFMessage9, FMessage9)
KV_EMPTY_FORM(TFRetire2, FRetire2)

#undef KV_EMPTY_FORM
