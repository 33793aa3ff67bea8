#pragma once
// The pirate hideout screen: the outpost's name, site, fee and debts, the
// purchase offer or the owner's welcome, the services of the hideout and the
// four paid actions of an owned outpost.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// The highlighted button, a PirateHideoutScreen::kButton...: 0 none, 1 pay
// debts, 2 buy, 3 explore, 4 hide, 5 hire pirates, 6 contraband, 7 attack,
// 8 leave, 9..12 the four actions.
extern std::int32_t HideoutScreenHover;

class PirateHideoutScreen : public ui::Form {
 public:
  PirateHideoutScreen();

  static constexpr int kNoButton = 0, kButtonPayDebts = 1, kButtonBuy = 2, kButtonExplore = 3, kButtonHide = 4,
                       kButtonHire = 5, kButtonContraband = 6, kButtonAttack = 7, kButtonLeave = 8,
                       kFirstActionButton = 9;  // the four actions by column: 9..12

  // The surroundings: header, the outpost's picture, the offer, the services,
  // the actions.
  ui::Image Background{this, "Background", 0, 0, 677, 575};  // the framed background with its header
  ui::Label TitleLabel{this, "TitleLabel", 16, 8, 645, 32};  // the outpost's name

  ui::Image OutpostPicture{this, "OutpostPicture", 14, 58, 250, 150};
  ui::Label CodenameLabel{this, "CodenameLabel", 14, 216, 130, 18, "Hideout codename:"};
  ui::Edit CodenameEdit{this, "CodenameEdit", 14, 236, 250, 22};
  ui::Label SiteLabel{this, "SiteLabel", 14, 266, 80, 18, "Site:"};
  ui::Label SiteValue{this, "SiteValue", 100, 266, 164, 18};
  ui::Label CostsLabel{this, "CostsLabel", 14, 286, 80, 18, "Costs:"};
  ui::Label CostsValue{this, "CostsValue", 100, 286, 164, 18};
  ui::Label DebtsLabel{this, "DebtsLabel", 14, 306, 80, 18, "Your debts:"};
  ui::Label DebtsValue{this, "DebtsValue", 100, 306, 164, 18};

  // The offer, or the owner's welcome.
  ui::Image OfferBackground{this, "OfferBackground", 278, 58, 385, 210};
  ui::Label OfferHeading{this, "OfferHeading", 292, 66, 357, 26};
  ui::Label OfferText{this, "OfferText", 292, 98, 357, 22};
  ui::Label OfferPrice{this, "OfferPrice", 292, 122, 357, 28};
  ui::Label OfferSlogan{this, "OfferSlogan", 292, 152, 357, 22};
  ui::Label OfferTrademark{this, "OfferTrademark", 292, 176, 357, 18};
  ui::Image PayDebtsButton{this, "PayDebtsButton", 292, 224, 170, 34};
  ui::Label PayDebtsLabel{this, "PayDebtsLabel", 292, 224, 170, 34, "Pay debts"};
  ui::Image BuyButton{this, "BuyButton", 478, 224, 170, 34};
  ui::Label BuyLabel{this, "BuyLabel", 478, 224, 170, 34, "Buy hideout"};

  // The hideout's services.
  ui::Image ExploreButton{this, "ExploreButton", 14, 332, 250, 30};
  ui::Label ExploreLabel{this, "ExploreLabel", 14, 332, 250, 30, "Explore"};
  ui::Image HideButton{this, "HideButton", 14, 366, 250, 30};
  ui::Label HideLabel{this, "HideLabel", 14, 366, 250, 30, "Hide"};
  ui::Image HireButton{this, "HireButton", 14, 400, 250, 30};
  ui::Label HireLabel{this, "HireLabel", 14, 400, 250, 30, "Hire pirates"};
  ui::Image ContrabandButton{this, "ContrabandButton", 14, 434, 250, 30};
  ui::Label ContrabandLabel{this, "ContrabandLabel", 14, 434, 250, 30, "Trade contraband"};
  ui::Image AttackButton{this, "AttackButton", 14, 468, 250, 30};
  ui::Label AttackLabel{this, "AttackLabel", 14, 468, 250, 30, "Attack && Plunder"};
  ui::Image LeaveButton{this, "LeaveButton", 14, 530, 250, 32};
  ui::Label LeaveLabel{this, "LeaveLabel", 14, 530, 250, 32, "Leave outpost"};

  // The four actions: picture, button, price line and caption, by column.
  ui::Label ActionsHeading{this, "ActionsHeading", 278, 280, 385, 20, "Outpost actions:"};
  ui::Image ActionPicture1{this, "ActionPicture1", 278, 304, 91, 90};
  ui::Image ActionButton1{this, "ActionButton1", 278, 398, 91, 30};
  ui::Label ActionName1{this, "ActionName1", 278, 398, 91, 30};
  ui::Label ActionPrice1{this, "ActionPrice1", 278, 432, 91, 18};
  ui::Label ActionCaption1{this, "ActionCaption1", 278, 452, 91, 34};
  ui::Image ActionPicture2{this, "ActionPicture2", 375, 304, 91, 90};
  ui::Image ActionButton2{this, "ActionButton2", 375, 398, 91, 30};
  ui::Label ActionName2{this, "ActionName2", 375, 398, 91, 30};
  ui::Label ActionPrice2{this, "ActionPrice2", 375, 432, 91, 18};
  ui::Label ActionCaption2{this, "ActionCaption2", 375, 452, 91, 34};
  ui::Image ActionPicture3{this, "ActionPicture3", 472, 304, 91, 90};
  ui::Image ActionButton3{this, "ActionButton3", 472, 398, 91, 30};
  ui::Label ActionName3{this, "ActionName3", 472, 398, 91, 30};
  ui::Label ActionPrice3{this, "ActionPrice3", 472, 432, 91, 18};
  ui::Label ActionCaption3{this, "ActionCaption3", 472, 452, 91, 34};
  ui::Image ActionPicture4{this, "ActionPicture4", 569, 304, 91, 90};
  ui::Image ActionButton4{this, "ActionButton4", 569, 398, 91, 30};
  ui::Label ActionName4{this, "ActionName4", 569, 398, 91, 30};
  ui::Label ActionPrice4{this, "ActionPrice4", 569, 432, 91, 18};
  ui::Label ActionCaption4{this, "ActionCaption4", 569, 452, 91, 34};
  // By column 1..4 (0 unused).
  std::array<ui::Image*, 5> ActionPicture{};
  std::array<ui::Image*, 5> ActionButton{};
  std::array<ui::Label*, 5> ActionName{};
  std::array<ui::Label*, 5> ActionPrice{};
  std::array<ui::Label*, 5> ActionCaption{};

  ui::PictureButtons Buttons{&HideoutScreenHover};

  // Fills the screen from the hideout at the ship's place.
  void UpdatePirateHideoutScreen();

  void PayDebtsClick();
  void BuyClick();  // buy hideout
  void ExploreClick();
  void HideClick();
  void HireClick();        // hire pirates
  void ContrabandClick();  // trade contraband
  void AttackClick();      // attack & plunder
  void LeaveClick();       // leave outpost
  // The action of column 1..4.
  void ActionClick(std::int32_t action);
  void CodenameChange();
  void FormActivate();
};

// Installs the screen's refresh, show and close as screen calls, once it exists.
void InstallPirateHideoutScreenCalls();

extern PirateHideoutScreen* pirateHideoutScreen;
