#pragma once
// The end of a career: the six steps of the retirement score, the career that
// follows from it, the high-score entry and the way back to the start menu.

#include <cstdint>
#include <string>

// What one step of the score shows: its dialog's picture, headings, text and
// the score line under it.
struct RetirementStepView {
  std::string picture;
  std::string topic;
  std::string topic2;
  std::string text;
  std::string scoreLine;
};

// The career after the retirement: the rung of the ladder (1 the emperor,
// 10 the beggar), its title and what became of the character.
struct RetirementOutcome {
  std::int32_t step = 0;
  std::string title;
  std::string text;
};

// The score is kept in 64 bits while the steps raise it (a rich player's
// fortune with every bonus goes far beyond 32 bits).
// Raising by p per cent adds p for every whole hundred (truncated toward zero).
std::int64_t RaiseByPercent(std::int64_t score, std::int32_t percent);
// The score as the high-score table holds it: held at the 32-bit limits.
std::int32_t ClampRetirementScore(std::int64_t score);

// The six steps, each reading the player and changing the running score.
RetirementStepView RetirementFortuneStep(std::int64_t& score);
RetirementStepView RetirementAgeStep(std::int64_t& score);
// Shown on the retirement score screen with the dress uniform; its picture
// and first heading are unused.
RetirementStepView RetirementPromotionStep(std::int64_t& score);
RetirementStepView RetirementFamilyStep(std::int64_t& score);
RetirementStepView RetirementEmpireStep(std::int64_t& score);
RetirementStepView RetirementCivilWarStep(std::int64_t& score);

// The per-cent bonus of the age step and of the rank and medals step.
std::int32_t RetirementAgeBonus(std::int32_t age);
std::int32_t RetirementPromotionBonus();

// The title of rung 1..10 of the ladder ("First Galactic Emperor" down to
// "Beggar"); empty for any other number.
std::string RetirementCareerTitle(std::int32_t step);

// The rung of the final score; the own empire that won the civil war and
// holds 17 or more systems is emperor whatever the score.
RetirementOutcome RetirementOutcomeFor(std::int64_t score);

// The whole sequence: every step in its dialog, the outcome, the high-score
// entry and table, then the bar, planet and navigation screens closed with
// the game ended.
void RetirementSequence();
