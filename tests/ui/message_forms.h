#pragma once
// The game's message forms, one of each, made for a test and gone after it.

#include "frontend/dialogs.h"

struct MessageForms {
  TFMessage1 m1;
  TFMessage2 m2;
  TFMessage3 m3;
  TFMessage4 m4;
  TFMessage5 m5;
  TFMessage6 m6;
  TFMessage7 m7;
  TFMessage8 m8;
  TFMessage10 m10;
};
