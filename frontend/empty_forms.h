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


#undef KV_EMPTY_FORM
