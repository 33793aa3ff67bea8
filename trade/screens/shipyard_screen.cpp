// The shipyard ShipyardScreen.
#include "trade/screens/shipyard_screen.h"

#include <algorithm>
#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/shipyard.h"
#include "ui/accessibility.h"

// The selected slot, counted from 1. The pictures' selected state is worked out from it on demand,
// so changing it is enough to move the selection for a screen reader.
std::int32_t ShipyardSlot = 1;
std::int32_t ShipyardHover = 0;
ShipyardScreen* shipyardScreen = nullptr;

namespace {

constexpr ui::Color kPanelText = ui::Rgb(200, 214, 230);
constexpr ui::Color kMoreHot = ui::colors::Red;
constexpr ui::Color kMoreCold = ui::colors::White;

// Slot 0 is refused because the first entry of SlotPictures is a null placeholder.
bool IsSlot(int slot) { return slot >= 1 && slot <= kShipyardSlotCount; }

}  // namespace

ShipyardScreen::ShipyardScreen() : ui::Form("ShipyardScreen", 800, 600, {.caption = "Kestrovan 5 - Shipyard"}) {
  SetColor(ui::Rgb(6, 10, 20));
  screen_style::FramedBackground(Background, "ShipPurchaseScreen_01.jpg");
  // The null in front lets a slot number from 1 to 12 be used directly as the index.
  SlotPictures = {nullptr,        &SlotPicture1,  &SlotPicture2, &SlotPicture3, &SlotPicture4,
                  &SlotPicture5,  &SlotPicture6,  &SlotPicture7, &SlotPicture8, &SlotPicture9,
                  &SlotPicture10, &SlotPicture11, &SlotPicture12};
  // The switch takes index 1, so a slot's label sits one place after its slot number: slot 1 is at
  // index 2 and slot 12 at 13. Code that looks up a label must add this 1.
  ReaderLabels = {nullptr,           &ReaderLabelsSwitch, &SlotReaderLabel1,  &SlotReaderLabel2, &SlotReaderLabel3,
                  &SlotReaderLabel4, &SlotReaderLabel5,   &SlotReaderLabel6,  &SlotReaderLabel7, &SlotReaderLabel8,
                  &SlotReaderLabel9, &SlotReaderLabel10,  &SlotReaderLabel11, &SlotReaderLabel12};

  screen_style::Heading(TitleLabel);
  screen_style::Heading(CreditsLabel);
  screen_style::Value(CreditsValue);
  for (ui::Label* label :
       {&FighterHeading, &CorvetteHeading, &DestroyerHeading, &CruiserHeading, &BattleshipHeading, &CarrierHeading})
    screen_style::SubHeading(*label);
  BattleshipNote.SetCaption("Battleships are not for sale to civilians.");
  CarrierNote.SetCaption("Carriers are not for sale to civilians.");
  for (ui::Label* label : {&BattleshipNote, &CarrierNote}) screen_style::Text(*label);

  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    ui::Image& picture = *SlotPictures[slot];
    picture.SetStretch(true);
    picture.setCursor(Qt::PointingHandCursor);
    // The slot is captured by value, so each picture keeps its own number after the loop.
    picture.OnClick = [this, slot] { SlotClick(slot); };
    ui::SetSelectable(picture, [slot] { return ShipyardSlot == slot; });
    ui::Label& name = *ReaderLabels[static_cast<std::size_t>(slot) + 1];
    screen_style::ScreenReaderLabel(name, picture);
    ui::KeepsOwnName(picture);  // an empty slot is told apart by its row
    // All slots share the labels of the one detail panel, which describes the ship last shown
    // there and not necessarily the slot being read.
    ui::SetReadingDetails(
        picture, {&ShipName, &ShipDescription, &TypeLabel, &TypeValue, &DamageLabel, &DamageValue, &ShieldsLabel,
                  &ShieldsValue, &CargoLabel, &CargoValue, &SpecialityLabel, &SpecialityValue, &PriceLabel, &PriceValue,
                  &OldShipLabel, &OldShipValue, &BalanceLabel, &BalanceValue});
    // The label takes a copy of the picture's handler, so this must come after the picture's
    // OnClick has been set. Clicking either then selects the same slot.
    name.OnClick = picture.OnClick;
    // The label stays hidden until UpdateShipyardScreenReaderLabels finds the compatibility mode
    // switched on.
    name.Hide();
  }

  // Buy tells what the ship costs against the old one.
  ui::SetReadingDetails(BuyButton, {&ShipName, &PriceLabel, &PriceValue, &OldShipLabel, &OldShipValue, &BalanceLabel,
                                    &BalanceValue, &CreditsLabel, &CreditsValue});
  ShipPicture.SetStretch(true);
  screen_style::Value(ShipName);
  screen_style::Text(ShipDescription);
  ShipDescription.SetFontColor(kPanelText);
  screen_style::Text(MoreLabel);
  MoreLabel.SetFontColor(kMoreCold);
  MoreLabel.setCursor(Qt::PointingHandCursor);
  MoreLabel.OnClick = [this] { MoreClick(); };
  MoreLabel.OnMouseMove = [this](int, int) { MoreLabel.SetFontColor(kMoreHot); };
  MoreLabel.OnMouseLeave = [this] { MoreLabel.SetFontColor(kMoreCold); };
  for (ui::Label* label : {&TypeLabel, &DamageLabel, &ShieldsLabel, &CargoLabel, &SpecialityLabel, &PriceLabel,
                           &OldShipLabel, &BalanceLabel})
    screen_style::Text(*label);
  for (ui::Label* label : {&TypeValue, &DamageValue, &ShieldsValue, &CargoValue, &SpecialityValue, &PriceValue,
                           &OldShipValue, &BalanceValue})
    screen_style::Value(*label);
  SpecialityValue.setCursor(Qt::PointingHandCursor);
  SpecialityValue.OnClick = [this] { SpecialityClick(); };

  screen_style::ScreenReaderLabel(ReaderLabelsSwitch);
  ReaderLabelsSwitch.OnClick = [this] { ReaderLabelsSwitchClick(); };
  ReaderLabelsSwitch.Hide();

  for (ui::Label* caption : {&BuyLabel, &CloseLabel}) screen_style::Caption(*caption);
  // Buy is added before Close, and SetClick names them by their kButton codes; keep the order and
  // the codes in agreement.
  buttons_.Add(BuyButton, "ShipPurchaseScreen_31.jpg", "ShipPurchaseScreen_31_Highlighted.jpg", &BuyLabel);
  buttons_.Add(CloseButton, "ShipPurchaseScreen_35.jpg", "ShipPurchaseScreen_35_Highlighted.jpg", &CloseLabel);
  buttons_.SetClick(kButtonBuy, [this] { BuyClick(); });
  buttons_.SetClick(kButtonClose, [this] { CloseClick(); });
  // The background and the last slot put the highlighted button back.
  buttons_.RestoreOver(Background);
  buttons_.RestoreOver(SlotPicture12);
}

// A slot's ship type is stored in its picture's Tag. A slot out of range gives 0, which the
// callers that test the type treat like an empty slot.
std::int32_t ShipyardScreen::SlotType(int slot) const { return IsSlot(slot) ? SlotPictures[slot]->Tag : 0; }

// The slots must be filled first, since ShowShipForSale reads the type from the picture's Tag.
// Each opening starts again with slot 1, whatever was selected before.
void ShipyardScreen::Open() {
  FillShipyardSlots();
  ShowShipForSale(1);
  buttons_.Restore();
  ShowModal();
}

void ShipyardScreen::FillShipyardSlots() {
  // The leading colons reach the free function that works out the offers; without them the member
  // of the same name would hide it.
  const ShipyardSlots offers = ::FillShipyardSlots();
  CreditsValue.SetCaption(offers.credits);
  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    ui::Image& picture = *SlotPictures[slot];
    // An owner without a list (the pirates) leaves the types of the last fill.
    if (offers.filled) picture.Tag = offers.types[static_cast<std::size_t>(slot)];
    // The picture is chosen from Tag and not from the offers, so it also fits when the earlier
    // types were kept.
    picture.LoadPicture(ShipyardSlotPicture(picture.Tag));
    // An empty slot is told apart from the others by its row's class.
    const ui::Label* row[] = {&FighterHeading, &CorvetteHeading, &DestroyerHeading, &CruiserHeading};
    std::string name = ShipyardSlotReaderName(picture.Tag);
    if (picture.Tag <= 0) {
      // Slots run three to a class. An empty slot 8 gives (8 - 1) / 3 = 2, the destroyer heading,
      // and (8 - 1) % 3 + 1 = 2, the second place in that row. The limit of 3 keeps the index
      // within the four headings.
      std::string heading = row[std::min((slot - 1) / 3, 3)]->Text();
      // The colon belongs to the heading on screen and would sound out of place inside the
      // brackets. The test for an empty text comes first because back() needs at least one
      // character.
      if (!heading.empty() && heading.back() == ':') heading.pop_back();
      name += " (" + heading + ", " + std::to_string((slot - 1) % 3 + 1) + ")";
    }
    picture.SetAccessibleText(name);
  }
  // Runs after the loop because the labels take their names from the Tags just set.
  UpdateShipyardScreenReaderLabels();
}

void ShipyardScreen::ShowShipForSale(int slot) {
  if (!IsSlot(slot)) return;
  // The selection moves before the type is tested, so an empty slot can be selected while
  // shownType_ still holds the ship in the panel.
  ShipyardSlot = slot;
  const std::int32_t type = SlotType(slot);
  if (type <= 0) return;  // an empty slot leaves the panel as it was
  // SpecialityClick and MoreClick use this type, so their messages match the panel even when an
  // empty slot is selected.
  shownType_ = type;
  const ShipForSale ship = ::ShowShipForSale(type);
  ShipPicture.LoadPicture(ship.picture);
  ShipName.SetCaption(ship.name);
  ShipDescription.SetCaption(ship.description);
  TypeValue.SetCaption(ship.kind);
  DamageValue.SetCaption(ship.damage);
  ShieldsValue.SetCaption(ship.shields);
  CargoValue.SetCaption(ship.cargo);
  SpecialityValue.SetCaption(ship.special);
  PriceValue.SetCaption(ship.price);
  OldShipValue.SetCaption(ship.oldShip);
  BalanceValue.SetCaption(ship.balance);
}

void ShipyardScreen::UpdateShipyardScreenReaderLabels() {
  const bool shown = BlindCompatibilityMode != 0;
  ReaderLabelsSwitch.SetVisible(shown);
  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    ui::Label& name = *ReaderLabels[static_cast<std::size_t>(slot) + 1];
    name.SetVisible(shown);
    // Captions are renewed only while the labels are shown. Labels hidden during a fill catch up
    // here when the mode is switched on, since the types are still in the Tags.
    if (shown) name.SetCaption(ShipyardSlotReaderName(SlotType(slot)));
  }
}

void ShipyardScreen::SlotClick(int slot) {
  PlayButtonSound();
  ShowShipForSale(slot);
}

void ShipyardScreen::BuyClick() {
  PlayButtonSound();
  // The purchase works on the selected slot, not on shownType_. The function passed along refills
  // the slots and credits and then shows the selected slot again, because the old ship's value and
  // the balance depend on the ship now owned. It reads ShipyardSlot when it runs and holds a plain
  // pointer to this screen, which must still exist then.
  BuyShip(SlotType(ShipyardSlot), [this] {
    FillShipyardSlots();
    ShowShipForSale(ShipyardSlot);
  });
}

void ShipyardScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

void ShipyardScreen::SpecialityClick() {
  // Until a ship has been shown there is no type to describe, so the click does nothing.
  if (shownType_ <= 0) return;
  const std::int32_t special = GetShipProperty(shownType_, spSpecial);
  CallScreen(Screens().ShowMessage3, GetShipSpecialName(special), GetShipSpecialDescription(special));
}

void ShipyardScreen::MoreClick() {
  const std::int32_t type = shownType_;
  if (type <= 0) return;
  CallScreen(Screens().ShowMessage1, GetShipName(type), GetShipDescription(type), ShipScenePicture(type, "_Scene.jpg"));
}

void ShipyardScreen::ReaderLabelsSwitchClick() {
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  // The switch refreshes every screen's labels; this one at least is sure to be.
  UpdateShipyardScreenReaderLabels();
}

void InstallShipyardScreenCalls() {
  ScreenCalls& calls = Screens();
  // Both calls look up the screen pointer when they are made, so they can be installed before the
  // screen exists and do nothing until then.
  calls.ShowShipyardScreen = [] {
    if (shipyardScreen) shipyardScreen->Open();
  };
  calls.UpdateShipyardScreenReaderLabels = [] {
    if (shipyardScreen) shipyardScreen->UpdateShipyardScreenReaderLabels();
  };
}
