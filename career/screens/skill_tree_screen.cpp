// The skill-tree screen SkillTreeScreen.
#include "career/screens/skill_tree_screen.h"

#include <string>

#include "audio/sound_effects.h"
#include "career/career_services.h"
#include "career/skill_trees.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/screen_style.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "ui/accessibility.h"

std::uint8_t SkillTreeCloseHover = kSkillTreeHoverNone;
SkillTreeScreen* skillTreeScreen = nullptr;

namespace {

constexpr const char* kClosePicture = "LevelUpScreenwithButton_46.jpg";
constexpr const char* kCloseHighlighted = "LevelUpScreenwithButtonON_46.jpg";
constexpr const char* kPopupClose = "skill_desc_02.jpg";
constexpr const char* kPopupCloseHighlighted = "skill_desc_02b.jpg";
constexpr const char* kPopupChoose = "skill_desc_04.jpg";
constexpr const char* kPopupChooseHighlighted = "skill_desc_04b.jpg";

struct NodeAt {
  int left, top;
};
constexpr NodeAt kNodes[kSkillNodeCount + 1] = {
    {0, 0},     {26, 102},  {142, 99},  {247, 99},  {351, 99},  {466, 104}, {93, 167},  {195, 167},
    {296, 167}, {402, 167}, {26, 254},  {142, 233}, {247, 233}, {350, 233}, {466, 254}, {26, 323},
    {195, 300}, {299, 300}, {466, 323}, {194, 369}, {299, 369}, {119, 369}, {372, 369},
};

// The node number held in the picture of node k, 0 outside 1..22.
std::int32_t NodeNumber(int node) {
  if (!skillTreeScreen || node < 1 || node > kSkillNodeCount) return 0;
  return skillTreeScreen->SkillNodes[node].Tag;
}

// What a screen reader tells of a node beside its name. A locked node names
// what it waits for, as the tree's lines show it, unless the text is to fit
// the node's own label.
std::string NodeState(std::int32_t number, int node, bool withNeeds) {
  if (IsSkillOwned(number)) return "owned";
  if (IsSkillNodeUnlocked(node)) return "can be chosen";
  if (!withNeeds) return "locked";
  std::string needs;
  for (const int need : SkillNodeNeeds(node)) {
    const std::string name = GetSkillInfo(PlayerSkillTree()[need]).popup.name;
    if (!name.empty()) needs += (needs.empty() ? "" : " or ") + name;
  }
  return needs.empty() ? "locked" : "locked, needs " + needs;
}

// What a node reads as: its name, whether it is owned, can be chosen or is
// locked, and for a skill the tree holds twice, which node it is.
std::string NodeReading(int node, bool withNeeds = true) {
  const ui::Image& image = skillTreeScreen->SkillNodes[node];
  bool twice = false;
  for (int other = 1; other <= kSkillNodeCount; ++other)
    twice |= other != node && skillTreeScreen->SkillNodes[other].Tag == image.Tag;
  return image.Hint() + ", " + NodeState(image.Tag, node, withNeeds) + (twice ? ", node " + std::to_string(node) : "");
}

void FillPopup(const SkillInfoTexts& texts) {
  SkillTreeScreen& f = *skillTreeScreen;
  f.SkillName.SetCaption(texts.name);
  f.SkillPicture.LoadPicture(texts.picture);
  f.SkillQuote.SetCaption(texts.quote);
  f.SkillText.SetCaption(texts.text);
  f.SkillRequirements.SetCaption(texts.requirement);
  f.SkillDetails.SetCaption(texts.details);
}

}  // namespace

QRect SkillNodeBounds(int node) {
  const NodeAt at = node >= 1 && node <= kSkillNodeCount ? kNodes[node] : NodeAt{0, 0};
  return QRect(at.left, at.top, 53, 53);
}

QRect BlindLabelBounds(int n) {
  if (n == 1) return QRect(0, 0, 543, 16);
  // A node's text is wider and a little taller than its picture, centred on
  // it, so that a long name fits in four lines. The bottom row stands closer together.
  const QRect node = SkillNodeBounds(n - 1);
  const int width = n - 1 >= 19 ? 72 : 97;
  constexpr int kOver = 3;
  return QRect(node.center().x() - width / 2, node.top() - kOver, width, node.height() + 2 * kOver);
}

SkillTreeScreen::SkillTreeScreen() : ui::Form("SkillTreeScreen", 543, 488) {
  SetCaption("Skill tree");
  Background.LoadPicture("LevelUpScreen_01.jpg");
  Background.SetStretch(true);
  BottomBar.LoadPicture("LevelUpScreen_02.jpg");
  BottomBar.SetStretch(true);
  screen_style::Heading(Heading);
  Heading.SetAlignment(ui::Alignment::Center);
  Heading.SetBounds(98, 23, 357, 24);
  screen_style::Text(IntroText);
  IntroText.SetAlignment(ui::Alignment::Center);
  IntroText.SetBounds(98, 61, 357, 18);

  for (int n = 1; n <= kSkillNodeCount; ++n) {
    SkillNodes[n].SetStretch(true);
    SkillNodes[n].SetShowHint(true);
    SkillNodes[n].OnMouseDown = [this, n](ui::MouseButton, int, int) { NodeMouseDown(n); };
    ui::Label& text = BlindCompatibility_Label[n + 1];
    screen_style::ScreenReaderLabel(text, SkillNodes[n]);
    // The label shows the node's name; a reader hears its state as well.
    ui::KeepsOwnName(SkillNodes[n]);
    ui::Font small = text.GetFont();
    small.size = 7;
    text.SetFont(small);
    text.SetAlignment(ui::Alignment::Center);
    text.SetLayout(ui::Layout::Center);
    text.OnMouseDown = SkillNodes[n].OnMouseDown;
  }
  ui::Label& toggle = BlindCompatibility_Label[1];
  screen_style::ScreenReaderLabel(toggle);
  toggle.SetWordWrap(false);
  toggle.SetAlignment(ui::Alignment::Center);
  toggle.SetCaption("Compatibility mode for the visually impaired (Click to turn off!)");
  toggle.OnClick = [this] { CompatibilitySwitchClick(); };

  // The plates sit on the screen, not on the corners of their pictures.
  for (ui::Image* plate : {&CloseButton, &PopupCloseButton, &ChooseButton}) plate->SetTransparent(true);
  ClosePanel.SetTransparent(true);
  CloseButton.LoadPicture(kClosePicture);
  CloseButton.SetCaptionLabel(&CloseLabel);
  screen_style::Caption(CloseLabel);
  for (ui::ControlEvents* close :
       {static_cast<ui::ControlEvents*>(&CloseButton), static_cast<ui::ControlEvents*>(&CloseLabel)}) {
    close->OnClick = [this] { CloseClick(); };
    close->OnMouseMove = [this](int, int) { CloseMouseMove(); };
  }
  BottomBar.OnMouseMove = [this](int, int) { BottomBarMouseMove(); };
  Background.OnMouseMove = BottomBar.OnMouseMove;
  TitleArea.OnMouseMove = [this](int, int) { TitleAreaMouseMove(); };
  ChosenSkillTag.Hide();
  ChosenNodeTag.Hide();

  // The pop-up.
  PopupPanel.SetColor(ui::Rgb(10, 18, 30));
  PopupPanel.SetBorderColor(ui::Rgb(90, 200, 255));
  PopupBackground.LoadPicture("skill_desc_01.jpg");
  PopupBottomBar.LoadPicture("skill_desc_03.jpg");
  PopupBackground.SetStretch(true);
  PopupBottomBar.SetStretch(true);
  SkillPicture.SetStretch(true);
  screen_style::Heading(SkillName);
  for (ui::Label* caption : {&QuoteCaption, &DescriptionCaption, &RequirementsCaption, &DetailsCaption})
    screen_style::SubHeading(*caption);
  for (ui::Label* text : {&SkillQuote, &SkillText, &SkillRequirements, &SkillDetails}) screen_style::Text(*text);
  PopupCloseButton.LoadPicture(kPopupClose);
  ChooseButton.LoadPicture(kPopupChoose);
  for (ui::Label* caption : {&PopupCloseLabel, &ChooseLabel}) screen_style::Caption(*caption);
  PopupCloseButton.SetCaptionLabel(&PopupCloseLabel);
  // The pop-up's Close lies beside the screen's own: a reader tells them apart.
  ui::SetReadingName(PopupCloseButton, [this] { return PopupCloseLabel.Text() + " the information"; });
  ChooseButton.SetCaptionLabel(&ChooseLabel);
  // Both buttons of the pop-up, where the focus goes as it opens, read what it tells.
  for (ui::Image* button : {&PopupCloseButton, &ChooseButton})
    ui::SetReadingDetails(*button, {&SkillName, &QuoteCaption, &SkillQuote, &DescriptionCaption, &SkillText,
                                    &RequirementsCaption, &SkillRequirements, &DetailsCaption, &SkillDetails});
  for (ui::ControlEvents* close :
       {static_cast<ui::ControlEvents*>(&PopupCloseButton), static_cast<ui::ControlEvents*>(&PopupCloseLabel)}) {
    close->OnClick = [this] { PopupCloseClick(); };
    close->OnMouseMove = [this](int, int) { PopupCloseMouseMove(); };
  }
  for (ui::ControlEvents* choose :
       {static_cast<ui::ControlEvents*>(&ChooseButton), static_cast<ui::ControlEvents*>(&ChooseLabel)}) {
    choose->OnClick = [this] { ChooseClick(); };
    choose->OnMouseMove = [this](int, int) { ChooseMouseMove(); };
  }
  PopupBackground.OnMouseMove = [this](int, int) { PopupBackgroundMouseMove(); };
  PopupBottomBar.OnMouseMove = PopupBackground.OnMouseMove;
  // A press on the pop-up's picture does nothing: it shows the node already open.
  PopupPanel.Hide();
  SetChooseEnabled(false);

  // In choose mode the screen ends with a choice, unless nothing is left to choose.
  OnCloseQuery = [this](bool& canClose) { canClose = canClose && CloseEnabled(); };
}

void SkillTreeScreen::SetCloseEnabled(bool enabled) {
  CloseButton.SetEnabled(enabled);
  CloseLabel.SetEnabled(enabled);
}

void SkillTreeScreen::SetChooseEnabled(bool enabled) {
  ChooseButton.SetEnabled(enabled);
  ChooseLabel.SetEnabled(enabled);
  // A choice that cannot be made never shows the highlighted picture.
  if (!enabled) SetPopupHighlight(ChooseButton, false);
}

void SkillTreeScreen::ShowPopup() {
  PopupPanel.Widget().move(77, 14);
  PopupPanel.Show();
  PopupPanel.BringToFront();
}

void SkillTreeScreen::NodeMouseDown(int node) {
  if (SkillTreeViewOnly == 1) {
    PlayButtonSound();
    PlayPanelOpenSound();
    ShowSkillInfo(node);
  } else {
    ShowSkillChoice(node);
  }
}

void SkillTreeScreen::CloseClick() {
  if (!CloseEnabled()) return;
  PlayButtonSound();
  if (TutorialActive == 1 && TutorialStep == tsCloseSkillTree) {
    CallScreen(Screens().TutorialLeaveStep, tsCloseSkillTree);
    CallScreen(Screens().TutorialEnterStep, tsClosePersonalStatus);
  }
  Close();
}

void SkillTreeScreen::CloseMouseMove() {
  if (SkillTreeCloseHover == kSkillTreeHoverClose) return;
  CloseButton.LoadPicture(kCloseHighlighted);
  SkillTreeCloseHover = kSkillTreeHoverClose;
}

void SkillTreeScreen::BottomBarMouseMove() {
  if (SkillTreeCloseHover != kSkillTreeHoverClose) return;
  CloseButton.LoadPicture(kClosePicture);
  SkillTreeCloseHover = kSkillTreeHoverNone;
}

void SkillTreeScreen::TitleAreaMouseMove() { PopupPanel.Hide(); }

void SkillTreeScreen::SetPopupHighlight(ui::Image& image, bool highlighted) {
  if ((image.Tag == 1) == highlighted) return;
  image.Tag = highlighted ? 1 : 0;
  const bool close = &image == &PopupCloseButton;
  image.LoadPicture(close ? (highlighted ? kPopupCloseHighlighted : kPopupClose)
                          : (highlighted ? kPopupChooseHighlighted : kPopupChoose));
}

void SkillTreeScreen::PopupCloseClick() {
  PlayButtonSound();
  PopupPanel.Hide();
}

void SkillTreeScreen::PopupCloseMouseMove() {
  SetPopupHighlight(PopupCloseButton, true);
  SetPopupHighlight(ChooseButton, false);
}

void SkillTreeScreen::ChooseClick() {
  if (!ChooseButton.Enabled()) return;
  PlayButtonSound();
  PopupPanel.Hide();
  LearnSkill(ChosenSkillTag.Tag);
  SetChooseEnabled(false);
  SetCloseEnabled(true);
  Close();
}

void SkillTreeScreen::ChooseMouseMove() {
  SetPopupHighlight(ChooseButton, ChooseButton.Enabled());
  SetPopupHighlight(PopupCloseButton, false);
}

void SkillTreeScreen::PopupBackgroundMouseMove() {
  SetPopupHighlight(PopupCloseButton, false);
  SetPopupHighlight(ChooseButton, false);
}

void SkillTreeScreen::CompatibilitySwitchClick() { CallScreen(Screens().ToggleBlindCompatibilityMode); }

// ---- The tree's routines

void BuildSkillTree() {
  if (!skillTreeScreen) return;
  SkillTreeScreen& f = *skillTreeScreen;
  f.SetCloseEnabled(IsSkillTreeCloseEnabled());
  const std::int32_t profession = Player[TPlayerRecord::Profession];
  if (profession >= 1 && profession <= 6) {
    const SkillTree& tree = GetSkillTree(profession);
    for (int n = 1; n <= kSkillNodeCount; ++n) f.SkillNodes[n].Tag = tree[n];
  }
  for (int n = 1; n <= kSkillNodeCount; ++n) {
    ui::Image& node = f.SkillNodes[n];
    const SkillNodeView view = GetSkillNodeView(node.Tag);
    if (!view.filled) continue;
    node.LoadPicture(view.picture);
    node.SetHint(view.hint);
    node.SetAccessibleText(NodeReading(n));
  }
  UpdateSkillTreeScreenReaderLabels();
}

void UpdateSkillTreeScreenReaderLabels() {
  if (!skillTreeScreen) return;
  SkillTreeScreen& f = *skillTreeScreen;
  const bool shown = BlindCompatibilityMode == 1;
  for (int n = 1; n <= kSkillNodeCount + 1; ++n) f.BlindCompatibility_Label[n].SetVisible(shown);
  if (!shown) return;
  // Each label reads as its node does to a screen reader: the name, and
  // whether the skill is owned, can be chosen or is locked (what a locked
  // skill waits for is in the node's own reading).
  for (int n = 1; n <= kSkillNodeCount; ++n) f.BlindCompatibility_Label[n + 1].SetCaption(NodeReading(n, false));
}

void ShowSkillInfo(int node) {
  if (!skillTreeScreen) return;
  const SkillInfo info = GetSkillInfo(NodeNumber(node));
  if (!info.shown) return;
  FillPopup(info.popup);
  skillTreeScreen->SetChooseEnabled(false);
  skillTreeScreen->ShowPopup();
  if (info.combatPopupFilled && shipCombatScreen) shipCombatScreen->FillSkillPopup(info);
}

void ShowSkillChoice(int node) {
  if (!skillTreeScreen) return;
  SkillTreeScreen& f = *skillTreeScreen;
  const std::int32_t number = NodeNumber(node);
  f.ChosenSkillTag.Tag = number;
  f.ChosenNodeTag.Tag = node;
  if (number == 0) return;
  f.SetChooseEnabled(!IsSkillOwned(number) && IsSkillNodeUnlocked(node));
  PlayPanelOpenSound();
  f.ShowPopup();
  FillPopup(GetSkillInfo(number).popup);
}

void InstallSkillTreeScreenCalls() {
  Screens().UpdateSkillTreeScreenReaderLabels = &UpdateSkillTreeScreenReaderLabels;
  Screens().ShowSkillTreeScreen = [](bool viewOnly) {
    if (!skillTreeScreen) return;
    SkillTreeViewOnly = viewOnly ? 1 : 0;
    BuildSkillTree();
    skillTreeScreen->PopupPanel.Hide();
    skillTreeScreen->ShowModal();
    SkillTreeViewOnly = 0;
  };
}
