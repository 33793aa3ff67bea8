// What the lasting outcomes of the stories do to prices and to restocking.
#include "navigation/prices.h"

#include <array>

#include "navigation/prices_internal.h"
#include "state/game_state.h"

using namespace prices_detail;

namespace {

// One result of a story answer, as three neighbouring numbers of a story step. What amount and
// parameter mean depends on the kind: for price changes the parameter is the good, and the amount
// is not used.
struct Outcome {
  int kind = soNone;
  int amount = 0;
  int parameter = 0;
};

// Gives outcomes A and B of the answer last chosen at this place. Without a choice of 1 or 2, or
// with a line or step outside the table, both keep the kind soNone, and the table is not read.
std::array<Outcome, 2> LastAnswerOutcomes(int system, int slot) {
  const auto& state = StoryState[system][slot];
  const int line = state[TStoryStateRecord::StoryLine];
  const int step = state[TStoryStateRecord::LastStep];
  const int choice = state[TStoryStateRecord::LastChoice];
  std::array<Outcome, 2> outcomes{};
  if ((choice != 1 && choice != 2) || line < 0 || line > kStoryCount || step < 0 || step > kStoryStepCount)
    return outcomes;
  const auto& row = StoryNumbers[system][slot][line][step];
  const int first = choice == 1 ? TStoryStep::Outcome1A : TStoryStep::Outcome2A;
  for (int i = 0; i < 2; ++i) {
    // Each outcome takes three fields, so A starts at first and B at first + 3.
    const int field = first + 3 * i;  // A, then B
    outcomes[i] = {row[field], row[field + 1], row[field + 2]};
  }
  return outcomes;
}

// A fall and a rise are kept apart, so one answer can make one good cheaper and another dearer.
// Two changes in the same direction do not add up: with 25 down as A and 80 down as B, only the 80
// and its good remain.
StoryPriceEffect StoryPriceEffectAt(int system, int slot) {
  StoryPriceEffect effect;
  for (const Outcome& o : LastAnswerOutcomes(system, slot)) {
    switch (o.kind) {
      case soPriceDown25:
        effect.downPercent = 25;
        effect.downGood = o.parameter;
        break;
      case soPriceDown50:
        effect.downPercent = 50;
        effect.downGood = o.parameter;
        break;
      case soPriceDown80:
        effect.downPercent = 80;
        effect.downGood = o.parameter;
        break;
      case soPriceUp25:
        effect.upPercent = 25;
        effect.upGood = o.parameter;
        break;
      case soPriceUp50:
        effect.upPercent = 50;
        effect.upGood = o.parameter;
        break;
      case soPriceUp100:
        effect.upPercent = 100;
        effect.upGood = o.parameter;
        break;
      default: break;
    }
  }
  return effect;
}

}  // namespace

SystemStoryEffects prices_detail::ReadSystemStoryEffects(int system) {
  SystemStoryEffects list;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const StoryPriceEffect effect = StoryPriceEffectAt(system, slot);
    // Only places with an effect are stored, packed from the front, so readers go by count and not
    // by slot number.
    if (effect.downPercent > 0 || effect.upPercent > 0) list.effects[list.count++] = effect;
  }
  return list;
}

// The flags are independent, and both outcomes of an answer can set one. Nothing here decides
// which wins; the caller does.
StoryStockEffect prices_detail::StoryStockEffectAt(int system, int slot) {
  StoryStockEffect effect;
  for (const Outcome& o : LastAnswerOutcomes(system, slot)) {
    switch (o.kind) {
      case soStopRestockGood:
        effect.stopGood = true;
        effect.stopGoodParameter = o.parameter;
        break;
      case soStopRestockAll: effect.stopAll = true; break;
      case soRestockHalf: effect.half = true; break;
      case soRestockMore: effect.more = true; break;
      case soRestockPercent:
        effect.percent = true;
        effect.percentGood = o.parameter;
        effect.percentAmount = o.amount;
        break;
      default: break;
    }
  }
  return effect;
}

std::int32_t ApplyStoryPriceEffects(std::int32_t price, int good, int system) {
  // Must come before the effects are read, since the system number indexes StoryState.
  if (!IsSystem(system)) return price;
  return ApplyStoryEffects(ReadSystemStoryEffects(system), price, good);
}
