#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/handler.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/timer.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;

// A small screen: a button picture and a close guard that can be switched.
class TestForm : public ui::Form {
 public:
  explicit TestForm(std::string name, ui::FormStyle style = {}) : Form(std::move(name), 200, 120, std::move(style)) {
    OnCloseQuery = [this](bool& canClose) {
      ++closeQueries;
      canClose = closeAllowed;
    };
    OnClose = [this] { ++closes; };
  }
  ui::Image Button1{this, "Button1", 10, 10, 60, 30};
  ui::Image Button2{this, "Button2", 80, 10, 60, 30};
  bool closeAllowed = true;
  int closeQueries = 0;
  int closes = 0;
};

class FormLayer : public ::testing::Test {
 protected:
  void TearDown() override { ui::SetExceptionHook(nullptr); }
};

TEST_F(FormLayer, ModalLoopsNestAndReturnInOrder) {
  TestForm outer("Outer"), inner("Inner");
  std::vector<std::string> trace;
  outer.Button1.OnClick = [&] {
    trace.push_back("inner opens");
    inner.ShowModal();
    trace.push_back("inner returned");
    EXPECT_TRUE(outer.InModalLoop());
    outer.Close();
  };
  inner.Button1.OnClick = [&] { inner.Close(); };
  ExpectModal("Outer", [&](ui::Form&) { Click(outer.Button1); });
  ExpectModal("Inner", [&](ui::Form&) {
    EXPECT_EQ(ui::ModalStack().size(), 2u);
    Click(inner.Button1);
  });
  outer.ShowModal();
  trace.push_back("outer returned");
  EXPECT_EQ(trace, (std::vector<std::string>{"inner opens", "inner returned", "outer returned"}));
  EXPECT_TRUE(ui::ModalStack().empty());
  EXPECT_FALSE(outer.Visible());
  EXPECT_EQ(ui::testing::ModalLog(), (std::vector<std::string>{"Outer", "Inner"}));
}

TEST_F(FormLayer, HidingAModalFormDoesNotEndItsLoop) {
  TestForm screen("Screen"), fight("Fight");
  screen.Button1.OnClick = [&] {
    screen.Hide();
    fight.ShowModal();
    EXPECT_TRUE(screen.InModalLoop());
    screen.Show();
  };
  ExpectModal("Screen", [&](ui::Form&) {
    Click(screen.Button1);
    EXPECT_TRUE(screen.Visible());
    screen.Close();
  });
  ExpectModal("Fight", [&](ui::Form&) {
    EXPECT_FALSE(screen.Visible());
    ui::testing::ProcessEvents(30);
    EXPECT_TRUE(screen.InModalLoop());
    fight.Close();
  });
  screen.ShowModal();
  EXPECT_FALSE(screen.InModalLoop());
}

TEST_F(FormLayer, CloseInsideAHandlerTakesEffectAfterIt) {
  TestForm form("Form");
  bool visibleAfterClose = false;
  form.Button1.OnClick = [&] {
    form.Close();
    visibleAfterClose = form.Visible() && form.closeQueries == 0;
  };
  ExpectModal("Form", [&](ui::Form&) { Click(form.Button1); });
  form.ShowModal();
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_EQ(form.closeQueries, 1);
  EXPECT_EQ(form.closes, 1);
}

TEST_F(FormLayer, RefusedCloseRequestsFromEscapeAndTheWindowKeepTheFormOpen) {
  TestForm form("Guarded");
  form.OnEscape = [&] { form.Close(); };  // a form with a Cancel rule
  form.closeAllowed = false;
  ExpectModal("Guarded", [&](ui::Form&) {
    ui::testing::PressKey(Qt::Key_Escape);
    ui::testing::CloseMainWindow();
    form.Close();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.closeQueries, 3);
    EXPECT_EQ(form.closes, 0);
    form.closeAllowed = true;
    ui::testing::PressKey(Qt::Key_Escape);
  });
  form.ShowModal();
  EXPECT_EQ(form.closeQueries, 4);
  EXPECT_EQ(form.closes, 1);
}

// A creation screen's Continue must not be skipped, nor the game quit from
// the start menu, by Escape: only forms that opt in react to it.
TEST_F(FormLayer, EscapeDoesNothingOnAFormThatHasNoEscapeRule) {
  TestForm form("Unguarded");
  ExpectModal("Unguarded", [&](ui::Form&) {
    ui::testing::PressKey(Qt::Key_Escape);
    ui::testing::ProcessEvents();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.closeQueries, 0);
    Click(form.Button1);
  });
  form.Button1.OnClick = [&] { form.Close(); };
  form.ShowModal();
  EXPECT_EQ(form.closeQueries, 1);
}

// The window manager's close asks the top modal form, with its own rules,
// even while a modeless window shown over it has the keyboard.
TEST_F(FormLayer, TheWindowsCloseGoesToTheTopModalFormNotToAModelessWindow) {
  TestForm screen("Screen"), map("Map");
  screen.closeAllowed = false;
  ExpectModal("Screen", [&](ui::Form&) {
    map.Show();
    Click(map.Button1);  // the map is the active form now
    ASSERT_EQ(ui::ActiveForm(), &map);
    ui::testing::CloseMainWindow();
    EXPECT_EQ(screen.closeQueries, 1);
    EXPECT_EQ(map.closeQueries, 0);
    EXPECT_TRUE(map.Visible());
    screen.closeAllowed = true;
    ui::testing::CloseMainWindow();
  });
  screen.ShowModal();
  EXPECT_EQ(screen.closes, 1);
  map.Hide();
}

TEST_F(FormLayer, AFormLowerInTheStackClosesWhenControlReturnsToIt) {
  TestForm navigation("Navigation"), planet("Planet"), dialog("Dialog");
  std::vector<std::string> trace;
  navigation.Button1.OnClick = [&] {
    planet.ShowModal();
    trace.push_back("planet returned");
  };
  planet.Button1.OnClick = [&] {
    dialog.ShowModal();
    trace.push_back("dialog returned");
  };
  // The dialog closes the screens below it, then itself.
  dialog.Button1.OnClick = [&] {
    planet.Close();
    navigation.Close();
    EXPECT_TRUE(planet.InModalLoop());
    dialog.Close();
  };
  ExpectModal("Navigation", [&](ui::Form&) { Click(navigation.Button1); });
  ExpectModal("Planet", [&](ui::Form&) { Click(planet.Button1); });
  ExpectModal("Dialog", [&](ui::Form&) { Click(dialog.Button1); });
  navigation.ShowModal();
  EXPECT_EQ(trace, (std::vector<std::string>{"dialog returned", "planet returned"}));
  EXPECT_TRUE(ui::ModalStack().empty());
  EXPECT_EQ(planet.closes, 1);
  EXPECT_EQ(navigation.closes, 1);
}

TEST_F(FormLayer, ClosingAFormThatIsNotShownDoesNothing) {
  TestForm form("Hidden");
  form.Close();
  EXPECT_EQ(form.closeQueries, 0);
  form.Show();
  form.Close();
  EXPECT_EQ(form.closeQueries, 1);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormLayer, OnlyTheTopModalFormAndFormsShownAfterItTakeInput) {
  TestForm before("ShownBefore"), screen("Screen"), dialog("Dialog"), map("Map", {.stayOnTop = true});
  int beforeClicks = 0, screenClicks = 0, mapClicks = 0;
  before.Button1.OnClick = [&] { ++beforeClicks; };
  screen.Button2.OnClick = [&] { ++screenClicks; };
  map.Button1.OnClick = [&] { ++mapClicks; };
  before.Show();
  screen.Button1.OnClick = [&] { dialog.ShowModal(); };
  ExpectModal("Screen", [&](ui::Form&) {
    map.Show();
    Click(map.Button1);
    Click(before.Button1);
    Click(screen.Button2);
    Click(screen.Button1);
    screen.Close();
  });
  ExpectModal("Dialog", [&](ui::Form&) {
    Click(screen.Button2);  // below the dialog now
    Click(map.Button1);     // shown before the dialog
    dialog.Close();
  });
  screen.ShowModal();
  EXPECT_EQ(mapClicks, 1);
  EXPECT_EQ(beforeClicks, 0);
  EXPECT_EQ(screenClicks, 1);
  Click(before.Button1);
  EXPECT_EQ(beforeClicks, 1);
}

// The trade window opened from the navigation screen, then brought to the
// front from a screen shown modally afterwards: usable over it, and blocked
// again by a dialog shown over both.
TEST_F(FormLayer, AModelessWindowOpenedBeforeAModalScreenIsUsableOnceBroughtToTheFront) {
  TestForm trade("Trade", {.dragByClientArea = true}), screen("Screen"), dialog("Dialog");
  int tradeClicks = 0;
  trade.Button1.OnClick = [&] { ++tradeClicks; };
  trade.Show();
  screen.Button1.OnClick = [&] { dialog.ShowModal(); };
  ExpectModal("Screen", [&](ui::Form&) {
    trade.BringToFront();
    Click(trade.Button1);
    EXPECT_EQ(tradeClicks, 1);
    EXPECT_EQ(ui::ActiveForm(), &trade);
    Click(screen.Button1);
  });
  ExpectModal("Dialog", [&](ui::Form&) {
    Click(trade.Button1);
    EXPECT_EQ(tradeClicks, 1);
    dialog.Close();
    screen.Close();
  });
  screen.ShowModal();
  trade.Hide();
}

TEST_F(FormLayer, TimersFireInsideModalLoopsAndIntervalZeroStops) {
  TestForm form("Waiting");
  ui::Timer ticking(&form, 10), stopped(&form, 0), disabled(&form, 10, false);
  int ticks = 0, stoppedTicks = 0;
  ticking.OnTimer = [&] {
    if (++ticks == 3) form.Close();
  };
  stopped.OnTimer = [&] { ++stoppedTicks; };
  disabled.OnTimer = [&] { ++stoppedTicks; };
  ExpectModal("Waiting", [](ui::Form&) {});
  form.ShowModal();
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(stoppedTicks, 0);
  EXPECT_FALSE(stopped.Running());
  stopped.SetInterval(50);
  EXPECT_TRUE(stopped.Running());
}

std::vector<std::string> shownErrors;
void RecordError(const std::string& what) { shownErrors.push_back(what); }

// A timer whose handler waits in a dialog is not entered again meanwhile;
// the other timers go on ticking (the music under a notice).
TEST_F(FormLayer, ATimerWaitingInItsOwnDialogIsNotEnteredAgain) {
  TestForm screen("Screen"), notice("Notice");
  ui::Timer blink(&screen, 10, false), music(&screen, 10, false);
  int blinks = 0, musicTicks = 0, blinksDuringNotice = -1;
  blink.OnTimer = [&] {
    if (++blinks == 1) notice.ShowModal();
  };
  music.OnTimer = [&] { ++musicTicks; };
  ExpectModal("Notice", [&](ui::Form&) {
    musicTicks = 0;
    ui::testing::ProcessEvents(120);
    blinksDuringNotice = blinks;
    EXPECT_GT(musicTicks, 2);
    blink.SetEnabled(false);
    notice.Close();
  });
  blink.SetEnabled(true);
  music.SetEnabled(true);
  for (int i = 0; i < 50 && blinksDuringNotice < 0; ++i) ui::testing::ProcessEvents(10);
  EXPECT_EQ(blinksDuringNotice, 1);
}

TEST_F(FormLayer, AnExceptionEscapingAHandlerIsShownAndTheGameGoesOn) {
  shownErrors.clear();
  ui::SetExceptionHook(&RecordError);
  TestForm form("Failing");
  form.Button1.OnClick = [] { throw std::runtime_error("picture missing"); };
  form.Button2.OnClick = [&] { form.Close(); };
  ui::Timer timer(&form, 5);
  timer.OnTimer = [&] {
    timer.SetEnabled(false);
    throw std::runtime_error("tick failed");
  };
  ExpectModal("Failing", [&](ui::Form&) {
    Click(form.Button1);
    EXPECT_TRUE(ui::testing::ProcessEventsUntil([] { return shownErrors.size() == 2; }));
    Click(form.Button2);
  });
  form.ShowModal();
  EXPECT_EQ(shownErrors, (std::vector<std::string>{"picture missing", "tick failed"}));
}

TEST_F(FormLayer, TheErrorMessageIsAModalFormOfItsOwn) {
  TestForm form("Failing");
  form.Button1.OnClick = [] { throw std::runtime_error("boom"); };
  ExpectModal("ErrorMessage", [](ui::Form& message) { message.Close(); });
  ui::RunHandler([] { throw std::logic_error("boom"); });
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"ErrorMessage"});
}

TEST_F(FormLayer, AModalFormWithNothingScriptedFailsWithItsName) {
  TestForm form("TUnscriptedForm");
  EXPECT_NONFATAL_FAILURE(form.ShowModal(), "TUnscriptedForm");
  EXPECT_FALSE(form.InModalLoop());
}

TEST_F(FormLayer, ActivationRunsAgainWhenAnInnerModalFormCloses) {
  TestForm menu("Menu"), child("Child");
  int activations = 0;
  menu.OnActivate = [&] { ++activations; };
  menu.Button1.OnClick = [&] { child.ShowModal(); };
  ExpectModal("Menu", [&](ui::Form&) {
    ui::testing::ProcessEvents();
    Click(menu.Button1);
    ui::testing::ProcessEvents();
    menu.Close();
  });
  ExpectModal("Child", [&](ui::Form&) { child.Close(); });
  menu.ShowModal();
  EXPECT_EQ(activations, 2);
}

TEST_F(FormLayer, KeyPreviewSeesArrowKeysAsVirtualKeyCodes) {
  TestForm window("Trade");
  window.KeyPreview = true;
  std::vector<int> keys;
  window.OnKeyDown = [&](int& key) {
    keys.push_back(key);
    key = 0;
  };
  ExpectModal("Trade", [&](ui::Form&) {
    ui::testing::PressKey(Qt::Key_Up);
    ui::testing::PressKey(Qt::Key_Down);
    ui::testing::PressKey(Qt::Key_Escape);  // used up by the handler: no close
    EXPECT_TRUE(window.Visible());
    window.Close();
  });
  window.ShowModal();
  EXPECT_EQ(keys, (std::vector<int>{38, 40, 27}));
}

TEST_F(FormLayer, FormsAreCentredAndABorderedFormClosesThroughItsRequest) {
  TestForm plain("Plain");
  plain.Show();
  const QWidget& window = ui::MainWindow();
  EXPECT_EQ(plain.Outer().geometry().center().x(), window.rect().center().x());
  TestForm framed("Framed", {.border = ui::BorderStyle::Single, .caption = "Combat log"});
  framed.Show();
  EXPECT_GT(framed.Outer().height(), framed.ClientHeight());
  framed.closeAllowed = false;
  framed.RequestClose();
  EXPECT_TRUE(framed.Visible());
  plain.Close();
}

// A bordered window (the trade window, the combat log) keeps its close box
// and title bar over a modal screen while it takes input; one shown before
// the screen and not brought forward stays inert, frame and all.
TEST_F(FormLayer, TheFrameOfAWindowThatTakesInputWorksOverAModalScreen) {
  TestForm screen("Screen"), log("Log", {.border = ui::BorderStyle::Single, .stayOnTop = true, .caption = "Log"}),
      before("Before", {.border = ui::BorderStyle::Single, .caption = "Before"});
  before.Show();
  ExpectModal("Screen", [&](ui::Form&) {
    log.Show();
    const QPoint at = log.Outer().pos();
    ui::testing::DragTitleBar(log, {-40, 25});
    EXPECT_EQ(log.Outer().pos(), at + QPoint(-40, 25));
    EXPECT_TRUE(log.UserMoved());
    ui::testing::ClickCloseBox(log);
    EXPECT_FALSE(log.Visible());
    EXPECT_EQ(log.closes, 1);

    const QPoint beforeAt = before.Outer().pos();
    ui::testing::DragTitleBar(before, {30, 30});
    ui::testing::ClickCloseBox(before);
    EXPECT_EQ(before.Outer().pos(), beforeAt);
    EXPECT_TRUE(before.Visible());
    EXPECT_EQ(before.closeQueries, 0);
    screen.Close();
  });
  screen.ShowModal();
  // With no modal form every frame works.
  ui::testing::ClickCloseBox(before);
  EXPECT_FALSE(before.Visible());
}

// A notice that opens while the player drags a window by its title bar or
// client area takes the button's release: the window does not then follow the
// pointer once the button is up.
TEST_F(FormLayer, ADragCutShortByAModalNoticeEndsWithTheButtonUp) {
  TestForm screen("Screen"), notice("Notice"),
      log("Log", {.border = ui::BorderStyle::Single, .stayOnTop = true, .dragByClientArea = true, .caption = "Log"});
  ExpectModal("Screen", [&](ui::Form&) {
    log.Show();
    QWidget& frame = log.Outer();
    for (QWidget* grip : {&frame, static_cast<QWidget*>(&log)}) {
      SCOPED_TRACE(grip == &frame ? "title bar" : "client area");
      const QPoint at = grip == &frame ? QPoint(40, 10) : QPoint(150, 100);
      QMouseEvent press(QEvent::MouseButtonPress, at, grip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(grip, &press);
      ExpectModal("Notice", [&](ui::Form&) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, grip->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(grip, &release);  // the notice is on top: not the log's
        notice.Close();
      });
      notice.ShowModal();
      const QPoint before = frame.pos();
      QMouseEvent hover(QEvent::MouseMove, at + QPoint(50, 40), grip->mapToGlobal(at + QPoint(50, 40)), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(grip, &hover);
      EXPECT_EQ(frame.pos(), before);
    }
    screen.Close();
  });
  screen.ShowModal();
  log.Hide();
}

// A tooltip shown over the screen goes when a notice opens over it.
TEST_F(FormLayer, ATooltipGoesWhenANoticeOpens) {
  TestForm screen("Screen"), notice("Notice");
  ExpectModal("Screen", [&](ui::Form&) {
    QToolTip::showText(screen.Button1.mapToGlobal(QPoint(5, 5)), QStringLiteral("Weekly costs"), &screen.Button1);
    ASSERT_TRUE(QToolTip::isVisible());
    ExpectModal("Notice", [&](ui::Form&) {
      EXPECT_FALSE(QToolTip::isVisible());
      notice.Close();
    });
    notice.ShowModal();
    screen.Close();
  });
  screen.ShowModal();
  EXPECT_FALSE(QToolTip::isVisible());
}

// Ends the process when the test has not finished in time: a loop that spins
// without running events can be stopped by nothing else.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fputs("the test did not finish: a modal loop spins\n", stderr);
            std::_Exit(EXIT_FAILURE);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// Once the application quits (the window system closed the window, the
// session ends), every event loop returns at once: the modal loops end and
// their callers carry on out of the game instead of spinning for ever.
TEST_F(FormLayer, NoModalLoopSpinsOnceTheApplicationQuits) {
  TestForm screen("Screen"), dialog("Dialog");
  std::vector<std::string> trace;
  screen.Button1.OnClick = [&] {
    dialog.ShowModal();
    trace.push_back("dialog returned");
  };
  ExpectModal("Screen", [&](ui::Form&) { Click(screen.Button1); });
  ExpectModal("Dialog", [](ui::Form&) { QCoreApplication::exit(0); });
  {
    Watchdog watchdog(std::chrono::seconds(10));
    screen.ShowModal();
  }
  trace.push_back("screen returned");
  EXPECT_EQ(trace, (std::vector<std::string>{"dialog returned", "screen returned"}));
  EXPECT_TRUE(ui::ModalStack().empty());
  dialog.Hide();
  screen.Hide();
  // The next tests run as before: a main loop begun and ended clears the quit.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(FormLayer, DragByClientAreaMovesTheForm) {
  TestForm window("Mission", {.dragByClientArea = true});
  window.Show();
  const QPoint before = window.Outer().pos();
  ui::testing::MouseDown(window, Qt::LeftButton, {150, 100});
  ui::testing::MoveMouse(window, {170, 110}, Qt::LeftButton);
  ui::testing::MouseUp(window, Qt::LeftButton, {170, 110});
  EXPECT_EQ(window.Outer().pos(), before + QPoint(20, 10));
  EXPECT_TRUE(window.UserMoved());
  window.Hide();
}

}  // namespace
