#include "state/awards.h"

#include "state/ability_tables.h"
#include "state/faction_logo.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"

namespace {

bool Owns(int perk) { return Perks[perk] > 0; }

// The bonus is added in 64 bits and the award kept within 32 bits, so a huge
// reward stops at the limit instead of turning negative.
std::int32_t WithBonus(std::int32_t amount, std::int32_t divisor) { return SaturatingAdd(amount, amount / divisor); }

}  // namespace

std::string AddCredits(std::int32_t amount) {
  if (Owns(pkAdvancedRewards)) {
    amount = WithBonus(amount, 4);
  } else if (Owns(pkRewards)) {
    amount = WithBonus(amount, 10);
  }
  AddSaturated(Player[TPlayerRecord::Credits], amount);
  // The navigation screen's refresh also makes this system the viewed one.
  UpdateTravelScreen(0, PlayerShip[TShipRecord::System]);
  return FormatThousands(amount);
}

void AddExperience(std::int32_t amount) {
  std::int64_t points = amount;
  if (Owns(pkLegendary)) {
    points = 2 * static_cast<std::int64_t>(amount);
  } else if (Owns(pkRumors)) {
    points = WithBonus(amount, 4);
  }
  AddSaturated(Player[TPlayerRecord::ExperiencePoints], points);
  UpdateMoneyAndShields();
  CallRule(Rules().CheckLevelUp);
}

void ShowExperienceNotice() {
  CallScreen(Screens().ShowMessage6, FactionLogoPicture(Player[TPlayerRecord::Faction]),
             std::string("You receive some experience points. The more you have the more likely you will be "
                         "promoted."));
}

std::string CountOf(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string FormatThousands(std::int64_t value) {
  // The magnitude in unsigned 64 bits holds that of the most negative value too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string reversed;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) reversed += ',';
    reversed += static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude > 0);
  if (value < 0) reversed += '-';
  return {reversed.rbegin(), reversed.rend()};
}
