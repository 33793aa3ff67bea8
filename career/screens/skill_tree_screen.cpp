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

std::uint8_t SkillTreeCloseHover = 0;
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
  return skillTreeScreen->Image_Skill[node].Tag;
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
  const ui::Image& image = skillTreeScreen->Image_Skill[node];
  bool twice = false;
  for (int other = 1; other <= kSkillNodeCount; ++other)
    twice |= other != node && skillTreeScreen->Image_Skill[other].Tag == image.Tag;
  return image.Hint() + ", " + NodeState(image.Tag, node, withNeeds) + (twice ? ", node " + std::to_string(node) : "");
}

void FillPopup(const SkillInfoTexts& texts) {
  SkillTreeScreen& f = *skillTreeScreen;
  f.PI_SkillName.SetCaption(texts.name);
  f.PI_SkillImage.LoadPicture(texts.picture);
  f.PI_SkillQuote.SetCaption(texts.quote);
  f.PI_SkillText.SetCaption(texts.text);
  f.PI_SkillReq.SetCaption(texts.requirement);
  f.PI_SkillDetails.SetCaption(texts.details);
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
  Interface1.LoadPicture("LevelUpScreen_01.jpg");
  Interface1.SetStretch(true);
  Image1.LoadPicture("LevelUpScreen_02.jpg");
  Image1.SetStretch(true);
  screen_style::Heading(Tier1Titel);
  Tier1Titel.SetAlignment(ui::Alignment::Center);
  Tier1Titel.SetBounds(98, 23, 357, 24);
  screen_style::Text(Label1);
  Label1.SetAlignment(ui::Alignment::Center);
  Label1.SetBounds(98, 61, 357, 18);

  for (int n = 1; n <= kSkillNodeCount; ++n) {
    Image_Skill[n].SetStretch(true);
    Image_Skill[n].SetShowHint(true);
    Image_Skill[n].OnMouseDown = [this, n](ui::MouseButton, int, int) { Image_SkillMouseDown(n); };
    ui::Label& text = BlindCompatibility_Label[n + 1];
    screen_style::ScreenReaderLabel(text, Image_Skill[n]);
    // The label shows the node's name; a reader hears its state as well.
    ui::KeepsOwnName(Image_Skill[n]);
    ui::Font small = text.GetFont();
    small.size = 7;
    text.SetFont(small);
    text.SetAlignment(ui::Alignment::Center);
    text.SetLayout(ui::Layout::Center);
    text.OnMouseDown = Image_Skill[n].OnMouseDown;
  }
  ui::Label& toggle = BlindCompatibility_Label[1];
  screen_style::ScreenReaderLabel(toggle);
  toggle.SetWordWrap(false);
  toggle.SetAlignment(ui::Alignment::Center);
  toggle.SetCaption("Compatibility mode for the visually impaired (Click to turn off!)");
  toggle.OnClick = [this] { BlindCompatibility_Label1Click(); };

  // The plates sit on the screen, not on the corners of their pictures.
  for (ui::Image* plate : {&Interface46, &Popup_Interface2, &Popup_Interface4}) plate->SetTransparent(true);
  Interface46_Panel.SetTransparent(true);
  Interface46.LoadPicture(kClosePicture);
  Interface46.SetCaptionLabel(&Topic);
  screen_style::Caption(Topic);
  for (ui::ControlEvents* close :
       {static_cast<ui::ControlEvents*>(&Interface46), static_cast<ui::ControlEvents*>(&Topic)}) {
    close->OnClick = [this] { Interface46Click(); };
    close->OnMouseMove = [this](int, int) { Interface46MouseMove(); };
  }
  Image1.OnMouseMove = [this](int, int) { Image1MouseMove(); };
  Interface1.OnMouseMove = Image1.OnMouseMove;
  Image3.OnMouseMove = [this](int, int) { Image3MouseMove(); };
  Label7.Hide();
  Label10.Hide();

  // The pop-up.
  PopupInterface_Panel.SetColor(ui::Rgb(10, 18, 30));
  PopupInterface_Panel.SetBorderColor(ui::Rgb(90, 200, 255));
  Popup_Interface1.LoadPicture("skill_desc_01.jpg");
  Popup_Interface3.LoadPicture("skill_desc_03.jpg");
  Popup_Interface1.SetStretch(true);
  Popup_Interface3.SetStretch(true);
  PI_SkillImage.SetStretch(true);
  screen_style::Heading(PI_SkillName);
  for (ui::Label* caption : {&QuoteCaption, &DescriptionCaption, &RequirementsCaption, &DetailsCaption})
    screen_style::SubHeading(*caption);
  for (ui::Label* text : {&PI_SkillQuote, &PI_SkillText, &PI_SkillReq, &PI_SkillDetails}) screen_style::Text(*text);
  Popup_Interface2.LoadPicture(kPopupClose);
  Popup_Interface4.LoadPicture(kPopupChoose);
  for (ui::Label* caption : {&Popup_Interface2_Text, &Popup_Interface4_Text}) screen_style::Caption(*caption);
  Popup_Interface2.SetCaptionLabel(&Popup_Interface2_Text);
  // The pop-up's Close lies beside the screen's own: a reader tells them apart.
  ui::SetReadingName(Popup_Interface2, [this] { return Popup_Interface2_Text.Text() + " the information"; });
  Popup_Interface4.SetCaptionLabel(&Popup_Interface4_Text);
  // Both buttons of the pop-up, where the focus goes as it opens, read what it tells.
  for (ui::Image* button : {&Popup_Interface2, &Popup_Interface4})
    ui::SetReadingDetails(*button, {&PI_SkillName, &QuoteCaption, &PI_SkillQuote, &DescriptionCaption, &PI_SkillText,
                                    &RequirementsCaption, &PI_SkillReq, &DetailsCaption, &PI_SkillDetails});
  for (ui::ControlEvents* close :
       {static_cast<ui::ControlEvents*>(&Popup_Interface2), static_cast<ui::ControlEvents*>(&Popup_Interface2_Text)}) {
    close->OnClick = [this] { Popup_Interface2Click(); };
    close->OnMouseMove = [this](int, int) { Popup_Interface2_TextMouseMove(); };
  }
  for (ui::ControlEvents* choose :
       {static_cast<ui::ControlEvents*>(&Popup_Interface4), static_cast<ui::ControlEvents*>(&Popup_Interface4_Text)}) {
    choose->OnClick = [this] { Popup_Interface4Click(); };
    choose->OnMouseMove = [this](int, int) { Popup_Interface4_TextMouseMove(); };
  }
  Popup_Interface1.OnMouseMove = [this](int, int) { Popup_Interface1MouseMove(); };
  Popup_Interface3.OnMouseMove = Popup_Interface1.OnMouseMove;
  // A press on the pop-up's picture does nothing: it shows the node already open.
  PopupInterface_Panel.Hide();
  SetChooseEnabled(false);

  // In choose mode the screen ends with a choice, unless nothing is left to choose.
  OnCloseQuery = [this](bool& canClose) { canClose = canClose && CloseEnabled(); };
}

void SkillTreeScreen::SetCloseEnabled(bool enabled) {
  Interface46.SetEnabled(enabled);
  Topic.SetEnabled(enabled);
}

void SkillTreeScreen::SetChooseEnabled(bool enabled) {
  Popup_Interface4.SetEnabled(enabled);
  Popup_Interface4_Text.SetEnabled(enabled);
  // A choice that cannot be made never shows the highlighted picture.
  if (!enabled) SetPopupHighlight(Popup_Interface4, false);
}

void SkillTreeScreen::ShowPopup() {
  PopupInterface_Panel.Widget().move(77, 14);
  PopupInterface_Panel.Show();
  PopupInterface_Panel.BringToFront();
}

void SkillTreeScreen::Image_SkillMouseDown(int node) {
  if (SkillTreeViewOnly == 1) {
    PlayButtonSound();
    PlayPanelOpenSound();
    ShowSkillInfo(node);
  } else {
    ShowSkillChoice(node);
  }
}

void SkillTreeScreen::Interface46Click() {
  if (!CloseEnabled()) return;
  PlayButtonSound();
  if (TutorialActive == 1 && TutorialStep == tsCloseSkillTree) {
    CallScreen(Screens().TutorialLeaveStep, tsCloseSkillTree);
    CallScreen(Screens().TutorialEnterStep, tsClosePersonalStatus);
  }
  Close();
}

void SkillTreeScreen::Interface46MouseMove() {
  if (SkillTreeCloseHover == 1) return;
  Interface46.LoadPicture(kCloseHighlighted);
  SkillTreeCloseHover = 1;
}

void SkillTreeScreen::Image1MouseMove() {
  if (SkillTreeCloseHover != 1) return;
  Interface46.LoadPicture(kClosePicture);
  SkillTreeCloseHover = 0;
}

void SkillTreeScreen::Image3MouseMove() { PopupInterface_Panel.Hide(); }

void SkillTreeScreen::SetPopupHighlight(ui::Image& image, bool highlighted) {
  if ((image.Tag == 1) == highlighted) return;
  image.Tag = highlighted ? 1 : 0;
  const bool close = &image == &Popup_Interface2;
  image.LoadPicture(close ? (highlighted ? kPopupCloseHighlighted : kPopupClose)
                          : (highlighted ? kPopupChooseHighlighted : kPopupChoose));
}

void SkillTreeScreen::Popup_Interface2Click() {
  PlayButtonSound();
  PopupInterface_Panel.Hide();
}

void SkillTreeScreen::Popup_Interface2_TextMouseMove() {
  SetPopupHighlight(Popup_Interface2, true);
  SetPopupHighlight(Popup_Interface4, false);
}

void SkillTreeScreen::Popup_Interface4Click() {
  if (!Popup_Interface4.Enabled()) return;
  PlayButtonSound();
  PopupInterface_Panel.Hide();
  LearnSkill(Label7.Tag);
  SetChooseEnabled(false);
  SetCloseEnabled(true);
  Close();
}

void SkillTreeScreen::Popup_Interface4_TextMouseMove() {
  SetPopupHighlight(Popup_Interface4, Popup_Interface4.Enabled());
  SetPopupHighlight(Popup_Interface2, false);
}

void SkillTreeScreen::Popup_Interface1MouseMove() {
  SetPopupHighlight(Popup_Interface2, false);
  SetPopupHighlight(Popup_Interface4, false);
}

void SkillTreeScreen::BlindCompatibility_Label1Click() { CallScreen(Screens().ToggleBlindCompatibilityMode); }

// ---- The tree's routines

void BuildSkillTree() {
  if (!skillTreeScreen) return;
  SkillTreeScreen& f = *skillTreeScreen;
  f.SetCloseEnabled(IsSkillTreeCloseEnabled());
  const std::int32_t profession = Player[TPlayerRecord::Profession];
  if (profession >= 1 && profession <= 6) {
    const SkillTree& tree = GetSkillTree(profession);
    for (int n = 1; n <= kSkillNodeCount; ++n) f.Image_Skill[n].Tag = tree[n];
  }
  for (int n = 1; n <= kSkillNodeCount; ++n) {
    ui::Image& node = f.Image_Skill[n];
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
  f.Label7.Tag = number;
  f.Label10.Tag = node;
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
    skillTreeScreen->PopupInterface_Panel.Hide();
    skillTreeScreen->ShowModal();
    SkillTreeViewOnly = 0;
  };
}
