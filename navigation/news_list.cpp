#include "navigation/news_list.h"

#include <algorithm>
#include <string>
#include <utility>

#include "state/game_state.h"
#include "state/random.h"

namespace {

// Room kept in a headline so that writing one reuses its buffer.
constexpr std::size_t kHeadlineRoom = 96;

constexpr int kGovernorSlot = 2;

// The news type of a market event from a draw 1..130.
int MarketEventType(int t) {
  if (t <= 30) return ntNeed;
  if (t <= 60) return ntSurplus;
  if (t <= 80) return ntPirateAttack;
  if (t <= 100) return ntPatrols;
  if (t <= 120) return ntSmuggling;
  return ntPlunder;
}

// A good with a base price, drawn evenly among goods 1..10: draws of 11 and
// above count as good 0, which has none, and are drawn again.
int DrawMarketGood() {
  int g = 0;
  for (int draws = 0; draws < 1000; ++draws) {
    g = Random(101);
    if (g >= 11) g = 0;
    if (GoodBasePrices[g] > 0) break;
  }
  return g;
}

// Rumours about the player's criminal network make the governor of the
// second system like the player better, while the item is in the list.
void SpreadRumour(const TDataRow& item) {
  const int draw = Random(100);
  const int system = item[TNewsRecord::System2];
  if (!IsSystem(system)) return;
  auto& popularity = Locations[system][kGovernorSlot][TLocationRecord::GovernorPopularity];
  if (draw + 20 + popularity < 100) ++popularity;
}

}  // namespace

int PushNewsItem() {
  for (int slot = kNewsCount; slot >= 1; --slot)
    std::copy(NewsItems[slot - 1].begin() + 1, NewsItems[slot - 1].begin() + kLastStoredField + 1,
              NewsItems[slot].begin() + 1);
  // The headlines travel with their items; the dropped one's buffer comes
  // round to slot 0, is emptied and serves the next item.
  for (int slot = kNewsCount; slot >= 1; --slot) std::swap(NewsHeadlines[slot], NewsHeadlines[slot - 1]);
  NewsHeadlines[0].clear();
  std::swap(NewsHeadlines[0], NewsHeadlines[1]);
  NewsHeadlines[1].reserve(kHeadlineRoom);
  return 1;
}

int StartNewsItem(std::int32_t type, std::int32_t daysLeft) {
  const int slot = PushNewsItem();
  TDataRow& item = NewsItems[slot];
  item[TNewsRecord::Active] = 1;
  item[TNewsRecord::NewsType] = type;
  item[TNewsRecord::DayCreated] = GameDay;
  item[TNewsRecord::DaysLeft] = daysLeft;
  return slot;
}

void WriteMarketEventHeadline(int slot) {
  const auto& item = NewsItems[slot];
  const int system = item[TNewsRecord::System];
  const int good = item[TNewsRecord::Subject];
  std::string& headline = NewsHeadlines[slot];
  headline.clear();
  if (IsSystem(system)) headline += SystemTexts[system][1];
  headline += " : ";
  const std::string& goodName = good >= 0 && good < static_cast<int>(GoodNames.size()) ? GoodNames[good] : GoodNames[0];
  switch (item[TNewsRecord::NewsType]) {
    case ntNeed: headline.append("Need for ").append(goodName); break;
    case ntSurplus: headline.append("Surplus of ").append(goodName); break;
    case ntPirateAttack: headline += "Pirates attack"; break;
    case ntPatrols: headline += "Increased patrols"; break;
    case ntSmuggling: headline += "Increased smuggling"; break;
    case ntPlunder: headline += "Pirates plunder"; break;
    default: break;
  }
}

void DailyMarketEvent() {
  // 1. Ageing and rumours.
  for (int slot = 1; slot <= kNewsCount; ++slot) {
    auto& item = NewsItems[slot];
    if (item[TNewsRecord::Active] <= 0) continue;
    if (item[TNewsRecord::DaysLeft] > 0) --item[TNewsRecord::DaysLeft];
    if (item[TNewsRecord::NewsType] == ntRumour) SpreadRumour(item);
  }

  // 2. A market event on 6 days in 100.
  if (Random(100) > 5) return;

  // 3.-5. The new item.
  const int slot = PushNewsItem();
  auto& item = NewsItems[slot];
  item[TNewsRecord::Active] = 1;
  const int type = MarketEventType(1 + Random(130));
  item[TNewsRecord::NewsType] = type;
  if (type == ntNeed || type == ntSurplus) item[TNewsRecord::Subject] = DrawMarketGood();
  item[TNewsRecord::DayCreated] = GameDay;
  item[TNewsRecord::DaysLeft] = kMarketEventMinDays + Random(kMarketEventExtraDays);
  item[TNewsRecord::System] = 1 + Random(kSystemCount);
  item[TNewsRecord::System2] = item[TNewsRecord::System];

  // 6. Its headline.
  WriteMarketEventHeadline(slot);
}
