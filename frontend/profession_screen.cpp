// The profession screen ProfessionScreen.
#include "frontend/profession_screen.h"

#include "audio/sound_effects.h"
#include "career/skill_trees.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"
#include "ui/accessibility.h"
#include "ui/keyboard_focus.h"

// The element whose highlighted picture is loaded now. Hover and BackgroundMouseMove change it
// together with the pictures, so a change to one without the other would leave a plate lit.
std::int32_t ProfessionScreenHover = 0;
ProfessionScreen* professionScreen = nullptr;

namespace {

// Six columns of 130 starting at 10 fit the 800 wide form: the last, column 5, starts at 660 and
// its plate runs from 662 to 788.
constexpr int kColumnWidth = 130, kFirstColumn = 10;
constexpr int kPopupLeft = 200, kPopupTop = 66;

// Entry 0 is a filler, so a profession number 1..6 indexes this table and kCaptions directly.
constexpr std::array<const char*, 7> kLogoBases = {
    "", "TraderLogo", "CombatTraderLogo", "MercenaryLogo", "BountyHunterLogo", "SmugglerLogo", "PirateLogo"};
constexpr std::array<const char*, 7> kCaptions = {
    "", "Fleet trader", "Free trader", "Fleet officer", "Bounty hunter", "Smuggler", "Pirate"};

// The profession must be 1..6, since the index is not checked. State is "" at rest, "ON" for the
// picked one or "MouseOver" under the pointer: profession 2 with "ON" gives
// "CombatTraderLogoON.jpg".
std::string LogoPicture(int profession, const char* state) {
  return std::string(kLogoBases[static_cast<std::size_t>(profession)]) + state + ".jpg";
}

// The resting and highlighted pictures of element 1..8.
std::string ButtonPicture(int element, bool highlighted) {
  std::string base;
  if (element == kProfessionContinue) {
    base = "profselscr_23";
  } else if (element == kProfessionPopupClose) {
    return highlighted ? "skill_desc_02b.jpg" : "skill_desc_02.jpg";
  } else {
    // Professions 1..6 map to picture numbers 15..20. Continue has a number outside that run, and
    // the pop-up's Close returns early because its highlighted file has another suffix.
    base = "profselscr_" + std::to_string(14 + element);
  }
  return base + (highlighted ? "_highlighted.jpg" : ".jpg");
}

// False for none (0), Continue (7) and the pop-up's Close (8). Hover needs this test because
// ProfessionOf would answer Profession6 for those.
bool IsProfession(int n) { return n >= 1 && n <= kProfessionCount; }

}  // namespace

// The offsets centre the logo over its plate. For column 2 the logo starts at 283 and the plate at
// 272, and both have their middle at 335.
ProfessionScreen::ProfessionButton::ProfessionButton(QWidget* parent, int column, const char* logo, const char* button,
                                                     const char* label)
    : Logo(parent, logo, kFirstColumn + column * kColumnWidth + 13, 136, 104, 104),
      Button(parent, button, kFirstColumn + column * kColumnWidth + 2, 246, 126, 34),
      Caption(parent, label, kFirstColumn + column * kColumnWidth + 2, 246, 126, 34) {
  // Logo and plate sit on the screen, not on the corners of their pictures.
  for (ui::Image* picture : {&Logo, &Button}) {
    picture->SetStretch(true);
    picture->SetTransparent(true);
  }
  Button.SetCaptionLabel(&Caption);
  screen_style::Caption(Caption);
}

ProfessionScreen::ProfessionScreen()
    : ui::Form("ProfessionScreen", 800, 600, {.caption = "Profession"}), ui::TutorialMessagePanels(this) {
  screen_style::FramedBackground(FrameBackground, "Select_Prof_Frame.jpg");
  HeaderBackground.LoadPicture("Select_Prof_Interface1.jpg");
  screen_style::Heading(TitleLabel);
  screen_style::Text(IntroText);
  for (ui::SpeedButton* hidden : {&HiddenProfession3, &HiddenProfession4, &HiddenProfession5, &HiddenProfession6}) {
    hidden->SetTransparent(true);
  }
  HiddenProfession3.OnClick = [this] { HiddenProfessionClick(3); };
  HiddenProfession4.OnClick = [this] { HiddenProfessionClick(4); };
  HiddenProfession5.OnClick = [this] { HiddenProfessionClick(5); };
  HiddenProfession6.OnClick = [this] { HiddenProfessionClick(6); };

  for (int k = 1; k <= kProfessionCount; ++k) {
    ProfessionButton& p = ProfessionOf(k);
    p.Caption.SetCaption(kCaptions[static_cast<std::size_t>(k)]);
    p.Button.LoadPicture(ButtonPicture(k, false));
    // The caption covers the same rectangle as the plate, so the pointer may meet either. Logo,
    // plate and caption therefore share one click and one hover, and moving between them changes
    // nothing.
    for (ui::ControlEvents* part : std::initializer_list<ui::ControlEvents*>{&p.Logo, &p.Button, &p.Caption}) {
      part->OnClick = [this, k] { PickProfession(k); };
      part->OnMouseMove = [this, k](int, int) { Hover(k); };
    }
    ui::SetSelectable(p.Button, [this, k] { return Selected() == k; });
    ui::SetReadingDetails(p.Button,
                          {&ProfessionHeading, &ProfessionValue, &DescriptionHeading, &DescriptionText, &CombatHeading,
                           &CombatAbility1, &CombatAbility2, &CombatAbility3, &CombatAbility4, &NonCombatHeading,
                           &NonCombatAbility1, &NonCombatAbility2, &NonCombatAbility3, &ShipHeading, &ShipValue});
  }

  for (ui::Label* heading : {&ProfessionHeading, &DescriptionHeading, &CombatHeading, &NonCombatHeading, &ShipHeading})
    screen_style::SubHeading(*heading);
  screen_style::Value(ProfessionValue);
  screen_style::Text(DescriptionText);
  for (ui::Label* label : AbilityLabels()) {
    screen_style::Value(*label);
    label->SetFontColor(ui::Rgb(120, 200, 255));
    label->setCursor(Qt::PointingHandCursor);
    // The handler takes the label, not an ability number: the Tag is read at the press, so one
    // binding serves whatever ability ShowProfessionInfo puts there later.
    label->OnMouseDown = [this, label](ui::MouseButton, int, int) { AbilityMouseDown(*label); };
    // Selected while its pop-up tells of it.
    ui::SetSelectable(*label, [this, label] {
      return PopupInterface_Panel.Visible() && popupAbility_ != 0 && popupAbility_ == label->Tag;
    });
    // The abilities and the ship are a list of their own, apart from the
    // professions (the heading "Combat abilities:" names it).
    ui::JoinFocusGroup(*label, &CombatHeading);
  }
  screen_style::Value(ShipValue);
  ShipValue.SetFontColor(ui::Rgb(120, 200, 255));
  ShipValue.setCursor(Qt::PointingHandCursor);
  ShipValue.OnMouseDown = [this](ui::MouseButton, int, int) { ShipMouseDown(); };
  ui::SetSelectable(ShipValue, [this] { return Choices && ShipValue.Tag != 0 && Choices->shipType == ShipValue.Tag; });
  ui::JoinFocusGroup(ShipValue, &ShipValue);  // a stop of its own after the abilities

  screen_style::Caption(ContinueLabel);
  ContinueButton.LoadPicture(ButtonPicture(kProfessionContinue, false));
  ContinueButton.SetCaptionLabel(&ContinueLabel);
  for (ui::ControlEvents* part : std::initializer_list<ui::ControlEvents*>{&ContinueButton, &ContinueLabel}) {
    part->OnClick = [this] { ContinueClick(); };
    part->OnMouseMove = [this](int, int) { Hover(kProfessionContinue); };
  }

  screen_style::FramedBackground(PopupBackground, "Select_Prof_Popup.jpg");
  screen_style::Value(PI_SkillName);
  PI_SkillImage.SetStretch(true);
  for (ui::Label* heading : {&PI_QuoteHeading, &PI_TextHeading, &PI_ReqHeading, &PI_DetailsHeading}) {
    screen_style::Heading(*heading);
  }
  for (ui::Label* text : {&PI_SkillQuote, &PI_SkillText, &PI_SkillReq, &PI_SkillDetails}) screen_style::Text(*text);
  screen_style::Caption(ChooseSkillLabel);
  screen_style::Caption(PopupCloseLabel);
  // The pop-up's plates sit on it, not on the corners of their pictures.
  for (ui::Image* plate : {&PopupCloseButton, &ChooseSkillButton}) plate->SetTransparent(true);
  ChooseSkillButton.LoadPicture("skill_desc_04.jpg");
  // The pop-up only informs here: this button and its caption are disabled and get no click
  // handler.
  ChooseSkillButton.SetEnabled(false);
  ChooseSkillLabel.SetEnabled(false);
  PopupCloseButton.LoadPicture(ButtonPicture(kProfessionPopupClose, false));
  PopupCloseButton.SetCaptionLabel(&PopupCloseLabel);
  for (ui::ControlEvents* part : std::initializer_list<ui::ControlEvents*>{&PopupCloseButton, &PopupCloseLabel}) {
    part->OnClick = [this] { PopupCloseClick(); };
    part->OnMouseMove = [this](int, int) { Hover(kProfessionPopupClose); };
  }
  // The pop-up's Close, where the focus goes as it opens, reads what it tells.
  ui::SetReadingDetails(PopupCloseButton,
                        {&PI_SkillName, &PI_QuoteHeading, &PI_SkillQuote, &PI_TextHeading, &PI_SkillText,
                         &PI_ReqHeading, &PI_SkillReq, &PI_DetailsHeading, &PI_SkillDetails});
  PopupInterface_Panel.Hide();

  // Elements are lit by moves over them, with no event for leaving. A move over one of these
  // surfaces is what tells the screen that the pointer has left a button.
  for (ui::ControlEvents* frame : std::initializer_list<ui::ControlEvents*>{&InfoBackground, &FrameBackground,
                                                                            &FooterBackground, &PopupBackground}) {
    frame->OnMouseMove = [this](int, int) { BackgroundMouseMove(); };
  }
  // "Cancel tutorial" is bound by the tutorial (frontend/tutorial.h).
}

// Any number outside 1..5 yields Profession6, so callers must pass 1..6 or check with IsProfession
// first.
ProfessionScreen::ProfessionButton& ProfessionScreen::ProfessionOf(int profession) {
  switch (profession) {
    case 1: return Profession1;
    case 2: return Profession2;
    case 3: return Profession3;
    case 4: return Profession4;
    case 5: return Profession5;
    default: return Profession6;
  }
}

// The order matters: ShowProfessionInfo fills these by index, the combat abilities first and the
// non-combat ones after them.
std::array<ui::Label*, 7> ProfessionScreen::AbilityLabels() {
  return {&CombatAbility1,    &CombatAbility2,    &CombatAbility3,   &CombatAbility4,
          &NonCombatAbility1, &NonCombatAbility2, &NonCombatAbility3};
}

// Gives 0 before Prepare has supplied the choices, which matches no profession, so no logo counts
// as picked.
int ProfessionScreen::Selected() const { return Choices ? Choices->profession : 0; }

// Choices must be set first, because ShowProfessionInfo returns at once without it. The profession
// is taken as it stands in the choices; NameScreen::ContinueClick sets it to 1.
void ProfessionScreen::Prepare(NewCharacterChoices& choices) {
  Choices = &choices;
  SetupProfessionLogos();
  ShowLogos(choices.profession);
  ShowProfessionInfo();
}

void ProfessionScreen::SetupProfessionLogos() {
  for (int k = 1; k <= kProfessionCount; ++k) ProfessionOf(k).Logo.LoadPicture(LogoPicture(k, ""));
  Profession1.Caption.SetCaption("Fleet trader");
  Profession3.Caption.SetCaption("Fleet officer");
}

// Describes the profession in Choices for the faction in Choices, and also writes the starting
// ship back there. Without choices or without an entry for the pair, the labels keep what they
// showed.
void ProfessionScreen::ShowProfessionInfo() {
  if (!Choices) return;
  const std::optional<ProfessionInfo> info = GetProfessionInfo(Choices->profession, Choices->faction);
  if (!info) return;
  ProfessionValue.SetCaption(info->name);
  DescriptionText.SetCaption(info->description);
  const std::array<ui::Label*, 7> labels = AbilityLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // One index runs over both lists, which together must hold at least seven entries. With four
    // combat abilities, i = 3 is the last of them and i = 5 reads nonCombat[1].
    const AbilityLabel& a = i < info->combat.size() ? info->combat[i] : info->nonCombat[i - info->combat.size()];
    labels[i]->SetCaption(a.text);
    // The Tag carries the ability number to AbilityMouseDown and to the label's selected test.
    labels[i]->Tag = a.number;
    labels[i]->SetLeft(a.left);
  }
  // With a ship type of 0, the label, its Tag and the chosen ship all stay as they were.
  if (info->shipType != 0) {
    ShipValue.SetCaption(info->shipText);
    ShipValue.Tag = info->shipType;
    Choices->shipType = info->shipType;
  }
}

// Loads all six logos, so the one picked before loses its "ON" picture without anyone having to
// remember it. A profession of 0 lights none.
void ProfessionScreen::ShowLogos(int profession) {
  for (int k = 1; k <= kProfessionCount; ++k)
    ProfessionOf(k).Logo.LoadPicture(LogoPicture(k, k == profession ? "ON" : ""));
}

// The choice is stored before the redraw because ShowProfessionInfo reads it from Choices, not
// from the argument.
void ProfessionScreen::PickProfession(int profession) {
  PlayButtonSound();
  if (Choices) Choices->profession = profession;
  ShowLogos(profession);
  ShowProfessionInfo();
}

// The hot spots over the header pick a profession silently; the logos follow
// the choice, so the highlighted logo always names the profession described.
void ProfessionScreen::HiddenProfessionClick(int profession) {
  if (Choices) Choices->profession = profession;
  ShowLogos(profession);
  ShowProfessionInfo();
}

void ProfessionScreen::AbilityMouseDown(const ui::Label& label) {
  PlayButtonSound();
  // Kept after the pop-up closes, which is why the label's selected test also asks whether the
  // panel is visible.
  popupAbility_ = label.Tag;
  const SkillInfo info = GetSkillInfo(label.Tag);
  if (info.shown) {
    PI_SkillName.SetCaption(info.popup.name);
    PI_SkillImage.LoadPicture(info.popup.picture);
    PI_SkillQuote.SetCaption(info.popup.quote);
    PI_SkillText.SetCaption(info.popup.text);
    PI_SkillReq.SetCaption(info.popup.requirement);
    PI_SkillDetails.SetCaption(info.popup.details);
  }
  PopupInterface_Panel.SetLeft(kPopupLeft);
  PopupInterface_Panel.SetTop(kPopupTop);
  PopupInterface_Panel.Show();
  // Brings the panel above its sibling widgets, since it lies over the profession buttons and the
  // information area.
  PopupInterface_Panel.raise();
}

// Shows the ship named by the Tag that ShowProfessionInfo last set. The faction goes only into the
// choice of scene picture, and is 0 without choices.
void ProfessionScreen::ShipMouseDown() {
  PlayButtonSound();
  const std::int32_t shipType = ShipValue.Tag;
  const std::int32_t faction = Choices ? Choices->faction : 0;
  CallScreen(Screens().ShowMessage1, GetShipName(shipType), GetShipDescription(shipType),
             StartingShipScenePicture(shipType, faction));
}

void ProfessionScreen::PopupCloseClick() {
  PlayButtonSound();
  PopupInterface_Panel.Hide();
}

// Nothing is saved here, since each pick has already written the profession and ship to Choices.
// In the tutorial the lock is tested before the step is left, so a refused profession keeps both
// the screen and the step open.
void ProfessionScreen::ContinueClick() {
  PlayButtonSound();
  if (TutorialActive == 1) {
    if (Selected() != kTutorialProfession && TutorialLocks(TutorialLock::OtherProfession)) {
      CallScreen(Screens().ShowMessage3, std::string(kTutorialNoticeTopic),
                 TutorialLockText(TutorialLock::OtherProfession));
      return;
    }
    CallScreen(Screens().TutorialLeaveStep, tsChooseProfession);
  }
  Close();
}

// Puts back the resting plate of one element. Element 0 matches no branch, so Hover can pass the
// previous element even when nothing was lit.
void ProfessionScreen::ShowNormalPicture(int element) {
  if (element == kProfessionContinue) {
    ContinueButton.LoadPicture(ButtonPicture(kProfessionContinue, false));
  } else if (element == kProfessionPopupClose) {
    PopupCloseButton.LoadPicture(ButtonPicture(kProfessionPopupClose, false));
  } else if (IsProfession(element)) {
    ProfessionOf(element).Button.LoadPicture(ButtonPicture(element, false));
  }
}

// Moves the highlight from the previous element to this one, which must be 1..8: anything but
// Continue and Close is treated as a profession.
void ProfessionScreen::Hover(int element) {
  const int previous = ProfessionScreenHover;
  // Mouse moves arrive in a stream, so staying on one element must not reload its pictures each
  // time.
  if (previous == element) return;
  ShowNormalPicture(previous);
  if (element == kProfessionContinue) {
    ContinueButton.LoadPicture(ButtonPicture(kProfessionContinue, true));
  } else if (element == kProfessionPopupClose) {
    PopupCloseButton.LoadPicture(ButtonPicture(kProfessionPopupClose, true));
  } else {
    ProfessionOf(element).Button.LoadPicture(ButtonPicture(element, true));
  }
  // The picked profession keeps its "ON" logo throughout. With 1 picked, going from 1 to 3 leaves
  // logo 1 alone and gives 3 "MouseOver"; going back returns 3 to its plain logo and loads "ON"
  // for 1.
  if (IsProfession(previous) && previous != Selected())
    ProfessionOf(previous).Logo.LoadPicture(LogoPicture(previous, ""));
  if (IsProfession(element)) {
    ProfessionOf(element).Logo.LoadPicture(LogoPicture(element, element == Selected() ? "ON" : "MouseOver"));
  }
  ProfessionScreenHover = element;
}

// Resets every plate, and every logo but the picked one, without asking which was lit. The early
// return matters because a full reset loads at least 13 pictures and moves over the background
// come often.
void ProfessionScreen::BackgroundMouseMove() {
  if (ProfessionScreenHover == kProfessionNone) return;
  for (int k = 1; k <= kProfessionCount; ++k) {
    ProfessionOf(k).Button.LoadPicture(ButtonPicture(k, false));
    if (k != Selected()) ProfessionOf(k).Logo.LoadPicture(LogoPicture(k, ""));
  }
  ShowNormalPicture(kProfessionContinue);
  ShowNormalPicture(kProfessionPopupClose);
  ProfessionScreenHover = kProfessionNone;
}
