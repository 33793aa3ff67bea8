/*
 * Looks up steps of the scenario tables and decides from the hold which step plays and what it
 * costs. StoryStepRow puts IsStoryStep in front of the number table, so AdmittedStoryStep and
 * StoryStepPrice work on rows that exist or on an empty one. The goods conditions rest on
 * CargoUnits and the full-hold condition on FreeHoldSpace, both reading the hold as it is at the
 * call.
 */
#include "missions/story_steps.h"

#include <algorithm>
#include <cstdint>

#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/rule_calls.h"

bool IsStoryStep(const StoryPlace& place, std::int32_t step) {
  return IsSystem(place.system) && place.location >= 1 && place.location <= kSlotCount && place.story >= 1 &&
         place.story <= kStoryCount && step >= 1 && step <= kStoryStepCount;
}

const TDataRow& StoryStepRow(const StoryPlace& place, std::int32_t step) {
  static const TDataRow kEmpty{};
  if (!IsStoryStep(place, step)) return kEmpty;
  return StoryNumbers[place.system][place.location][place.story][step];
}

const std::string& StoryStepText(const StoryPlace& place, std::int32_t step, int index) {
  return StoryTexts.Text(place.system, place.location, place.story, step, index);
}

const std::string& StoryTitle(const StoryPlace& place) {
  return StoryTexts.Text(place.system, place.location, place.story, 0, 1);
}

std::string StoryStepPicture(const StoryPlace& place, std::int32_t step) {
  // The 200-character cap comes before the extension is added, and the file name check then sees
  // the whole name with ".jpg".
  const std::string& name = StoryStepText(place, step, 8);
  if (name.empty() || name.size() > 200) return {};
  std::string file = name + ".jpg";
  if (!IsPlainFileName(file)) return {};
  return file;
}

std::string StoryAnswerCaption(const std::string& text) {
  if (text.empty() || text == " ") return "N/A";
  return text;
}

std::int32_t CargoUnits(std::int32_t good) {
  if (good < 1 || good > kLastStoredField) return 0;
  return CargoHold[good];
}

std::int32_t FreeHoldSpace() {
  std::int64_t aboard = 0;
  for (int g = 1; g <= kLastStoredField; ++g) aboard += CargoHold[g];
  // The sum and the difference are 64-bit so that large stored amounts cannot overflow; the result
  // is clamped before narrowing.
  const std::int64_t free = static_cast<std::int64_t>(PlayerShip[TShipRecord::CargoCapacity]) - aboard;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(free, INT32_MIN, INT32_MAX));
}

// Example: step 3 needs 5 units and step 4 asks for them to be missing. With 7 aboard step 3
// plays, with 2 aboard step 4 does. Good and amount come from step 3's row in both cases.
std::int32_t AdmittedStoryStep(const StoryPlace& place, std::int32_t step) {
  const TDataRow& row = StoryStepRow(place, step);
  const std::int32_t condition = row[TStoryStep::Condition];
  const std::int32_t units = CargoUnits(row[TStoryStep::ConditionGood]);
  const std::int32_t amount = row[TStoryStep::ConditionAmount];
  const bool hasGoods = condition == scHasGoods && units >= amount;
  std::int32_t admitted = 0;
  if (condition == scNone || (condition == scLacksGoods && units < amount) || hasGoods) admitted = step;
  // The alternative: the next step asks for the goods to be missing, and they are.
  if (!hasGoods && IsStoryStep(place, step + 1) &&
      StoryStepRow(place, step + 1)[TStoryStep::Condition] == scLacksGoods && units < amount)
    admitted = step + 1;
  // Asked last, so a full hold cannot override the alternative step; 3 free units or fewer count
  // as full.
  if (admitted == 0 && condition == scHoldFull && FreeHoldSpace() <= 3) admitted = step;
  return admitted;
}

std::int32_t StoryStepPrice(const TDataRow& row) {
  std::int32_t price = row[TStoryStep::Price];
  const std::int32_t basis = row[TStoryStep::PriceBasis];
  if (basis >= 1 && basis <= 4) {
    constexpr std::int32_t kDivisors[] = {2, 4, 10, 100};
    const std::int32_t worth = AskRule(Rules().GetNetWorth, std::int32_t{0});
    // A net worth of 1000 with basis 2 gives 1000 / 4 = 250 before rounding.
    const std::int32_t share = worth / kDivisors[basis - 1];
    price = AskRule(Rules().RoundToNiceAmount, share, share);
  }
  return std::max(price, 1);
}
