#pragma once
// Screens still to come: each exists as an empty form of its class, created
// once at start like every other screen, so the program block and the callers
// that show or hide them are complete. A screen's own file replaces its line.

#include "trade/screens/governor_screen.h"
#include "trade/screens/planet_screen.h"
#include "ui/form.h"

#define KV_EMPTY_FORM(Class, Instance)                        \
  class Class : public ui::Form {                             \
   public:                                                    \
    Class() : ui::Form(#Class, 800, 600) {}                   \
  };                                                          \
  inline Class* Instance = nullptr;

KV_EMPTY_FORM(TForm24, Form24)  // credits
KV_EMPTY_FORM(TForm29, Form29)  // game options
KV_EMPTY_FORM(TForm30, Form30)

#undef KV_EMPTY_FORM
