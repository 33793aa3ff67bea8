/*
 * Drives the equipment screen with simulated mouse, keyboard and screen-reader input and checks
 * both what it shows and what it writes to the global game records. Each test prepares the ship,
 * credits and cargo, then passes Open a function that acts while the screen is up modally. Open
 * returns once the screen is closed, so checks placed after it see the final records. Dialogs
 * raised by a purchase are scripted inside that function, before the click that opens them.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trade/equipment_models.h"
#include "trade/equipment_offers.h"
#include "trade/screens/equipment_screen.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MouseDown;
using ui::testing::MoveMouse;

// Three ship types that differ in weapons: the Starwolf shows hot spots for guns and missiles, the
// Orca lacks guns and the Merchantman lacks missiles.
constexpr int kStarwolf = 1, kMerchantman = 25, kOrca = 26;

// Every test starts from a Starwolf with default equipment, an empty hold and no credits, so a
// test states only what it changes. The forms are shared and keep their state from one test to the
// next.
class EquipmentScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    BlindCompatibilityMode = 0;
    PlayerShip[TShipRecord::ShipType] = kStarwolf;
    FitDefaultEquipment();
    // Goods are numbered from 1, so entry 0 is left alone.
    for (int good = 1; good < static_cast<int>(CargoHold.size()); ++good) CargoHold[good] = 0;
    Player[TPlayerRecord::Credits] = 0;
  }
  void TearDown() override { BlindCompatibilityMode = 0; }
  // Opens the screen from the planet (upgrades allowed) or the ship status screen.
  static void Open(bool upgradeAllowed, std::function<void()> act) {
    // The script owns the moved function, as it runs only when the screen opens below. A failed
    // ASSERT inside act returns from act alone, so the Close click still follows and the modal
    // screen does not stay open.
    ExpectModal("EquipmentScreen", [act = std::move(act)](ui::Form&) {
      act();
      Click(equipmentScreen->CloseLabel);
    });
    equipmentScreen->Open(upgradeAllowed);
  }
  // Works only while the screen is open for upgrades. The hot spot must be pressed first, because
  // the Upgrade click shows the offers of the class selected at that moment.
  static void OpenOffers(int hotSpotClass) {
    MouseDown(equipmentScreen->HotSpotOf(hotSpotClass).Picture, Qt::LeftButton);
    Click(equipmentScreen->UpgradeLabel);
  }
};

TEST_F(EquipmentScreenTest, APurchaseIsRefusedForMoneyAndChangesNothing) {
  Open(true, [] {
    OpenOffers(ecGuns);
    ASSERT_TRUE(equipmentScreen->OfferPanel.Visible());
    EXPECT_EQ(equipmentScreen->OfferTitle.Text(), "Upgrade guns:");
    EXPECT_EQ(equipmentScreen->PriceValue.Text(), "(Currently equipped)");  // offer 1 is the fitted model
    MouseDown(equipmentScreen->OfferPicture2, Qt::LeftButton);
    // Offers count from 1 but models from 0, so picking offer 2 puts model 1 in the Tag.
    EXPECT_EQ(equipmentScreen->DetailName.Tag, 1);
    // The refusal opens inside the Buy click, which does not return until it is answered, so its
    // script has to be queued first.
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), "Not enough money!");
      Click(pictureMessage->ContinueButton);
    });
    Click(equipmentScreen->BuyLabel);
  });
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 0);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 0);
}

TEST_F(EquipmentScreenTest, ACargoSystemIsRefusedWhileGoodsTakeUpTheHold) {
  // There is plenty of money, so the single unit of cargo is the only reason left for a refusal.
  Player[TPlayerRecord::Credits] = 10'000'000;
  CargoHold[1] = 1;
  // The fitted model is remembered instead of assumed to be 0, so the check holds whatever the
  // default cargo system is.
  const std::int32_t fitted = PlayerShip[TShipRecord::CargoSystemModel];
  Open(true, [] {
    OpenOffers(ecCargoSystem);
    MouseDown(equipmentScreen->OfferPicture4, Qt::LeftButton);
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "Cargo space full!");
      Click(noticeDialog->ContinueButton);
    });
    Click(equipmentScreen->BuyButton);
  });
  EXPECT_EQ(PlayerShip[TShipRecord::CargoSystemModel], fitted);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000'000);
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
TEST_F(EquipmentScreenTest, AnUpgradeIsPaidForAndShownAsFitted) {
  Player[TPlayerRecord::Credits] = 1'000'000;
  // Model 1 is what offer 2 sells. Its price is read before the purchase, so the expected credits
  // do not depend on the new fitting.
  const std::int32_t cost = UpgradeCost(ecGuns, 1);
  Open(true, [] {
    OpenOffers(ecGuns);
    MouseDown(equipmentScreen->OfferReaderLabel2, Qt::LeftButton);  // the label over offer 2 acts like it
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), "Upgrading...");
      Click(pictureMessage->ContinueButton);
    });
    Click(equipmentScreen->BuyLabel);
    EXPECT_EQ(equipmentScreen->PriceValue.Text(), "(Currently equipped)");
    EXPECT_EQ(equipmentScreen->FittedName.Text(), "\"" + EquipmentName(ecGuns, kStarwolf, 1) + "\"");
  });
  EXPECT_EQ(PlayerShip[TShipRecord::GunModel], 1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1'000'000 - cost);
}
KV_STRING_COPY_WARNINGS_ON

TEST_F(EquipmentScreenTest, TheEmptyFifthSlotCanBeNeitherPickedNorBought) {
  Player[TPlayerRecord::Credits] = 10'000'000;
  Open(true, [] {
    OpenOffers(ecMissiles);
    EXPECT_TRUE(equipmentScreen->OfferPicture5.Visible());
    EXPECT_EQ(equipmentScreen->OfferPicture5.PictureName(), "equipment_empty_slot.jpg");
    // A real offer is picked first, so a press on the empty slot that did select something would
    // show as a changed Tag.
    MouseDown(equipmentScreen->OfferPicture2, Qt::LeftButton);
    MouseDown(equipmentScreen->OfferPicture5, Qt::LeftButton);
    EXPECT_EQ(equipmentScreen->DetailName.Tag, 1);  // still the model picked before
  });
  EXPECT_EQ(PlayerShip[TShipRecord::MissileModel], 0);
}

TEST_F(EquipmentScreenTest, HotSpotsFollowTheShipsWeapons) {
  struct Case {
    int shipType;
    bool guns, missiles;
  };
  // The ship type has to be set before each opening, since the test reads the hot spots as the
  // screen shows them for that ship.
  for (const Case c : {Case{kStarwolf, true, true}, Case{kOrca, false, true}, Case{kMerchantman, true, false}}) {
    PlayerShip[TShipRecord::ShipType] = c.shipType;
    Open(false, [c] {
      EXPECT_EQ(equipmentScreen->GunsHotSpot.Panel.Visible(), c.guns) << c.shipType;
      EXPECT_EQ(equipmentScreen->MissileHotSpot.Panel.Visible(), c.missiles) << c.shipType;
      EXPECT_FALSE(equipmentScreen->SideViewPicture.PictureMissing()) << equipmentScreen->SideViewPicture.PictureName();
    });
  }
}

TEST_F(EquipmentScreenTest, ViewingShowsTheFittingButOffersNoUpgrade) {
  Open(false, [] {
    MouseDown(equipmentScreen->EngineHotSpot.Picture, Qt::LeftButton);
    EXPECT_EQ(equipmentScreen->FittedTypeValue.Text(), "Engine");
    EXPECT_EQ(equipmentScreen->EngineHotSpot.Picture.PictureName(), "equipment_engine_selected.jpg");
    EXPECT_EQ(equipmentScreen->GunsHotSpot.Picture.PictureName(), "equipment_gun_normal.jpg");
    MoveMouse(equipmentScreen->EngineHotSpot.Picture);  // the selected hot spot keeps its picture
    EXPECT_EQ(equipmentScreen->EngineHotSpot.Picture.PictureName(), "equipment_engine_selected.jpg");
    // Hovering lasts only while the pointer is there: the cargo picture changes on entry and
    // returns to normal when the pointer moves on to the side view.
    MoveMouse(equipmentScreen->CargoHotSpot.Picture);
    EXPECT_EQ(equipmentScreen->CargoHotSpot.Picture.PictureName(), "equipment_cargo_mouseover.jpg");
    MoveMouse(equipmentScreen->SideViewPicture);
    EXPECT_EQ(equipmentScreen->CargoHotSpot.Picture.PictureName(), "equipment_cargo_normal.jpg");
    // The button can be clicked, but with upgrades not allowed it must leave the offers hidden.
    Click(equipmentScreen->UpgradeButton);
    EXPECT_FALSE(equipmentScreen->OfferPanel.Visible());
  });
}

TEST_F(EquipmentScreenTest, ScreenReaderLabelsNameTheHotSpotsAndTheOffers) {
  // The mode is switched on before the screen opens, and TearDown switches it off again for the
  // tests that follow.
  BlindCompatibilityMode = 1;
  Player[TPlayerRecord::Credits] = 0;
  Open(true, [] {
    EXPECT_TRUE(equipmentScreen->TargetingHotSpot.BlindLabel.Visible());
    EXPECT_EQ(equipmentScreen->TargetingHotSpot.BlindLabel.Text(), "Targeting systems upgrade");
    // Each label takes its slot whole, in place of the icon, not half over it.
    for (const EquipmentScreen::HotSpot* spot :
         {&equipmentScreen->GunsHotSpot, &equipmentScreen->MissileHotSpot, &equipmentScreen->EngineHotSpot,
          &equipmentScreen->CargoHotSpot, &equipmentScreen->TargetingHotSpot, &equipmentScreen->EcmHotSpot}) {
      const ui::Label& label = spot->BlindLabel;
      const ui::Image& icon = spot->Picture;
      // Comparing the four numbers as vectors makes a failure print both rectangles whole.
      EXPECT_EQ(std::vector<int>({label.Left(), label.Top(), label.Width(), label.Height()}),
                std::vector<int>({icon.Left(), icon.Top(), icon.Width(), icon.Height()}))
          << label.Text();
    }
    OpenOffers(ecEngine);
    // Label 3 names model 2, as offers are numbered one above their models.
    EXPECT_EQ(equipmentScreen->OfferReaderLabel3.Text(), EquipmentName(ecEngine, kStarwolf, 2));
  });
}

// The slots are one list whose selected item is the class the screen shows:
// the focus that comes to them comes to it, also where it was left on
// another slot the last time.
TEST_F(EquipmentScreenTest, TheFocusOnTheSlotsIsOnTheSelectedOne) {
  // The focus is noted while the screen is still open and only compared afterwards. Capturing the
  // variable by reference is sound because Open returns after the script has run.
  QWidget* focusedOnOpen = nullptr;
  Open(true, [] {
    // The first opening leaves both the focus and the selected class on the engine, so the second
    // one has to bring both back to the guns.
    ui::FocusControl(equipmentScreen->EngineHotSpot.Picture);
    ui::testing::PressKey(Qt::Key_Return);
    EXPECT_EQ(EquipmentClass, ecEngine);
  });
  Open(true, [&focusedOnOpen] { focusedOnOpen = ui::FocusedWidget(); });
  EXPECT_EQ(EquipmentClass, ecGuns) << "the screen opens on the guns";
  EXPECT_EQ(focusedOnOpen, &equipmentScreen->GunsHotSpot.Picture);
}

// Without the compatibility mode too, the hot spots and the offers are
// named, take the focus and are pressed through the tree; the empty slot
// offers nothing and stays silent.
TEST_F(EquipmentScreenTest, TheHotSpotsAndOffersAreNamedInEveryMode) {
  BlindCompatibilityMode = 0;
  Open(true, [] {
    EXPECT_FALSE(equipmentScreen->EngineHotSpot.BlindLabel.Visible());
    // A slot and an offer are items, chosen while the screen describes them.
    QAccessibleInterface* engines =
        ui::testing::FindAccessible(equipmentScreen, "Engines upgrade", QAccessible::ListItem);
    ASSERT_NE(engines, nullptr);
    EXPECT_TRUE(ui::TakesKeyboardFocus(equipmentScreen->EngineHotSpot.Picture));
    EXPECT_FALSE(engines->state().selected);
    ui::testing::PressAccessible(engines);
    ui::testing::ProcessEvents();
    EXPECT_EQ(EquipmentClass, ecEngine);
    EXPECT_TRUE(engines->state().selected);
    ui::testing::PressAccessible(ui::testing::FindAccessible(equipmentScreen, "Upgrade", QAccessible::Button));
    ui::testing::ProcessEvents();
    ASSERT_TRUE(equipmentScreen->OfferPanel.Visible());
    const std::string offer = EquipmentName(ecEngine, kStarwolf, 2);
    QAccessibleInterface* second = ui::testing::FindAccessible(equipmentScreen, offer, QAccessible::ListItem);
    ASSERT_NE(second, nullptr) << offer;
    ui::testing::PressAccessible(second);
    ui::testing::ProcessEvents();
    EXPECT_TRUE(second->state().selected);
    // The description must carry the price shown on the screen, so a listener hears it with the
    // offer.
    EXPECT_NE(second->text(QAccessible::Description).toStdString().find(equipmentScreen->PriceValue.Text()),
              std::string::npos);
    // Exactly one match means that the offer's reader label does not turn up as a second item of
    // the same name.
    EXPECT_EQ(ui::testing::CountAccessible(equipmentScreen, offer), 1);
    int offered = 0;
    for (int n = 1; n <= 5; ++n) {
      // A slot counts as offered when it has an accessible name, and it must take the focus
      // exactly then: a named slot without focus or a silent one with it fails, and n tells which.
      const bool named = !equipmentScreen->OfferPictures[n]->AccessibleText().empty();
      offered += named;
      EXPECT_EQ(ui::TakesKeyboardFocus(*equipmentScreen->OfferPictures[n]), named) << n;
    }
    EXPECT_GE(offered, 2);
    Click(equipmentScreen->UpgradeButton);
  });
}

}  // namespace
