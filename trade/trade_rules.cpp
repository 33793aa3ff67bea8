#include "trade/trade_rules.h"

#include <algorithm>
#include <limits>
#include <string>

#include "state/awards.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"

namespace {

// Where the ship trades: its own system and location slot. At a space object
// (a negative slot) or with no system there is no location: it counts as a
// place with no owner, no kind and no market.
struct TradePlace {
  std::int32_t system = 0;
  std::int32_t slot = 0;
  bool isLocation = false;

  const TDataRow& Record() const {
    static const TDataRow kNoLocation{};
    return isLocation ? Locations[system][slot] : kNoLocation;
  }
  TDataRow& Mutable() const { return Locations[system][slot]; }
  std::int32_t Price(std::int32_t good) const { return isLocation ? GoodPrices[system][slot][good] : 0; }
  std::int32_t Stock(std::int32_t good) const { return isLocation ? GoodStock[system][slot][good] : 0; }
  std::int32_t& StockOf(std::int32_t good) const { return GoodStock[system][slot][good]; }
  std::int32_t Kind() const { return Record()[TLocationRecord::Kind]; }
  std::int32_t Owner() const { return Record()[TLocationRecord::Owner]; }
  bool IsHideout() const { return Kind() == lkPirateHideout; }
};

TradePlace ShipPlace() {
  TradePlace place;
  place.system = PlayerShip[TShipRecord::System];
  place.slot = PlayerShip[TShipRecord::Location];
  place.isLocation = IsSystem(place.system) && place.slot >= 1 && place.slot <= kSlotCount;
  return place;
}

enum class Operation { Buy, Sell, BuyAll, SellAll };

constexpr bool IsSale(Operation op) { return op == Operation::Sell || op == Operation::SellAll; }

// A good a trade can act on: 1..100 (only 1..18 carry goods); 0 none.
std::int32_t TradableGood(std::int32_t good) { return good >= 1 && good <= kLastStoredField ? good : 0; }

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }
void Refuse(const std::string& text) { Notice("N/A", text); }

void RedrawNavigation() { UpdateTravelScreen(0, PlayerShip[TShipRecord::System]); }

bool TutorialAt(std::int32_t step) { return TutorialActive == 1 && TutorialStep == step; }
void TutorialNextStep(std::int32_t leave, std::int32_t enter) {
  CallScreen(Screens().TutorialLeaveStep, leave);
  CallScreen(Screens().TutorialEnterStep, enter);
}

bool IsTransportMission(std::int32_t type) {
  return type == mtTransport || type == mtSupply || type == mtCombatTransport;
}

// A transport-type mission whose target is the ship's own place.
bool TransportMissionTargetsHere(const TradePlace& place) {
  return CurrentMission[TMissionRecord::Active] > 0 &&
         IsTransportMission(CurrentMission[TMissionRecord::MissionType]) &&
         CurrentMission[TMissionRecord::TargetSystem] == place.system &&
         CurrentMission[TMissionRecord::TargetLocation] == place.slot;
}

bool EnemyTerritory(const TradePlace& place) {
  const std::int32_t own = Player[TPlayerRecord::Faction];
  const std::int32_t owner = place.Owner();
  if (!place.isLocation || place.IsHideout() || owner == own || !IsFaction(own) || !IsFaction(owner)) return false;
  return FactionRelations[own][TFactionRecord::AtWarWith(owner)] > 0;
}

bool FlaggedCriminalHere(const TradePlace& place) {
  const std::int32_t owner = place.Owner();
  if (!place.isLocation || place.IsHideout() || !IsFaction(owner)) return false;
  return FactionRelations[owner][TFactionRecord::CriminalDays] > 0;
}

// The two refusals every operation shares; true when the operation must end
// (without any redraw).
bool RefusedHere(const TradePlace& place, Operation op) {
  const bool missionWaiver = op == Operation::SellAll && TransportMissionTargetsHere(place);
  if (!missionWaiver && EnemyTerritory(place)) {
    Refuse("This planet is controlled by an enemy faction. You cannot trade here.");
    return true;
  }
  if (FlaggedCriminalHere(place) && !(IsSale(op) && IsStorageSite(place.Record()))) {
    Refuse("You have been flagged criminal and cannot trade here as long as the flag has not worn off!");
    return true;
  }
  return false;
}

bool RefusedByTutorial(std::int32_t good) {
  if (good == 1 || !TutorialLocks(TutorialLock::OtherGood)) return false;
  Notice(kTutorialNoticeTopic, TutorialLockText(TutorialLock::OtherGood));
  return true;
}

void TutorialAfterPurchase() {
  if (TutorialAt(tsBuySupplies) && CargoHold[1] > 0) TutorialNextStep(tsBuySupplies, tsFlyToMarket);
}

// Buy's test of the good and the market; says why when there is nothing to buy.
bool CanBuyHere(const TradePlace& place, std::int32_t good) {
  if (good != 0 && (place.Price(good) != 0 || IsPlayerStorage(place.Record()))) return true;
  const TDataRow& location = place.Record();
  if (location[TLocationRecord::Visible] > 0 && location[TLocationRecord::Kind] > 0 && !IsStorageSite(location))
    Refuse("Please first select a good to buy/transfer.");
  else
    Refuse("You cannot trade goods at this location.");
  return false;
}

// Cuts an amount to the stock and to the free space (never below 0).
std::int64_t CutToStockAndSpace(std::int64_t amount, const TradePlace& place, std::int32_t good) {
  amount = std::min<std::int64_t>(amount, std::max(0, place.Stock(good)));
  return std::min(amount, FreeCargoSpace());
}

void TakeIntoHold(const TradePlace& place, std::int32_t good, std::int64_t amount) {
  AddSaturated(place.StockOf(good), -amount);
  AddSaturated(CargoHold[good], amount);
}

// Buy's payment: the whole amount or nothing.
void Purchase(const TradePlace& place, std::int32_t good, std::int64_t amount) {
  if (amount <= 0) return;  // empty stock or full hold: nothing is said
  const std::int64_t cost = static_cast<std::int64_t>(place.Price(good)) * amount;
  if (cost > Player[TPlayerRecord::Credits]) {
    Notice("Not enough credits", "You do not have enough credits for this purchase.");
    return;
  }
  AddSaturated(Player[TPlayerRecord::Credits], -cost);
  TakeIntoHold(place, good, amount);
  place.Mutable()[TLocationRecord::BoughtToday] = 1;
}

// The storage offer of an asteroid base without a storage; it comes back at
// every sale there until the storage is built.
void OfferStorage(const TradePlace& place) {
  const TDataRow& location = place.Record();
  if (!IsStorageSite(location) || IsPlayerStorage(location)) return;
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Build storage?"),
             std::string("For $50.000 you can build your own hidden smuggling storage on this asteroid. It is able "
                         "to store an unlimited amount of goods for you."),
             std::string("asteroidsr.jpg"), std::string("Yes"), std::string("No"));
  if (PictureQuestionResult != daFirst) return;
  if (Player[TPlayerRecord::Credits] >= kStoragePrice) {
    AddSaturated(Player[TPlayerRecord::Credits], -kStoragePrice);
    place.Mutable()[TLocationRecord::StorageBuilt] = 1;
  } else {
    Refuse("You do not have enough money.");
  }
}

// Sell's test of the place, after the storage offer: no sale at an asteroid
// base without a storage or at a place that is no planet or station.
bool CanSellHere(const TradePlace& place) {
  const TDataRow& location = place.Record();
  if (location[TLocationRecord::Kind] <= 0) return false;
  return !IsStorageSite(location) || IsPlayerStorage(location);
}

void CountUnitsTraded(std::int64_t amount) {
  std::int32_t& traded = Player[TPlayerRecord::CargoUnitsTraded];
  AddSaturated(traded, amount);
  if (traded > 100'000'000) traded = kCargoUnitsTradedCap;
}

// Pays the market price for goods leaving the hold and puts them in the stock.
void SellFromHold(const TradePlace& place, std::int32_t good, std::int64_t amount) {
  AddSaturated(Player[TPlayerRecord::Credits], static_cast<std::int64_t>(place.Price(good)) * amount);
  AddSaturated(place.StockOf(good), amount);
  AddSaturated(CargoHold[good], -amount);
  CountUnitsTraded(amount);
}

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

void AwardSaleExperience(std::int32_t good, std::int64_t amount) {
  AddExperience(ClampToInt32((IsContraband(good) ? 60 : 20) * amount));
}

// The one-time notice that sales give experience.
void ShowSaleInfoOnce(bool contraband) {
  if (Player[TPlayerRecord::SaleInfoShown] != 0) return;
  ShowExperienceNotice();
  Player[TPlayerRecord::SaleInfoShown] = 1;
  Notice("Information", contraband ? "When you sell illegal goods in the future you will still receive experience "
                                     "points, but you only receive this information once per game."
                                   : "When you sell goods in the future you will still receive experience points, "
                                     "but you only receive this information once per game.");
}

std::int32_t TransportExperience(std::int32_t type) {
  switch (type) {
    case mtTransport: return 3'000;
    case mtSupply: return 9'000;
    default: return 6'000;  // combat transport
  }
}

// The mission's completion belongs to the missions library; a single sale
// also refreshes the money display before the experience notice.
void CompleteTransportMission(bool singleSale) {
  CallRule(Rules().CompleteMission,
           "You have delivered the required amount of goods and successfully completed the transport mission. "
           "You receive a reward of $ " +
               FormatThousands(CurrentMission[TMissionRecord::Reward]),
           TransportExperience(CurrentMission[TMissionRecord::MissionType]), RewardPaid::WithPerkBonus,
           singleSale ? MoneyRefresh::BeforeExperienceNotice : MoneyRefresh::None);
}

}  // namespace

bool IsStorageSite(const TDataRow& location) {
  // Field 4 means a storage site only at planets and bases; at a wormhole it
  // holds the target system, at a hideout whether it was revealed.
  return location[TLocationRecord::Kind] > 0 && location[TLocationRecord::StorageSite] == 1;
}

bool IsPlayerStorage(const TDataRow& location) {
  return IsStorageSite(location) && location[TLocationRecord::StorageBuilt] == 1;
}

void BuyGoods() {
  const TradePlace place = ShipPlace();
  if (RefusedHere(place, Operation::Buy)) return;
  const std::int32_t good = TradableGood(SelectedGood);
  if (!RefusedByTutorial(good)) {
    if (CanBuyHere(place, good)) Purchase(place, good, CutToStockAndSpace(TradeQuantityStep, place, good));
    RedrawNavigation();
  }
  TutorialAfterPurchase();
}

void BuyAllGoods() {
  const TradePlace place = ShipPlace();
  if (RefusedHere(place, Operation::BuyAll)) return;
  const std::int32_t good = TradableGood(SelectedGood);
  if (RefusedByTutorial(good)) return;
  if (CanBuyHere(place, good)) {
    const std::int32_t price = place.Price(good);
    if (price > 0) {
      Purchase(place, good, CutToStockAndSpace(Player[TPlayerRecord::Credits] / price, place, good));
    } else {
      // The player's own storage: whatever fits, free of charge and unmarked.
      const std::int64_t amount = CutToStockAndSpace(place.Stock(good), place, good);
      if (amount > 0) TakeIntoHold(place, good, amount);
    }
  }
  TutorialAfterPurchase();
  RedrawNavigation();
}

void SellGoods() {
  const TradePlace place = ShipPlace();
  if (RefusedHere(place, Operation::Sell)) return;
  if (place.IsHideout()) {
    Refuse("You cannot sell goods at a pirate hideout.");
    RedrawNavigation();
    return;
  }
  OfferStorage(place);
  if (!CanSellHere(place)) {
    RedrawNavigation();
    return;
  }
  const std::int32_t good = TradableGood(SelectedGood);
  const std::int64_t amount = good == 0 ? 0 : std::min<std::int64_t>(TradeQuantityStep, CargoHold[good]);
  if (amount <= 0) return;
  SellFromHold(place, good, amount);
  if (!IsPlayerStorage(place.Record())) {
    AwardSaleExperience(good, amount);
    ShowSaleInfoOnce(IsContraband(good));
  }
  DeliverMissionGoods(good, ClampToInt32(amount), true);
  RedrawNavigation();
}

void SellAllGoods() {
  const TradePlace place = ShipPlace();
  if (RefusedHere(place, Operation::SellAll)) return;
  if (TutorialAt(tsSellAll)) TutorialNextStep(tsSellAll, tsCloseTrade);
  OfferStorage(place);
  if (place.IsHideout()) {
    Refuse("You cannot sell goods at a pirate hideout.");
    RedrawNavigation();
    return;
  }
  if (!CanSellHere(place)) {
    RedrawNavigation();
    return;
  }
  const std::int32_t remembered = SelectedGood;
  for (std::int32_t good = 1; good <= kLastStoredField; ++good) {
    SelectedGood = good;
    const std::int32_t units = CargoHold[good];
    if (units <= 0) continue;
    SellFromHold(place, good, units);
    // Goods bought here today, and goods put into the storage, earn nothing;
    // contraband sold elsewhere goes off the market again.
    if (place.Record()[TLocationRecord::BoughtToday] == 0 && !IsPlayerStorage(place.Record())) {
      AwardSaleExperience(good, units);
      if (IsContraband(good))
        AddSaturated(place.StockOf(good), -static_cast<std::int64_t>(units));
      else
        ShowSaleInfoOnce(false);
    }
    DeliverMissionGoods(good, units, false);
  }
  SelectedGood = remembered;
  RedrawNavigation();
}

void DeliverMissionGoods(std::int32_t good, std::int32_t amount, bool singleSale) {
  const TradePlace place = ShipPlace();
  if (!place.isLocation || !TransportMissionTargetsHere(place) || CurrentMission[TMissionRecord::Objective] != good)
    return;
  // The delivered goods, and whatever stock of that good was here, leave the market.
  place.StockOf(good) = 0;
  AddSaturated(CurrentMission[TMissionRecord::FactionOrUnits], -static_cast<std::int64_t>(amount));
  if (Screens().IsMissionWindowShown && Screens().IsMissionWindowShown()) {
    // Closes and reopens the window, which then shows the units still to deliver.
    CallScreen(Screens().OpenMissionScreen);
    CallScreen(Screens().OpenMissionScreen);
  }
  if (CurrentMission[TMissionRecord::FactionOrUnits] <= 0) CompleteTransportMission(singleSale);
}
