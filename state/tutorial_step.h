#pragma once
// The tutorial's steps, named by what each asks of the player, in the order
// the tutorial takes them. TutorialStep holds one of them while the tutorial
// runs; the numbers between (21, 29 to 31) are no step.

#include <cstdint>

enum TutorialStepNumber : std::int32_t {
  tsOpenMissionStatus = -11,  // after accepting: open the mission status from the control panel
  tsChooseFaction = 1,
  tsChooseName = 2,
  tsChooseProfession = 3,
  tsOpenTrade = 4,
  tsBuySupplies = 5,
  tsFlyToMarket = 6,
  tsSellAll = 7,
  tsCloseTrade = 8,
  tsOpenMissions = 9,
  tsPickMission = 10,
  tsAcceptMission = 11,
  tsFlyToSun = 12,
  tsFireMissiles = 13,
  tsTaunt = 14,
  tsEndFirstTurn = 15,
  tsInterceptMissile = 16,
  tsFireGuns = 17,
  tsEndSecondTurn = 18,
  tsWinFight = 19,
  tsFlyToPlanet = 20,
  tsLeavePlanet = 22,
  tsOpenSensors = 23,
  tsCloseSensors = 24,
  tsOpenGalaxyMap = 25,
  tsCloseGalaxyMap = 26,
  tsOpenOptions = 27,
  tsSaveGame = 28,
  tsOpenShipStatus = 32,
  tsCloseShipStatus = 33,
  tsOpenPersonalStatus = 34,
  tsOpenSkillTree = 35,
  tsCloseSkillTree = 36,
  tsClosePersonalStatus = 37,
  tsCancelTutorial = 38,
};
