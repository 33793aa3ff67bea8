// The equipment screen EquipmentScreen.
#include "trade/screens/equipment_screen.h"

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trade/equipment_hot_spots.h"
#include "trade/equipment_offers.h"
#include "trade/fitted_equipment.h"
#include "ui/accessibility.h"
#include "ui/keyboard_focus.h"

std::int32_t EquipmentClass = ecGuns;
std::int32_t EquipmentHotSpotHover = 0;
std::int32_t EquipmentScreenHover = 0;
EquipmentScreen* equipmentScreen = nullptr;

namespace {

constexpr int kHotSpotWidth = 80, kHotSpotHeight = 62;
constexpr int kShoppingLeft = 111, kShoppingTop = 33;  // where "Upgrade" opens the offer window
constexpr int kSetupLeft = 165, kSetupTop = 47;

// The picture names of a class's hot spot: prefix + "normal.jpg" and so on.
const char* HotSpotPrefix(int equipmentClass) {
  switch (equipmentClass) {
    case ecGuns: return "equipment_gun_";
    case ecMissiles: return "equipment_missile_";
    case ecEngine: return "equipment_engine_";
    case ecCargoSystem: return "equipment_cargo_";
    case ecTargeting: return "equipment_targeting_";
    default: return "equipment_ECM_";
  }
}

// The hot spots' compatibility texts by class.
const char* HotSpotReaderText(int equipmentClass) {
  switch (equipmentClass) {
    case ecGuns: return "Guns upgrade";
    case ecMissiles: return "Missiles upgrade";
    case ecEngine: return "Engines upgrade";
    case ecCargoSystem: return "Cargo space upgrade";
    case ecTargeting: return "Targeting systems upgrade";
    default: return "ECM upgrade";
  }
}

bool IsClass(int equipmentClass) { return equipmentClass >= ecGuns && equipmentClass <= ecEcm; }

}  // namespace

EquipmentScreen::HotSpot::HotSpot(QWidget* parent, const char* panel, const char* picture, const char* label)
    : Panel(parent, panel, 0, 0, kHotSpotWidth, kHotSpotHeight),
      Picture(&Panel, picture, 0, 0, kHotSpotWidth, kHotSpotHeight),
      BlindLabel(&Panel, label, 0, 0, kHotSpotWidth, kHotSpotHeight) {
  Panel.SetTransparent(true);
  Picture.SetStretch(true);
  screen_style::ScreenReaderLabel(BlindLabel, Picture);
  // The words take the whole slot in place of its icon, rather than lying
  // over half of it.
  BlindLabel.SetAlignment(ui::Alignment::Center);
  BlindLabel.SetLayout(ui::Layout::Center);
}

EquipmentScreen::EquipmentScreen() : ui::Form("EquipmentScreen", 795, 432, {.caption = "Ship equipment"}) {
  UpgradeOption = {nullptr, &UpgradeOption1, &UpgradeOption2, &UpgradeOption3, &UpgradeOption4, &UpgradeOption5};
  BlindCompatibility_Label = {nullptr,
                              nullptr,
                              &Upgrade_Targeting.BlindLabel,
                              &Upgrade_ECM.BlindLabel,
                              &Upgrade_Cargo.BlindLabel,
                              &Upgrade_Guns.BlindLabel,
                              &Upgrade_Engine.BlindLabel,
                              &Upgrade_Missile.BlindLabel,
                              &BlindCompatibility_Label8,
                              &BlindCompatibility_Label9,
                              &BlindCompatibility_Label10,
                              &BlindCompatibility_Label11,
                              &BlindCompatibility_Label12};

  screen_style::Heading(Label1);
  for (ui::Label* label : {&Label15, &Label7}) screen_style::Heading(*label);
  screen_style::Value(Label16);
  Image1.SetStretch(true);
  Image2.SetStretch(true);
  screen_style::Value(Label2);
  Label2.SetWordWrap(true);
  for (ui::Label* label : {&Label3, &Label4, &Label8, &Label10}) screen_style::Text(*label);
  for (ui::Label* label : {&Label6, &Label5, &Label9, &Label11}) {
    screen_style::Value(*label);
    label->SetWordWrap(true);
  }
  screen_style::FramedBackground(Image3, "ShipEquipmentScreen_01.jpg");
  screen_style::FramedBackground(Panel2Background, "EquipmentScreenPopup_01.jpg");
  screen_style::Heading(Label12);
  for (int offer = 1; offer <= 5; ++offer) {
    UpgradeOption[offer]->SetStretch(true);
    UpgradeOption[offer]->OnMouseDown = [this, offer](ui::MouseButton, int, int) { UpgradeOptionMouseDown(offer); };
    ui::Label& label = *BlindCompatibility_Label[offer + 7];
    screen_style::ScreenReaderLabel(label, *UpgradeOption[offer]);
    label.OnMouseDown = UpgradeOption[offer]->OnMouseDown;
    // An offer is chosen while the window describes it, and reads that then.
    ui::SetSelectable(*UpgradeOption[offer], [this, offer] {
      const std::int32_t model = offeredModels_[static_cast<std::size_t>(offer)];
      return model != kNoModel && Label14.Tag == model;
    });
    ui::SetReadingDetails(*UpgradeOption[offer],
                          {&Label14, &Label30, &Label18, &Label19, &Label17, &Label20, &Label21, &Label22, &Label23,
                           &Label24, &Label32, &Label33, &Label25, &Label26});
  }
  Image8.SetStretch(true);
  screen_style::Value(Label14);
  screen_style::Text(Label30);
  for (ui::Label* label : {&Label18, &Label17, &Label21, &Label23, &Label32, &Label25}) screen_style::Text(*label);
  for (ui::Label* label : {&Label19, &Label20, &Label22, &Label24, &Label33, &Label26}) screen_style::Value(*label);
  Panel2.Hide();

  for (int c = ecGuns; c <= ecEcm; ++c) {
    HotSpot& spot = HotSpotOf(c);
    spot.BlindLabel.SetCaption(HotSpotReaderText(c));
    spot.Picture.SetAccessibleText(HotSpotReaderText(c));  // its name while the label is hidden
    const auto down = [this, c](ui::MouseButton, int, int) { HotSpotMouseDown(c); };
    const auto move = [this, c](int, int) { HotSpotMouseMove(c); };
    spot.Picture.OnMouseDown = down;
    spot.BlindLabel.OnMouseDown = down;
    spot.Picture.OnMouseMove = move;
    spot.BlindLabel.OnMouseMove = move;
    spot.Picture.LoadPicture(std::string(HotSpotPrefix(c)) + "normal.jpg");
    // A slot is chosen while the screen shows its fitted model, and reads that then.
    ui::SetSelectable(spot.Picture, [this, c] { return EquipmentClass == c; });
    // The six slots are one list: the keys enter it at the selected one.
    ui::JoinFocusGroup(spot.Picture, &Panel6);
    ui::SetReadingDetails(spot.Picture,
                          {&Label7, &Label2, &Label3, &Label6, &Label4, &Label5, &Label8, &Label9, &Label10, &Label11});
  }
  for (ui::Image* background : {&Image1, &Image3, &Image4}) {
    background->OnMouseMove = [this](int, int) { Image3MouseMove(); };
  }

  for (ui::Label* caption : {&Label27, &Label28, &Label29, &Label31}) screen_style::Caption(*caption);
  buttons_.Add(Interface9, "EquipmentScreen_09.jpg", "EquipmentScreenON_09.jpg", &Label27);
  buttons_.Add(Interface10, "EquipmentScreen_10.jpg", "EquipmentScreenON_10.jpg", &Label28);
  buttons_.Add(Popup_Interface19, "EquipmentScreenPopup_19.jpg", "EquipmentScreenPopupON_19.jpg", &Label29);
  buttons_.Add(Popup_Interface20, "EquipmentScreenPopup_20.jpg", "EquipmentScreenPopupON_20.jpg", &Label31);
  // The offers' Close lies beside the screen's own: a reader tells them apart.
  ui::SetReadingName(Popup_Interface20, [this] { return Label31.Text() + " the offers"; });
  // Buy tells what the offer chosen costs, and the credits it leaves.
  ui::SetReadingDetails(Popup_Interface19, {&Label14, &Label25, &Label26, &Label15, &Label16});
  buttons_.SetClick(1, [this] { SpeedButton3Click(); });
  buttons_.SetClick(2, [this] { SpeedButton1Click(); });
  buttons_.SetClick(3, [this] { SpeedButton2Click(); });
  buttons_.SetClick(4, [this] { SpeedButton4Click(); });
}

EquipmentScreen::HotSpot& EquipmentScreen::HotSpotOf(int equipmentClass) {
  switch (equipmentClass) {
    case ecGuns: return Upgrade_Guns;
    case ecMissiles: return Upgrade_Missile;
    case ecEngine: return Upgrade_Engine;
    case ecCargoSystem: return Upgrade_Cargo;
    case ecTargeting: return Upgrade_Targeting;
    default: return Upgrade_ECM;
  }
}

void EquipmentScreen::Open(bool upgradeAllowed) {
  Panel2.Hide();
  Label27.SetEnabled(upgradeAllowed);
  Interface9.SetEnabled(upgradeAllowed);
  SetupEquipmentScreen();
  ShowFittedEquipment(ecGuns);
  ShowModal();
}

void EquipmentScreen::SetupEquipmentScreen() {
  const std::optional<EquipmentSideView> view = GetEquipmentSideView(PlayerShip[TShipRecord::ShipType]);
  if (view) {
    Image1.LoadPicture(view->picture);
    for (int c = ecGuns; c <= ecEcm; ++c) {
      const HotSpotPlace place = view->spots[static_cast<std::size_t>(c)];
      HotSpotOf(c).Panel.SetBounds(place.left, place.top, kHotSpotWidth, kHotSpotHeight);
    }
    Upgrade_Guns.Panel.SetVisible(view->showGuns);
    Upgrade_Missile.Panel.SetVisible(view->showMissiles);
  }
  Panel2.SetLeft(kSetupLeft);
  Panel2.SetTop(kSetupTop);
  UpdateEquipmentScreenReaderLabels();
}

void EquipmentScreen::ShowHotSpotPicture(int equipmentClass, const char* state) {
  HotSpotOf(equipmentClass).Picture.LoadPicture(std::string(HotSpotPrefix(equipmentClass)) + state + ".jpg");
}

void EquipmentScreen::ShowFittedEquipment(int equipmentClass) {
  const FittedEquipmentView view = ::ShowFittedEquipment(equipmentClass);
  Label16.SetCaption(view.credits);
  if (!IsClass(equipmentClass)) return;
  Panel2.Tag = equipmentClass;
  EquipmentClass = equipmentClass;
  Label3.SetCaption("Type:");
  for (int c = ecGuns; c <= ecEcm; ++c) ShowHotSpotPicture(c, c == equipmentClass ? "selected" : "normal");
  Image2.LoadPicture(view.picture);
  Label2.SetCaption(view.name);
  Label6.SetCaption(view.kind);
  const std::array<ui::Label*, 3> captions = {&Label4, &Label8, &Label10};
  const std::array<ui::Label*, 3> values = {&Label5, &Label9, &Label11};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i]->SetCaption(view.captions[i]);
    values[i]->SetCaption(view.values[i]);
  }
}

void EquipmentScreen::UpdateEquipmentScreenReaderLabels() {
  const bool shown = BlindCompatibilityMode == 1;
  for (int n = 2; n <= 12; ++n) BlindCompatibility_Label[static_cast<std::size_t>(n)]->SetVisible(shown);
  if (!shown || !IsClass(Panel2.Tag)) return;
  const UpgradeOffers offers = ::FillUpgradeOptions(Panel2.Tag);
  for (int offer = 1; offer <= 5; ++offer) {
    BlindCompatibility_Label[static_cast<std::size_t>(offer + 7)]->SetCaption(
        offers.offers[static_cast<std::size_t>(offer)].name);
  }
}

void EquipmentScreen::FillUpgradeOptions(int equipmentClass) {
  const UpgradeOffers offers = ::FillUpgradeOptions(equipmentClass);
  Panel2.Tag = equipmentClass;
  if (!offers.title.empty()) Label12.SetCaption(offers.title);
  for (int offer = 1; offer <= 5; ++offer) {
    const UpgradeOffers::Offer& o = offers.offers[static_cast<std::size_t>(offer)];
    offeredModels_[static_cast<std::size_t>(offer)] = o.model;
    UpgradeOption[offer]->Tag = o.model;
    UpgradeOption[offer]->SetAccessibleText(o.name);
    if (!o.picture.empty()) UpgradeOption[offer]->LoadPicture(o.picture);
    if (IsClass(equipmentClass)) UpgradeOption[offer]->Show();
    // The empty slot is shown but offers nothing: no hand, no click.
    UpgradeOption[offer]->setCursor(o.Buyable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  UpdateEquipmentScreenReaderLabels();
}

void EquipmentScreen::ShowModelDetail(std::int32_t model) {
  const ModelDetail detail = ::ShowModelDetail(Panel2.Tag, model);
  Label14.Tag = detail.model;
  Label14.SetCaption(detail.name);
  if (!detail.picture.empty()) Image8.LoadPicture(detail.picture);
  Label30.SetCaption(detail.description);
  Label19.SetCaption(detail.kind);
  const std::array<ui::Label*, 4> captions = {&Label17, &Label21, &Label23, &Label32};
  const std::array<ui::Label*, 4> values = {&Label20, &Label22, &Label24, &Label33};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i]->SetCaption(detail.captions[i]);
    values[i]->SetCaption(detail.values[i]);
  }
  Label25.SetCaption(detail.priceCaption);
  Label26.SetCaption(detail.price);
}

void EquipmentScreen::RestoreHoveredHotSpot() {
  if (IsClass(EquipmentHotSpotHover) && EquipmentHotSpotHover != EquipmentClass) {
    ShowHotSpotPicture(EquipmentHotSpotHover, "normal");
  }
}

void EquipmentScreen::HotSpotMouseDown(int equipmentClass) {
  PlayButtonSound();
  EquipmentClass = equipmentClass;
  ShowFittedEquipment(equipmentClass);
  RestoreHoveredHotSpot();
}

void EquipmentScreen::HotSpotMouseMove(int equipmentClass) {
  if (EquipmentHotSpotHover == equipmentClass) return;
  RestoreHoveredHotSpot();
  if (equipmentClass != EquipmentClass) {
    ShowHotSpotPicture(equipmentClass, "mouseover");
    EquipmentHotSpotHover = equipmentClass;
  }
}

void EquipmentScreen::Image3MouseMove() {
  RestoreHoveredHotSpot();
  EquipmentHotSpotHover = 0;
}

void EquipmentScreen::UpgradeOptionMouseDown(int offer) {
  const std::int32_t model = offeredModels_[static_cast<std::size_t>(offer)];
  if (model == kNoModel) return;  // the empty slot offers nothing to look at or buy
  PlayButtonSound();
  ShowModelDetail(model);
}

void EquipmentScreen::SpeedButton1Click() {
  PlayButtonSound();
  Close();
}

void EquipmentScreen::SpeedButton2Click() {
  PlayButtonSound();
  const int equipmentClass = Panel2.Tag;
  const std::int32_t model = Label14.Tag;
  if (BuyUpgrade(equipmentClass, model) != UpgradeResult::Upgraded) return;
  SetupEquipmentScreen();
  ShowFittedEquipment(equipmentClass);
  FillUpgradeOptions(equipmentClass);
  ShowModelDetail(model);
}

void EquipmentScreen::SpeedButton3Click() {
  if (!Interface9.Enabled()) return;
  PlayButtonSound();
  FillUpgradeOptions(EquipmentClass);
  ShowModelDetail(offeredModels_[1]);
  Panel2.SetLeft(kShoppingLeft);
  Panel2.SetTop(kShoppingTop);
  Panel2.Show();
  Panel2.raise();
}

void EquipmentScreen::SpeedButton4Click() {
  PlayButtonSound();
  Panel2.Hide();
}
