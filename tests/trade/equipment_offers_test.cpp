/*
 * Covers which equipment models a ship can buy, what an upgrade costs and how models are described
 * on screen. The ship type leads to a size class, and size class plus equipment class select up to
 * five offers. BuyUpgrade checks a request against those offers, the fitted model, the money and
 * the hold before it changes the global PlayerShip and Player records. ShowModelDetail and
 * ShowFittedEquipment turn the model tables into text for two different areas, with slightly
 * different wording. The fixture sets the ship type before fitting equipment, because the defaults
 * depend on it.
 */
#include <gtest/gtest.h>

#include <array>

#include "state/awards.h"
#include "state/equipment_tables.h"
#include "trade/equipment_models.h"
#include "trade/equipment_offers.h"
#include "trade/fitted_equipment.h"
#include "trade_fixture.h"

namespace {

using namespace trade_test;

// These stand for size classes 1, 2, 4 and 5; where class 3 is needed, ship type 9 is used.
constexpr int kFighter = 1, kCorvette = 6, kCruiser = 13, kBattleship = 16;
// A short name keeps the offer table below readable; it marks a slot with nothing for sale.
constexpr int X = kNoModel;

// One line of the offer table. The models stand in window order, so models[0] is offer 1; guns at
// size class 2 list 0, 1, 6, 3, 9, which makes offer 3 model 6.
struct OfferCase {
  int equipmentClass;
  int sizeClass;
  std::array<int, 5> models;
};

class OfferTableTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTableTest, OffersTheModelsOfTheClassForTheSizeClass) {
  const OfferCase& c = GetParam();
  // Offers count from 1 and the array from 0, hence the offset.
  for (int offer = 1; offer <= 5; ++offer)
    EXPECT_EQ(OfferedModel(c.equipmentClass, c.sizeClass, offer), c.models[offer - 1]) << "offer " << offer;
  // 0 and 6 are the numbers just outside the five offers and must give no model, not a
  // neighbouring entry.
  EXPECT_EQ(OfferedModel(c.equipmentClass, c.sizeClass, 0), kNoModel);
  EXPECT_EQ(OfferedModel(c.equipmentClass, c.sizeClass, 6), kNoModel);
  // Every offer, the fifth too, can be bought; the empty slot cannot.
  for (int model : c.models) {
    // Empty slots are skipped here because IsOffered must say no to them, which is checked after
    // the loop.
    if (model != X) {
      EXPECT_TRUE(IsOffered(c.equipmentClass, c.sizeClass, model)) << "model " << model;
    }
  }
  EXPECT_FALSE(IsOffered(c.equipmentClass, c.sizeClass, X));
  // A new ship's default is the first offer, for example missile model 4 at size class 2. The
  // floor of 0 covers class 7, which has no first offer.
  EXPECT_EQ(DefaultEquipmentModel(c.equipmentClass, c.sizeClass), std::max(0, c.models[0]));
}

// Every class at every size class, as the offer window lists them.
INSTANTIATE_TEST_SUITE_P(
    Table, OfferTableTest,
    ::testing::Values(OfferCase{ecGuns, 1, {0, 1, 2, 3, 9}}, OfferCase{ecGuns, 2, {0, 1, 6, 3, 9}},
                      OfferCase{ecGuns, 3, {0, 1, 6, 7, 9}}, OfferCase{ecGuns, 4, {0, 7, 6, 5, 9}},
                      OfferCase{ecGuns, 5, {7, 8, 6, 4, 9}}, OfferCase{ecMissiles, 1, {0, 1, 2, 3, X}},
                      OfferCase{ecMissiles, 2, {4, 2, 3, 5, X}}, OfferCase{ecMissiles, 3, {5, 6, 7, 8, X}},
                      OfferCase{ecMissiles, 4, {5, 8, 7, 9, X}}, OfferCase{ecMissiles, 5, {5, 8, 9, 10, X}},
                      OfferCase{ecEngine, 1, {0, 1, 2, 3, X}}, OfferCase{ecEngine, 2, {0, 1, 2, 4, X}},
                      OfferCase{ecEngine, 3, {0, 1, 5, 4, X}}, OfferCase{ecEngine, 4, {0, 1, 5, 4, X}},
                      OfferCase{ecEngine, 5, {0, 1, 5, 6, X}}, OfferCase{ecCargoSystem, 1, {0, 1, 2, 3, X}},
                      OfferCase{ecCargoSystem, 2, {0, 1, 2, 3, X}}, OfferCase{ecCargoSystem, 3, {0, 4, 5, 3, X}},
                      OfferCase{ecCargoSystem, 4, {0, 4, 5, 3, X}}, OfferCase{ecCargoSystem, 5, {0, 4, 2, 3, X}},
                      OfferCase{ecTargeting, 1, {0, 1, 2, 3, 5}}, OfferCase{ecTargeting, 2, {0, 2, 3, 4, 5}},
                      OfferCase{ecTargeting, 3, {0, 2, 3, 4, 5}}, OfferCase{ecTargeting, 4, {0, 2, 3, 4, 5}},
                      OfferCase{ecTargeting, 5, {0, 2, 4, 6, 5}}, OfferCase{ecEcm, 1, {0, 1, 2, 3, X}},
                      OfferCase{ecEcm, 2, {0, 1, 2, 3, X}}, OfferCase{ecEcm, 3, {0, 1, 4, 3, X}},
                      OfferCase{ecEcm, 4, {0, 1, 4, 3, X}}, OfferCase{ecEcm, 5, {0, 1, 4, 5, X}},
                      // An unknown size class keeps the window's starting offers, never a model
                      // that does not exist; an unknown class offers nothing.
                      OfferCase{ecGuns, 0, {0, 1, 2, 3, 9}}, OfferCase{ecEngine, 6, {0, 1, 2, 3, X}},
                      OfferCase{ecTargeting, 0, {0, 1, 2, 3, X}}, OfferCase{ecMissiles, 0, {0, 1, 2, 3, X}},
                      OfferCase{ecCargoSystem, 7, {0, 1, 2, 3, X}}, OfferCase{ecEcm, -1, {0, 1, 2, 3, X}},
                      OfferCase{7, 2, {X, X, X, X, X}}));

// Each class reads its own tables: its last model, and the name, icon,
// description, speciality and price of a model for a ship type.
TEST(EquipmentModels, EachClassReadsItsOwnTables) {
  using Text = std::string (*)(int, int);
  // Holds a class's own getters as function pointers, so one loop can compare them with the
  // general functions. This needs the getters of all six classes to share the same signatures.
  struct Row {
    int equipmentClass, lastModel;
    Text name, icon, description, speciality;
    std::int32_t (*price)(int, int);
  };
  const Row rows[] = {
      {ecGuns, kLastGunModel, GetGunName, GetGunIcon, GetGunDescription, GetGunSpeciality, GetGunPrice},
      {ecMissiles, kLastMissileModel, GetMissileName, GetMissileIcon, GetMissileDescription, GetMissileSpeciality,
       GetMissilePrice},
      {ecEngine, kLastEngineModel, GetEngineName, GetEngineIcon, GetEngineDescription, GetEngineSpeciality,
       GetEnginePrice},
      {ecCargoSystem, kLastCargoSystemModel, GetCargoSystemName, GetCargoSystemIcon, GetCargoSystemDescription,
       GetCargoSystemSpeciality, GetCargoSystemPrice},
      {ecTargeting, kLastTargetingModel, GetTargetingName, GetTargetingIcon, GetTargetingDescription,
       GetTargetingSpeciality, GetTargetingPrice},
      {ecEcm, kLastEcmModel, GetEcmName, GetEcmIcon, GetEcmDescription, GetEcmSpeciality, GetEcmPrice},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.equipmentClass);
    EXPECT_EQ(LastEquipmentModel(r.equipmentClass), r.lastModel);
    // Model numbers run from 0 to the last model inclusive, so both ends are valid and their outer
    // neighbours are not.
    EXPECT_TRUE(IsEquipmentModel(r.equipmentClass, 0));
    EXPECT_TRUE(IsEquipmentModel(r.equipmentClass, r.lastModel));
    EXPECT_FALSE(IsEquipmentModel(r.equipmentClass, r.lastModel + 1));
    EXPECT_FALSE(IsEquipmentModel(r.equipmentClass, -1));
    const int model = 1;
    // The general functions take the class first, then ship type and model; the class's own getter
    // takes just the last two.
    EXPECT_EQ(EquipmentName(r.equipmentClass, kCorvette, model), r.name(kCorvette, model));
    EXPECT_EQ(EquipmentIcon(r.equipmentClass, kCorvette, model), r.icon(kCorvette, model));
    EXPECT_EQ(EquipmentDescription(r.equipmentClass, kCorvette, model), r.description(kCorvette, model));
    EXPECT_EQ(EquipmentSpeciality(r.equipmentClass, kCorvette, model), r.speciality(kCorvette, model));
    EXPECT_EQ(EquipmentPrice(r.equipmentClass, kCorvette, model), r.price(kCorvette, model));
  }
  // The two numbers on either side of the valid classes 1 to 6. They get empty texts, a price of 0
  // and -1 as last model, so not even model 0 counts as existing.
  for (int outside : {0, ecEcm + 1}) {
    EXPECT_EQ(LastEquipmentModel(outside), -1);
    EXPECT_FALSE(IsEquipmentModel(outside, 0));
    EXPECT_EQ(EquipmentName(outside, kCorvette, 1), "");
    EXPECT_EQ(EquipmentIcon(outside, kCorvette, 1), "");
    EXPECT_EQ(EquipmentPrice(outside, kCorvette, 1), 0);
    EXPECT_EQ(FittedModel(outside), -1);
  }
}

class EquipmentTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    // Must precede the fitting, which picks models by the ship's size class. A corvette ends up
    // with gun model 0 and missile model 4, and later tests build on both.
    PlayerShip[TShipRecord::ShipType] = kCorvette;
    FitDefaultEquipment();
  }
};

TEST_F(EquipmentTest, ANewShipGetsTheFirstOfferOfEveryClass) {
  // The first offers at size class 2: guns start at 0, missiles at 4.
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::MissileModel], 4);
  // Changing the type alone does not refit the ship, so the defaults are fitted again. Size class
  // 5 starts with gun 7 and missile 5, while the other four classes start with 0.
  PlayerShip[TShipRecord::ShipType] = kBattleship;
  FitDefaultEquipment();
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 7);
  EXPECT_EQ(PlayerShip[TShipRecord::MissileModel], 5);
  for (int field :
       {TShipRecord::EngineModel, TShipRecord::CargoSystemModel, TShipRecord::TargetingModel, TShipRecord::EcmModel})
    EXPECT_EQ(PlayerShip[field], 0) << field;
  // Going from gun 7 back to 0 shows that a refit overwrites what was there, even with a lower
  // model.
  PlayerShip[TShipRecord::ShipType] = kCruiser;
  FitDefaultEquipment();
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);
}

TEST_F(EquipmentTest, TheOfferWindowShowsIconsAndAnEmptyFifthSlotThatCannotBeBought) {
  // The offers follow the current ship type, not the models fitted, which are still the
  // corvette's.
  PlayerShip[TShipRecord::ShipType] = kFighter;
  const UpgradeOffers missiles = FillUpgradeOptions(ecMissiles);
  EXPECT_EQ(missiles.equipmentClass, ecMissiles);
  EXPECT_EQ(missiles.title, "Upgrade missiles:");
  // The offers array is used from index 1 to 5, matching the offer numbers.
  EXPECT_EQ(missiles.offers[1].picture, GetMissileIcon(kFighter, 0) + ".jpg");
  EXPECT_EQ(missiles.offers[4].model, 3);
  // Missiles have four offers at size class 1, so the fifth slot is filled with a placeholder
  // picture and name.
  EXPECT_EQ(missiles.offers[5].picture, "equipment_empty_slot.jpg");
  EXPECT_EQ(missiles.offers[5].name, "Empty slot");
  EXPECT_FALSE(missiles.offers[5].Buyable());

  const UpgradeOffers guns = FillUpgradeOptions(ecGuns);
  // Guns do have a fifth offer, so the same slot shows a real model.
  EXPECT_EQ(guns.offers[5].model, 9);
  EXPECT_EQ(guns.offers[5].picture, GetGunIcon(kFighter, 9) + ".jpg");
  EXPECT_EQ(guns.offers[5].name, GetGunName(kFighter, 9));
  // A class outside 1..6 fills nothing: the window keeps what it shows.
  for (int unknown : {0, ecEcm + 1, -1}) {
    const UpgradeOffers none = FillUpgradeOptions(unknown);
    // An empty title, together with empty pictures and names, is how a caller can tell that
    // nothing was filled in.
    EXPECT_TRUE(none.title.empty()) << unknown;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(none.offers[i].model, kNoModel) << unknown << ": " << i;
      EXPECT_EQ(none.offers[i].picture, "") << unknown << ": " << i;
      EXPECT_EQ(none.offers[i].name, "") << unknown << ": " << i;
    }
  }
}

// A ship of every size class sees each offer of its class with the model's
// picture and name, the fifth one of guns too.
TEST_F(EquipmentTest, EverySizeClassSeesThePicturesOfItsOffers) {
  // The leading 0 is a filler that lets the size class serve as the index.
  const int types[] = {0, kFighter, kCorvette, 9, kCruiser, kBattleship};  // size classes 1..5
  for (int size = 1; size <= 5; ++size) {
    SCOPED_TRACE(size);
    const int type = types[size];
    PlayerShip[TShipRecord::ShipType] = type;
    const UpgradeOffers guns = FillUpgradeOptions(ecGuns);
    for (int i = 1; i <= 5; ++i) {
      // The expected model comes from OfferedModel, whose numbers the offer table test pins down;
      // this test adds that picture and name belong to that model and ship type.
      const int model = OfferedModel(ecGuns, size, i);
      EXPECT_EQ(guns.offers[i].model, model) << i;
      EXPECT_EQ(guns.offers[i].picture, GetGunIcon(type, model) + ".jpg") << i;
      EXPECT_EQ(guns.offers[i].name, GetGunName(type, model)) << i;
    }
  }
}

// A ship type of no size class is offered the starting models; the window
// names them but keeps the pictures it showed, and the fifth slot shows empty.
TEST_F(EquipmentTest, AShipOfNoSizeClassKeepsThePicturesShown) {
  // Ship type 0 belongs to no size class.
  PlayerShip[TShipRecord::ShipType] = 0;
  const UpgradeOffers guns = FillUpgradeOptions(ecGuns);
  const UpgradeOffers missiles = FillUpgradeOptions(ecMissiles);
  // The first entry is a filler, so that models[i] is offer i: 0, 1, 2, 3 and 9.
  const int models[] = {0, 0, 1, 2, 3, 9};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(guns.offers[i].model, models[i]);
    EXPECT_EQ(guns.offers[i].name, GetGunName(0, models[i]));
    // An empty picture stands for leaving the shown one alone. The fifth slot gets the empty-slot
    // picture even for guns, although model 9 and its name are filled in.
    EXPECT_EQ(guns.offers[i].picture, i == 5 ? "equipment_empty_slot.jpg" : "");
    EXPECT_EQ(missiles.offers[i].model, i == 5 ? kNoModel : models[i]);
    EXPECT_EQ(missiles.offers[i].name, i == 5 ? "Empty slot" : GetMissileName(0, models[i]));
  }
}

// The cost is the new model's price less half the price of the fitted one. With model 0 fitted,
// model 6 costs 48,000 - 14,000 / 2 = 41,000.
TEST_F(EquipmentTest, AnUpgradeTradesInHalfTheFittedModelAndADowngradeIsFree) {
  // Corvette prices: Laser 14,000, Leech 48,000, Particle 64,000.
  EXPECT_EQ(UpgradeCost(ecGuns, 6), 48'000 - 7'000);
  // Half of 64,000 is 32,000, more than the 14,000 of model 0. The difference of -18,000 is raised
  // to 0, so a downgrade costs nothing and pays nothing back.
  PlayerShip[TShipRecord::GunModel] = 3;
  EXPECT_EQ(UpgradeCost(ecGuns, 0), 0);
  EXPECT_EQ(ShowModelDetail(ecGuns, 0).price, "0");
  // The fitted model shows this note in place of a price.
  EXPECT_EQ(ShowModelDetail(ecGuns, 3).price, "(Currently equipped)");
  EXPECT_EQ(BuyUpgrade(ecGuns, 0), UpgradeResult::Upgraded);
  // The balance is the fixture's starting 10,000, so no part of the trade-in was credited.
  EXPECT_EQ(Credits(), 10'000);
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);
}

TEST_F(EquipmentTest, APurchaseIsRefusedForMoneyAndChangesNothing) {
  // One credit short of the 41,000 that model 6 costs with model 0 traded in.
  Player[TPlayerRecord::Credits] = 40'999;
  EXPECT_EQ(BuyUpgrade(ecGuns, 6), UpgradeResult::NotEnoughMoney);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].topic, "Not enough money!");
  EXPECT_EQ(Dialogs()[0].text, "Unfortunately you do not have enough money to make this upgrade.");
  // Refusals use the icon name with "_g" appended, while the purchase below uses the plain icon.
  EXPECT_EQ(Dialogs()[0].picture, "Equipment_Leech_g.jpg");
  EXPECT_EQ(Credits(), 40'999);
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);

  // Exactly the cost must be enough, leaving 0.
  Player[TPlayerRecord::Credits] = 41'000;
  // Records the balance at the moment of the call. "money 0" can therefore appear only if the
  // credits are deducted before the display is refreshed.
  Screens().UpdateMoneyAndShields = [] { Screen().calls.push_back("money " + std::to_string(Credits())); };
  EXPECT_EQ(BuyUpgrade(ecGuns, 6), UpgradeResult::Upgraded);
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"money 0"}) << "the money display refreshed";
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 6);
  // Stops before indexing a dialog that was never shown; the first entry is still the refusal from
  // above.
  ASSERT_GE(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].topic, "Upgrading...");
  EXPECT_EQ(Dialogs()[1].text, "You upgrade the guns of your ship to " + GetGunName(kCorvette, 6) + " weapons.");
  EXPECT_EQ(Dialogs()[1].picture, "Equipment_Leech.jpg");

  // The balance is 0 by now, yet the answer names the fitted model and not the money.
  EXPECT_EQ(BuyUpgrade(ecGuns, 6), UpgradeResult::AlreadyFitted);
  ASSERT_GE(Dialogs().size(), 3u);
  EXPECT_EQ(Dialogs()[2].topic, "Cannot upgrade!");
  EXPECT_EQ(Dialogs()[2].text, "You already have this kind of guns in your ship.");
}

TEST_F(EquipmentTest, AModelNotOfferedToTheShipsSizeIsRefused) {
  PlayerShip[TShipRecord::ShipType] = kFighter;
  // Ample money, so none of the refusals below can be about the price.
  Player[TPlayerRecord::Credits] = 10'000'000;
  // Missile 9 is a real model but is offered from size class 4 up, and a fighter is class 1. The
  // other two are the empty slot and a number far past the offers.
  for (int model : {9, kNoModel, 99}) {
    EXPECT_EQ(BuyUpgrade(ecMissiles, model), UpgradeResult::NotOffered) << model;
  }
  EXPECT_EQ(BuyUpgrade(ecEngine, 9), UpgradeResult::NotOffered);
  // Class 0 does not exist, and it is refused in the same way as a model that is not offered.
  EXPECT_EQ(BuyUpgrade(0, 1), UpgradeResult::NotOffered);
  EXPECT_EQ(Credits(), 10'000'000);
  // The fighter is not offered missile 4 either, but changing the ship type leaves fitted models
  // alone.
  EXPECT_EQ(PlayerShip[TShipRecord::MissileModel], 4);  // as the corvette fitted it
  // This refusal is silent, unlike those for money, a fitted model or cargo aboard.
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(EquipmentTest, ACargoSystemIsFittedOnlyToAnEmptyHoldAndSetsItsSizeAtOnce) {
  Player[TPlayerRecord::Credits] = 1'000'000;
  // A single unit in the hold is enough to block the change of cargo system.
  CargoHold[kRum] = 1;
  EXPECT_EQ(BuyUpgrade(ecCargoSystem, 1), UpgradeResult::CargoAboard);
  ASSERT_FALSE(Dialogs().empty());
  EXPECT_EQ(Dialogs()[0].topic, "Cargo space full!");
  EXPECT_EQ(PlayerShip[TShipRecord::CargoSystemModel], 0);
  // Neither the model nor the capacity may move on a refusal.
  EXPECT_EQ(PlayerShip[TShipRecord::CargoCapacity], 100);

  CargoHold[kRum] = 0;
  EXPECT_EQ(BuyUpgrade(ecCargoSystem, 1), UpgradeResult::Upgraded);
  EXPECT_EQ(PlayerShip[TShipRecord::CargoSystemModel], 1);
  // The capacity is stored in the ship record beside the model, so a purchase has to update both.
  EXPECT_EQ(PlayerShip[TShipRecord::CargoCapacity], GetCargoCapacity(kCorvette, 1));
  // Shows that model 1 really is larger than model 0; otherwise the check above could pass without
  // any update.
  EXPECT_GT(PlayerShip[TShipRecord::CargoCapacity], GetCargoCapacity(kCorvette, 0));
  // The list spans both attempts and holds a single call, so the panel is not refreshed twice.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"trade panel"}));
}

TEST_F(EquipmentTest, TheDetailAreaNamesTheModelAndItsFiguresByClass) {
  // Model 6 is not the fitted one, so the detail shows a price: 48,000 less the 7,000 trade-in,
  // with the thousands separated.
  const ModelDetail gun = ShowModelDetail(ecGuns, 6);
  EXPECT_EQ(gun.model, 6);
  EXPECT_EQ(gun.name, "\"" + GetGunName(kCorvette, 6) + "\"");
  EXPECT_EQ(gun.kind, "Ship weapon");
  EXPECT_EQ(gun.captions[1], "Hit-Chance:");
  EXPECT_EQ(gun.values[1], std::to_string(GetGunHitChance(kCorvette, 6)) + "%");
  EXPECT_EQ(gun.price, "41,000");

  const ModelDetail missile = ShowModelDetail(ecMissiles, 5);
  EXPECT_EQ(missile.captions[3], "Impact time:");
  EXPECT_EQ(missile.values[3], std::to_string(GetMissileImpactTime(kCorvette, 5)) + " turns");
  const ModelDetail engine = ShowModelDetail(ecEngine, 2);
  // This window puts a space before "p/hour"; the view of the fitted engine does not.
  EXPECT_EQ(engine.values[0], std::to_string(GetEngineSpeed(kCorvette, 2)) + " p/hour");
  EXPECT_EQ(engine.values[1], "+ " + std::to_string(GetEngineEvasion(kCorvette, 2)) + "%");
  EXPECT_EQ(ShowModelDetail(ecEcm, 1).kind, "ECM");

  // The empty slot, a model outside its class and a class outside 1..6 show
  // the empty slot with blank lines and nothing to pay.
  const std::array<std::string, 4> blank{" ", " ", " ", " "};
  // Four ways to have nothing to show: the empty slot, one past the last ECM model, and the
  // classes on either side of 1 to 6.
  for (const auto& [equipmentClass, model] :
       {std::pair{ecMissiles, kNoModel}, std::pair{ecEcm, kLastEcmModel + 1}, std::pair{0, 1}, std::pair{7, 1}}) {
    SCOPED_TRACE(std::to_string(equipmentClass) + "/" + std::to_string(model));
    const ModelDetail empty = ShowModelDetail(equipmentClass, model);
    // The model asked for is not echoed back; ECM model last + 1 also returns kNoModel.
    EXPECT_EQ(empty.model, kNoModel);
    EXPECT_EQ(empty.name, "Empty slot");
    EXPECT_EQ(empty.picture, "equipment_empty_slot.jpg");
    // The joined text is empty only if both parts are.
    EXPECT_EQ(empty.description + empty.kind, "");
    EXPECT_EQ(empty.captions, blank);
    EXPECT_EQ(empty.values, blank);
    EXPECT_EQ(empty.priceCaption, "Price:");
    EXPECT_EQ(empty.price, " ");
  }
}

}  // namespace

namespace {

// The offer window's detail of a model of every class, each of its four lines.
TEST_F(EquipmentTest, EachClassesDetailShowsItsOwnLines) {
  using Lines = std::array<std::string, 4>;
  const int k = kCorvette;
  // Takes a 64-bit value so that one helper serves all the figures, whatever integer type a getter
  // returns.
  const auto num = [](std::int64_t v) { return std::to_string(v); };
  struct Row {
    int equipmentClass, model;
    const char* kind;
    Lines captions, values;
  };
  // The position of the speciality differs by class: fourth line for guns, third for missiles,
  // second for cargo. Cargo model 4 and ECM model 5 are not offered to a corvette, so the detail
  // area depends on the model existing, not on its being for sale.
  const Row rows[] = {
      {ecGuns, 3, "Ship weapon", Lines{"Damage:", "Hit-Chance:", "Action Pts.:", "Speciality:"},
       Lines{num(GetGunDamage(k, 3)), num(GetGunHitChance(k, 3)) + "%", num(GetGunApCost(k, 3)),
             GetGunSpeciality(k, 3)}},
      {ecMissiles, 2, "Missile", Lines{"Damage:", "Action Pts.:", "Speciality:", "Impact time:"},
       Lines{num(GetMissileDamage(k, 2)), num(GetMissileApCost(k, 2)), GetMissileSpeciality(k, 2),
             num(GetMissileImpactTime(k, 2)) + (GetMissileImpactTime(k, 2) == 1 ? " turn" : " turns")}},
      {ecEngine, 1, "Engine", Lines{"Speed:", "Evasive bonus:", "Speciality:", " "},
       Lines{num(GetEngineSpeed(k, 1)) + " p/hour", "+ " + num(GetEngineEvasion(k, 1)) + "%", GetEngineSpeciality(k, 1),
             " "}},
      {ecCargoSystem, 4, "Cargo space", Lines{"Cargo space:", "Speciality:", " ", " "},
       Lines{num(GetCargoCapacity(k, 4)), GetCargoSystemSpeciality(k, 4), " ", " "}},
      {ecTargeting, 2, "Targeting system", Lines{"Hit-Chance:", "Speciality:", " ", " "},
       Lines{"+ " + num(GetTargetingHitBonus(k, 2)) + "%", GetTargetingSpeciality(k, 2), " ", " "}},
      {ecEcm, 5, "ECM", Lines{"ECM Chance:", "Action Pts.:", "Speciality:", " "},
       Lines{"+ " + num(GetEcmProtection(k, 5)) + "%", num(GetEcmApCost(k, 5)), GetEcmSpeciality(k, 5), " "}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.equipmentClass);
    const ModelDetail detail = ShowModelDetail(r.equipmentClass, r.model);
    EXPECT_EQ(detail.model, r.model);
    EXPECT_EQ(detail.name, "\"" + EquipmentName(r.equipmentClass, k, r.model) + "\"");
    EXPECT_EQ(detail.picture, EquipmentIcon(r.equipmentClass, k, r.model) + ".jpg");
    EXPECT_EQ(detail.description, "\"" + EquipmentDescription(r.equipmentClass, k, r.model) + "\"");
    EXPECT_EQ(detail.kind, r.kind);
    EXPECT_EQ(detail.captions, r.captions);
    EXPECT_EQ(detail.values, r.values);
    EXPECT_EQ(detail.priceCaption, "Price:");
    // Holds because none of these models is the fitted one, which would show the "(Currently
    // equipped)" note instead.
    EXPECT_EQ(detail.price, FormatThousands(UpgradeCost(r.equipmentClass, r.model)));
  }
}

// Each class's purchase and its refusal for the model fitted, in the class's own words.
TEST_F(EquipmentTest, EachClassIsBoughtAndRefusedInItsOwnWords) {
  struct Row {
    int equipmentClass, model;
    const char* upgraded;  // before and after the model's name
    const char* after;
    const char* fitted;
  };
  // Each model is one offered at size class 2 and differs from the default fitted, since otherwise
  // the first purchase would be refused. The cargo row also needs the hold to be empty.
  const Row rows[] = {
      {ecGuns, 1, "You upgrade the guns of your ship to ", " weapons.",
       "You already have this kind of guns in your ship."},
      {ecMissiles, 2, "You upgrade the missiles of your ship to ", "s.",
       "You already have this kind of missiles in your ship."},
      {ecEngine, 1, "You upgrade the engines of your ship to ", "s.",
       "You already have this kind of engines in your ship."},
      {ecCargoSystem, 1, "You upgrade the cargo space system of your ship to ", "s.",
       "You already have this kind of cargo space system in your ship."},
      {ecTargeting, 2, "You upgrade the targeting system of your ship to ", "s.",
       "You already have this kind of targeting systems in your ship."},
      {ecEcm, 1, "You upgrade the ECM of your ship to ", "s.", "You already have this kind of ECM in your ship."},
  };
  // One balance pays for all six purchases, as it is not topped up inside the loop.
  Player[TPlayerRecord::Credits] = 10'000'000;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.equipmentClass);
    // Clears the previous class's dialogs, so that index 0 is this purchase and index 1 its
    // refusal.
    Screen().dialogs.clear();
    EXPECT_EQ(BuyUpgrade(r.equipmentClass, r.model), UpgradeResult::Upgraded);
    EXPECT_EQ(FittedModel(r.equipmentClass), r.model);
    // Repeating the same purchase must hit the fitted check, which also proves that the first one
    // was stored.
    EXPECT_EQ(BuyUpgrade(r.equipmentClass, r.model), UpgradeResult::AlreadyFitted);
    ASSERT_EQ(Dialogs().size(), 2u);
    EXPECT_EQ(Dialogs()[0].text, r.upgraded + EquipmentName(r.equipmentClass, kCorvette, r.model) + r.after);
    EXPECT_EQ(Dialogs()[0].picture, EquipmentIcon(r.equipmentClass, kCorvette, r.model) + ".jpg");
    EXPECT_EQ(Dialogs()[1].text, r.fitted);
    EXPECT_EQ(Dialogs()[1].picture, EquipmentIcon(r.equipmentClass, kCorvette, r.model) + "_g.jpg");
  }
}

// Every class's fitted model with its three lines, on a corvette fitted with
// models 3, 2, 1, 4, 2 and 5.
TEST_F(EquipmentTest, EachFittedClassShowsItsOwnLines) {
  using Lines = std::array<std::string, 3>;
  const int k = kCorvette;
  struct Row {
    int equipmentClass, model;
    const char* kind;
    Lines captions, values;
  };
  const auto num = [](std::int64_t v) { return std::to_string(v); };
  // There are three lines here against four in the offer window. Missiles therefore join action
  // points and impact time on one line, and guns drop the speciality.
  const Row rows[] = {
      {ecGuns, 3, "Ship weapon", Lines{"Damage:", "Hit-Chance:", "Action Pts.:"},
       Lines{num(GetGunDamage(k, 3)), num(GetGunHitChance(k, 3)) + "%", num(GetGunApCost(k, 3))}},
      {ecMissiles, 2, "Missile", Lines{"Damage:", "AP | Impact time", "Speciality:"},
       Lines{num(GetMissileDamage(k, 2)),
             num(GetMissileApCost(k, 2)) + " AP / " + num(GetMissileImpactTime(k, 2)) +
                 (GetMissileImpactTime(k, 2) == 1 ? " turn" : " turns"),
             GetMissileSpeciality(k, 2)}},
      {ecEngine, 1, "Engine", Lines{"Speed:", "Evasive bonus:", "Speciality:"},
       Lines{num(GetEngineSpeed(k, 1)) + "p/hour", "+ " + num(GetEngineEvasion(k, 1)) + "%",
             GetEngineSpeciality(k, 1)}},
      {ecCargoSystem, 4, "Cargo space", Lines{"Cargo space:", "Speciality:", " "},
       Lines{num(GetCargoCapacity(k, 4)), GetCargoSystemSpeciality(k, 4), " "}},
      {ecTargeting, 2, "Targeting", Lines{"Hit-Chance:", "Speciality:", " "},
       Lines{"+ " + num(GetTargetingHitBonus(k, 2)) + "%", GetTargetingSpeciality(k, 2), " "}},
      {ecEcm, 5, "ECM system", Lines{"ECM Chance:", "Action Pts.:", "Speciality:"},
       Lines{"+ " + num(GetEcmProtection(k, 5)) + "%", num(GetEcmApCost(k, 5)), GetEcmSpeciality(k, 5)}},
  };
  // Writes the models straight into the ship record, because BuyUpgrade would refuse cargo model 4
  // and ECM model 5 on a corvette. All are set before any is shown, so a view reading another
  // class's field would mostly show a wrong model.
  for (const Row& r : rows) PlayerShip[EquipmentField(r.equipmentClass)] = r.model;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.equipmentClass);
    const FittedEquipmentView view = ShowFittedEquipment(r.equipmentClass);
    EXPECT_EQ(view.equipmentClass, r.equipmentClass);
    EXPECT_EQ(view.model, r.model);
    EXPECT_EQ(view.picture, EquipmentIcon(r.equipmentClass, k, r.model) + ".jpg");
    EXPECT_EQ(view.name, "\"" + EquipmentName(r.equipmentClass, k, r.model) + "\"");
    // Two labels differ from the offer window's: "Targeting" for "Targeting system" and "ECM
    // system" for "ECM".
    EXPECT_EQ(view.kind, r.kind);
    EXPECT_EQ(view.captions, r.captions);
    EXPECT_EQ(view.values, r.values);
  }
}

TEST_F(EquipmentTest, TheFittedModelShowsItsFiguresInTheScreensOwnWords) {
  // Only the engine is changed; the missile stays at model 4, the corvette's default.
  PlayerShip[TShipRecord::EngineModel] = 2;
  Player[TPlayerRecord::Credits] = 1'234'567;
  const FittedEquipmentView missile = ShowFittedEquipment(ecMissiles);
  EXPECT_EQ(missile.kind, "Missile");
  EXPECT_EQ(missile.name, "\"" + GetMissileName(kCorvette, 4) + "\"");
  EXPECT_EQ(missile.captions[1], "AP | Impact time");
  EXPECT_EQ(missile.values[1], std::to_string(GetMissileApCost(kCorvette, 4)) + " AP / " +
                                   std::to_string(GetMissileImpactTime(kCorvette, 4)) + " turns");
  // The credits come with the view of any class, with a dollar sign and separated thousands.
  EXPECT_EQ(missile.credits, "$ 1,234,567");
  const FittedEquipmentView engine = ShowFittedEquipment(ecEngine);
  EXPECT_EQ(engine.values[0], std::to_string(GetEngineSpeed(kCorvette, 2)) + "p/hour");
  EXPECT_EQ(ShowFittedEquipment(ecEcm).kind, "ECM system");
  EXPECT_EQ(ShowFittedEquipment(ecTargeting).kind, "Targeting");
  // An unknown class shows only the credits.
  for (int unknown : {0, 9, -1}) {
    const FittedEquipmentView none = ShowFittedEquipment(unknown);
    // -1 means no model, the same answer FittedModel gives for a class outside the tables.
    EXPECT_EQ(none.model, -1) << unknown;
    EXPECT_EQ(none.credits, "$ 1,234,567") << unknown;
    // Joining the texts checks in one comparison that they are all empty; here unused lines are
    // empty strings, not the single space that known classes use.
    EXPECT_EQ(none.picture + none.name + none.kind + none.captions[0] + none.values[0], "") << unknown;
  }
}

}  // namespace
