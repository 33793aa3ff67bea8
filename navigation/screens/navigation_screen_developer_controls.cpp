// The navigation screen's developer controls: never shown, pressed by tests.

#include "navigation/screens/navigation_screen.h"
#include "navigation/story_tier.h"
#include "state/rule_calls.h"

void NavigationScreen::BindDeveloperControls() {
  for (QWidget* control : {&Edit1.Widget(), &Button2.Widget(), &Button5.Widget()}) control->hide();
  Button2.OnClick = [this] { Button2Click(); };
  Button5.OnClick = [this] { Button5Click(); };
}

// "Play planet story tier": the cheat screen's search with this screen's Edit1.
void NavigationScreen::Button2Click() { PlayStoryTier(Edit1.Text()); }

// "Fleet battle": the starters' protocol with the test strengths; no state is read.
void NavigationScreen::Button5Click() { AskRule(Rules().FightFleetBattle, false, 0, 2, -1, 0); }
