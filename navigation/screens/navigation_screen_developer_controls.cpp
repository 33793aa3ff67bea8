// The navigation screen's developer controls: never shown, pressed by tests.

#include "navigation/screens/navigation_screen.h"
#include "navigation/story_tier.h"
#include "state/rule_calls.h"

void NavigationScreen::BindDeveloperControls() {
  for (QWidget* control : {&StoryTierEdit.Widget(), &PlayStoryTierButton.Widget(), &FleetBattleButton.Widget()})
    control->hide();
  PlayStoryTierButton.OnClick = [this] { PlayStoryTierClick(); };
  FleetBattleButton.OnClick = [this] { FleetBattleClick(); };
}

// "Play planet story tier": the cheat screen's search with this screen's StoryTierEdit.
void NavigationScreen::PlayStoryTierClick() { PlayStoryTier(StoryTierEdit.Text()); }

// "Fleet battle": the starters' protocol with the test strengths; no state is read.
void NavigationScreen::FleetBattleClick() { AskRule(Rules().FightFleetBattle, false, 0, 2, -1, 0); }
