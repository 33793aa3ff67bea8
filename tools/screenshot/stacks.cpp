#include "tools/screenshot/stacks.h"

#include <memory>

#include "frontend/backdrop.h"
#include "tools/screenshot/screens.h"
#include "ui/form.h"
#include "ui/screenshot.h"

namespace {

QImage* drawn = nullptr;

// The top window's modal hook: draws the window and ends the loop at once.
void DrawAndEnd(ui::Form& form) {
  if (drawn) *drawn = ui::GrabMainWindow();
  ui::ForceEndModal(form);
}

}  // namespace

const std::vector<ScreenStack>& ScreenStacks() {
  static const std::vector<ScreenStack> stacks = {
      {"Stack_Governor_over_Planet", {"TForm2", "TForm6", "TForm12"}},
      {"Stack_Bank_over_Planet", {"TForm2", "TForm6", "TForm32"}},
      {"Stack_Bar_over_Planet", {"TForm2", "TForm6", "TForm20"}},
      {"Stack_CrewHiring_over_Planet", {"TForm2", "TForm6", "TForm21"}},
      {"Stack_Company_over_Planet", {"TForm2", "TForm6", "TForm31"}},
      {"Stack_Hideout_over_Navigation", {"TForm2", "TForm41"}},
      {"Stack_Story_over_Planet", {"TForm2", "TForm6", "TForm38"}},
      {"Stack_SystemManagement_over_Governor", {"TForm2", "TForm6", "TForm12", "TForm45"}},
      // The campaign and the navigation screen give way to a battle fought from them.
      {"Stack_FleetBattle_from_Campaign", {"TForm28"}},
      // The personal status and the start menu give way to the skill tree and the high scores.
      {"Stack_SkillTree_from_PersonalStatus", {"TForm2", "TForm17"}},
      {"Stack_HighScores_from_StartMenu", {"TForm23"}},
      {"Stack_Settings_over_StartMenu", {"TForm1", "TForm29"}},
      {"Stack_Credits_over_StartMenu", {"TForm1", "TForm24"}},
      {"Stack_Name_from_StartMenu", {"TForm5"}},
      {"Stack_Simulator_over_StartMenu", {"TForm1", "TForm9"}},
      {"Stack_PersonalStatus_over_FleetBattle", {"TForm28", "TForm26"}},
      {"Stack_Equipment_over_Planet", {"TForm2", "TForm6", "TForm16"}},
      {"Stack_Sensor_over_Navigation", {"TForm2", "TForm14"}},
      {"Stack_Missions_over_Navigation", {"TForm2", "TForm13"}},
      {"Stack_ShipStatus_over_Navigation", {"TForm2", "TForm39"}},
      {"Stack_Cheats_over_Navigation", {"TForm2", "TForm30"}},
      {"Stack_Settings_over_Navigation", {"TForm2", "TForm29"}},
      {"Stack_Notice_over_Planet", {"TForm2", "TForm6", "TFMessage3"}},
      {"Stack_Retirement_over_Bar", {"TForm2", "TForm6", "TForm20", "TFMessage9"}},
      {"Stack_FleetCommand_over_Navigation", {"TForm2", "TForm44"}},
  };
  return stacks;
}

QImage DrawScreenStack(const ScreenStack& stack) {
  TFbackground backdrop;
  backdrop.Show();
  std::vector<std::unique_ptr<ui::Form>> forms;
  for (const std::string& name : stack.samples) {
    forms.push_back(ScreenSampleNamed(name).make());
    if (&name != &stack.samples.back() && !forms.back()->Visible()) forms.back()->Show();
  }
  QImage image;
  drawn = &image;
  ui::SetModalHook(DrawAndEnd);
  forms.back()->ShowModal();
  ui::SetModalHook(nullptr);
  drawn = nullptr;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->Hide();
  backdrop.Hide();
  return image;
}
