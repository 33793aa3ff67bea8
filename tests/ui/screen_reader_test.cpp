// What the form layer tells a screen reader beyond names and presses: notices
// read as dialogs with their text, greyed-out choices, what the application
// says of itself, selection changes told as they happen, and nothing told of
// controls of a form the player cannot see.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keyboard_focus.h"
#include "ui/picture_buttons.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Accessible;

// A notice as the game's dialogs are made: a topic, a text, a second line
// that is hidden until a caller shows it, and Continue.
class Notice : public ui::Form {
 public:
  Notice(const char* name, ui::NoticeKind kind, bool withTopic) : ui::Form(name, 300, 200) {
    ui::SetNotice(*this, withTopic ? &Topic : nullptr, {&Text, &Extra}, kind);
    Extra.Hide();
    Continue.OnClick = [this] { Close(); };
  }
  ui::Label Topic{this, "Topic", 10, 10, 280, 20, "Mission accepted!"};
  ui::Label Text{this, "Text", 10, 40, 280, 60, "You have accepted the selected mission."};
  ui::Label Extra{this, "Extra", 10, 110, 280, 20, "Score: 820"};
  ui::Label Continue{this, "Continue", 100, 150, 100, 30, "Continue"};
};

// The keyboard's focus moves (and tells it moved) in the window in use.
void UseMainWindow() {
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
}

// Every event the reader is told while it lives.
class Listening {
 public:
  Listening() {
    ui::SetReaderListener([this](const QAccessibleEvent& event) {
      QObject* object = event.object();
      if (!object && event.accessibleInterface()) object = event.accessibleInterface()->object();
      events.push_back({event.type(), object ? object->objectName().toStdString() : std::string()});
    });
  }
  ~Listening() { ui::SetReaderListener({}); }
  bool Told(QAccessible::Event type, const std::string& object) const {
    for (const auto& [t, o] : events)
      if (t == type && o == object) return true;
    return false;
  }
  std::vector<std::pair<QAccessible::Event, std::string>> events;
};

class ScreenReaderLayer : public ::testing::Test {
 protected:
  void SetUp() override { ui::MainWindow(); }
};

TEST_F(ScreenReaderLayer, ANoticeIsADialogNamedByItsTopicAndDescribedByItsShownText) {
  struct Case {
    ui::NoticeKind kind;
    bool withTopic, extraShown;
    QAccessible::Role role;
    std::string name, description;
    std::string topic = "Mission accepted!";
  };
  const Case cases[] = {
      // A refusal's "N/A" is said as its words.
      {ui::NoticeKind::Notice, true, false, QAccessible::AlertMessage, "Not available",
       "You have accepted the selected mission.", "N/A"},
      {ui::NoticeKind::Notice, true, false, QAccessible::AlertMessage, "Not available!",
       "You have accepted the selected mission.", "N/A!"},
      {ui::NoticeKind::Notice, true, false, QAccessible::AlertMessage, "Mission accepted!",
       "You have accepted the selected mission."},
      {ui::NoticeKind::Question, true, false, QAccessible::Dialog, "Mission accepted!",
       "You have accepted the selected mission."},
      {ui::NoticeKind::Notice, true, true, QAccessible::AlertMessage, "Mission accepted!",
       "You have accepted the selected mission. Score: 820"},
      // Without a topic its text names it, and is not read twice.
      {ui::NoticeKind::Notice, false, false, QAccessible::AlertMessage, "You have accepted the selected mission.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.description);
    Notice notice("TNotice", c.kind, c.withTopic);
    notice.Topic.SetCaption(c.topic);
    notice.Extra.SetVisible(c.extraShown);
    notice.Show();
    QAccessibleInterface* window = Accessible(&notice);
    EXPECT_EQ(window->role(), c.role);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(), c.description);
    // The text stays readable in the dialog itself, beside its Continue.
    EXPECT_NE(ui::testing::FindAccessible(&notice, notice.Text.Text(), QAccessible::StaticText), nullptr);
    EXPECT_NE(ui::testing::FindAccessible(&notice, "Continue", QAccessible::Button), nullptr);
    notice.Hide();
  }

  // The name follows the topic the caller sets for the next showing.
  Notice notice("TNotice", ui::NoticeKind::Notice, true);
  notice.Topic.SetCaption("Loan");
  EXPECT_EQ(Accessible(&notice)->text(QAccessible::Name).toStdString(), "Loan");
}

TEST_F(ScreenReaderLayer, AScreenIsNamedByItsCaptionOrElseItsTitle) {
  ui::Form flight("TFlight", 200, 200);
  ui::Label title{&flight, "Title", 0, 0, 200, 20, "Travelling..."};
  EXPECT_EQ(ui::WindowName(flight), "");
  ui::SetTitle(flight, title);
  EXPECT_EQ(ui::WindowName(flight), "Travelling...");
  flight.SetCaption("Flight");
  EXPECT_EQ(ui::WindowName(flight), "Flight");
  ui::SetReadingName(flight, [] { return std::string("Sol system"); });
  EXPECT_EQ(Accessible(&flight)->text(QAccessible::Name).toStdString(), "Sol system");
}

TEST_F(ScreenReaderLayer, AGreyedOutChoiceReadsDisabledAndIsNotPressed) {
  ui::Form story("TStory", 300, 200);
  ui::Image answer{&story, "Answer", 10, 10, 100, 40};
  ui::Label caption{&story, "Caption", 10, 10, 100, 40, "N/A"};
  int pressed = 0;
  ui::BindClick(answer, caption, [&] { ++pressed; });
  bool available = false;
  ui::SetAvailable(answer, [&] { return available; });
  story.Show();
  QAccessibleInterface* node = Accessible(&answer);
  EXPECT_EQ(node->role(), QAccessible::Button);
  EXPECT_TRUE(node->state().disabled);
  EXPECT_FALSE(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ui::testing::ProcessEvents();
  EXPECT_EQ(pressed, 0);

  available = true;
  caption.SetCaption("Pay him");
  EXPECT_FALSE(node->state().disabled);
  ui::testing::PressAccessible(node);
  ui::testing::ProcessEvents();
  EXPECT_EQ(pressed, 1);
  story.Hide();
}

TEST_F(ScreenReaderLayer, TheApplicationIsNotDescribedByThePathOfTheProgram) {
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->role(), QAccessible::Application);
  EXPECT_FALSE(application->text(QAccessible::Description).contains(QCoreApplication::applicationFilePath()));
  EXPECT_TRUE(application->text(QAccessible::Description).isEmpty());
}

TEST_F(ScreenReaderLayer, ASelectionChangeIsToldOnceTheClickIsHandled) {
  // The click's focus must come with the click, not with a later activation.
  UseMainWindow();
  ui::Form market("TMarket", 300, 200);
  ui::Label food{&market, "Food", 10, 10, 100, 20, "Food"};
  ui::Label ore{&market, "Ore", 10, 40, 100, 20, "Ore"};
  ui::Label credits{&market, "Credits", 10, 70, 100, 20, "$ 100"};
  int selected = 1;
  food.OnClick = [&] { selected = 1; };
  ore.OnClick = [&] { selected = 2; };
  ui::SetSelectable(food, [&] { return selected == 1; });
  ui::SetSelectable(ore, [&] { return selected == 2; });
  int money = 100;
  ui::SetReadingDescription(ore, [&] { return "$ " + std::to_string(money); });
  market.Show();
  Listening reader;
  ui::testing::Click(food);  // the first look at the market: nothing changes
  ui::testing::ProcessEvents();
  EXPECT_FALSE(reader.Told(QAccessible::SelectionAdd, "Food"));

  ui::testing::Click(ore);
  money = 40;
  ui::testing::ProcessEvents();
  EXPECT_TRUE(reader.Told(QAccessible::SelectionRemove, "Food"));
  EXPECT_TRUE(reader.Told(QAccessible::SelectionAdd, "Ore"));
  EXPECT_TRUE(reader.Told(QAccessible::StateChanged, "Ore"));
  EXPECT_TRUE(reader.Told(QAccessible::DescriptionChanged, "Ore"));
  EXPECT_EQ(Accessible(&ore)->text(QAccessible::Description).toStdString(), "$ 40");
  EXPECT_TRUE(Accessible(&ore)->state().selected);
  EXPECT_FALSE(Accessible(&food)->state().selected);

  reader.events.clear();
  ui::testing::Click(ore);  // no change, nothing told
  ui::testing::ProcessEvents();
  EXPECT_FALSE(reader.Told(QAccessible::SelectionAdd, "Ore"));
  EXPECT_FALSE(reader.Told(QAccessible::DescriptionChanged, "Ore"));
  market.Hide();
}

// What a press changes in the description of the control that has the focus
// (the credits beside Buy) is spoken at once, as a notification that shows
// with it; a change elsewhere is only told as a change.
TEST_F(ScreenReaderLayer, ANewDescriptionOfTheFocusedControlIsSpokenAsANotification) {
  ui::Form market("TMarket", 300, 200);
  ui::Label buy{&market, "Buy", 10, 10, 100, 20, "Buy"};
  ui::Label sell{&market, "Sell", 10, 40, 100, 20, "Sell"};
  int money = 100;
  buy.OnClick = [&] { money -= 30; };
  int other = 0;
  sell.OnClick = [&] { other = 5; };
  buy.setFocusPolicy(Qt::StrongFocus);
  ui::SetReadingDescription(buy, [&] { return "Credits: " + std::to_string(money); });
  ui::SetReadingDescription(sell, [&] { return std::to_string(other); });
  std::vector<std::string> spoken;
  ui::SetReaderListener([&](const QAccessibleEvent& event) {
    if (event.type() != QAccessible::ObjectShow || !event.accessibleInterface()) return;
    QAccessibleInterface* node = event.accessibleInterface();
    if (node->role() == QAccessible::Notification) spoken.push_back(node->text(QAccessible::Name).toStdString());
  });
  market.Show();
  ui::testing::ProcessEvents();
  ui::FocusControl(buy);
  ui::testing::Click(buy);
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken, std::vector<std::string>{"Credits: 70"});

  ui::testing::Click(sell);  // a change beside the focus is not spoken
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken, std::vector<std::string>{"Credits: 70"});

  // An item chosen where the focus is: "selected", with its news.
  ui::Label ore{&market, "Ore", 10, 70, 100, 20, "Ore"};
  bool chosen = false;
  ore.setFocusPolicy(Qt::StrongFocus);
  ore.show();  // a control shown already when it becomes an item
  ui::SetSelectable(ore, [&] { return chosen; });
  int stock = 5;
  ore.OnClick = [&] {
    chosen = true;
    stock = 4;
  };
  ui::SetReadingDescription(ore, [&] { return "Stock: " + std::to_string(stock); });
  ui::testing::ProcessEvents();
  ui::FocusControl(ore);
  ui::testing::Click(ore);
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken, (std::vector<std::string>{"Credits: 70", "selected, Stock: 4"}));
  ui::SetReaderListener({});
  market.Hide();
}

// A notice lying on a screen reads as a notice, and is said aloud as it
// shows (with its screen, or later); hidden again it says nothing.
TEST_F(ScreenReaderLayer, ANoticeOnAScreenIsSaidAsItShows) {
  ui::Form menu("TMenu", 300, 200);
  ui::Panel welcome{&menu, "Welcome", 10, 10, 280, 100};
  ui::Label topic{&welcome, "Topic", 0, 0, 280, 20, "Tutorial"};
  ui::Label text{&welcome, "Text", 0, 30, 280, 40, "Welcome to the game."};
  ui::SetNotice(welcome, &topic, {&text});
  std::vector<std::string> spoken;
  ui::SetReaderListener([&](const QAccessibleEvent& event) {
    if (event.type() != QAccessible::ObjectShow || !event.accessibleInterface()) return;
    QAccessibleInterface* node = event.accessibleInterface();
    if (node->role() == QAccessible::Notification) spoken.push_back(node->text(QAccessible::Name).toStdString());
  });
  menu.Show();
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken, std::vector<std::string>{"Tutorial. Welcome to the game."});
  QAccessibleInterface* node = Accessible(&welcome);
  EXPECT_EQ(node->role(), QAccessible::AlertMessage);
  EXPECT_EQ(node->text(QAccessible::Name).toStdString(), "Tutorial");
  EXPECT_EQ(node->text(QAccessible::Description).toStdString(), "Welcome to the game.");

  welcome.Hide();
  ui::testing::ProcessEvents();
  welcome.Show();
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken.size(), 2u);
  welcome.Show();  // already showing: nothing more
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken.size(), 2u);
  ui::SetReaderListener({});
  menu.Hide();
}

// A setting's switch is a check box: checked while on, flipped by a press
// through the tree, and the change told as a change of its checked state,
// the first press after the screen shows too.
TEST_F(ScreenReaderLayer, ATickBoxReadsCheckedAndTellsItsChange) {
  ui::Form settings("TSettings", 300, 200);
  ui::Label music{&settings, "Music", 10, 10, 200, 20, "Play background music"};
  bool on = false;
  music.OnClick = [&] { on = !on; };
  ui::SetTickBox(music, [&] { return on; });
  Listening reader;
  settings.Show();
  ui::testing::ProcessEvents();
  QAccessibleInterface* box = Accessible(&music);
  EXPECT_EQ(box->role(), QAccessible::CheckBox);
  EXPECT_TRUE(box->state().checkable);
  EXPECT_FALSE(box->state().checked);
  EXPECT_FALSE(box->state().selectable) << "a switch is not an item of a list";
  ASSERT_NE(box->actionInterface(), nullptr);
  EXPECT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

  box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  ui::testing::ProcessEvents();
  EXPECT_TRUE(on);
  EXPECT_TRUE(box->state().checked);
  EXPECT_TRUE(reader.Told(QAccessible::StateChanged, "Music"));
  EXPECT_FALSE(reader.Told(QAccessible::SelectionAdd, "Music"));

  ui::testing::PressAccessible(box);
  ui::testing::ProcessEvents();
  EXPECT_FALSE(on);
  EXPECT_FALSE(box->state().checked);
  settings.Hide();
}

TEST_F(ScreenReaderLayer, ControlsOfAFormNotShownTellTheReaderNothing) {
  ui::Form back("TStartMenu", 300, 100);
  ui::Form name("TNameBox", 300, 100);
  ui::Edit box{&name, "Box", 10, 10, 200, 24};
  ui::Label hint{&name, "Hint", 10, 40, 200, 20, "Your name"};
  ui::Label menuLine{&back, "MenuLine", 10, 40, 200, 20, "Start a new game"};
  const auto told = [](QObject* object) {
    QAccessibleTextCursorEvent caret(object, 2);
    QAccessibleEvent nameChange(object, QAccessible::NameChanged);
    QAccessibleEvent focus(object, QAccessible::Focus);
    return std::vector<bool>{ui::ToldToReader(caret), ui::ToldToReader(nameChange), ui::ToldToReader(focus)};
  };
  const std::vector<bool> none{false, false, false}, all{true, true, true};
  EXPECT_EQ(told(&box), none) << "a text field of a hidden screen moves no caret";
  EXPECT_EQ(told(&hint), none);

  name.Show();
  EXPECT_EQ(told(&box), all);
  EXPECT_EQ(told(&hint), all);

  // A screen covered by a modal one shown after it is not read either; its
  // own hiding is still told.
  back.Show();
  name.Hide();
  ui::Form modal("TModal", 100, 100);
  bool coveredTold = true, coverHideTold = false;
  ui::testing::ExpectModal("TModal", [&](ui::Form&) {
    QAccessibleTextCursorEvent caret(&menuLine, 0);
    coveredTold = ui::ToldToReader(caret);
    QAccessibleEvent hidden(&back, QAccessible::ObjectHide);
    coverHideTold = ui::ToldToReader(hidden);
    modal.Close();
  });
  modal.ShowModal();
  EXPECT_FALSE(coveredTold);
  EXPECT_TRUE(coverHideTold);
  back.Hide();
}

}  // namespace

namespace {

// What a reader speaks as notifications while it lives.
class Spoken {
 public:
  Spoken() {
    ui::SetReaderListener([this](const QAccessibleEvent& event) {
      if (event.type() != QAccessible::ObjectShow || !event.accessibleInterface()) return;
      QAccessibleInterface* node = event.accessibleInterface();
      if (node->role() == QAccessible::Notification) lines.push_back(node->text(QAccessible::Name).toStdString());
    });
  }
  ~Spoken() { ui::SetReaderListener({}); }
  std::vector<std::string> lines;
};

std::string DescriptionOf(QObject* control) {
  return Accessible(control)->text(QAccessible::Description).toStdString();
}

// A list of two offers and the details of the one chosen, as the screens lay
// them out: a heading with its value, a text, a line hidden until needed.
class OfferBoard : public ui::Form {
 public:
  OfferBoard() : ui::Form("TOfferBoard", 400, 300) {
    for (auto [offer, number] : {std::pair{&First, 1}, std::pair{&Second, 2}}) {
      const int n = number;
      offer->setFocusPolicy(Qt::StrongFocus);
      offer->OnClick = [this, n] { Choose(n); };
      ui::SetSelectable(*offer, [this, n] { return chosen == n; });
      ui::SetReadingDetails(*offer, {&RewardCaption, &Reward, &Text, &Warning},
                            [n] { return "Click to read offer " + std::to_string(n) + "."; });
    }
    Warning.Hide();
    Choose(1);
  }
  void Choose(int n) {
    chosen = n;
    Reward.SetCaption(n == 1 ? "$ 1,200" : "$ 3,400");
    Text.SetCaption(n == 1 ? "Bring the medicals to Lille" : "Hunt the pirate\nnear Tarsis");
  }
  ui::Label First{this, "First", 10, 10, 100, 20, "Courier"};
  ui::Label Second{this, "Second", 10, 40, 100, 20, "Bounty"};
  ui::Label RewardCaption{this, "RewardCaption", 150, 10, 80, 20, "Reward:"};
  ui::Label Reward{this, "Reward", 230, 10, 100, 20};
  ui::Label Text{this, "Text", 150, 40, 200, 40};
  ui::Label Warning{this, "Warning", 150, 90, 200, 20, "Dangerous!"};
  int chosen = 0;
};

}  // namespace

// The chosen item reads the details beside it, as one line of the texts that
// show; another item reads what choosing it does. Choosing one where the
// focus is says so with its details; the focus coming to an item is no news.
TEST_F(ScreenReaderLayer, AChosenItemIsDescribedByTheDetailsShownBesideIt) {
  UseMainWindow();
  Spoken spoken;
  OfferBoard board;
  board.Show();
  ui::testing::ProcessEvents();
  EXPECT_EQ(DescriptionOf(&board.First), "Reward: $ 1,200, Bring the medicals to Lille");
  EXPECT_EQ(DescriptionOf(&board.Second), "Click to read offer 2.");

  ui::FocusControl(board.Second);
  ui::testing::ProcessEvents();
  EXPECT_TRUE(spoken.lines.empty()) << spoken.lines.front();
  ui::testing::Click(board.Second);
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken.lines, std::vector<std::string>{"selected, Reward: $ 3,400, Hunt the pirate near Tarsis"});
  EXPECT_EQ(DescriptionOf(&board.First), "Click to read offer 1.");

  board.Warning.Show();  // a line that shows joins at its place
  EXPECT_EQ(DescriptionOf(&board.Second), "Reward: $ 3,400, Hunt the pirate near Tarsis, Dangerous!");
  board.Hide();
}

// A panel that opens puts the focus on its button, whose description tells
// what the panel shows: read once, with the focus, and not said again.
TEST_F(ScreenReaderLayer, APanelOpeningIsReadOnceByTheButtonTakingTheFocus) {
  ui::Form screen("TAbilities", 400, 300);
  ui::Label ability{&screen, "Ability", 10, 10, 100, 20, "Rapid fire"};
  ui::Panel info{&screen, "Info", 150, 10, 200, 200};
  ui::Label name{&info, "InfoName", 10, 10, 180, 20};
  ui::Label cost{&info, "InfoCost", 10, 40, 180, 20};
  ui::Label close{&info, "InfoClose", 10, 160, 80, 20, "Close"};
  close.OnClick = [&] { info.Hide(); };
  ability.OnClick = [&] {
    name.SetCaption("Rapid fire");
    cost.SetCaption("Action points: 3 pts.");
    info.Show();
    ui::FocusControl(close);
  };
  ability.setFocusPolicy(Qt::StrongFocus);
  close.setFocusPolicy(Qt::StrongFocus);
  ui::SetReadingDetails(close, {&name, &cost});
  info.Hide();
  UseMainWindow();
  Spoken spoken;
  screen.Show();
  ui::testing::ProcessEvents();
  ui::FocusControl(ability);
  ui::testing::Click(ability);
  ui::testing::ProcessEvents();
  EXPECT_EQ(DescriptionOf(&close), "Rapid fire, Action points: 3 pts.");
  EXPECT_TRUE(spoken.lines.empty()) << spoken.lines.front();

  // What the press changes after the focus came (a notice closing gives the
  // focus back before its caller fills the screen) is read with the focus.
  ui::FocusControl(ability);
  ability.OnClick = [&] {
    ui::FocusControl(close);
    cost.SetCaption("Action points: 2 pts.");
  };
  ui::testing::Click(ability);
  ui::testing::ProcessEvents();
  EXPECT_EQ(DescriptionOf(&close), "Rapid fire, Action points: 2 pts.");
  EXPECT_TRUE(spoken.lines.empty()) << spoken.lines.front();
  screen.Hide();
}

// A row of values under a line of column names reads each value after its
// column's name; a value without a column or not shown is left out.
TEST_F(ScreenReaderLayer, ColumnValuesReadAfterTheirColumnsNames) {
  ui::Form status("TColumns", 400, 100);
  ui::Label headings{&status, "Headings", 0, 0, 400, 16, "Damage  |   Hit %  | LR | AP req."};
  ui::Label damage{&status, "Damage", 0, 20, 60, 16, "12"};
  ui::Label hit{&status, "Hit", 60, 20, 60, 16, "80"};
  ui::Label range{&status, "Range", 120, 20, 60, 16, ""};
  ui::Label cost{&status, "Cost", 180, 20, 60, 16, "2"};
  ui::Label extra{&status, "Extra", 240, 20, 60, 16, "7"};
  status.Show();
  EXPECT_EQ(ui::ColumnTexts(headings, {&damage, &hit, &range, &cost, &extra}), "Damage 12, Hit % 80, AP req. 2");
  hit.Hide();
  EXPECT_EQ(ui::ColumnTexts(headings, {&damage, &hit}), "Damage 12");
  status.Hide();
}

// The selectable items of one panel are one list: a reader counts an item
// among the list's items, not among every control of the window. A tick box
// and a lone item stay where they are.
TEST_F(ScreenReaderLayer, TheItemsOfAPanelAreReadAsOneList) {
  ui::Form map("TMapList", 400, 300);
  ui::Label title{&map, "Title", 10, 0, 200, 20, "System map"};
  ui::Label close{&map, "Close", 300, 0, 80, 20, "Close"};
  close.OnClick = [] {};
  std::vector<std::unique_ptr<ui::Label>> places;
  int selected = 1;
  for (int n = 1; n <= 3; ++n) {
    places.push_back(std::make_unique<ui::Label>(&map, ("Place" + std::to_string(n)).c_str(), 10, 30 * n, 100, 20,
                                                 "Place " + std::to_string(n)));
    ui::SetSelectable(*places.back(), [&selected, n] { return selected == n; });
  }
  ui::Panel side{&map, "Side", 200, 100, 150, 100};
  ui::Label lone{&side, "Lone", 0, 0, 100, 20, "Lone"};
  ui::SetSelectable(lone, [] { return false; });
  ui::Label tick{&map, "Tick", 10, 150, 100, 20, "Music"};
  ui::SetTickBox(tick, [] { return true; });
  map.Show();
  ui::testing::ProcessEvents();

  QAccessibleInterface* third = Accessible(places[2].get());
  QAccessibleInterface* list = third->parent();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->childCount(), 3);
  EXPECT_EQ(list->indexOfChild(third), 2);
  EXPECT_EQ(list->child(0)->object(), places[0].get());
  EXPECT_EQ(list->parent()->object(), &map);
  // The window holds the list once, where its first item stands.
  QAccessibleInterface* window = Accessible(&map);
  std::vector<std::string> children;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    children.push_back(child->object() ? child->object()->objectName().toStdString() : "list");
    EXPECT_EQ(window->indexOfChild(child), i);
  }
  EXPECT_EQ(children, (std::vector<std::string>{"Title", "Close", "list", "Side", "Tick"}));
  EXPECT_EQ(Accessible(&lone)->parent()->object(), &side);
  EXPECT_EQ(Accessible(&tick)->parent()->object(), &map);
  // Found by the point too.
  const QRect at = Accessible(places[1].get())->rect();
  EXPECT_EQ(list->childAt(at.center().x(), at.center().y())->object(), places[1].get());
  map.Hide();
  EXPECT_TRUE(list->state().invisible);
}

// News without a window of its own is spoken once the input is handled.
TEST_F(ScreenReaderLayer, AnAnnouncementIsSpokenAfterTheInput) {
  Spoken spoken;
  ui::Announce("Arrived at Lille");
  EXPECT_TRUE(spoken.lines.empty());
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken.lines, std::vector<std::string>{"Arrived at Lille"});
  ui::Announce("   ");  // nothing to say
  ui::testing::ProcessEvents();
  EXPECT_EQ(spoken.lines.size(), 1u);
}

namespace {

// A notice shown again at once (the next notice of the same kind, waiting
// for the first to close) lands its focus on the control a reader was told
// of already, and no new focus speaks it: the layer says each showing aloud.
// Where the focus moves in from elsewhere, the focus speaks it, once.
TEST_F(ScreenReaderLayer, EveryShowingOfANoticeIsSpokenOnceWhetherItsWindowIsNewOrReused) {
  ui::Form screen("TFight", 300, 200);
  ui::Label endTurn{&screen, "EndTurn", 10, 10, 100, 20, "End turn"};
  endTurn.OnClick = [] {};
  Notice notice("TNotice", ui::NoticeKind::Notice, true);
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
  ui::testing::SpeechLog speech;
  screen.Show();
  ui::FocusControl(endTurn);
  ui::testing::ProcessEvents();
  const char* texts[] = {"The enemy fires its guns.", "The enemy hits you.", "The enemy misses."};
  for (int showing = 0; showing < 3; ++showing)
    ui::testing::ExpectModal("TNotice", [&notice](ui::Form&) {
      ui::testing::ProcessEvents();
      ui::testing::Click(notice.Continue);
    });
  for (const char* text : texts) {  // one after the other, as a queue of notices shows them
    notice.Text.SetCaption(text);
    notice.ShowModal();
  }
  ui::testing::ProcessEvents();
  for (const char* text : texts)
    EXPECT_EQ(speech.Count(text), 1) << text << " in: " << ::testing::PrintToString(speech.Lines());
  EXPECT_EQ(speech.Lines().front(), "Mission accepted! The enemy fires its guns.") << "the first spoken by its focus";
  screen.Hide();
}

// A window in a frame shows and hides with its frame: shown a second time it
// tells a reader it shows again, as the first time.
TEST_F(ScreenReaderLayer, AFramedWindowShownAgainTellsItShows) {
  ui::Form status("TShipStatus", 200, 100, {.border = ui::BorderStyle::Single, .caption = "Ship status"});
  ui::Label line{&status, "Line", 10, 10, 100, 20, "Shields: 80%"};
  Listening reader;
  const auto count = [&reader](QAccessible::Event type) {
    return std::count(reader.events.begin(), reader.events.end(), std::make_pair(type, std::string("TShipStatus")));
  };
  for (int showing = 1; showing <= 2; ++showing) {
    status.Show();
    ui::testing::ProcessEvents();
    EXPECT_EQ(count(QAccessible::ObjectShow), showing);
    status.Hide();
    ui::testing::ProcessEvents();
    EXPECT_EQ(count(QAccessible::ObjectHide), showing);
  }
}

// A screen closed and shown again at once (the skill tree of a second level
// gained together) has the focus back on the control it had: to a reader that
// is a new window with a new control, or it would speak the control alone and
// never say the window opened again.
TEST_F(ScreenReaderLayer, AScreenShownAgainAtOnceIsANewWindowToAReader) {
  ui::Form tree("TSkillTree", 300, 200, {.border = ui::BorderStyle::Single, .caption = "Skill tree"});
  ui::Label node{&tree, "Node", 10, 10, 100, 20, "Ramming"};
  node.OnClick = [] {};
  Listening reader;
  std::vector<std::pair<QAccessible::Id, QAccessible::Id>> told;  // the window's and the control's
  for (int showing = 0; showing < 2; ++showing) {
    tree.Show();
    ui::FocusControl(node);
    ui::testing::ProcessEvents();
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&node.Widget());
    ASSERT_NE(control, nullptr);
    told.emplace_back(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&tree)),
                      QAccessible::uniqueId(control));
    tree.Hide();
    ui::testing::ProcessEvents();
  }
  EXPECT_NE(told[0].first, told[1].first) << "the window";
  EXPECT_NE(told[0].second, told[1].second) << "the control with the focus";
}

// Lines said while one input is handled reach a reader as one notification:
// a second showing would have it read the last line twice. A line said
// later is a notification of its own, which keeps its text while a reader
// (reading it a while after it showed) has not yet asked for it.
TEST_F(ScreenReaderLayer, LinesSaidTogetherAreOneNotification) {
  ui::testing::SpeechLog speech;
  ui::SayAloud("Missile hit !! The missile hits you.");
  ui::SayAloud("Your shields: 60%");
  ui::testing::ProcessEvents();
  ui::SayAloud("Enemy shields: 40%");
  ui::testing::ProcessEvents();
  EXPECT_EQ(speech.Lines(),
            (std::vector<std::string>{"Missile hit !! The missile hits you. Your shields: 60%", "Enemy shields: 40%"}));
}

}  // namespace
