/*
 * Keeps the table of window stacks and draws one of them into an image. DrawScreenStack makes each
 * named sample's form, shows the lower ones as ordinary windows and runs the top one modally. A
 * modal hook then grabs the main window and ends the modal loop, so no input is needed. The
 * picture passes from the hook to the caller through one file-level pointer, so two drawings must
 * not overlap.
 */
#include "tools/screenshot/stacks.h"

#include <memory>

#include "frontend/backdrop.h"
#include "tools/screenshot/screens.h"
#include "ui/form.h"
#include "ui/screenshot.h"

namespace {

// Points at the local image of DrawScreenStack only while the hook is set; the hook receives
// nothing but the form, so the target has to live here.
QImage* drawn = nullptr;

// The top window's modal hook: draws the window and ends the loop at once.
void DrawAndEnd(ui::Form& form) {
  // The grab comes before the end of the loop, while the modal window is still up.
  if (drawn) *drawn = ui::GrabMainWindow();
  ui::ForceEndModal(form);
}

}  // namespace

const std::vector<ScreenStack>& ScreenStacks() {
  // Each sample name must match a ScreenSample row exactly; a wrong one throws only when its stack
  // is drawn.
  static const std::vector<ScreenStack> stacks = {
      {"Stack_Governor_over_Planet", {"NavigationScreen", "PlanetScreen", "GovernorScreen"}},
      {"Stack_Bank_over_Planet", {"NavigationScreen", "PlanetScreen", "BankScreen"}},
      {"Stack_Bar_over_Planet", {"NavigationScreen", "PlanetScreen", "BarScreen"}},
      {"Stack_CrewHiring_over_Planet", {"NavigationScreen", "PlanetScreen", "CrewHiringScreen"}},
      {"Stack_Company_over_Planet", {"NavigationScreen", "PlanetScreen", "CompanyScreen"}},
      {"Stack_Hideout_over_Navigation", {"NavigationScreen", "PirateHideoutScreen"}},
      {"Stack_Story_over_Planet", {"NavigationScreen", "PlanetScreen", "StoryScreen"}},
      {"Stack_SystemManagement_over_Governor",
       {"NavigationScreen", "PlanetScreen", "GovernorScreen", "SystemManagementScreen"}},
      // The campaign and the navigation screen give way to a battle fought from them.
      {"Stack_FleetBattle_from_Campaign", {"FleetBattleScreen"}},
      // The personal status and the start menu give way to the skill tree and the high scores.
      {"Stack_SkillTree_from_PersonalStatus", {"NavigationScreen", "SkillTreeScreen"}},
      {"Stack_HighScores_from_StartMenu", {"HighScoreScreen"}},
      {"Stack_Settings_over_StartMenu", {"StartMenu", "GameOptionsScreen"}},
      {"Stack_Credits_over_StartMenu", {"StartMenu", "CreditsScreen"}},
      {"Stack_Name_from_StartMenu", {"NameScreen"}},
      {"Stack_Simulator_over_StartMenu", {"StartMenu", "SimulatorSetupScreen"}},
      {"Stack_PersonalStatus_over_FleetBattle", {"FleetBattleScreen", "PersonalStatusScreen"}},
      {"Stack_Equipment_over_Planet", {"NavigationScreen", "PlanetScreen", "EquipmentScreen"}},
      {"Stack_Sensor_over_Navigation", {"NavigationScreen", "SensorScreen"}},
      {"Stack_Missions_over_Navigation", {"NavigationScreen", "MissionsScreen"}},
      {"Stack_ShipStatus_over_Navigation", {"NavigationScreen", "ShipStatusScreen"}},
      {"Stack_Cheats_over_Navigation", {"NavigationScreen", "CheatScreen"}},
      {"Stack_Settings_over_Navigation", {"NavigationScreen", "GameOptionsScreen"}},
      {"Stack_Notice_over_Planet", {"NavigationScreen", "PlanetScreen", "NoticeDialog"}},
      {"Stack_Retirement_over_Bar", {"NavigationScreen", "PlanetScreen", "BarScreen", "RetirementScoreScreen"}},
      {"Stack_FleetCommand_over_Navigation", {"NavigationScreen", "FleetCommandScreen"}},
  };
  return stacks;
}

QImage DrawScreenStack(const ScreenStack& stack) {
  BackdropForm backdrop;
  backdrop.Show();
  // Owns the forms until the return, so the lower windows stay alive under the modal one. The
  // stack needs at least one sample, as back() is used below.
  std::vector<std::unique_ptr<ui::Form>> forms;
  for (const std::string& name : stack.samples) {
    forms.push_back(ScreenSampleNamed(name).make());
    // Compares addresses, not texts, to leave out the top entry, which ShowModal shows later. A
    // form its sample has already shown is not shown again.
    if (&name != &stack.samples.back() && !forms.back()->Visible()) forms.back()->Show();
  }
  QImage image;
  drawn = &image;
  ui::SetModalHook(DrawAndEnd);
  forms.back()->ShowModal();
  // Unhooked at once, so that a later modal window is neither drawn nor closed by it.
  ui::SetModalHook(nullptr);
  drawn = nullptr;
  // Hidden from the top down, the reverse of the order they were shown in, with the backdrop last.
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->Hide();
  backdrop.Hide();
  return image;
}
