/*
 * Runs player abilities through PlayerCombatAction and checks what each use leaves behind in the
 * global fight state: action points, effect slots, cooldowns, shields, notices and log lines. The
 * PlayerEffects_ fixture starts a fresh fight with five points, and the ship special tests build
 * on it by switching the ship type. Screen hooks are replaced by lambdas that write into Record()
 * or static variables, and a scripted random source fixes the draws where chance decides. Effects
 * and once-per-fight flags persist between actions, so a test that acts several times must refill
 * points, empty slots or reset flags itself, in that order before the next action.
 */
#include "combat/action_costs.h"
#include "combat/combat_display.h"
#include "combat/combat_screen_pictures.h"
#include "fight_fixture.h"

namespace {

// Answers the yes/no question with `answer` and records that it was asked.
void AnswerQuestions(std::int32_t answer) {
  // Static because the lambda captures nothing and runs after this function has returned. A later
  // call overwrites the value, so a test can change its answer halfway through. 1 means yes; the
  // tests use 2 for no.
  static std::int32_t given;
  given = answer;
  Screens().ShowMessage4 = [](const std::string& topic, const std::string&) {
    Record().calls.push_back("Message4 " + topic);
    YesNoQuestionResult = given;
  };
}

// Slots are numbered from 1 to kEffectSlotCount, and a slot counts as used when its Active field
// is above zero. Row 0 is left out, so anything stored there would not be counted.
int ActiveCount(const EffectRows& effects) {
  int n = 0;
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) n += effects[slot][TEffectSlot::Active] > 0;
  return n;
}

// The base SetUp has to run before StartFight. The points are set last, so the five that the
// expectations subtract from do not depend on what the start of the fight hands out.
class PlayerEffects_ : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat);
    PlayerShip[TShipRecord::ActionPoints] = 5;
  }
  std::int32_t Ap() const { return PlayerShip[TShipRecord::ActionPoints]; }
};

// One ability with the points it charges, the turns its effect lasts right after activation, and
// the full log line, written as topic, dash and text.
struct TimedCase {
  std::int32_t ability;
  std::int32_t cost, duration;
  const char* logLine;
};

class TimedEffects : public PlayerEffects_, public testing::WithParamInterface<TimedCase> {};

// The first use must pay, fill a slot and log its line; the second must change nothing. For the
// tractor beam that means 5 - 2 = 3 points after the first use and still 3 after the second.
TEST_P(TimedEffects, PayStartAndTell) {
  const TimedCase& c = GetParam();
  RecordSoundsAndFlashes();
  // Drawn before the action, so that the check after it covers a screen that was already showing
  // the fight when the ability changed it.
  ShowTheFight();
  PlayerCombatAction(c.ability);
  ExpectTheScreenShowsTheFight();
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"ability"}));
  EXPECT_EQ(Ap(), 5 - c.cost);
  const int slot = PlayerEffectSlot(c.ability);
  // An assertion rather than an expectation, because the next line uses the slot as an index and a
  // result of zero or less names no slot.
  ASSERT_GT(slot, 0);
  EXPECT_EQ(PlayerEffects[slot][TEffectSlot::TurnsLeft], c.duration);
  EXPECT_TRUE(Record().Logged(c.logLine)) << c.logLine;

  // A second use is refused with the notice and costs nothing.
  Record().notices.clear();
  // The tractor beam and the mark ask whether to turn off when used again. Answering no keeps them
  // active; a yes would end the effect and break the EffectActive check below.
  AnswerQuestions(2);
  // Emptied so that the sound of the first, successful use does not hide what the refused one
  // plays.
  Record().sounds.clear();
  PlayerCombatAction(c.ability);
  EXPECT_EQ(Ap(), 5 - c.cost);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "N/A");
  EXPECT_TRUE(EffectActive(Side::Player, c.ability));
  EXPECT_TRUE(Record().sounds.empty()) << "a refusal is not heard";
}

// Costs here are 1 or 2, so the fixture's five points pay for a first use and would also cover a
// second. A refusal in the second half is therefore never caused by a lack of points.
INSTANTIATE_TEST_SUITE_P(
    Abilities, TimedEffects,
    testing::Values(TimedCase{abTargetLock, 1, 4, "Target lock - You activate your \"target lock\" ability."},
                    TimedCase{abDiscipline, 1, 4, "Discipline - You activate your \"discipline\" ability."},
                    TimedCase{abManouvers, 1, 4, "Maneuvers - You activate your \"maneuver\" ability."},
                    TimedCase{abDoubleSpeed, 1, 4, "Double speed - You activate your \"double speed\" ability."},
                    TimedCase{abTaunt, 1, 4,
                              "Taunt - You taunt the enemy pilot, which makes him attack you blindly reducing his "
                              "accuracy."},
                    TimedCase{abTractorBeam, 2, 3,
                              "Tractor beam - You focus the enemy ship with a tractor beam. He cannot escape anymore."},
                    TimedCase{abEvilTaunt, 1, 4,
                              "Evil Taunt - You taunt the enemy pilot, which makes him attack you blindly reducing "
                              "his accuracy."},
                    TimedCase{abMark, 1, 15,
                              "Mark - You put a target mark on the enemy ship making it impossible to cloak!"},
                    TimedCase{abEmpResistance, 2, 2,
                              "EMP resistance - You manipulate your energy shields to resist an EMP attack!"},
                    TimedCase{abFocusedShield, 2, 4,
                              "Focused shield - You focus the shield power to the parts of the ship most likely hit "
                              "during the next attack."},
                    TimedCase{abFocusedShieldII, 2, 4,
                              "Focused shield II - You focus the shield power to the parts of the ship most likely "
                              "hit during the next attack."},
                    TimedCase{abReflectionShield, 2, 4,
                              "Reflection shield - You canalise reflective photonic particles from your engine to "
                              "your shields."},
                    TimedCase{abReflectionShieldII, 2, 4,
                              "Reflection shield II - You canalise reflective photonic particles from your engine to "
                              "your shields."},
                    TimedCase{abEvading, 2, 4,
                              "Evading - You start evasive maneuvers making it more difficult to hit and to be hit."},
                    TimedCase{abSosBuoy, 2, 20, "SOS-buoy - You fire a SOS-buoy speeding up reinforcements."},
                    TimedCase{abRadioJammer, 2, 2, "Jammer - Enemy reinforcements are slowed down."}));

// Three refusals in a row on one fight. The check for empty notices stands after the first two, so
// it proves both silent; the third is the one that must speak up.
TEST_F(PlayerEffects_, TimedEffectRefusalsCostNothing) {
  // The other grade of a shield blocks it silently.
  ActivatePlayerEffect(abFocusedShieldII);
  // These two take two slots, and the six abilities activated further down fill the remaining six.
  // Adding or dropping an activation here would leave the row of eight not exactly full.
  ActivatePlayerEffect(abReflectionShield);
  PlayerCombatAction(abFocusedShield);
  PlayerCombatAction(abReflectionShieldII);
  EXPECT_EQ(Ap(), 5);
  EXPECT_FALSE(EffectActive(Side::Player, abFocusedShield));
  EXPECT_FALSE(EffectActive(Side::Player, abReflectionShieldII));
  // All eight slots in use: nothing happens.
  for (int ability : {abTaunt, abManouvers, abEvading, abMark, abSosBuoy, abRadioJammer}) ActivatePlayerEffect(ability);
  PlayerCombatAction(abTargetLock);
  EXPECT_EQ(Ap(), 5);
  EXPECT_FALSE(EffectActive(Side::Player, abTargetLock));
  EXPECT_TRUE(Record().notices.empty());
  // Too few points: the not-enough notice, no effect.
  for (TDataRow& row : PlayerEffects) row.fill(0);
  // Evading costs 2, so a single point is one short. The slots were emptied just before, otherwise
  // the full row could be what stops the action.
  PlayerShip[TShipRecord::ActionPoints] = 1;
  PlayerCombatAction(abEvading);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Not enough AP!");
  EXPECT_FALSE(EffectActive(Side::Player, abEvading));
}

// Both abilities act as switches: used while active, they ask first, and a yes removes the effect
// without charge. The points stay at 5 through three uses.
TEST_F(PlayerEffects_, TractorBeamAndMarkTurnOffOnYesOnly) {
  ActivatePlayerEffect(abTractorBeam);
  ActivatePlayerEffect(abMark);
  AnswerQuestions(2);
  PlayerCombatAction(abTractorBeam);
  EXPECT_TRUE(Record().Called("Message4 Turn off?"));
  EXPECT_TRUE(EffectActive(Side::Player, abTractorBeam));
  // Has to be checked before Mark is used, since Mark's use puts this very line into the log, as
  // the last part of the test expects.
  EXPECT_FALSE(Record().Logged("Do you wish to turn off this ability?")) << "only Mark's question is logged";
  AnswerQuestions(1);
  PlayerCombatAction(abTractorBeam);
  // The answer set above stays at 1 for both actions.
  PlayerCombatAction(abMark);
  EXPECT_FALSE(EffectActive(Side::Player, abTractorBeam));
  EXPECT_FALSE(EffectActive(Side::Player, abMark));
  EXPECT_TRUE(Record().Logged("Tractor beam - You turn the tractor beam OFF."));
  EXPECT_TRUE(Record().Logged("Mark - You deactivate your target mark on the enemy ship."));
  EXPECT_TRUE(Record().Logged("Do you wish to turn off this ability?"));
  EXPECT_EQ(Ap(), 5);
}

TEST_F(PlayerEffects_, TheTutorialsTauntStep) {
  // Static for the lambdas, which capture nothing, and cleared because a static keeps its contents
  // if the test is run again in the same process.
  static std::vector<std::string> steps;
  steps.clear();
  Screens().TutorialLeaveStep = [](std::int32_t step) { steps.push_back("leave " + std::to_string(step)); };
  Screens().TutorialEnterStep = [](std::int32_t step) { steps.push_back("enter " + std::to_string(step)); };
  TutorialActive = 1;
  // Taunting during step 14 moves the tutorial on. The recorded list also fixes the order: step 14
  // is left before step 15 is entered.
  TutorialStep = 14;
  PlayerCombatAction(abTaunt);
  TutorialActive = 0;
  EXPECT_EQ(steps, (std::vector<std::string>{"leave 14", "enter 15"}));
}

// Recharge needs at least one point to start and then sets the points to a full value instead of
// adding to them: 1 becomes 5, or 7 while double speed is active.
TEST_F(PlayerEffects_, RechargeNeverLowersThePoints) {
  PlayerShip[TShipRecord::ActionPoints] = 0;
  PlayerCombatAction(abRecharge);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Not enough AP!");
  EXPECT_EQ(Ap(), 0);

  PlayerShip[TShipRecord::ActionPoints] = 1;
  PlayerCombatAction(abRecharge);
  EXPECT_EQ(Ap(), 5);

  // Clears the once-per-fight mark left by the recharge above; without this the next use would be
  // refused.
  PlayerShip[TShipRecord::RechargeUsed] = 0;
  PlayerShip[TShipRecord::ActionPoints] = 1;
  ActivatePlayerEffect(abDoubleSpeed);
  PlayerCombatAction(abRecharge);
  EXPECT_EQ(Ap(), 7);
  EXPECT_TRUE(Record().Logged("Recharge - Your action points are fully recharged."));
  PlayerCombatAction(abRecharge);  // once per fight
  // Looks at the last notice because the one about missing points from the start of the test is
  // still in the list.
  EXPECT_EQ(Record().notices.back().text, "You can only recharge your action points once in every combat.");

  // A wide gauge's eight points stay eight.
  PlayerShip[TShipRecord::RechargeUsed] = 0;
  // Double speed is still active, so a plain refill would set 7 and take a point away. The higher
  // value has to win.
  PlayerShip[TShipRecord::ActionPoints] = 8;
  PlayerCombatAction(abRecharge);
  EXPECT_EQ(Ap(), 8);
}

// The quarter is taken from the ship's maximum of 100, not from the current shields: 50 + 25 = 75,
// whereas a quarter of the current value would end near 62.
TEST_F(PlayerEffects_, ShieldBoostAddsAQuarterOfTheMaximum) {
  PlayerShip[TShipRecord::ShipType] = kStarwolf;
  PlayerShip[TShipRecord::Shields] = 50;
  PlayerCombatAction(abShieldBoost);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 75);
  EXPECT_TRUE(Record().Logged("Shield boost - Your shields are recharged by 25%."));
}

// Channeling takes any of the four shield effects, uses up every one that is
// active and works once in a fight.
TEST_F(PlayerEffects_, ChannelingUsesUpEveryShieldEffectOnce) {
  const std::int32_t shields[] = {abFocusedShield, abFocusedShieldII, abReflectionShield, abReflectionShieldII};
  for (const std::int32_t ability : shields) {
    for (TDataRow& row : PlayerEffects) row.fill(0);
    // The flag survives from the previous round of the loop; left set, it would refuse the second
    // shield effect and those after it.
    PlayerShip[TShipRecord::ChannelingUsed] = 0;
    PlayerShip[TShipRecord::ActionPoints] = 5;
    PlayerShip[TShipRecord::ShipType] = kStarwolf;
    PlayerShip[TShipRecord::Shields] = 10;
    ActivatePlayerEffect(ability);
    PlayerCombatAction(abChanneling);
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100) << ability;
    // Channeling costs 5, the whole supply, which is why the points are refilled in each round.
    EXPECT_EQ(Ap(), 0) << ability;
  }
  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerShip[TShipRecord::ChannelingUsed] = 0;
  PlayerShip[TShipRecord::ActionPoints] = 5;
  for (const std::int32_t ability : shields) ActivatePlayerEffect(ability);
  // The taunt is the control: five effects are active, the four shield effects are used up, and
  // exactly this one must remain.
  ActivatePlayerEffect(abTaunt);
  PlayerCombatAction(abChanneling);
  EXPECT_EQ(ActiveCount(PlayerEffects), 1);
  EXPECT_EQ(PlayerShip[TShipRecord::ChannelingUsed], 1);

  PlayerShip[TShipRecord::ActionPoints] = 5;
  // Points and a fitting shield effect are both supplied again, which leaves the used flag as the
  // reason for the refusal.
  ActivatePlayerEffect(abFocusedShield);
  Record().notices.clear();
  PlayerCombatAction(abChanneling);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].text, "You can only use energy channeling once in every combat.");
  EXPECT_EQ(Ap(), 5);
}

// Covers the upper limit: 90 + 25 would be 115, but the shields stop at 100. The boost still
// charges its full 3 points.
TEST_F(PlayerEffects_, ShieldBoostAndChannelingFillUpToTheMaximum) {
  PlayerShip[TShipRecord::ShipType] = kStarwolf;  // 100 shields at most
  PlayerShip[TShipRecord::Shields] = 90;
  PlayerCombatAction(abShieldBoost);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100);
  EXPECT_EQ(Ap(), 2);
  PlayerCombatAction(abShieldBoost);
  ASSERT_FALSE(Record().notices.empty());
  // Only 2 of the 3 needed points are left, yet the last notice is about the single use. The
  // once-per-fight rule thus takes precedence over the missing points.
  EXPECT_EQ(Record().notices.back().text, "You can only recalibrate your shield once in every combat.");
  EXPECT_EQ(Ap(), 2);

  PlayerShip[TShipRecord::ActionPoints] = 5;
  PlayerShip[TShipRecord::Shields] = 10;
  PlayerCombatAction(abChanneling);
  // Refused because no shield effect is active. This attempt does not count as the one use per
  // fight, since the same action succeeds as soon as the reflection shield is on.
  EXPECT_EQ(Record().notices.back().topic, "N/A");
  EXPECT_EQ(Ap(), 5);
  ActivatePlayerEffect(abReflectionShield);
  PlayerCombatAction(abChanneling);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100);
  EXPECT_EQ(Ap(), 0);
  EXPECT_FALSE(EffectActive(Side::Player, abReflectionShield));
  EXPECT_TRUE(Record().Logged("Channeling - Your shields are recharged completely."));
}

TEST_F(PlayerEffects_, CalmnessRemovesBothTauntsOrCostsNothing) {
  int sounds = 0;
  static int* counter;
  // The lambda captures nothing, so it reaches the local counter through a static pointer that is
  // set anew on each run.
  counter = &sounds;
  Screens().PlayAbilitySound = [] { ++*counter; };
  PlayerCombatAction(abCalmness);
  // Calmness is heard even when it finds no taunt and charges nothing, unlike the timed effects,
  // whose refusals are silent to the ear.
  EXPECT_EQ(sounds, 1);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().text, "The enemy has no taunt effect active.");
  EXPECT_EQ(Ap(), 5);

  ActivateEnemyEffect(abTaunt);
  ActivateEnemyEffect(abEvilTaunt);
  // The cooldown is stored by position on the bar, not by ability, so calmness must sit on the bar
  // for the test to see it. Placed at 7, it shows up as AbilityCooldowns[7].
  AbilityBar[7] = abCalmness;
  PlayerCombatAction(abCalmness);
  EXPECT_EQ(Ap(), 4);
  EXPECT_FALSE(EffectActive(Side::Enemy, abTaunt));
  EXPECT_FALSE(EffectActive(Side::Enemy, abEvilTaunt));
  EXPECT_EQ(AbilityCooldowns[7], 20);
  EXPECT_TRUE(Record().Logged("Calmness - Taunt effect removed!"));
}

// The refused try must leave the enemy's effect alone. The second one pays with the last point and
// shows that an evil taunt is enough without the ordinary one.
TEST_F(PlayerEffects_, CalmnessNeedsItsPointAndTakesAnEvilTauntAlone) {
  ActivateEnemyEffect(abEvilTaunt);
  PlayerShip[TShipRecord::ActionPoints] = 0;
  PlayerCombatAction(abCalmness);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Not enough AP!");
  EXPECT_TRUE(EffectActive(Side::Enemy, abEvilTaunt));

  PlayerShip[TShipRecord::ActionPoints] = 1;
  // A different position from the test above, so a cooldown written to one fixed place would fail
  // one of the two.
  AbilityBar[19] = abCalmness;
  PlayerCombatAction(abCalmness);
  EXPECT_FALSE(EffectActive(Side::Enemy, abEvilTaunt));
  EXPECT_EQ(Ap(), 0);
  EXPECT_EQ(AbilityCooldowns[19], 20);
}

TEST_F(PlayerEffects_, DisturbIIWithNothingToRemoveSaysNothing) {
  PlayerCombatAction(abDisturbII);
  // The 2 points are charged although there was no effect to remove.
  EXPECT_EQ(Ap(), 3);
  EXPECT_TRUE(Record().messages.empty());
}

TEST_F(PlayerEffects_, DisturbRemovesTheDrawnSlotOrTheHighest) {
  PlayerCombatAction(abDisturb);  // nothing to remove: paid, no message
  EXPECT_EQ(Ap(), 3);
  EXPECT_TRUE(Record().messages.empty());

  ActivateEnemyEffect(abTaunt);        // slot 1
  ActivateEnemyEffect(abTractorBeam);  // slot 2
  ActivateEnemyEffect(abMark);         // slot 3
  {
    // A draw counts from zero while slots count from one, so 4 means slot 5 and 1 means slot 2.
    // Nothing left over proves that an empty slot leads to another draw and a hit ends the
    // drawing.
    ScriptedDraws draws{4, 1};  // slot 5 is empty, slot 2 is hit
    PlayerCombatAction(abDisturb);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_FALSE(EffectActive(Side::Enemy, abTractorBeam));
  EXPECT_TRUE(EffectActive(Side::Enemy, abTaunt));
  EXPECT_TRUE(Record().Logged("Disturb - One enemy bonus effect removed."));

  // The two uses so far have cost 4 of the 5 points, too few for a third.
  PlayerShip[TShipRecord::ActionPoints] = 5;
  {
    // 7 means slot 8, which is empty. After 101 misses the drawing is given up and the highest
    // active slot is removed: slot 3 with the mark, while the taunt in slot 1 stays.
    ScriptedDraws draws(std::vector<std::int32_t>(101, 7));  // never a hit: the highest goes
    PlayerCombatAction(abDisturb);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_FALSE(EffectActive(Side::Enemy, abMark));
  EXPECT_TRUE(EffectActive(Side::Enemy, abTaunt));

  ActivateEnemyEffect(abMark);
  // Taunt and mark are both active here, so a count of zero shows that this grade clears several
  // effects in one use, without any scripted draws.
  PlayerCombatAction(abDisturbII);
  EXPECT_EQ(ActiveCount(EnemyEffects), 0);
  EXPECT_TRUE(Record().Logged("Disturb II - All enemy bonuses are removed."));

  // An effect in the last slot alone is found too: the draws miss it, so it
  // goes as the highest.
  EnemyEffects[kEffectSlotCount][TEffectSlot::Active] = 1;
  // Written straight into the row, because activating an effect in an empty table would put it
  // into slot 1, as the slots noted above show.
  EnemyEffects[kEffectSlotCount][TEffectSlot::Ability] = abTaunt;
  EnemyEffects[kEffectSlotCount][TEffectSlot::TurnsLeft] = 3;
  PlayerShip[TShipRecord::ActionPoints] = 5;
  // The same log line was already recorded earlier in this test. Without a fresh record the last
  // check would pass on the old entry.
  Record() = FightRecord{};
  {
    // 0 means slot 1, now empty, so again the full 101 draws miss and the fallback has to reach as
    // far as the last slot.
    ScriptedDraws draws(std::vector<std::int32_t>(101, 0));
    PlayerCombatAction(abDisturb);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_EQ(ActiveCount(EnemyEffects), 0);
  EXPECT_TRUE(Record().Logged("Disturb - One enemy bonus effect removed."));
}

// Reinforcements do not count towards the trade, so with one taunt beside them Ace is refused.
// Once evading and mark are added, the two qualifying effects in the lowest slots go, taunt and
// evading, and mark survives.
TEST_F(PlayerEffects_, AceTradesTheFirstQualifyingEffects) {
  ActivatePlayerEffect(abReinforcements);
  ActivatePlayerEffect(abTaunt);
  PlayerCombatAction(abAce);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().text, "This skill requires and uses up at least two activated abilities.");
  EXPECT_EQ(Ap(), 5);

  ActivatePlayerEffect(abEvading);
  ActivatePlayerEffect(abMark);
  PlayerCombatAction(abAce);
  EXPECT_EQ(Ap(), 4);
  EXPECT_TRUE(EffectActive(Side::Player, abReinforcements));
  EXPECT_FALSE(EffectActive(Side::Player, abTaunt));
  EXPECT_FALSE(EffectActive(Side::Player, abEvading));
  EXPECT_TRUE(EffectActive(Side::Player, abMark));
  // Ace itself becomes a timed effect of two turns and takes up a slot of its own.
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abAce)][TEffectSlot::TurnsLeft], 2);
  EXPECT_TRUE(Record().Logged("Ace - Your hit chance is increased at the cost of two active skills."));

  // Ace of aces needs four; too few points end silently.
  PlayerCombatAction(abAceOfAces);
  // Reinforcements, mark and Ace are the three effects left, too few for four however they are
  // counted.
  EXPECT_EQ(Record().notices.back().text, "This skill requires and uses up at least four activated abilities.");
  PlayerShip[TShipRecord::ActionPoints] = 2;
  // Earlier notices are still listed, so silence is shown by an unchanged count. ECM protection
  // costs 3 and 2 points are available.
  const std::size_t notices = Record().notices.size();
  PlayerCombatAction(abEcmProtection);
  EXPECT_EQ(Record().notices.size(), notices);
  EXPECT_FALSE(EffectActive(Side::Player, abEcmProtection));
}

// Ace, Ace of aces and ECM protection: how many effects they need, what they
// never count, and when they end silently.
TEST_F(PlayerEffects_, EffectTradesByTheirNeeds) {
  // A row sets up the active effects and the points, then says whether the trade goes through. A
  // row that is not traded has either the text of its notice or nullptr when the action must end
  // without one.
  struct Case {
    const char* name;
    std::int32_t ability;
    std::vector<std::int32_t> active;
    std::int32_t points;
    bool traded;
    const char* notice;  // nullptr: none
  };
  const char* two = "This skill requires and uses up at least two activated abilities.";
  const char* four = "This skill requires and uses up at least four activated abilities.";
  const std::vector<Case> cases = {
      {"Ace with two", abAce, {abTaunt, abMark}, 5, true, nullptr},
      {"Ace with its last point", abAce, {abTaunt, abMark}, 1, true, nullptr},
      {"Ace short of a point", abAce, {abTaunt, abMark}, 0, false, nullptr},
      {"Ace beside the ship special", abAce, {abShipSpecial, abMark}, 5, false, two},
      {"Ace twice", abAce, {abAce, abTaunt, abMark}, 5, false, nullptr},
      {"Ace of aces with three", abAceOfAces, {abTaunt, abMark, abEvading}, 5, false, four},
      {"Ace of aces with four", abAceOfAces, {abTaunt, abMark, abEvading, abManouvers}, 5, true, nullptr},
      {"ECM protection with two", abEcmProtection, {abTaunt, abMark}, 5, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TDataRow& row : PlayerEffects) row.fill(0);
    Record().notices.clear();
    PlayerShip[TShipRecord::ShipType] = kShadowcat;
    for (const std::int32_t ability : c.active) ActivatePlayerEffect(ability);
    // Counts every active effect, also those that do not qualify for the trade, since these remain
    // and belong in the expected total.
    const int before = ActiveCount(PlayerEffects);
    // Set after the activations, so that the action starts with exactly the points of its row.
    PlayerShip[TShipRecord::ActionPoints] = c.points;
    PlayerCombatAction(c.ability);
    const int needed = c.ability == abAceOfAces ? 4 : 2;
    // A trade removes the needed effects and adds its own. Ace with two gives 2 - 2 + 1 = 1, Ace
    // of aces with four gives 4 - 4 + 1 = 1; a refusal keeps the old count.
    EXPECT_EQ(ActiveCount(PlayerEffects), c.traded ? before - needed + 1 : before);
    // The charge comes from the cost function itself; its figures are pinned down separately in
    // the cost test at the end.
    EXPECT_EQ(Ap(), c.traded ? c.points - PlayerActionCost(c.ability) : c.points);
    if (c.notice == nullptr) {
      EXPECT_TRUE(Record().notices.empty());
    } else {
      ASSERT_EQ(Record().notices.size(), 1u);
      EXPECT_EQ(Record().notices[0].text, c.notice);
    }
  }
}

class ShipSpecial_ : public PlayerEffects_ {
 protected:
  // Changes the type alone. Cooldown, points and active effects keep their values, so a test that
  // switches ships halfway must reset those itself.
  void Fly(int type) { PlayerShip[TShipRecord::ShipType] = type; }
};

// Saying no must leave points, cooldown and slots untouched. Saying yes charges 2 and sets reload,
// cooldown and effect duration to the same 10000.
TEST_F(ShipSpecial_, MissileDropAsksBeforePaying) {
  Fly(4);
  AnswerQuestions(2);
  PlayerCombatAction(abShipSpecial);
  EXPECT_TRUE(Record().Called("Message4 Really?"));
  EXPECT_EQ(Ap(), 5);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 0);
  EXPECT_FALSE(EffectActive(Side::Player, abShipSpecial));

  AnswerQuestions(1);
  PlayerCombatAction(abShipSpecial);
  EXPECT_EQ(Ap(), 3);
  EXPECT_EQ(PlayerShip[TShipRecord::MissileReload], 10000);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 10000);
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 10000);
  EXPECT_TRUE(Record().Logged("Missile drop - You activate your ship\u00B4s special ability."));
}

// Each row breaks one condition and keeps the others fulfilled, so the outcome can be traced to
// that condition. The row with one point is short because the special costs 2.
TEST_F(ShipSpecial_, TheSpecialEndsSilentlyOrWithANotice) {
  struct Case {
    const char* name;
    int type;
    std::int32_t cooldown, points;
    bool active;
    const char* notice;  // the topic, nullptr: none
  };
  const Case cases[] = {
      {"no special", kStarwolf, 0, 5, false, nullptr},
      {"on a cooldown of 1", kShadowcat, 1, 5, false, nullptr},
      {"already active", kShadowcat, 0, 5, true, nullptr},
      {"a point short", kShadowcat, 0, 1, false, "Not enough AP!"},
      {"special 13 is no combat skill", 15, 0, 5, false, "N/A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TDataRow& row : PlayerEffects) row.fill(0);
    Record().notices.clear();
    Fly(c.type);
    PlayerShip[TShipRecord::SpecialCooldown] = c.cooldown;
    PlayerShip[TShipRecord::ActionPoints] = c.points;
    // Activated directly rather than through the action, which would also charge points and start
    // the cooldown.
    if (c.active) ActivatePlayerEffect(abShipSpecial);
    PlayerCombatAction(abShipSpecial);
    EXPECT_EQ(Ap(), c.points);
    EXPECT_EQ(ActiveCount(PlayerEffects), c.active ? 1 : 0);
    // An unchanged cooldown shows that the refused special was not started halfway.
    EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], c.cooldown);
    if (c.notice == nullptr) {
      EXPECT_TRUE(Record().notices.empty());
    } else {
      ASSERT_EQ(Record().notices.size(), 1u);
      EXPECT_EQ(Record().notices[0].topic, c.notice);
    }
  }
}

TEST_F(ShipSpecial_, DurationsCooldownsAndRefusals) {
  // The special's button is on the bar: the screen shows it cooling down.
  AbilityBar[4] = abShipSpecial;
  // Draws the fight anew before each use, because the tests change ship, cooldown and slots
  // directly in between and the screen check should start from that state.
  const auto act = [] {
    ShowTheFight();
    PlayerCombatAction(abShipSpecial);
    ExpectTheScreenShowsTheFight();
  };
  Fly(9);  // Fast missile racks: doubled
  act();
  // The button at position 4 must switch to its "off" picture as soon as the cooldown of 12
  // begins.
  EXPECT_TRUE(AbilityButtonPicture(4).ends_with("_off.jpg")) << AbilityButtonPicture(4);
  EXPECT_EQ(Ap(), 3);
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 6);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 12);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().topic, "Fast missile racks!!");

  // With the slots emptied, an already active special can no longer be the reason for the refusal,
  // which leaves the cooldown.
  for (TDataRow& row : PlayerEffects) row.fill(0);
  act();  // on cooldown: silent, free
  EXPECT_EQ(Ap(), 3);
  EXPECT_FALSE(EffectActive(Side::Player, abShipSpecial));

  // Together with the cleared slots this makes the special usable again; the 3 remaining points
  // still cover its cost of 2.
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  Fly(13);  // Anti-phase emitter: two turns
  act();
  EXPECT_EQ(PlayerEffects[PlayerEffectSlot(abShipSpecial)][TEffectSlot::TurnsLeft], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 6);

  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  // Two paid uses have brought the points down to 1, one less than the next special needs.
  PlayerShip[TShipRecord::ActionPoints] = 5;
  Fly(16);  // Energy shifting: the wide gauge
  act();
  // This special is checked by the flag it sets on the ship, not by the duration of its effect.
  EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], 1);

  for (TDataRow& row : PlayerEffects) row.fill(0);
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  Fly(11);  // Extended sensors: no combat skill
  act();
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().text, "This skill is not a combat skill.");
  EXPECT_FALSE(EffectActive(Side::Player, abShipSpecial));
}

}  // namespace

namespace {

// What each utility, escape and special action charges; the screen shows the same figure.
TEST_F(PlayerEffects_, CostsOfTheOtherActions) {
  struct Case {
    std::int32_t ability, cost;
  };
  for (const Case& c :
       {Case{abShieldBoost, 3},  Case{abChanneling, 5},    Case{abCalmness, 1},  Case{abDisturb, 2},
        Case{abDisturbII, 2},    Case{abAce, 1},           Case{abAceOfAces, 1}, Case{abEcmProtection, 3},
        Case{abShipSpecial, 2},  Case{abFlee, 5},          Case{abCloak, 5},     Case{abHideInNebula, 5},
        Case{abRetreat, 5},      Case{abHitAndRun, 5},     Case{abCargoDrop, 5}, Case{abRobbery, 5},
        Case{abBoardingShip, 5}, Case{abCloseDistance, 2}, Case{abBreakOut, 2},  Case{abArithmetics, 2},
        Case{abSecurity, 2}})
    EXPECT_EQ(PlayerActionCost(c.ability), c.cost) << c.ability;
}

}  // namespace
