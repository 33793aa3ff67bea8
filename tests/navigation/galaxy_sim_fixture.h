/*
 * Runs the galaxy rules without a user interface and keeps what they asked of it for the test to
 * compare. The hooks in Screens() become lambdas that write to one shared record, and the question
 * hooks also set the global results through which the rules read an answer. GalaxySimTest builds
 * on the market state: SetUp first clears the game, then installs the hooks, and TearDown takes
 * them out again. Answers and screen flags must be scripted after SetUp, because installing the
 * recorder resets them.
 */
#pragma once
// The market fixture's new-game state plus a recorder in place of the
// screens: every dialog, sound and refresh the galaxy rules ask for is noted
// in order, and the two-answer and yes/no dialogs answer as scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market_fixture.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

namespace galaxy_test {

// Forms with fewer parts leave the unused fields empty, and forms with more share them: a
// two-answer dialog stores its answers in topic2 as "Yes/No", and the promotion screen keeps the
// award in text and joins background and medal in picture.
struct ShownDialog {
  std::string form;  // "PictureMessage" .. "EventNotice", "StoryScreen", "PromotionScreen", "FleetCommandScreen"
  std::string topic;
  std::string topic2;
  std::string text;
  std::string picture;
};

struct ScreenRecord {
  std::vector<ShownDialog> dialogs;
  std::vector<std::string> sounds;
  int iconRefreshes = 0;
  int optionRefreshes = 0;
  int moneyRefreshes = 0;
  int tradePanelRefreshes = 0;
  bool navigationShown = false;
  bool flightShown = false;
  int answer2 = 0;  // what PictureQuestion answers
  // In the landing tests 1 accepts and 2 declines, so a yes/no question is declined unless a test
  // says otherwise.
  int answer4 = 2;  // what YesNoQuestion answers
};

// The static inside an inline function is one object for the whole program, so the hooks need no
// captures and files including this header share the same record.
inline ScreenRecord& Record() {
  static ScreenRecord record;
  return record;
}

inline void InstallRecorder() {
  Record() = ScreenRecord{};
  auto& s = Screens();
  // Resetting the whole table first means that a hook not set below keeps its default instead of
  // one left by an earlier test.
  s = ScreenCalls{};
  s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
    Record().dialogs.push_back({"PictureMessage", topic, "", text, picture});
  };
  s.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                      const std::string& a1, const std::string& a2) {
    Record().dialogs.push_back({"PictureQuestion", topic, a1 + "/" + a2, text, picture});
    // The answer is read when the question appears, so a test can set it at any time before; two
    // questions of this form in one run get the same answer.
    PictureQuestionResult = Record().answer2;
  };
  s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    Record().dialogs.push_back({"NoticeDialog", topic, "", text, ""});
  };
  s.ShowMessage4 = [](const std::string& topic, const std::string& text) {
    Record().dialogs.push_back({"YesNoQuestion", topic, "", text, ""});
    YesNoQuestionResult = Record().answer4;
  };
  s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    Record().dialogs.push_back({"ExperienceNotice", "", "", text, picture});
  };
  s.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    Record().dialogs.push_back({"RewardNotice", "", "", text, picture});
  };
  s.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                      const std::string& text) {
    Record().dialogs.push_back({"EventNotice", topic, topic2, text, picture});
  };
  s.ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                           const std::string& c1, const std::string& c2) {
    Record().dialogs.push_back({"StoryScreen", heading, c1 + "/" + c2, text, picture});
  };
  // The second argument is dropped, so no test can check it through the record.
  s.ShowMedalAward = [](const std::string& line, const std::string&, const std::string& award, const std::string& line2,
                        const std::string& background, const std::string& medal) {
    Record().dialogs.push_back({"PromotionScreen", line, line2, award, background + " " + medal});
  };
  s.ShowFleetCommandScreen = [] { Record().dialogs.push_back({"FleetCommandScreen", "", "", "", ""}); };
  s.IsNavigationScreenShown = [] { return Record().navigationShown; };
  s.IsFlightScreenShown = [] { return Record().flightShown; };
  s.UpdateTradePanel = [] { ++Record().tradePanelRefreshes; };
  s.UpdateSpaceObjectIcons = [] { ++Record().iconRefreshes; };
  s.UpdateOptionButtons = [] { ++Record().optionRefreshes; };
  s.UpdateMoneyAndShields = [] { ++Record().moneyRefreshes; };
  s.PlayEncounterSound = [] { Record().sounds.push_back("encounter"); };
  s.PlayRewardJingle = [] { Record().sounds.push_back("reward"); };
  s.PlayVictoryJingle = [] { Record().sounds.push_back("victory"); };
  s.PlayAwardJingle = [] { Record().sounds.push_back("award"); };
}

class GalaxySimTest : public market_test::MarketTest {
 protected:
  void SetUp() override {
    // Has to come first: it clears the game state and would wipe the values set below.
    MarketTest::SetUp();
    InstallRecorder();
    Player[TPlayerRecord::Rank] = 1;
    WarPopupsOff = 0;
    PlayerShip[TShipRecord::Alive] = 1;
  }
  void TearDown() override { Screens() = ScreenCalls{}; }

  static const std::vector<ShownDialog>& Dialogs() { return Record().dialogs; }

  // Each faction's row holds its own view of the war, so both directions are written to keep them
  // in agreement.
  static void SetWar(int a, int b, int war) {
    FactionRelations[a][TFactionRecord::AtWarWith(b)] = war;
    FactionRelations[b][TFactionRecord::AtWarWith(a)] = war;
  }
  // Only the listed factions exist.
  static void OnlyFactions(std::initializer_list<int> factions) {
    // Row 0, the pirates, is switched off too; a test that needs them has to list them.
    for (int f = 0; f < kFactionCount; ++f) FactionRelations[f][TFactionRecord::Active] = 0;
    for (int f : factions) FactionRelations[f][TFactionRecord::Active] = 1;
  }
};

}  // namespace galaxy_test
