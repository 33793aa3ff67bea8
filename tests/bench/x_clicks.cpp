#include "tests/bench/x_clicks.h"

#include <cstdlib>
#include <map>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#ifdef KV_BENCH_XCB
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

namespace bench {

using Clock = std::chrono::steady_clock;

#ifdef KV_BENCH_XCB

struct XClicks::Connection {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  std::uint8_t damageEvent = 0;                         // the first event code of DAMAGE
  std::map<xcb_window_t, xcb_damage_damage_t> watched;  // window -> its damage object
};

namespace {

// Waits for the server's answer to a request that has one: every request sent
// before it has been carried out.
void RoundTrip(xcb_connection_t* connection) {
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

XClicks::XClicks() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    problem_ = "click-to-frame needs an X server: QT_QPA_PLATFORM=xcb and DISPLAY";
    return;
  }
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    problem_ = "cannot connect to the X server";
    return;
  }
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection, &xcb_test_id);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!xtest || !xtest->present || !damage || !damage->present) {
    xcb_disconnect(connection);
    problem_ = "the X server lacks the XTEST or DAMAGE extension";
    return;
  }
  std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  x_ = new Connection;  // lives as long as the process
  x_->connection = connection;
  x_->root = screens.data->root;
  x_->damageEvent = damage->first_event;
  available_ = true;
}

XClicks& XClicks::Instance() {
  static XClicks* clicks = new XClicks;  // lives as long as the process
  return *clicks;
}

namespace {

QPoint GlobalMiddle(QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

}  // namespace

void XClicks::Hover(QWidget& widget) {
  if (!available_) return;
  const QPoint at = GlobalMiddle(widget);
  xcb_test_fake_input(x_->connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, x_->root,
                      static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
  xcb_flush(x_->connection);
  Settle();
}

namespace {

// Takes the server's notices of changed pixels: whether one came for the
// window (0: for any watched window).
bool DrainDamage(xcb_connection_t* connection, std::uint8_t damageEvent, xcb_window_t window = 0) {
  bool seen = false, any = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
    if ((event->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY) {
      const auto* notice = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
      // Seen: the next change of the window's pixels is told again.
      xcb_damage_subtract(connection, notice->damage, XCB_NONE, XCB_NONE);
      any = true;
      seen = seen || window == 0 || notice->drawable == window;
    }
    std::free(event);
  }
  if (any) xcb_flush(connection);
  return seen;
}

// Notices closer than this to the frame before belong to it: one frame's
// pixels reach the server in several requests, and the toolkit puts out no
// two frames this close.
constexpr auto kSameFrame = std::chrono::microseconds(2000);

}  // namespace

void XClicks::Settle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (available_) DrainDamage(x_->connection, x_->damageEvent);
  }
}

std::optional<ClickFrames> XClicks::Click(QWidget& widget, int button, const std::function<void()>& whenQuiet) {
  if (!available_) return std::nullopt;
  QWidget& window = *widget.window();
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (!x_->watched.contains(id)) {
    const xcb_damage_damage_t damage = xcb_generate_id(x_->connection);
    xcb_damage_create(x_->connection, damage, id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    x_->watched[id] = damage;
    RoundTrip(x_->connection);
    Settle();
  }
  DrainDamage(x_->connection, x_->damageEvent);

  ClickFrames frames;
  bool done = false;
  std::optional<Clock::time_point> last, frameStart;
  const auto pressed = Clock::now();
  // Runs whenever the event loop that runs is idle: the program's, or a
  // modal screen's.
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (done) return;
    const auto now = Clock::now();
    if (DrainDamage(x_->connection, x_->damageEvent, id)) {
      const double ms = std::chrono::duration<double, std::milli>(now - pressed).count();
      if (!frameStart || now - *frameStart > kSameFrame) {
        if (frames.frames++ == 0) frames.firstMs = ms;
        frameStart = now;
      }
      frames.lastMs = ms;
      last = now;
    }
    if ((last && now - *last > std::chrono::milliseconds(kQuietMs)) ||
        now - pressed > std::chrono::milliseconds(kTimeoutMs)) {
      done = true;
      if (whenQuiet) whenQuiet();
    }
  });
  watch.start();
  const QPoint at = GlobalMiddle(widget);
  xcb_test_fake_input(x_->connection, XCB_BUTTON_PRESS, static_cast<std::uint8_t>(button), XCB_CURRENT_TIME, x_->root,
                      static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
  xcb_test_fake_input(x_->connection, XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button), XCB_CURRENT_TIME, x_->root,
                      static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
  xcb_flush(x_->connection);
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (frames.frames == 0) return std::nullopt;
  return frames;
}

#else

XClicks::XClicks() { problem_ = "click-to-frame needs the XTEST and DAMAGE libraries of xcb at the build"; }

XClicks& XClicks::Instance() {
  static XClicks* clicks = new XClicks;  // lives as long as the process
  return *clicks;
}

void XClicks::Hover(QWidget&) {}
void XClicks::Settle(int) {}
std::optional<ClickFrames> XClicks::Click(QWidget&, int, const std::function<void()>&) { return std::nullopt; }

#endif

}  // namespace bench
