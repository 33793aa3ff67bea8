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

// Runs the screen where the player looks over the fitted equipment of a ship and buys upgrades. A
// press on a hot spot selects a class, and ShowFittedEquipment fills the panel for it and records
// the class in EquipmentClass and OfferPanel.Tag. UpgradeClick then fills the offer window through
// FillUpgradeOptions and describes one model through ShowModelDetail, which leaves that model in
// DetailName.Tag. BuyClick reads both tags to know what to buy, so they must be set in that order.
// The figures and texts come from free functions, some with the same names as the methods, called
// with a leading "::".
std::int32_t EquipmentClass = ecGuns;
std::int32_t EquipmentHotSpotHover = 0;
std::int32_t EquipmentScreenHover = 0;
EquipmentScreen* equipmentScreen = nullptr;

namespace {

// All six slots have one size; a ship's side view supplies only their left and top.
constexpr int kHotSpotWidth = 80, kHotSpotHeight = 62;
constexpr int kShoppingLeft = 111, kShoppingTop = 33;  // where "Upgrade" opens the offer window
// Where SetupEquipmentScreen puts the offer window, the same place as its bounds in the header.
constexpr int kSetupLeft = 165, kSetupTop = 47;

// The picture names of a class's hot spot: prefix + "normal.jpg" and so on.
const char* HotSpotPrefix(int equipmentClass) {
  // The default stands for ecEcm, so a value outside the classes gets the ECM pictures too.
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

// Relies on the class codes being consecutive, 1 to 6. The value 0, used for "no hot spot under
// the mouse", is not a class.
bool IsClass(int equipmentClass) { return equipmentClass >= ecGuns && equipmentClass <= ecEcm; }

}  // namespace

// Picture and label are children of the panel and placed relative to it, so moving or hiding the
// panel takes both along. All slots start at 0, 0 until SetupEquipmentScreen places them.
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
  // Offer n is at index n; index 0 is null.
  OfferPictures = {nullptr, &OfferPicture1, &OfferPicture2, &OfferPicture3, &OfferPicture4, &OfferPicture5};
  // Indexes 0 and 1 are null, 2 to 7 are the hot spots' labels and 8 to 12 the offers' labels, so
  // offer n has its label at n + 7: offer 1 at 8, offer 5 at 12. The loops below count on this
  // layout.
  ReaderLabels = {nullptr,
                  nullptr,
                  &TargetingHotSpot.BlindLabel,
                  &EcmHotSpot.BlindLabel,
                  &CargoHotSpot.BlindLabel,
                  &GunsHotSpot.BlindLabel,
                  &EngineHotSpot.BlindLabel,
                  &MissileHotSpot.BlindLabel,
                  &OfferReaderLabel1,
                  &OfferReaderLabel2,
                  &OfferReaderLabel3,
                  &OfferReaderLabel4,
                  &OfferReaderLabel5};

  screen_style::Heading(TitleLabel);
  for (ui::Label* label : {&CreditsLabel, &FittedHeading}) screen_style::Heading(*label);
  screen_style::Value(CreditsValue);
  SideViewPicture.SetStretch(true);
  FittedPicture.SetStretch(true);
  screen_style::Value(FittedName);
  FittedName.SetWordWrap(true);
  for (ui::Label* label : {&FittedTypeLabel, &FittedFirstLabel, &FittedSecondLabel, &FittedThirdLabel})
    screen_style::Text(*label);
  for (ui::Label* label : {&FittedTypeValue, &FittedFirstValue, &FittedSecondValue, &FittedThirdValue}) {
    screen_style::Value(*label);
    label->SetWordWrap(true);
  }
  screen_style::FramedBackground(Background, "ShipEquipmentScreen_01.jpg");
  screen_style::FramedBackground(OfferBackground, "EquipmentScreenPopup_01.jpg");
  screen_style::Heading(OfferTitle);
  for (int offer = 1; offer <= 5; ++offer) {
    OfferPictures[offer]->SetStretch(true);
    OfferPictures[offer]->OnMouseDown = [this, offer](ui::MouseButton, int, int) { OfferMouseDown(offer); };
    ui::Label& label = *ReaderLabels[offer + 7];
    screen_style::ScreenReaderLabel(label, *OfferPictures[offer]);
    // The label takes the picture's handler, so a press on the words chooses the offer just as a
    // press on the picture does.
    label.OnMouseDown = OfferPictures[offer]->OnMouseDown;
    // An offer is chosen while the window describes it, and reads that then.
    ui::SetSelectable(*OfferPictures[offer], [this, offer] {
      // Both values are read when asked, so the answer follows the window's present contents. An
      // empty slot holds kNoModel and is never the chosen one, even if DetailName.Tag holds
      // kNoModel as well.
      const std::int32_t model = offeredModels_[static_cast<std::size_t>(offer)];
      return model != kNoModel && DetailName.Tag == model;
    });
    ui::SetReadingDetails(*OfferPictures[offer],
                          {&DetailName, &DetailDescription, &DetailTypeLabel, &DetailTypeValue, &DetailFirstLabel,
                           &DetailFirstValue, &DetailSecondLabel, &DetailSecondValue, &DetailThirdLabel,
                           &DetailThirdValue, &DetailFourthLabel, &DetailFourthValue, &PriceLabel, &PriceValue});
  }
  DetailPicture.SetStretch(true);
  screen_style::Value(DetailName);
  screen_style::Text(DetailDescription);
  for (ui::Label* label :
       {&DetailTypeLabel, &DetailFirstLabel, &DetailSecondLabel, &DetailThirdLabel, &DetailFourthLabel, &PriceLabel})
    screen_style::Text(*label);
  for (ui::Label* label :
       {&DetailTypeValue, &DetailFirstValue, &DetailSecondValue, &DetailThirdValue, &DetailFourthValue, &PriceValue})
    screen_style::Value(*label);
  OfferPanel.Hide();

  for (int c = ecGuns; c <= ecEcm; ++c) {
    HotSpot& spot = HotSpotOf(c);
    spot.BlindLabel.SetCaption(HotSpotReaderText(c));
    spot.Picture.SetAccessibleText(HotSpotReaderText(c));  // its name while the label is hidden
    // When shown, the label covers its slot completely, so it needs the same press and move
    // handlers as the picture below it.
    const auto down = [this, c](ui::MouseButton, int, int) { HotSpotMouseDown(c); };
    const auto move = [this, c](int, int) { HotSpotMouseMove(c); };
    spot.Picture.OnMouseDown = down;
    spot.BlindLabel.OnMouseDown = down;
    spot.Picture.OnMouseMove = move;
    spot.BlindLabel.OnMouseMove = move;
    spot.Picture.LoadPicture(std::string(HotSpotPrefix(c)) + "normal.jpg");
    // A slot is chosen while the screen shows its fitted model, and reads that then.
    ui::SetSelectable(spot.Picture, [c] { return EquipmentClass == c; });
    // The six slots are one list: the keys enter it at the selected one.
    ui::JoinFocusGroup(spot.Picture, &SideViewPanel);
    ui::SetReadingDetails(spot.Picture, {&FittedHeading, &FittedName, &FittedTypeLabel, &FittedTypeValue,
                                         &FittedFirstLabel, &FittedFirstValue, &FittedSecondLabel, &FittedSecondValue,
                                         &FittedThirdLabel, &FittedThirdValue});
  }
  // The slots report only moves onto themselves. Leaving one is noticed when the mouse next moves
  // over one of these backgrounds.
  for (ui::Image* background : {&SideViewPicture, &Background, &FittedBackground}) {
    background->OnMouseMove = [this](int, int) { BackgroundMouseMove(); };
  }

  for (ui::Label* caption : {&UpgradeLabel, &CloseLabel, &BuyLabel, &OfferCloseLabel}) screen_style::Caption(*caption);
  // The order of these calls has to match the codes kButtonUpgrade to kButtonOfferClose, 1 to 4,
  // which SetClick uses below.
  buttons_.Add(UpgradeButton, "EquipmentScreen_09.jpg", "EquipmentScreenON_09.jpg", &UpgradeLabel);
  buttons_.Add(CloseButton, "EquipmentScreen_10.jpg", "EquipmentScreenON_10.jpg", &CloseLabel);
  buttons_.Add(BuyButton, "EquipmentScreenPopup_19.jpg", "EquipmentScreenPopupON_19.jpg", &BuyLabel);
  buttons_.Add(OfferCloseButton, "EquipmentScreenPopup_20.jpg", "EquipmentScreenPopupON_20.jpg", &OfferCloseLabel);
  // The offers' Close lies beside the screen's own: a reader tells them apart.
  ui::SetReadingName(OfferCloseButton, [this] { return OfferCloseLabel.Text() + " the offers"; });
  // Buy tells what the offer chosen costs, and the credits it leaves.
  ui::SetReadingDetails(BuyButton, {&DetailName, &PriceLabel, &PriceValue, &CreditsLabel, &CreditsValue});
  buttons_.SetClick(kButtonUpgrade, [this] { UpgradeClick(); });
  buttons_.SetClick(kButtonClose, [this] { CloseClick(); });
  buttons_.SetClick(kButtonBuy, [this] { BuyClick(); });
  buttons_.SetClick(kButtonOfferClose, [this] { OfferCloseClick(); });
}

EquipmentScreen::HotSpot& EquipmentScreen::HotSpotOf(int equipmentClass) {
  switch (equipmentClass) {
    case ecGuns: return GunsHotSpot;
    case ecMissiles: return MissileHotSpot;
    case ecEngine: return EngineHotSpot;
    case ecCargoSystem: return CargoHotSpot;
    case ecTargeting: return TargetingHotSpot;
    default: return EcmHotSpot;
  }
}

// Each opening starts afresh: the offer window is hidden, whatever was open last time, and guns
// are selected. With upgradeAllowed false the fitted equipment can still be viewed class by class,
// but UpgradeClick does nothing.
void EquipmentScreen::Open(bool upgradeAllowed) {
  OfferPanel.Hide();
  UpgradeLabel.SetEnabled(upgradeAllowed);
  UpgradeButton.SetEnabled(upgradeAllowed);
  SetupEquipmentScreen();
  ShowFittedEquipment(ecGuns);
  ShowModal();
}

void EquipmentScreen::SetupEquipmentScreen() {
  const std::optional<EquipmentSideView> view = GetEquipmentSideView(PlayerShip[TShipRecord::ShipType]);
  // Without a side view for the ship type, the picture and the slots stay as they were.
  if (view) {
    SideViewPicture.LoadPicture(view->picture);
    for (int c = ecGuns; c <= ecEcm; ++c) {
      const HotSpotPlace place = view->spots[static_cast<std::size_t>(c)];
      HotSpotOf(c).Panel.SetBounds(place.left, place.top, kHotSpotWidth, kHotSpotHeight);
    }
    // Only the gun and missile slots can be hidden by the side view; the other four are not
    // switched here.
    GunsHotSpot.Panel.SetVisible(view->showGuns);
    MissileHotSpot.Panel.SetVisible(view->showMissiles);
  }
  OfferPanel.SetLeft(kSetupLeft);
  OfferPanel.SetTop(kSetupTop);
  UpdateEquipmentScreenReaderLabels();
}

// The state is "normal", "selected" or "mouseover": ecEngine with "mouseover" loads
// "equipment_engine_mouseover.jpg".
void EquipmentScreen::ShowHotSpotPicture(int equipmentClass, const char* state) {
  HotSpotOf(equipmentClass).Picture.LoadPicture(std::string(HotSpotPrefix(equipmentClass)) + state + ".jpg");
}

void EquipmentScreen::ShowFittedEquipment(int equipmentClass) {
  // The leading "::" calls the free function that gathers the texts; without it the method would
  // call itself.
  const FittedEquipmentView view = ::ShowFittedEquipment(equipmentClass);
  CreditsValue.SetCaption(view.credits);
  // The credits are already refreshed at this point; for a value that is no class nothing else
  // changes, and the last selection stays.
  if (!IsClass(equipmentClass)) return;
  // The offer window works on the class in this tag, while the hot spots compare with
  // EquipmentClass, so both are set together.
  OfferPanel.Tag = equipmentClass;
  EquipmentClass = equipmentClass;
  FittedTypeLabel.SetCaption("Type:");
  // Repainting all six slots leaves exactly one "selected" without having to know which one was
  // selected before.
  for (int c = ecGuns; c <= ecEcm; ++c) ShowHotSpotPicture(c, c == equipmentClass ? "selected" : "normal");
  FittedPicture.LoadPicture(view.picture);
  FittedName.SetCaption(view.name);
  FittedTypeValue.SetCaption(view.kind);
  const std::array<ui::Label*, 3> captions = {&FittedFirstLabel, &FittedSecondLabel, &FittedThirdLabel};
  const std::array<ui::Label*, 3> values = {&FittedFirstValue, &FittedSecondValue, &FittedThirdValue};
  // Captions and values are matched by position, because what the three lines tell depends on the
  // class.
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i]->SetCaption(view.captions[i]);
    values[i]->SetCaption(view.values[i]);
  }
}

void EquipmentScreen::UpdateEquipmentScreenReaderLabels() {
  const bool shown = BlindCompatibilityMode == 1;
  for (int n = 2; n <= 12; ++n) ReaderLabels[static_cast<std::size_t>(n)]->SetVisible(shown);
  // The hot spots' words were set once in the constructor, so only the offers' names are renewed,
  // and only when the labels are visible and a class is known.
  if (!shown || !IsClass(OfferPanel.Tag)) return;
  const UpgradeOffers offers = ::FillUpgradeOptions(OfferPanel.Tag);
  for (int offer = 1; offer <= 5; ++offer) {
    ReaderLabels[static_cast<std::size_t>(offer) + 7]->SetCaption(offers.offers[static_cast<std::size_t>(offer)].name);
  }
}

void EquipmentScreen::FillUpgradeOptions(int equipmentClass) {
  const UpgradeOffers offers = ::FillUpgradeOptions(equipmentClass);
  // The tag must be set before the reader labels are updated at the end, as they look up their
  // names by it.
  OfferPanel.Tag = equipmentClass;
  // An empty title or picture name keeps what was shown before.
  if (!offers.title.empty()) OfferTitle.SetCaption(offers.title);
  for (int offer = 1; offer <= 5; ++offer) {
    const UpgradeOffers::Offer& o = offers.offers[static_cast<std::size_t>(offer)];
    // Later presses on the slot look the model up here, so this entry must always match the
    // picture and name on show.
    offeredModels_[static_cast<std::size_t>(offer)] = o.model;
    OfferPictures[offer]->Tag = o.model;
    OfferPictures[offer]->SetAccessibleText(o.name);
    if (!o.picture.empty()) OfferPictures[offer]->LoadPicture(o.picture);
    if (IsClass(equipmentClass)) OfferPictures[offer]->Show();
    // The empty slot is shown but offers nothing: no hand, no click.
    OfferPictures[offer]->setCursor(o.Buyable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  UpdateEquipmentScreenReaderLabels();
}

void EquipmentScreen::ShowModelDetail(std::int32_t model) {
  // The model is looked up within the class in OfferPanel.Tag, so the tag has to be right before
  // this call.
  const ModelDetail detail = ::ShowModelDetail(OfferPanel.Tag, model);
  // BuyClick buys the model kept here, and the offer pictures compare with it to tell which one is
  // chosen.
  DetailName.Tag = detail.model;
  DetailName.SetCaption(detail.name);
  if (!detail.picture.empty()) DetailPicture.LoadPicture(detail.picture);
  DetailDescription.SetCaption(detail.description);
  DetailTypeValue.SetCaption(detail.kind);
  const std::array<ui::Label*, 4> captions = {&DetailFirstLabel, &DetailSecondLabel, &DetailThirdLabel,
                                              &DetailFourthLabel};
  const std::array<ui::Label*, 4> values = {&DetailFirstValue, &DetailSecondValue, &DetailThirdValue,
                                            &DetailFourthValue};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i]->SetCaption(detail.captions[i]);
    values[i]->SetCaption(detail.values[i]);
  }
  PriceLabel.SetCaption(detail.priceCaption);
  PriceValue.SetCaption(detail.price);
}

// Puts a "mouseover" slot back to "normal" unless it has become the selected one. If the mouse is
// over the engine slot and it is pressed, hover and selection are both ecEngine, and its
// "selected" picture stays.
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
  // Moves within one slot arrive again and again; leaving here avoids loading the same picture
  // each time.
  if (EquipmentHotSpotHover == equipmentClass) return;
  RestoreHoveredHotSpot();
  // The selected slot keeps its own picture and is never painted "mouseover".
  if (equipmentClass != EquipmentClass) {
    ShowHotSpotPicture(equipmentClass, "mouseover");
    EquipmentHotSpotHover = equipmentClass;
  }
}

void EquipmentScreen::BackgroundMouseMove() {
  RestoreHoveredHotSpot();
  // Without this reset, coming back to the same slot would be taken for a move within it and would
  // not highlight it.
  EquipmentHotSpotHover = 0;
}

void EquipmentScreen::OfferMouseDown(int offer) {
  const std::int32_t model = offeredModels_[static_cast<std::size_t>(offer)];
  if (model == kNoModel) return;  // the empty slot offers nothing to look at or buy
  PlayButtonSound();
  ShowModelDetail(model);
}

void EquipmentScreen::CloseClick() {
  PlayButtonSound();
  Close();
}

void EquipmentScreen::BuyClick() {
  PlayButtonSound();
  // Class and model are taken before the purchase and used for the whole refresh, so the window
  // ends up describing the model just bought.
  const int equipmentClass = OfferPanel.Tag;
  const std::int32_t model = DetailName.Tag;
  // Any other result leaves the screen as it stands.
  if (BuyUpgrade(equipmentClass, model) != UpgradeResult::Upgraded) return;
  // A purchase changes the credits, the fitted model and possibly the offers, so all are shown
  // again. FillUpgradeOptions goes before ShowModelDetail, as when the window is opened.
  SetupEquipmentScreen();
  ShowFittedEquipment(equipmentClass);
  FillUpgradeOptions(equipmentClass);
  ShowModelDetail(model);
}

void EquipmentScreen::UpgradeClick() {
  // Open disables the button when the screen is only for viewing; this check stops the click
  // before any sound or window.
  if (!UpgradeButton.Enabled()) return;
  PlayButtonSound();
  FillUpgradeOptions(EquipmentClass);
  // The window opens with the first offer described, so Buy has a model to refer to from the
  // start. The offers must be filled first, since offeredModels_[1] comes from them.
  ShowModelDetail(offeredModels_[1]);
  // From 111 the window, 460 wide, ends at 571 and leaves the fitted panel at 588 uncovered, so
  // old and new model can be compared.
  OfferPanel.SetLeft(kShoppingLeft);
  OfferPanel.SetTop(kShoppingTop);
  OfferPanel.Show();
  // The window lies over the side view, so it is brought to the front of its siblings.
  OfferPanel.raise();
}

void EquipmentScreen::OfferCloseClick() {
  PlayButtonSound();
  // Only hides the window; its tags and offers remain until UpgradeClick fills them again.
  OfferPanel.Hide();
}
