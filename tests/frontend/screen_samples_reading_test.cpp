// Every screen the screenshot tool draws, read through the accessibility tree
// as a screen reader reads it: each window has a name, each control a player
// can press or select takes the keyboard focus and has a name, and no two
// showing controls of one window share a name (a reader could not tell them
// apart).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>

#include "tools/screenshot/screens.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/screen_reader.h"

namespace {

bool Operated(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::ListItem:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::Cell:
    case QAccessible::Row: return true;
    default: return false;
  }
}

struct Faults {
  std::vector<std::string> lines;
  // One line of the pieces given, in turn.
  template <class... Pieces>
  void Add(const Pieces&... pieces) {
    std::string& line = lines.emplace_back();
    ((line += pieces), ...);
  }
};

// A label of the compatibility mode names the control it stands for (or is
// the control): it is no second control of the same name.
void ReadControls(QAccessibleInterface* node, const std::string& window, std::map<std::string, std::string>& names,
                  Faults& faults) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child || child->state().invisible) continue;
    const std::string name = child->text(QAccessible::Name).toStdString();
    if (Operated(child->role())) {
      const std::string object = child->object() ? child->object()->objectName().toStdString() : std::string("?");
      auto* widget = qobject_cast<QWidget*>(child->object());
      if (!child->state().disabled && (!widget || !ui::TakesKeyboardFocus(*widget)))
        faults.Add(window, ": ", object, " (\"", name, "\") takes no keyboard focus");
      if (name.empty()) {
        faults.Add(window, ": ", object, " has no name");
      } else if (const auto [first, added] = names.emplace(name, object); !added) {
        faults.Add(window, ": ", first->second, " and ", object, " are both named \"", name, "\"");
      }
    }
    ReadControls(child, window, names, faults);
  }
}

class EveryScreen : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    ui::InstallAccessibility();
    ui::MainWindow().resize(1024, 768);
  }
};

TEST_P(EveryScreen, NamesItsWindowsAndEachControlOnce) {
  auto form = ScreenSampleNamed(GetParam()).make();
  if (!form->Visible()) form->Show();
  ui::testing::ProcessEvents();

  Faults faults;
  QAccessibleInterface* root = ui::testing::AccessibleRoot();
  ASSERT_GT(root->childCount(), 0);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* window = root->child(i);
    ASSERT_NE(window, nullptr);
    const std::string object = window->object()->objectName().toStdString();
    const std::string name = window->text(QAccessible::Name).toStdString();
    if (name.empty()) faults.Add(object, " has no name");
    if (std::getenv("KV_PRINT_READING")) {
      std::printf("== %s: %s\n", object.c_str(), name.c_str());
      for (const std::string& line : ui::testing::ReadAccessible(window)) std::printf("  %s\n", line.c_str());
    }
    std::map<std::string, std::string> names;
    ReadControls(window, object, names, faults);
  }
  form->Hide();
  EXPECT_TRUE(faults.lines.empty()) << [&] {
    std::string all;
    for (const std::string& line : faults.lines) all += line + "\n";
    return all;
  }();
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryScreen, ::testing::ValuesIn(ScreenSampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace

namespace {

// What a reader hears of one control of a screen: its name and its
// description, each holding these texts (in this order); "-" for a
// description that must be empty, "" where the test does not look.
struct Heard {
  const char* sample;
  const char* control;  // the widget's object name; "" for the window, "CloseBox" for its frame's close box
  std::vector<std::string> name;
  std::vector<std::string> description;
};

void PrintTo(const Heard& heard, std::ostream* out) { *out << heard.sample << "/" << heard.control; }

class WhatAReaderHears : public ::testing::TestWithParam<Heard> {
 protected:
  static void SetUpTestSuite() {
    ui::InstallAccessibility();
    ui::MainWindow().resize(1024, 768);
  }
};

void ExpectHolds(const std::string& text, const std::vector<std::string>& parts, const char* what) {
  if (parts.size() == 1 && parts.front() == "-") {
    EXPECT_EQ(text, "") << what;
    return;
  }
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    EXPECT_NE(at, std::string::npos) << what << " \"" << text << "\" lacks \"" << part << "\" (after " << from << ")";
    if (at != std::string::npos) from = at + part.size();
  }
}

TEST_P(WhatAReaderHears, TheNameAndTheDetailsBesideIt) {
  const Heard& heard = GetParam();
  auto form = ScreenSampleNamed(heard.sample).make();
  if (!form->Visible()) form->Show();
  ui::testing::ProcessEvents();
  QObject* control = !*heard.control                            ? form.get()
                     : std::string(heard.control) == "CloseBox" ? form->CloseBox()
                                                                : form->findChild<QWidget*>(heard.control);
  ASSERT_NE(control, nullptr) << heard.control;
  QAccessibleInterface* node = ui::testing::Accessible(control);
  ExpectHolds(node->text(QAccessible::Name).toStdString(), heard.name, "name");
  ExpectHolds(node->text(QAccessible::Description).toStdString(), heard.description, "description");
  form->Hide();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WhatAReaderHears,
    ::testing::Values(
        // The faction picked reads its description and history; another, what a click does.
        Heard{"FactionScreen", "CoalitionLogo", {"Coalition"}, {"Name: Coalition", "Intro:", "History:"}},
        Heard{"FactionScreen", "FederationLogo", {"Federation"}, {"Click here to select the mighty Federation"}},
        Heard{"FactionScreen_blind",
              "CoalitionLogo",
              {"Coalition"},
              {"Click here to select the Trading Coalition for your starting faction."}},
        // The profession picked reads what it can do and its ship.
        Heard{"ProfessionScreen",
              "Profession4Button",
              {},
              {"Profession:", "Description:", "Combat abilities:", "Starting ship:"}},
        Heard{"ProfessionScreen_AbilityPopup",
              "PopupCloseButton",
              {"Close"},
              {"Quote:", "Description:", "Requirements:"}},
        // The skill tree: the pop-up's buttons read it; a locked node says what it needs.
        Heard{"SkillTreeScreen", "ChooseButton", {"Choose skill"}, {"Description:", "Requirements:"}},
        Heard{"SkillTreeScreen", "SkillNodes22", {"locked, needs "}, {}},
        // The combat bar: each ability's cost; the pop-up read by its Close.
        Heard{"ShipCombatScreen", "AbilityButton1", {}, {"Action points: ", " pts."}},
        Heard{"ShipCombatScreen_popup", "PopupCloseButton", {"Close"}, {"Action points: "}},
        // The shipyard: the ship's price, balance and speciality.
        Heard{"ShipyardScreen", "BuyButton", {"Buy"}, {"Price:", "Balance:"}},
        // Equipment: the fitted model of the slot chosen; the offer's details and price.
        Heard{"EquipmentScreen", "GunsHotSpotPicture", {}, {"Selected equipment:", "Type:"}},
        Heard{"EquipmentScreen", "EngineHotSpotPicture", {}, {"-"}},
        Heard{"EquipmentScreen_Offers", "BuyButton", {"Buy"}, {"Price:"}},
        // The bank: the terms beside each loan button, the running loan's once it runs.
        Heard{"BankScreen", "SmallLoanButton", {"Small loan"}, {"$"}},
        Heard{"BankScreen", "LargeLoanButton", {"Large loan"}, {"Large loan:", "$"}},
        // Missions: the offer chosen reads its target, resistance and reward.
        Heard{"MissionsScreen", "OfferTitles2", {}, {"Reward:", "Location:"}},
        Heard{"MissionsScreen", "OfferTitles1", {}, {"-"}},
        Heard{"MissionsScreen", "AcceptButton", {"Accept mission"}, {"Reward:"}},
        // The target window and the sensor's blip chosen.
        Heard{"TargetWindow", "CloseButton", {"Close"}, {"Target description:"}},
        Heard{"TargetWindow", "", {}, {"Target description:"}},
        Heard{"TargetWindow", "CloseBox", {"Close window"}, {"Target description:"}},
        Heard{"SensorScreen", "BlipSpot6", {}, {"Scanned object:", "Speciality: Take him out for a ransom"}},
        Heard{"SensorScreen", "BlipSpot1", {}, {"-"}},
        // Ship status: a fitted model's values with their columns; the ship's own values.
        Heard{"ShipStatusScreen", "GunModelName", {}, {"Damage ", "Hit % ", "AP req. "}},
        Heard{"ShipStatusScreen", "CloseButton", {"Close"}, {"Ship name:", "Ship class:", "Ship value:"}},
        // Personal status, read by its buttons; the pictures named by what they show.
        Heard{"PersonalStatusScreen", "BackButton", {"Back"}, {"Name:", "Credits:", "Lives:"}},
        Heard{"PersonalStatusScreen", "UniformPicture", {"Dress uniform"}, {}},
        // Trade: the columns named, the quantity step without the screen's mark.
        Heard{"TradeWindow", "GoodLabel1", {"Supplies, price $ ", ", stock ", ", aboard "}, {}},
        Heard{"GalaxyPricesWindow", "GoodLabel1", {"Supplies, price $ "}, {}},
        // Windows and panels named by what they show.
        Heard{"PlanetScreen", "", {"Planet, "}, {}}, Heard{"GalaxyPricesWindow", "PricesPanel", {"Prices in "}, {}}),
    [](const ::testing::TestParamInfo<Heard>& param) {
      return std::string(param.param.sample) + "_" + (*param.param.control ? param.param.control : "window");
    });

}  // namespace
