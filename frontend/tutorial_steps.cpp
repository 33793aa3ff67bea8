/*
 * Answers what each tutorial step shows and what it changes in the game, while the routines in
 * frontend/tutorial.cpp do the showing and hiding. A step number goes through one switch that
 * builds a view from small nested helpers: panel place, texts, arrow, and the floating window to
 * keep clear. Entering a step shows that view first and applies the step's game changes
 * afterwards; leaving it derives the screens to hide from the same view, so the two cannot drift
 * apart. Nothing is cached here: the player's system and location names are read from the game
 * state at each call, and the changes are written straight into the shared tables.
 */
#include "frontend/tutorial_steps.h"

#include "navigation/encounters.h"
#include "navigation/flight.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

namespace {

using S = TutorialScreen;

// The tutorial mission: a Search and Destroy of a pirate ship of type 24 at the sun.
constexpr int kTutorialEnemyType = 24;
// The step texts tell the player to take the "2nd available mission" and the pick arrow stands
// beside the second tile, so this slot, those texts and that arrow must change together.
constexpr std::size_t kTutorialOfferSlot = 2;
// Location slots within a system, which run from 1 to 11. The sun slot serves both the arrow of
// tsFlyToSun and the target of the tutorial mission, so the arrow points where the mission sends
// the player.
constexpr int kSunSlot = 1, kStartPlanetSlot = 2;

// The value is handed on unchecked; code that indexes a location table with it goes through
// IsSlotOfPlayerSystem first.
std::int32_t PlayerSystem() { return PlayerShip[TShipRecord::System]; }

// A location slot of the player's system: its map position and its name.
bool IsSlotOfPlayerSystem(std::int32_t slot) { return IsSystem(PlayerSystem()) && slot >= 1 && slot <= 11; }

// Places the navigation screen's first arrow at a location of the current system. An unusable slot
// gives an untouched place, the same as a view that never had an arrow set, and the step then
// shows its panel alone.
TutorialArrowPlace AtLocation(std::int32_t slot) {
  if (!IsSlotOfPlayerSystem(slot)) return {};
  const TDataRow& place = Locations[static_cast<std::size_t>(PlayerSystem())][static_cast<std::size_t>(slot)];
  // The arrow stands 50 pixels right of the location's map position. NavigationShowing takes the
  // same 50 pixels back as room for the picture: with MapX 300 the arrow's left is 350 and the
  // area kept clear of floating windows starts at 300. Change both numbers together.
  return {S::Navigation, 1, place[TLocationRecord::MapX] + 50, place[TLocationRecord::MapY]};
}

// Gives an empty string for an unusable slot, so the step texts that join the name into a sentence
// can still be built.
std::string LocationName(std::int32_t slot) {
  if (!IsSlotOfPlayerSystem(slot)) return {};
  return LocationTexts[static_cast<std::size_t>(PlayerSystem())][static_cast<std::size_t>(slot)][1];
}

// The base of the views that show a panel. Arrows, floating window and the strip's left edge keep
// their defaults until a helper or the step itself sets them. The second text is a std::string
// because two steps join a location name into it; the first is a plain literal everywhere.
TutorialStepView Panel(S screen, int left, int top, const char* text1, std::string text2, int minimizedTop = 8) {
  TutorialStepView view;
  // Tells a real step from the untouched view that the switch returns for a number it does not
  // handle.
  view.known = true;
  view.panel = screen;
  view.left = left;
  view.top = top;
  view.minimizedTop = minimizedTop;
  view.text1 = text1;
  view.text2 = std::move(text2);
  return view;
}

// A screen too small to hold the panel over nothing the step asks for, or
// whose title, pictures and texts are what the player is to look at or choose by.
TutorialStepView BesideScreen(TutorialStepView view) {
  // Makes ShowStep try ShowTutorialMessageBeside instead of ShowTutorialMessage. The panel's left
  // and top are still passed along, so they must be sensible for this case too.
  view.besideScreen = true;
  return view;
}

// Fills the first arrow entry and replaces what was there. TutorialLeaveScreens looks at this
// entry alone, and for an arrow away from the panel's screen it knows just the trade window; an
// arrow on another foreign screen would stay visible after the step.
TutorialStepView WithArrow(TutorialStepView view, TutorialArrowPlace arrow) {
  view.arrows[0] = arrow;
  return view;
}

// The trade window stays open from the first purchase to the first sale, the
// mission window opens as the flight to the sun is asked for: neither may
// hide the panel or what the arrow points at.
TutorialStepView Beside(TutorialStepView view, TutorialWindow window) {
  // ShowStep moves this window after the panel and arrows are placed, and does so just when the
  // window exists.
  view.window = window;
  return view;
}

// The parameter order differs from the struct's, where the arrow number comes second. Number 2
// picks the second arrow, which the navigation screen alone has; its target lies to the right, so
// NavigationShowing keeps room on that side.
TutorialArrowPlace Arrow(S screen, int left, int top, int arrow = 1) { return {screen, arrow, left, top}; }

// Steps 7 and 8 stand their panel left in start system 13, where the tour's
// target lies on the right of the map.
int TradeTourPanelLeft() { return PlayerSystem() == 13 ? 16 : 560; }

// Shared by tsPickMission and tsAcceptMission, so the panel reads the same while the arrow moves
// from the offer to the accept button.
const char* const kMissionsText =
    "This is the mission board of the local authorities. The offers change from day to day. For your first "
    "combat mission choose the \"Search and Destroy\" mission: find a pirate vessel and destroy it.";
// The two escaped bytes are the UTF-8 form of an acute accent used as an apostrophe. A hex escape
// swallows all hex digits that follow it, so a letter from a to f directly after it would need the
// literal to be split there; the "t" here ends it by itself.
const char* const kCombatText15 =
    "You have no action points left for this turn. The enemy will fire at you now, but don\xC2\xB4t worry: "
    "in this tutorial you cannot die.";

}  // namespace

// The step numbers have gaps, and tsOpenMissionStatus is tested apart from the three ranges. Keep
// this in line with the switch below: a number accepted here without a case there would show
// nothing and still become the current step.
bool IsTutorialStep(std::int32_t step) {
  return step == tsOpenMissionStatus || (step >= tsChooseFaction && step <= tsFlyToPlanet) ||
         (step >= tsLeavePlanet && step <= tsSaveGame) || (step >= tsOpenShipStatus && step <= tsCancelTutorial);
}

// Runs on entering and again on leaving a step, so it must stay free of side effects. Panel
// coordinates belong to the panel's screen and arrow coordinates to the arrow's own screen, which
// may be a different one.
TutorialStepView TutorialStepLayout(std::int32_t step) {
  switch (step) {
    case tsChooseFaction:
      return BesideScreen(
          Panel(S::Faction, 553, 330,
                "On this screen you can choose your faction. There are four factions available in the game. "
                "Each has it\xC2\xB4s own unique advantages and starting conditions.",
                "Click on one of the faction pictures at the top left and click on \"Continue\"."));
    case tsChooseName:
      return BesideScreen(
          Panel(S::Name, 133, 8,
                "On this screen you can enter your name and choose a portrait, which will symbolize you in the "
                "game. Click on \"Previous\" and \"Next\" until you have found the picture of your choice.",
                "Enter your name, choose a portrait and afterwards click on \"Continue\"."));
    case tsChooseProfession:
      return BesideScreen(
          Panel(S::Profession, 560, 318,
                "Your profession only sets the conditions you start with: your ship, your money and your first "
                "skills. Every career stays open to you later. For this tutorial please become a bounty hunter.",
                "Select the \"BOUNTY HUNTER\" profession by clicking on it and afterwards click on \"Continue.\""));
    case tsOpenTrade:
      return WithArrow(Panel(S::Navigation, 8, 22,
                             "This is the main screen of the game: your ship in the current star system. From "
                             "here you reach everything else. Let us start with a first trade.",
                             "Click on the \"TRADE\" icon displayed in the control panel at the bottom."),
                       Arrow(S::Navigation, 362, 551));
    case tsBuySupplies:
      // The panel stands on the navigation screen but the arrow on the trade window, in that
      // window's coordinates. NavigationShowing skips such an arrow, so the window has to clear
      // the panel alone.
      return Beside(WithArrow(Panel(S::Navigation, 560, 22,
                                    "This is the trade screen. Select a good in the list, then buy one unit with "
                                    "\"Buy\" or fill your cargo hold with \"Buy all\".",
                                    "Click on \"Supplies\" and buy at least one unit of this kind of good."),
                              Arrow(S::Trade, 117, 84)),
                    TutorialWindow::Trade);
    case tsFlyToMarket: {
      // Zero means that the system has no target for the trade tour. Its name is then empty and no
      // arrow is set, but the panel still appears.
      const std::int32_t target = TourTargetSlot(PlayerSystem());
      TutorialStepView view =
          Panel(S::Navigation, 560, 22,
                "Well done. Now your cargo must be sold at a profit somewhere else in this system. The closest "
                "location that pays well for Supplies is marked by the blinking arrow.",
                "Double-click on the location " + LocationName(target) + " to start travelling.");
      if (target != 0) view.arrows[0] = AtLocation(target);
      return Beside(view, TutorialWindow::Trade);
    }
    case tsSellAll: {
      TutorialStepView view = WithArrow(Panel(S::Navigation, TradeTourPanelLeft(), 22,
                                              "You have arrived. Supplies fetch a much better price here than "
                                              "where you bought them: you are one step away from your first profit.",
                                              "Click on the \"Sell all\" button on the trade popup screen."),
                                        Arrow(S::Trade, 211, 480));
      // The arrow is on the trade window, so the window must not lie behind another one. ShowStep
      // raises it after moving it, and leaves a hidden trade window hidden.
      view.tradeWindowToFront = true;
      return Beside(view, TutorialWindow::Trade);
    }
    case tsCloseTrade:
      return Beside(
          WithArrow(Panel(S::Navigation, TradeTourPanelLeft(), 22,
                          "Your first profit! Dearer goods and trades between systems earn much more. Contraband is "
                          "bought at pirate hideouts, which you find through the spaceport bars.",
                          "Close the trade screen by clicking on \"Close\" on the trade popup screen."),
                    Arrow(S::Trade, 257, 517)),
          TutorialWindow::Trade);
    case tsOpenMissions:
      return WithArrow(Panel(S::Navigation, 560, 22,
                             "Enough trading for now: it is time for some action. Let us take a combat mission.",
                             "Click on the \"Mission\" icon on the control panel at the bottom."),
                       Arrow(S::Navigation, 420, 548));
    case tsPickMission:
      return WithArrow(BesideScreen(Panel(S::Missions, 501, 236, kMissionsText,
                                          "Click on the 2nd available mission and afterwards on \"Accept mission\".")),
                       // Beside the second offer's tile, where this screen lays it out.
                       Arrow(S::Missions, 244, 72));
    // Same panel place and texts as the step before; only the arrow differs. The offer is not
    // written again on entering this step, so the reward on show stays the one the player picked.
    case tsAcceptMission:
      return WithArrow(BesideScreen(Panel(S::Missions, 501, 236, kMissionsText,
                                          "Click on the 2nd available mission and afterwards on \"Accept mission\".")),
                       Arrow(S::Missions, 240, 507));
    case tsOpenMissionStatus:
      return WithArrow(Panel(S::Navigation, 560, 22,
                             "You have accepted the mission. The mission icon now shows the status of your current "
                             "mission: its objective and where to go.",
                             "Click on the mission icon in the control panel below again."),
                       Arrow(S::Navigation, 420, 551));
    case tsFlyToSun:
      // Here the arrow is on the navigation screen too, so the mission window is kept clear of
      // both the panel and the sun's picture.
      return Beside(WithArrow(Panel(S::Navigation, 16, 22,
                                    "Your mission: intercept a pirate vessel near the sun of this system. The "
                                    "yellow target lock on the map marks your mission objective.",
                                    "Double-click on the \"Sun\" to start travelling to the mission objective."),
                              AtLocation(kSunSlot)),
                    TutorialWindow::Mission);
    case tsFireMissiles:
      return WithArrow(Panel(S::ShipCombat, 267, 101,
                             "This is the combat screen. Each turn you have action points to spend on weapons and "
                             "abilities. Open the fight with your missiles.",
                             "Click on the missile icon at the left bottom part of the screen."),
                       Arrow(S::ShipCombat, 156, 501));
    case tsTaunt:
      return WithArrow(Panel(S::ShipCombat, 267, 101,
                             "Your missiles are on their way. Each action costs action points. Right-click on any "
                             "icon to get help on it.",
                             "Activate the \"Taunt\" ability by left-clicking on it."),
                       Arrow(S::ShipCombat, 375, 497));
    case tsEndFirstTurn:
      return WithArrow(Panel(S::ShipCombat, 368, 161, kCombatText15,
                             "End this turn by clicking on the button \"End this turn\" at the top."),
                       Arrow(S::ShipCombat, 503, 106));
    case tsInterceptMissile:
      return WithArrow(Panel(S::ShipCombat, 267, 101,
                             "A new turn has begun, and the enemy has fired a missile at you. Your anti-missile ECM "
                             "can intercept it.",
                             "Click on the ECM icon to intercept the enemy missile."),
                       Arrow(S::ShipCombat, 228, 502));
    case tsFireGuns:
      return WithArrow(Panel(S::ShipCombat, 267, 101,
                             "Spend the rest of your action points on your guns. With each new rank you gain a new "
                             "combat ability.",
                             "Click on the gun fire icon to shoot a volley of energy beams."),
                       Arrow(S::ShipCombat, 82, 501));
    case tsEndSecondTurn:
      return WithArrow(
          Panel(S::ShipCombat, 368, 161, "All your action points are used up for this turn. End the turn again.",
                "Click on \"End this turn\"."),
          Arrow(S::ShipCombat, 503, 106));
    // Has no arrow, and leaving it hides nothing: the panel stays on the combat screen until
    // TutorialEnterStep hides that screen on entering tsFlyToPlanet.
    case tsWinFight:
      return Panel(S::ShipCombat, 368, 161,
                   "You have learnt the basic moves of a fight. Now win this fight on your own.",
                   "Fire at will, end a turn if necessary and win this fight on your own!");
    case tsFlyToPlanet:
      return WithArrow(Panel(S::Navigation, 560, 22, "You have won your first fight. Now let us land on a planet.",
                             "Fly to the planet " + LocationName(kStartPlanetSlot) + " by double-clicking on it."),
                       AtLocation(kStartPlanetSlot));
    case tsLeavePlanet:
      return BesideScreen(Panel(S::Planet, 8, 14,
                                "This is the planet screen. Here you buy bigger ships and better equipment, hire "
                                "crew and visit the bar. This window may be minimised to see the whole screen.",
                                "Take a look around. If you are finished click on \"Back to space\"."));
    case tsOpenSensors:
      return WithArrow(Panel(S::Navigation, 560, 22,
                             "The ship sensor screen shows the ships in this system. From there you intercept "
                             "other ships and plunder them.",
                             "Click on the \"ship sensor\" icon in the control panel."),
                       Arrow(S::Navigation, 475, 551));
    case tsCloseSensors: {
      TutorialStepView view = Panel(S::Sensor, 239, 8,
                                    "Every blip is a ship in this system. Its colour tells its faction; click on a "
                                    "blip to learn more about the ship.",
                                    "Close this screen by clicking on \"Back\".", 5);
      // The minimized strip gets its own left edge, 8 instead of following the panel at 239, with
      // its top at 5. ShowStep applies this just when the panel ended up over the screen and not
      // beside it.
      view.minimizedLeft = 8;
      return BesideScreen(view);
    }
    case tsOpenGalaxyMap:
      return WithArrow(Panel(S::Navigation, 560, 22, "To leave this system later you need the galaxy map.",
                             "Click on the \"Galaxy map\" icon in the control panel."),
                       Arrow(S::Navigation, 475, 540, 2));
    case tsCloseGalaxyMap:
      return Panel(S::GalaxyMap, 497, 8,
                   "Systems with red names belong to enemy factions. The \"Prices\" and \"Info\" buttons show "
                   "the known prices and the facts of a system.",
                   "Take a look around and then close this screen by clicking on \"Close\".");
    case tsOpenOptions:
      return WithArrow(Panel(S::Navigation, 560, 22,
                             "The option menu saves and loads your game, changes the settings and exits the game.",
                             "Click on the \"Game option\" icon in the control panel."),
                       Arrow(S::Navigation, 532, 540, 2));
    case tsSaveGame:
      return WithArrow(Panel(S::Navigation, 560, 22, "Save your game often: space is a dangerous place.",
                             "Click on the \"Save a game\" button."),
                       Arrow(S::Navigation, 466, 221));
    case tsOpenShipStatus:
      return WithArrow(Panel(S::Navigation, 560, 22,
                             "Check the status of your ship from time to time: its hull, shields, crew and cargo.",
                             "Click on the wireframe of your ship at the left part of the screen."),
                       Arrow(S::Navigation, 147, 499));
    case tsCloseShipStatus:
      return BesideScreen(Panel(S::ShipStatus, 8, 8,
                                "Here you can see the status of your ship. Just take a look around and when you are "
                                "finished click on \"Close\".",
                                "Click on the \"Close\" button."));
    case tsOpenPersonalStatus:
      return WithArrow(Panel(S::Navigation, 560, 22, "Now have a look at your personal status and your skills.",
                             "Click on the portrait of your \"game hero\" at the right part of the screen."),
                       // Above the options icon, whose corner the arrow's point would
                       // otherwise touch, level with the portrait's upper half.
                       Arrow(S::Navigation, 592, 484, 2));
    case tsOpenSkillTree:
      return BesideScreen(Panel(S::PersonalStatus, 8, 8,
                                "This is your personal status: your rank, your reputation and your record. With "
                                "every new rank you may learn one new skill.",
                                "Click on \"View personal skills\""));
    // A step without panel, arrow or window, which still counts as the current step. The view is
    // marked known so that it differs from the one for an unhandled number.
    case tsCloseSkillTree: {
      TutorialStepView view;
      view.known = true;
      return view;
    }
    case tsClosePersonalStatus:
      return BesideScreen(Panel(S::PersonalStatus, 8, 8, "Great. That\xC2\xB4s it. Now please close this screen.",
                                "Click on \"Back\" to close this screen."));
    case tsCancelTutorial:
      return WithArrow(Panel(S::Navigation, 560, 22,
                             "You have finished the tutorial. The manual tells you much more about the game. Good "
                             "luck, pilot!",
                             "Click on \"Cancel tutorial\" to close this screen and end this tutorial."),
                       Arrow(S::Navigation, 591, 250, 2));
    default: return {};
  }
}

// Names up to two screens whose panels and arrows TutorialLeaveStep hides; None entries have no
// effect there.
std::array<TutorialScreen, 2> TutorialLeaveScreens(std::int32_t step) {
  if (step == tsWinFight || step == tsCloseSkillTree || !IsTutorialStep(step)) return {S::None, S::None};
  // Rebuilding the view is sound even if the player has flown elsewhere meanwhile: the system
  // changes positions and names, but not which screen a step's panel is on or whether its arrow is
  // on the trade window.
  const TutorialStepView view = TutorialStepLayout(step);
  // The arrow of steps 5, 7 and 8 stands on the trade window, beside the
  // navigation screen's panel.
  const bool tradeArrow = view.arrows[0].screen == S::Trade;
  // For example, tsBuySupplies gives Navigation and Trade, while tsFlyToMarket gives Navigation
  // and None because its arrow is on the map.
  return {view.panel, tradeArrow ? S::Trade : S::None};
}

// TutorialEnterStep calls this after the panel is up and before it redraws the trade panel and the
// mission offers, so those redraws pick up the values written here.
void ApplyTutorialEnterEffects(std::int32_t step) {
  const std::int32_t system = PlayerSystem();
  // Written anew at each step of the tour, so the prices the texts promise still hold if they have
  // changed since the last step.
  if (step >= tsBuySupplies && step <= tsSellAll) {
    const std::int32_t target = TourTargetSlot(system);
    const std::int32_t here = PlayerShip[TShipRecord::Location];
    // Without a tour target, or with the player at no location slot from 1 to 11, no price is
    // touched.
    if (target != 0 && here >= 1 && here <= 11) {
      auto& prices = GoodPrices[static_cast<std::size_t>(system)];
      LocationPricesKnown[static_cast<std::size_t>(target)] = 1;
      // The order of these two writes matters. Once the player has arrived, here and target are
      // the same slot: 50 is written first and 150 then replaces it. The other way round the goods
      // would be priced at 50 where they are to be sold. At the start the slots differ, and the
      // price rises from 50 to 150 on the way.
      prices[static_cast<std::size_t>(here)][1] = 50;
      prices[static_cast<std::size_t>(target)][1] = 150;
    }
  }
  // Both steps overwrite the slot, so the offer is in place even if the board's entry changed
  // between them. The reward is worked out again the second time and may then differ.
  if ((step == tsOpenMissions || step == tsPickMission) && IsSystem(system)) {
    using namespace TMissionRecord;
    TDataRow& offer = MissionOffers[static_cast<std::size_t>(system)][kTutorialOfferSlot];
    offer[Active] = 1;
    offer[MissionType] = mtSearchAndDestroy;
    offer[TargetLocation] = kSunSlot;
    offer[TargetSystem] = system;
    offer[Objective] = kTutorialEnemyType;
    offer[FactionOrUnits] = 0;
    // A third of the usual reward for this ship type, with the fraction dropped: a roll of 1000 is
    // stored as 333.
    offer[Reward] = RollMissionReward(GetShipProperty(kTutorialEnemyType, 1)) / 3;
    // The offer it takes the place of had a briefing of its own type: the
    // tutorial's mission reads the first of its own.
    offer[BriefingVariant] = 1;
  }
}

void ApplyTutorialLeaveEffects(std::int32_t step) {
  // Drops whatever points the volley left over, so that the next step's text, which says they are
  // all used up, is true. TutorialLeaveStep refreshes the gauge right after this call.
  if (step == tsFireGuns) PlayerShip[TShipRecord::ActionPoints] = 0;
}
