/*
 * Handles the player's stay on a planet: the header of its screen, exploring, leaving, the
 * governor's audience and the purchase of a company. ShipPlace supplies the system and location
 * for the player's actions, while DescribePlanet and NewCompanyName take any place and check it
 * themselves. The governor and the company both belong to slot 2 of a system, so these two
 * commands refuse every other location. A purchase runs from CompanyCommandAt through the picture
 * question to FoundCompany, which fills the location's row and texts.
 */
#include "trade/planet.h"

#include "navigation/day_tick.h"
#include "navigation/due_stories.h"
#include "navigation/travel_screen_rules.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/text_codec.h"
#include "state/tutorial_step.h"

std::uint8_t PlanetScreenCloseAllowed = 0;

namespace {

bool IsSlot(std::int32_t location) { return location >= 1 && location <= kSlotCount; }

// The ship's own place; false at a space object or with a damaged record.
bool ShipPlace(std::int32_t& system, std::int32_t& location) {
  // Written before the check, so the two values are usable as indices only when the result is
  // true.
  system = PlayerShip[TShipRecord::System];
  location = PlayerShip[TShipRecord::Location];
  return IsSystem(system) && IsSlot(location);
}

void Notice(const char* topic, const std::string& text) {
  CallScreen(Screens().ShowMessage3, std::string(topic), text);
}

// The class line of the planets' kinds; none for the other places.
const char* ClassText(std::int32_t kind) {
  // The range test needs the planet kinds to be numbered without a gap from lkAgricultural to
  // lkCapital.
  return kind >= lkAgricultural && kind <= lkCapital ? LocationClass(kind) : "";
}

// This switch and the two after it group the kinds alike: agricultural and luxury are farms,
// mining stands alone, and any other kind is industrial. A change to one must reach all three, or
// the offer, its picture and the company's name disagree.
const char* CompanyOfferSentence(std::int32_t kind) {
  switch (kind) {
    case lkAgricultural:
    case lkLuxury: return " It\xC2\xB4s a farm producing \"Supplies\". You can buy it for $";
    case lkMining: return " It\xC2\xB4s a mining operation producing \"Super Ore\". You can buy it for $";
    default: return " It\xC2\xB4s a factory producing \"Synthetics\". You can buy it for $";
  }
}

const char* CompanyOfferPicture(std::int32_t kind) {
  switch (kind) {
    case lkAgricultural:
    case lkLuxury: return "company_agriculture.jpg";
    case lkMining: return "company_mining.jpg";
    default: return "company_industrial.jpg";
  }
}

const char* CompanyNameWord(std::int32_t kind) {
  switch (kind) {
    case lkAgricultural:
    case lkLuxury: return " ranch";
    case lkMining: return " Mining Inc.";
    default: return " Industries Inc.";
  }
}

// Takes no money and checks nothing; the caller has done both. Stocks, automatic trading, the
// bankruptcy mark and the week counter are all reset, so nothing from an earlier company at this
// place carries over.
void FoundCompany(std::int32_t s, std::int32_t l) {
  TDataRow& row = Locations[s][l];
  row[TLocationRecord::OwnedByPlayer] = 1;
  row[TLocationRecord::CompanyLevel] = 1;
  row[TLocationRecord::CompanyBankrupt] = 0;
  row[TLocationRecord::WeekDayCounter] = 0;
  row[TLocationRecord::CompanyProductStock] = 0;
  row[TLocationRecord::CompanySupplyStock] = 0;
  row[TLocationRecord::CompanyAutoBuyLocal] = 0;
  row[TLocationRecord::CompanyAutoBuyGalaxy] = 0;
  row[TLocationRecord::CompanyAutoSell] = 0;
  row[TLocationRecord::Balance] = kNewCompanyBalance;
  LocationTexts[s][l][3] = NewCompanyName(s, l);
  // The product name is that of level 1, matching the CompanyLevel set above.
  LocationTexts[s][l][4] = GetCompanyProductName(row[TLocationRecord::Kind], 1);
}

}  // namespace

PlanetHeader DescribePlanet(std::int32_t system, std::int32_t location) {
  PlanetHeader header;
  if (!IsSystem(system) || !IsSlot(location)) return header;
  const TDataRow& row = Locations[system][location];
  header.name = LocationTexts[system][location][1];
  header.description = LocationTexts[system][location][2];
  header.faction = "Faction: " + FactionName(row[TLocationRecord::Owner]);
  header.locationClass = ClassText(row[TLocationRecord::Kind]);
  // A city picture, when its number is above 0, takes precedence; otherwise the location's own
  // picture is used, with an r added to its name.
  header.picture = row[TLocationRecord::CityPicture] > 0
                       ? GetCityPictureName(row[TLocationRecord::CityPicture]) + ".jpg"
                       : GetLocationPictureName(row[TLocationRecord::Picture]) + "r" + ".jpg";
  header.companyCaption = row[TLocationRecord::OwnedByPlayer] > 0 ? "Manage your company" : "Buy a company";
  return header;
}

bool ExplorePlanet() {
  std::int32_t system = 0, location = 0;
  const bool atPlace = ShipPlace(system, location);
  // Stories are tried only at a valid place. Elsewhere the player gets the same notice as after a
  // search that found nothing.
  if (atPlace && PlayExploreStories(system, location)) return true;
  Notice("N/A",
         "You have already seen what there is to see on this planet. Explore a different planet or return at a "
         "later time.");
  return false;
}

void LeavePlanet() {
  std::int32_t system = 0, location = 0;
  // The leave stories play before the day passes, while the ship's place is still the one being
  // left.
  if (ShipPlace(system, location)) PlayDueStories(stLeave, system, location);
  AdvanceDay();
  // The system is read again from the ship, not taken from the value fetched before the stories
  // and the day.
  UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
  // The tutorial moves on only from its own leaving step; at other steps a departure leaves it
  // alone.
  if (TutorialActive == 1 && TutorialStep == tsLeavePlanet) {
    CallScreen(Screens().TutorialLeaveStep, tsLeavePlanet);
    CallScreen(Screens().TutorialEnterStep, tsOpenSensors);
  }
  // Comes last, so that the mission check sees what the stories and the day have changed.
  CallRule(Rules().CheckMissionProgress);
}

bool GovernorReceives() {
  std::int32_t s = 0, l = 0;
  if (!ShipPlace(s, l)) return false;
  if (l != kGovernorSeat) {
    Notice("N/A", "There is no governor seat at " + LocationName(s, l) + ". The governor of the " + SystemName(s) +
                      " system is at " + LocationName(s, kGovernorSeat) + ".");
    return false;
  }
  const std::int32_t owner = Locations[s][kGovernorSeat][TLocationRecord::Owner];
  const std::int32_t f = Player[TPlayerRecord::Faction];
  // Both numbers must be factions before they are used as indices. The war mark is read from the
  // row of the player's faction.
  const bool atWar = IsFaction(f) && IsFaction(owner) && FactionRelations[f][TFactionRecord::AtWarWith(owner)] > 0;
  // Only war closes the door. A player of faction 3 at war with owner 4 is turned away, but is
  // received by a governor of faction 3 or of a faction at peace, and a player with a faction
  // below 1 is always received.
  if (owner == f || f < 1 || !atWar) return true;
  Notice("Rebuffed!", "Due to the current political situation the foreign governor politely refuses to see you.");
  return false;
}

std::string NewCompanyName(std::int32_t system, std::int32_t location) {
  if (!IsSystem(system) || !IsSlot(location)) return {};
  const std::string plain =
      LocationTexts[system][location][1] + CompanyNameWord(Locations[system][location][TLocationRecord::Kind]);
  std::string withOwner = PlayerName + "\xC2\xB4s " + plain;
  // Measured in Windows-1252 characters, where the accent counts once although it is two bytes
  // here. For Ann at a mining place called Terra, "Terra Mining Inc." has 17 characters and the
  // owner's part adds 6, so the 23 fit and the long form is used. The plain name is returned
  // uncut, whatever its length.
  return Cp1252Length(withOwner) <= kLongCompanyNameLength ? withOwner : plain;
}

CompanyCommand CompanyCommandAt(bool offersPurchase) {
  // offersPurchase matters only here: when it is false, a missing ability is passed over in
  // silence.
  if (Perks[pkFactoryOwner] == 0) {
    if (offersPurchase) Notice("N/A", "You need to have the ability \"Factory owner\" in order to found a company.");
    return CompanyCommand::None;
  }
  std::int32_t s = 0, l = 0;
  if (!ShipPlace(s, l)) return CompanyCommand::None;
  if (l != kGovernorSeat) {
    Notice("N/A",
           "Companies can only be founded at the local capital, which is at " + LocationName(s, kGovernorSeat) + ".");
    return CompanyCommand::None;
  }
  TDataRow& row = Locations[s][l];
  if (row[TLocationRecord::OwnedByPlayer] == 1) return CompanyCommand::Open;
  const std::int32_t kind = row[TLocationRecord::Kind];
  // Cleared before the question, so only an answer given now can start the purchase.
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Buy company?"),
             "You browse through the local offers and find a company for sale." +
                 std::string(CompanyOfferSentence(kind)) + FormatThousands(kCompanyPrice) + " credits.",
             std::string(CompanyOfferPicture(kind)), std::string("Yes"), std::string("No"));
  if (PictureQuestionResult != daFirst) return CompanyCommand::None;
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  // Funds are checked after the player agrees. Exactly 200,000 credits are enough and leave 0.
  if (credits < kCompanyPrice) {
    Notice("Not enough money!", "Unfortunately you do not have enough money to buy the company.");
    return CompanyCommand::None;
  }
  AddSaturated(credits, -kCompanyPrice);
  FoundCompany(s, l);
  // The caller gets the same answer as for a company already owned, so it can open the new one at
  // once.
  return CompanyCommand::Open;
}
