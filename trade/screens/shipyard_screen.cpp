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

std::int32_t ShipyardSlot = 1;
std::int32_t ShipyardHover = 0;
ShipyardScreen* shipyardScreen = nullptr;

namespace {

constexpr ui::Color kPanelText = ui::Rgb(200, 214, 230);
constexpr ui::Color kMoreHot = ui::colors::Red;
constexpr ui::Color kMoreCold = ui::colors::White;

bool IsSlot(int slot) { return slot >= 1 && slot <= kShipyardSlotCount; }

}  // namespace

ShipyardScreen::ShipyardScreen() : ui::Form("ShipyardScreen", 800, 600, {.caption = "Kestrovan 5 - Shipyard"}) {
  SetColor(ui::Rgb(6, 10, 20));
  screen_style::FramedBackground(Image1, "ShipPurchaseScreen_01.jpg");
  Pic_Ship = {nullptr,    &Pic_Ship1, &Pic_Ship2, &Pic_Ship3,  &Pic_Ship4,  &Pic_Ship5, &Pic_Ship6,
              &Pic_Ship7, &Pic_Ship8, &Pic_Ship9, &Pic_Ship10, &Pic_Ship11, &Pic_Ship12};
  BlindCompatibility_Label = {nullptr,
                              &BlindCompatibility_Label1,
                              &BlindCompatibility_Label2,
                              &BlindCompatibility_Label3,
                              &BlindCompatibility_Label4,
                              &BlindCompatibility_Label5,
                              &BlindCompatibility_Label6,
                              &BlindCompatibility_Label7,
                              &BlindCompatibility_Label8,
                              &BlindCompatibility_Label9,
                              &BlindCompatibility_Label10,
                              &BlindCompatibility_Label11,
                              &BlindCompatibility_Label12,
                              &BlindCompatibility_Label13};

  screen_style::Heading(Label1);
  screen_style::Heading(Label15);
  screen_style::Value(Label16);
  for (ui::Label* label : {&Label13, &Label14, &Label17, &Label18, &Label19, &Label21})
    screen_style::SubHeading(*label);
  Label20.SetCaption("Battleships are not for sale to civilians.");
  Label22.SetCaption("Carriers are not for sale to civilians.");
  for (ui::Label* label : {&Label20, &Label22}) screen_style::Text(*label);

  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    ui::Image& picture = *Pic_Ship[slot];
    picture.SetStretch(true);
    picture.setCursor(Qt::PointingHandCursor);
    picture.OnClick = [this, slot] { Pic_ShipClick(slot); };
    ui::SetSelectable(picture, [slot] { return ShipyardSlot == slot; });
    ui::Label& name = *BlindCompatibility_Label[static_cast<std::size_t>(slot + 1)];
    screen_style::ScreenReaderLabel(name, picture);
    ui::KeepsOwnName(picture);  // an empty slot is told apart by its row
    ui::SetReadingDetails(
        picture, {&Label2, &Label26, &Label3, &Label6, &Label4, &Label5, &Label8, &Label9, &Label10, &Label11, &Label12,
                  &Label27, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33});
    name.OnClick = picture.OnClick;
    name.Hide();
  }

  // Buy tells what the ship costs against the old one.
  ui::SetReadingDetails(Interface31,
                        {&Label2, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label15, &Label16});
  Interface3.SetStretch(true);
  screen_style::Value(Label2);
  screen_style::Text(Label26);
  Label26.SetFontColor(kPanelText);
  screen_style::Text(Label37);
  Label37.SetFontColor(kMoreCold);
  Label37.setCursor(Qt::PointingHandCursor);
  Label37.OnClick = [this] { Label37Click(); };
  Label37.OnMouseMove = [this](int, int) { Label37.SetFontColor(kMoreHot); };
  Label37.OnMouseLeave = [this] { Label37.SetFontColor(kMoreCold); };
  for (ui::Label* label : {&Label3, &Label4, &Label8, &Label10, &Label12, &Label28, &Label30, &Label32})
    screen_style::Text(*label);
  for (ui::Label* label : {&Label6, &Label5, &Label9, &Label11, &Label27, &Label29, &Label31, &Label33})
    screen_style::Value(*label);
  Label27.setCursor(Qt::PointingHandCursor);
  Label27.OnClick = [this] { Label27Click(); };

  screen_style::ScreenReaderLabel(BlindCompatibility_Label1);
  BlindCompatibility_Label1.OnClick = [this] { BlindCompatibility_Label1Click(); };
  BlindCompatibility_Label1.Hide();

  for (ui::Label* caption : {&Label35, &Label36}) screen_style::Caption(*caption);
  buttons_.Add(Interface31, "ShipPurchaseScreen_31.jpg", "ShipPurchaseScreen_31_Highlighted.jpg", &Label35);
  buttons_.Add(Interface35, "ShipPurchaseScreen_35.jpg", "ShipPurchaseScreen_35_Highlighted.jpg", &Label36);
  buttons_.SetClick(1, [this] { SpeedButton3Click(); });
  buttons_.SetClick(2, [this] { SpeedButton1Click(); });
  // The background and the last slot put the highlighted button back.
  buttons_.RestoreOver(Image1);
  buttons_.RestoreOver(Pic_Ship12);
}

std::int32_t ShipyardScreen::SlotType(int slot) const { return IsSlot(slot) ? Pic_Ship[slot]->Tag : 0; }

void ShipyardScreen::Open() {
  FillShipyardSlots();
  ShowShipForSale(1);
  buttons_.Restore();
  ShowModal();
}

void ShipyardScreen::FillShipyardSlots() {
  const ShipyardSlots offers = ::FillShipyardSlots();
  Label16.SetCaption(offers.credits);
  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    ui::Image& picture = *Pic_Ship[slot];
    // An owner without a list (the pirates) leaves the types of the last fill.
    if (offers.filled) picture.Tag = offers.types[static_cast<std::size_t>(slot)];
    picture.LoadPicture(ShipyardSlotPicture(picture.Tag));
    // An empty slot is told apart from the others by its row's class.
    const ui::Label* row[] = {&Label13, &Label14, &Label17, &Label18};
    std::string name = ShipyardSlotReaderName(picture.Tag);
    if (picture.Tag <= 0) {
      std::string heading = row[std::min((slot - 1) / 3, 3)]->Text();
      if (!heading.empty() && heading.back() == ':') heading.pop_back();
      name += " (" + heading + ", " + std::to_string((slot - 1) % 3 + 1) + ")";
    }
    picture.SetAccessibleText(name);
  }
  UpdateShipyardScreenReaderLabels();
}

void ShipyardScreen::ShowShipForSale(int slot) {
  if (!IsSlot(slot)) return;
  ShipyardSlot = slot;
  const std::int32_t type = SlotType(slot);
  if (type <= 0) return;  // an empty slot leaves the panel as it was
  shownType_ = type;
  const ShipForSale ship = ::ShowShipForSale(type);
  Interface3.LoadPicture(ship.picture);
  Label2.SetCaption(ship.name);
  Label26.SetCaption(ship.description);
  Label6.SetCaption(ship.kind);
  Label5.SetCaption(ship.damage);
  Label9.SetCaption(ship.shields);
  Label11.SetCaption(ship.cargo);
  Label27.SetCaption(ship.special);
  Label29.SetCaption(ship.price);
  Label31.SetCaption(ship.oldShip);
  Label33.SetCaption(ship.balance);
}

void ShipyardScreen::UpdateShipyardScreenReaderLabels() {
  const bool shown = BlindCompatibilityMode != 0;
  BlindCompatibility_Label1.SetVisible(shown);
  for (int slot = 1; slot <= kShipyardSlotCount; ++slot) {
    ui::Label& name = *BlindCompatibility_Label[static_cast<std::size_t>(slot + 1)];
    name.SetVisible(shown);
    if (shown) name.SetCaption(ShipyardSlotReaderName(SlotType(slot)));
  }
}

void ShipyardScreen::Pic_ShipClick(int slot) {
  PlayButtonSound();
  ShowShipForSale(slot);
}

void ShipyardScreen::SpeedButton3Click() {
  PlayButtonSound();
  BuyShip(SlotType(ShipyardSlot), [this] {
    FillShipyardSlots();
    ShowShipForSale(ShipyardSlot);
  });
}

void ShipyardScreen::SpeedButton1Click() {
  PlayButtonSound();
  Close();
}

void ShipyardScreen::Label27Click() {
  if (shownType_ <= 0) return;
  const std::int32_t special = GetShipProperty(shownType_, spSpecial);
  CallScreen(Screens().ShowMessage3, GetShipSpecialName(special), GetShipSpecialDescription(special));
}

void ShipyardScreen::Label37Click() {
  const std::int32_t type = shownType_;
  if (type <= 0) return;
  CallScreen(Screens().ShowMessage1, GetShipName(type), GetShipDescription(type), ShipScenePicture(type, "_Scene.jpg"));
}

void ShipyardScreen::BlindCompatibility_Label1Click() {
  CallScreen(Screens().ToggleBlindCompatibilityMode);
  // The switch refreshes every screen's labels; this one at least is sure to be.
  UpdateShipyardScreenReaderLabels();
}

void InstallShipyardScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.ShowShipyardScreen = [] {
    if (shipyardScreen) shipyardScreen->Open();
  };
  calls.UpdateShipyardScreenReaderLabels = [] {
    if (shipyardScreen) shipyardScreen->UpdateShipyardScreenReaderLabels();
  };
}
