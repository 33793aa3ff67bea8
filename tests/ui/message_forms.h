#pragma once
// The game's message forms, one of each, made for a test and gone after it.

#include "frontend/dialogs.h"

struct MessageForms {
  PictureMessage m1;
  PictureQuestion m2;
  NoticeDialog m3;
  YesNoQuestion m4;
  EncounterAlert m5;
  ExperienceNotice m6;
  RewardNotice m7;
  EventNotice m8;
  MarriageProposal m10;
};
